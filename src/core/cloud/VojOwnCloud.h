#pragma once
// The client of the program's own cloud: one endpoint answers the commands
// num (the record count of the stored full backup), ls (the listing), dn (an
// archive's bytes), del (deleting one) and up (a multipart upload). Every
// request runs in the background and ends in exactly one signal on the
// thread that made the client; a second request while one runs is refused
// with its failure signal.
//
// The account is a random id made once per installation, never the
// machine's hardware identity. Each request is signed with the
// installation's own secret: HMAC-SHA256 over the method, the path, the
// parameters in sent order, a timestamp and a nonce, sent in the headers
// "X-Voj-Id", "X-Voj-Timestamp", "X-Voj-Nonce" and "X-Voj-Signature". An
// existing server that expects the older check value (the MD5 digest of the
// account, a shared constant and the time, in "chk" and "dts") is served
// when the deployment asks for it.
//
// Deployment settings ("Deploy.ini"):
//   [VojCloud] Url=https://host/path   the endpoint (or Path=/path on the site host)
//              Signing=hmac | md5      md5 only for a server that needs it
//              Check=abcd              the constant of the md5 form
#include "core/cloud/VojOwnCloudList.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// An archive of this size or more is not uploaded (99 MiB).
inline constexpr qint64 VojCloudUploadLimit = 103'809'024;

using TVojCloudParams = QList<QPair<QString, QString>>;

// The installation's account on the own cloud, kept in a private file.
struct TVojCloudIdentity
{
    QString Id;
    QByteArray Secret;
    // The identity kept in the secret store (moved there once from the
    // older versions' file LegacyPath), made and saved on first use; an
    // empty Id when it can neither be read nor saved.
    static TVojCloudIdentity LoadOrCreate(const QString &LegacyPath);
};

struct TVojCloudSettings
{
    QUrl Endpoint;    // empty: not configured
    QString Refused;  // a configured address that is not https (not used)
    bool Md5 = false; // the older check value instead of the signature
    QString Check;    // its shared constant
    static TVojCloudSettings FromDeploySettings();
};

// The check value of the md5 form: lower-case hex MD5 of Key1 + Check + Dts.
QByteArray VojCloudCheck(const QString &Key1, const QString &Check, const QString &Dts);
// The request signature: lower-case hex HMAC-SHA256 with Secret over the
// lines Method, Path, the parameters "k=v" joined by "&", Timestamp, Nonce.
QByteArray VojCloudSignature(const QByteArray &Secret, const QByteArray &Method, const QString &Path,
                             const TVojCloudParams &Params, qint64 Timestamp, const QByteArray &Nonce);

class TVojCloud : public QObject
{
    Q_OBJECT
public:
    TVojCloud(const TVojCloudSettings &Settings, const TVojCloudIdentity &Identity, QObject *Parent = nullptr);
    ~TVojCloud() override;

    bool Configured() const { return settings_.Endpoint.isValid() && !identity_.Id.isEmpty(); }
    bool Busy() const { return !reply_.isNull(); }
    const TVojCloudIdentity &Identity() const { return identity_; }

    // Counted: the count, 0 when the reply is not a number or none came.
    void Count(TBackupType Type);
    // Listed: false when no listing came; a "no backup" reply lists nothing.
    void List(TBackupType Type);
    // Downloaded: true once the archive's bytes were saved whole to
    // LocalFile; a refusal ("no ...") or another status than 200 saves
    // nothing.
    void Download(const TVojBackupFile &File, const QString &LocalFile);
    // Deleted: true only on the server's confirmation.
    void Delete(const TVojBackupFile &File);
    // Uploaded: true only on status 200 with the body "upload ok"; Body is
    // the reply for the message.
    void Upload(const QString &ArchiveFile, TBackupType Type, int BirCount);
    // Stops the request that runs; it ends in its failure signal.
    void Cancel();

signals:
    void Counted(int Count);
    void Listed(bool Ok, const QList<TVojBackupFile> &Files);
    void Downloaded(bool Ok);
    void Deleted(bool Ok);
    void Uploaded(bool Ok, const QString &Body);
    void Progress(qint64 Done, qint64 Total);

private:
    TVojCloudParams Signed(const QByteArray &Method, TVojCloudParams Params, class QNetworkRequest &Request) const;
    QNetworkReply *Get(TVojCloudParams Params, int TimeoutMs);
    static TVojCloudParams EntryParams(const char *Command, const QString &Key1, const TVojBackupFile &File);
    template <class F>
    void Start(QNetworkReply *Reply, F Done);

    TVojCloudSettings settings_;
    TVojCloudIdentity identity_;
    QNetworkAccessManager *network_;
    QPointer<QNetworkReply> reply_;
};
