#pragma once
// The birth-record browser as the main form shows it: a host form with its
// frame host and release timer, the core object (its records stored by
// Fill), the natal module current and every record of every group listed
// with the year and memo line.
#include "screens/records/FrmBirDB.h"

#include "core/soft/VojSoft.h"
#include "foundation/platform/VojFolders.h"
#include "shell/frames/VojFrameHost.h"
#include "shell/frames/VojFrameTimer.h"

#include <QDir>
#include <QWidget>

#include <functional>
#include <memory>

class TBenchBrowser
{
public:
    explicit TBenchBrowser(const std::function<void(TVojSoft &)> &Fill)
    {
        QDir().mkpath(UserFolder());
        FForm.resize(360, 640);
        FForm.show();
        SetMainFrameHost(new TFrameHost(&FForm));
        SetFrameTimer(&FTimer);
        FSoft = std::make_unique<TVojSoft>(1, true);
        CoreSoft = FSoft.get();
        Fill(*FSoft);
        FSoft->NowVojSoft = 1;
        FSoft->SysOp->LastBirGroup = 1;
        FSoft->SysOp->BirRecordLoadMode = 0; // all records
        FSoft->SysOp->ShowBirDateMode = 1;
        FBrowser = std::make_unique<TBirDBFrame>(&FForm);
    }
    ~TBenchBrowser()
    {
        CoreSoft = nullptr;
        SetFrameTimer(nullptr);
    }
    TBenchBrowser(const TBenchBrowser &) = delete;
    TBenchBrowser &operator=(const TBenchBrowser &) = delete;

    // Shows the browser as the main menu's record item does.
    void Show()
    {
        FBrowser->ShowFrame(QStringLiteral("八字:資料管理"), [](QObject *) {});
    }
    TBirDBFrame &Browser() { return *FBrowser; }

private:
    QWidget FForm;
    TFrameTimer FTimer;
    std::unique_ptr<TVojSoft> FSoft;
    std::unique_ptr<TBirDBFrame> FBrowser;
};
