// The back-ends of the three cloud drives: each maps the operations of
// TCloudDrive onto its provider's file service.
#include "core/cloud/VojCloudDrive.h"

#include "foundation/text/VojDownload.h"

#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

namespace {

// A body that is not JSON, or whose top level is not an object, gives an empty object. Values read
// from it are then empty strings, zeros or empty lists, so the parsers below never fail by
// themselves; whether a request succeeded has to be judged from its status.
QJsonObject JsonOf(const QByteArray &Body)
{
    return QJsonDocument::fromJson(Body).object();
}

// The compact form has no line breaks, which HeaderArgs relies on when it turns this text into an
// HTTP header.
QByteArray JsonBytes(const QJsonObject &Object)
{
    return QJsonDocument(Object).toJson(QJsonDocument::Compact);
}

// Works on its own copy and adds only the content type, so the token that Authorized set stays in
// the request.
QNetworkRequest WithJson(QNetworkRequest Request)
{
    Request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    return Request;
}

// A chunk of a resumable upload: its place in the whole file.
QNetworkRequest WithRange(QNetworkRequest Request, qint64 Offset, qint64 Size, qint64 Total)
{
    // Both positions are inclusive, hence the minus one: the second 10 MiB chunk of a
    // 25000000-byte file is "bytes 10485760-20971519/25000000".
    Request.setRawHeader("Content-Range",
                         QStringLiteral("bytes %1-%2/%3").arg(Offset).arg(Offset + Size - 1).arg(Total).toLatin1());
    Request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
    // An unfinished chunk is answered 308 without a "Location": not a redirect.
    Request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return Request;
}

// A session address from the provider: secure, or not used at all.
QUrl SessionUrl(const QString &Text)
{
    const QUrl url(Text);
    // For a drive whose upload session is an address, the empty QUrl is the mark of a refused one.
    return IsSecureServiceUrl(url) ? url : QUrl();
}

// Google Drive: files are known by id; a folder is a file of the folder
// type; the bytes of a file are its "alt=media" form.
class TGoogleDrive final : public TCloudDrive
{
public:
    TGoogleDrive(const TCloudDriveConfig &Config, QObject *Parent) : TCloudDrive(Config, Parent) {}

protected:
    // Written by SendCreateFolder and compared in ItemOf, so a folder made here is recognised as
    // one when it is listed again.
    static constexpr char FolderType[] = "application/vnd.google-apps.folder";

    // A following page repeats the whole query and only adds the page token; the token belongs to
    // the same search and does not replace it.
    QNetworkReply *SendList(const TCloudItem &Folder, const QString &Next) override
    {
        QUrl url = Join(Config().ApiUrl, QStringLiteral("/files"));
        // "root" is the service's alias for the top folder, whose real id is not known here.
        const QString parent = Folder.Id.isEmpty() ? QStringLiteral("root") : Folder.Id;
        QUrlQuery query;
        // A file in the bin keeps its parent, so without the trashed condition deleted archives
        // would still be listed.
        query.addQueryItem(QStringLiteral("q"), QStringLiteral("'%1' in parents and trashed=false").arg(parent));
        // The service returns just the fields named here. Without nextPageToken every listing
        // would end after its first page, and any new field that ItemOf reads must be added to
        // this list too.
        query.addQueryItem(QStringLiteral("fields"), QStringLiteral("nextPageToken,files(id,name,mimeType,size)"));
        // The largest page the service gives, to keep the number of requests low: with the default
        // PageLimit of 500 a listing can reach 500 x 1000 = 500000 items.
        query.addQueryItem(QStringLiteral("pageSize"), QStringLiteral("1000"));
        if (!Next.isEmpty())
            query.addQueryItem(QStringLiteral("pageToken"), Next);
        url.setQuery(query);
        return Network()->get(Authorized(url));
    }
    // On the last page nextPageToken is absent and reads as an empty string, which is what ends
    // the listing. A page without files but with a token still leads on to the next one.
    QList<TCloudItem> ParseList(const QByteArray &Body, QString *Next) const override
    {
        const QJsonObject page = JsonOf(Body);
        QList<TCloudItem> items;
        for (const QJsonValue &file : page.value(QStringLiteral("files")).toArray())
            items << ItemOf(file.toObject());
        *Next = page.value(QStringLiteral("nextPageToken")).toString();
        return items;
    }
    static TCloudItem ItemOf(const QJsonObject &File)
    {
        // The values follow the member order of TCloudItem: Id, Name, IsFolder, Size. The service
        // sends size as a JSON string, so it goes through toString before it becomes a number; a
        // folder has no size and gets 0.
        return {File.value(QStringLiteral("id")).toString(), File.value(QStringLiteral("name")).toString(),
                File.value(QStringLiteral("mimeType")).toString() == QLatin1String(FolderType),
                File.value(QStringLiteral("size")).toString().toLongLong()};
    }
    QNetworkReply *SendCreateFolder(const QString &Name) override
    {
        // Only the type makes this a folder and not an empty file. The service allows several
        // folders of one name, so a second call with the same Name makes a second folder with its
        // own id.
        const QJsonObject meta{{QStringLiteral("name"), Name},
                               {QStringLiteral("mimeType"), QLatin1String(FolderType)},
                               {QStringLiteral("parents"), QJsonArray{QStringLiteral("root")}}};
        return Network()->post(WithJson(Authorized(Join(Config().ApiUrl, QStringLiteral("/files")))), JsonBytes(meta));
    }
    TCloudItem ParseItem(const QByteArray &Body) const override { return ItemOf(JsonOf(Body)); }
    QNetworkReply *SendUpload(const TCloudItem &Folder, const QByteArray &Bytes, const QString &Name) override
    {
        QUrl url = Join(Config().ContentUrl, QStringLiteral("/files"));
        url.setQuery(QStringLiteral("uploadType=multipart"));
        // The related type is what the service expects here: the first part describes the file and
        // the second holds its bytes, so the order of the two append calls matters.
        auto *body = new QHttpMultiPart(QHttpMultiPart::RelatedType);
        QHttpPart meta;
        meta.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json; charset=UTF-8"));
        // This creates a new file on every call, even when the folder already holds one of that
        // name; the other two drives replace the existing file.
        meta.setBody(JsonBytes({{QStringLiteral("name"), Name}, {QStringLiteral("parents"), QJsonArray{Folder.Id}}}));
        QHttpPart media;
        media.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
        media.setBody(Bytes);
        body->append(meta);
        body->append(media);
        // No content type is set on the request, because Qt writes it from the multipart body
        // together with the boundary.
        QNetworkReply *reply = Network()->post(Authorized(url), body);
        // The network manager reads the body while the transfer runs and does not take ownership
        // of it. As a child of the reply it lives as long as it is needed and is deleted with it.
        body->setParent(reply);
        return reply;
    }
    // The multipart form is meant for small files.
    qint64 SingleUploadLimit() const override { return 5 * 1024 * 1024; }
    // Sends only the file's description. The address for the chunks comes back in the "Location"
    // header, where ParseSession picks it up.
    QNetworkReply *SendStartSession(const TCloudItem &Folder, const QString &Name, qint64 Total) override
    {
        QUrl url = Join(Config().ContentUrl, QStringLiteral("/files"));
        url.setQuery(QStringLiteral("uploadType=resumable"));
        QNetworkRequest request = WithJson(Authorized(url));
        // The content type of the request itself is that of the JSON, so the type and size of the
        // file to come travel in these two headers. The ranges sent later by SendChunk must name
        // the same Total.
        request.setRawHeader("X-Upload-Content-Type", "application/octet-stream");
        request.setRawHeader("X-Upload-Content-Length", QByteArray::number(Total));
        return Network()->post(
            request, JsonBytes({{QStringLiteral("name"), Name}, {QStringLiteral("parents"), QJsonArray{Folder.Id}}}));
    }
    TUploadSession ParseSession(const TAnswer &Answer) const override
    {
        const QUrl url = SessionUrl(QString::fromLatin1(Answer.Location));
        // The chunks carry the token: the session must be the upload
        // service's own scheme, host and port.
        if (!OnUploadService(url))
            return {};
        return {url, {}};
    }
    QNetworkReply *SendChunk(const TUploadSession &Session, qint64 Offset, const QByteArray &Bytes,
                             qint64 Total) override
    {
        return Network()->put(WithRange(Authorized(Session.Url), Offset, Bytes.size(), Total), Bytes);
    }
    // Here 308 means that the bytes so far are stored and more are expected. It is not a 2xx
    // status, so the base class's test would take every good chunk for a failed one.
    bool ChunkAccepted(const TAnswer &Answer) const override { return Answer.Status == 308; }
    QNetworkReply *SendDownload(const TCloudItem &File) override
    {
        // The encoding also covers "/", so the id stays a single segment of the path.
        QUrl url =
            Join(Config().ApiUrl, QStringLiteral("/files/") + QString::fromLatin1(QUrl::toPercentEncoding(File.Id)));
        // Without this the same address answers with the file's JSON description, and that would
        // be saved in place of the archive.
        url.setQuery(QStringLiteral("alt=media"));
        return Network()->get(Authorized(url));
    }
    QNetworkReply *SendDelete(const TCloudItem &File) override
    {
        // The service deletes at once and for good; the file does not go to the bin.
        return Network()->deleteResource(Authorized(
            Join(Config().ApiUrl, QStringLiteral("/files/") + QString::fromLatin1(QUrl::toPercentEncoding(File.Id)))));
    }
};

// OneDrive: items under the user's drive, known by id; a folder item has a
// "folder" facet.
class TOneDrive final : public TCloudDrive
{
public:
    TOneDrive(const TCloudDriveConfig &Config, QObject *Parent) : TCloudDrive(Config, Parent) {}

protected:
    // Encodes the id but appends Rest as it is, so a caller that puts a file name into Rest must
    // encode the name first.
    QUrl ItemUrl(const QString &Id, const QString &Rest) const
    {
        return Join(Config().ApiUrl,
                    QStringLiteral("/items/") + QString::fromLatin1(QUrl::toPercentEncoding(Id)) + Rest);
    }
    QNetworkReply *SendList(const TCloudItem &Folder, const QString &Next) override
    {
        // Next is a whole address here, not a token, and it comes from the answer's body. It is
        // checked before the access token is attached; for another host no request is made and the
        // result is null, which the caller must expect.
        if (!Next.isEmpty())
            return OnService(QUrl(Next)) ? Network()->get(Authorized(QUrl(Next))) : nullptr;
        // The root has an address of its own; ItemUrl with an empty id would give
        // "/items//children".
        const QUrl url = Folder.Id.isEmpty() ? Join(Config().ApiUrl, QStringLiteral("/root/children"))
                                             : ItemUrl(Folder.Id, QStringLiteral("/children"));
        return Network()->get(Authorized(url));
    }
    static TCloudItem ItemOf(const QJsonObject &Item)
    {
        // The mere presence of "folder" decides, whatever it contains. The size is a JSON number
        // and passes through a double, which is exact up to 2^53 bytes.
        return {Item.value(QStringLiteral("id")).toString(), Item.value(QStringLiteral("name")).toString(),
                Item.contains(QStringLiteral("folder")), qint64(Item.value(QStringLiteral("size")).toDouble())};
    }
    // The link to the next page is missing on the last one, so Next becomes empty there.
    QList<TCloudItem> ParseList(const QByteArray &Body, QString *Next) const override
    {
        const QJsonObject page = JsonOf(Body);
        QList<TCloudItem> items;
        for (const QJsonValue &item : page.value(QStringLiteral("value")).toArray())
            items << ItemOf(item.toObject());
        *Next = page.value(QStringLiteral("@odata.nextLink")).toString();
        return items;
    }
    QNetworkReply *SendCreateFolder(const QString &Name) override
    {
        // The empty "folder" object is what asks for a folder. With "fail" a name already in use
        // ends in an error status, not in a renamed second folder.
        const QJsonObject meta{{QStringLiteral("name"), Name},
                               {QStringLiteral("folder"), QJsonObject()},
                               {QStringLiteral("@microsoft.graph.conflictBehavior"), QStringLiteral("fail")}};
        return Network()->post(WithJson(Authorized(Join(Config().ApiUrl, QStringLiteral("/root/children")))),
                               JsonBytes(meta));
    }
    TCloudItem ParseItem(const QByteArray &Body) const override { return ItemOf(JsonOf(Body)); }
    QNetworkReply *SendUpload(const TCloudItem &Folder, const QByteArray &Bytes, const QString &Name) override
    {
        // Addresses the new file by its name below the folder's id, the name standing between two
        // colons: folder "A1" and "b c.zip" give "/items/A1:/b%20c.zip:/content". The encoding
        // keeps a "#", "?" or ":" in the name from being read as part of the address.
        QNetworkRequest request =
            Authorized(ItemUrl(Folder.Id, QStringLiteral(":/") + QString::fromLatin1(QUrl::toPercentEncoding(Name)) +
                                              QStringLiteral(":/content")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
        return Network()->put(request, Bytes);
    }
    // The service takes at most 4 MB in one request.
    qint64 SingleUploadLimit() const override { return 4 * 1000 * 1000; }
    // Chunks are multiples of 320 KiB.
    qint64 ChunkUnit() const override { return 320 * 1024; }
    // The total size is not needed yet; the service learns it from the range sent with each chunk.
    QNetworkReply *SendStartSession(const TCloudItem &Folder, const QString &Name, qint64) override
    {
        const QUrl url = ItemUrl(Folder.Id, QStringLiteral(":/") + QString::fromLatin1(QUrl::toPercentEncoding(Name)) +
                                                QStringLiteral(":/createUploadSession"));
        const QJsonObject item{{QStringLiteral("@microsoft.graph.conflictBehavior"), QStringLiteral("replace")}};
        return Network()->post(WithJson(Authorized(url)), JsonBytes({{QStringLiteral("item"), item}}));
    }
    TUploadSession ParseSession(const TAnswer &Answer) const override
    {
        // Any host is accepted as long as the address is secure, unlike on Google Drive, because
        // SendChunk sends no token to it.
        return {SessionUrl(JsonOf(Answer.Body).value(QStringLiteral("uploadUrl")).toString()), {}};
    }
    QNetworkReply *SendChunk(const TUploadSession &Session, qint64 Offset, const QByteArray &Bytes,
                             qint64 Total) override
    {
        // The session address is its own credential: no token goes with it.
        return Network()->put(WithRange(QNetworkRequest(Session.Url), Offset, Bytes.size(), Total), Bytes);
    }
    // 202 says that the chunk is stored and more are expected. The answer to the last chunk is 200
    // or 201 with the finished item, so a status like that in the middle of a file is not
    // accepted.
    bool ChunkAccepted(const TAnswer &Answer) const override { return Answer.Status == 202; }
    QNetworkReply *SendDownload(const TCloudItem &File) override
    {
        // The service answers with a redirect to a short-lived address on another host, so the
        // bytes do not come from this address itself.
        return Network()->get(Authorized(ItemUrl(File.Id, QStringLiteral("/content"))));
    }
    QNetworkReply *SendDelete(const TCloudItem &File) override
    {
        return Network()->deleteResource(Authorized(ItemUrl(File.Id, QString())));
    }
};

// Dropbox: every call is a POST; entries are known by their lower-case
// path; file bytes travel through the content address with the call's
// arguments in a header.
class TDropBox final : public TCloudDrive
{
public:
    TDropBox(const TCloudDriveConfig &Config, QObject *Parent) : TCloudDrive(Config, Parent) {}

protected:
    // For the calls without file bytes: the arguments are the JSON body, even for a listing or a
    // delete.
    QNetworkReply *Call(const QString &Path, const QJsonObject &Args)
    {
        return Network()->post(WithJson(Authorized(Join(Config().ApiUrl, Path))), JsonBytes(Args));
    }
    // The header form of the arguments: JSON in ASCII only.
    static QByteArray HeaderArgs(const QJsonObject &Args)
    {
        QByteArray ascii;
        for (const QChar c : QString::fromUtf8(JsonBytes(Args)))
            ascii += c.unicode() < 0x80 ? QByteArray(1, char(c.unicode()))
                                        : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toLatin1();
        return ascii;
    }
    // The body is reserved for file bytes, so the arguments have to go in the header. Calls that
    // carry no bytes, such as a download, pass an empty array and are still a POST.
    QNetworkReply *Content(const QString &Path, const QJsonObject &Args, const QByteArray &Bytes)
    {
        QNetworkRequest request = Authorized(Join(Config().ContentUrl, Path));
        request.setRawHeader("Dropbox-API-Arg", HeaderArgs(Args));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
        return Network()->post(request, Bytes);
    }
    QNetworkReply *SendList(const TCloudItem &Folder, const QString &Next) override
    {
        // The cursor stands for the whole listing, so the folder is not named again.
        if (!Next.isEmpty())
            return Call(QStringLiteral("/files/list_folder/continue"), {{QStringLiteral("cursor"), Next}});
        // The service names its root by an empty path, not "/", so the empty Id of the root can be
        // passed on unchanged.
        return Call(QStringLiteral("/files/list_folder"), {{QStringLiteral("path"), Folder.Id}});
    }
    static TCloudItem ItemOf(const QJsonObject &Entry)
    {
        // The path serves as the id because the other calls take paths. It has no slash at its
        // end, so a child is Id + "/" + name, and for the root's empty Id that gives "/name".
        return {Entry.value(QStringLiteral("path_lower")).toString(), Entry.value(QStringLiteral("name")).toString(),
                Entry.value(QStringLiteral(".tag")).toString() == QLatin1String("folder"),
                qint64(Entry.value(QStringLiteral("size")).toDouble())};
    }
    // The service returns a cursor even with the last page, so has_more decides whether it is
    // used; the cursor alone would keep the listing going.
    QList<TCloudItem> ParseList(const QByteArray &Body, QString *Next) const override
    {
        const QJsonObject page = JsonOf(Body);
        QList<TCloudItem> items;
        for (const QJsonValue &entry : page.value(QStringLiteral("entries")).toArray())
            items << ItemOf(entry.toObject());
        *Next = page.value(QStringLiteral("has_more")).toBool() ? page.value(QStringLiteral("cursor")).toString()
                                                                : QString();
        return items;
    }
    QNetworkReply *SendCreateFolder(const QString &Name) override
    {
        return Call(QStringLiteral("/files/create_folder_v2"), {{QStringLiteral("path"), QLatin1Char('/') + Name}});
    }
    TCloudItem ParseItem(const QByteArray &Body) const override
    {
        const QJsonObject object = JsonOf(Body);
        // The answer about a new folder wraps the entry in "metadata", while an uploaded file's
        // entry is the object itself. The wrapped entry has no ".tag", so ItemOf alone would
        // report it as a file.
        TCloudItem item = ItemOf(
            object.contains(QStringLiteral("metadata")) ? object.value(QStringLiteral("metadata")).toObject() : object);
        if (object.contains(QStringLiteral("metadata")))
            item.IsFolder = true; // the answer of create_folder_v2
        return item;
    }
    QNetworkReply *SendUpload(const TCloudItem &Folder, const QByteArray &Bytes, const QString &Name) override
    {
        return Content(QStringLiteral("/files/upload"),
                       {{QStringLiteral("path"), Folder.Id + QLatin1Char('/') + Name},
                        {QStringLiteral("mode"), QStringLiteral("overwrite")}},
                       Bytes);
    }
    QNetworkReply *SendDownload(const TCloudItem &File) override
    {
        return Content(QStringLiteral("/files/download"), {{QStringLiteral("path"), File.Id}}, QByteArray());
    }
    // Far below the service's own limit, so that a large archive goes in
    // chunks that can each be sent again.
    qint64 SingleUploadLimit() const override { return 8 * 1024 * 1024; }
    // The default chunk of 10 MiB is two and a half of these units, so it is not used as it stands
    // but rounded to the unit.
    qint64 ChunkUnit() const override { return 4 * 1024 * 1024; }
    QNetworkReply *SendStartSession(const TCloudItem &, const QString &, qint64) override
    {
        // Neither folder nor name is given: the service learns the destination in SendFinish. The
        // session has to stay open for the chunks that follow.
        return Content(QStringLiteral("/files/upload_session/start"), {{QStringLiteral("close"), false}}, QByteArray());
    }
    TUploadSession ParseSession(const TAnswer &Answer) const override
    {
        // The session is only an id. Url stays empty, as the chunks go to the ordinary content
        // address.
        return {{}, JsonOf(Answer.Body).value(QStringLiteral("session_id")).toString()};
    }
    // Offset is the number of bytes the service must already hold. For a 20 MiB file in 8 MiB
    // chunks the chunks carry 0, 8388608 and 16777216, and SendFinish carries 20971520; a
    // different count is refused by the service.
    static QJsonObject Cursor(const TUploadSession &Session, qint64 Offset)
    {
        return {{QStringLiteral("session_id"), Session.Id}, {QStringLiteral("offset"), double(Offset)}};
    }
    // Even the last chunk leaves the session open, so its answer is never the stored file and
    // SendFinish has to follow. Each good chunk is answered with 200, which the base class's
    // ChunkAccepted already takes.
    QNetworkReply *SendChunk(const TUploadSession &Session, qint64 Offset, const QByteArray &Bytes, qint64) override
    {
        return Content(QStringLiteral("/files/upload_session/append_v2"),
                       {{QStringLiteral("cursor"), Cursor(Session, Offset)}, {QStringLiteral("close"), false}}, Bytes);
    }
    QNetworkReply *SendFinish(const TCloudItem &Folder, const QString &Name, const TUploadSession &Session,
                              qint64 Total) override
    {
        // The file appears under its path only with this commit, so an upload broken off earlier
        // leaves an existing archive of that name as it was.
        const QJsonObject commit{{QStringLiteral("path"), Folder.Id + QLatin1Char('/') + Name},
                                 {QStringLiteral("mode"), QStringLiteral("overwrite")}};
        return Content(QStringLiteral("/files/upload_session/finish"),
                       {{QStringLiteral("cursor"), Cursor(Session, Total)}, {QStringLiteral("commit"), commit}},
                       QByteArray());
    }
    QNetworkReply *SendDelete(const TCloudItem &File) override
    {
        return Call(QStringLiteral("/files/delete_v2"), {{QStringLiteral("path"), File.Id}});
    }
};

} // namespace

// The caller owns the drive through the returned pointer. If a Parent is given as well, the
// pointer must let go of the drive before Parent is destroyed, or the drive would be deleted
// twice.
std::unique_ptr<TCloudDrive> TCloudDrive::Make(const TCloudDriveConfig &Config, QObject *Parent)
{
    // There is no default case, so that a compiler can warn when a service is added to the enum
    // without a back-end here.
    switch (Config.Service) {
    case TCloudService::GoogleDrive: return std::unique_ptr<TCloudDrive>(new TGoogleDrive(Config, Parent));
    case TCloudService::OneDrive: return std::unique_ptr<TCloudDrive>(new TOneDrive(Config, Parent));
    case TCloudService::DropBox: return std::unique_ptr<TCloudDrive>(new TDropBox(Config, Parent));
    }
    // Reached only with a value outside the enum.
    return nullptr;
}
