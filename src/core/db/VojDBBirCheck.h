#pragma once
// Databases from outside the program (a restored backup, an import file)
// are checked before they are used: a damaged file, or one holding a
// trigger or a view (which would run the file's own statements when the
// program writes), is never taken; a file that is to replace the record
// database must also open as the program opens it, hold only the
// program's own schema and take new records.
#include <QString>

class TSQLiteConnection;

struct TSQLiteFileFault
{
    enum TKind { None, Damaged, Object, Later };
    TKind Kind = None;
    QString Name; // the trigger or view, for Object
    bool Ok() const { return Kind == None; }
};

// The layout number (SQLite's user_version) that this program gives its
// databases; a file of a higher one comes from a later version.
inline constexpr qint64 OwnDatabaseLayout = 0;
// The largest single value (a text, a picture) a database from outside may
// hold: what the program itself lets a record's field take (the longest
// text a script makes).
inline constexpr int MaxOutsideValueBytes = 16 * 1024 * 1024;

// Looks for a later layout (Later), runs SQLite's full integrity check
// (every index against its table) and looks for triggers and views on the
// open Connection.
TSQLiteFileFault CheckOutsideDatabase(TSQLiteConnection &Connection);

// The words of the common checks' faults: a forbidden object (its name in
// "%s"), a damaged file or one without the expected table (the file's name).
struct TOutsideWords
{
    const char *Object;
    const char *Bad;
};

// Opens Outside on the file Path from outside (read-only, untrusted) and
// runs CheckOutsideDatabase, then looks for Table: the fault in the user's
// words (a later layout, a forbidden object, a damaged file or one without
// Table), naming the file as Name; empty when it passes. Raises
// EVojDBError when the file cannot be read.
QString OpenOutsideDatabase(TSQLiteConnection &Outside, const QString &Path, const QString &Name, const QString &Table,
                            const TOutsideWords &Words);

// Whether a row of Table holds a value, or all its values together, of more
// than MaxOutsideValueBytes bytes; read row by row, no value copied whole.
bool HasOversizedValue(TSQLiteConnection &Connection, const QString &Table);

// Why the database file Path cannot take the place of the record database,
// in the user's words; empty when it can. Path must be a private copy; it
// must be sound, of no later layout, hold no trigger or view and no value
// over MaxOutsideValueBytes. A copy of it in WorkFolder (an
// empty folder) is then opened exactly as the next start would open the
// record database, converting the oldest layout (keyed by "pk") or
// bringing an older one to the current layout, and must hold nothing but
// the program's own schema (VojDBBirSchemaMatch.h), accept a new row in
// every table (tried and rolled back), hold no row whose owner is missing
// (every owner the schema names, and SQLite's foreign-key check) and leave
// a margin of new keys below the 32-bit top in each table. A file that passes is brought to the current layout at
// Path as well, unless it has the oldest one (the start converts that).
// The reasons name the file as Shown (the file the user chose; Path's own
// name when empty), never the private copy.
QString RestoredBirDBFault(const QString &Path, const QString &WorkFolder, const QString &Shown = QString());
