#pragma once
// The routines through which every SQLite database of the system is
// reached. They keep no state: the caller owns the connection variable and,
// for queries, the query variable (an empty variable means none).
#include "core/db/VojSQLite.h"

#include <memory>

using TSQLiteConnectionPtr = std::unique_ptr<TSQLiteConnection>;
using TSQLiteQueryPtr = std::unique_ptr<TSQLiteQuery>;

// Parameters of a short-lived connection on Path: normal locking (locks are
// released after each statement) and a missing file is created when the
// connection opens. Does not open it.
void SetSQLiteParams(TSQLiteConnection &Connection, const QString &Path);

// Creates a connection in an empty variable and opens it on Path when that
// file exists; never creates a file. A variable that holds a connection is
// opened again with its own parameters. A failure to open is not reported:
// the connection stays closed (see Connected()).
void OpenSQLite(TSQLiteConnectionPtr &Connection, const QString &Path);
// Closes and frees the connection and empties the variable; an empty
// variable is left alone.
void CloseSQLite(TSQLiteConnectionPtr &Connection);

// Executes a statement that returns no rows; errors are raised.
void ExecSQLText(TSQLiteConnection &Connection, const QString &SQL, const TSQLParams &Params = {});

// The general runner. A text holding "SELECT " (any case, anywhere) is
// opened as a query into Query, creating it when the variable is empty; on a
// missing or closed connection nothing is run and the answer is true. A
// query that cannot be opened empties the variable and answers false. Any
// other text is executed, its errors raised.
bool RunSQL(TSQLiteConnection *Connection, TSQLiteQueryPtr &Query, const QString &SQL, const TSQLParams &Params = {});

// True when Query exists and holds at least one row.
bool HasQueryRecords(const TSQLiteQuery *Query);
