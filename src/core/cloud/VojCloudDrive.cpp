#include "core/cloud/VojCloudDrive.h"

#include "core/cloud/VojCloudFiles.h"
#include "foundation/lang/VojConsts.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QOAuth2AuthorizationCodeFlow>
#include <QOAuthHttpServerReplyHandler>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTimer>
#include <QUrlQuery>

namespace {

// A token this close to its end is refreshed before use.
constexpr int TokenMarginSecs = 60;

QByteArray PkceVerifier()
{
    QByteArray raw(32, Qt::Uninitialized);
    QRandomGenerator::system()->generate(raw.begin(), raw.end());
    return raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QByteArray PkceChallenge(const QByteArray &Verifier)
{
    return QCryptographicHash::hash(Verifier, QCryptographicHash::Sha256)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

quint16 DefaultRedirectPort(TCloudService Service)
{
    return Service == TCloudService::DropBox ? 8888 : 8000;
}

} // namespace

QString TCloudDriveConfig::GroupName(TCloudService Service)
{
    switch (Service) {
    case TCloudService::GoogleDrive: return QStringLiteral("GoogleDrive");
    case TCloudService::OneDrive: return QStringLiteral("OneDrive");
    case TCloudService::DropBox: return QStringLiteral("DropBox");
    }
    return {};
}

TCloudDriveConfig TCloudDriveConfig::FromDeploySettings(TCloudService Service, const QString &TokenFolder)
{
    const QString group = GroupName(Service) + QLatin1Char('/');
    auto value = [&group](const char *Key) { return DeploySetting(group + QLatin1String(Key)); };
    TCloudDriveConfig config;
    config.Service = Service;
    config.AuthUrl = QUrl(value("AuthUrl"));
    config.TokenUrl = QUrl(value("TokenUrl"));
    config.ApiUrl = QUrl(value("ApiUrl"));
    config.ContentUrl = QUrl(value("ContentUrl"));
    if (config.ContentUrl.isEmpty())
        config.ContentUrl = config.ApiUrl;
    config.ClientId = value("ClientId");
    config.ClientSecret = value("ClientSecret");
    config.Scope = value("Scope");
    config.AuthParams = value("AuthParams");
    bool ok = false;
    const uint port = value("RedirectPort").toUInt(&ok);
    config.RedirectPort = ok && port <= 65535 ? quint16(port) : DefaultRedirectPort(Service);
    config.TokenFile = TokenFolder + GroupName(Service) + QStringLiteral(".ini");
    return config;
}

bool TCloudDriveConfig::Complete() const
{
    return AuthUrl.isValid() && TokenUrl.isValid() && ApiUrl.isValid() && !ClientId.isEmpty()
           && !AuthUrl.isEmpty() && !TokenUrl.isEmpty() && !ApiUrl.isEmpty();
}

TCloudDrive::TCloudDrive(const TCloudDriveConfig &Config, QObject *Parent)
    : QObject(Parent), config_(Config), network_(new QNetworkAccessManager(this)),
      opener_([](const QUrl &Url) { QDesktopServices::openUrl(Url); }), watchdog_(new QTimer(this))
{
    network_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    watchdog_->setSingleShot(true);
    connect(watchdog_, &QTimer::timeout, this, [this] { EndSignIn(false, QStringLiteral("timeout")); });
}

TCloudDrive::~TCloudDrive()
{
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
    }
}

QUrl TCloudDrive::Join(const QUrl &Base, const QString &Path)
{
    QUrl url = Base;
    url.setPath(Base.path() + Path);
    return url;
}

QNetworkRequest TCloudDrive::Authorized(const QUrl &Url) const
{
    QNetworkRequest request(Url);
    request.setRawHeader("Authorization", "Bearer " + accessToken_.toUtf8());
    request.setTransferTimeout(600000);
    return request;
}

bool TCloudDrive::Refuse(std::function<void()> Fail)
{
    if (!busy_ && !accessToken_.isEmpty())
        return false;
    QTimer::singleShot(0, this, std::move(Fail));
    return true;
}

void TCloudDrive::Run(QNetworkReply *Reply, TDone Done)
{
    busy_ = true;
    reply_ = Reply;
    connect(Reply, &QNetworkReply::downloadProgress, this, &TCloudDrive::Progress);
    connect(Reply, &QNetworkReply::uploadProgress, this, &TCloudDrive::Progress);
    connect(Reply, &QNetworkReply::finished, this, [this, Reply, Done = std::move(Done)] {
        busy_ = false;
        reply_.clear();
        Reply->deleteLater();
        const int status = Reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool ok = Reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
        Done(ok, Reply->isOpen() ? Reply->readAll() : QByteArray());
    });
}

void TCloudDrive::ListFolder(const TCloudItem &Folder)
{
    if (Refuse([this] { emit Listed(false, {}); }))
        return;
    Run(SendList(Folder), [this](bool Ok, const QByteArray &Body) {
        emit Listed(Ok, Ok ? ParseList(Body) : QList<TCloudItem>());
    });
}

void TCloudDrive::CreateFolder(const QString &Name)
{
    if (Refuse([this] { emit FolderCreated(false, {}); }))
        return;
    Run(SendCreateFolder(Name), [this](bool Ok, const QByteArray &Body) {
        const TCloudItem folder = Ok ? ParseItem(Body) : TCloudItem();
        emit FolderCreated(!folder.Id.isEmpty(), folder);
    });
}

void TCloudDrive::Upload(const TCloudItem &Folder, const QString &LocalFile, const QString &Name)
{
    QFile file(LocalFile);
    if (!file.open(QIODevice::ReadOnly) || Folder.Id.isEmpty()) {
        QTimer::singleShot(0, this, [this] { emit Uploaded(false); });
        return;
    }
    if (Refuse([this] { emit Uploaded(false); }))
        return;
    // Counts only once the provider names the stored file.
    Run(SendUpload(Folder, file.readAll(), Name),
        [this](bool Ok, const QByteArray &Body) { emit Uploaded(Ok && !ParseItem(Body).Id.isEmpty()); });
}

void TCloudDrive::Download(const TCloudItem &File, const QString &LocalFile)
{
    if (Refuse([this] { emit Downloaded(false); }))
        return;
    QFile::remove(LocalFile);
    Run(SendDownload(File), [this, LocalFile](bool Ok, const QByteArray &Body) {
        QSaveFile out(LocalFile);
        emit Downloaded(Ok && out.open(QIODevice::WriteOnly) && out.write(Body) == Body.size() && out.commit());
    });
}

void TCloudDrive::Delete(const TCloudItem &File)
{
    if (Refuse([this] { emit Deleted(false); }))
        return;
    Run(SendDelete(File), [this](bool Ok, const QByteArray &) { emit Deleted(Ok); });
}

void TCloudDrive::Cancel()
{
    if (reply_)
        reply_->abort();
    if (flow_)
        EndSignIn(false, QStringLiteral("cancelled"));
}

// Sign-in.

bool TCloudDrive::LoadTokens()
{
    const QVariantMap saved = ReadPrivateIni(config_.TokenFile);
    accessToken_ = saved.value(QStringLiteral("AccessToken")).toString();
    refreshToken_ = saved.value(QStringLiteral("RefreshToken")).toString();
    expires_ = QDateTime::fromString(saved.value(QStringLiteral("Expires")).toString(), Qt::ISODate);
    return !accessToken_.isEmpty() || !refreshToken_.isEmpty();
}

bool TCloudDrive::SaveTokens()
{
    return WritePrivateIni(config_.TokenFile, {{QStringLiteral("AccessToken"), accessToken_},
                                               {QStringLiteral("RefreshToken"), refreshToken_},
                                               {QStringLiteral("Expires"), expires_.toString(Qt::ISODate)}});
}

void TCloudDrive::SignIn()
{
    if (busy_) {
        QTimer::singleShot(0, this, [this] { emit SignedIn(false, QStringLiteral("busy")); });
        return;
    }
    if (!config_.Complete()) {
        QTimer::singleShot(0, this, [this] { emit SignedIn(false, QStringLiteral("settings")); });
        return;
    }
    busy_ = true;
    watchdog_->start(signInTimeoutMs_);
    LoadTokens();
    const bool fresh = !accessToken_.isEmpty()
                       && (!expires_.isValid() || QDateTime::currentDateTimeUtc().secsTo(expires_) > TokenMarginSecs);
    if (fresh)
        QTimer::singleShot(0, this, [this] { EndSignIn(true, {}); });
    else if (!refreshToken_.isEmpty())
        Refresh();
    else
        Grant();
}

void TCloudDrive::Refresh()
{
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("grant_type"), QStringLiteral("refresh_token"));
    form.addQueryItem(QStringLiteral("refresh_token"), refreshToken_);
    form.addQueryItem(QStringLiteral("client_id"), config_.ClientId);
    if (!config_.ClientSecret.isEmpty())
        form.addQueryItem(QStringLiteral("client_secret"), config_.ClientSecret);
    QNetworkRequest request(config_.TokenUrl);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setTransferTimeout(30000);
    QNetworkReply *reply = network_->post(request, form.toString(QUrl::FullyEncoded).toUtf8());
    reply_ = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        reply_.clear();
        const QJsonObject tokens = QJsonDocument::fromJson(reply->isOpen() ? reply->readAll() : QByteArray()).object();
        const QString access = tokens.value(QStringLiteral("access_token")).toString();
        if (reply->error() != QNetworkReply::NoError || access.isEmpty()) {
            // The refresh token no longer holds: sign in afresh.
            refreshToken_.clear();
            accessToken_.clear();
            Grant();
            return;
        }
        accessToken_ = access;
        if (tokens.contains(QStringLiteral("refresh_token")))
            refreshToken_ = tokens.value(QStringLiteral("refresh_token")).toString();
        const int lasts = tokens.value(QStringLiteral("expires_in")).toInt();
        expires_ = lasts > 0 ? QDateTime::currentDateTimeUtc().addSecs(lasts) : QDateTime();
        EndSignIn(SaveTokens(), QStringLiteral("tokens not saved"));
    });
}

void TCloudDrive::Grant()
{
    auto *flow = new QOAuth2AuthorizationCodeFlow(network_, this);
    flow_ = flow;
    auto *handler = new QOAuthHttpServerReplyHandler(QHostAddress::LocalHost, config_.RedirectPort, flow);
    if (!handler->isListening()) {
        QTimer::singleShot(0, this, [this] { EndSignIn(false, QStringLiteral("redirect port")); });
        return;
    }
    handler->setCallbackText(QStringLiteral("OK"));
    flow->setReplyHandler(handler);
    flow->setAuthorizationUrl(config_.AuthUrl);
    flow->setAccessTokenUrl(config_.TokenUrl);
    flow->setClientIdentifier(config_.ClientId);
    if (!config_.ClientSecret.isEmpty())
        flow->setClientIdentifierSharedKey(config_.ClientSecret);
    flow->setScope(config_.Scope);
    const QByteArray verifier = PkceVerifier();
    const QUrlQuery extra(config_.AuthParams);
    flow->setModifyParametersFunction([verifier, extra](QAbstractOAuth::Stage Stage, QMultiMap<QString, QVariant> *Params) {
        if (Stage == QAbstractOAuth::Stage::RequestingAuthorization) {
            Params->insert(QStringLiteral("code_challenge"), PkceChallenge(verifier));
            Params->insert(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
            for (const auto &[key, value] : extra.queryItems(QUrl::FullyDecoded))
                Params->insert(key, value);
        } else if (Stage == QAbstractOAuth::Stage::RequestingAccessToken) {
            Params->insert(QStringLiteral("code_verifier"), verifier);
        }
    });
    connect(flow, &QAbstractOAuth::authorizeWithBrowser, this, [this](const QUrl &Url) { opener_(Url); });
    connect(flow, &QAbstractOAuth::granted, this, [this, flow] {
        accessToken_ = flow->token();
        refreshToken_ = flow->refreshToken();
        expires_ = flow->expirationAt().toUTC();
        EndSignIn(SaveTokens(), QStringLiteral("tokens not saved"));
    });
    connect(flow, &QAbstractOAuth2::error, this,
            [this](const QString &Error, const QString &Description) { EndSignIn(false, Error + QLatin1Char(' ') + Description); });
    flow->grant();
}

void TCloudDrive::EndSignIn(bool Ok, const QString &Error)
{
    if (!busy_)
        return;
    watchdog_->stop();
    busy_ = false;
    if (flow_)
        flow_->deleteLater();
    if (!Ok)
        accessToken_.clear();
    emit SignedIn(Ok, Ok ? QString() : Error);
}
