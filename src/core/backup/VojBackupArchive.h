#pragma once
// The backup archives of the user's data: their names, the archives of a
// folder, and writing one. An archive is a zip file whose entries are the
// user folder's files under their bare names, each deflated: for a full
// backup the record files ("VojBir*.*"), then the settings ("*.set"), then
// the dictionary ("VojWord*.*"), each group in name order ignoring case; an
// export holds only "VojBirExport.sqlite", the export's working file, which
// no full backup holds. Widget-free; the caller closes
// the record database while an archive is written or restored.
#include <QDate>
#include <QString>
#include <QStringList>

#include <array>

// The four modes of the backup screen (ordinals 0 to 3).
enum class TBackupType { Backup, Restore, Export, Import };

// The data items: [0] birth records, [1] settings, [2] dictionary.
using TBackupItems = std::array<bool, 3>;

inline constexpr char ExportFileName[] = "VojBirExport.sqlite";
inline constexpr char ExportArchiveName[] = "VojBirExport.bir";
// The start of the names of a restore's temporary files in the user folder.
inline constexpr char RestoreTempPrefix[] = ".VojRestore_";
// The start of the name an archive is written under beside its place until
// it is whole (the zip library's own temporary file adds to that name).
inline constexpr char BackupTempPrefix[] = ".VojBackup_";

// The outcome of a backup or a restore: Files counts the files written.
struct TBackupResult
{
    bool Ok = false;
    int Files = 0;
    QString Error; // the reason of a failure, for the message
};

// Today's "yyyymmdd.zip".
QString DateFileName(const QDate &Today);

// The archive name for a typed name: trimmed; blank gives DateFileName
// (Backup) or "VojBirExport.bir" (Export); otherwise ".zip" or ".bir" is
// appended unless the name already ends in it, ignoring case.
QString BackupArchiveName(const QString &Typed, TBackupType Type, const QDate &Today);

// The archives of Folder that the reading mode offers, sorted by name
// ignoring case: ".zip" and ".sqlite" for Restore, ".bir" for Import;
// nothing for the writing modes.
QStringList BackupArchiveList(const QString &Folder, TBackupType Type);

// Deletes Folder's archive Name (a bare file name). False when it is
// missing, names something outside Folder, or cannot be removed.
bool DeleteBackupArchive(const QString &Folder, const QString &Name);

// The user folder's files that an archive of Type with Items holds, as bare
// names in archive order. An export holds "VojBirExport.sqlite" whatever the
// items say; a full backup never holds it.
QStringList BackupEntryNames(const QString &UserFolder, TBackupType Type, const TBackupItems &Items);

// Writes the archive ArchivePath (replacing an older one) from the files of
// UserFolder. The archive is built beside its place under a ".VojBackup_"
// name and takes its place only once every entry was written and flushed
// to disk: on any failure (a full disk, a file that cannot be read) the
// older archive stays and the result says why.
TBackupResult WriteBackupArchive(const QString &ArchivePath, const QString &UserFolder, TBackupType Type,
                                 const TBackupItems &Items);

// Removes what a backup killed while it wrote left in Folder (the files
// named ".VojBackup_*"). Run at start, when no backup is being written.
void RemoveStaleBackupFiles(const QString &Folder);
