// The own-cloud client against a server the test starts on 127.0.0.1: the
// signed requests, upload, listing, download to the fixed local name and
// deletion with the server's answers checked; the listing's line format;
// the installation's private identity file.
#include "foundation/platform/VojClock.h"
#include "support/CoreTestEnv.h"

#include "core/cloud/VojCloudFiles.h"
#include "core/cloud/VojSecretStore.h"
#include "core/cloud/VojOwnCloud.h"
#include "foundation/platform/VojStartup.h"
#include "support/FakeOwnCloud.h"
#include "support/FileSizeLimit.h"

#include <QFile>
#include <QMap>
#include <QMessageAuthenticationCode>
#include <QSignalSpy>

namespace {

// Each test gets an identity, a fake server built from that identity and a client aimed at the
// server's address, so both ends work with the same identity. An operation such as Upload or List
// is started first; the test then runs the event loop until the matching signal comes and reads
// the outcome from its first argument. What the server stored, received and counted as badly
// signed is checked beside what the client reports. Line parsing, local names and deployment
// settings are tested by direct calls, without a transfer.
class OwnCloud : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        identity_ = TVojCloudIdentity::LoadOrCreate(UserFile("Backup/VojCloud.ini"));
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs with
        // server_ and cloud_ still null.
        ASSERT_FALSE(identity_.Id.isEmpty());
        server_ = std::make_unique<TOwnCloudServer>(identity_);
        TVojCloudSettings settings;
        // The address is asked of the server object, so the server has to be made before the
        // client.
        settings.Endpoint = QUrl(server_->Http.Url("/svc/backup.php"));
        cloud_ = std::make_unique<TVojCloud>(settings, identity_);
    }
    // The spy is attached after the operation was started, so this only catches signals that come
    // later from the event loop; one sent during the call itself would be missed. On a timeout the
    // result is an empty list, whose value(0) reads as false or 0. A caller expecting failure
    // would then be satisfied, and the check on wait() is what fails the test.
    template <class Signal>
    QList<QVariant> Wait(Signal S)
    {
        QSignalSpy spy(cloud_.get(), S);
        EXPECT_TRUE(spy.wait(5000));
        return spy.value(0);
    }
    // The path is the same on every call, so two archives cannot stand side by side.
    QString Archive(const QByteArray &Bytes)
    {
        const QString path = UserFile("upload.zip");
        WriteFile(path, Bytes);
        return path;
    }
    // Success is checked here because a failed listing could pass for an empty one in the callers
    // that expect no files.
    QList<TVojBackupFile> List(TBackupType Type = TBackupType::Restore)
    {
        cloud_->List(Type);
        const QList<QVariant> args = Wait(&TVojCloud::Listed);
        EXPECT_TRUE(args.value(0).toBool());
        return args.value(1).value<QList<TVojBackupFile>>();
    }

    // Members are destroyed in reverse order: the client goes first, while the server it talks to
    // still exists.
    TVojCloudIdentity identity_;
    std::unique_ptr<TOwnCloudServer> server_;
    std::unique_ptr<TVojCloud> cloud_;
};

} // namespace

TEST_F(OwnCloud, UploadListDownloadAndDeleteWithSignedRequests)
{
    EXPECT_TRUE(List().isEmpty()) << "a \"no backup\" listing lists nothing";

    cloud_->Upload(Archive("PK archive bytes"), TBackupType::Backup, 42);
    QList<QVariant> up = Wait(&TVojCloud::Uploaded);
    EXPECT_TRUE(up.value(0).toBool()) << up.value(1).toString().toStdString();

    const QList<TVojBackupFile> files = List();
    ASSERT_EQ(files.size(), 1);
    // An archive sent as Backup is listed with mode 2, which Restore accepts. Import takes mode 3
    // only, so the same archive is absent from that listing below.
    EXPECT_EQ(files[0].Mode, 2);
    EXPECT_EQ(files[0].Count, 42);
    EXPECT_EQ(files[0].HID, identity_.Id);
    EXPECT_TRUE(List(TBackupType::Import).isEmpty()) << "an import offers exports only";

    cloud_->Count(TBackupType::Backup);
    EXPECT_EQ(Wait(&TVojCloud::Counted).value(0).toInt(), 42);

    // Of the remote name only the suffix counts: "../x.zip" gives ".zip" and its folder part is
    // dropped. The folder is joined without a slash, so TempFolder() must bring its own.
    const QString local = CloudDownloadPath(TempFolder(), "../x.zip");
    EXPECT_EQ(local, TempFolder() + "CloudDownload.zip");
    cloud_->Download(files[0], local);
    EXPECT_TRUE(Wait(&TVojCloud::Downloaded).value(0).toBool());
    EXPECT_EQ(FileBytes(local), "PK archive bytes");

    cloud_->Delete(files[0]);
    EXPECT_TRUE(Wait(&TVojCloud::Deleted).value(0).toBool());
    EXPECT_TRUE(server_->Stored.isEmpty());
    // The second delete finds nothing: not confirmed.
    cloud_->Delete(files[0]);
    EXPECT_FALSE(Wait(&TVojCloud::Deleted).value(0).toBool());
    // A refused download saves nothing, and the old working copy is gone.
    cloud_->Download(files[0], local);
    EXPECT_FALSE(Wait(&TVojCloud::Downloaded).value(0).toBool());
    EXPECT_FALSE(QFile::exists(local));
    cloud_->Count(TBackupType::Backup);
    EXPECT_EQ(Wait(&TVojCloud::Counted).value(0).toInt(), 0) << "a reply that is no number counts 0";

    // This covers the refused delete and download as well, so those failed because the archive was
    // gone and not because of a signature.
    EXPECT_EQ(server_->BadSignatures, 0);
    for (const TFakeRequest &r : server_->Http.Requests)
        EXPECT_FALSE(r.RawQuery.contains("chk")) << "the signed form sends no md5 check value";
}

TEST_F(OwnCloud, FailedUploadsAndRefusedRequestsReportFailure)
{
    server_->UploadStatus = 500;
    cloud_->Upload(Archive("zip"), TBackupType::Backup, 1);
    QList<QVariant> up = Wait(&TVojCloud::Uploaded);
    EXPECT_FALSE(up.value(0).toBool()) << "an HTTP 500 is no backup";
    EXPECT_TRUE(server_->Stored.isEmpty());

    // A second request while one runs is refused, and each ends in its signal.
    server_->UploadStatus = 200;
    // The refusal comes while the upload still runs, so this spy must be attached before List is
    // called.
    QSignalSpy listed(cloud_.get(), &TVojCloud::Listed);
    cloud_->Upload(Archive("zip"), TBackupType::Backup, 1);
    cloud_->List(TBackupType::Restore);
    // wait() reports only signals that arrive after it starts, so the refusal has to come through
    // the event loop and not from inside List.
    ASSERT_TRUE(listed.wait(5000));
    EXPECT_FALSE(listed.value(0).value(0).toBool());
    // The spy for Uploaded is attached only at this point. The test therefore relies on the
    // refusal arriving before the upload's own answer.
    EXPECT_TRUE(Wait(&TVojCloud::Uploaded).value(0).toBool());

    // A server that answers nowhere.
    TVojCloudSettings nowhere;
    nowhere.Endpoint = QUrl("http://127.0.0.1:1/svc");
    TVojCloud lost(nowhere, identity_);
    QSignalSpy lostList(&lost, &TVojCloud::Listed);
    lost.List(TBackupType::Restore);
    ASSERT_TRUE(lostList.wait(5000));
    EXPECT_FALSE(lostList.value(0).value(0).toBool());
}

TEST_F(OwnCloud, ADownloadThatMeetsAFullDiskIsNoDownload)
{
    // Small enough to stay in the writer's buffer until its last flush.
    const QByteArray archive(8000, 'a');
    cloud_->Upload(Archive(archive), TBackupType::Backup, 1);
    ASSERT_TRUE(Wait(&TVojCloud::Uploaded).value(0).toBool());
    const QList<TVojBackupFile> files = List();
    ASSERT_EQ(files.size(), 1);
    const QString local = CloudDownloadPath(TempFolder(), "a.zip");
    {
        // The upload file is written before this limit starts, since its 8000 bytes would not fit
        // under 1024 either. The block ends the limit before the second download, which needs the
        // full size again.
        fsizetest::TFileSizeLimit limit(1024);
        ASSERT_TRUE(limit.Ok());
        cloud_->Download(files[0], local);
        EXPECT_FALSE(Wait(&TVojCloud::Downloaded).value(0).toBool());
    }
    EXPECT_FALSE(QFile::exists(local)) << "a cut archive was kept";
    // The same entry is fetched once more to show that the failed attempt left nothing behind that
    // blocks a retry.
    cloud_->Download(files[0], local);
    EXPECT_TRUE(Wait(&TVojCloud::Downloaded).value(0).toBool());
    EXPECT_EQ(FileBytes(local), archive);
}

TEST_F(OwnCloud, CancelEndsTheTransferAsFailed)
{
    // Cancel may send the signal before it returns, so the spy has to be there before the transfer
    // starts.
    QSignalSpy uploaded(cloud_.get(), &TVojCloud::Uploaded);
    cloud_->Upload(Archive(QByteArray(4 << 20, 'z')), TBackupType::Backup, 1);
    // Control does not return to the event loop between Upload and Cancel, so the 4 MiB body (4 <<
    // 20 bytes) has no chance to arrive complete.
    cloud_->Cancel();
    // The count is looked at first because wait() would not see a signal already sent during
    // Cancel.
    ASSERT_TRUE(uploaded.count() == 1 || uploaded.wait(5000));
    EXPECT_FALSE(uploaded.value(0).value(0).toBool());
    EXPECT_TRUE(server_->Stored.isEmpty());
    EXPECT_FALSE(cloud_->Busy());
}

TEST_F(OwnCloud, OlderCheckValueOnlyWhenTheDeploymentAsksForIt)
{
    // md5("abc" + "wxyz" + "100"), worked out apart from the program.
    EXPECT_EQ(VojCloudCheck("abc", "wxyz", "100"), "7ed1ffb00da0ca9acd762675fc02b9f4");
    EXPECT_EQ(VojCloudCheck("abc", "wxyz", "100"), VojCloudCheck("abc", "wxyz", "100"));
    EXPECT_NE(VojCloudCheck("abc", "wxyz", "101"), VojCloudCheck("abc", "wxyz", "100"));

    TVojCloudSettings md5;
    md5.Endpoint = QUrl(server_->Http.Url("/svc/backup.php"));
    md5.Md5 = true;
    md5.Check = "wxyz";
    TVojCloud older(md5, identity_);
    QSignalSpy listed(&older, &TVojCloud::Listed);
    // The clock is read before the request, so dts can equal this second but not precede it. The
    // upper bound of five seconds leaves room for a slow run.
    const qint64 before = VojClock::NowUtc().toSecsSinceEpoch();
    older.List(TBackupType::Restore);
    ASSERT_TRUE(listed.wait(5000));
    const QUrlQuery query = server_->Http.Requests.last().Query;
    const qint64 dts = query.queryItemValue("dts").toLongLong();
    EXPECT_GE(dts, before);
    EXPECT_LE(dts, before + 5);
    // The expected value is worked out from the dts that was sent, not from the time read above,
    // as the second may have changed in between.
    EXPECT_EQ(query.queryItemValue("chk").toLatin1(), VojCloudCheck(identity_.Id, "wxyz", query.queryItemValue("dts")));
    EXPECT_EQ(query.queryItemValue("key1"), identity_.Id);
}

TEST_F(OwnCloud, ListingLines)
{
    // A space outside quotes separates like a comma, while one inside quotes is kept and the
    // quotes are removed. Six comma-separated parts thus become seven fields.
    EXPECT_EQ(SplitVojCloudLine("2,100,2026-01-02 03:04:05,9,\"a b\",5"),
              (QStringList{"2", "100", "2026-01-02", "03:04:05", "9", "a b", "5"}));
    // Apart from the last one, each refused line departs from a good line in one place, so a
    // failing row points at one rule. The seventh field may be negative, as in the second row, but
    // the mode may not.
    const struct
    {
        const char *Line;
        int Entries; // in Restore mode
    } rows[] = {
        {"2,100,2026-01-02,03:04:05,9,H1234,5", 1},
        {"0,100,2026-01-02 03:04:05,9,H1234,-1", 1}, // a space splits date from time
        {"3,100,2026-01-02,03:04:05,9,H1234,5", 0},  // an export: Import only
        {"2,100,2026-01-02,03:04:05,9,H1234", 0},    // six fields
        {"-1,100,2026-01-02,03:04:05,9,H,5", 0},     // negative mode
        {"x,100,2026-01-02,03:04:05,9,H,5", 0},
        {"2,big,2026-01-02,03:04:05,9,H,5", 0},
        {"2,100,2026-13-02,03:04:05,9,H,5", 0}, // no such month
        {"2,100,2026-01-02,03:04:05,nine,H,5", 0},
        {"no backup", 0},
    };
    for (const auto &row : rows)
        EXPECT_EQ(ParseVojCloudList(row.Line, TBackupType::Restore).size(), row.Entries) << row.Line;
    const QList<TVojBackupFile> exports = ParseVojCloudList("3,100,2026-01-02,03:04:05,9,H1234,-1\n"
                                                            "2,100,2026-01-02,03:04:05,10,H1234,4\n",
                                                            TBackupType::Import);
    ASSERT_EQ(exports.size(), 1);
    // BID is the fifth field and Count the seventh, so the first line gives 9 and -1. The second
    // line has mode 2 and is dropped for Import.
    EXPECT_EQ(exports[0].BID, 9);
    EXPECT_EQ(exports[0].Count, -1);
    EXPECT_EQ(exports[0].DateTime, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
}

// An archive listed at a time the local zone skips or repeats (uploaded
// from another zone) is still offered.
TEST_F(OwnCloud, ListingKeepsTimesTheLocalZoneSkipsOrRepeats)
{
    // On 2026-03-08 New York clocks jump from 02:00 to 03:00, so 02:30 never occurs. On 2026-11-01
    // they go back at 02:00, so 01:30 occurs twice.
    const QTimeZone newYork("America/New_York");
    const VojClock::TFixedNow fixed(QDateTime(QDate(2026, 6, 1), QTime(12, 0), newYork));
    const QList<TVojBackupFile> files = ParseVojCloudList("2,1,2026-03-08,02:30:00,1,h,1\n"
                                                          "2,1,2026-11-01,01:30:00,2,h,1\n",
                                                          TBackupType::Restore);
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files[0].BID, 1);
    EXPECT_EQ(files[0].Date, QStringLiteral("2026-03-08 02:30:00"));
    // The skipped 02:30 is read with the offset before the jump, UTC-5, which gives 07:30 UTC. The
    // Date text above keeps the time as it was sent.
    EXPECT_EQ(files[0].DateTime.toUTC(), QDateTime(QDate(2026, 3, 8), QTime(7, 30), QTimeZone::utc()));
    EXPECT_EQ(files[1].BID, 2);
    // Only the day is checked, because 01:30 may mean 05:30 or 06:30 UTC.
    EXPECT_EQ(files[1].DateTime.date(), QDate(2026, 11, 1));
}

TEST_F(OwnCloud, InstallationIdentityIsRandomPrivateAndKept)
{
    // Kept in the secret store (here its private file), not in the backup
    // folder that travels with the user's archives.
    const QString path = UserFile("Backup/VojCloud.ini");
    EXPECT_FALSE(QFile::exists(path));
    const QFileDevice::Permissions mode = QFile::permissions(SecretFilePath());
    // testFlags needs both bits to be set, while the & in the next check is true as soon as one
    // forbidden bit is.
    EXPECT_TRUE(mode.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_FALSE(mode & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                         QFileDevice::WriteOther | QFileDevice::ExeOwner));
    const TVojCloudIdentity again = TVojCloudIdentity::LoadOrCreate(path);
    EXPECT_EQ(again.Id, identity_.Id);
    EXPECT_EQ(again.Secret, identity_.Secret);
    // Forgetting the logins forgets the identity: the next one is new.
    EXPECT_GE(RemoveLogins(BackupFolder()), 1);
    const TVojCloudIdentity other = TVojCloudIdentity::LoadOrCreate(path);
    // identity_ still holds the values from SetUp, so it can be compared with the one made after
    // the removal.
    EXPECT_NE(other.Id, identity_.Id);
    EXPECT_NE(other.Secret, identity_.Secret);
    // A known suffix is kept in lower case, so "b.SQLITE" ends in ".sqlite". A name without a
    // suffix, such as "passwd", falls back to ".zip".
    const struct
    {
        const char *Remote;
        const char *Local;
    } names[] = {{"../x.zip", "CloudDownload.zip"},
                 {"a/b.SQLITE", "CloudDownload.sqlite"},
                 {"VojBirExport.bir", "CloudDownload.bir"},
                 {"/etc/passwd", "CloudDownload.zip"}};
    for (const auto &n : names)
        EXPECT_EQ(CloudDownloadPath(TempFolder(), n.Remote), TempFolder() + n.Local) << n.Remote;
}

TEST_F(OwnCloud, OnlyASecureEndpointIsUsed)
{
    struct TCase
    {
        const char *Url;
        bool Used;
    };
    for (const TCase &c : {TCase{"https://cloud.example/backup.php", true}, TCase{"http://127.0.0.1:8/b.php", true},
                           TCase{"http://cloud.example/backup.php", false}, TCase{"file:///tmp/backup", false}}) {
        WriteFile(UserFile("Deploy.ini"), QByteArray("[VojCloud]\nUrl=") + c.Url + "\n");
        // The settings are read from what InitConsts loaded, so it must run after each change of
        // Deploy.ini.
        InitConsts();
        const TVojCloudSettings settings = TVojCloudSettings::FromDeploySettings();
        EXPECT_EQ(settings.Endpoint.isEmpty(), !c.Used) << c.Url;
        EXPECT_EQ(settings.Refused.isEmpty(), c.Used) << c.Url;
    }
    // The loaded settings outlive this test, so the file is removed and the constants are loaded
    // again to keep the last address from later tests.
    QFile::remove(UserFile("Deploy.ini"));
    InitConsts();
}
