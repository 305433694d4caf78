/*
 * Helpers around the SQLite wrapper that act on connection and query variables held by the caller.
 * RunSQL sorts a text by its content: one with a select fills the caller's query, another goes
 * through ExecSQLText. Failures differ by path: OpenSQLite and the query path swallow the database
 * error, executing a statement lets it through.
 */
#include "core/db/VojDB.h"

#include <QFileInfo>

void SetSQLiteParams(TSQLiteConnection &Connection, const QString &Path)
{
    Connection.Params().Database = Path;
    Connection.Params().LockingMode = TSQLiteLockingMode::Normal;
    // CreateOrUpgradeBirDB relies on this to start a new file.
    Connection.Params().FailIfMissing = false;
}

void OpenSQLite(TSQLiteConnectionPtr &Connection, const QString &Path)
{
    if (!Connection) {
        Connection = std::make_unique<TSQLiteConnection>();
        if (!QFileInfo(Path).isFile())
            return;
        Connection->Params().Database = Path;
    }
    try {
        Connection->Open();
    } catch (const EVojDBError &) {
        // The owner tests Connected(); a file that cannot be opened simply
        // leaves the connection closed.
    }
}

void CloseSQLite(TSQLiteConnectionPtr &Connection)
{
    if (!Connection)
        return;
    Connection->Close();
    Connection.reset();
}

void ExecSQLText(TSQLiteConnection &Connection, const QString &SQL, const TSQLParams &Params)
{
    Connection.Exec(SQL, Params);
}

bool RunSQL(TSQLiteConnection *Connection, TSQLiteQueryPtr &Query, const QString &SQL, const TSQLParams &Params)
{
    if (!SQL.toUpper().contains(QStringLiteral("SELECT "))) {
        if (!Connection)
            throw EVojDBError(QStringLiteral("Database error: the database is not open"));
        ExecSQLText(*Connection, SQL, Params);
        return true;
    }
    // Query stays as it was, so true alone does not mean there are rows to read.
    if (!Connection || !Connection->Connected())
        return true;
    try {
        if (!Query)
            Query = std::make_unique<TSQLiteQuery>();
        Query->Open(*Connection, SQL, Params);
    } catch (const EVojDBError &) {
        // Rows of an earlier query must not pass for the result of the failed one.
        Query.reset();
        return false;
    }
    return true;
}

bool HasQueryRecords(const TSQLiteQuery *Query)
{
    return Query && !Query->IsEmpty();
}
