#include "foundation/lang/VojConsts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <atomic>

namespace {

struct Folders {
    QString App, Data, Ephe, Prog, Style, Lang, Image;
    QString User, Doc, Backup, Pictures, Downloads, Public, Config, Temp;
};

Folders folders;
std::unique_ptr<QTemporaryDir> tempDir;
QHash<QString, QString> deploy;
int dateOrder = 0;
float screenScale = 1.0f;
std::atomic<bool> internetAvailable{false};
bool freeFramesAtOnce = false;
QString siteHost;
QMutex siteHostLock; // guards siteHost

QString WithSlash(const QString &path)
{
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        return path;
    return path + QLatin1Char('/');
}

QString HomeOverride()
{
    return QDir::cleanPath(QString::fromLocal8Bit(qgetenv(VojHomeEnv)));
}

// A standard user folder, below the override when one is set.
QString StandardFolder(QStandardPaths::StandardLocation location, const char *overrideName)
{
    const QString home = qEnvironmentVariableIsSet(VojHomeEnv) ? HomeOverride() : QString();
    if (!home.isEmpty())
        return WithSlash(home + QLatin1Char('/') + QLatin1String(overrideName));
    return WithSlash(QStandardPaths::writableLocation(location));
}

QString ProgramFolder()
{
    const QString home = qEnvironmentVariableIsSet(VojHomeEnv) ? HomeOverride() : QString();
    if (!home.isEmpty())
        return WithSlash(home);
    if (QCoreApplication::instance())
        return WithSlash(QCoreApplication::applicationDirPath());
    return WithSlash(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
}

void CreateTempFolder()
{
    tempDir.reset();
    folders.Temp.clear();
    const QString base = TempFolderBase();
    QDir().mkpath(base);
    // QTemporaryDir creates a fresh directory with a random name and mode
    // 0700, so no other user can predict, pre-create or read it.
    auto dir = std::make_unique<QTemporaryDir>(base + QStringLiteral("VojSoft-XXXXXX"));
    if (!dir->isValid())
        return;
    folders.Temp = WithSlash(dir->path());
    tempDir = std::move(dir);
}

void ReadDeployFile(const QString &fileName)
{
    if (!QFileInfo::exists(fileName))
        return;
    QSettings ini(fileName, QSettings::IniFormat);
    for (const QString &key : ini.allKeys()) {
        const QVariant value = ini.value(key);
        // QSettings splits unquoted values at commas; join them back so that
        // every setting reads as the text the file holds.
        deploy.insert(key, value.typeId() == QMetaType::QStringList
                               ? value.toStringList().join(QLatin1Char(','))
                               : value.toString());
    }
}

void ReadDeploySettings()
{
    deploy.clear();
    ReadDeployFile(folders.Data + QLatin1String(DeployFileName));
    ReadDeployFile(folders.User + QLatin1String(DeployFileName));
}

} // namespace

void InitConsts()
{
    dateOrder = DateOrderOf(QLocale::system().dateFormat(QLocale::ShortFormat));
    folders = Folders();
    folders.User = StandardFolder(QStandardPaths::DocumentsLocation, "Documents")
                   + QStringLiteral("VojSoft/");
    folders.Public = StandardFolder(QStandardPaths::PublicShareLocation, "Public");
    folders.App = ProgramFolder();
    CreateTempFolder();
    folders.Doc = folders.User;
    folders.Backup = folders.Doc + QStringLiteral("Backup/");
    folders.Pictures = StandardFolder(QStandardPaths::PicturesLocation, "Pictures");
    folders.Downloads = StandardFolder(QStandardPaths::DownloadLocation, "Downloads");
    folders.Config = StandardFolder(QStandardPaths::GenericConfigLocation, "Config") + QStringLiteral("VojSoft/");
    // A folder that cannot be created stays missing; whoever writes into it
    // reports the failure.
    for (const QString *path : {&folders.User, &folders.Doc, &folders.Pictures, &folders.Backup})
        QDir().mkpath(*path);
    folders.Data = folders.App + QStringLiteral("data/");
    folders.Ephe = folders.App + QStringLiteral("ephe/");
    folders.Prog = folders.App + QStringLiteral("prog/");
    folders.Style = folders.App + QStringLiteral("style/");
    folders.Lang = folders.App + QStringLiteral("lang/");
    folders.Image = folders.App + QStringLiteral("image/");
    ReadDeploySettings();
}

void DoneConsts()
{
    tempDir.reset();
    folders = Folders();
    deploy.clear();
    SetSiteHost(QString());
}

const QString &AppFolder() { return folders.App; }
const QString &DataFolder() { return folders.Data; }
const QString &EpheFolder() { return folders.Ephe; }
const QString &ProgFolder() { return folders.Prog; }
const QString &StyleFolder() { return folders.Style; }
const QString &LangFolder() { return folders.Lang; }
const QString &ImageFolder() { return folders.Image; }
const QString &UserFolder() { return folders.User; }
const QString &DocFolder() { return folders.Doc; }
const QString &BackupFolder() { return folders.Backup; }
const QString &PicturesFolder() { return folders.Pictures; }
const QString &ConfigFolder() { return folders.Config; }
const QString &DownloadsFolder() { return folders.Downloads; }
const QString &PublicFolder() { return folders.Public; }
const QString &TempFolder() { return folders.Temp; }

QString TempFolderBase()
{
    // A variable set to an empty value names no folder: taking it would put
    // the temporary files in whatever the working folder happens to be.
    for (const char *name : {"TMP", "TMPDIR", "TEMP"}) {
        if (!qEnvironmentVariableIsEmpty(name))
            return WithSlash(QString::fromLocal8Bit(qgetenv(name)));
    }
    return QStringLiteral("/tmp/");
}

std::unique_ptr<QTemporaryFile> NewTempFile(const QString &Suffix)
{
    if (folders.Temp.isEmpty())
        return nullptr;
    auto file = std::make_unique<QTemporaryFile>(folders.Temp + QStringLiteral("XXXXXX") + Suffix);
    if (!file->open())
        return nullptr;
    return file;
}

int DateOrderOf(const QString &Pattern)
{
    const QString f = Pattern.toLower();
    const qsizetype y = f.indexOf(QLatin1Char('y'));
    const qsizetype m = f.indexOf(QLatin1Char('m'));
    const qsizetype d = f.indexOf(QLatin1Char('d'));
    if (y < 0 || m < 0 || d < 0)
        return 0;
    if (m < d && d < y)
        return 1;
    if (d < m && m < y)
        return 2;
    return 0;
}

int DateOrder() { return dateOrder; }

float ScreenScale() { return screenScale; }
void SetScreenScale(float Value) { screenScale = Value; }

bool InternetAvailable() { return internetAvailable.load(std::memory_order_acquire); }
void SetInternetAvailable(bool Value) { internetAvailable.store(Value, std::memory_order_release); }

bool FreeFramesAtOnce() { return freeFramesAtOnce; }
void SetFreeFramesAtOnce(bool Value) { freeFramesAtOnce = Value; }

// The host is chosen on a worker while screens read it: a copy under the lock.
QString SiteHost()
{
    QMutexLocker lock(&siteHostLock);
    return siteHost;
}

void SetSiteHost(const QString &Value)
{
    QMutexLocker lock(&siteHostLock);
    siteHost = Value;
}

QString DeploySetting(const QString &Key, const QString &Default)
{
    return deploy.value(Key, Default);
}

QStringList DeploySettingList(const QString &Key)
{
    QStringList result;
    for (const QString &entry : DeploySetting(Key).split(QLatin1Char(','))) {
        const QString trimmed = entry.trimmed();
        if (!trimmed.isEmpty())
            result.append(trimmed);
    }
    return result;
}
