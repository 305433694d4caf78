#pragma once
// The program keeps record keys in 32-bit integers. A table whose counter
// reached the top would hand out keys that wrap, so every place that adds
// a record asks first whether its next key fits, and a database from
// outside must leave a good margin below the top.
#include <QString>

#include <limits>

class TSQLiteConnection;

inline constexpr qint64 MaxRecordKey = std::numeric_limits<qint32>::max();

// The largest key Table has handed out: its counter or its largest key,
// whichever is larger; 0 for none. Table is one of the program's own
// tables.
qint64 LastRecordKey(TSQLiteConnection &Connection, const QString &Table);

// Throws EVojDBError, in the user's words, when Table's next new row would
// get a key beyond MaxRecordKey; the caller then writes nothing.
void RequireKeyRoom(TSQLiteConnection &Connection, const QString &Table);
