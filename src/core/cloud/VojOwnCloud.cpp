#include "core/cloud/VojOwnCloud.h"
#include "foundation/platform/VojClock.h"

#include "core/cloud/VojCloudFiles.h"
#include "core/cloud/VojSecretStore.h"
#include "foundation/platform/VojConnectivity.h"
#include "foundation/platform/VojDeploySettings.h"
#include "foundation/platform/VojSaveFile.h"
#include "foundation/text/VojDownload.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QMessageAuthenticationCode>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrlQuery>
#include <QUuid>

namespace {

constexpr int VojCloudCountTimeoutMs = 8000;
constexpr int VojCloudTransferTimeoutMs = 600000;

QByteArray RandomHex(int Bytes)
{
    QByteArray raw(Bytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(raw.begin(), raw.end());
    return raw.toHex();
}

QString ModeKey(TBackupType Type)
{
    return Type == TBackupType::Export || Type == TBackupType::Import ? QStringLiteral("3") : QStringLiteral("2");
}

QString JoinParams(const TVojCloudParams &Params)
{
    QUrlQuery query;
    query.setQueryItems(Params);
    return query.toString(QUrl::FullyEncoded);
}

// Runs Fail on the next turn of the event loop, so that a refused request
// still ends in its signal after the call returned.
template <class F>
void FailLater(QObject *Owner, F Fail)
{
    QTimer::singleShot(0, Owner, Fail);
}

} // namespace

TVojCloudIdentity TVojCloudIdentity::LoadOrCreate(const QString &LegacyPath)
{
    const QVariantMap saved = ReadLogin(QStringLiteral("VojCloud"), LegacyPath);
    TVojCloudIdentity identity{saved.value(QStringLiteral("Id")).toString(),
                               saved.value(QStringLiteral("Secret")).toByteArray()};
    if (!identity.Id.isEmpty() && identity.Secret.size() >= 32)
        return identity;
    identity.Id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    identity.Secret = RandomHex(32);
    if (!WriteLogin(QStringLiteral("VojCloud"), {{QStringLiteral("Id"), identity.Id},
                                                 {QStringLiteral("Secret"), QString::fromLatin1(identity.Secret)}}))
        return {};
    return identity;
}

TVojCloudSettings TVojCloudSettings::FromDeploySettings()
{
    TVojCloudSettings settings;
    QString url = DeploySetting(QStringLiteral("VojCloud/Url"));
    const QString path = DeploySetting(QStringLiteral("VojCloud/Path"));
    if (url.isEmpty() && !path.isEmpty() && !SiteHost().isEmpty())
        url = QStringLiteral("https://") + SiteHost() + path;
    settings.Endpoint = QUrl(url);
    if (!settings.Endpoint.isEmpty() && !IsSecureServiceUrl(settings.Endpoint)) {
        settings.Refused = url;
        settings.Endpoint.clear();
    }
    settings.Md5 =
        DeploySetting(QStringLiteral("VojCloud/Signing")).compare(QLatin1String("md5"), Qt::CaseInsensitive) == 0;
    settings.Check = DeploySetting(QStringLiteral("VojCloud/Check"));
    return settings;
}

QByteArray VojCloudCheck(const QString &Key1, const QString &Check, const QString &Dts)
{
    return QCryptographicHash::hash((Key1 + Check + Dts).toUtf8(), QCryptographicHash::Md5).toHex();
}

QByteArray VojCloudSignature(const QByteArray &Secret, const QByteArray &Method, const QString &Path,
                             const TVojCloudParams &Params, qint64 Timestamp, const QByteArray &Nonce)
{
    const QByteArray text = Method + '\n' + Path.toUtf8() + '\n' + JoinParams(Params).toUtf8() + '\n' +
                            QByteArray::number(Timestamp) + '\n' + Nonce;
    return QMessageAuthenticationCode::hash(text, Secret, QCryptographicHash::Sha256).toHex();
}

TVojCloud::TVojCloud(const TVojCloudSettings &Settings, const TVojCloudIdentity &Identity, QObject *Parent)
    : QObject(Parent), settings_(Settings), identity_(Identity), network_(new QNetworkAccessManager(this))
{
    network_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

TVojCloud::~TVojCloud()
{
    // No signal from a request that outlives its client.
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
    }
}

TVojCloudParams TVojCloud::Signed(const QByteArray &Method, TVojCloudParams Params, QNetworkRequest &Request) const
{
    const qint64 now = VojClock::NowUtc().toSecsSinceEpoch();
    if (settings_.Md5) {
        const QString dts = QString::number(now);
        Params << qMakePair(QStringLiteral("chk"),
                            QString::fromLatin1(VojCloudCheck(identity_.Id, settings_.Check, dts)))
               << qMakePair(QStringLiteral("dts"), dts);
        return Params;
    }
    const QByteArray nonce = RandomHex(16);
    Request.setRawHeader("X-Voj-Id", identity_.Id.toUtf8());
    Request.setRawHeader("X-Voj-Timestamp", QByteArray::number(now));
    Request.setRawHeader("X-Voj-Nonce", nonce);
    Request.setRawHeader("X-Voj-Signature",
                         VojCloudSignature(identity_.Secret, Method, settings_.Endpoint.path(), Params, now, nonce));
    return Params;
}

QNetworkReply *TVojCloud::Get(TVojCloudParams Params, int TimeoutMs)
{
    QNetworkRequest request;
    Params = Signed("GET", std::move(Params), request);
    QUrl url = settings_.Endpoint;
    url.setQuery(JoinParams(Params), QUrl::StrictMode);
    request.setUrl(url);
    request.setTransferTimeout(TimeoutMs);
    return network_->get(request);
}

TVojCloudParams TVojCloud::EntryParams(const char *Command, const QString &Key1, const TVojBackupFile &File)
{
    return {{QStringLiteral("x"), QLatin1String(Command)},
            {QStringLiteral("key1"), Key1},
            {QStringLiteral("key2"), QString::number(File.Mode)},
            {QStringLiteral("key3"), QString::number(File.Count)},
            {QStringLiteral("bid"), QString::number(File.BID)}};
}

template <class F>
void TVojCloud::Start(QNetworkReply *Reply, F Done)
{
    reply_ = Reply;
    connect(Reply, &QNetworkReply::downloadProgress, this, &TVojCloud::Progress);
    connect(Reply, &QNetworkReply::uploadProgress, this, &TVojCloud::Progress);
    connect(Reply, &QNetworkReply::finished, this, [this, Reply, Done] {
        reply_.clear();
        Reply->deleteLater();
        const int status = Reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool ok = Reply->error() == QNetworkReply::NoError && status == 200;
        Done(ok, Reply->isOpen() ? Reply->readAll() : QByteArray());
    });
}

void TVojCloud::Count(TBackupType Type)
{
    if (Busy() || !Configured())
        return FailLater(this, [this] { emit Counted(0); });
    Start(Get({{QStringLiteral("x"), QStringLiteral("num")},
               {QStringLiteral("key1"), identity_.Id},
               {QStringLiteral("key2"), ModeKey(Type)}},
              VojCloudCountTimeoutMs),
          [this](bool Ok, const QByteArray &Body) { emit Counted(Ok ? Body.trimmed().toInt() : 0); });
}

void TVojCloud::List(TBackupType Type)
{
    if (Busy() || !Configured())
        return FailLater(this, [this] { emit Listed(false, {}); });
    Start(Get({{QStringLiteral("x"), QStringLiteral("ls")}, {QStringLiteral("key1"), identity_.Id}},
              VojCloudTransferTimeoutMs),
          [this, Type](bool Ok, const QByteArray &Body) {
              emit Listed(Ok, Ok ? ParseVojCloudList(Body, Type) : QList<TVojBackupFile>());
          });
}

void TVojCloud::Download(const TVojBackupFile &File, const QString &LocalFile)
{
    if (Busy() || !Configured())
        return FailLater(this, [this] { emit Downloaded(false); });
    QFile::remove(LocalFile);
    Start(Get(EntryParams("dn", identity_.Id, File), VojCloudTransferTimeoutMs),
          [this, LocalFile](bool Ok, const QByteArray &Body) {
              // A short text with "no " is the server's refusal, not an
              // archive.
              const bool refused = Body.size() <= 19 && Body.contains("no ");
              bool saved = false;
              if (Ok && !Body.isEmpty() && !refused)
                  saved = SaveWholeFile(LocalFile, Body);
              emit Downloaded(saved);
          });
}

void TVojCloud::Delete(const TVojBackupFile &File)
{
    if (Busy() || !Configured())
        return FailLater(this, [this] { emit Deleted(false); });
    Start(Get(EntryParams("del", identity_.Id, File), VojCloudTransferTimeoutMs),
          [this](bool Ok, const QByteArray &Body) { emit Deleted(Ok && !Body.contains("no backup")); });
}

void TVojCloud::Upload(const QString &ArchiveFile, TBackupType Type, int BirCount)
{
    auto *file = new QFile(ArchiveFile);
    if (Busy() || !Configured() || QFileInfo(ArchiveFile).size() >= VojCloudUploadLimit ||
        !file->open(QIODevice::ReadOnly)) {
        delete file;
        return FailLater(this, [this] { emit Uploaded(false, QString()); });
    }
    QNetworkRequest request(settings_.Endpoint);
    request.setTransferTimeout(VojCloudTransferTimeoutMs);
    const TVojCloudParams fields = Signed("POST",
                                          {{QStringLiteral("x"), QStringLiteral("up")},
                                           {QStringLiteral("key1"), identity_.Id},
                                           {QStringLiteral("key2"), ModeKey(Type)},
                                           {QStringLiteral("key3"), QString::number(BirCount)}},
                                          request);
    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto &[name, value] : fields) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg(name));
        part.setBody(value.toUtf8());
        form->append(part);
    }
    QHttpPart zip;
    zip.setHeader(QNetworkRequest::ContentDispositionHeader,
                  QStringLiteral("form-data; name=\"zip\"; filename=\"%1\"").arg(QFileInfo(ArchiveFile).fileName()));
    zip.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/zip"));
    zip.setBodyDevice(file);
    file->setParent(form);
    form->append(zip);
    QNetworkReply *reply = network_->post(request, form);
    form->setParent(reply);
    Start(reply, [this](bool Ok, const QByteArray &Body) {
        const QString text = QString::fromUtf8(Body).trimmed();
        emit Uploaded(Ok && text == QLatin1String("upload ok"), text);
    });
}

void TVojCloud::Cancel()
{
    if (reply_)
        reply_->abort();
}
