#pragma once
// Handing chosen persons to another installation: the export file is a copy
// of the record database pruned to those persons with their attachments and
// chart records; an import appends every person of such a file to the
// record database under new keys, with their rows re-keyed.
#include "core/db/VojSQLite.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// "VojBirExport.sqlite" in the user folder.
inline constexpr char BirExportFileName[] = "VojBirExport.sqlite";

// The chart kinds, in the order they are copied: table "Bir" + kind, its
// attachment table "Bir" + kind + "Attach" keyed by "i" + kind + "Key".
const QStringList &BirChartKinds();

// Writes the persons Keys of Source (with their attachments and chart
// records; no links and no date selections) to Path, whole or not at all:
// a consistent copy of the live database (VACUUM INTO, never the file
// itself) is pruned and compacted under a temporary name and only then
// takes the name Path. Raises EVojDBError; an earlier file at Path stays
// then.
void ExportBirs(TSQLiteConnection &Source, const QString &Path, const QList<int> &Keys);

// Called after each imported person; false stops the import (nothing is
// kept then).
using TBirImportProgress = std::function<bool(int Done, int Total)>;

struct TBirImportResult
{
    int Count = 0; // persons imported
    QString Error; // empty on success
    bool Ok() const { return Error.isEmpty(); }
};

// Appends every person of the export file Path to Target in group Group,
// in one transaction: new person keys, chart rows and attachments re-keyed,
// the "g<ID>" tag lines dropped (they name the other installation's groups).
// The file is opened read-only and defensively and must pass SQLite's
// integrity check, hold no views or triggers and have the tables and key
// columns of the layout; columns the record database lacks are skipped,
// columns the file lacks take their defaults. Keys of any size (those of
// another installation may exceed 32 bits) are followed. On any failure
// nothing is written and Error says why. The file itself is only read:
// it stays for another import.
TBirImportResult ImportBirs(TSQLiteConnection &Target, const QString &Path, int Group,
                            const TBirImportProgress &Progress = {});

// Tag text without any "g<ID>" line.
QString DropBirGroupTags(const QString &Tag);
