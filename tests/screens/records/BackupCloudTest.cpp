// The backup screen with its remote storages, each played by a server the
// test starts on 127.0.0.1: the own cloud (agreement, upload, listing,
// restore and a confirmed delete; a failed upload is no backup) and a cloud
// drive (sign-in through the browser, the program folder made once, upload
// and restore), with pictures of both lists.
#include "BackupFixture.h"

#include "core/backup/VojBackupArchive.h"
#include "support/FakeCloudDrive.h"
#include "support/FakeOwnCloud.h"
#include "core/cloud/VojSecretStore.h"
#include "foundation/lang/VojLangWords.h"
#include "support/Pictures.h"

#include <QFile>
#include <QTcpServer>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QToolButton>

namespace {

// Runs the backup screen against two servers that live in the test. SetUp hangs three hooks on the
// frame: the own cloud's settings, the drive's addresses and the opening of the browser, which is
// played by browser_. A test then calls ShowOn to open a page, choose a storage and wait for its
// listing, presses the buttons, answers the questions and waits for the closing message. Only
// after that message does it compare the servers' contents with the record database, because the
// replies arrive through the event loop.
class BackupCloudTest : public BackupFrameTest
{
protected:
    void SetUp() override
    {
        BackupFrameTest::SetUp();
        QFile::remove(SecretFilePath()); // no sign-in of an earlier test
        // Must follow the base SetUp, which empties the backup folder: the identity is therefore
        // created anew for each test and not loaded from an earlier one.
        own_ = std::make_unique<TOwnCloudServer>(TVojCloudIdentity::LoadOrCreate(BackupFolder() + "VojCloud.ini"));
        frame->VojCloudSettings = [this] {
            TVojCloudSettings settings;
            settings.Endpoint = QUrl(own_->Http.Url("/svc/backup.php"));
            return settings;
        };
        drive_ = std::make_unique<TFakeDrive>(TCloudService::GoogleDrive);
        frame->CloudDriveConfig = [this](TCloudService Service) {
            TCloudDriveConfig config;
            config.Service = Service;
            // Read at each call, not when the hook is set, so a test can still set unreachable_
            // after SetUp, as long as it does so before choosing the drive.
            config.AuthUrl = unreachable_.isEmpty() ? QUrl(drive_->Http.Url("/authorize")) : unreachable_;
            config.TokenUrl = QUrl(drive_->Http.Url("/token"));
            config.ApiUrl = QUrl(drive_->Http.Url("/api"));
            config.ContentUrl = QUrl(drive_->Http.Url("/upload"));
            config.ClientId = "client-1";
            config.TokenFile = BackupFolder() + TCloudDriveConfig::GroupName(Service) + ".ini";
            return config;
        };
        // Stands for the user and the browser: it hands the code challenge to the fake drive, then
        // calls the redirect address with a code and the same state it was sent, as a sign-in page
        // does after consent.
        frame->BrowserOpener = [this](const QUrl &Url) {
            ++browserOpened_;
            const QUrlQuery q(Url);
            drive_->Challenge = q.queryItemValue("code_challenge");
            // The address is percent-encoded inside the query, with http%3A%2F%2F at its start,
            // and has to be fully decoded before it can serve as a URL of its own.
            QUrl back(q.queryItemValue("redirect_uri", QUrl::FullyDecoded));
            back.setQuery("code=code-1&state=" + q.queryItemValue("state"));
            // The call returns at once and the answer comes through the event loop. The reply is a
            // child of browser_ and is freed with it.
            browser_.get(QNetworkRequest(back));
        };
    }
    // False after 8 seconds without a message, so callers assert on it. The frame pointer is
    // tested first, as it may still be null.
    bool WaitMessage()
    {
        return QTest::qWaitFor(
            [this] { return frame->MessageBoxFrame.Frame() && frame->MessageBoxFrame->IsAttached(); }, 8000);
    }
    bool WaitQuestion()
    {
        return QTest::qWaitFor(
            [this] { return frame->MessageDlgFrame.Frame() && frame->MessageDlgFrame->IsAttached(); }, 8000);
    }
    // Presses Yes, where the fixture's Answer presses OK or Cancel. A failed ASSERT leaves only
    // this function, and the test itself goes on to its next step.
    void Yes()
    {
        ASSERT_TRUE(WaitQuestion());
        frame->MessageDlgFrame->YesButtonClick();
        QTest::qWait(20);
    }
    // Shows the screen in Type and chooses Kind; waits for its listing.
    void ShowOn(TBackupType Type, int Kind)
    {
        Show(Type);
        frame->StorageSB[Kind]->click();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !frame->NowEdit && !frame->TransferRunning(); }, 8000));
        QTest::qWait(50);
    }

    // The hooks on the frame use both servers through this fixture. The base TearDown destroys the
    // frame first, and these members go later, with the fixture object.
    std::unique_ptr<TOwnCloudServer> own_;
    std::unique_ptr<TFakeDrive> drive_;
    QNetworkAccessManager browser_;
    int browserOpened_ = 0;
    QUrl unreachable_;
};

TEST_F(BackupCloudTest, OwnCloudBackupListRestoreAndDelete)
{
    AddPerson(QStringLiteral("陳大文"), 1);
    soft->SysOp->LastBirModify = true;
    ShowOn(TBackupType::Backup, TBackupFrame::StorageVOJ);
    EXPECT_FALSE(frame->BackupLayout->isVisible()) << "the own cloud names its archives itself";
    frame->OkButtonClick();
    Yes(); // the agreement
    ASSERT_TRUE(WaitMessage());
    EXPECT_FALSE(soft->SysOp->LastBirModify);
    ASSERT_EQ(own_->Stored.size(), 1);
    EXPECT_EQ(own_->Stored.first().Count, 1);
    EXPECT_FALSE(QFile::exists(TempFolder() + frame->BackupFileName)) << "the working copy is removed";
    ConfirmMessage();

    // Now the device holds two records and the cloud's backup one. That brings the second question
    // below, and a count of 1 afterwards proves that the restore replaced the records.
    AddPerson(QStringLiteral("林美玲"), 1);
    ShowOn(TBackupType::Restore, TBackupFrame::StorageVOJ);
    ASSERT_EQ(frame->RestoreFileListView->count(), 1);
    // The kind with its record count, then the date.
    EXPECT_EQ(frame->RestoreFileListView->item(0)->text().section(u'\n', 0, 0),
              Translate(QStringLiteral("BackupMode2")) + QStringLiteral("(1筆)"));
    frame->OkButtonClick();
    Answer(true); // restore over the records here
    Yes();        // the cloud holds fewer records than this device
    ASSERT_TRUE(WaitMessage());
    EXPECT_EQ(soft->VojDB->BirRecordCount(), 1);
    ConfirmMessage();

    ShowOn(TBackupType::Restore, TBackupFrame::StorageVOJ);
    frame->RestoreDelSBClick();
    Answer(true);
    ASSERT_TRUE(WaitMessage());
    EXPECT_TRUE(own_->Stored.isEmpty());
    EXPECT_EQ(frame->RestoreFileListView->count(), 0);
}

TEST_F(BackupCloudTest, FailedUploadIsNoBackupAndAStaleListingIsCleared)
{
    soft->SysOp->LastBirModify = true;
    // A backup that counted would store the fixture's day, 5 March 2026, as 46086 days from 30
    // December 1899, so 17 can only remain if nothing was written.
    soft->SysOp->LastBackupDate = 17;
    own_->UploadStatus = 500;
    ShowOn(TBackupType::Backup, TBackupFrame::StorageVOJ);
    frame->OkButtonClick();
    Yes();
    ASSERT_TRUE(WaitMessage());
    EXPECT_TRUE(soft->SysOp->LastBirModify);
    EXPECT_EQ(soft->SysOp->LastBackupDate, 17);
    ConfirmMessage();

    // Rows of an earlier listing go when the cloud says it holds nothing.
    frame->VojBackupFile = {TVojBackupFile{}};
    ShowOn(TBackupType::Restore, TBackupFrame::StorageVOJ);
    EXPECT_EQ(frame->RestoreFileListView->count(), 0);
    EXPECT_TRUE(frame->NoFileLabel->isVisible());
}

TEST_F(BackupCloudTest, CloudDriveSignInFolderUploadAndRestore)
{
    AddPerson(QStringLiteral("陳大文"), 1);
    soft->SysOp->LastBirModify = true;
    ShowOn(TBackupType::Backup, TBackupFrame::StorageGDrive);
    EXPECT_EQ(browserOpened_, 1);
    EXPECT_EQ(drive_->Items.size(), 1) << "VojSoft made on the first sign-in";
    frame->BackupFileEdit->setText("abc");
    frame->OkButtonClick();
    ASSERT_TRUE(WaitMessage());
    EXPECT_FALSE(soft->SysOp->LastBirModify);
    ConfirmMessage();

    AddPerson(QStringLiteral("林美玲"), 1);
    ShowOn(TBackupType::Restore, TBackupFrame::StorageGDrive);
    EXPECT_EQ(browserOpened_, 1) << "the kept token signs in";
    EXPECT_EQ(drive_->Items.size(), 2) << "the folder is found, not made again";
    EXPECT_EQ(frame->ListedFiles(), QStringList{"abc.zip"});
    frame->OkButtonClick();
    Answer(true);
    ASSERT_TRUE(WaitMessage());
    EXPECT_EQ(soft->VojDB->BirRecordCount(), 1);
}

TEST_F(BackupCloudTest, PicturesOfTheCloudLists)
{
    // Makes the entries 10, 11 and 12, with 2, 2 and 0 as their first value, so that the picture
    // also shows a row with a zero.
    for (int i = 0; i < 3; ++i)
        own_->Stored[10 + i] = {i == 2 ? 0 : 2, 120 + i, QByteArray(2000 + i, 'z')};
    drive_->Items["id1"] = {"VojSoft", "", true, {}};
    // All four lie in the folder id1, but notes.txt is there to be left out: the list expected
    // below has only the two zip files and the sqlite file.
    for (const char *name : {"20251201.zip", "20260101.zip", "notes.txt", "舊資料.sqlite"})
        drive_->Items[QString("f") + name] = {QString::fromUtf8(name), "id1", false, "zip"};
    soft->IsStyleLight = true;
    ShowOn(TBackupType::Restore, TBackupFrame::StorageVOJ);
    EXPECT_EQ(frame->RestoreFileListView->count(), 3);
    testpics::Save(form.get(), "backup-restore-own-cloud");
    ShowOn(TBackupType::Restore, TBackupFrame::StorageGDrive);
    QTest::qWait(3000); // the sign-in toast fades
    EXPECT_EQ(frame->ListedFiles(), (QStringList{"20251201.zip", "20260101.zip", QString::fromUtf8("舊資料.sqlite")}));
    testpics::Save(form.get(), "backup-restore-google-drive");
    ShowOn(TBackupType::Backup, TBackupFrame::StorageGDrive);
    testpics::Save(form.get(), "backup-google-drive");
    // Where the sign-ins are kept is said under the drive's name.
    EXPECT_TRUE(frame->PathLabel->text().contains(SecretFilePath())) << frame->PathLabel->text().toStdString();
    testpics::Save(form.get(), "backup-google-drive-login-store");
}

TEST_F(BackupCloudTest, AnUnreachableDriveSaysSoAndTheLocalFolderIsChosen)
{
    // Listening on port 0 lets the system pick a free port. Its number is read before close, which
    // would reset it, and afterwards nothing answers there.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    unreachable_ = QUrl(QStringLiteral("http://127.0.0.1:%1/authorize").arg(closed.serverPort()));
    closed.close();
    Show(TBackupType::Restore);
    frame->StorageSB[TBackupFrame::StorageGDrive]->click();
    ASSERT_TRUE(WaitMessage());
    EXPECT_EQ(ConfirmMessage(), Translate(QStringLiteral("IsOnline")));
    // The sign-in page is found to be unreachable before any browser is opened for it.
    EXPECT_EQ(browserOpened_, 0);
    EXPECT_EQ(frame->NowStorageType, TBackupFrame::StorageSDCard);
}

} // namespace
