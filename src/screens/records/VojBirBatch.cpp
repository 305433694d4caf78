/*
 * Deletes or regroups several birth records by key. Deletion is all or nothing, while moves are
 * independent and are counted one by one.
 */
#include "screens/records/VojBirBatch.h"

#include "core/db/VojSQLite.h"

void DeleteBirs(TSQLiteConnection &Connection, const QList<int> &Keys)
{
    TSQLiteTransaction transaction(Connection);
    for (const int key : Keys)
        Connection.Exec(QStringLiteral("DELETE FROM Bir WHERE iKey=:iKey"), {{QStringLiteral("iKey"), key}});
    transaction.Commit();
}

TBirMoveResult MoveBirsToGroup(TSQLiteConnection &Connection, const QList<int> &Keys, int Group)
{
    TBirMoveResult result;
    for (const int key : Keys) {
        try {
            Connection.Exec(QStringLiteral("UPDATE Bir SET iGroup=:iGroup WHERE iKey=:iKey"),
                            {{QStringLiteral("iGroup"), Group}, {QStringLiteral("iKey"), key}});
            TSQLiteQuery changed;
            // SQLite's changes() gives the rows of the last UPDATE: 1 for a key that exists, even
            // if it was in the group already, and 0 for an unknown key.
            changed.Open(Connection, QStringLiteral("SELECT changes()"));
            result.Moved += int(changed.AsInteger(0));
        } catch (const EVojDBError &) {
            ++result.Failed;
        }
    }
    return result;
}
