/*
 * Moves person records between the Bir table and TMyData in both directions and checks what
 * arrives, what is left alone and what is reported as failed. Most tests put a raw row in with
 * Insert and load it through Read, which runs DBToMyData on a fresh TMyData. The TVojSoft of the
 * fixture is shared state: the DateOp flag of its current person decides how zoned dates are read,
 * and NowVojSoft decides which chart table is counted, so both are set before the call that
 * depends on them. The last part checks how a delivered word dictionary replaces the user's copy.
 */
#include "support/CoreTestEnv.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "calendar/zone/VojTimeZone.h"
#include "core/db/VojDBPhoto.h"
#include "core/db/VojDBSoft.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "foundation/xml/VojXMLError.h"

#include <QBuffer>

namespace {

class SoftRecords : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        soft = std::make_unique<TVojSoft>(1, true);
        db = soft->VojDB->VojBirDB();
    }
    void TearDown() override { soft.reset(); }

    // A Bir row with the given columns set; the others keep their defaults.
    int Insert(const TSQLParams &Params)
    {
        // The column names become the statement text and the values are bound to placeholders of
        // the same name: tName and iSex give "(tName,iSex) VALUES (:tName,:iSex)". Params must
        // hold at least one entry, since an empty list would give invalid SQL.
        QStringList names;
        for (const TSQLParam &p : Params)
            names << p.Name;
        db->Exec(QStringLiteral("INSERT INTO Bir (%1) VALUES (:%2)").arg(names.join(','), names.join(",:")), Params);
        // Has to be read before anything else is inserted on this connection, or it would give the
        // key of the later row.
        return int(db->LastInsertId());
    }
    std::unique_ptr<TSQLiteQuery> Row(int Key)
    {
        auto q = std::make_unique<TSQLiteQuery>();
        q->Open(*db, "SELECT * FROM Bir WHERE iKey=:iKey", {{"iKey", Key}});
        return q;
    }
    std::unique_ptr<TMyData> Read(int Key)
    {
        auto data = std::make_unique<TMyData>();
        // The temporary query from Row lives until the end of this statement, so it is still open
        // while DBToMyData reads from it. The false leaves out the chart computation.
        soft->DBToMyData(*Row(Key), *data, false);
        return data;
    }

    std::unique_ptr<TVojSoft> soft;
    // Not owned: the connection comes from soft->VojDB, so the pointer is of no use once TearDown
    // has reset soft.
    TSQLiteConnection *db = nullptr;
};

// Gives nearly each column a value of its own, so that two columns swapped in the reader show up
// as a wrong field.
TEST_F(SoftRecords, EveryColumnReachesItsField)
{
    QImage photo(32, 24, QImage::Format_RGB32);
    photo.fill(0xFF204080);
    // The quote, semicolon and dashes would break a statement built from text, and the last
    // character lies beyond 16 bits, so QString holds it as two units.
    const QString name = QString::fromUcs4(U"張'三; DROP TABLE Bir;--𠮷");
    // Half past two in the afternoon is 870 of 1440 minutes, so about 0.604 is added to the day
    // number.
    const double birth = EncodeDayNumber(1988, 8, 8) + (14 * 60 + 30) / 1440.0;
    // Only two settings differ from their defaults; they reach the row as the XML text in tData.
    TMyData settings;
    settings.MyBgDU = 4;
    settings.MyGvMain = 7;
    const int key = Insert({
        {"iGroup", 3},
        {"tNo", "A-1"},
        {"tName", name},
        {"tEName", "Zhang"},
        {"tAliasName", "小張"},
        {"tSpouseName", "李四"},
        {"iSurName", 2},
        {"iSex", 1},
        {"iBlood", 3},
        {"rCreateDate", 739000.25},
        {"iYearDays", 221},
        {"iYearFG", 5},
        {"iMonthFG", 32},
        {"iDayFG", 59},
        {"iHourFG", 60},
        {"iMonthGv", 6},
        {"iDayGv", 27},
        {"iUseFG", 2},
        {"iHourGood", -1},
        {"iNoBir", 0},
        {"rLongitude", 121.5625},
        {"rLatitude", 25.0375},
        {"tToponym", "臺北"},
        {"tTimeZone", "Asia/Taipei"},
        {"iUseTimeZone", 0},
        {"iHouseSys", 4},
        {"rThermometer", 28.5},
        {"rHumidity", 71.0},
        {"tID", "X1"},
        {"tWork", "w"},
        {"tTitle", "t"},
        {"tMarriage", "m"},
        {"tChild", "c"},
        {"tIntroducer", "i"},
        {"tHomeAddress", "ha"},
        {"tHomeZipCode", "hz"},
        {"tHomeTel", "ht"},
        {"tHomeFax", "hf"},
        {"tTelAct", "ta"},
        {"tCompany", "公司"},
        {"tCompanySub", "分部"},
        {"tCompanyAddress", "ca"},
        {"tCompanyZipCode", "cz"},
        {"tCompanyTel", "ct"},
        {"tCompanyFax", "cf"},
        {"tEMail", "e@x"},
        {"tWWW", "w.x"},
        {"iAttachCount", 1},
        {"iDivinCount", 2},
        {"iPlumCount", 3},
        {"iHouseCount", 4},
        {"iCMDJCount", 5},
        {"iGoldCount", 6},
        {"iSixzCount", 7},
        {"iSealCount", 8},
        {"iBgDivinCount", 9},
        {"iGvDivinCount", 10},
        {"tUndergo", "一\r\n二\n"},
        {"tMemo", "m1\nm2"},
        {"tNote", ""},
        {"tSenior", "s\n\nt\n"},
        {"tSeal", QVariant()},
        {"tVar", "a=1\n"},
        {"tTag", "家\n友\n"},
        {"tData", settings.GetDataXML()},
        {"bPhoto", EncodePhotoJpeg(photo)},
        {"rBirDate", birth},
    });
    const auto read = Read(key);
    const TMyData &d = *read;
    EXPECT_EQ(d.Key, key);
    EXPECT_EQ(d.Group, 3);
    EXPECT_EQ(d.NameSrc, name);
    EXPECT_EQ(std::make_tuple(d.No, d.EName, d.AliasName, d.SpouseName),
              std::make_tuple(QString("A-1"), QString("Zhang"), QString("小張"), QString("李四")));
    EXPECT_EQ(std::make_tuple(d.SurName, d.Sex, d.Blood, d.YearDays), std::make_tuple(2, 1, 3, 221));
    EXPECT_DOUBLE_EQ(d.CreateDate, 739000.25);
    EXPECT_EQ(d.MyP4[0].FG(), 5);
    // The stored 32 comes back as its remainders by 10 and by 12, which are 2 and 8. For the hour,
    // 60 divides by both and gives 0 and 0.
    EXPECT_EQ(std::make_pair(d.MyP4[1].TG(), d.MyP4[1].DG()), std::make_pair(2, 8));
    EXPECT_EQ(std::make_pair(d.MyP4[3].TG(), d.MyP4[3].DG()), std::make_pair(0, 0));
    EXPECT_EQ(std::make_pair(d.MonthGv, d.DayGv), std::make_pair(6, 27));
    EXPECT_TRUE(d.UseFG) << "2 reads as true";
    EXPECT_TRUE(d.HourGood) << "-1 reads as true";
    EXPECT_FALSE(d.NoBir);
    EXPECT_DOUBLE_EQ(d.Longitude, 121.5625);
    EXPECT_EQ(d.Toponym, "臺北");
    EXPECT_EQ(d.HouseSys, 4);
    EXPECT_DOUBLE_EQ(d.Humidity, 71.0);
    EXPECT_EQ(QStringList({d.ID, d.Work, d.Title, d.Marriage, d.Child, d.Introducer, d.HomeAddress, d.HomeZipCode,
                           d.HomeTel, d.HomeFax, d.TelAct, d.CompanySrc, d.CompanySubSrc, d.CompanyAddress,
                           d.CompanyZipCode, d.CompanyTel, d.CompanyFax, d.EMail, d.WWW}),
              QStringList({"X1", "w", "t", "m", "c", "i", "ha", "hz", "ht", "hf", "ta", "公司", "分部", "ca", "cz",
                           "ct", "cf", "e@x", "w.x"}));
    EXPECT_EQ(std::vector<int>({d.AttachCount, d.DivinCount, d.PlumCount, d.HouseCount, d.CMDJCount, d.GoldCount,
                                d.SixzCount, d.SealCount, d.BgDivinCount, d.GvDivinCount}),
              std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // A CR LF pair counts as one line break, and the break at the end adds no empty entry.
    EXPECT_EQ(d.Undergo, QStringList({"一", "二"}));
    EXPECT_EQ(d.Memo, QStringList({"m1", "m2"}));
    EXPECT_TRUE(d.Note.isEmpty());
    // An empty line in the middle is kept, while the final break again adds nothing.
    EXPECT_EQ(d.Senior, QStringList({"s", "", "t"}));
    EXPECT_TRUE(d.Seal.isEmpty()) << "NULL reads as an empty list";
    EXPECT_EQ(d.TagList, QStringList({"家", "友"}));
    EXPECT_EQ(d.MyBgDU, 4);
    EXPECT_EQ(d.MyGvMain, 7);
    EXPECT_EQ(d.MyGvSmall, -1) << "settings the text lacks keep their defaults";
    EXPECT_EQ(d.Photo.size(), QSize(32, 24));
    // Without the zone the moment stays as entered, yet carries the place.
    EXPECT_EQ(d.FateDate().UseDateType(), TUseDateType::Input);
    // iUseTimeZone is 0 in the row, so neither the zone nor the longitude shifts the entered time.
    EXPECT_DOUBLE_EQ(d.FateDate().InputDateTime(), birth);
    EXPECT_EQ(std::make_tuple(int(d.FateDate().Year()), int(d.FateDate().Month()), int(d.FateDate().Hour())),
              std::make_tuple(1988, 8, 14));
    EXPECT_EQ(d.FateDateTimeZone().Location().Toponym(), "臺北");
    EXPECT_EQ(d.FateDateTimeZone().ID(), "Asia/Taipei");
}

TEST_F(SoftRecords, ARecordWrittenWholeReadsBackEqual)
{
    TMyData d;
    d.NameSrc = QString::fromUcs4(U"歐陽\"修\"; DELETE FROM Bir; --𠀋𡃁");
    d.SurName = 2;
    d.Sex = 1;
    d.CompanySrc = "公司;'x'";
    d.Longitude = -122.4194;
    d.Latitude = 37.7749;
    d.Toponym = "舊金山";
    d.TimeZone = "America/Los_Angeles";
    d.UseTimeZone = true;
    d.FateDate().SetInputDateTime(EncodeDayNumber(1975, 11, 3) + (6 * 60 + 45) / 1440.0);
    d.Memo = QStringList({"第一行", "", "第三行 , \"引號\""});
    d.TagList = QStringList({"家人"});
    // Settings like this one are not checked one by one below; the comparison of GetDataXML on
    // both sides stands for whatever that text holds.
    d.MyBgSUS = {1, 2, 3, 4, 0};
    d.MyBgLayout = "正印格";
    d.MyGvMasStar = 5;
    d.MyGvMasStarSrcShow = false;
    d.MyChangeFiveBoard = true;
    d.Photo = QImage(64, 48, QImage::Format_RGB32);
    d.Photo.fill(0xFF808000);
    // The last argument comes back as the record's group, which d itself was not given.
    const int key = soft->VojDB->MyDataToDB(d, true, 2);
    ASSERT_GT(key, 0);

    // DBToMyData takes this flag from the current person, not from the record being filled. With 1
    // the zoned date would come back as TrueSun instead of the Local expected below.
    soft->MyData().FateDate().DateOp.SetUseTrueSunTime(0);
    const auto read = Read(key);
    const TMyData &b = *read;
    EXPECT_EQ(b.Key, key);
    EXPECT_EQ(b.Group, 2);
    EXPECT_EQ(b.NameSrc, d.NameSrc);
    EXPECT_EQ(b.CompanySrc, d.CompanySrc);
    EXPECT_EQ(std::make_tuple(b.SurName, b.Sex, b.Toponym, b.TimeZone, b.UseTimeZone),
              std::make_tuple(2, 1, d.Toponym, d.TimeZone, true));
    EXPECT_DOUBLE_EQ(b.Longitude, d.Longitude);
    EXPECT_EQ(b.Memo, d.Memo);
    EXPECT_EQ(b.TagList, d.TagList);
    EXPECT_EQ(b.GetDataXML(), d.GetDataXML());
    EXPECT_EQ(b.MyBgLayout, "正印格");
    EXPECT_EQ(b.Photo.size(), d.Photo.size());
    // JPEG is lossy, so the red part may come back a little off 0x80, which is 128; 120 to 136
    // pass.
    EXPECT_NEAR(qRed(b.Photo.pixel(10, 10)), 0x80, 8) << "stored as JPEG";
    // The moment as entered, 06:45, is what must survive the round trip, even though the zone
    // makes the record work with local time.
    EXPECT_DOUBLE_EQ(b.FateDate().InputDateTime(), d.FateDate().InputDateTime());
    EXPECT_EQ(b.FateDate().UseDateType(), TUseDateType::Local);
    EXPECT_EQ(b.FateDateTimeZone().ID(), "America/Los_Angeles");
    EXPECT_DOUBLE_EQ(b.FateDateTimeZone().Location().Longitude().Value(), -122.4194);
}

TEST_F(SoftRecords, ReadingTheCurrentPersonWithRecomputationChartsIt)
{
    const int key = Insert({{"tName", "命"}, {"iSex", 1}, {"rBirDate", EncodeDayNumber(1990, 5, 20) + 0.4}});
    TVojFate &fate = *soft->VojFate;
    // Reads into the current person rather than a separate TMyData, because the chart checked here
    // is the one soft holds. This read without computation has to come first, while JHDays is
    // still 0.
    soft->DBToMyData(*Row(key), soft->MyData(), false);
    EXPECT_EQ(fate.JHDays, 0) << "no chart without ReAcc";
    soft->DBToMyData(*Row(key), soft->MyData(), true);
    EXPECT_EQ(soft->MyData().Key, key);
    // 20 May 1990 lies some 14 days after the term 立夏 (6 May).
    EXPECT_NEAR(fate.JHDays, 14, 1);
    EXPECT_GT(fate.BgBigPP[1].Age(), 0);
}

TEST_F(SoftRecords, TheZoneFlagChoosesLocalOrTrueSolarTime)
{
    const double birth = EncodeDayNumber(2000, 1, 1) + 0.5;
    // Bangkok's clock follows 105° E and the place lies 5° west of that. At 4 minutes a degree its
    // mean solar time is 20 minutes behind, so noon on the clock becomes 11:40.
    const TSQLParams place = {{"rBirDate", birth},
                              {"rLongitude", 100.0},
                              {"rLatitude", 13.75},
                              {"tToponym", "曼谷"},
                              {"tTimeZone", "Asia/Bangkok"}};
    TSQLParams zoned = place;
    // Any value other than 0 switches the zone on, so 3 has to read as true.
    zoned << TSQLParam{"iUseTimeZone", 3};
    const int key = Insert(zoned);

    soft->MyData().FateDate().DateOp.SetUseTrueSunTime(0);
    const auto localRead = Read(key);
    const TMyData &local = *localRead;
    EXPECT_TRUE(local.UseTimeZone);
    EXPECT_EQ(local.FateDate().UseDateType(), TUseDateType::Local);
    EXPECT_EQ(local.FateDateTimeZone().ID(), "Asia/Bangkok");
    // Bangkok's clock runs 20 minutes ahead of its mean solar time at 100° E.
    EXPECT_NEAR((local.FateDate().DateTime() - birth) * 1440, -20, 0.01);

    // The row stays the same and only the flag changes. True solar time also contains the equation
    // of time, so it differs from the mean solar time read before.
    soft->MyData().FateDate().DateOp.SetUseTrueSunTime(1);
    const auto trueSunRead = Read(key);
    const TMyData &trueSun = *trueSunRead;
    EXPECT_EQ(trueSun.FateDate().UseDateType(), TUseDateType::TrueSun);
    EXPECT_NE(trueSun.FateDate().DateTime(), local.FateDate().DateTime());
}

TEST_F(SoftRecords, PhotosThatAreMissingOrBrokenLeaveNoPhoto)
{
    const struct
    {
        const char *Case;
        // NULL and a blob of no bytes are different values in the column, so both are tried. The
        // last case begins like a JPEG but goes on as plain text; its length is given as 7 bytes.
        QVariant Photo;
    } cases[] = {{"NULL", QVariant()}, {"empty", QByteArray("")}, {"not a picture", QByteArray("\xFF\xD8 nope", 7)}};
    for (const auto &c : cases) {
        const int key = Insert({{"tName", "照片"}, {"bPhoto", c.Photo}});
        TMyData d;
        // Starts with a picture in place, so the test fails if the reader merely leaves the old
        // photo of a reused record.
        d.Photo = QImage(5, 5, QImage::Format_RGB32);
        soft->DBToMyData(*Row(key), d, false);
        EXPECT_EQ(d.Photo.size(), QSize(0, 0)) << c.Case;
        // A photo that cannot be decoded must not cost the rest of the row.
        EXPECT_EQ(d.NameSrc, "照片") << c.Case;
    }
}

TEST_F(SoftRecords, ADamagedSettingsTextReachesTheCaller)
{
    TMyData settings;
    settings.MyBgDU = 4;
    // Starts from a real settings text, so the cut falls inside a name the reader knows: what is
    // kept ends in "MyB".
    const QString text = settings.GetDataXML();
    // Cut off inside a tag.
    const int key = Insert({{"tName", "壞"}, {"tData", text.left(text.indexOf("MyBgDU") + 3)}});
    TMyData d;
    // Fields are filled in place and the name comes before the settings text, so a caller that
    // catches this error holds a partly filled record.
    EXPECT_THROW(soft->DBToMyData(*Row(key), d, false), EVojXMLError);
    EXPECT_EQ(d.NameSrc, "壞") << "what was read before stays";
    EXPECT_EQ(d.MyBgDU, -1);
}

TEST_F(SoftRecords, NameAndCompanyUpdatesTouchOnlyTheirColumns)
{
    const int key = Insert({{"tName", "舊"}, {"tCompany", "c0"}, {"tCompanySub", "s0"}, {"tNote", "n"}});
    const auto readBack = Read(key);
    TMyData &d = *readBack;
    // Name, company and note are all changed before the first update, so a column written by the
    // wrong call would show in the row.
    d.NameSrc = QString::fromUcs4(U"新\"名'; --𠀋");
    d.CompanySrc = "公司'";
    d.Note = QStringList({"changed"});
    EXPECT_EQ(soft->MyDataToDB_Name(d), key);
    auto back = Read(key);
    EXPECT_EQ(back->NameSrc, d.NameSrc);
    EXPECT_EQ(back->CompanySrc, "c0");
    // Neither update covers the note, so the change made in memory stays out of the table.
    EXPECT_EQ(back->Note, QStringList({"n"}));

    EXPECT_EQ(soft->MyDataToDB_Company(d), key);
    back = Read(key);
    EXPECT_EQ(back->CompanySrc, "公司'");
    EXPECT_EQ(back->CompanySubSrc, "s0");

    // A key that no row has is reported, not passed off as stored.
    d.Key = 987654;
    // In SQLite an UPDATE that matches no row still succeeds, so a statement that ran without
    // error does not prove that anything was stored.
    EXPECT_EQ(soft->MyDataToDB_Name(d), -1);
    EXPECT_EQ(soft->MyDataToDB_Company(d), -1);
}

TEST_F(SoftRecords, ChartRecordCountsAreRecountedAndStored)
{
    // The stored 9 is wrong on purpose: the refresh has to count the rows, not return what the
    // column holds.
    const int key = Insert({{"tName", "算"}, {"iDivinCount", 9}});
    for (int i = 0; i < 3; ++i)
        db->Exec("INSERT INTO BirDivin (iBirKey) VALUES (:k)", {{"k", key}});
    // Module 5 counts BirDivin and keeps the result in iDivinCount.
    soft->NowVojSoft = 5;
    TSQLiteQueryPtr query;
    EXPECT_EQ(soft->BirsCountRefresh(query, key), 3);
    // The query is passed by reference and is empty afterwards, whether the caller brought none,
    // as here, or a live one, as in the next call.
    EXPECT_FALSE(query);
    EXPECT_EQ(Read(key)->DivinCount, 3);

    // A negative key stands for the current person.
    soft->MyData().Key = key;
    db->Exec("INSERT INTO BirDivin (iBirKey) VALUES (:k)", {{"k", key}});
    query = std::make_unique<TSQLiteQuery>();
    EXPECT_EQ(soft->BirsCountRefresh(query, -1), 4);
    EXPECT_FALSE(query);
    EXPECT_EQ(Read(key)->DivinCount, 4);

    // A module without a chart table stores nothing.
    soft->NowVojSoft = 1;
    EXPECT_EQ(soft->BirsCountRefresh(query, key), -1);
    soft->NowVojSoft = 17;
    // Sets a count by hand, so that a store made by mistake for module 17 would overwrite the 5.
    db->Exec("UPDATE Bir SET iSealCount=5 WHERE iKey=:k", {{"k", key}});
    EXPECT_EQ(soft->BirsCountRefresh(query, key), -1);
    EXPECT_EQ(Read(key)->SealCount, 5);
    EXPECT_FALSE(query);

    // A count that cannot be made is reported and the stored count stays.
    soft->NowVojSoft = 5;
    db->Exec("DROP TABLE BirDivin");
    // The failed count comes back as -1 and not as an exception; the column keeps 4 and is not
    // reset to 0.
    EXPECT_EQ(soft->BirsCountRefresh(query, key), -1);
    EXPECT_EQ(Read(key)->DivinCount, 4);
    EXPECT_FALSE(query);
}

} // namespace

namespace {

// A dictionary file with one word in it.
void MakeDictionary(const QString &Path, const QString &Word)
{
    TSQLiteConnection c;
    c.Params().Database = Path;
    // Lets Open create the file, which does not exist yet.
    c.Params().FailIfMissing = false;
    // Normal locking gives up the file lock after each transaction, so this connection does not
    // shut out others.
    c.Params().LockingMode = TSQLiteLockingMode::Normal;
    c.Open();
    c.Exec("CREATE TABLE Word (iKey INTEGER PRIMARY KEY AUTOINCREMENT, tWord TEXT)");
    c.Exec("INSERT INTO Word (tWord) VALUES (:w)", {{"w", Word}});
}

// There is no ORDER BY, so the result is certain only because each dictionary made here holds a
// single word.
QString FirstWord(TSQLiteConnection *Connection)
{
    TSQLiteQuery q;
    q.Open(*Connection, "SELECT tWord FROM Word");
    return q.AsString("tWord");
}

// Makes no TVojSoft in a SetUp, because the user's dictionary has to be on disk before the object
// that opens it is built.
class WordDBDef : public CoreTest
{};

TEST_F(WordDBDef, TheDeliveredDictionaryReplacesTheUsersCopy)
{
    MakeDictionary(UserFile("VojWord.sqlite"), "用戶");
    TVojSoft soft(1, true);
    ASSERT_TRUE(soft.VojDB->VojWordDB()->Connected());
    EXPECT_EQ(FirstWord(soft.VojDB->VojWordDB()), "用戶");

    // Without a delivered dictionary nothing changes.
    TSQLiteConnection *before = soft.VojDB->VojWordDB();
    // Having nothing to install counts as success, and the open connection is kept.
    EXPECT_TRUE(soft.VojWordDBDef());
    EXPECT_EQ(soft.VojDB->VojWordDB(), before);
    EXPECT_EQ(FirstWord(soft.VojDB->VojWordDB()), "用戶");

    QDir().mkpath(DataFolder());
    MakeDictionary(DataFolder() + "VojWord.sqlite", "原版");
    EXPECT_TRUE(soft.VojWordDBDef());
    // Asks for the connection again, since the replacement may have made a new one; the pointer in
    // before is not used past this point.
    ASSERT_TRUE(soft.VojDB->VojWordDB() && soft.VojDB->VojWordDB()->Connected());
    EXPECT_EQ(FirstWord(soft.VojDB->VojWordDB()), "原版");
    EXPECT_EQ(FileBytes(UserFile("VojWord.sqlite")), FileBytes(DataFolder() + "VojWord.sqlite"));
    // Removed so that a later run again starts without a delivered dictionary, as the first half
    // of this test requires.
    QFile::remove(DataFolder() + "VojWord.sqlite");
}

} // namespace
