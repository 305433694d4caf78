#pragma once
// Brings a record database file to the current layout (VojDBBirSchema.h).
#include <QString>

class TSQLiteConnection;
struct TVojBirTable;

// Creates the file when it is missing, creates missing tables and indexes,
// adds the columns an older file lacks, brings back the rows of a table that
// an interrupted upgrade of an older version left moved aside, rebuilds
// tables whose layout is too old to be extended, makes the photo thumbnails once when their column is
// new, and with WithSamples stores the sample records. All of it is one
// transaction: on any failure (raised as EVojDBError) the file is left as it
// was, and the next run starts over. A file of the current layout is not
// written at all.
void CreateOrUpgradeBirDB(const QString &FileName, bool WithSamples);

// Whether the database on Connection already has the current layout, so
// that the upgrade would change nothing: read from the schema in one
// statement, without writing. False for anything the upgrade would touch,
// and for anything unusual it would leave alone.
bool IsCurrentBirLayout(TSQLiteConnection &Connection);

// Whether Table on Connection holds what the program's own definition of it
// never has and its writes may fail on: a generated column, a CHECK
// clause, a NOT NULL, key, UNIQUE or reference the program does not
// declare. Read from what SQLite reports of the table (its columns, its
// references, its indexes and the program it compiles for an insert)
// against what it reports of the table made from the program's own
// statement; true also when SQLite cannot compile an insert into it. The
// upgrade rebuilds such a table with the program's own definition.
bool HasForeignColumnRules(TSQLiteConnection &Connection, const TVojBirTable &Table);

// Whether a declared column type is one that older layouts used for long
// text (TEXT, MEMO, CLOB and the like); NVARCHAR is not.
bool IsLongTextType(const QString &DeclType);
