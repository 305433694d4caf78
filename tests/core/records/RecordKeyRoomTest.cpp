// A table whose key counter reached the top of the program's 32-bit keys
// refuses a new record with a message and writes nothing, where the key
// would otherwise wrap to a negative number.
#include "support/CoreTestEnv.h"

#include "core/db/VojDB.h"
#include "core/db/VojDBSoft.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/cmdj/VojCMDJ.h"
#include "foundation/lang/VojLangWords.h"

#include <functional>
#include <memory>

namespace {

// Owns a TVojSoft with one stored person; db is a plain pointer to the connection that soft hands
// out, so it serves only while soft lives.
class RecordKeyRoomTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        soft = std::make_unique<TVojSoft>(1, true);
        db = soft->VojDB->VojBirDB();
        TMyData first;
        // The person is stored while the Bir counter still has room. The BirCMDJ case needs this
        // key, and once the Bir case has run no further person can be added.
        person = soft->VojDB->MyDataToDB(first, true, 0);
    }
    qint64 Count(const QString &Table) const
    {
        TSQLiteQuery count;
        count.Open(*db, QStringLiteral("SELECT count(*) FROM %1").arg(Table));
        return count.AsInteger(0);
    }
    // Sets Table's counter (the row is made when the table has none).
    void SetCounter(const QString &Table, qint64 Seq) const
    {
        // sqlite_sequence has no unique constraint on name, so an insert alone would leave a
        // second row beside the old counter.
        db->Exec(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = :t"), {{QStringLiteral("t"), Table}});
        db->Exec(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (:t, :s)"),
                 {{QStringLiteral("t"), Table}, {QStringLiteral("s"), Seq}});
    }

    std::unique_ptr<TVojSoft> soft;
    TSQLiteConnection *db = nullptr;
    int person = 0;
};

TEST_F(RecordKeyRoomTest, TheLastKeyIsHandedOutAndTheNextNewRecordIsRefusedWithNothingWritten)
{
    TMyData d;
    TMyCMDJ cmdj;
    const struct
    {
        const char *Table;
        std::function<int()> Write;
    } cases[] = {
        {"Bir", [&] { return soft->VojDB->MyDataToDB(d, true, 0); }},
        {"BirCMDJ", [&] { return soft->MyCMDJToDB(cmdj, person, true); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Table);
        const QString table = QLatin1String(c.Table);
        // AUTOINCREMENT goes one above the counter: 2147483646 gives 2147483647, the largest
        // 32-bit int, and the next key would be 2147483648.
        SetCounter(table, 2147483646);
        EXPECT_EQ(c.Write(), 2147483647);
        // Counted after the last allowed write, so only the refused one could change the number.
        const qint64 before = Count(table);
        try {
            c.Write();
            ADD_FAILURE() << "a key beyond 32 bits was handed out";
        } catch (const EVojDBError &e) {
            // The translated text holds %s for the table, so the refusal has to name the table
            // that is full.
            EXPECT_EQ(e.Message(), Translate(QStringLiteral("RecordKeysFull")).replace(QLatin1String("%s"), table));
        }
        EXPECT_EQ(Count(table), before);
        TSQLiteQuery keys;
        keys.Open(*db, QStringLiteral("SELECT min(iKey), max(iKey) FROM %1").arg(table));
        // A key that wrapped would show here as a negative minimum.
        EXPECT_GE(keys.AsInteger(0), 1);
        EXPECT_EQ(keys.AsInteger(1), 2147483647);
    }
}

} // namespace
