#pragma once
// A record database from outside holds nothing but what the program itself
// creates: its schema is compared with the one a new record database gets.
#include <QString>

class TSQLiteConnection;

struct TBirSchemaFault
{
    enum TKind { None, Object, Table };
    TKind Kind = None;
    QString Name; // the foreign object, or the table that differs
    bool Ok() const { return Kind == None; }
};

// Compares the schema on Connection (a file already brought to the current
// layout) with the one CreateOrUpgradeBirDB gives a new file, made in
// WorkFolder: every index, trigger and view must be one of the program's,
// same name and same SQL, and so must every table be one of its tables; a
// table may only have its columns in another order (an upgrade appends the
// ones it adds), with no constraint, option or column definition of its
// own. Raises EVojDBError when a schema cannot be read.
TBirSchemaFault CompareWithOwnBirSchema(TSQLiteConnection &Connection, const QString &WorkFolder);
