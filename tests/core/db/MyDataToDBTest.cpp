// Writing whole person records into a real record database: every column
// of the row comes from the record, the group only on insertion, pictures
// as JPEG blobs, the birthday number from the computed birth moment.
#include "core/db/VojDB.h"
#include "core/db/VojDBBir.h"
#include "core/db/VojDBBirSchema.h"
#include "core/db/VojDBPhoto.h"
#include "core/db/VojDBSoft.h"

#include "DbTestSupport.h"
#include "support/TempHome.h"

#include "calendar/date/VojDateFunc.h"
#include "calendar/zone/VojTimeZone.h"
#include "engines/base/VojMyData.h"
#include "foundation/platform/VojFolders.h"

#include <QDir>

namespace {

class MyDataToDBTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!DefaultTimeZone)
            DefaultTimeZone = std::make_unique<TVojTimeZone>();
        ASSERT_TRUE(QDir().mkpath(UserFolder()));
        db_.OpenDB();
        ExecSQLText(*db_.VojBirDB(), QStringLiteral("DELETE FROM Bir"));
    }
    // Reads the file directly while the database's exclusive lock is let go.
    QStringList Q(const QString &SQL)
    {
        return dbtest::RowsReleased(
            UserFolder() + QStringLiteral("VojBir.sqlite"), SQL, [this] { db_.CloseDB(); }, [this] { db_.OpenDB(); });
    }
    QString S(const QString &SQL) { return dbtest::FirstRow(Q(SQL)); }
    // Closes the database, gives the file a Bir of the Definitions holding
    // Rows (an INSERT's columns and values), and opens it as the start does.
    void OpenWithBir(const QString &Definitions, const QString &Rows)
    {
        db_.CloseDB();
        dbtest::Exec(UserFolder() + QStringLiteral("VojBir.sqlite"),
                     QStringLiteral("PRAGMA foreign_keys=OFF; DROP TABLE Bir; CREATE TABLE Bir (%1);"
                                    "INSERT INTO Bir %2;")
                         .arg(Definitions, Rows));
        db_.OpenDB();
    }
    int SaveNewPerson(const QString &Name)
    {
        TMyData d;
        d.NameSrc = Name;
        return db_.MyDataToDB(d, true, 0);
    }

    TempHome home_;
    TVojDB db_;
};

// A record whose every written field differs from its column's default.
void FillEveryField(TMyData &D)
{
    D.No = QStringLiteral("N-1");
    D.NameSrc = QString::fromUtf8("O'Neil; 𠀋\"x\"");
    for (QString *text :
         {&D.EName,          &D.AliasName,      &D.SpouseName, &D.Toponym,    &D.TimeZone,   &D.ID,
          &D.Work,           &D.Title,          &D.Marriage,   &D.Child,      &D.Introducer, &D.HomeAddress,
          &D.HomeZipCode,    &D.HomeTel,        &D.HomeFax,    &D.TelAct,     &D.CompanySrc, &D.CompanySubSrc,
          &D.CompanyAddress, &D.CompanyZipCode, &D.CompanyTel, &D.CompanyFax, &D.EMail,      &D.WWW})
        *text = QStringLiteral("t");
    D.CompanySrc = QStringLiteral("Company as entered");
    D.CompanyShow = QStringLiteral("shown form, not stored");
    D.SurName = 2;
    D.Sex = 1;
    D.Blood = 3;
    D.CreateDate = 740000.25;
    D.FateDate().SetVojDate(1, 1990, 6, 15, 10, 30, 0, 0);
    for (int p = 0; p < 4; ++p)
        D.MyP4[size_t(p)].SetFG(11 + p);
    D.MonthGv = 5;
    D.DayGv = 12;
    D.UseFG = D.HourGood = D.NoBir = D.UseTimeZone = true;
    D.Longitude = 121.5;
    D.Latitude = 25.05;
    D.HouseSys = 2;
    D.Thermometer = 21.5;
    D.Humidity = 60;
    for (int *count : {&D.AttachCount, &D.DivinCount, &D.PlumCount, &D.HouseCount, &D.CMDJCount, &D.GoldCount,
                       &D.SixzCount, &D.SealCount, &D.BgDivinCount, &D.GvDivinCount})
        *count = 4;
    for (QStringList *list : {&D.Undergo, &D.Note, &D.Senior, &D.Seal, &D.VarList, &D.TagList})
        *list = QStringList{QStringLiteral("l")};
    D.Memo = QStringList{QStringLiteral("first"), QStringLiteral("second")};
    D.Photo = QImage(90, 60, QImage::Format_RGB32);
    D.Photo.fill(QColor(20, 40, 220));
}

TEST_F(MyDataToDBTest, NewRecordFillsEveryColumnButTheAdjustmentTextsAndReturnsItsKey)
{
    TMyData d;
    FillEveryField(d);
    d.Group = 99;
    const int key = db_.MyDataToDB(d, true, 7);
    EXPECT_GT(key, 0);
    EXPECT_EQ(d.Group, 7);
    const int second = db_.MyDataToDB(d, true, 7);
    EXPECT_EQ(second, key + 1);

    // Every column the record supplies differs from its default; only the
    // two adjustment texts are left to the other screens.
    db_.CloseDB();
    const QString path = UserFolder() + QStringLiteral("VojBir.sqlite");
    QStringList atDefault;
    const QStringList columns = dbtest::Rows(path, QStringLiteral("SELECT name, ifnull(dflt_value, '') FROM "
                                                                  "pragma_table_info('Bir')"));
    for (const QString &column : columns) {
        const QString name = column.section(u'|', 0, 0);
        const QString dflt = column.section(u'|', 1);
        // Blobs by their length, everything else as its text.
        const QString value = dbtest::Scalar(path, QStringLiteral("SELECT CASE WHEN typeof(%1) = 'blob' THEN "
                                                                  "length(%1) ELSE ifnull(%1, '') END FROM Bir "
                                                                  "WHERE iKey = %2")
                                                       .arg(name)
                                                       .arg(key));
        const bool isDefault = name.startsWith(u'b') ? value == u"0"
                               : dflt.isEmpty()      ? value.isEmpty()
                                                     : value.toDouble() == dflt.toDouble();
        if (isDefault)
            atDefault << name;
    }
    EXPECT_EQ(atDefault, QStringList({"tAdjName", "tAdjComp"}));

    EXPECT_EQ(dbtest::Rows(path, QStringLiteral("SELECT iGroup, tName, tCompany, tMemo, iYearFG, iHourFG, iMonthGv, "
                                                "rLongitude, iUseFG FROM Bir WHERE iKey = %1")
                                     .arg(key)),
              QStringList({QString::fromUtf8("7|O'Neil; 𠀋\"x\"|Company as entered|first\nsecond\n|11|14|5|121.5|1")}));
    EXPECT_EQ(dbtest::Scalar(path, QStringLiteral("SELECT tData FROM Bir WHERE iKey = %1").arg(key)), d.GetDataXML());
    EXPECT_EQ(dbtest::Scalar(path, QStringLiteral("SELECT rBirDate FROM Bir WHERE iKey = %1").arg(key)).toDouble(),
              d.FateDate().InputDateTime());

    const QImage photo =
        DecodePhoto(dbtest::Blob(path, QStringLiteral("SELECT bPhoto FROM Bir WHERE iKey = %1").arg(key)));
    EXPECT_EQ(photo.size(), QSize(90, 60));
    EXPECT_GT(qBlue(photo.pixel(45, 30)), 180);
    const QImage thumbnail =
        DecodePhoto(dbtest::Blob(path, QStringLiteral("SELECT bPhotos FROM Bir WHERE iKey = %1").arg(key)));
    EXPECT_EQ(thumbnail.size(), QSize(60, 60));
}

TEST_F(MyDataToDBTest, StoredPillarsAreThePersonsWhetherGivenByDateOrByPillars)
{
    // A fresh record's entry pillars are today's; a person given by a date
    // stores the pillars of the birth moment, one given by pillars those
    // entered.
    struct Case
    {
        bool UseFG;
        int Year, Month, Day, Hour;
    };
    for (const Case &c : {Case{false, 1985, 3, 10, 14}, Case{false, 1950, 8, 20, 6}, Case{true, 1984, 2, 4, 23}}) {
        SCOPED_TRACE(c.Year * (c.UseFG ? -1 : 1));
        TMyData d;
        d.FateDate().SetVojDate(1, c.Year, c.Month, c.Day, c.Hour, 30, 0, 0);
        d.UseFG = c.UseFG;
        if (c.UseFG)
            for (int p = 0; p < 4; ++p)
                d.MyP4[size_t(p)].SetFG(21 + p);
        QStringList expected;
        for (int p = 0; p < 4; ++p)
            expected << QString::number(c.UseFG ? 21 + p : d.FateDate().P4[size_t(p)].FG());
        if (!c.UseFG) {
            ASSERT_NE(d.MyP4[PillarYear].FG(), d.FateDate().P4[PillarYear].FG()); // today's, not the person's
        }
        const int key = db_.MyDataToDB(d, true, 1);
        EXPECT_EQ(S(QStringLiteral("SELECT iYearFG || ',' || iMonthFG || ',' || iDayFG || ',' || iHourFG FROM Bir "
                                   "WHERE iKey = %1")
                        .arg(key)),
                  expected.join(u','));
    }
}

// A 癸亥 pillar (number 0), entered or of the birth moment, is stored as 60:
// a 0 in a pillar column is only the default of a pillar never stored.
TEST_F(MyDataToDBTest, AGuiHaiPillarIsStoredApartFromTheColumnDefault)
{
    TMyData entered;
    entered.UseFG = true;
    for (int p = 0; p < 4; ++p)
        entered.MyP4[size_t(p)].SetFG(p % 2 == 0 ? 0 : 59);
    int key = db_.MyDataToDB(entered, true, 1);
    EXPECT_EQ(S(QStringLiteral("SELECT iYearFG || ',' || iMonthFG || ',' || iDayFG || ',' || iHourFG FROM Bir "
                               "WHERE iKey = %1")
                    .arg(key)),
              "60,59,60,59");
    // A birth on a 癸亥 day.
    TMyData born;
    double day = EncodeDayNumber(1990, 1, 1);
    born.FateDate().SetInputDateTime(day + 0.5);
    while (born.FateDate().P4[PillarDay].FG() != 0)
        born.FateDate().SetInputDateTime(++day + 0.5);
    key = db_.MyDataToDB(born, true, 1);
    EXPECT_EQ(S(QStringLiteral("SELECT iDayFG FROM Bir WHERE iKey = %1").arg(key)), "60");
}

TEST_F(MyDataToDBTest, RecordWithoutPhotoStoresEmptyBlobs)
{
    TMyData d;
    const int key = db_.MyDataToDB(d, true, 1);
    EXPECT_EQ(Q(QStringLiteral("SELECT typeof(bPhoto), length(bPhoto), typeof(bPhotos), length(bPhotos), "
                               "typeof(tAdjName) FROM Bir WHERE iKey = %1")
                    .arg(key)),
              QStringList({"blob|0|blob|0|null"}));
}

TEST_F(MyDataToDBTest, UpdateKeepsTheRowsGroupAndAdjustmentTexts)
{
    TMyData d;
    d.NameSrc = QStringLiteral("before");
    const int key = db_.MyDataToDB(d, true, 3);
    ExecSQLText(*db_.VojBirDB(),
                QStringLiteral("UPDATE Bir SET tAdjName = 'adjusted', tAdjComp = 'comp' WHERE iKey = :k"),
                {{QStringLiteral("k"), key}});
    d.Key = key;
    d.Group = 9;
    d.NameSrc = QStringLiteral("after");
    d.Photo = QImage();
    EXPECT_EQ(db_.MyDataToDB(d, false, 5), key);
    EXPECT_EQ(d.Group, 9);
    EXPECT_EQ(Q(QStringLiteral("SELECT iGroup, tName, tAdjName, tAdjComp FROM Bir")),
              QStringList({"3|after|adjusted|comp"}));

    // A key that matches no row changes nothing and still comes back.
    d.Key = key + 100;
    d.NameSrc = QStringLiteral("nobody");
    EXPECT_EQ(db_.MyDataToDB(d, false, 5), key + 100);
    EXPECT_EQ(Q(QStringLiteral("SELECT COUNT(*), MAX(tName) FROM Bir")), QStringList({"1|after"}));
}

TEST_F(MyDataToDBTest, BirthdayNumberFollowsTheComputedMomentNotTheInput)
{
    // Read on local mean time at 90° E, 01:00 zone time on 1 March is still
    // 28 February: the birthday is that of the computed moment.
    TMyData d;
    d.Longitude = 90;
    d.Latitude = 25;
    d.SaveToVojTimeZone(d.FateDateTimeZone());
    d.FateDate().SetVojDate(1, 2001, 3, 1, 1, 0, 0, 0);
    d.FateDate().SetUseDateType(TUseDateType::Local);
    const int expected = GetDayOfYear(d.FateDate().DateTime());
    ASSERT_NE(expected, GetDayOfYear(d.FateDate().InputDateTime()));
    const int key = db_.MyDataToDB(d, true, 1);
    EXPECT_EQ(d.YearDays, expected);
    EXPECT_EQ(S(QStringLiteral("SELECT iYearDays FROM Bir WHERE iKey = %1").arg(key)).toInt(), expected);
    // Renewing from the stored input moment may give another number.
    db_.RenewYearDays();
    EXPECT_EQ(S(QStringLiteral("SELECT iYearDays FROM Bir WHERE iKey = %1").arg(key)).toInt(),
              GetDayOfYear(d.FateDate().InputDateTime()));
}

} // namespace

TEST_F(MyDataToDBTest, APersonTableWithRulesOfItsOwnIsRebuiltAndTakesNewPersons)
{
    // Files that came into the user folder from elsewhere: each Bir has a
    // rule the program's own definition lacks, on which every save failed.
    const QString defs = BirFieldDefinitions(*FindBirTable(QStringLiteral("Bir")));
    QString generated = defs, notNull = defs;
    generated.replace(QStringLiteral("tMemo TEXT"), QStringLiteral("tMemo TEXT GENERATED ALWAYS AS ('fixed') VIRTUAL"));
    notNull.replace(QStringLiteral("tAdjName NVARCHAR"), QStringLiteral("tAdjName NVARCHAR NOT NULL"));
    const struct
    {
        const char *Name;
        QString Definitions;
    } cases[] = {
        {"a check", defs + QStringLiteral(", CHECK (iKey < 0)")},
        {"a generated column", generated},
        {"a column that may not be empty", notNull},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        OpenWithBir(c.Definitions, QStringLiteral("(iKey, tName, tAdjName) VALUES (-1, 'kept', 'a')"));
        EXPECT_GT(SaveNewPerson(QStringLiteral("new")), 0);
        EXPECT_EQ(Q(QStringLiteral("SELECT iKey, tName FROM Bir ORDER BY iKey")).first(), QStringLiteral("-1|kept"));
        EXPECT_EQ(S(QStringLiteral("SELECT count(*) FROM Bir WHERE tName = 'new'")), QStringLiteral("1"));
    }
}

TEST_F(MyDataToDBTest, ARuleHiddenFromATextMatchIsStillFoundAndTheTableRebuilt)
{
    // A CHECK behind a comment and a reference to a table that is not there:
    // both stopped every new person's save, and the start let both through.
    const QString defs = BirFieldDefinitions(*FindBirTable(QStringLiteral("Bir")));
    QString check = defs, nowhere = defs;
    check.replace(QStringLiteral("tName NVARCHAR"), QStringLiteral("tName NVARCHAR CHECK/**/(length(tName) < 2)"));
    nowhere.replace(QStringLiteral("tEName NVARCHAR"), QStringLiteral("tEName NVARCHAR REFERENCES Nowhere(iKey)"));
    const struct
    {
        const char *Name;
        QString Definitions;
    } cases[] = {
        {"a check behind a comment", check},
        {"a reference to no table", nowhere},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        OpenWithBir(c.Definitions, QStringLiteral("(iKey, tName, tEName) VALUES (7, 'k', 'e');"
                                                  "INSERT INTO BirDivin (iBirKey, tItem) VALUES (7, 'cast')"));
        EXPECT_GT(SaveNewPerson(QStringLiteral("新的人")), 0);
        EXPECT_EQ(Q(QStringLiteral("SELECT iKey, tName, tEName FROM Bir ORDER BY iKey")).first(),
                  QStringLiteral("7|k|e"));
        EXPECT_EQ(S(QStringLiteral("SELECT count(*) FROM Bir WHERE tName = '新的人'")), QStringLiteral("1"));
        EXPECT_EQ(S(QStringLiteral("SELECT tItem FROM BirDivin WHERE iBirKey = 7")), QStringLiteral("cast"));
        // Once rebuilt, the next start finds the table current.
        db_.CloseDB();
        TSQLiteConnection again;
        SetSQLiteParams(again, UserFolder() + QStringLiteral("VojBir.sqlite"));
        again.Open();
        EXPECT_TRUE(IsCurrentBirLayout(again));
        again.Close();
        db_.OpenDB();
    }
}
