// Conversion of a record database of the oldest layout on real files: every
// person carried over through the normal record write, the groups written
// to the group file in its exact bytes, the old file kept as it was, and a
// conversion that fails leaving the old database in place.
#include "core/db/VojDBSoft.h"

#include "DbTestSupport.h"
#include "support/TempHome.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "calendar/zone/VojTimeZone.h"
#include "engines/base/VojMyData.h"
#include "foundation/platform/VojFolders.h"

#include <QDir>

namespace {

const char *const OldBir =
    "CREATE TABLE Bir (pk INTEGER PRIMARY KEY, iGroup INTEGER, tMyName TEXT, iSurName INTEGER, iSex INTEGER, "
    "iYearMode INTEGER, iYear INTEGER, iMonth INTEGER, iDay INTEGER, iHour INTEGER, iMinute INTEGER, iEM INTEGER, "
    "iHourGood INTEGER, tMyMemo TEXT, iMyFG0 INTEGER, iMyFG1 INTEGER, iMyFG2 INTEGER, iMyFG3 INTEGER, "
    "iMyBgSUS0 INTEGER, iMyBgSUS1 INTEGER, iMyBgSUS2 INTEGER, iMyBgSUS3 INTEGER, iMyBgSUS4 INTEGER, "
    "iMyBgDU INTEGER, iMyGvMainGon INTEGER, tMyData TEXT, tNotCarried TEXT);"
    // A solar record in group 0, a four-pillar record, a record whose
    // settings fragment lacks the month and day, and one whose fragment is
    // not valid XML.
    "INSERT INTO Bir VALUES (1, 0, '王大明', 1, 1, 1, 1980, 5, 6, 7, 30, 0, 0, 'line a\r\nline b', "
    "1, 2, 3, 4, 0, 1, 2, 3, 4, 6, 2, '', 'dropped');"
    "INSERT INTO Bir VALUES (2, 2, '歐陽修', 2, 1, 2, 1984, 3, 1, 0, 0, 0, 1, NULL, "
    "11, 12, 13, 14, 4, 3, 2, 1, 0, 5, 7, '<MySet>\r\n<MonthGv Data=\"5\"/>\r\n<DayGv Data=\"12\"/>\r\n</MySet>', '');"
    "INSERT INTO Bir VALUES (3, 1, 'A \"quoted\" name', 1, 0, 0, 1975, 8, 15, 12, 0, 1, 0, '', "
    "0, 0, 0, 0, -1, -1, -1, -1, -1, 9, 3, '<MySet><Other Data=\"1\"/></MySet>', '');"
    "INSERT INTO Bir VALUES (4, 1, 'broken', 1, 0, 1, 1999, 12, 31, 23, 59, 0, 0, '', "
    "0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, '<MySet><MonthGv Data=\"3\"', '');";

const char *const OldGroups =
    "CREATE TABLE BirGroup (iKey INTEGER PRIMARY KEY, tItem TEXT, iLastBir INTEGER, iOrder INTEGER);"
    "INSERT INTO BirGroup VALUES (5, 'Family \"A\" & co', 2, 2), (0, '朋友 <friends>', 0, 1), (12, 'work', 7, 3);";

class ConvertTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!DefaultTimeZone)
            DefaultTimeZone = std::make_unique<TVojTimeZone>();
        ASSERT_TRUE(QDir().mkpath(UserFolder()));
        birPath_ = UserFolder() + QStringLiteral("VojBir.sqlite");
    }
    QStringList Q(const QString &SQL) const { return dbtest::Rows(birPath_, SQL); }

    TempHome home_;
    QString birPath_;
};

QByteArray Utf16LeWithBom(const QString &Text)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : Text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

TEST_F(ConvertTest, EveryPersonAndGroupIsCarriedOverAndTheOldFileKept)
{
    dbtest::Exec(birPath_, QString::fromUtf8(OldBir) + QString::fromUtf8(OldGroups));
    const QByteArray original = dbtest::FileBytes(birPath_);
    {
        TVojDB db;
        db.OpenDB();
        EXPECT_EQ(db.BirRecordCount(), 4); // and no sample records
    }
    EXPECT_EQ(dbtest::FileBytes(UserFolder() + QStringLiteral("_._")), original);
    EXPECT_FALSE(QFile::exists(birPath_ + QStringLiteral(".new")));
    EXPECT_EQ(Q(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('Bir')")), QStringList({"71"}));

    EXPECT_EQ(Q(QStringLiteral("SELECT iKey, iGroup, tName, iSurName, iSex, iUseFG, iHourGood, tMemo, iYearFG, "
                               "iMonthFG, iDayFG, iHourFG, iMonthGv, iDayGv FROM Bir ORDER BY iKey")),
              // Given by pillars, the old pillars are carried over; given by a
              // date, the birth moment's own are stored (王大明, born 1980-05-06
              // 07:30: 庚申 辛巳 ...).
              QStringList({QString::fromUtf8("1|1|王大明|1|1|0|0|line a\nline b\n|57|18|16|5|0|0"),
                           QString::fromUtf8("2|3|歐陽修|2|1|1|1||11|12|13|14|5|12"),
                           QString::fromUtf8("3|2|A \"quoted\" name|1|0|0|0||52|22|6|7|1|1"),
                           QString::fromUtf8("4|2|broken|1|0|0|0||16|13|54|49|1|1")}));

    // The solar record keeps its moment; its birthday number matches it.
    EXPECT_EQ(Q(QStringLiteral("SELECT rBirDate, iYearDays FROM Bir WHERE iKey = 1")),
              QStringList({QStringLiteral("%1|127").arg(EncodeDayNumber(1980, 5, 6) + 7.5 / 24, 0, 'g', 17)}));

    // The person's chart settings went into the settings text.
    const QString settings1 = dbtest::Scalar(birPath_, QStringLiteral("SELECT tData FROM Bir WHERE iKey = 1"));
    const QString settings2 = dbtest::Scalar(birPath_, QStringLiteral("SELECT tData FROM Bir WHERE iKey = 2"));
    EXPECT_NE(settings1, settings2);
    {
        TMyData one, two;
        one.SetDataXML(settings1);
        two.SetDataXML(settings2);
        EXPECT_EQ(one.MyBgSUS, (std::array<int, 5>{0, 1, 2, 3, 4}));
        EXPECT_EQ(one.MyBgDU, -1); // not a four-pillar record
        EXPECT_EQ(one.MyGvMain, 2);
        EXPECT_EQ(two.MyBgSUS, (std::array<int, 5>{4, 3, 2, 1, 0}));
        EXPECT_EQ(two.MyBgDU, 5);
        EXPECT_EQ(two.MyGvMain, 7);
    }

    // The four-pillar record is stored at 0:00 of the old month and day
    // numbers in the lunar year of its old date. Those numbers are the
    // person's lunar month and day (the star-palace chart of a person entered
    // by pillars reads them as such), so they set a lunar date: date kind 0
    // of the date object. Read as a solar 12 May they would put the person
    // in lunar month 4 of 1984 and the two would disagree.
    TVojDate old(0, false);
    old.SetVojDate(1, 1984, 3, 1, 0, 0, 0, 0);
    TVojDate stored(dbtest::Scalar(birPath_, QStringLiteral("SELECT rBirDate FROM Bir WHERE iKey = 2")).toDouble(),
                    false);
    EXPECT_EQ(stored.Year_(), old.Year_());
    EXPECT_EQ(stored.Month_(), 5);
    EXPECT_EQ(stored.Day_(), 12);
    EXPECT_EQ(stored.EMonth(), 0);
    EXPECT_FALSE(stored.Month() == 5 && stored.Day() == 12) << "not the solar 12 May";
    EXPECT_EQ(stored.Hour(), 0);
    EXPECT_EQ(stored.Minute(), 0);

    const QString groups = QString::fromUtf8(
        "<?xml version=\"1.0\"?>\n<BirGroup>\n"
        " <0 Name=\"朋友 &lt;friends&gt;\" Last=\"0\" Add=\"\" Zip=\"\" Tel=\"\" Memo=\"\"/>\n"
        " <5 Name=\"Family &quot;A&quot; &amp; co\" Last=\"2\" Add=\"\" Zip=\"\" Tel=\"\" Memo=\"\"/>\n"
        " <12 Name=\"work\" Last=\"7\" Add=\"\" Zip=\"\" Tel=\"\" Memo=\"\"/>\n"
        "</BirGroup>\n");
    EXPECT_EQ(dbtest::FileBytes(UserFolder() + QStringLiteral("VojBirGroup.dat")), Utf16LeWithBom(groups));
}

TEST_F(ConvertTest, ConvertedDatabaseIsLeftAloneOnLaterStarts)
{
    dbtest::Exec(birPath_, QString::fromUtf8(OldBir) + QString::fromUtf8(OldGroups));
    {
        TVojDB db;
        db.OpenDB();
    }
    const QString groupFile = UserFolder() + QStringLiteral("VojBirGroup.dat");
    ASSERT_TRUE(QFile::remove(groupFile));
    const QByteArray converted = dbtest::FileBytes(birPath_);
    TVojDB db;
    db.OpenDB();
    EXPECT_EQ(db.BirRecordCount(), 4);
    db.CloseDB();
    EXPECT_EQ(dbtest::FileBytes(birPath_), converted);
    EXPECT_FALSE(QFile::exists(groupFile));
}

TEST_F(ConvertTest, FailedConversionLeavesTheOldDatabaseToConvertAgain)
{
    // Without the group table the conversion fails after the persons were
    // copied: the old database must still be the one in place.
    dbtest::Exec(birPath_, QString::fromUtf8(OldBir));
    const QByteArray original = dbtest::FileBytes(birPath_);
    {
        TVojDB db;
        EXPECT_THROW(db.OpenDB(), EVojDBError);
        EXPECT_EQ(db.VojBirDB(), nullptr);
    }
    EXPECT_EQ(dbtest::FileBytes(birPath_), original);
    EXPECT_FALSE(QFile::exists(birPath_ + QStringLiteral(".new")));
    EXPECT_FALSE(QFile::exists(UserFolder() + QStringLiteral("VojBirGroup.dat")));

    dbtest::Exec(birPath_, QString::fromUtf8(OldGroups));
    TVojDB db;
    db.OpenDB();
    EXPECT_EQ(db.BirRecordCount(), 4);
}

TEST_F(ConvertTest, OldRowMissingAReadColumnFailsTheConversion)
{
    dbtest::Exec(birPath_, QStringLiteral("CREATE TABLE Bir (pk INTEGER PRIMARY KEY, iGroup INTEGER, tMyName TEXT);"
                                          "INSERT INTO Bir VALUES (1, 0, 'x');") +
                               QString::fromUtf8(OldGroups));
    const QByteArray original = dbtest::FileBytes(birPath_);
    TVojDB db;
    EXPECT_THROW(db.OpenDB(), EVojDBError);
    EXPECT_EQ(dbtest::FileBytes(birPath_), original);
}

} // namespace
