#pragma once
// Restoring a backup archive into the user folder. Only the known files are
// taken from an archive: "VojBir.sqlite", "VojBirGroup.dat" and
// "VojWord.sqlite" at its top level or under "Data/", the settings files
// ("SysOp<n>.set", "MpOp<n>.set") and "VojBirExport.sqlite" at its top
// level, each named exactly so; any other entry, and so any name with a
// folder part, "..", or an absolute path, is left in the archive. A wanted
// entry that is a symbolic link, or that inflates beyond the limits (the
// bytes that come out count, not the sizes the archive declares), refuses
// the archive. Every entry goes first to a temporary file ".VojRestore_*"
// beside its target and is checked there: a record database must be one
// this program made and opens, a settings file a settings document. Only
// then do the files take their places, by renames that a journal records
// (VojRestoreJournal.h): when one of them cannot, or the program is killed
// in between, every file goes back as it was.
#include "core/backup/VojBackupArchive.h"
#include "core/backup/VojRestoreJournal.h"

#include <functional>
#include <utility>

// The record database's copy kept whenever a restore replaces it.
inline constexpr char BirDBBackupFileName[] = "VojBir.sqlite.bak";

// The points of a restore's commit, each reached once it is on disk.
enum class TRestoreStep { JournalWritten, Committed };

// What a restore uses to move its files (the system's rename unless given;
// it moves them only through it) and whom it tells of each step it reached;
// tests stop a restore there as a kill would.
struct TRestoreHooks
{
    TRestoreHooks(TRenameFile RenameFile = {}, std::function<void(TRestoreStep)> Reached = {})
        : Rename(std::move(RenameFile)), Step(std::move(Reached))
    {
    }
    TRenameFile Rename;
    std::function<void(TRestoreStep)> Step;
};

// Restores Source (an archive of the folder's list, or a file chosen
// anywhere) into UserFolder: the checked Items in Restore mode, the export
// file in Import mode. In Restore mode a Source named "*.sqlite" that is not
// a zip archive replaces the record database when it is one. Script and
// style names of a restored settings file that lead out of their folders are
// dropped. An archive with nothing to restore fails with that reason.
TBackupResult RestoreBackupArchive(const QString &Source, const QString &UserFolder, TBackupType Type,
                                   const TBackupItems &Items, const TRestoreHooks &Hooks = {});

// Why Source cannot be restored at all (no file, or neither a zip archive nor,
// in Restore mode, a "*.sqlite" file), checked before the user is asked;
// empty when it can be tried. What the archive holds is checked by the
// restore itself.
QString RestoreSourceFault(const QString &Source, TBackupType Type);

// Settles a restore that was stopped while it ran (the program was killed):
// by its journal, the moves of one not committed are undone and those of a
// committed one kept; then its temporary files are removed, and a file an
// older version had moved aside goes back to its name when nothing took
// that name. Run before the record database opens. A journal that could
// not be trusted is kept aside, not replayed: the answer is then what the
// user is told, else it is empty.
QString RemoveStaleRestoreFiles(const QString &UserFolder);
