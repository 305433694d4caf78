#pragma once
// A cloud drive played on 127.0.0.1 for the tests: its sign-in with the
// PKCE check, its tokens and its files in each service's own form.
#include "core/cloud/VojCloudDrive.h"
#include "support/FakeHttpServer.h"
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QUrlQuery>

struct TFakeDriveItem
{
    QString Name;
    QString Parent; // "" for the root
    bool Folder = false;
    QByteArray Bytes;
};

inline QByteArray FakeJson(const QJsonObject &O)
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
    QMap<QString, TFakeDriveItem> Items;
    bool FailUploads = false;
    QString Challenge; // of the sign-in page's last opening
    int Grants = 0, Refreshes = 0;

private:
    QJsonObject ItemJson(const QString &Id) const
    {
        const TFakeDriveItem &it = Items[Id];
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
        return FakeJson({{Key, list}});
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
                return {400, FakeJson({{"error", "invalid_grant"}}), "application/json"};
            ++Grants;
        } else if (grant == "refresh_token" && form.queryItemValue("refresh_token") == "refresh-1") {
            ++Refreshes;
        } else {
            return {400, FakeJson({{"error", "invalid_grant"}}), "application/json"};
        }
        return {200, FakeJson({{"access_token", "access-1"}, {"refresh_token", "refresh-1"}, {"expires_in", 3600},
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
            return {200, FakeJson(ItemJson(Add("", meta["name"].toString(), true, {}))), "application/json"};
        }
        if (R.Method == "POST" && R.Path == "/upload/files") {
            // multipart/related: the metadata, then the bytes.
            QList<QByteArray> bodies;
            for (const auto &part : TFakeHttpServer::Parts(R))
                bodies << part.second;
            if (bodies.size() != 2)
                return {400, "bad body"};
            const QJsonObject meta = QJsonDocument::fromJson(bodies[0]).object();
            return {200, FakeJson(ItemJson(Add(meta["parents"].toArray()[0].toString(), meta["name"].toString(), false,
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
            return {201, FakeJson(ItemJson(Add("", meta["name"].toString(), true, {}))), "application/json"};
        }
        const QString rest = R.Path.mid(QString("/api/items/").size());
        if (R.Method == "PUT" && rest.endsWith(":/content")) {
            const QString folder = rest.section(':', 0, 0), name = rest.section(":/", 1, 1);
            return {201, FakeJson(ItemJson(Add(folder, name, false, R.Body))), "application/json"};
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
            return {200, FakeJson({{"metadata", ItemJson(Add("", path.mid(1), true, {}))}}), "application/json"};
        if (R.Path == "/content/files/upload")
            return {200, FakeJson(ItemJson(Add(path.section('/', 0, -2), path.section('/', -1), false, R.Body))),
                    "application/json"};
        if (!Items.contains(path))
            return {409, FakeJson({{"error_summary", "path/not_found/"}}), "application/json"};
        if (R.Path == "/content/files/download")
            return {200, Items[path].Bytes, "application/octet-stream"};
        if (R.Path == "/api/files/delete_v2") {
            Items.remove(path);
            return {200, FakeJson({{"metadata", QJsonObject()}}), "application/json"};
        }
        return {404, ""};
    }

    TCloudService service_;
};
