/*
 * Signs in to a cloud drive by OAuth and lists, uploads, downloads and deletes files there over
 * HTTP. SignIn comes first: it uses stored tokens, refreshes them or opens the browser, and ends
 * in EndSignIn. The other operations check Refuse, then hand a request from a Send method to Run,
 * which follows redirects and passes one answer to a callback that emits the result signal. A
 * request under way is marked by busy_, while reply_ and cancelled_ let Cancel reach it. Chunked
 * uploads and paged listings chain several Run calls and keep their state in upload_ and listed_.
 */
#include "core/cloud/VojCloudDrive.h"
#include "foundation/platform/VojClock.h"

#include "core/cloud/VojCloudFiles.h"
#include "core/cloud/VojCloudRedirect.h"
#include "core/cloud/VojSecretStore.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojDownload.h"
#include "foundation/platform/VojSaveFile.h"
#include "foundation/platform/VojDeploySettings.h"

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
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>
#include <utility>

namespace {

// What the user is told of a listing the drive stopped after Pages pages.
QString ListingStopWords(int Pages)
{
    return Translate(QStringLiteral("CloudListStopped")).replace(QLatin1String("%d"), QString::number(Pages));
}

// A token this close to its end is refreshed before use.
constexpr int TokenMarginSecs = 60;
// A chunk that fails is sent this many times more before the upload fails.
constexpr int ChunkRetries = 3;
// How long the sign-in address may take to answer before the machine
// counts as offline.
constexpr int ReachTimeoutMs = 15000;
// The most redirects one request follows.
constexpr int MaxRedirects = 8;

// Makes the secret of one sign-in: 32 bytes from the system's random source, which come out as 43
// URL-safe characters without padding.
QByteArray PkceVerifier()
{
    QByteArray raw(32, Qt::Uninitialized);
    QRandomGenerator::system()->generate(raw.begin(), raw.end());
    return raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// The hash is taken over the verifier's text, not the raw bytes behind it, because the token
// service hashes the text it is sent and compares.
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
    // The tokens and the archives go to these addresses: only secure ones.
    auto address = [&](const char *Key) {
        const QUrl url(value(Key));
        // An empty address passes through, for Complete or the ContentUrl fallback to deal with.
        // One that is not secure is blanked, and the name of the first such setting is kept in
        // Refused.
        if (url.isEmpty() || IsSecureServiceUrl(url))
            return url;
        if (config.Refused.isEmpty())
            config.Refused = group + QLatin1String(Key);
        return QUrl();
    };
    config.AuthUrl = address("AuthUrl");
    config.TokenUrl = address("TokenUrl");
    config.ApiUrl = address("ApiUrl");
    config.ContentUrl = address("ContentUrl");
    // A refused ContentUrl also falls back to ApiUrl here, but Refused is set by then, so Complete
    // still returns false.
    if (config.ContentUrl.isEmpty())
        config.ContentUrl = config.ApiUrl;
    config.ClientId = value("ClientId");
    config.ClientSecret = value("ClientSecret");
    config.Scope = value("Scope");
    config.AuthParams = value("AuthParams");
    bool ok = false;
    const uint port = value("RedirectPort").toUInt(&ok);
    // Text that is no number, or a number such as 70000 that does not fit a port, gives the
    // service's default.
    config.RedirectPort = ok && port <= 65535 ? quint16(port) : DefaultRedirectPort(Service);
    config.TokenFile = TokenFolder + GroupName(Service) + QStringLiteral(".ini");
    return config;
}

bool TCloudDriveConfig::Complete() const
{
    return Refused.isEmpty() && AuthUrl.isValid() && TokenUrl.isValid() && ApiUrl.isValid() && !ClientId.isEmpty() &&
           !AuthUrl.isEmpty() && !TokenUrl.isEmpty() && !ApiUrl.isEmpty();
}

TCloudDrive::TCloudDrive(const TCloudDriveConfig &Config, QObject *Parent)
    : QObject(Parent), config_(Config), network_(new QNetworkAccessManager(this)),
      opener_([](const QUrl &Url) { QDesktopServices::openUrl(Url); }), watchdog_(new QTimer(this))
{
    // Not even the token service's answer is followed: a 307 would send the
    // refresh token on to wherever it points.
    network_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    watchdog_->setSingleShot(true);
    connect(watchdog_, &QTimer::timeout, this, [this] { EndSignIn(false, QStringLiteral("timeout")); });
}

TCloudDrive::~TCloudDrive()
{
    if (reply_) {
        // abort() emits finished at once, and the callback would run on a half-destroyed drive, so
        // the signals are cut first.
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
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(600000);
    return request;
}

// Tells whether an operation must not start, because another is running or there is no access
// token. Fail is then run from the event loop, so the caller gets the result signal after its own
// call has returned, as with a real request.
bool TCloudDrive::Refuse(std::function<void()> Fail)
{
    if (!busy_ && !accessToken_.isEmpty())
        return false;
    QTimer::singleShot(0, this, std::move(Fail));
    return true;
}

bool TCloudDrive::OnService(const QUrl &Url) const
{
    return SameOrigin(Url, config_.ApiUrl);
}

bool TCloudDrive::OnUploadService(const QUrl &Url) const
{
    return SameOrigin(Url, config_.ContentUrl);
}

void TCloudDrive::SetChunkSize(qint64 Bytes)
{
    chunkSize_ = std::max<qint64>(1, Bytes);
}

// Waits for one request and gives its answer to Done, following redirects by calling itself with
// the next hop. Foreign is passed on to the redirect check and is true only for downloads; Hops is
// 0 for a request started by an operation.
void TCloudDrive::Run(QNetworkReply *Reply, TDone Done, bool Foreign, int Hops)
{
    busy_ = true;
    if (Hops == 0)
        error_.clear();
    reply_ = Reply;
    connect(Reply, &QNetworkReply::downloadProgress, this, [this](qint64 Got, qint64 Total) {
        // In a chunked upload these numbers would cover a single chunk; ChunkAnswered reports the
        // whole file instead.
        if (!upload_)
            emit Progress(Got, Total);
    });
    connect(Reply, &QNetworkReply::uploadProgress, this, [this](qint64 Sent, qint64 Total) {
        if (!upload_)
            emit Progress(Sent, Total);
    });
    connect(Reply, &QNetworkReply::finished, this, [this, Reply, Done = std::move(Done), Foreign, Hops] {
        // Cleared before Done runs, so that Done, or a slot it signals, can start the next
        // request.
        busy_ = false;
        reply_.clear();
        Reply->deleteLater();
        const TCloudRedirect redirect = cancelled_ ? TCloudRedirect() : NextRedirect(*Reply, Foreign);
        // Hops 0 to 7 may follow, eight redirects in all; a redirect met at hop 8 falls through
        // and becomes an error.
        if (redirect.Kind == TCloudRedirect::Follow && Hops < MaxRedirects) {
            Run(network_->get(redirect.Next), Done, Foreign, Hops + 1);
            return;
        }
        if (redirect.Kind != TCloudRedirect::None)
            error_ = redirect.Kind == TCloudRedirect::Refused ? redirect.Error : QStringLiteral("too many redirects");
        TAnswer answer;
        answer.Status = Reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // An abort after the status arrived still counts as a lost connection, so the status alone
        // does not decide.
        answer.NetworkFailed = answer.Status == 0 || Reply->error() == QNetworkReply::OperationCanceledError;
        answer.Ok = Reply->error() == QNetworkReply::NoError && answer.Status >= 200 && answer.Status < 300;
        answer.Body = Reply->isOpen() ? Reply->readAll() : QByteArray();
        answer.Location = Reply->rawHeader("Location");
        Done(answer);
    });
}

void TCloudDrive::ListFolder(const TCloudItem &Folder)
{
    if (Refuse([this] { emit Listed(false, {}); }))
        return;
    listed_.clear();
    pages_ = 0;
    listingStopped_ = false;
    pageTokens_.clear();
    cancelled_ = false;
    ListPage(Folder, QString());
}

// Fetches one page and, from its callback, the next, until a page names no successor. Items gather
// in listed_ and are handed out only when the last page is in; a failure, a cancel or a stop drops
// them all, so the receiver gets no partial list.
void TCloudDrive::ListPage(const TCloudItem &Folder, const QString &Next)
{
    QNetworkReply *reply = SendList(Folder, Next);
    if (!reply) {
        // A next page the drive may not be asked for (another host).
        listed_.clear();
        StopListing();
        QTimer::singleShot(0, this, [this] { emit Listed(false, {}); });
        return;
    }
    Run(reply, [this, Folder](const TAnswer &A) {
        QString next;
        if (A.Ok && !cancelled_)
            listed_ += ParseList(A.Body, &next);
        if (!A.Ok || cancelled_ || !NextPageAllowed(next)) {
            listed_.clear();
            emit Listed(false, {});
        } else if (next.isEmpty()) {
            emit Listed(true, std::exchange(listed_, {}));
        } else {
            emit ListProgress(int(listed_.size()));
            ListPage(Folder, next);
        }
    });
}

void TCloudDrive::StopListing()
{
    error_ = ListingStopWords(pages_);
    listingStopped_ = true;
}

// Counts the page just read and decides whether its next-page token may be used. An empty token
// passes before the limit is tested: with a limit of 3, a listing of exactly 3 pages succeeds,
// while a third page that names a fourth stops it. A token seen before would lead round in a
// circle, so it stops the listing too.
bool TCloudDrive::NextPageAllowed(const QString &Next)
{
    ++pages_;
    if (Next.isEmpty())
        return true;
    if (pageTokens_.contains(Next)) {
        StopListing();
        return false;
    }
    if (pages_ >= pageLimit_) {
        StopListing();
        return false;
    }
    pageTokens_.insert(Next);
    return true;
}

void TCloudDrive::CreateFolder(const QString &Name)
{
    if (Refuse([this] { emit FolderCreated(false, {}); }))
        return;
    Run(SendCreateFolder(Name), [this](const TAnswer &A) {
        const TCloudItem folder = A.Ok ? ParseItem(A.Body) : TCloudItem();
        emit FolderCreated(!folder.Id.isEmpty(), folder);
    });
}

// A resumable upload under way: the file, where it goes, how far it got.
struct TCloudDrive::TUpload
{
    QFile File;
    TCloudItem Folder;
    QString Name;
    qint64 Total = 0, Offset = 0;
    int Tries = 0;
    TUploadSession Session;
};

void TCloudDrive::Upload(const TCloudItem &Folder, const QString &LocalFile, const QString &Name)
{
    QFile file(LocalFile);
    if (!file.open(QIODevice::ReadOnly) || Folder.Id.isEmpty()) {
        QTimer::singleShot(0, this, [this] { emit Uploaded(false); });
        return;
    }
    if (Refuse([this] { emit Uploaded(false); }))
        return;
    cancelled_ = false;
    if (file.size() > SingleUploadLimit()) {
        UploadInChunks(Folder, LocalFile, Name, file.size());
        return;
    }
    // Counts only once the provider names the stored file.
    Run(SendUpload(Folder, file.readAll(), Name),
        [this](const TAnswer &A) { emit Uploaded(A.Ok && !ParseItem(A.Body).Id.isEmpty()); });
}

// Starts a session, then sends chunks one after another: SendNextChunk sends, ChunkAnswered judges
// the answer and resends, goes on or finishes, and EndUpload closes the upload. upload_ exists for
// just that time.
void TCloudDrive::UploadInChunks(const TCloudItem &Folder, const QString &LocalFile, const QString &Name, qint64 Total)
{
    upload_ = std::make_unique<TUpload>();
    upload_->File.setFileName(LocalFile);
    upload_->Folder = Folder;
    upload_->Name = Name;
    upload_->Total = Total;
    if (!upload_->File.open(QIODevice::ReadOnly)) {
        QTimer::singleShot(0, this, [this] { EndUpload(false); });
        return;
    }
    emit Progress(0, Total);
    Run(SendStartSession(Folder, Name, Total), [this](const TAnswer &A) {
        if (!upload_)
            return;
        upload_->Session = A.Ok && !cancelled_ ? ParseSession(A) : TUploadSession();
        if (upload_->Session.Url.isEmpty() && upload_->Session.Id.isEmpty()) {
            EndUpload(false);
            return;
        }
        SendNextChunk();
    });
}

void TCloudDrive::SendNextChunk()
{
    // Every chunk but the last is a whole number of the provider's units.
    const qint64 unit = ChunkUnit();
    // Rounds down to whole units, but to at least one: with a unit of 4, a chunk size of 10 gives
    // 8 and a size of 3 gives 4.
    const qint64 size = std::max(unit, chunkSize_ / unit * unit);
    if (!upload_->File.seek(upload_->Offset)) {
        EndUpload(false);
        return;
    }
    const QByteArray bytes = upload_->File.read(std::min(size, upload_->Total - upload_->Offset));
    // Nothing left to read before Total means the file has become shorter since the upload began.
    if (bytes.isEmpty() && upload_->Offset < upload_->Total) {
        EndUpload(false);
        return;
    }
    const qint64 sent = bytes.size();
    Run(SendChunk(upload_->Session, upload_->Offset, bytes, upload_->Total),
        [this, sent](const TAnswer &A) { ChunkAnswered(A, sent); });
}

void TCloudDrive::ChunkAnswered(const TAnswer &Answer, qint64 Sent)
{
    if (!upload_)
        return;
    // With Total 10, Offset 8 and Sent 2 this is the last chunk. It needs a plain success, while
    // earlier ones are judged by the provider's ChunkAccepted.
    const bool last = upload_->Offset + Sent >= upload_->Total;
    const bool accepted = last ? Answer.Ok : ChunkAccepted(Answer);
    // Tested before the retry, because an aborted request counts as a network failure and would be
    // sent again.
    if (cancelled_) {
        EndUpload(false);
        return;
    }
    if (!accepted) {
        // A server's trouble or a lost connection is worth another try;
        // a refusal (4xx) is not.
        const bool retry = (Answer.NetworkFailed || Answer.Status >= 500) && upload_->Tries < ChunkRetries;
        if (!retry) {
            EndUpload(false);
            return;
        }
        // Offset stays put, so the same bytes go out again. The count is per chunk, since an
        // accepted one sets it back to 0: a chunk is sent at most four times.
        ++upload_->Tries;
        SendNextChunk();
        return;
    }
    upload_->Tries = 0;
    upload_->Offset += Sent;
    emit Progress(upload_->Offset, upload_->Total);
    // A Cancel from the progress signal stops before another chunk goes.
    if (cancelled_) {
        EndUpload(false);
        return;
    }
    if (!last) {
        SendNextChunk();
        return;
    }
    // Null here means there is no finishing request; the answer to the last chunk must then name
    // the stored file.
    QNetworkReply *finish = SendFinish(upload_->Folder, upload_->Name, upload_->Session, upload_->Total);
    if (!finish) {
        EndUpload(!ParseItem(Answer.Body).Id.isEmpty());
        return;
    }
    Run(finish, [this](const TAnswer &A) { EndUpload(A.Ok && !cancelled_ && !ParseItem(A.Body).Id.isEmpty()); });
}

void TCloudDrive::EndUpload(bool Ok)
{
    // Freed before the signal, so a slot can start another upload and Run reports progress for
    // single requests again.
    upload_.reset();
    emit Uploaded(Ok);
}

void TCloudDrive::Download(const TCloudItem &File, const QString &LocalFile)
{
    if (Refuse([this] { emit Downloaded(false); }))
        return;
    // The old file goes first, so that a failed download does not leave it looking like the new
    // one.
    QFile::remove(LocalFile);
    // A provider may hand the bytes over from another host, without the token.
    Run(
        SendDownload(File),
        [this, LocalFile](const TAnswer &A) { emit Downloaded(A.Ok && SaveWholeFile(LocalFile, A.Body)); }, true);
}

void TCloudDrive::Delete(const TCloudItem &File)
{
    if (Refuse([this] { emit Deleted(false); }))
        return;
    Run(SendDelete(File), [this](const TAnswer &A) { emit Deleted(A.Ok); });
}

void TCloudDrive::Cancel()
{
    // Set before abort(), which runs the finished callback at once; that callback must already see
    // the cancel.
    cancelled_ = true;
    if (reply_)
        reply_->abort();
    // While the browser is open there may be no reply to abort, so the sign-in is ended directly.
    if (flow_)
        EndSignIn(false, QStringLiteral("cancelled"));
}

// Sign-in.

namespace {

// The moment tokens that last Secs seconds from now run out; none (they do
// not run out) when the service gave no lifetime.
QDateTime ExpiryAfter(int Secs)
{
    return Secs > 0 ? VojClock::NowUtc().addSecs(Secs) : QDateTime();
}

} // namespace

bool TCloudDrive::LoadTokens()
{
    const QVariantMap saved = ReadLogin(TCloudDriveConfig::GroupName(config_.Service), config_.TokenFile);
    accessToken_ = saved.value(QStringLiteral("AccessToken")).toString();
    refreshToken_ = saved.value(QStringLiteral("RefreshToken")).toString();
    expires_ = QDateTime::fromString(saved.value(QStringLiteral("Expires")).toString(), Qt::ISODate);
    return !accessToken_.isEmpty() || !refreshToken_.isEmpty();
}

bool TCloudDrive::SaveTokens()
{
    return WriteLogin(TCloudDriveConfig::GroupName(config_.Service),
                      {{QStringLiteral("AccessToken"), accessToken_},
                       {QStringLiteral("RefreshToken"), refreshToken_},
                       {QStringLiteral("Expires"), expires_.toString(Qt::ISODate)}});
}

// Tries the saved access token first, then the refresh token, then a full grant in the browser. A
// busy drive or incomplete settings are reported from the event loop, so SignedIn does not fire
// inside this call.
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
    cancelled_ = false;
    // Limits the whole sign-in, including the time the user spends in the browser.
    watchdog_->start(signInTimeoutMs_);
    LoadTokens();
    // With 60 seconds left the token is refreshed, with 61 it is used; an invalid expires_ means
    // the token has no known end.
    const bool fresh = !accessToken_.isEmpty() &&
                       (!expires_.isValid() || VojClock::NowUtc().secsTo(expires_) > TokenMarginSecs);
    if (fresh)
        QTimer::singleShot(0, this, [this] { EndSignIn(true, {}); });
    else if (!refreshToken_.isEmpty())
        Refresh();
    else
        Grant();
}

// Trades the refresh token for a new access token in a form post. A failed request, or an answer
// without an access token, leads on to Grant rather than ending the sign-in.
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
        // The service may leave the refresh token out, and the old one then stays in use.
        if (tokens.contains(QStringLiteral("refresh_token")))
            refreshToken_ = tokens.value(QStringLiteral("refresh_token")).toString();
        expires_ = ExpiryAfter(tokens.value(QStringLiteral("expires_in")).toInt());
        // The text is used only when SaveTokens fails; EndSignIn drops it on success.
        EndSignIn(SaveTokens(), QStringLiteral("tokens not saved"));
    });
}

void TCloudDrive::Grant()
{
    // The browser opens only when the sign-in address answers at all: any
    // HTTP status will do, no connection ends the sign-in as "offline".
    QNetworkRequest probe(QUrl(config_.AuthUrl.adjusted(QUrl::RemovePath | QUrl::RemoveQuery)));
    probe.setTransferTimeout(ReachTimeoutMs);
    QNetworkReply *reply = network_->head(probe);
    reply_ = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        reply_.clear();
        // Checked first, since a cancelled probe can also have status 0 and would be reported as
        // offline.
        if (cancelled_)
            EndSignIn(false, QStringLiteral("cancelled"));
        else if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 0)
            EndSignIn(false, QStringLiteral("offline"));
        else
            OpenSignInPage();
    });
}

// Runs the authorization code flow: listen on the loopback port, let the browser bring the code
// there, and trade it for tokens. The handler must be listening before the browser opens, or its
// return would reach nobody.
void TCloudDrive::OpenSignInPage()
{
    auto *flow = new QOAuth2AuthorizationCodeFlow(network_, this);
    flow_ = flow;
    auto *handler = new QOAuthHttpServerReplyHandler(QHostAddress::LocalHost, config_.RedirectPort, flow);
    if (!handler->isListening()) {
        QTimer::singleShot(0, this, [this] { EndSignIn(false, QStringLiteral("redirect port")); });
        return;
    }
    handler->setCallbackText(QStringLiteral("OK"));
    // Connected before the flow's own handler, so the lifetime is known
    // when the flow reports the grant.
    grantedLasts_ = 0;
    connect(handler, &QAbstractOAuthReplyHandler::tokensReceived, this,
            [this](const QVariantMap &Tokens) { grantedLasts_ = Tokens.value(QStringLiteral("expires_in")).toInt(); });
    flow->setReplyHandler(handler);
    flow->setAuthorizationUrl(config_.AuthUrl);
    flow->setAccessTokenUrl(config_.TokenUrl);
    flow->setClientIdentifier(config_.ClientId);
    if (!config_.ClientSecret.isEmpty())
        flow->setClientIdentifierSharedKey(config_.ClientSecret);
    flow->setScope(config_.Scope);
    const QByteArray verifier = PkceVerifier();
    const QUrlQuery extra(config_.AuthParams);
    // Called later, at each stage, so verifier and extra are captured by value; both stages must
    // use the same verifier for the service to match it with the challenge.
    flow->setModifyParametersFunction(
        [verifier, extra](QAbstractOAuth::Stage Stage, QMultiMap<QString, QVariant> *Params) {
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
        expires_ = ExpiryAfter(grantedLasts_);
        EndSignIn(SaveTokens(), QStringLiteral("tokens not saved"));
    });
    connect(flow, &QAbstractOAuth2::error, this, [this](const QString &Error, const QString &Description) {
        EndSignIn(false, Error + QLatin1Char(' ') + Description);
    });
    flow->grant();
}

// Ends the sign-in once. The watchdog, Cancel, the flow and the replies can each report an end,
// and the busy_ test lets the first one win.
void TCloudDrive::EndSignIn(bool Ok, const QString &Error)
{
    if (!busy_)
        return;
    watchdog_->stop();
    busy_ = false;
    // Deleted later, because this may run inside one of the flow's own signals.
    if (flow_)
        flow_->deleteLater();
    // Without a token, Refuse turns later operations away until a sign-in succeeds.
    if (!Ok)
        accessToken_.clear();
    emit SignedIn(Ok, Ok ? QString() : Error);
}
