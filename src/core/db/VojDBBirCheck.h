#pragma once
// Databases from outside the program (a restored backup, an import file)
// are checked before they are used: a damaged file, or one holding a
// trigger or a view (which would run the file's own statements when the
// program writes), is never taken; a file that is to replace the record
// database must also have the program's tables and columns and take new
// records.
#include <QString>

class TSQLiteConnection;

struct TSQLiteFileFault
{
    enum TKind { None, Damaged, Object };
    TKind Kind = None;
    QString Name; // the trigger or view, for Object
    bool Ok() const { return Kind == None; }
};

// Runs SQLite's full integrity check (every index against its table) and
// looks for triggers and views on the open Connection.
TSQLiteFileFault CheckOutsideDatabase(TSQLiteConnection &Connection);

// Why the database file Path cannot take the place of the record database,
// in the user's words; empty when it can. Path must be a private copy: a
// sound file of an older layout is brought to the current one there (what
// opening the record database would do next), then every table of the
// layout must be present with exactly its columns, keyed by an integer
// "iKey", and accept a new row (tried and rolled back). A file of the
// oldest layout (keyed by "pk") passes once it is sound: opening converts
// it into a new database.
QString RestoredBirDBFault(const QString &Path);
