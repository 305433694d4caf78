#include "core/cloud/VojSecretStore.h"

#include "core/cloud/VojCloudFiles.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/platform/VojSaveFile.h"

#include <qt6keychain/keychain.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTimer>

namespace {

// A keyring that does not answer within this time counts as absent.
constexpr int KeyringWaitMs = 5000;

constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The private file: one JSON object, each key's value in Base64.
class TFileSecretStore final : public TSecretStore
{
public:
    explicit TFileSecretStore(QString Path) : path_(std::move(Path)) {}

    bool IsKeyring() const override { return false; }
    QString Where() const override { return path_.isEmpty() ? SecretFilePath() : path_; }

    QByteArray Read(const QString &Key, bool *Found) override
    {
        const QJsonObject all = Load();
        if (Found)
            *Found = all.contains(Key);
        return QByteArray::fromBase64(all.value(Key).toString().toLatin1());
    }
    bool Write(const QString &Key, const QByteArray &Value) override
    {
        QJsonObject all = Load();
        all.insert(Key, QString::fromLatin1(Value.toBase64()));
        return Save(all);
    }
    bool Remove(const QString &Key) override
    {
        QJsonObject all = Load();
        if (!all.contains(Key))
            return false;
        all.remove(Key);
        return Save(all);
    }

private:
    // The file's values; a file that is there but holds no object of ours
    // is moved aside first (never overwritten: its sign-ins may still be
    // recovered by hand), and every login then signs in again.
    QJsonObject Load()
    {
        QFile file(Where());
        if (!QFileInfo(file).isFile())
            return {};
        QJsonParseError error{};
        const QJsonDocument document = file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll(), &error)
                                                                      : QJsonDocument();
        file.close();
        if (document.isObject() && error.error == QJsonParseError::NoError)
            return document.object();
        KeepAside();
        return {};
    }
    void KeepAside()
    {
        const QString path = Where();
        QString aside = path + QStringLiteral(".damaged");
        for (int n = 1; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
            aside = path + QStringLiteral(".damaged.%1").arg(n);
        QFile::rename(path, aside);
    }
    bool Save(const QJsonObject &All) const
    {
        const QString path = Where();
        const QString folder = QFileInfo(path).absolutePath();
        // The folder and the scratch file are private before the first
        // secret byte goes in, or nothing is written.
        if (!QDir().mkpath(folder) || !QFile::setPermissions(folder, OwnerOnly | QFileDevice::ExeOwner))
            return false;
        if (QFileInfo::exists(path) && !QFileInfo(path).isFile())
            return false;
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly))
            return false;
        if (!out.setPermissions(OwnerOnly)) {
            out.cancelWriting();
            return false;
        }
        out.write(QJsonDocument(All).toJson(QJsonDocument::Compact));
        return CommitSaveFile(out) && QFile::setPermissions(path, OwnerOnly);
    }

    QString path_;
};

// A qtkeychain job run to its end (or the wait's): whether it finished.
bool RunJob(QKeychain::Job &Job)
{
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&Job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(KeyringWaitMs, &loop, &QEventLoop::quit);
    Job.setAutoDelete(false);
    Job.start();
    if (!finished)
        loop.exec();
    return finished;
}

class TKeyringSecretStore final : public TSecretStore
{
public:
    explicit TKeyringSecretStore(QString Service) : service_(std::move(Service)) {}

    bool IsKeyring() const override { return true; }
    QString Where() const override { return QStringLiteral("keyring:") + service_; }

    QByteArray Read(const QString &Key, bool *Found) override
    {
        QKeychain::ReadPasswordJob job(service_);
        job.setInsecureFallback(false);
        job.setKey(Key);
        const bool ok = RunJob(job) && job.error() == QKeychain::NoError;
        if (Found)
            *Found = ok;
        return ok ? job.binaryData() : QByteArray();
    }
    bool Write(const QString &Key, const QByteArray &Value) override
    {
        QKeychain::WritePasswordJob job(service_);
        job.setInsecureFallback(false);
        job.setKey(Key);
        job.setBinaryData(Value);
        return RunJob(job) && job.error() == QKeychain::NoError;
    }
    bool Remove(const QString &Key) override
    {
        bool found = false;
        Read(Key, &found);
        if (!found)
            return false;
        QKeychain::DeletePasswordJob job(service_);
        job.setInsecureFallback(false);
        job.setKey(Key);
        return RunJob(job) && job.error() == QKeychain::NoError;
    }

private:
    QString service_;
};

std::unique_ptr<TSecretStore> &CurrentStore()
{
    static std::unique_ptr<TSecretStore> store;
    return store;
}

std::unique_ptr<TSecretStore> ChooseStore()
{
    const QByteArray forced = qgetenv("VOJ_SECRET_STORE");
    if (forced != "file") {
        if (auto keyring = MakeKeyringSecretStore(QStringLiteral("VojSoft")))
            return keyring;
    }
    // Follows the configuration folder (tests move it).
    return MakeFileSecretStore(QString());
}

} // namespace

TSecretStore &SecretStore()
{
    std::unique_ptr<TSecretStore> &store = CurrentStore();
    if (!store)
        store = ChooseStore();
    return *store;
}

void SetSecretStore(std::unique_ptr<TSecretStore> Store)
{
    CurrentStore() = std::move(Store);
}

std::unique_ptr<TSecretStore> MakeFileSecretStore(const QString &Path)
{
    return std::make_unique<TFileSecretStore>(Path);
}

std::unique_ptr<TSecretStore> MakeKeyringSecretStore(const QString &Service)
{
    // Every keyring qtkeychain reaches here is a D-Bus service; without a
    // session bus there is none, and asking would only wait.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return nullptr;
    // A keyring that answers reads may still refuse writes (a session
    // whose login collection was never made): only a probe value that is
    // written, read back and deleted counts.
    auto store = std::make_unique<TKeyringSecretStore>(Service);
    const QString probe = QStringLiteral("probe");
    if (!store->Write(probe, "1") || store->Read(probe, nullptr) != "1")
        return nullptr;
    store->Remove(probe);
    return store;
}

QString SecretFilePath()
{
    return ConfigFolder() + QStringLiteral("VojSecrets.json");
}

QStringList LoginKeys()
{
    return {QStringLiteral("GoogleDrive"), QStringLiteral("OneDrive"), QStringLiteral("DropBox"),
            QStringLiteral("VojCloud")};
}

QVariantMap ReadLogin(const QString &Key, const QString &LegacyIni)
{
    bool found = false;
    const QByteArray kept = SecretStore().Read(Key, &found);
    if (found)
        return QJsonDocument::fromJson(kept).object().toVariantMap();
    const QVariantMap legacy = ReadPrivateIni(LegacyIni);
    // Moved once: the old file goes only when the store holds its values.
    if (!legacy.isEmpty() && WriteLogin(Key, legacy))
        QFile::remove(LegacyIni);
    return legacy;
}

bool WriteLogin(const QString &Key, const QVariantMap &Values)
{
    return SecretStore().Write(Key, QJsonDocument(QJsonObject::fromVariantMap(Values)).toJson(QJsonDocument::Compact));
}

int RemoveLogins(const QString &LegacyFolder)
{
    int removed = 0;
    for (const QString &key : LoginKeys()) {
        bool gone = SecretStore().Remove(key);
        const QString legacy = QDir(LegacyFolder).filePath(key + QStringLiteral(".ini"));
        if (QFile::exists(legacy) && QFile::remove(legacy))
            gone = true;
        removed += gone ? 1 : 0;
    }
    return removed;
}
