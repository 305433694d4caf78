/*
 * Requests pass through one chain in Answer: the test's Intercept, the token endpoint, the
 * OneDrive upload sessions, the bearer check, the forced upload failure, and last the handler of
 * the service chosen at construction. The handlers share one flat map of items, where a folder is
 * just an item that others name as their Parent, and one table of open upload sessions. A
 * resumable upload opens its session first and then sends its chunks in order; its file enters the
 * map only when it is complete. Tests steer the drive through the public fields and read its
 * counters.
 */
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

#include <functional>
#include <optional>

// The item's id is its key in Items, not a field here; Parent holds the key of the folder it lies
// in.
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

    // Http is built before service_ is set, as members are initialised in the order they are
    // declared. That does no harm: the handler reads service_ only when a request arrives through
    // the event loop, after construction.
    TFakeHttpServer Http{[this](const TFakeRequest &R) { return Answer(R); }};
    // Keyed by id, and listed in the order of the keys as text, so "id10" comes before "id2".
    QMap<QString, TFakeDriveItem> Items;
    bool FailUploads = false;
    // Listings: at most this many items a page (0: one page).
    int PageSize = 0;
    // Listings that never end: each page names a new next page (Endless),
    // or the one it was asked for again (Repeated).
    enum class TPaging { Real, Endless, Repeated };
    // Both unreal modes change only the next page that is named; the items on a page stay the ones
    // the drive holds.
    TPaging Paging = TPaging::Real;
    // Answers a request before the drive does when it returns one (a
    // redirect, say).
    std::function<std::optional<TFakeReply>(const TFakeRequest &)> Intercept;
    // Counts pages, not whole listings: five items at PageSize 2 take three requests.
    int ListRequests = 0;
    // Resumable uploads: the chunks received (by size), and the number of
    // the chunk (from 0) that is answered 500 once.
    QList<qint64> ChunkSizes;
    // Each attempt takes a number, the failed one too. With 1, the second chunk gets 500 and its
    // repeat, now number 2, goes through; -1 never matches.
    int FailChunk = -1;
    // Also the source of the session ids: the first session is "s1".
    int Sessions = 0;
    // Adds a file the drive holds already.
    QString AddFile(const QString &Parent, const QString &Name, const QByteArray &Bytes = "x")
    {
        return Add(Parent, Name, false, Bytes);
    }
    // Token only reads this, so it must be filled in before the code is exchanged; an empty
    // challenge matches no verifier.
    QString Challenge; // of the sign-in page's last opening
    // Only successful exchanges count; a refused one leaves both as they are.
    int Grants = 0, Refreshes = 0;

private:
    QJsonObject ItemJson(const QString &Id) const
    {
        // On a const map this gives a copy, which the reference keeps alive; an unknown id yields
        // an empty item and adds nothing to the map.
        const TFakeDriveItem &it = Items[Id];
        switch (service_) {
        case TCloudService::GoogleDrive:
            // The size goes out as text here, since Google Drive writes 64-bit numbers as JSON
            // strings; OneDrive below sends a plain number.
            return {{"id", Id},
                    {"name", it.Name},
                    {"mimeType", it.Folder ? "application/vnd.google-apps.folder" : "application/zip"},
                    {"size", QString::number(it.Bytes.size())}};
        case TCloudService::OneDrive: {
            QJsonObject o{{"id", Id}, {"name", it.Name}, {"size", it.Bytes.size()}};
            // The kind is told by which of the two keys is present, so an empty object is enough.
            o.insert(it.Folder ? "folder" : "file", QJsonObject());
            return o;
        }
        case TCloudService::DropBox:
            // The map key goes out as path_lower, and later requests find the item by that path,
            // not by the prefixed id.
            return {{".tag", it.Folder ? "folder" : "file"}, {"name", it.Name}, {"path_lower", Id}, {"id", "id:" + Id}};
        }
        return {};
    }
    // One page of Parent's children from item From; Next is where the
    // following page starts, -1 after the last.
    QJsonArray Children(const QString &Parent, int From, int *Next) const
    {
        QJsonArray list;
        int index = 0;
        *Next = -1;
        // index counts only Parent's children, because the test for the parent short-circuits
        // before index++. With five children, PageSize 2 and From 2, children 2 and 3 are listed
        // and the fifth sets Next to 4. A page that is exactly full with nothing after it leaves
        // Next at -1.
        for (auto it = Items.cbegin(); it != Items.cend(); ++it) {
            if (it->Parent != Parent || index++ < From)
                continue;
            if (PageSize > 0 && list.size() == PageSize) {
                *Next = index - 1;
                break;
            }
            list.append(ItemJson(it.key()));
        }
        // This overrides the real result even when no items are left, so the client is always
        // offered a further page and has to stop by itself.
        if (Paging != TPaging::Real)
            *Next = Paging == TPaging::Endless ? From + 1 : From;
        return list;
    }
    QByteArray Children(const QString &Parent, const char *Key) const
    {
        int next = 0;
        return FakeJson({{Key, Children(Parent, 0, &next)}});
    }
    // The size of Bytes is also the offset at which the next chunk must start.
    struct TSession
    {
        QString Parent, Name;
        QByteArray Bytes;
    };
    QMap<QString, TSession> sessions_;
    QString OpenSession(const QString &Parent, const QString &Name)
    {
        const QString id = "s" + QString::number(++Sessions);
        sessions_[id] = {Parent, Name, {}};
        return id;
    }
    // A chunk sent with "Content-Range: bytes a-b/total": 0 when it is out
    // of place, else the total (the file is made once all bytes are in).
    qint64 TakeChunk(const QString &Id, const TFakeRequest &R, QString *Made)
    {
        if (!sessions_.contains(Id))
            return 0;
        // "bytes " is six characters long, so "bytes 5-9/10" gives from 5 and total 10. That chunk
        // fits only if five bytes are held already; five more then complete the file.
        const QByteArray range = R.Headers.value("content-range");
        const qint64 from = range.mid(6).split('-').value(0).toLongLong();
        const qint64 total = range.split('/').value(1).toLongLong();
        TSession &session = sessions_[Id];
        if (from != session.Bytes.size())
            return 0;
        session.Bytes += R.Body;
        if (session.Bytes.size() == total) {
            *Made = Add(session.Parent, session.Name, false, session.Bytes);
            // session refers into the map, so the entry may go only after Add has used its fields.
            sessions_.remove(Id);
        }
        return total;
    }
    // Whether the chunk is answered 500 (the test's one failure).
    bool ChunkFails(const TFakeRequest &R)
    {
        // The size is recorded before the comparison, which makes the chunk's number the list's
        // size less one. Call this once for a chunk and before storing its bytes, so that a failed
        // chunk can be sent again at the same offset.
        ChunkSizes << R.Body.size();
        return ChunkSizes.size() - 1 == FailChunk;
    }
    QString Add(const QString &Parent, const QString &Name, bool Folder, const QByteArray &Bytes)
    {
        // DropBox items are keyed by path: Parent "/backup" and Name "A.zip" give "/backup/a.zip",
        // and adding the same path again replaces the item. The other services number theirs from
        // "id1".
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
            // The S256 challenge of PKCE: the verifier's SHA-256 in URL-safe base64 without
            // padding, 43 characters for the 32 bytes. It must equal the challenge shown at
            // sign-in, which ties the exchange to the client that began it.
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
        // Both grants hand out the same pair, so a refresh does not make earlier tokens invalid.
        // The lifetime is only reported; Answer accepts "access-1" however old it is.
        return {200,
                FakeJson({{"access_token", "access-1"},
                          {"refresh_token", "refresh-1"},
                          {"expires_in", 3600},
                          {"token_type", "Bearer"}}),
                "application/json"};
    }
    TFakeReply Answer(const TFakeRequest &R)
    {
        // A reply from here skips all later checks and counters, though the HTTP server has
        // already kept the request; an empty optional lets the drive answer.
        if (Intercept)
            if (std::optional<TFakeReply> reply = Intercept(R))
                return *reply;
        // Ahead of the bearer check, since a client asking for its first token has none to send.
        if (R.Path == "/token")
            return Token(R);
        if (R.Path.startsWith("/session/"))
            return OneDriveChunk(R); // the session address is its own credential
        if (R.Headers.value("authorization") != "Bearer access-1")
            return {401, "no token"};
        // The match is case-sensitive, so OneDrive's createUploadSession still succeeds and the
        // failure shows at the chunks, which OneDriveChunk refuses itself.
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
        // "/api/files/id1" splits into "", "api", "files" and "id1", so section 3 is the id; it is
        // empty for the collection itself.
        const QString id = R.Path.section('/', 3);
        if (R.Method == "GET" && R.Path == "/api/files") {
            ++ListRequests;
            // The parent is the text between the first two quotes of the filter: 'id3' in parents
            // gives id3. The root is stored as an empty Parent, hence the mapping below.
            const QString parent = R.Query.queryItemValue("q", QUrl::FullyDecoded).section('\'', 1, 1);
            int next = 0;
            QJsonObject page{{"files", Children(parent == "root" ? "" : parent,
                                                R.Query.queryItemValue("pageToken").toInt(), &next)}};
            // A missing nextPageToken is what ends the listing, so it is sent only when a page
            // follows.
            if (next >= 0)
                page.insert("nextPageToken", QString::number(next));
            return {200, FakeJson(page), "application/json"};
        }
        // Must stay ahead of the multipart upload below, which has the same method and path and
        // would refuse this body.
        if (R.Method == "POST" && R.Path == "/upload/files" && R.Query.queryItemValue("uploadType") == "resumable") {
            const QJsonObject meta = QJsonDocument::fromJson(R.Body).object();
            const QString id = OpenSession(meta["parents"].toArray()[0].toString(), meta["name"].toString());
            return {200, "", "text/plain", {{"Location", Http.Url("/upload/session/" + id).toLatin1()}}};
        }
        if (R.Method == "PUT" && R.Path.startsWith("/upload/session/")) {
            if (ChunkFails(R))
                return {500, "server trouble"};
            QString made;
            if (TakeChunk(R.Path.section('/', 3), R, &made) == 0)
                return {400, "chunk out of place"};
            // made stays empty until the last byte is in; 308 tells the client to go on with the
            // next chunk.
            if (made.isEmpty())
                return {308, "", "text/plain", {{"Range", "bytes=0-"}}};
            return {200, FakeJson(ItemJson(made)), "application/json"};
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
            return {200,
                    FakeJson(ItemJson(
                        Add(meta["parents"].toArray()[0].toString(), meta["name"].toString(), false, bodies[1]))),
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
                return OneDriveList("", R);
            const QJsonObject meta = QJsonDocument::fromJson(R.Body).object();
            return {201, FakeJson(ItemJson(Add("", meta["name"].toString(), true, {}))), "application/json"};
        }
        // For "id1:/a.zip:/content" the text before the first colon is the folder, "id1", and the
        // piece between the ":/" marks is the name, "a.zip". These forms are handled before the
        // lookup by id, which would read "id1:" and find nothing.
        const QString rest = R.Path.mid(QString("/api/items/").size());
        if (R.Method == "POST" && rest.endsWith(":/createUploadSession")) {
            const QString id = OpenSession(rest.section(':', 0, 0), rest.section(":/", 1, 1));
            // The address lies outside /api, so its chunks reach OneDriveChunk without a bearer
            // token.
            return {200, FakeJson({{"uploadUrl", Http.Url("/session/" + id)}}), "application/json"};
        }
        if (R.Method == "PUT" && rest.endsWith(":/content")) {
            const QString folder = rest.section(':', 0, 0), name = rest.section(":/", 1, 1);
            return {201, FakeJson(ItemJson(Add(folder, name, false, R.Body))), "application/json"};
        }
        const QString id = rest.section('/', 0, 0);
        if (!Items.contains(id))
            return {404, "not found"};
        if (rest.endsWith("/children"))
            return OneDriveList(id, R);
        if (rest.endsWith("/content"))
            return {200, Items[id].Bytes, "application/octet-stream"};
        if (R.Method == "DELETE") {
            Items.remove(id);
            return {204, ""};
        }
        return {404, ""};
    }
    TFakeReply OneDriveList(const QString &Parent, const TFakeRequest &R)
    {
        ++ListRequests;
        int next = 0;
        QJsonObject page{{"value", Children(Parent, R.Query.queryItemValue("skip").toInt(), &next)}};
        // The next link is a complete address that the client follows as it stands; keeping R.Path
        // makes it work for the root and for folders alike.
        if (next >= 0)
            page.insert("@odata.nextLink", Http.Url(R.Path + "?skip=" + QString::number(next)));
        return {200, FakeJson(page), "application/json"};
    }
    TFakeReply OneDriveChunk(const TFakeRequest &R)
    {
        if (R.Method != "PUT" || !R.Headers.value("authorization").isEmpty())
            return {400, "no token goes to a session"};
        // With FailUploads set, ChunkFails is not reached and the chunk's size is not recorded.
        if (FailUploads || ChunkFails(R))
            return {500, "server trouble"};
        QString made;
        const qint64 total = TakeChunk(R.Path.section('/', 2), R, &made);
        if (total == 0)
            return {400, "chunk out of place"};
        // Every chunk but the last must be a multiple of 327680 bytes, as OneDrive demands; 10 MiB
        // passes, being 32 times that. The last chunk has filled made and so escapes the test.
        if (made.isEmpty())
            return R.Body.size() % (320 * 1024) == 0
                       ? TFakeReply{202, FakeJson({{"nextExpectedRanges", QJsonArray{}}}), "application/json"}
                       : TFakeReply{400, "chunk not a multiple of 320 KiB"};
        return {201, FakeJson(ItemJson(made)), "application/json"};
    }
    TFakeReply DropBoxSession(const TFakeRequest &R, const QJsonObject &Args)
    {
        const QJsonObject cursor = Args["cursor"].toObject();
        const QString id = cursor["session_id"].toString();
        // Start carries no session id, so it is answered before the lookup. The session has no
        // folder or name yet; they come with the commit at the end.
        if (R.Path.endsWith("/start"))
            return {200, FakeJson({{"session_id", OpenSession("", "")}}), "application/json"};
        // The client's offset must equal the bytes held. An unknown session is caught first, so
        // the [] after it cannot create one.
        if (!sessions_.contains(id) || qint64(cursor["offset"].toDouble()) != sessions_[id].Bytes.size())
            return {409, FakeJson({{"error_summary", "incorrect_offset/"}}), "application/json"};
        if (R.Path.endsWith("/append_v2")) {
            if (ChunkFails(R))
                return {500, "server trouble"};
            sessions_[id].Bytes += R.Body;
            return {200, "null", "application/json"};
        }
        // Any other call finishes the upload. "/backup/A.zip" splits into the parent "/backup" and
        // the name "A.zip", while "/A.zip" leaves an empty parent, the root. take() closes the
        // session as it hands over the bytes.
        const QString path = Args["commit"].toObject()["path"].toString();
        const QString made = Add(path.section('/', 0, -2), path.section('/', -1), false, sessions_.take(id).Bytes);
        return {200, FakeJson(ItemJson(made)), "application/json"};
    }
    TFakeReply DropBox(const TFakeRequest &R)
    {
        const bool content = R.Path.startsWith("/content/");
        // Content calls carry file bytes in the body, so their JSON arguments travel in a header;
        // the other calls have them in the body.
        const QJsonObject args =
            QJsonDocument::fromJson(content ? R.Headers.value("dropbox-api-arg") : R.Body).object();
        const QString path = args["path"].toString();
        if (R.Path.startsWith("/content/files/upload_session/"))
            return DropBoxSession(R, args);
        if (R.Path == "/api/files/list_folder" || R.Path == "/api/files/list_folder/continue") {
            ++ListRequests;
            // The cursor holds the folder and the next start: "/backup|2" goes on with child 2 of
            // "/backup". A first call has no cursor and starts at 0; the last page's cursor ends
            // in "|-1" and comes with has_more false.
            const QString cursor = args["cursor"].toString();
            int next = 0;
            const QJsonArray entries =
                Children(cursor.isEmpty() ? path : cursor.section('|', 0, 0), cursor.section('|', 1).toInt(), &next);
            const QString again = (cursor.isEmpty() ? path : cursor.section('|', 0, 0)) + "|" + QString::number(next);
            return {200, FakeJson({{"entries", entries}, {"has_more", next >= 0}, {"cursor", again}}),
                    "application/json"};
        }
        // mid(1) drops the leading slash: "/Backup" becomes the name "Backup" in the root, with
        // the key "/backup".
        if (R.Path == "/api/files/create_folder_v2")
            return {200, FakeJson({{"metadata", ItemJson(Add("", path.mid(1), true, {}))}}), "application/json"};
        if (R.Path == "/content/files/upload")
            return {200, FakeJson(ItemJson(Add(path.section('/', 0, -2), path.section('/', -1), false, R.Body))),
                    "application/json"};
        // Comes after the calls that create items, whose path need not exist yet.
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
