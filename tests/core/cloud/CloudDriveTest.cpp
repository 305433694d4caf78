// The three cloud-drive back-ends against a drive the test serves on
// 127.0.0.1 (sign-in page, token and file addresses): the first sign-in
// opens the browser and takes the code from the loopback redirect, the
// tokens land in a private file and a later sign-in needs no browser; a
// folder is made, an archive uploaded, listed, downloaded and deleted, each
// counted only on the provider's answer. Listings follow every page, large
// archives go up in resumable chunks, and the tokens live in the secret
// store, never in the backup folder. The token goes to no other host, not
// through a redirect nor through an upload session, and a listing that
// never ends is stopped.
#include "foundation/platform/VojClock.h"
#include "support/CoreTestEnv.h"

#include "core/cloud/VojCloudDrive.h"
#include "core/cloud/VojCloudFiles.h"
#include "core/cloud/VojCloudRedirect.h"
#include "core/cloud/VojSecretStore.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojStartup.h"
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
#include <QSet>
#include <QSignalSpy>
#include <QTcpServer>

#include <optional>

namespace {

// Runs the same tests against each cloud service, with a fake drive on the local machine in place
// of the real one. The fixture points the configuration at the fake's addresses, makes drives
// whose browser is a callback, and turns the asynchronous signals into return values by running
// the event loop. A test starts an operation, waits for its signal and then compares the result
// with the fake's counters, stored items and recorded requests. Faults are set on the fake between
// operations and have to be taken back before the next normal call.
class CloudDrive : public CoreTest, public ::testing::WithParamInterface<TCloudService>
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        // A new fake for each test, so counters such as Grants and Refreshes start afresh.
        fake_ = std::make_unique<TFakeDrive>(GetParam());
        config_.Service = GetParam();
        config_.AuthUrl = QUrl(fake_->Http.Url("/authorize"));
        config_.TokenUrl = QUrl(fake_->Http.Url("/token"));
        config_.ApiUrl = QUrl(fake_->Http.Url("/api"));
        config_.ContentUrl = QUrl(fake_->Http.Url(GetParam() == TCloudService::GoogleDrive ? "/upload" : "/content"));
        config_.ClientId = "client-1";
        config_.Scope = "files";
        // This file lies in the backup folder, where sign-in looks for tokens to move; the tokens
        // themselves are expected in SecretFilePath().
        config_.TokenFile = UserFile("Backup/") + TCloudDriveConfig::GroupName(GetParam()) + ".ini";
        // A login left here would let SignIn succeed without the browser and spoil the counts of
        // opened pages.
        QFile::remove(SecretFilePath());
    }
    QString Key() const { return TCloudDriveConfig::GroupName(GetParam()); }
    // Goes by the found flag and drops the value, so it tells whether an entry exists, not whether
    // its tokens still work.
    bool LoginKept() const
    {
        bool found = false;
        SecretStore().Read(Key(), &found);
        return found;
    }
    // A signed-in drive with the program folder made.
    std::unique_ptr<TCloudDrive> SignedIn(TCloudItem *Folder)
    {
        auto drive = Drive();
        drive->SignIn();
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot
        // stand in a function that returns one.
        EXPECT_TRUE(Wait(*drive, &TCloudDrive::SignedIn).value(0).toBool());
        drive->CreateFolder("VojSoft");
        *Folder = Wait(*drive, &TCloudDrive::FolderCreated).value(1).value<TCloudItem>();
        return drive;
    }
    // A drive whose sign-in page is "opened" by the test: the page's
    // address is kept and the browser's redirect is played with State.
    std::unique_ptr<TCloudDrive> Drive(const QString &State = QString())
    {
        // The configuration is handed over here, so a test that needs another address must change
        // config_ before it calls Drive().
        auto drive = TCloudDrive::Make(config_);
        drive->SetBrowserOpener([this, State](const QUrl &Url) {
            opened_ << Url;
            const QUrlQuery q(Url);
            // The callback does not load the page, so the fake gets the PKCE challenge from the
            // address by hand.
            fake_->Challenge = q.queryItemValue("code_challenge");
            // The redirect address is itself percent-encoded inside the query; without full
            // decoding it would not parse as a URL with host and port.
            QUrl back(q.queryItemValue("redirect_uri", QUrl::FullyDecoded));
            // An empty State echoes the one the drive sent, as a real provider does; another value
            // plays a redirect that does not belong to this sign-in.
            back.setQuery("code=code-1&state=" + (State.isEmpty() ? q.queryItemValue("state") : State));
            // The request goes out while a later Wait runs the event loop. Its reply is a child of
            // browser_ and is freed with it.
            browser_.get(QNetworkRequest(back));
        });
        return drive;
    }
    // Waits up to 8 seconds for one signal and returns its arguments. After a timeout the list is
    // empty, so value(0).toBool() reads as false; the EXPECT here is what tells a missing signal
    // from a reported failure.
    template <class Signal>
    QList<QVariant> Wait(TCloudDrive &D, Signal S)
    {
        // The spy is attached after the operation has begun, so a signal emitted inside the
        // starting call would be missed. The drive has to report from the event loop, even when it
        // refuses at once.
        QSignalSpy spy(&D, S);
        EXPECT_TRUE(spy.wait(8000));
        return spy.value(0);
    }
    // For listings that must succeed. Tests that expect a refusal call ListFolder and Wait
    // themselves.
    QList<TCloudItem> List(TCloudDrive &D, const TCloudItem &Folder)
    {
        D.ListFolder(Folder);
        const QList<QVariant> args = Wait(D, &TCloudDrive::Listed);
        EXPECT_TRUE(args.value(0).toBool());
        return args.value(1).value<QList<TCloudItem>>();
    }

    std::unique_ptr<TFakeDrive> fake_;
    TCloudDriveConfig config_;
    // Grows by one for each opened sign-in page and is shared by the drives of a test, so an
    // unchanged size proves that a later sign-in opened none.
    QList<QUrl> opened_;
    QNetworkAccessManager browser_;
};

} // namespace

TEST_P(CloudDrive, SignInOnceThroughTheBrowserThenFromTheKeptTokens)
{
    {
        // The block ends this drive's life, so the later sign-ins cannot use tokens held in its
        // memory and must find them in the store.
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
    // The tokens: in the private file of the configuration folder (these
    // tests have no keyring), readable by the owner only, not in Backup/.
    EXPECT_FALSE(SecretStore().IsKeyring());
    EXPECT_TRUE(LoginKept());
    EXPECT_FALSE(SecretFilePath().startsWith(BackupFolder()));
    EXPECT_TRUE(QDir(BackupFolder()).entryList(QDir::Files).isEmpty());
    const QFileDevice::Permissions mode = QFile::permissions(SecretFilePath());
    EXPECT_TRUE(mode.testFlag(QFileDevice::ReadOwner));
    EXPECT_FALSE(mode & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther));
    EXPECT_FALSE(FileBytes(SecretFilePath()).contains("access-1")) << "kept encoded, not as the token's text";

    // Later sign-ins: the kept token, then its refresh once it has run out.
    for (const bool expired : {false, true}) {
        if (expired) {
            // The stored login is read, changed in one field and written back, so the refresh
            // token stays and just the expiry moves 10 seconds into the past.
            QVariantMap login = ReadLogin(Key(), config_.TokenFile);
            login["Expires"] = VojClock::NowUtc().addSecs(-10).toString(Qt::ISODate);
            ASSERT_TRUE(WriteLogin(Key(), login));
        }
        auto drive = Drive();
        drive->SignIn();
        EXPECT_TRUE(Wait(*drive, &TCloudDrive::SignedIn).value(0).toBool()) << expired;
        EXPECT_EQ(opened_.size(), 1) << "no browser, expired " << expired;
        // The counter is never reset between the passes: 0 after the one with a valid token, 1
        // after the one with the expired token.
        EXPECT_EQ(fake_->Refreshes, expired ? 1 : 0);
    }
}

TEST_P(CloudDrive, RedirectWithAnotherStateSignsNobodyIn)
{
    auto drive = Drive("forged");
    // Kept below the 8000 ms of Wait, so the failure is reported in time even if the drive goes on
    // waiting for a redirect with the right state.
    drive->SetSignInTimeout(1500);
    drive->SignIn();
    EXPECT_FALSE(Wait(*drive, &TCloudDrive::SignedIn).value(0).toBool());
    // No grant means that the code of the foreign redirect was not even exchanged for tokens.
    EXPECT_EQ(fake_->Grants, 0);
    EXPECT_FALSE(LoginKept());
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
    const TCloudItem folder = root[0];

    WriteFile(UserFile("20261217.zip"), "PK zip bytes");
    drive->Upload(folder, UserFile("20261217.zip"), "20261217.zip");
    EXPECT_TRUE(Wait(*drive, &TCloudDrive::Uploaded).value(0).toBool());
    fake_->FailUploads = true;
    // The second name differs from the first, so the listing below would show two files if the
    // failed upload had left anything behind.
    drive->Upload(folder, UserFile("20261217.zip"), "20261218.zip");
    EXPECT_FALSE(Wait(*drive, &TCloudDrive::Uploaded).value(0).toBool()) << "an HTTP 500 is no backup";
    fake_->FailUploads = false;

    const QList<TCloudItem> files = List(*drive, folder);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].Name, "20261217.zip");
    EXPECT_FALSE(files[0].IsFolder);

    // The local path is worked out from the name the drive reported, and is used again below for
    // the download that must fail.
    const QString local = CloudDownloadPath(TempFolder(), files[0].Name);
    drive->Download(files[0], local);
    EXPECT_TRUE(Wait(*drive, &TCloudDrive::Downloaded).value(0).toBool());
    EXPECT_EQ(FileBytes(local), "PK zip bytes");

    drive->Delete(files[0]);
    EXPECT_TRUE(Wait(*drive, &TCloudDrive::Deleted).value(0).toBool());
    EXPECT_TRUE(List(*drive, folder).isEmpty());
    // The same item is deleted twice: the provider no longer has it, and the drive must pass that
    // on as a failure instead of counting it as done.
    drive->Delete(files[0]);
    EXPECT_FALSE(Wait(*drive, &TCloudDrive::Deleted).value(0).toBool()) << "a file already gone";
    drive->Download(files[0], local);
    EXPECT_FALSE(Wait(*drive, &TCloudDrive::Downloaded).value(0).toBool());
    // The first download left its bytes at this very path, so the check also covers the old copy:
    // a failed download must not leave a file that could be taken for the archive.
    EXPECT_FALSE(QFile::exists(local));
}

TEST_P(CloudDrive, TokensOfAnOlderVersionMoveFromTheBackupFolderOnce)
{
    {
        // QSettings writes to disk at the latest when it is destroyed, so the block must end
        // before the drive looks for the file.
        QSettings legacy(config_.TokenFile, QSettings::IniFormat);
        legacy.setValue("AccessToken", "access-1");
        legacy.setValue("RefreshToken", "refresh-1");
        // 3000 seconds ahead, so the access token still holds and the sign-in needs neither a
        // refresh nor the browser.
        legacy.setValue("Expires", VojClock::NowUtc().addSecs(3000).toString(Qt::ISODate));
    }
    auto drive = Drive();
    drive->SignIn();
    EXPECT_TRUE(Wait(*drive, &TCloudDrive::SignedIn).value(0).toBool());
    EXPECT_TRUE(opened_.isEmpty()) << "the kept token holds";
    EXPECT_FALSE(QFile::exists(config_.TokenFile));
    // The old file is gone at this point, so the value can come just from the secret store, which
    // shows that the refresh token was moved along.
    EXPECT_EQ(ReadLogin(Key(), config_.TokenFile).value("RefreshToken").toString(), "refresh-1");
    // The result counts the removed logins: the single one that was moved above.
    EXPECT_EQ(RemoveLogins(BackupFolder()), 1);
    EXPECT_FALSE(LoginKept());
}

TEST_P(CloudDrive, WithoutAConnectionTheSignInSaysSoBeforeAnyBrowser)
{
    // Listening on port 0 lets the system pick a free port; once closed, nothing answers there and
    // a connection is refused at once.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    // The sign-in address alone is dead; the token and file addresses still lead to the running
    // fake. The drive must therefore try this address before it opens the browser.
    config_.AuthUrl = QUrl(QStringLiteral("http://127.0.0.1:%1/authorize").arg(port));
    auto drive = Drive();
    drive->SignIn();
    const QList<QVariant> in = Wait(*drive, &TCloudDrive::SignedIn);
    EXPECT_FALSE(in.value(0).toBool());
    EXPECT_EQ(in.value(1).toString(), "offline");
    EXPECT_TRUE(opened_.isEmpty());
}

TEST_P(CloudDrive, AListingFollowsEveryPage)
{
    TCloudItem folder;
    auto drive = SignedIn(&folder);
    // The names are numbers counted up from 20000101, not real dates; what matters is that the
    // 2500 of them differ.
    for (int i = 0; i < 2500; ++i)
        fake_->AddFile(folder.Id, QStringLiteral("%1.zip").arg(20000101 + i));
    // 2500 files in pages of 1000 make three requests: 1000, 1000 and 500. Progress is expected
    // twice, one time fewer than there are pages.
    fake_->PageSize = 1000;
    // Set back to zero so that requests made earlier in the test do not count.
    fake_->ListRequests = 0;
    QSignalSpy pages(drive.get(), &TCloudDrive::ListProgress);
    const QList<TCloudItem> files = List(*drive, folder);
    EXPECT_EQ(files.size(), 2500);
    EXPECT_EQ(fake_->ListRequests, 3);
    EXPECT_EQ(pages.size(), 2);
    // The size alone would also be right if one page were read twice and another skipped; distinct
    // names rule that out.
    QSet<QString> names;
    for (const TCloudItem &file : files)
        names.insert(file.Name);
    EXPECT_EQ(names.size(), 2500) << "no page read twice";
}

TEST_P(CloudDrive, ALargeArchiveGoesUpInChunksAndAFailedChunkIsSentAgain)
{
    TCloudItem folder;
    auto drive = SignedIn(&folder);
    QByteArray bytes(30 * 1024 * 1024, Qt::Uninitialized);
    // Fills the uninitialized buffer with known, changing bytes: the first three are 0, 30 and 61,
    // from 0, 7919 and 15838 shifted right by 8.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7919) >> 8);
    WriteFile(UserFile("big.zip"), bytes);
    fake_->FailChunk = 1;
    QSignalSpy progress(drive.get(), &TCloudDrive::Progress);
    drive->Upload(folder, UserFile("big.zip"), "big.zip");
    // A spy of its own instead of Wait, because 30 MB in chunks may take longer than the 8 seconds
    // allowed there.
    QSignalSpy done(drive.get(), &TCloudDrive::Uploaded);
    ASSERT_TRUE(done.wait(60000));
    EXPECT_TRUE(done.value(0).value(0).toBool());
    // Four entries with one chunk sent twice mean at least three different chunks.
    ASSERT_GE(fake_->ChunkSizes.size(), 4) << "in chunks, one of them twice";
    EXPECT_EQ(fake_->ChunkSizes[0], fake_->ChunkSizes[1]) << "the failed chunk sent again whole";
    // Progress ends at the exact file size, so the bytes of the repeated chunk are not counted
    // twice.
    EXPECT_EQ(progress.last().value(0).toLongLong(), bytes.size());
    const QList<TCloudItem> files = List(*drive, folder);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].Name, "big.zip");
    // A listing gives just the name, so the content is compared with what the fake has stored.
    bool same = false;
    for (const TFakeDriveItem &item : std::as_const(fake_->Items))
        same = same || (item.Name == "big.zip" && item.Bytes == bytes);
    EXPECT_TRUE(same);
}

TEST_P(CloudDrive, AChunkRefusedOverAndOverOrACancelStoresNothing)
{
    TCloudItem folder;
    auto drive = SignedIn(&folder);
    WriteFile(UserFile("big.zip"), QByteArray(20 * 1024 * 1024, 'b'));
    // Both passes use one drive: after the cancelled upload it must still be able to start the
    // next one, which then fails on the server's answers.
    for (const bool cancel : {true, false}) {
        fake_->ChunkSizes.clear();
        fake_->FailUploads = !cancel;
        // Stays empty in the pass without cancelling, where the disconnect below then does
        // nothing.
        QMetaObject::Connection stop;
        if (cancel)
            stop = QObject::connect(drive.get(), &TCloudDrive::Progress, drive.get(), [&](qint64 Done, qint64 Total) {
                // Cancels in the middle: not at 0, before anything has been sent, nor at the
                // total, when the upload may already be complete.
                if (Done > 0 && Done < Total)
                    drive->Cancel();
            });
        drive->Upload(folder, UserFile("big.zip"), "big.zip");
        QSignalSpy done(drive.get(), &TCloudDrive::Uploaded);
        ASSERT_TRUE(done.wait(60000)) << cancel;
        EXPECT_FALSE(done.value(0).value(0).toBool()) << cancel;
        // Without this the handler would live on with the drive and cancel the upload of the next
        // pass as well.
        QObject::disconnect(stop);
        fake_->FailUploads = false;
        EXPECT_TRUE(List(*drive, folder).isEmpty()) << cancel;
    }
}

TEST_P(CloudDrive, OnlySecureServiceAddressesAreUsed)
{
    const QString group = TCloudDriveConfig::GroupName(GetParam());
    struct TCase
    {
        const char *Url;
        bool Used;
    };
    for (const TCase &c : {TCase{"https://drive.example/api", true}, TCase{"http://127.0.0.1:9/api", true},
                           TCase{"http://drive.example/api", false}, TCase{"file:///etc/passwd", false}}) {
        WriteFile(UserFile("Deploy.ini"),
                  QStringLiteral("[%1]\nAuthUrl=https://a.example/auth\nTokenUrl=https://a.example/token\n"
                                 "ApiUrl=%2\nClientId=c\n")
                      .arg(group, QLatin1String(c.Url))
                      .toUtf8());
        InitConsts();
        const TCloudDriveConfig config = TCloudDriveConfig::FromDeploySettings(GetParam(), BackupFolder());
        // The file sets no ContentUrl, so a configuration must count as complete without one.
        EXPECT_EQ(config.Complete(), c.Used) << c.Url;
        EXPECT_EQ(config.Refused.isEmpty(), c.Used) << c.Url;
        if (!c.Used) {
            // A refusal names the setting as group and key, which tells the user which entry to
            // correct.
            EXPECT_EQ(config.Refused, group + "/ApiUrl");
        }
    }
    // The file goes first and the constants are set up again after it, so the addresses of the
    // last case do not reach later tests.
    QFile::remove(UserFile("Deploy.ini"));
    InitConsts();
}

namespace {

// Knows a listing by its address in each service's style. "/api/files" must match exactly, since a
// longer path names a single file, while the list_folder prefix also takes in the follow-up pages.
bool IsListing(const TFakeRequest &R)
{
    return (R.Method == "GET" && (R.Path == "/api/files" || R.Path.endsWith("/children"))) ||
           R.Path.startsWith("/api/files/list_folder");
}

// The last form has no check for GET, because Dropbox asks for its downloads with POST.
bool IsDownload(const TFakeRequest &R)
{
    return (R.Method == "GET" && (R.Query.queryItemValue("alt") == "media" || R.Path.endsWith("/content"))) ||
           R.Path == "/content/files/download";
}

// The same address with "moved=1" added: where a redirect on the same host
// points, served as the original.
QString Moved(const TFakeHttpServer &Http, const TFakeRequest &R)
{
    // The raw query is kept as it came, so its encoding survives: "a=b" becomes "?a=b&moved=1",
    // and an empty query becomes "?moved=1".
    return Http.Url(R.Path + "?" + (R.RawQuery.isEmpty() ? QString() : QString::fromLatin1(R.RawQuery) + "&") +
                    "moved=1");
}

} // namespace

TEST_P(CloudDrive, TheTokenFollowsARedirectOnlyOnTheSameHost)
{
    TCloudItem folder;
    auto drive = SignedIn(&folder);
    const QString id = fake_->AddFile(folder.Id, "20261217.zip", "drive bytes");
    // Built by hand to save a listing; 11 is the length of "drive bytes".
    const TCloudItem file{id, "20261217.zip", false, 11};
    // Another host: whatever it is asked, it answers with bytes of its own.
    TFakeHttpServer elsewhere(
        [](const TFakeRequest &) {
            return TFakeReply{200, "elsewhere bytes"};
        },
        QHostAddress("127.0.0.2"));
    ASSERT_TRUE(elsewhere.Url().startsWith("http://127.0.0.2:"));
    // The drive asks for a file's bytes and its listings with GET, except
    // Dropbox, whose calls are all POSTs and are never sent again.
    const bool gets = GetParam() != TCloudService::DropBox;
    // The places a redirect can lead to; location() turns them into the Location header.
    enum TWhere { Elsewhere, SameHost, SamePath, Loop, LocalFile };
    struct TCase
    {
        const char *What;
        bool Download;
        int Status;
        TWhere Where;
        bool Ok;          // the operation ends well
        int ElsewhereGot; // requests that reached the other host
    };
    // With GET, a download may go on to another host but a listing may not, and on the same host
    // both do. For Dropbox gets is false, so each row ends in failure with no request to the other
    // host.
    const TCase cases[] = {
        {"302 on a download to another host", true, 302, Elsewhere, gets, gets ? 1 : 0},
        {"307 on a listing to another host", false, 307, Elsewhere, false, 0},
        {"301 on a listing to another host", false, 301, Elsewhere, false, 0},
        {"302 on a download on the same host", true, 302, SameHost, gets, 0},
        {"307 on a listing on the same host", false, 307, SameHost, gets, 0},
        {"308 on a listing to a path of the same host", false, 308, SamePath, gets, 0},
        {"302 on a download that leads back to itself", true, 302, Loop, false, 0},
        {"302 on a download to a local file", true, 302, LocalFile, false, 0},
    };
    auto location = [&](TWhere Where, const TFakeRequest &R) -> QByteArray {
        switch (Where) {
        case Elsewhere: return elsewhere.Url("/signed").toLatin1();
        case SameHost: return Moved(fake_->Http, R).toLatin1();
        // Without scheme and host a relative address remains, which the drive must resolve against
        // the address it asked.
        case SamePath: return QUrl(Moved(fake_->Http, R)).toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
        // Lacks the "moved" mark, so the request is redirected again each time it comes back; the
        // drive has to give up by itself.
        case Loop: return fake_->Http.Url(R.Path).toLatin1() + "?" + R.RawQuery;
        // Names a file that really exists after the sign-in, so the failure cannot be put down to
        // a missing file.
        case LocalFile: return QUrl::fromLocalFile(SecretFilePath()).toEncoded();
        }
        return {};
    };
    for (const TCase &c : cases) {
        elsewhere.Requests.clear();
        // Replaced for each case, since it refers to that case. Requests with the "moved" mark
        // pass through to the normal fake, which lets a followed redirect end well.
        fake_->Intercept = [&](const TFakeRequest &R) -> std::optional<TFakeReply> {
            if ((c.Download ? IsDownload(R) : IsListing(R)) && !R.Query.hasQueryItem("moved"))
                return TFakeReply{c.Status, "", "text/plain", {{"Location", location(c.Where, R)}}};
            return std::nullopt;
        };
        bool ok = false;
        if (c.Download) {
            const QString local = CloudDownloadPath(TempFolder(), file.Name);
            drive->Download(file, local);
            ok = Wait(*drive, &TCloudDrive::Downloaded).value(0).toBool();
            if (ok) {
                // The bytes tell who answered: the other host or the drive itself.
                EXPECT_EQ(FileBytes(local), c.Where == Elsewhere ? "elsewhere bytes" : "drive bytes") << c.What;
            }
        } else {
            drive->ListFolder(folder);
            const QList<QVariant> listed = Wait(*drive, &TCloudDrive::Listed);
            ok = listed.value(0).toBool();
            if (ok) {
                EXPECT_EQ(listed.value(1).value<QList<TCloudItem>>().size(), 1) << c.What;
            }
        }
        EXPECT_EQ(ok, c.Ok) << c.What;
        // The error must be empty exactly when the operation succeeded, so a good case after a
        // failed one also shows that the old error was cleared.
        EXPECT_EQ(ok, drive->LastError().isEmpty()) << c.What << ": " << drive->LastError().toStdString();
        EXPECT_EQ(elsewhere.Requests.size(), c.ElsewhereGot) << c.What;
        for (const TFakeRequest &r : std::as_const(elsewhere.Requests))
            EXPECT_FALSE(r.Headers.contains("authorization")) << c.What << ": the token reached another host";
    }
    // The handler refers to locals of this test while fake_ outlives them, so it must be removed
    // before they go.
    fake_->Intercept = nullptr;
    EXPECT_EQ(List(*drive, folder).size(), 1) << "the drive goes on as before";
}

TEST_P(CloudDrive, AnUploadSessionOnAnotherPortGetsNoChunk)
{
    if (GetParam() != TCloudService::GoogleDrive)
        GTEST_SKIP() << "only Google's chunks carry the token to the session address";
    TCloudItem folder;
    auto drive = SignedIn(&folder);
    // With chunks of 1 MiB the 6 MiB file would need six of them, so the upload has to use a
    // session.
    drive->SetChunkSize(1024 * 1024);
    WriteFile(UserFile("big.zip"), QByteArray(6 * 1024 * 1024, 'b'));
    TFakeHttpServer otherPort([](const TFakeRequest &) {
        // 308 is how a resumable upload is told to go on. A drive that did send a chunk would meet
        // no error here, so the list of requests must show it.
        return TFakeReply{308, "", "text/plain", {{"Range", "bytes=0-"}}};
    });
    fake_->Intercept = [&](const TFakeRequest &R) -> std::optional<TFakeReply> {
        // Catches just the request that opens the session and hands out an address on the other
        // server; the rest reaches the fake as usual.
        if (R.Query.queryItemValue("uploadType") == "resumable")
            return TFakeReply{200, "", "text/plain", {{"Location", otherPort.Url("/upload/session/s1").toLatin1()}}};
        return std::nullopt;
    };
    drive->Upload(folder, UserFile("big.zip"), "big.zip");
    EXPECT_FALSE(Wait(*drive, &TCloudDrive::Uploaded).value(0).toBool());
    EXPECT_TRUE(otherPort.Requests.isEmpty()) << "a chunk with the token went to port " << QUrl(otherPort.Url()).port();
    fake_->Intercept = nullptr;
    EXPECT_TRUE(List(*drive, folder).isEmpty());
}

TEST_P(CloudDrive, AListingWithoutEndStops)
{
    TCloudItem folder;
    auto drive = SignedIn(&folder);
    fake_->AddFile(folder.Id, "20261217.zip");
    // Far below the 30 seconds of waiting, so the endless listing ends by the page limit and not
    // by the clock.
    drive->SetPageLimit(40);
    struct TCase
    {
        TFakeDrive::TPaging Paging;
        int Requests;
    };
    // The endless listing runs up to the limit of 40 requests. The repeated one must be noticed at
    // the second, long before the limit.
    for (const TCase &c : {TCase{TFakeDrive::TPaging::Endless, 40}, TCase{TFakeDrive::TPaging::Repeated, 2}}) {
        fake_->Paging = c.Paging;
        fake_->ListRequests = 0;
        drive->ListFolder(folder);
        QSignalSpy listed(drive.get(), &TCloudDrive::Listed);
        ASSERT_TRUE(listed.wait(30000)) << int(c.Paging);
        EXPECT_FALSE(listed.value(0).value(0).toBool()) << int(c.Paging);
        EXPECT_EQ(fake_->ListRequests, c.Requests) << int(c.Paging);
        EXPECT_TRUE(drive->ListingStopped()) << int(c.Paging);
        // The message carries the number of requests made, 40 or 2, in place of %d.
        EXPECT_EQ(
            drive->LastError(),
            Translate(QStringLiteral("CloudListStopped")).replace(QLatin1String("%d"), QString::number(c.Requests)))
            << int(c.Paging);
    }
    fake_->Paging = TFakeDrive::TPaging::Real;
    EXPECT_EQ(List(*drive, folder).size(), 1);
    // The flag belongs to the last listing: one that ends normally clears it.
    EXPECT_FALSE(drive->ListingStopped());
}

TEST(CloudRedirect, SameOriginIsSchemeHostAndPort)
{
    struct TCase
    {
        const char *A, *B;
        bool Same;
    };
    // A missing port equals the scheme's default, 443 for https, and the case of the host does not
    // count. A longer host that merely begins with the same text is another origin.
    for (const TCase &c : {TCase{"https://api.example/a", "https://api.example:443/b?c=d", true},
                           TCase{"https://API.example/a", "https://api.example/a", true},
                           TCase{"http://127.0.0.1:8000/a", "http://127.0.0.1:8001/a", false},
                           TCase{"http://127.0.0.1/a", "http://127.0.0.2/a", false},
                           TCase{"https://api.example/a", "http://api.example/a", false},
                           TCase{"https://api.example/a", "https://api.example.evil/a", false},
                           TCase{"https://api.example/a", "https://api.example:8443/a", false}}) {
        EXPECT_EQ(SameOrigin(QUrl(c.A), QUrl(c.B)), c.Same) << c.A << " " << c.B;
        // Asked the other way round as well, since the answer must not depend on which address
        // comes first.
        EXPECT_EQ(SameOrigin(QUrl(c.B), QUrl(c.A)), c.Same) << c.B << " " << c.A;
    }
}

// Runs each CloudDrive test once per service. The group name becomes the test's suffix, so it must
// be unique and made of letters, digits or underscores, as gtest demands.
INSTANTIATE_TEST_SUITE_P(Services, CloudDrive,
                         ::testing::Values(TCloudService::GoogleDrive, TCloudService::OneDrive, TCloudService::DropBox),
                         [](const auto &Info) { return TCloudDriveConfig::GroupName(Info.param).toStdString(); });
