// A script's record query sets the record connection read-only while it
// runs. When SQLite refuses that switch, the query does not run; when it
// refuses the switch back, the connection is opened again, so that the
// program's own saves are not refused from then on.
#include "ProgTestEnv.h"

#include "core/db/VojDB.h"
#include "core/db/VojSQLite.h"
#include "script/interpreter/VojProgRecords.h"

#include <sqlite3.h>

#include <memory>

namespace {

// Its statements are the switches' own lengths: "PRAGMA query_only = ON"
// takes 22 bytes, "PRAGMA query_only = OFF" 23, the query 17. A connection
// whose statements may be no longer than a limit refuses the longer ones.
const QString Query = QStringLiteral("SELECT * FROM Bir");

class RecordQueryConnectionTest : public ProgTest
{
protected:
    qint64 Persons(TSQLiteConnection &Db)
    {
        TSQLiteQuery count;
        count.Open(Db, QStringLiteral("SELECT count(*) FROM Bir"));
        return count.AsInteger(0);
    }
};

TEST_F(RecordQueryConnectionTest, ARefusedSwitchRunsNoQueryAndLeavesTheConnectionWriting)
{
    const struct
    {
        const char *Name;
        int Limit;
        bool Reopened;
    } cases[] = {
        {"read-only refused", 21, false},
        {"writing again refused", 22, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        TVojSoft records(1, true);
        TSQLiteConnection &db = *records.VojDB->VojBirDB();
        const qint64 before = Persons(db);
        sqlite3 *handle = db.Handle();
        sqlite3_limit(handle, SQLITE_LIMIT_SQL_LENGTH, c.Limit);

        QString why;
        EXPECT_EQ(RunRecordQuery(db, Query, why), nullptr);
        EXPECT_FALSE(why.isEmpty());
        if (!c.Reopened)
            sqlite3_limit(handle, SQLITE_LIMIT_SQL_LENGTH, 1000000);
        ASSERT_TRUE(db.Connected());
        // A new connection has the default limit, and writes.
        EXPECT_GT(sqlite3_limit(db.Handle(), SQLITE_LIMIT_SQL_LENGTH, -1), 1000);
        EXPECT_NO_THROW(db.Exec(QStringLiteral("INSERT INTO Bir (tName) VALUES ('saved')")));
        EXPECT_EQ(Persons(db), before + 1);
        // And the next query reads again.
        EXPECT_NE(RunRecordQuery(db, Query, why), nullptr) << why.toStdString();
    }
}

} // namespace
