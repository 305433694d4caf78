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
// comes back to a listener on 127.0.0.1; the state is checked. The tokens
// are kept in a private file (mode 0600) in the backup folder, so a later
// sign-in needs no browser while the token or its refresh token holds.
//
// Everything that names a provider is a deployment setting ("Deploy.ini"),
// in the drive's group ("GoogleDrive", "OneDrive" or "DropBox"):
//   AuthUrl, TokenUrl   the provider's sign-in and token addresses
//   ApiUrl, ContentUrl  its file service (ContentUrl for file bytes)
//   ClientId, ClientSecret (optional), Scope, AuthParams (extra sign-in
//   parameters, "k=v&k=v"), RedirectPort
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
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
    QString TokenFile;
    // The settings of Service, its token file in TokenFolder.
    static TCloudDriveConfig FromDeploySettings(TCloudService Service, const QString &TokenFolder);
    // The settings group and token file name of a service.
    static QString GroupName(TCloudService Service);
    // Whether the addresses and the client id are set.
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
    bool Busy() const { return busy_; }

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

protected:
    explicit TCloudDrive(const TCloudDriveConfig &Config, QObject *Parent);
    using TDone = std::function<void(bool Ok, const QByteArray &Body)>;
    // The request of each operation, made by the provider's back-end; the
    // reply ends in Done with Ok for a 2xx status.
    virtual QNetworkReply *SendList(const TCloudItem &Folder) = 0;
    virtual QList<TCloudItem> ParseList(const QByteArray &Body) const = 0;
    virtual QNetworkReply *SendCreateFolder(const QString &Name) = 0;
    virtual TCloudItem ParseItem(const QByteArray &Body) const = 0;
    virtual QNetworkReply *SendUpload(const TCloudItem &Folder, const QByteArray &Bytes, const QString &Name) = 0;
    virtual QNetworkReply *SendDownload(const TCloudItem &File) = 0;
    virtual QNetworkReply *SendDelete(const TCloudItem &File) = 0;

    // A request to Url with the access token.
    QNetworkRequest Authorized(const QUrl &Url) const;
    QNetworkAccessManager *Network() const { return network_; }
    static QUrl Join(const QUrl &Base, const QString &Path);

private:
    bool Refuse(std::function<void()> Fail);
    void Run(QNetworkReply *Reply, TDone Done);
    bool LoadTokens();
    bool SaveTokens();
    void Refresh();
    void Grant();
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
    class QTimer *watchdog_;
};
