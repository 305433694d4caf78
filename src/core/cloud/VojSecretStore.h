#pragma once
// Where the remote storages' secrets live: the drives' sign-in tokens and
// the own cloud's identity. The desktop's keyring (the Secret Service, or
// whatever qtkeychain reaches) when one answers; where none runs (a bare X
// session, CI), a file readable by the owner only in the program's
// configuration folder. Never the backup folder: copying one's backups must
// not copy live tokens.
//
// The store is chosen once per process. The environment variable
// VOJ_SECRET_STORE ("keyring" or "file") forces a choice; the tests set
// "file" so that no run touches a developer's real keyring.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class TSecretStore
{
public:
    virtual ~TSecretStore() = default;
    // True for the desktop keyring, false for the private file.
    virtual bool IsKeyring() const = 0;
    // What the user is told: the keyring, or the file's path.
    virtual QString Where() const = 0;
    // The value kept under Key; Found (when given) says whether there was one.
    virtual QByteArray Read(const QString &Key, bool *Found = nullptr) = 0;
    // False when the store refused or failed; the old value then stays.
    virtual bool Write(const QString &Key, const QByteArray &Value) = 0;
    // True when a value was there and is gone.
    virtual bool Remove(const QString &Key) = 0;
};

// The process's store, chosen at first use.
TSecretStore &SecretStore();
// Replaces the process's store (null: choose again at next use).
void SetSecretStore(std::unique_ptr<TSecretStore> Store);

// A store in the private file Path (mode 0600, its folder 0700); an empty
// Path follows SecretFilePath() as the folders change. Nothing is written
// when the folder or the file cannot be made private. A damaged file is
// renamed "<file>.damaged" (numbered when taken) and the store starts
// empty, so that every drive signs in again.
std::unique_ptr<TSecretStore> MakeFileSecretStore(const QString &Path);
// The desktop keyring under the service name Service; null when no keyring
// service answers.
std::unique_ptr<TSecretStore> MakeKeyringSecretStore(const QString &Service);
// The private file the fallback store uses.
QString SecretFilePath();

// The names the logins are kept under: the three drives and the own cloud.
QStringList LoginKeys();
// The values of the login Key. A login kept by an older version in the
// private INI file LegacyIni is moved into the store once (then the file
// is deleted).
QVariantMap ReadLogin(const QString &Key, const QString &LegacyIni);
// False when the store could not keep it.
bool WriteLogin(const QString &Key, const QVariantMap &Values);
// Every login removed from the store, and the older versions' files in
// LegacyFolder ("<key>.ini"); how many logins were removed.
int RemoveLogins(const QString &LegacyFolder);
