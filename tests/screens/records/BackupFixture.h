#pragma once
// The backup screen below a records test world: showing it, answering its
// questions and confirming its messages.
#include "RecordsFixture.h"

#include "screens/records/FrmBackup.h"

#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMessageDlg.h"

#include "core/settings/VojSysOp.h"
#include "foundation/platform/VojClock.h"
#include "foundation/platform/VojFolders.h"

#include <QDir>
#include <QLabel>
#include <QTest>

class BackupFrameTest : public RecordsTest
{
protected:
    // The default archive name and the backup day are those of 5 March 2026.
    const VojClock::TFixedNow today{QDateTime(QDate(2026, 3, 5), QTime(12, 0))};
    void SetUp() override
    {
        RecordsTest::SetUp();
        QDir(BackupFolder()).removeRecursively();
        QDir().mkpath(BackupFolder());
        frame = std::make_unique<TBackupFrame>(form.get());
        soft->SysOp->BackupItem = {true, true, false};
    }
    void TearDown() override
    {
        frame.reset();
        RecordsTest::TearDown();
    }
    void Show(TBackupType Type)
    {
        frame->ShowFrame([this](QObject *) { ++closed; }, Type);
        QTest::qWait(20);
    }
    // Confirms the message now shown and lets the frame timer run.
    QString ConfirmMessage()
    {
        TMessageBoxFrame *box = frame->MessageBoxFrame.Frame();
        EXPECT_TRUE(box && box->IsAttached());
        if (!box || !box->IsAttached())
            return {};
        const QString text = box->findChild<QLabel *>() ? box->findChild<QLabel *>()->text() : QString();
        box->OkButtonClick();
        QTest::qWait(120);
        return text;
    }
    // The open question's text.
    QString Question() const
    {
        TMessageDlgFrame *dlg = frame->MessageDlgFrame.Frame();
        const QLabel *label = dlg && dlg->IsAttached() ? dlg->findChild<QLabel *>() : nullptr;
        return label ? label->text() : QString();
    }
    void Answer(bool Ok)
    {
        TMessageDlgFrame *dlg = frame->MessageDlgFrame.Frame();
        ASSERT_TRUE(dlg && dlg->IsAttached());
        Ok ? dlg->OkButtonClick() : dlg->CancelButtonClick();
        QTest::qWait(20);
    }
    QString Archive(const QString &Name) const { return QDir(BackupFolder()).filePath(Name); }

    std::unique_ptr<TBackupFrame> frame;
    int closed = 0;
};
