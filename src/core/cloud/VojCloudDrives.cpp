// The back-ends of the three cloud drives: each maps the operations of
// TCloudDrive onto its provider's file service.
#include "core/cloud/VojCloudDrive.h"

#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

namespace {

QJsonObject JsonOf(const QByteArray &Body)
{
    return QJsonDocument::fromJson(Body).object();
}

QByteArray JsonBytes(const QJsonObject &Object)
{
    return QJsonDocument(Object).toJson(QJsonDocument::Compact);
}

QNetworkRequest WithJson(QNetworkRequest Request)
{
    Request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    return Request;
}

// Google Drive: files are known by id; a folder is a file of the folder
// type; the bytes of a file are its "alt=media" form.
class TGoogleDrive final : public TCloudDrive
{
public:
    TGoogleDrive(const TCloudDriveConfig &Config, QObject *Parent) : TCloudDrive(Config, Parent) {}

protected:
    static constexpr char FolderType[] = "application/vnd.google-apps.folder";

    QNetworkReply *SendList(const TCloudItem &Folder) override
    {
        QUrl url = Join(Config().ApiUrl, QStringLiteral("/files"));
        const QString parent = Folder.Id.isEmpty() ? QStringLiteral("root") : Folder.Id;
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("q"), QStringLiteral("'%1' in parents and trashed=false").arg(parent));
        query.addQueryItem(QStringLiteral("fields"), QStringLiteral("files(id,name,mimeType,size)"));
        query.addQueryItem(QStringLiteral("pageSize"), QStringLiteral("1000"));
        url.setQuery(query);
        return Network()->get(Authorized(url));
    }
    QList<TCloudItem> ParseList(const QByteArray &Body) const override
    {
        QList<TCloudItem> items;
        for (const QJsonValue &file : JsonOf(Body).value(QStringLiteral("files")).toArray())
            items << ItemOf(file.toObject());
        return items;
    }
    static TCloudItem ItemOf(const QJsonObject &File)
    {
        return {File.value(QStringLiteral("id")).toString(), File.value(QStringLiteral("name")).toString(),
                File.value(QStringLiteral("mimeType")).toString() == QLatin1String(FolderType),
                File.value(QStringLiteral("size")).toString().toLongLong()};
    }
    QNetworkReply *SendCreateFolder(const QString &Name) override
    {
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
        auto *body = new QHttpMultiPart(QHttpMultiPart::RelatedType);
        QHttpPart meta;
        meta.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json; charset=UTF-8"));
        meta.setBody(JsonBytes({{QStringLiteral("name"), Name}, {QStringLiteral("parents"), QJsonArray{Folder.Id}}}));
        QHttpPart media;
        media.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
        media.setBody(Bytes);
        body->append(meta);
        body->append(media);
        QNetworkReply *reply = Network()->post(Authorized(url), body);
        body->setParent(reply);
        return reply;
    }
    QNetworkReply *SendDownload(const TCloudItem &File) override
    {
        QUrl url = Join(Config().ApiUrl, QStringLiteral("/files/") + QString::fromLatin1(QUrl::toPercentEncoding(File.Id)));
        url.setQuery(QStringLiteral("alt=media"));
        return Network()->get(Authorized(url));
    }
    QNetworkReply *SendDelete(const TCloudItem &File) override
    {
        return Network()->deleteResource(
            Authorized(Join(Config().ApiUrl, QStringLiteral("/files/") + QString::fromLatin1(QUrl::toPercentEncoding(File.Id)))));
    }
};

// OneDrive: items under the user's drive, known by id; a folder item has a
// "folder" facet.
class TOneDrive final : public TCloudDrive
{
public:
    TOneDrive(const TCloudDriveConfig &Config, QObject *Parent) : TCloudDrive(Config, Parent) {}

protected:
    QUrl ItemUrl(const QString &Id, const QString &Rest) const
    {
        return Join(Config().ApiUrl, QStringLiteral("/items/") + QString::fromLatin1(QUrl::toPercentEncoding(Id)) + Rest);
    }
    QNetworkReply *SendList(const TCloudItem &Folder) override
    {
        const QUrl url = Folder.Id.isEmpty() ? Join(Config().ApiUrl, QStringLiteral("/root/children"))
                                             : ItemUrl(Folder.Id, QStringLiteral("/children"));
        return Network()->get(Authorized(url));
    }
    static TCloudItem ItemOf(const QJsonObject &Item)
    {
        return {Item.value(QStringLiteral("id")).toString(), Item.value(QStringLiteral("name")).toString(),
                Item.contains(QStringLiteral("folder")), qint64(Item.value(QStringLiteral("size")).toDouble())};
    }
    QList<TCloudItem> ParseList(const QByteArray &Body) const override
    {
        QList<TCloudItem> items;
        for (const QJsonValue &item : JsonOf(Body).value(QStringLiteral("value")).toArray())
            items << ItemOf(item.toObject());
        return items;
    }
    QNetworkReply *SendCreateFolder(const QString &Name) override
    {
        const QJsonObject meta{{QStringLiteral("name"), Name},
                               {QStringLiteral("folder"), QJsonObject()},
                               {QStringLiteral("@microsoft.graph.conflictBehavior"), QStringLiteral("fail")}};
        return Network()->post(WithJson(Authorized(Join(Config().ApiUrl, QStringLiteral("/root/children")))),
                               JsonBytes(meta));
    }
    TCloudItem ParseItem(const QByteArray &Body) const override { return ItemOf(JsonOf(Body)); }
    QNetworkReply *SendUpload(const TCloudItem &Folder, const QByteArray &Bytes, const QString &Name) override
    {
        QNetworkRequest request = Authorized(
            ItemUrl(Folder.Id, QStringLiteral(":/") + QString::fromLatin1(QUrl::toPercentEncoding(Name)) + QStringLiteral(":/content")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
        return Network()->put(request, Bytes);
    }
    QNetworkReply *SendDownload(const TCloudItem &File) override
    {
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
    QNetworkReply *Content(const QString &Path, const QJsonObject &Args, const QByteArray &Bytes)
    {
        QNetworkRequest request = Authorized(Join(Config().ContentUrl, Path));
        request.setRawHeader("Dropbox-API-Arg", HeaderArgs(Args));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
        return Network()->post(request, Bytes);
    }
    QNetworkReply *SendList(const TCloudItem &Folder) override
    {
        return Call(QStringLiteral("/files/list_folder"), {{QStringLiteral("path"), Folder.Id}});
    }
    static TCloudItem ItemOf(const QJsonObject &Entry)
    {
        return {Entry.value(QStringLiteral("path_lower")).toString(), Entry.value(QStringLiteral("name")).toString(),
                Entry.value(QStringLiteral(".tag")).toString() == QLatin1String("folder"),
                qint64(Entry.value(QStringLiteral("size")).toDouble())};
    }
    QList<TCloudItem> ParseList(const QByteArray &Body) const override
    {
        QList<TCloudItem> items;
        for (const QJsonValue &entry : JsonOf(Body).value(QStringLiteral("entries")).toArray())
            items << ItemOf(entry.toObject());
        return items;
    }
    QNetworkReply *SendCreateFolder(const QString &Name) override
    {
        return Call(QStringLiteral("/files/create_folder_v2"), {{QStringLiteral("path"), QLatin1Char('/') + Name}});
    }
    TCloudItem ParseItem(const QByteArray &Body) const override
    {
        const QJsonObject object = JsonOf(Body);
        TCloudItem item = ItemOf(object.contains(QStringLiteral("metadata"))
                                     ? object.value(QStringLiteral("metadata")).toObject()
                                     : object);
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
    QNetworkReply *SendDelete(const TCloudItem &File) override
    {
        return Call(QStringLiteral("/files/delete_v2"), {{QStringLiteral("path"), File.Id}});
    }
};

} // namespace

std::unique_ptr<TCloudDrive> TCloudDrive::Make(const TCloudDriveConfig &Config, QObject *Parent)
{
    switch (Config.Service) {
    case TCloudService::GoogleDrive: return std::unique_ptr<TCloudDrive>(new TGoogleDrive(Config, Parent));
    case TCloudService::OneDrive: return std::unique_ptr<TCloudDrive>(new TOneDrive(Config, Parent));
    case TCloudService::DropBox: return std::unique_ptr<TCloudDrive>(new TDropBox(Config, Parent));
    }
    return nullptr;
}
