#pragma once
// Restoring a backup archive into the user folder. Only the known files are
// taken from an archive: "VojBir.sqlite", "VojBirGroup.dat" and
// "VojWord.sqlite" at its top level or under "Data/", settings files named
// like "SysOp1.set" and "VojBirExport.sqlite" at its top level; any other
// entry, and so any name with a folder part, "..", or an absolute path, is
// left in the archive. Every entry goes first to a temporary file in the
// user folder; the files are replaced only once all of them were read
// whole, so a failed restore leaves every file as it was.
#include "core/backup/VojBackupArchive.h"

// The record database's copy kept when a restore replaces it with a
// database file.
inline constexpr char BirDBBackupFileName[] = "VojBir.sqlite.bak";

// True when FileName is an SQLite database with the table Bir that passes
// SQLite's quick check.
bool IsBirDatabase(const QString &FileName);

// Restores Source (an archive of the folder's list) into UserFolder: the
// checked Items in Restore mode, the export file in Import mode. In Restore
// mode a Source named "*.sqlite" that is not a zip archive replaces the
// record database when it is one; the replaced file stays as
// "VojBir.sqlite.bak". A "VojBir.sqlite" of an archive must be a record
// database as well. Script and style names of a restored settings file that
// lead out of their folders are dropped.
TBackupResult RestoreBackupArchive(const QString &Source, const QString &UserFolder, TBackupType Type,
                                   const TBackupItems &Items);
