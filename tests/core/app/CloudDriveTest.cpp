// The three cloud-drive back-ends against a drive the test serves on
// 127.0.0.1 (sign-in page, token and file addresses): the first sign-in
// opens the browser and takes the code from the loopback redirect, the
// tokens land in a private file and a later sign-in needs no browser; a
// folder is made, an archive uploaded, listed, downloaded and deleted, each
// counted only on the provider's answer.
#include "CoreTestEnv.h"

#include "core/cloud/VojCloudDrive.h"
#include "core/cloud/VojCloudFiles.h"
#include "support/FakeHttpServer.h"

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

struct TStoredItem
{
    QString Name;
    QString Parent; // "" for the root
    bool Folder = false;
    QByteArray Bytes;
};

QByteArray Json(const QJsonObject &O)
{
    return QJsonDocument(O).toJson(QJsonDocument::Compact);
}

// The provider: its sign-in (with the PKCE check), its tokens and its files
// in the form of each service's file interface.
class TFakeDrive
{
public:
    explicit TFakeDrive(TCloudService Service) : service_(Service) {}

    TFakeHttpServer Http{[this](const TFakeRequest &R) { return Answer(R); }};
    QMap<QString, TStoredItem> Items;
    bool FailUploads = false;
    QString Challenge; // of the sign-in page's last opening
    int Grants = 0, Refreshes = 0;

private:
    QJsonObject ItemJson(const QString &Id) const
    {
        const TStoredItem &it = Items[Id];
        switch (service_) {
        case TCloudService::GoogleDrive:
            return {{"id", Id},
                    {"name", it.Name},
                    {"mimeType", it.Folder ? "application/vnd.google-apps.folder" : "application/zip"},
                    {"size", QString::number(it.Bytes.size())}};
        case TCloudService::OneDrive: {
            QJsonObject o{{"id", Id}, {"name", it.Name}, {"size", it.Bytes.size()}};
            o.insert(it.Folder ? "folder" : "file", QJsonObject());
            return o;
        }
        case TCloudService::DropBox:
            return {{".tag", it.Folder ? "folder" : "file"}, {"name", it.Name}, {"path_lower", Id}, {"id", "id:" + Id}};
        }
        return {};
    }
    QByteArray Children(const QString &Parent, const char *Key) const
    {
        QJsonArray list;
        for (auto it = Items.cbegin(); it != Items.cend(); ++it)
            if (it->Parent == Parent)
                list.append(ItemJson(it.key()));
        return Json({{Key, list}});
    }
    QString Add(const QString &Parent, const QString &Name, bool Folder, const QByteArray &Bytes)
    {
        const QString id = service_ == TCloudService::DropBox ? Parent + "/" + Name.toLower()
                                                              : "id" + QString::number(Items.size() + 1);
        Items[id] = {Name, Parent, Folder, Bytes};
        return id;
    }
    TFakeReply Token(const TFakeRequest &R)
    {
        const QUrlQuery form(QString::fromUtf8(R.Body));
        const QString grant = form.queryItemValue("grant_type");
        if (grant == "authorization_code") {
            const QByteArray verifier = form.queryItemValue("code_verifier").toLatin1();
            const QByteArray challenge = QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
                                             .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
            if (form.queryItemValue("code") != "code-1" || challenge != Challenge.toLatin1())
                return {400, Json({{"error", "invalid_grant"}}), "application/json"};
            ++Grants;
        } else if (grant == "refresh_token" && form.queryItemValue("refresh_token") == "refresh-1") {
            ++Refreshes;
        } else {
            return {400, Json({{"error", "invalid_grant"}}), "application/json"};
        }
        return {200, Json({{"access_token", "access-1"}, {"refresh_token", "refresh-1"}, {"expires_in", 3600},
                           {"token_type", "Bearer"}}),
                "application/json"};
    }
    TFakeReply Answer(const TFakeRequest &R)
    {
        if (R.Path == "/token")
            return Token(R);
        if (R.Headers.value("authorization") != "Bearer access-1")
            return {401, "no token"};
        if (FailUploads && (R.Method == "PUT" || R.Path.contains("upload")))
            return {500, "server trouble"};
        switch (service_) {
        case TCloudService::GoogleDrive: return Google(R);
        case TCloudService::OneDrive: return OneDrive(R);
        case TCloudService::DropBox: return DropBox(R);
        }
        return {404, ""};
    }
    TFakeReply Google(const TFakeRequest &R)
    {
        const QString id = R.Path.section('/', 3);
        if (R.Method == "GET" && R.Path == "/api/files") {
            const QString parent = R.Query.queryItemValue("q", QUrl::FullyDecoded).section('\'', 1, 1);
            return {200, Children(parent == "root" ? "" : parent, "files"), "application/json"};
        }
        if (R.Method == "POST" && R.Path == "/api/files") {
            const QJsonObject meta = QJsonDocument::fromJson(R.Body).object();
            return {200, Json(ItemJson(Add("", meta["name"].toString(), true, {}))), "application/json"};
        }
        if (R.Method == "POST" && R.Path == "/upload/files") {
            // multipart/related: the metadata, then the bytes.
            const QByteArray type = R.Headers.value("content-type");
            const QByteArray boundary = "--" + type.mid(type.indexOf("boundary=") + 9).replace('"', "");
            QList<QByteArray> bodies;
            for (QByteArray chunk : QByteArray(R.Body).replace(boundary, "\x01").split('\x01'))
                if (chunk.contains("\r\n\r\n"))
                    bodies << chunk.mid(chunk.indexOf("\r\n\r\n") + 4).chopped(2);
            if (bodies.size() != 2)
                return {400, "bad body"};
            const QJsonObject meta = QJsonDocument::fromJson(bodies[0]).object();
            return {200, Json(ItemJson(Add(meta["parents"].toArray()[0].toString(), meta["name"].toString(), false,
                                           bodies[1]))),
                    "application/json"};
        }
        if (!Items.contains(id))
            return {404, "not found"};
        if (R.Method == "GET" && R.Query.queryItemValue("alt") == "media")
            return {200, Items[id].Bytes, "application/octet-stream"};
        if (R.Method == "DELETE") {
            Items.remove(id);
            return {204, ""};
        }
        return {404, ""};
    }
    TFakeReply OneDrive(const TFakeRequest &R)
    {
        if (R.Path == "/api/root/children") {
            if (R.Method == "GET")
                return {200, Children("", "value"), "application/json"};
            const QJsonObject meta = QJsonDocument::fromJson(R.Body).object();
            return {201, Json(ItemJson(Add("", meta["name"].toString(), true, {}))), "application/json"};
        }
        const QString rest = R.Path.mid(QString("/api/items/").size());
        if (R.Method == "PUT" && rest.endsWith(":/content")) {
            const QString folder = rest.section(':', 0, 0), name = rest.section(":/", 1, 1);
            return {201, Json(ItemJson(Add(folder, name, false, R.Body))), "application/json"};
        }
        const QString id = rest.section('/', 0, 0);
        if (!Items.contains(id))
            return {404, "not found"};
        if (rest.endsWith("/children"))
            return {200, Children(id, "value"), "application/json"};
        if (rest.endsWith("/content"))
            return {200, Items[id].Bytes, "application/octet-stream"};
        if (R.Method == "DELETE") {
            Items.remove(id);
            return {204, ""};
        }
        return {404, ""};
    }
    TFakeReply DropBox(const TFakeRequest &R)
    {
        const bool content = R.Path.startsWith("/content/");
        const QJsonObject args = QJsonDocument::fromJson(content ? R.Headers.value("dropbox-api-arg") : R.Body).object();
        const QString path = args["path"].toString();
        if (R.Path == "/api/files/list_folder")
            return {200, Children(path, "entries"), "application/json"};
        if (R.Path == "/api/files/create_folder_v2")
            return {200, Json({{"metadata", ItemJson(Add("", path.mid(1), true, {}))}}), "application/json"};
        if (R.Path == "/content/files/upload")
            return {200, Json(ItemJson(Add(path.section('/', 0, -2), path.section('/', -1), false, R.Body))),
                    "application/json"};
        if (!Items.contains(path))
            return {409, Json({{"error_summary", "path/not_found/"}}), "application/json"};
        if (R.Path == "/content/files/download")
            return {200, Items[path].Bytes, "application/octet-stream"};
        if (R.Path == "/api/files/delete_v2") {
            Items.remove(path);
            return {200, Json({{"metadata", QJsonObject()}}), "application/json"};
        }
        return {404, ""};
    }

    TCloudService service_;
};

class CloudDrive : public CoreTest, public ::testing::WithParamInterface<TCloudService>
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        fake_ = std::make_unique<TFakeDrive>(GetParam());
        config_.Service = GetParam();
        config_.AuthUrl = QUrl(fake_->Http.Url("/authorize"));
        config_.TokenUrl = QUrl(fake_->Http.Url("/token"));
        config_.ApiUrl = QUrl(fake_->Http.Url("/api"));
        config_.ContentUrl = QUrl(fake_->Http.Url(GetParam() == TCloudService::GoogleDrive ? "/upload" : "/content"));
        config_.ClientId = "client-1";
        config_.Scope = "files";
        config_.TokenFile = UserFile("Backup/") + TCloudDriveConfig::GroupName(GetParam()) + ".ini";
    }
    // A drive whose sign-in page is "opened" by the test: the page's
    // address is kept and the browser's redirect is played with State.
    std::unique_ptr<TCloudDrive> Drive(const QString &State = QString())
    {
        auto drive = TCloudDrive::Make(config_);
        drive->SetBrowserOpener([this, State](const QUrl &Url) {
            opened_ << Url;
            const QUrlQuery q(Url);
            fake_->Challenge = q.queryItemValue("code_challenge");
            QUrl back(q.queryItemValue("redirect_uri", QUrl::FullyDecoded));
            back.setQuery("code=code-1&state=" + (State.isEmpty() ? q.queryItemValue("state") : State));
            browser_.get(QNetworkRequest(back));
        });
        return drive;
    }
    template <class Signal>
    QList<QVariant> Wait(TCloudDrive &D, Signal S)
    {
        QSignalSpy spy(&D, S);
        EXPECT_TRUE(spy.wait(8000));
        return spy.value(0);
    }
    QList<TCloudItem> List(TCloudDrive &D, const TCloudItem &Folder)
    {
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
        if (expired)
            QSettings(config_.TokenFile, QSettings::IniFormat)
                .setValue("Expires", QDateTime::currentDateTimeUtc().addSecs(-10).toString(Qt::ISODate));
        auto drive = Drive();
        drive->SignIn();
        EXPECT_TRUE(Wait(*drive, &TCloudDrive::SignedIn).value(0).toBool()) << expired;
        EXPECT_EQ(opened_.size(), 1) << "no browser, expired " << expired;
        EXPECT_EQ(fake_->Refreshes, expired ? 1 : 0);
    }
}

TEST_P(CloudDrive, RedirectWithAnotherStateSignsNobodyIn)
{
    auto drive = Drive("forged");
    drive->SetSignInTimeout(1500);
    drive->SignIn();
    EXPECT_FALSE(Wait(*drive, &TCloudDrive::SignedIn).value(0).toBool());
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
    const TCloudItem folder = root[0];

    WriteFile(UserFile("20261217.zip"), "PK zip bytes");
    drive->Upload(folder, UserFile("20261217.zip"), "20261217.zip");
    EXPECT_TRUE(Wait(*drive, &TCloudDrive::Uploaded).value(0).toBool());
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
    drive->Delete(files[0]);
    EXPECT_FALSE(Wait(*drive, &TCloudDrive::Deleted).value(0).toBool()) << "a file already gone";
    drive->Download(files[0], local);
    EXPECT_FALSE(Wait(*drive, &TCloudDrive::Downloaded).value(0).toBool());
    EXPECT_FALSE(QFile::exists(local));
}

INSTANTIATE_TEST_SUITE_P(Services, CloudDrive,
                         ::testing::Values(TCloudService::GoogleDrive, TCloudService::OneDrive, TCloudService::DropBox),
                         [](const auto &Info) { return TCloudDriveConfig::GroupName(Info.param).toStdString(); });
