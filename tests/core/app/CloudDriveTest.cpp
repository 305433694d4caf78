// The three cloud-drive back-ends against a drive the test serves on
// 127.0.0.1 (sign-in page, token and file addresses): the first sign-in
// opens the browser and takes the code from the loopback redirect, the
// tokens land in a private file and a later sign-in needs no browser; a
// folder is made, an archive uploaded, listed, downloaded and deleted, each
// counted only on the provider's answer.
#include "CoreTestEnv.h"

#include "core/cloud/VojCloudDrive.h"
#include "core/cloud/VojCloudFiles.h"
#include "support/FakeCloudDrive.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QSignalSpy>

namespace {

// Runs every test below once for each service in the list at the end. GetParam() is that service;
// it picks the fake drive's behaviour, the upload address and the token file.
class CloudDrive : public CoreTest, public ::testing::WithParamInterface<TCloudService>
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        // A new fake drive for each test, made before the addresses because they are built from
        // its server.
        fake_ = std::make_unique<TFakeDrive>(GetParam());
        config_.Service = GetParam();
        config_.AuthUrl = QUrl(fake_->Http.Url("/authorize"));
        config_.TokenUrl = QUrl(fake_->Http.Url("/token"));
        config_.ApiUrl = QUrl(fake_->Http.Url("/api"));
        // The path for file contents depends on the service: Google Drive gets /upload, the other
        // two /content.
        config_.ContentUrl = QUrl(fake_->Http.Url(GetParam() == TCloudService::GoogleDrive ? "/upload" : "/content"));
        config_.ClientId = "client-1";
        config_.Scope = "files";
        // One token file per service, named by the same GroupName that names the test instance at
        // the end of the file.
        config_.TokenFile = UserFile("Backup/") + TCloudDriveConfig::GroupName(GetParam()) + ".ini";
    }
    // A drive whose sign-in page is "opened" by the test: the page's
    // address is kept and the browser's redirect is played with State.
    std::unique_ptr<TCloudDrive> Drive(const QString &State = QString())
    {
        auto drive = TCloudDrive::Make(config_);
        // The opener captures the fixture by pointer and State by value, so a drive must not
        // outlive its test. The redirect it starts is asynchronous and is delivered while Wait
        // runs the event loop.
        drive->SetBrowserOpener([this, State](const QUrl &Url) {
            opened_ << Url;
            const QUrlQuery q(Url);
            // A sign-in page has to remember the challenge for the later exchange of the code, so
            // it is handed to the fake drive here.
            fake_->Challenge = q.queryItemValue("code_challenge");
            // An address carried inside another address's query is percent-encoded; it is decoded
            // fully before QUrl parses it.
            QUrl back(q.queryItemValue("redirect_uri", QUrl::FullyDecoded));
            // An empty State echoes the drive's own state, as a real page does. Any other text,
            // such as "forged", takes its place.
            back.setQuery("code=code-1&state=" + (State.isEmpty() ? q.queryItemValue("state") : State));
            browser_.get(QNetworkRequest(back));
        });
        return drive;
    }
    // Starts to spy after the caller has made its request, so it relies on the answer coming
    // through the event loop and not from within the call. On a timeout it records a failure and
    // returns an empty list, whose value(0).toBool() is false.
    template <class Signal>
    QList<QVariant> Wait(TCloudDrive &D, Signal S)
    {
        QSignalSpy spy(&D, S);
        EXPECT_TRUE(spy.wait(8000));
        return spy.value(0);
    }
    QList<TCloudItem> List(TCloudDrive &D, const TCloudItem &Folder)
    {
        // Listed carries success first and the items second. An empty item, written {}, stands for
        // the top of the drive.
        D.ListFolder(Folder);
        const QList<QVariant> args = Wait(D, &TCloudDrive::Listed);
        EXPECT_TRUE(args.value(0).toBool());
        return args.value(1).value<QList<TCloudItem>>();
    }

    std::unique_ptr<TFakeDrive> fake_;
    TCloudDriveConfig config_;
    QList<QUrl> opened_;
    QNetworkAccessManager browser_;
};

} // namespace

// The first drive lives in a block of its own, so the later ones can know the tokens only from the
// file.
TEST_P(CloudDrive, SignInOnceThroughTheBrowserThenFromTheKeptTokens)
{
    {
        auto drive = Drive();
        drive->SignIn();
        const QList<QVariant> in = Wait(*drive, &TCloudDrive::SignedIn);
        EXPECT_TRUE(in.value(0).toBool()) << in.value(1).toString().toStdString();
    }
    ASSERT_EQ(opened_.size(), 1);
    const QUrlQuery page(opened_[0]);
    EXPECT_EQ(opened_[0].path(), "/authorize");
    EXPECT_EQ(page.queryItemValue("code_challenge_method"), "S256");
    EXPECT_EQ(page.queryItemValue("client_id"), "client-1");
    EXPECT_EQ(QUrl(page.queryItemValue("redirect_uri", QUrl::FullyDecoded)).host(), "127.0.0.1");
    EXPECT_FALSE(page.queryItemValue("state").isEmpty());
    EXPECT_EQ(fake_->Grants, 1);
    const QFileDevice::Permissions mode = QFile::permissions(config_.TokenFile);
    EXPECT_TRUE(mode.testFlag(QFileDevice::ReadOwner));
    EXPECT_FALSE(mode & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther));

    // Later sign-ins: the kept token, then its refresh once it has run out.
    for (const bool expired : {false, true}) {
        // The first round finds a token that is still valid and refreshes nothing. The second sets
        // its end ten seconds into the past; the temporary QSettings writes that out when the
        // statement ends, before the next drive is made.
        if (expired)
            QSettings(config_.TokenFile, QSettings::IniFormat)
                .setValue("Expires", QDateTime::currentDateTimeUtc().addSecs(-10).toString(Qt::ISODate));
        auto drive = Drive();
        drive->SignIn();
        EXPECT_TRUE(Wait(*drive, &TCloudDrive::SignedIn).value(0).toBool()) << expired;
        // The one page counted here is the one from the first sign-in.
        EXPECT_EQ(opened_.size(), 1) << "no browser, expired " << expired;
        EXPECT_EQ(fake_->Refreshes, expired ? 1 : 0);
    }
}

TEST_P(CloudDrive, RedirectWithAnotherStateSignsNobodyIn)
{
    auto drive = Drive("forged");
    // The limit of 1.5 seconds lies well under the 8 seconds of Wait, so a sign-in that ends by
    // its own time limit still reports within the wait.
    drive->SetSignInTimeout(1500);
    drive->SignIn();
    EXPECT_FALSE(Wait(*drive, &TCloudDrive::SignedIn).value(0).toBool());
    // The code that came with the wrong state was never exchanged for tokens, and so nothing was
    // written.
    EXPECT_EQ(fake_->Grants, 0);
    EXPECT_FALSE(QFile::exists(config_.TokenFile));
    // Not signed in: file calls are refused.
    drive->ListFolder({});
    EXPECT_FALSE(Wait(*drive, &TCloudDrive::Listed).value(0).toBool());
}

TEST_P(CloudDrive, FolderUploadListDownloadAndDelete)
{
    auto drive = Drive();
    drive->SignIn();
    ASSERT_TRUE(Wait(*drive, &TCloudDrive::SignedIn).value(0).toBool());
    EXPECT_TRUE(List(*drive, {}).isEmpty());

    drive->CreateFolder("VojSoft");
    const QList<QVariant> made = Wait(*drive, &TCloudDrive::FolderCreated);
    ASSERT_TRUE(made.value(0).toBool());
    const QList<TCloudItem> root = List(*drive, {});
    ASSERT_EQ(root.size(), 1);
    EXPECT_EQ(root[0].Name, "VojSoft");
    EXPECT_TRUE(root[0].IsFolder);
    // Later calls take the listed item itself, not a name or a path.
    const TCloudItem folder = root[0];

    WriteFile(UserFile("20261217.zip"), "PK zip bytes");
    drive->Upload(folder, UserFile("20261217.zip"), "20261217.zip");
    EXPECT_TRUE(Wait(*drive, &TCloudDrive::Uploaded).value(0).toBool());
    // The failing upload uses another name, so the list below would show two files if it had left
    // anything behind.
    fake_->FailUploads = true;
    drive->Upload(folder, UserFile("20261217.zip"), "20261218.zip");
    EXPECT_FALSE(Wait(*drive, &TCloudDrive::Uploaded).value(0).toBool()) << "an HTTP 500 is no backup";
    fake_->FailUploads = false;

    const QList<TCloudItem> files = List(*drive, folder);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].Name, "20261217.zip");
    EXPECT_FALSE(files[0].IsFolder);

    const QString local = CloudDownloadPath(TempFolder(), files[0].Name);
    drive->Download(files[0], local);
    EXPECT_TRUE(Wait(*drive, &TCloudDrive::Downloaded).value(0).toBool());
    EXPECT_EQ(FileBytes(local), "PK zip bytes");

    drive->Delete(files[0]);
    EXPECT_TRUE(Wait(*drive, &TCloudDrive::Deleted).value(0).toBool());
    EXPECT_TRUE(List(*drive, folder).isEmpty());
    // The item is stale now: the drive no longer has the file, and the provider's refusal has to
    // reach the caller.
    drive->Delete(files[0]);
    EXPECT_FALSE(Wait(*drive, &TCloudDrive::Deleted).value(0).toBool()) << "a file already gone";
    // The local path still holds the first download, so the last check also shows that a failed
    // download leaves no older copy there.
    drive->Download(files[0], local);
    EXPECT_FALSE(Wait(*drive, &TCloudDrive::Downloaded).value(0).toBool());
    EXPECT_FALSE(QFile::exists(local));
}

// The last argument names the instances after their services; GoogleTest accepts only letters,
// digits and underscores in such names.
INSTANTIATE_TEST_SUITE_P(Services, CloudDrive,
                         ::testing::Values(TCloudService::GoogleDrive, TCloudService::OneDrive, TCloudService::DropBox),
                         [](const auto &Info) { return TCloudDriveConfig::GroupName(Info.param).toStdString(); });
