/*
 * Computes the folder paths in InitFolders and keeps them in one struct, which the accessors
 * return by reference. A home override from the environment moves the user folders and the program
 * folder, but not the temporary one, which follows TempFolderBase. Stored paths are empty or end
 * in a slash, so a file name can be appended directly. InitFolders and DoneFolders rewrite the
 * strings behind references already handed out, without a lock, so neither may overlap with
 * readers.
 */
#include "foundation/platform/VojFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>

namespace {

struct Folders
{
    QString App, Data, Ephe, Prog, Style, Lang, Image;
    QString User, Doc, Backup, Pictures, Downloads, Public, Config, Temp;
};

Folders folders;
// Owns the directory behind folders.Temp; destroying it deletes the directory with its contents.
std::unique_ptr<QTemporaryDir> tempDir;

// An empty path stays empty: a slash added to it would name the root folder.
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
    // A variable that is set but empty leaves home empty, so the standard location is used. With
    // "/tmp/h" and "Documents" the result is "/tmp/h/Documents/".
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
    // applicationDirPath needs the application object; before it exists, the link to the running
    // executable gives the folder.
    if (QCoreApplication::instance())
        return WithSlash(QCoreApplication::applicationDirPath());
    return WithSlash(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
}

void CreateTempFolder()
{
    // The old directory goes first, and Temp stays empty unless a new one is made, which
    // NewTempFile checks.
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

} // namespace

void InitFolders()
{
    // The order below matters: Doc copies User, Backup extends Doc, and the program's subfolders
    // extend App.
    folders = Folders();
    folders.User = StandardFolder(QStandardPaths::DocumentsLocation, "Documents") + QStringLiteral("VojSoft/");
    folders.Public = StandardFolder(QStandardPaths::PublicShareLocation, "Public");
    folders.App = ProgramFolder();
    CreateTempFolder();
    folders.Doc = folders.User;
    folders.Backup = folders.Doc + QStringLiteral("Backup/");
    folders.Pictures = StandardFolder(QStandardPaths::PicturesLocation, "Pictures");
    folders.Downloads = StandardFolder(QStandardPaths::DownloadLocation, "Downloads");
    // Config, like Public and Downloads, is only named here, not created.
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
}

void DoneFolders()
{
    tempDir.reset();
    folders = Folders();
}

const QString &AppFolder()
{
    return folders.App;
}
const QString &DataFolder()
{
    return folders.Data;
}
const QString &EpheFolder()
{
    return folders.Ephe;
}
const QString &ProgFolder()
{
    return folders.Prog;
}
const QString &StyleFolder()
{
    return folders.Style;
}
const QString &LangFolder()
{
    return folders.Lang;
}
const QString &ImageFolder()
{
    return folders.Image;
}
const QString &UserFolder()
{
    return folders.User;
}
const QString &DocFolder()
{
    return folders.Doc;
}
const QString &BackupFolder()
{
    return folders.Backup;
}
const QString &PicturesFolder()
{
    return folders.Pictures;
}
const QString &ConfigFolder()
{
    return folders.Config;
}
const QString &DownloadsFolder()
{
    return folders.Downloads;
}
const QString &PublicFolder()
{
    return folders.Public;
}
const QString &TempFolder()
{
    return folders.Temp;
}

QString TempFolderBase()
{
    // A variable set to an empty value names no folder: taking it would put
    // the temporary files in whatever the working folder happens to be.
    for (const char *name : {"TMP", "TMPDIR", "TEMP"}) {
        // True for unset and for empty, so with TMP empty and TMPDIR "/var/tmp" the result is
        // "/var/tmp/".
        if (!qEnvironmentVariableIsEmpty(name))
            return WithSlash(QString::fromLocal8Bit(qgetenv(name)));
    }
    return QStringLiteral("/tmp/");
}

std::unique_ptr<QTemporaryFile> NewTempFile(const QString &Suffix)
{
    if (folders.Temp.isEmpty())
        return nullptr;
    // open() creates the file and replaces the X's with a unique part, keeping Suffix at the end.
    // The caller owns the object, and destroying it removes the file.
    auto file = std::make_unique<QTemporaryFile>(folders.Temp + QStringLiteral("XXXXXX") + Suffix);
    if (!file->open())
        return nullptr;
    return file;
}
