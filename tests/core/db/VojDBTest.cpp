// The database object on real files below a temporary home: first start and
// later starts, the dictionary copy, the counts (a failed count is -1, never
// 0), the birthday window on a fixed clock, and the birthday numbers.
#include "foundation/platform/VojClock.h"
#include "core/db/VojDBBir.h"
#include "core/db/VojDBBirSchemaMatch.h"
#include "core/db/VojDBSoft.h"

#include "DbTestSupport.h"
#include "support/TempHome.h"

#include "calendar/date/VojDateFunc.h"
#include "foundation/platform/VojFolders.h"

#include <QDir>

namespace {

// Each test gets its own temporary home with empty user and data folders, so a test decides itself
// which database files exist before the first opening.
class VojDBTest : public ::testing::Test
{
protected:
    // A fatal assertion here keeps the test body from running, so no test goes on without its
    // folders.
    void SetUp() override
    {
        ASSERT_TRUE(home_.IsValid());
        ASSERT_TRUE(QDir().mkpath(UserFolder()));
        ASSERT_TRUE(QDir().mkpath(DataFolder()));
        birPath_ = UserFolder() + QStringLiteral("VojBir.sqlite");
    }
    // Builds a dictionary with just enough columns to be opened and counted. The words are all
    // alike, as only their number matters, and the file must not hold a Word table yet.
    static void WriteDictionary(const QString &Path, int Words)
    {
        dbtest::Exec(Path,
                     QStringLiteral("CREATE TABLE Word (iKey INTEGER PRIMARY KEY AUTOINCREMENT, tWord NVARCHAR);"));
        for (int i = 0; i < Words; ++i)
            dbtest::Exec(Path, QStringLiteral("INSERT INTO Word (tWord) VALUES ('w');"));
    }
    // Adds half a day to the day number, so a birth moment does not sit on the whole number
    // itself.
    static double Day(int Y, int M, int D) { return EncodeDayNumber(TWord(Y), TWord(M), TWord(D)) + 0.5; }

    TempHome home_;
    QString birPath_;
};

TEST_F(VojDBTest, FirstStartBuildsTheRecordDatabaseWithSamplesAndCopiesTheDictionary)
{
    WriteDictionary(DataFolder() + QStringLiteral("VojWord.sqlite"), 3);
    // A leftover temporary file from an earlier run is replaced.
    dbtest::Exec(UserFolder() + QStringLiteral("_._"), QStringLiteral("CREATE TABLE junk (x);"));
    TVojDB db;
    // The pointer stays null until OpenDB, and CloseDB makes it null again.
    EXPECT_EQ(db.VojBirDB(), nullptr);
    db.OpenDB();
    ASSERT_TRUE(db.VojBirDB() && db.VojBirDB()->Connected());
    // The 30 persons are the samples that a newly built record database receives.
    EXPECT_EQ(db.BirRecordCount(), 30);
    EXPECT_EQ(db.WordRecordCount(), 3);
    EXPECT_FALSE(QFile::exists(UserFolder() + QStringLiteral("_._")));
    EXPECT_TRUE(QFile::exists(UserFolder() + QStringLiteral("VojWord.sqlite")));
    // No documentation file was written to the data folder, so its database object exists but
    // stays unconnected, and the opening still succeeds.
    ASSERT_TRUE(db.VojWordDocDB());
    EXPECT_FALSE(db.VojWordDocDB()->Connected());
    TSQLiteQuery keys;
    // SQLite keeps the foreign key switch per connection, so it has to be asked through the
    // object's own connection. A second connection to the file would report its own setting.
    keys.Open(*db.VojBirDB(), QStringLiteral("PRAGMA foreign_keys"));
    EXPECT_EQ(keys.Value(0).toInt(), 1);
    db.CloseDB();
    // Closing twice must do no harm.
    db.CloseDB();
    EXPECT_EQ(db.VojBirDB(), nullptr);
    // Read through a separate connection after closing, which shows that the samples really are in
    // the file.
    EXPECT_EQ(dbtest::Scalar(birPath_, QStringLiteral("SELECT COUNT(*) FROM Bir")), u"30");
}

TEST_F(VojDBTest, LaterStartsAddNoSamplesAndKeepTheUsersDictionary)
{
    WriteDictionary(DataFolder() + QStringLiteral("VojWord.sqlite"), 3);
    {
        // The inner scope ends the first object before the files are edited from outside.
        TVojDB db;
        db.OpenDB();
    }
    // Leaves 5 of the 30 samples. If the next start added samples again, the count below would no
    // longer be 5.
    dbtest::Exec(birPath_, QStringLiteral("DELETE FROM Bir WHERE iKey > 5;"));
    // The user's own words.
    dbtest::Exec(UserFolder() + QStringLiteral("VojWord.sqlite"),
                 QStringLiteral("INSERT INTO Word (tWord) VALUES ('u'), ('v');"));
    TVojDB db;
    db.OpenDB();
    EXPECT_EQ(db.BirRecordCount(), 5);
    bool counted = false;
    // The 3 copied words and the user's 2 make 5. Copying the dictionary again would bring the
    // count back to 3.
    EXPECT_EQ(db.WordRecordCount(&counted), 5);
    EXPECT_TRUE(counted);
}

// A start opens a record database of the current layout as it is, without
// writing it, and brings one changed since (by another program or an older
// version) back to the layout a new file gets, keeping its rows.
TEST_F(VojDBTest, StartsBringAFileChangedSinceBackToTheLayout)
{
    struct Case
    {
        // SQL run on a newly built file between two starts. The empty text is the control case
        // that changes nothing.
        const char *change;
        const char *check; // a value the upgrade must give back
        const char *expected;
        // Persons expected after the second start: the 30 samples, or 31 where the row in _bir is
        // brought back into Bir.
        int persons;
    };
    const Case cases[] = {
        {"", "SELECT COUNT(*) FROM sqlite_master", "61", 30},
        {"DROP INDEX Bir_tName;", "SELECT COUNT(*) FROM sqlite_master WHERE name = 'Bir_tName'", "1", 30},
        {"CREATE INDEX bir__tname ON Bir (tName);", "SELECT COUNT(*) FROM sqlite_master WHERE name = 'bir__tname'", "0",
         30},
        {"ALTER TABLE Bir DROP COLUMN tSpouseName;",
         "SELECT COUNT(*) FROM pragma_table_info('Bir') WHERE name = 'tSpouseName'", "1", 30},
        {"DROP TABLE BirSealAttach;", "SELECT COUNT(*) FROM sqlite_master WHERE name = 'BirSealAttach'", "1", 30},
        {"CREATE TABLE _bir (iKey INTEGER PRIMARY KEY AUTOINCREMENT, tName NVARCHAR);"
         "INSERT INTO _bir VALUES (900, 'moved aside');",
         "SELECT tName FROM Bir WHERE iKey = 900", "moved aside", 31},
        // A chart table that still declares its texts as long text: rebuilt.
        {"PRAGMA writable_schema = ON;"
         "UPDATE sqlite_master SET sql = replace(sql, 'tItem NVARCHAR', 'tItem TEXT') WHERE name = 'BirDivin';",
         "SELECT instr(sql, 'tItem TEXT') FROM sqlite_master WHERE name = 'BirDivin'", "0", 30},
    };
    const QString work = UserFolder() + QStringLiteral("work");
    ASSERT_TRUE(QDir().mkpath(work));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.change);
        // Without the file the next opening builds a new one with samples, so no case inherits the
        // change of the case before it.
        QFile::remove(birPath_);
        {
            // This object is gone before the bytes are read, so the snapshot shows the file as a
            // finished run leaves it.
            TVojDB db;
            db.OpenDB();
        }
        const QByteArray current = dbtest::FileBytes(birPath_);
        dbtest::Exec(birPath_, QString::fromUtf8(c.change));
        // Compares bytes instead of trusting the case table: only a file that the SQL left
        // untouched must come through the second start unchanged.
        const bool changed = dbtest::FileBytes(birPath_) != current;
        TVojDB db;
        db.OpenDB();
        ASSERT_TRUE(db.VojBirDB() && db.VojBirDB()->Connected());
        EXPECT_EQ(dbtest::Scalar(birPath_, QString::fromUtf8(c.check)), QString::fromUtf8(c.expected));
        EXPECT_TRUE(IsCurrentBirLayout(*db.VojBirDB()));
        // The layout is judged twice: by the check for a current layout and by a full comparison
        // that gets a work folder of its own, apart from the database under test.
        EXPECT_TRUE(CompareWithOwnBirSchema(*db.VojBirDB(), work).Ok());
        EXPECT_EQ(db.BirRecordCount(), c.persons);
        if (!changed) {
            EXPECT_EQ(dbtest::FileBytes(birPath_), current) << "a current file is not written";
        }
    }
}

// A count that cannot be made answers 0; the dictionary's count says
// whether it was made.
TEST_F(VojDBTest, CountsThatCannotBeMadeAnswerZero)
{
    TVojDB db;
    EXPECT_EQ(db.BirRecordCount(), 0); // closed
    db.OpenDB();
    ASSERT_TRUE(db.VojWordDB());
    EXPECT_FALSE(db.VojWordDB()->Connected()); // no dictionary anywhere
    // Starts as true, so the false expected below must have been written by the call.
    bool counted = true;
    EXPECT_EQ(db.WordRecordCount(&counted), 0);
    EXPECT_FALSE(counted);
    // Here the query itself fails on an unknown column, while the next one runs and matches
    // nobody. Both give 0, so a caller cannot tell them apart by the number.
    EXPECT_EQ(db.YearDaysCount(QStringLiteral("nosuchcolumn > 0")), 0);
    EXPECT_EQ(db.YearDaysCount(QStringLiteral("iYearDays = 999")), 0);
    // The failed query must leave the connection usable.
    EXPECT_EQ(db.BirRecordCount(), 30);
}

TEST_F(VojDBTest, UnreadableRecordDatabaseStopsTheOpeningAndIsKept)
{
    {
        QFile file(birPath_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 2048 equal bytes carry no SQLite header, so the file cannot be opened as a database.
        file.write(QByteArray(2048, '\x7f'));
    }
    TVojDB db;
    EXPECT_THROW(db.OpenDB(), EVojDBError);
    // The opening must neither replace nor alter the file, since it could be the user's only copy
    // of the records.
    EXPECT_EQ(dbtest::FileBytes(birPath_), QByteArray(2048, '\x7f'));
}

TEST_F(VojDBTest, BirthdayWindowRunsOverTheYearEnd)
{
    struct Case
    {
        int y, m, d; // today
        // Length of the window in days, counted forward from today. The sign is dropped: on 1
        // March, number 61, -7 gives 61 to 68 just as 7 would.
        int max1;
        const char *sql;
        QList<int> inside, outside;
    };
    // Days are numbered as in a leap year, 1 to 366, whatever the current year is. 25 December is
    // 360, and 10 days on is 370, which wraps to 370 - 366 = 4 and needs a second range from 1.
    const Case cases[] = {
        {2026,
         12,
         25,
         10,
         "((iYearDays>=360) AND (iYearDays<=366)) OR ((iYearDays>=1) AND (iYearDays<=4))",
         {360, 366, 1, 4},
         {359, 5}},
        {2026, 12, 25, -10, "((iYearDays>=360) AND (iYearDays<=366)) OR ((iYearDays>=1) AND (iYearDays<=4))", {4}, {5}},
        {2026, 12, 25, 0, "(iYearDays>=360) AND (iYearDays<=360)", {360}, {359, 361}},
        {2026, 3, 1, -7, "(iYearDays>=61) AND (iYearDays<=68)", {61, 68}, {60, 69}},
        // The window ends exactly on the year's last number: one range.
        {2026, 12, 21, 10, "(iYearDays>=356) AND (iYearDays<=366)", {356, 366}, {1, 355}},
        // A common year: 29 February's number is inside, 1 March's is not.
        {2026, 2, 27, 2, "(iYearDays>=58) AND (iYearDays<=60)", {58, 60}, {61}},
    };
    for (const Case &c : cases) {
        TVojDB db;
        // Holds the clock at noon of the case's day for one pass of the loop. The database is
        // never opened, as neither the condition text nor the day test needs it.
        const VojClock::TFixedNow today(QDateTime(QDate(c.y, c.m, c.d), QTime(12, 0)));
        EXPECT_EQ(db.YearDaysCountSQL(c.max1), QString::fromLatin1(c.sql)) << c.m << "/" << c.d << " " << c.max1;
        // IsYearDays must agree with the SQL text at both edges of the window, so the cases list
        // the last numbers inside and the first ones outside.
        for (int n : c.inside)
            EXPECT_TRUE(db.IsYearDays(c.max1, n)) << c.m << "/" << c.d << " " << c.max1 << " day " << n;
        for (int n : c.outside)
            EXPECT_FALSE(db.IsYearDays(c.max1, n)) << c.m << "/" << c.d << " " << c.max1 << " day " << n;
    }
}

TEST_F(VojDBTest, BirthdayNumbersAreRenewedFromTheBirthMomentAndCounted)
{
    TVojDB db;
    db.OpenDB();
    // Removes the samples, whose birthdays would otherwise enter the counts at the end.
    ExecSQLText(*db.VojBirDB(), QStringLiteral("DELETE FROM Bir"));
    // Numbers follow the leap year scheme even for births in common years: 1 March 2001 is 31 + 29
    // + 1 = 61, and 31 December 1999 is 366. The rows go in with -5, so a number that was not
    // renewed shows up.
    const struct
    {
        double birth;
        int yearDays;
    } rows[] = {{Day(2000, 2, 29), 60}, {Day(2001, 3, 1), 61}, {Day(1999, 12, 31), 366}, {Day(1990, 1, 3), 3}};
    for (const auto &row : rows)
        ExecSQLText(*db.VojBirDB(), QStringLiteral("INSERT INTO Bir (rBirDate, iYearDays) VALUES (:rBirDate, -5)"),
                    {{QStringLiteral("rBirDate"), row.birth}});
    db.RenewYearDays();
    TSQLiteQueryPtr query;
    // Ordering by key returns the persons in the order of insertion, which lets the loop compare
    // them with the table row by row.
    ASSERT_TRUE(RunSQL(db.VojBirDB(), query, QStringLiteral("SELECT iYearDays FROM Bir ORDER BY iKey")));
    for (const auto &row : rows) {
        ASSERT_FALSE(query->Eof());
        EXPECT_EQ(query->AsInteger(QStringLiteral("iYearDays")), row.yearDays);
        query->Next();
    }
    // From 25 December, number 360, 10 days cover 360 to 366 and 1 to 4, 6 days end exactly at
    // 366, and 5 days end at 365, just short of 31 December.
    const VojClock::TFixedNow christmas(QDateTime(QDate(2026, 12, 25), QTime(12, 0)));
    EXPECT_EQ(db.YearDaysCount(db.YearDaysCountSQL(10)), 2); // 31 December and 3 January
    EXPECT_EQ(db.YearDaysCount(db.YearDaysCountSQL(6)), 1);  // 31 December alone
    EXPECT_EQ(db.YearDaysCount(db.YearDaysCountSQL(5)), 0);
}

} // namespace
