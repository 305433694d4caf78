#pragma once
// The radical search: the characters with a chosen stroke count and one of
// the ticked radicals, filtered by character set and by the elements of the
// yin and yang sides, sorted by element and shown as the page
// "WordFind.htm". The choices live in the settings and persist with them.
#include "screens/dictionary/VojRadicalTemplates.h"
#include "screens/dictionary/VojWordFind.h"

#include "shell/frames/VojFrame.h"
#include "shell/frames/VojFrameField.h"

#include "core/db/VojDB.h"

class QComboBox;
class QLabel;
class QListWidget;
class QToolButton;
class THtmlViewFrame;
class TMessageBoxFrame;
class TSysOp;
class TTopToolBar;

class TWordFindFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TWordFindFrame(QWidget *AOwner = nullptr);
    ~TWordFindFrame() override;

    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1);
    void CancelButtonClick();
    void FindButtonClick();
    void RadicalCBChange(int Index);
    void UseCharCBChange(int Index);
    // Selects the template whose mask the radical ticks match (else 自訂).
    void RadicalTemplateMatch();
    void FrameResize() override;

    void MessageBoxFrameShow(const QString &Caption1);
    void HtmlViewFrameShow(const QString &Caption1, const QString &FileName, const QString &Content);

    // The choices on the screen (the dictionary settings included).
    TWordFindChoice Choice() const;
    // The page file the last search wrote.
    static QString PageFileName();

    TTopToolBar *TopToolBar = nullptr;
    QToolButton *FindButton = nullptr;
    QToolButton *CancelButton = nullptr;
    QListWidget *RadicalListView = nullptr;
    QListWidget *FiveListView = nullptr;
    QListWidget *IWordFiveListView = nullptr;
    QListWidget *YWordFiveListView = nullptr;
    QLabel *FiveLabel = nullptr;
    QComboBox *StrokeCB = nullptr;
    QComboBox *RadicalCB = nullptr;
    QComboBox *UseCharCB = nullptr;
    QWidget *RadicalLayout = nullptr;

    bool NowEdit = false;
    TSQLiteQueryPtr WordDataSet;
    TRadicalTemplates RadicalBir12List;
    TFrameField<TMessageBoxFrame> MessageBoxFrame;
    TFrameField<THtmlViewFrame> HtmlViewFrame;

protected:
    void CloseWrapUp() override;

private:
    void FillLists();
    void SettingsToScreen(const TSysOp &Op);
    void ScreenToSettings(TSysOp &Op) const;
    TRadicalTicks RadicalTicks() const;
    bool RunSearch(const TWordFindChoice &Choice);
};
