#pragma once
// One interface to the cloud drives that keep backup archives: sign in,
// list a folder, make a folder, upload, download and delete. Every call
// returns at once and ends in exactly one signal on the thread that made
// the drive, carrying whether the provider confirmed it; a call while
// another runs is refused with its failure signal. Progress reports the
// bytes of the running transfer and Cancel stops it.
//
// Sign-in is the authorisation-code flow of a public client with PKCE: the
// first time, the provider's sign-in page opens in the browser and the code
// comes back to a listener on 127.0.0.1; the state is checked. Before the
// browser opens, the sign-in address must answer: without a connection the
// sign-in ends at once with the error "offline". The tokens are kept in the
// secret store (VojSecretStore.h), so a later sign-in needs no browser while
// the token or its refresh token holds.
//
// A listing follows the provider's pages to the end, but stops as failed on
// a page token it was given before and after PageLimit pages. A request
// with the token follows no redirect by itself (VojCloudRedirect.h). An
// archive larger than
// the provider's single-request limit goes up in the provider's resumable
// form, chunk by chunk (a failed chunk is sent again a few times); it counts
// only when the provider names the whole stored file.
//
// Everything that names a provider is a deployment setting ("Deploy.ini"),
// in the drive's group ("GoogleDrive", "OneDrive" or "DropBox"):
//   AuthUrl, TokenUrl   the provider's sign-in and token addresses
//   ApiUrl, ContentUrl  its file service (ContentUrl for file bytes)
//   ClientId, ClientSecret (optional), Scope, AuthParams (extra sign-in
//   parameters, "k=v&k=v"), RedirectPort
// The addresses must be https (http only to this machine): any other is
// refused, and the drive counts as not configured.
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QOAuth2AuthorizationCodeFlow;

enum class TCloudService { GoogleDrive, OneDrive, DropBox };

// A file or folder on a drive; Id is what the provider knows it by.
struct TCloudItem
{
    QString Id;
    QString Name;
    bool IsFolder = false;
    qint64 Size = 0;
};

struct TCloudDriveConfig
{
    TCloudService Service = TCloudService::GoogleDrive;
    QUrl AuthUrl, TokenUrl, ApiUrl, ContentUrl;
    QString ClientId, ClientSecret, Scope, AuthParams;
    quint16 RedirectPort = 0; // 0: any free port
    // Where an older version kept the tokens; moved into the secret store
    // at the first sign-in.
    QString TokenFile;
    // The setting ("GoogleDrive/AuthUrl", ...) whose address was refused.
    QString Refused;
    // The settings of Service, its older token file in TokenFolder.
    static TCloudDriveConfig FromDeploySettings(TCloudService Service, const QString &TokenFolder);
    // The settings group of a service; also the name its login is kept under.
    static QString GroupName(TCloudService Service);
    // Whether the addresses and the client id are set and none was refused.
    bool Complete() const;
};

class TCloudDrive : public QObject
{
    Q_OBJECT
public:
    using TBrowserOpener = std::function<void(const QUrl &)>;
    // The back-end of Config's service.
    static std::unique_ptr<TCloudDrive> Make(const TCloudDriveConfig &Config, QObject *Parent = nullptr);
    ~TCloudDrive() override;

    const TCloudDriveConfig &Config() const { return config_; }
    // Opens the sign-in page; the system browser unless a test sets another.
    void SetBrowserOpener(TBrowserOpener Opener) { opener_ = std::move(Opener); }
    // How long the sign-in may wait for the browser and the provider.
    void SetSignInTimeout(int Ms) { signInTimeoutMs_ = Ms; }
    // The size of one chunk of a resumable upload (rounded to the
    // provider's unit); the default is 10 MiB.
    void SetChunkSize(qint64 Bytes);
    // The most pages a listing reads: a real backup folder needs far fewer,
    // and a service that names a next page without end is stopped within
    // minutes, not hours.
    static constexpr int PageLimit = 500;
    void SetPageLimit(int Pages) { pageLimit_ = Pages; }
    bool Busy() const { return busy_; }
    // Why the last operation failed, when the drive itself stopped it (a
    // redirect refused; a listing without end, in the user's words); empty
    // otherwise.
    QString LastError() const { return error_; }
    // Whether the last listing was stopped by the drive (LastError says
    // why in the user's words).
    bool ListingStopped() const { return listingStopped_; }

    void SignIn();
    // Folder with an empty Id: the drive's root.
    void ListFolder(const TCloudItem &Folder);
    // A folder Name in the drive's root.
    void CreateFolder(const QString &Name);
    void Upload(const TCloudItem &Folder, const QString &LocalFile, const QString &Name);
    // The file's bytes saved whole to LocalFile.
    void Download(const TCloudItem &File, const QString &LocalFile);
    void Delete(const TCloudItem &File);
    void Cancel();

signals:
    void SignedIn(bool Ok, const QString &Error);
    void Listed(bool Ok, const QList<TCloudItem> &Items);
    void FolderCreated(bool Ok, const TCloudItem &Folder);
    void Uploaded(bool Ok);
    void Downloaded(bool Ok);
    void Deleted(bool Ok);
    void Progress(qint64 Done, qint64 Total);
    // The items a running listing has read so far.
    void ListProgress(int Items);

protected:
    explicit TCloudDrive(const TCloudDriveConfig &Config, QObject *Parent);
    // How a request ended: Ok for a 2xx status.
    struct TAnswer
    {
        bool Ok = false;
        int Status = 0;
        bool NetworkFailed = false; // no HTTP answer (or cut off)
        QByteArray Body;
        QByteArray Location; // the "Location" header
    };
    using TDone = std::function<void(const TAnswer &)>;
    // A resumable upload as the provider knows it.
    struct TUploadSession
    {
        QUrl Url;   // where the chunks go (Google Drive, OneDrive)
        QString Id; // the session's id (Dropbox)
    };
    // The request of each operation, made by the provider's back-end. A
    // listing's first page has an empty Next; ParseList sets Next to what
    // the following page needs, or empty after the last page.
    virtual QNetworkReply *SendList(const TCloudItem &Folder, const QString &Next) = 0;
    virtual QList<TCloudItem> ParseList(const QByteArray &Body, QString *Next) const = 0;
    virtual QNetworkReply *SendCreateFolder(const QString &Name) = 0;
    virtual TCloudItem ParseItem(const QByteArray &Body) const = 0;
    virtual QNetworkReply *SendUpload(const TCloudItem &Folder, const QByteArray &Bytes, const QString &Name) = 0;
    virtual QNetworkReply *SendDownload(const TCloudItem &File) = 0;
    virtual QNetworkReply *SendDelete(const TCloudItem &File) = 0;
    // Resumable uploads: the largest file sent in one request, the unit a
    // chunk's size is a multiple of, the session's start, one chunk (Last
    // for the final one), and whether the answer to a chunk is the stored
    // file (else the session is finished by SendFinish).
    virtual qint64 SingleUploadLimit() const = 0;
    virtual qint64 ChunkUnit() const { return 256 * 1024; }
    virtual QNetworkReply *SendStartSession(const TCloudItem &Folder, const QString &Name, qint64 Total) = 0;
    virtual TUploadSession ParseSession(const TAnswer &Answer) const = 0;
    virtual QNetworkReply *SendChunk(const TUploadSession &Session, qint64 Offset, const QByteArray &Bytes,
                                     qint64 Total) = 0;
    // Whether Answer accepts a chunk that was not the last.
    virtual bool ChunkAccepted(const TAnswer &Answer) const { return Answer.Ok; }
    virtual QNetworkReply *SendFinish(const TCloudItem &, const QString &, const TUploadSession &, qint64)
    {
        return nullptr;
    }

    // A request to Url with the access token.
    QNetworkRequest Authorized(const QUrl &Url) const;
    QNetworkAccessManager *Network() const { return network_; }
    static QUrl Join(const QUrl &Base, const QString &Path);
    // Whether Url is on the file service's own scheme, host and port (a
    // provider's link to a next page must not carry the token elsewhere).
    bool OnService(const QUrl &Url) const;
    // Whether Url is the upload service's own scheme, host and port.
    bool OnUploadService(const QUrl &Url) const;

private:
    struct TUpload;
    bool Refuse(std::function<void()> Fail);
    // Runs Reply to its end, after the redirects it may follow; Foreign: on
    // to another host without the token (a file's bytes).
    void Run(QNetworkReply *Reply, TDone Done, bool Foreign = false, int Hops = 0);
    void ListPage(const TCloudItem &Folder, const QString &Next);
    // Whether the listing goes on to the page Next; else it failed.
    bool NextPageAllowed(const QString &Next);
    void StopListing();
    void UploadInChunks(const TCloudItem &Folder, const QString &LocalFile, const QString &Name, qint64 Total);
    void SendNextChunk();
    void ChunkAnswered(const TAnswer &Answer, qint64 Sent);
    void EndUpload(bool Ok);
    bool LoadTokens();
    bool SaveTokens();
    void Refresh();
    void Grant();
    void OpenSignInPage();
    void EndSignIn(bool Ok, const QString &Error);

    TCloudDriveConfig config_;
    QNetworkAccessManager *network_;
    TBrowserOpener opener_;
    int signInTimeoutMs_ = 300000;
    bool busy_ = false;
    QPointer<QNetworkReply> reply_;
    QPointer<QOAuth2AuthorizationCodeFlow> flow_;
    QString accessToken_, refreshToken_;
    QDateTime expires_;
    // The lifetime in seconds of the tokens a sign-in page granted, read
    // from the token reply itself: the expiry is counted on the program's
    // clock, not on the one the sign-in flow keeps.
    int grantedLasts_ = 0;
    class QTimer *watchdog_;
    QList<TCloudItem> listed_;
    int pageLimit_ = PageLimit;
    int pages_ = 0;
    bool listingStopped_ = false;
    QSet<QString> pageTokens_;
    QString error_;
    std::unique_ptr<TUpload> upload_;
    qint64 chunkSize_ = 10 * 1024 * 1024;
    bool cancelled_ = false;
};
