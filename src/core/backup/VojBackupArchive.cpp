#include "core/backup/VojBackupArchive.h"

#include "core/backup/VojDurable.h"
#include "core/backup/VojZipArchive.h"

#include "foundation/lang/VojLangWords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

QString ExtensionOf(TBackupType Type)
{
    return Type == TBackupType::Export || Type == TBackupType::Import ? QStringLiteral(".bir") : QStringLiteral(".zip");
}

// Bare file names of Folder matching Mask, sorted ignoring case.
QStringList FilesMatching(const QString &Folder, const QString &Mask)
{
    return QDir(Folder).entryList({Mask}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
}

bool IsBareName(const QString &Name)
{
    return !Name.isEmpty() && Name != QLatin1String(".") && Name != QLatin1String("..") &&
           !Name.contains(QLatin1Char('/')) && !Name.contains(QLatin1Char('\\')) && !Name.contains(QChar(0));
}

} // namespace

QString DateFileName(const QDate &Today)
{
    return QStringLiteral("%1%2%3.zip")
        .arg(Today.year(), 4, 10, QLatin1Char('0'))
        .arg(Today.month(), 2, 10, QLatin1Char('0'))
        .arg(Today.day(), 2, 10, QLatin1Char('0'));
}

QString BackupArchiveName(const QString &Typed, TBackupType Type, const QDate &Today)
{
    const QString name = Typed.trimmed();
    if (name.isEmpty())
        return Type == TBackupType::Export ? QString::fromLatin1(ExportArchiveName) : DateFileName(Today);
    const QString ext = ExtensionOf(Type);
    return name.endsWith(ext, Qt::CaseInsensitive) ? name : name + ext;
}

QStringList BackupArchiveList(const QString &Folder, TBackupType Type)
{
    QStringList masks;
    if (Type == TBackupType::Restore)
        masks = {QStringLiteral("*.zip"), QStringLiteral("*.sqlite")};
    else if (Type == TBackupType::Import)
        masks = {QStringLiteral("*.bir")};
    if (masks.isEmpty())
        return {};
    QDir dir(Folder);
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    // The extension is compared ignoring case, as the names are typed.
    QStringList found;
    for (const QString &name : dir.entryList()) {
        for (const QString &mask : masks)
            if (name.endsWith(mask.mid(1), Qt::CaseInsensitive)) {
                found << name;
                break;
            }
    }
    return found;
}

bool DeleteBackupArchive(const QString &Folder, const QString &Name)
{
    if (!IsBareName(Name))
        return false;
    const QString path = QDir(Folder).filePath(Name);
    return QFileInfo(path).isFile() && QFile::remove(path);
}

QStringList BackupEntryNames(const QString &UserFolder, TBackupType Type, const TBackupItems &Items)
{
    const QString exportName = QString::fromLatin1(ExportFileName);
    if (Type == TBackupType::Export)
        return QFileInfo(QDir(UserFolder).filePath(exportName)).isFile() ? QStringList{exportName} : QStringList{};
    static const char *const masks[3] = {"VojBir*.*", "*.set", "VojWord*.*"};
    QStringList names;
    for (int i = 0; i < 3; ++i)
        if (Items[i])
            names << FilesMatching(UserFolder, QLatin1String(masks[i]));
    // An export's working file and a restore's temporary files are no part
    // of the user's data.
    names.removeAll(exportName);
    names.removeIf([](const QString &Name) { return Name.startsWith(QLatin1String(RestoreTempPrefix)); });
    return names;
}

TBackupResult WriteBackupArchive(const QString &ArchivePath, const QString &UserFolder, TBackupType Type,
                                 const TBackupItems &Items)
{
    TBackupResult result;
    const QStringList names = BackupEntryNames(UserFolder, Type, Items);
    if (names.isEmpty()) {
        result.Error = Translate(QStringLiteral("BackupNothing"));
        return result;
    }
    const QFileInfo place(ArchivePath);
    const QString pending = place.dir().filePath(QLatin1String(BackupTempPrefix) + place.fileName());
    TZipWriter zip;
    if (!zip.Create(pending)) {
        result.Error = zip.Error();
        return result;
    }
    for (const QString &name : names)
        if (!zip.AddFile(QDir(UserFolder).filePath(name), name)) {
            result.Error = zip.Error();
            return result; // the writer discards the archive
        }
    if (!zip.Commit()) {
        result.Error = zip.Error();
        return result;
    }
    if (!SyncToDisk(pending) ||
        std::rename(QFile::encodeName(pending).constData(), QFile::encodeName(ArchivePath).constData()) != 0) {
        QFile::remove(pending);
        result.Error = QStringLiteral("Cannot write the archive \"%1\"").arg(QDir::toNativeSeparators(ArchivePath));
        return result;
    }
    SyncToDisk(place.absolutePath());
    result.Ok = true;
    result.Files = int(names.size());
    return result;
}

void RemoveStaleBackupFiles(const QString &Folder)
{
    const QDir folder(Folder);
    for (const QString &name : folder.entryList({QLatin1String(BackupTempPrefix) + QLatin1Char('*')},
                                                QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(folder.filePath(name));
}
