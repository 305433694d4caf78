#pragma once
// A dictionary from outside (a restored backup) is checked before it takes
// the place of the user's dictionary, as a record database is: sound, of
// no later layout, no trigger or view, the program's own columns with
// their types, and no value larger than the program itself stores.
#include <QString>

// Why the database file Path cannot take the place of the dictionary, in
// the user's words; empty when it can. The reasons name the file as Shown
// (the file the user chose).
QString RestoredWordDBFault(const QString &Path, const QString &Shown);
