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
// this program made, a settings file a settings document. Only then do the
// files take their places, and when one of them cannot, those already
// replaced are put back: a failed restore leaves every file as it was.
#include "core/backup/VojBackupArchive.h"

#include <functional>

// The record database's copy kept whenever a restore replaces it.
inline constexpr char BirDBBackupFileName[] = "VojBir.sqlite.bak";

// Moves the file From to To in one step, replacing To; false when it could
// not. The restore moves its files only through it.
using TRenameFile = std::function<bool(const QString &From, const QString &To)>;

// Restores Source (an archive of the folder's list, or a file chosen
// anywhere) into UserFolder: the checked Items in Restore mode, the export
// file in Import mode. In Restore mode a Source named "*.sqlite" that is not
// a zip archive replaces the record database when it is one. Script and
// style names of a restored settings file that lead out of their folders are
// dropped. An archive with nothing to restore fails with that reason.
// Rename defaults to the system's rename.
TBackupResult RestoreBackupArchive(const QString &Source, const QString &UserFolder, TBackupType Type,
                                   const TBackupItems &Items, const TRenameFile &Rename = {});

// Cleans up after a restore that was stopped while it ran (the program was
// killed): its temporary files are removed, and a file it had moved aside
// goes back to its name when nothing took that name. Run before the record
// database opens.
void RemoveStaleRestoreFiles(const QString &UserFolder);
