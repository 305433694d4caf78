// The backup screen on the real record database and the local backup
// folder: backup with the overwrite question, a backup that meets a full
// disk, restore, delete and a picture of the restore list.
#include "BackupFixture.h"

#include "screens/records/FrmBackup.h"

#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMessageDlg.h"

#include "core/backup/VojBackupArchive.h"
#include "core/settings/VojSysOp.h"
#include "foundation/lang/VojConsts.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRandomGenerator>
#include <QTest>
#include <QToolButton>

namespace {

TEST_F(BackupFrameTest, BackupWritesTheArchiveAndAsksBeforeOverwriting)
{
    AddPerson(QStringLiteral("陳大文"), 1);
    soft->SysOp->LastBirModify = true;
    soft->SysOp->LastBackupDate = 0;
    Show(TBackupType::Backup);
    EXPECT_EQ(frame->BackupFileEdit->text(), "20260305.zip");
    EXPECT_FALSE(frame->RestoreLayout->isVisible());
    frame->BackupFileEdit->setText(QStringLiteral("abc"));
    frame->OkButtonClick();
    EXPECT_TRUE(QFile::exists(Archive("abc.zip")));
    EXPECT_FALSE(soft->SysOp->LastBirModify);
    EXPECT_EQ(soft->SysOp->LastBackupDate, int(QDate(2026, 3, 5).toJulianDay() - QDate(1899, 12, 30).toJulianDay()));
    EXPECT_EQ(soft->VojDB->BirRecordCount(), 1); // reopened
    ConfirmMessage();
    EXPECT_EQ(closed, 1);

    // The same name again: the question; refusing writes nothing and keeps OK usable.
    QFile::resize(Archive("abc.zip"), 0);
    soft->SysOp->LastBirModify = true;
    Show(TBackupType::Backup);
    frame->BackupFileEdit->setText(QStringLiteral("abc.zip"));
    frame->OkButtonClick();
    Answer(false);
    EXPECT_EQ(frame->ModalResult, mrCancel);
    EXPECT_EQ(QFileInfo(Archive("abc.zip")).size(), 0);
    frame->BackupFileEdit->setText(QStringLiteral("abc"));
    frame->OkButtonClick();
    Answer(true);
    EXPECT_GT(QFileInfo(Archive("abc.zip")).size(), 0);
    EXPECT_FALSE(soft->SysOp->LastBirModify);
}

TEST_F(BackupFrameTest, BackupOnAFullDiskIsReportedAndDoesNotCount)
{
    soft->SysOp->BackupItem = {true, true, true};
    QFile word(UserFolder() + "VojWord.sqlite");
    ASSERT_TRUE(word.open(QIODevice::WriteOnly));
    QByteArray noise(1 << 20, Qt::Uninitialized);
    QRandomGenerator gen(3);
    for (char &c : noise)
        c = char(gen.bounded(256));
    word.write(noise);
    word.close();
    soft->SysOp->LastBirModify = true;
    soft->SysOp->LastBackupDate = 17;
    Show(TBackupType::Backup);
    {
        fsizetest::TFileSizeLimit limit(128 * 1024);
        ASSERT_TRUE(limit.Ok());
        frame->OkButtonClick();
    }
    EXPECT_TRUE(soft->SysOp->LastBirModify);
    EXPECT_EQ(soft->SysOp->LastBackupDate, 17);
    EXPECT_FALSE(QFile::exists(Archive("20260305.zip")));
    EXPECT_EQ(soft->VojDB->BirRecordCount(), 0); // the database is open again
    EXPECT_TRUE(frame->MessageBoxFrame->IsAttached());
}

TEST_F(BackupFrameTest, RestorePutsTheRecordsBackAndDeleteRemovesTheRow)
{
    AddPerson(QStringLiteral("陳大文"), 1);
    ASSERT_TRUE(WriteBackupArchive(Archive("20260101.zip"), UserFolder(), TBackupType::Backup, {true, true, false}).Ok);
    QFile::copy(Archive("20260101.zip"), Archive("20251231.zip"));
    AddPerson(QStringLiteral("林美玲"), 1);
    ASSERT_EQ(soft->VojDB->BirRecordCount(), 2);

    Show(TBackupType::Restore);
    EXPECT_EQ(frame->ListedFiles(), QStringList({"20251231.zip", "20260101.zip"}));
    EXPECT_EQ(frame->RestoreFileListView->currentRow(), 1); // the newest
    EXPECT_FALSE(frame->NoFileLabel->isVisible());
    frame->OkButtonClick();
    Answer(true);
    EXPECT_EQ(soft->VojDB->BirRecordCount(), 1);
    ConfirmMessage();
    EXPECT_EQ(closed, 1);

    Show(TBackupType::Restore);
    frame->RestoreFileListView->setCurrentRow(0);
    frame->RestoreDelSBClick();
    Answer(true);
    EXPECT_FALSE(QFile::exists(Archive("20251231.zip")));
    EXPECT_EQ(frame->ListedFiles(), QStringList({"20260101.zip"}));
    ConfirmMessage();
    EXPECT_EQ(closed, 1); // a delete leaves the screen open
}

TEST_F(BackupFrameTest, FailedRestoreKeepsTheDatabaseOpenAndUnchanged)
{
    AddPerson(QStringLiteral("陳大文"), 1);
    QFile bad(Archive("broken.sqlite"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("neither an archive nor a database");
    bad.close();
    Show(TBackupType::Restore);
    frame->OkButtonClick();
    Answer(true);
    EXPECT_EQ(soft->VojDB->BirRecordCount(), 1);
    EXPECT_FALSE(QFile::exists(UserFolder() + "VojBir.sqlite.bak"));
    EXPECT_TRUE(frame->MessageBoxFrame->IsAttached());
}

TEST_F(BackupFrameTest, PictureOfTheRestoreList)
{
    for (const char *name : {"20251201.zip", "20260101.zip", "20260305.zip", "舊資料.sqlite"})
        ASSERT_TRUE(QFile(Archive(QString::fromUtf8(name))).open(QIODevice::WriteOnly));
    soft->IsStyleLight = true;
    QDir().mkpath(QStringLiteral("/work/pictures/h46"));
    Show(TBackupType::Restore);
    SavePicture(form.get(), "h46/backup-restore-local");
    Show(TBackupType::Backup);
    SavePicture(form.get(), "h46/backup-local");
    EXPECT_TRUE(frame->BackupLayout->isVisible());
}

} // namespace
