// Chart records of the eight kinds written into a real record database and
// read back through the core object.
#include "support/CoreTestEnv.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "core/db/VojDBSoft.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/divin/VojDivin.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/xml/VojXMLError.h"

#include <QDir>
#include <QFile>

#include <array>
#include <cmath>

namespace {

// Builds a date as a day number plus the fraction of the day, so 9.5 hours adds 9.5 / 24, about
// 0.396. Without hours it is noon.
double Day(int Y, int M, int D, double Hours = 12)
{
    return EncodeDayNumber(Y, M, D) + Hours / 24.0;
}

// What every kind has.
void FillCast(TMyCastRecord &R, double Date)
{
    // The quote would end an SQL string early if the text were pasted into the statement. It must
    // come back from the database unchanged. Like every value set here, it must also differ from a
    // new record's, because the column test expects each mapped column to change.
    R.ClassText = QStringLiteral("類'; DROP TABLE Bir;--");
    // The last character lies outside the basic plane and takes two UTF-16 units, so cutting or
    // converting it unit by unit would damage it.
    R.ItemText = QString::fromUcs4(U"問事𠮷");
    R.CastDate().SetInputDateTime(Date);
    R.Longitude = 121.5625;
    R.Latitude = 25.0375;
    R.Toponym = QStringLiteral("臺北");
    R.TimeZone = QStringLiteral("Asia/Taipei");
    R.UseTimeZone = true;
    R.CreateDate = 739000.25;
    R.Memo = {"m1", "m2"};
    R.Note = {"n"};
    R.VarList = {"a=1"};
    R.TagList = {"家", "友"};
}

// Fills what the Divin and Plum records share, on top of the common part. The four pillars move by
// 11, 22, 33 and 44; none of these is a multiple of 60, so each number changes, and the remainder
// keeps it within 0 to 59. A 50 in the first pillar becomes 1.
void FillDivin(TCustomMyDivin &R)
{
    FillCast(R, Day(2001, 2, 3, 9.5));
    R.UseGod = 2;
    R.UseFG = true;
    // A new record holds the pillars of the moment it was made: moved on
    // from those, every pillar differs from a new record's whenever the
    // test runs.
    for (int i = 0; i < 4; ++i)
        R.MyDivinP4[i].SetFG((R.MyDivinP4[i].FG() + 11 * (i + 1)) % 60);
    R.GetType = 3;
    R.GetDivin3 = {4, 5, 6};
    // A second date apart from the cast date. The zone test checks that it keeps its moment and
    // gets its own date type.
    R.GetDivinDate().SetInputDateTime(Day(2002, 3, 4, 15.25));
    R.GetSrcUp = 1;
    R.GetSrcDown = 2;
    R.GetChgUp = 3;
    R.GetChgDown = 4;
    R.DataList = {"d1", "d2"};
}

// Fills what the Gold and Sixz records share. Their Fill functions call this first and then set
// their own members, and a test may change single values afterwards.
void FillRen(TMyRenCast &R)
{
    FillCast(R, Day(1999, 12, 31, 23.5));
    R.HourType = 1;
    R.UserMonthGen = 5;
    R.UserYearFG = 13;
    R.UserMonthDG = 4;
    R.UserDayFG = 27;
    R.UserHourDG = 9;
    R.UserFlowYearDG = 6;
    R.DataList = {"x", "y"};
}

// One kind: its record class, table, filling and the core object's pair.
#define VOJ_KIND_IO(Kind)                                                                                              \
    static int Write(TVojSoft &S, const R &D, int BirKey, bool IsNew)                                                  \
    {                                                                                                                  \
        return S.My##Kind##ToDB(D, BirKey, IsNew);                                                                     \
    }                                                                                                                  \
    static void Read(TVojSoft &S, const TSQLiteQuery &Q, R &D, bool ReAcc)                                             \
    {                                                                                                                  \
        S.DBToMy##Kind(Q, D, ReAcc);                                                                                   \
    }

// Each kind struct offers the same five names: R, Table, Fill, Write and Read. This lets
// ChartRecords run one test body for all kinds. The macro pastes the kind's name into the calls,
// here MyDivinToDB and DBToMyDivin, and uses R in its signatures, so R has to be declared above
// it.
struct DivinKind
{
    using R = TMyDivin;
    static constexpr const char *Table = "BirDivin";
    static void Fill(R &D)
    {
        FillDivin(D);
        // Each line code must lie within 0 to 3, as the six are packed into one number with a
        // digit each; this set is stored as 230123.
        D.GetDivin6 = {3, 2, 1, 0, 3, 2};
    }
    VOJ_KIND_IO(Divin)
};

struct PlumKind
{
    using R = TMyPlum;
    static constexpr const char *Table = "BirPlum";
    static void Fill(R &D)
    {
        FillDivin(D);
        D.GetText = QStringLiteral("天地人");
    }
    VOJ_KIND_IO(Plum)
};

// Has the common fields only. Its tData column stays empty, which is why MappedColumns leaves that
// column out for this table.
struct BgDivinKind
{
    using R = TMyBgDivin;
    static constexpr const char *Table = "BirBgDivin";
    static void Fill(R &D) { FillCast(D, Day(2010, 6, 7)); }
    VOJ_KIND_IO(BgDivin)
};

struct GvDivinKind
{
    using R = TMyGvDivin;
    static constexpr const char *Table = "BirGvDivin";
    static void Fill(R &D)
    {
        FillCast(D, Day(2011, 7, 8));
        D.GetType = 2;
        D.GvDivinCardType = TGvDivinCardType::Change4;
        D.VojMpGvDivinType = TVojMpGvDivinType::Love;
        // Only the first and fifth card are set, so a mapping that shifts or closes up the cards
        // shows when the record is written again.
        D.CardData[0] = QStringLiteral("c1");
        D.CardData[4] = QStringLiteral("c5");
        D.FrontCaption = {"L", "R", "M"};
        D.OneItem = 2;
        D.OneText = QStringLiteral("o");
        D.UserGonMas = 5;
    }
    VOJ_KIND_IO(GvDivin)
};

struct CMDJKind
{
    using R = TMyCMDJ;
    static constexpr const char *Table = "BirCMDJ";
    static void Fill(R &D)
    {
        FillCast(D, Day(2012, 8, 9));
        D.UseFG = true;
        // Fixed pillar numbers 14, 21, 28 and 35, all different, so two swapped columns would be
        // noticed. They do not depend on the time of the run.
        for (int i = 0; i < 4; ++i)
            D.MyCMDJP4[i].SetFG(7 * (i + 2));
        // BirCMDJ is the one table here whose iSex column is written from the record; in the other
        // tables the mapping leaves it alone.
        D.Sex = 1;
        D.UserGon5 = 3;
        D.UserInning = {1, 10, 17, 4};
        D.GonStep = {1, 2, 3, 4};
    }
    VOJ_KIND_IO(CMDJ)
};

struct GoldKind
{
    using R = TMyGold;
    static constexpr const char *Table = "BirGold";
    static void Fill(R &D)
    {
        FillRen(D);
        D.DF = 7;
        D.UserGold = true;
    }
    VOJ_KIND_IO(Gold)
};

struct SixzKind
{
    using R = TMySixz;
    static constexpr const char *Table = "BirSixz";
    static void Fill(R &D)
    {
        FillRen(D);
        D.UserSixz = true;
        D.UserTGGod = 3;
        D.UserLayoutNum = 8;
    }
    VOJ_KIND_IO(Sixz)
};

struct HouseKind
{
    using R = TMyHouse;
    static constexpr const char *Table = "BirHouse";
    static void Fill(R &D)
    {
        FillCast(D, Day(2013, 9, 10));
        D.Address = QStringLiteral("中山路1號");
        D.Tel = QStringLiteral("02-1234");
        // Already within one turn, so reading does not change it and the row written again
        // matches.
        D.Angle = 187.5;
        D.Undergo = {"u1", "u2"};
        // AddOccupant hands back the occupant it has added, and the name is set through that
        // result.
        D.AddOccupant().NameSrc = QStringLiteral("住者");
        D.MarryDie = 1;
        D.MySKSeat = 2;
        D.MyBJDivin = 5;
    }
    VOJ_KIND_IO(House)
};

#undef VOJ_KIND_IO

// Gives each test a TVojSoft with its record database and two persons who can own records. The
// persons must exist first, since a new record for an unknown person is refused.
class ChartRecordsBase : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        soft = std::make_unique<TVojSoft>(1, true);
        // A plain pointer obtained through soft, so it is to be used only while soft exists.
        db = soft->VojDB->VojBirDB();
        person = AddPerson("甲");
        other = AddPerson("乙");
    }
    // Ends the core object here and not in the fixture's destructor. PlumTextRecords relies on
    // this, as it removes the dictionary links right after calling this method.
    void TearDown() override { soft.reset(); }

    int AddPerson(const QString &Name)
    {
        // The name is bound as a parameter. The key has to be fetched directly after the insert,
        // since the next insert on this connection replaces it.
        db->Exec("INSERT INTO Bir (tName) VALUES (:tName)", {{"tName", Name}});
        return int(db->LastInsertId());
    }
    // Opens a query on the one row with this key. Table and column names are put into the text
    // because SQL cannot bind names, while the key is bound. A key without a row still gives a
    // query that knows its columns, which MappedColumns uses.
    std::unique_ptr<TSQLiteQuery> Row(const QString &Table, int Key, const QString &Columns = "*")
    {
        auto q = std::make_unique<TSQLiteQuery>();
        q->Open(*db, QStringLiteral("SELECT %1 FROM %2 WHERE iKey=:iKey").arg(Columns, Table), {{"iKey", Key}});
        return q;
    }
    int Count(const QString &Table)
    {
        TSQLiteQuery q;
        q.Open(*db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(Table));
        return int(q.AsInteger(0));
    }

    std::unique_ptr<TVojSoft> soft;
    TSQLiteConnection *db = nullptr;
    int person = 0, other = 0;
};

// The typed fixture, with one instance per kind. Because its base depends on K, the test bodies
// have to reach its members through this->.
template <class K>
class ChartRecords : public ChartRecordsBase
{
protected:
    using R = typename K::R;
    const QString Table = QLatin1String(K::Table);

    std::unique_ptr<R> Filled()
    {
        auto r = std::make_unique<R>();
        K::Fill(*r);
        return r;
    }
    // Reads a row into a new record, so nothing left from the written one can hide a column that
    // was not read.
    std::unique_ptr<R> Read(int Key, bool ReAcc = false)
    {
        auto r = std::make_unique<R>();
        // The query is a temporary that lives until the call has returned, so Read must not keep a
        // reference to it.
        K::Read(*soft, *Row(Table, Key), *r, ReAcc);
        return r;
    }
    // The columns the mapping writes: all but the key, the owner and those
    // it leaves to others.
    QStringList MappedColumns()
    {
        QStringList names;
        // No row has the key -1; only the column names of the empty result are needed. A column
        // added to the table later is thus picked up by itself and must be mapped or named below.
        const auto q = Row(Table, -1);
        for (int i = 0; i < q->FieldCount(); ++i) {
            const QString name = q->Field(i).FieldName;
            // Two exceptions depend on the table: iSex counts as mapped only in BirCMDJ, and tData
            // counts as mapped everywhere but in BirBgDivin.
            const bool left = name == u"iKey" || name == u"iBirKey" || name == u"iAttachCount" || name == u"bImage" ||
                              name == u"bDraw" || (name == u"iSex" && Table != u"BirCMDJ") ||
                              (name == u"tData" && Table == u"BirBgDivin");
            if (!left)
                names << name;
        }
        return names;
    }
};

using Kinds = ::testing::Types<DivinKind, PlumKind, BgDivinKind, GvDivinKind, CMDJKind, GoldKind, SixzKind, HouseKind>;
// Runs each TYPED_TEST below once for each of the eight kinds, every time with a fresh fixture.
TYPED_TEST_SUITE(ChartRecords, Kinds);

// Uses three rows: one from a default record, one from a filled record, and one written from the
// filled row after reading it back. A column that is never written is equal in the first two rows;
// a column written but not read back differs between the last two.
TYPED_TEST(ChartRecords, EveryColumnIsWrittenAndReadBack)
{
    using R = typename TypeParam::R;
    R defaults;
    // A fixed moment, not now: at some hours of some days now's pillars are
    // the filled record's, and the columns would not differ.
    defaults.CastDate().SetInputDateTime(Day(2000, 1, 1, 0.5));
    // The requires checks keep a block only for records that have the member, so one body compiles
    // for all kinds.
    if constexpr (requires { defaults.GetDivinDate(); })
        defaults.GetDivinDate().SetInputDateTime(Day(2000, 1, 1, 0.5));
    if constexpr (requires { defaults.MyDivinP4; })
        for (int i = 0; i < 4; ++i)
            defaults.MyDivinP4[i].SetFG(1);
    const int plain = TypeParam::Write(*this->soft, defaults, this->person, true);
    const int filled = TypeParam::Write(*this->soft, *this->Filled(), this->person, true);
    // Keys grow with each insert. A failed write, reported as -1, would not pass here either.
    EXPECT_GT(filled, plain);

    const auto back = this->Read(filled);
    EXPECT_EQ(back->Key, filled);
    // The read record written again gives the same row, column by column.
    const int again = TypeParam::Write(*this->soft, *back, this->other, true);
    const auto a = this->Row(this->Table, plain), f = this->Row(this->Table, filled), g = this->Row(this->Table, again);
    for (const QString &column : this->MappedColumns()) {
        // Filling changes every mapped column, so none of them is skipped.
        EXPECT_NE(a->Value(column), f->Value(column)) << column.toStdString();
        EXPECT_EQ(f->Value(column), g->Value(column)) << column.toStdString();
    }
    // The owner is not among the mapped columns. It comes from the BirKey argument, so the copy
    // belongs to the other person although its record was read from the first one's row.
    EXPECT_EQ(f->AsInteger("iBirKey"), this->person);
    EXPECT_EQ(g->AsInteger("iBirKey"), this->other);
    EXPECT_EQ(f->AsInteger("iAttachCount"), 0);
    if (this->Table != u"BirCMDJ") {
        EXPECT_EQ(f->AsInteger("iSex"), 0);
    }
    // The quote and the SQL behind it are stored as plain text.
    EXPECT_EQ(f->AsString("tClass"), QStringLiteral("類'; DROP TABLE Bir;--"));
    EXPECT_EQ(back->ItemText, QString::fromUcs4(U"問事𠮷"));
    EXPECT_EQ(back->Memo, QStringList({"m1", "m2"}));
    EXPECT_EQ(back->CastDate().InputDateTime(), f->AsFloat("rDate"));
}

TYPED_TEST(ChartRecords, AnUpdateKeepsOwnerAndTheColumnsLeftToOthers)
{
    auto r = this->Filled();
    const int key = TypeParam::Write(*this->soft, *r, this->person, true);
    // Sets the columns that the mapping does not write directly in the database, so that an update
    // which touched them would be noticed.
    QStringList sets{"iAttachCount=4"};
    if (this->Table != u"BirCMDJ")
        sets << "iSex=1";
    const auto columns = this->Row(this->Table, key);
    // Not every table has the picture columns. FindField gives a negative number for a missing
    // one, and naming it in the UPDATE would be an error.
    for (const char *blob : {"bImage", "bDraw"})
        if (columns->FindField(blob) >= 0)
            sets << QStringLiteral("%1=x'0102'").arg(blob);
    this->db->Exec(QStringLiteral("UPDATE %1 SET %2").arg(this->Table, sets.join(',')));

    // Write takes the record as const and only returns the new key. The update finds its row by
    // the record's Key, so the key has to be put there by hand.
    r->Key = key;
    r->ItemText = QStringLiteral("改");
    r->Memo = {};
    // The person passed with an update is not used: a record never moves.
    EXPECT_EQ(TypeParam::Write(*this->soft, *r, this->other, false), key);
    const auto row = this->Row(this->Table, key);
    EXPECT_EQ(row->AsString("tItem"), QStringLiteral("改"));
    EXPECT_EQ(row->AsString("tMemo"), QString());
    EXPECT_EQ(row->AsInteger("iBirKey"), this->person);
    EXPECT_EQ(row->AsInteger("iAttachCount"), 4);
    if (this->Table != u"BirCMDJ") {
        EXPECT_EQ(row->AsInteger("iSex"), 1);
    }
    for (const char *blob : {"bImage", "bDraw"}) {
        if (row->FindField(blob) >= 0) {
            // The length is given so that exactly two bytes are compared.
            EXPECT_EQ(row->AsBytes(blob), QByteArray("\x01\x02", 2)) << blob;
        }
    }
    // The update has changed the row and not added a second one.
    EXPECT_EQ(this->Count(this->Table), 1);
}

TYPED_TEST(ChartRecords, AFailedWriteStoresNothing)
{
    auto r = this->Filled();
    // No row has the key: nothing is stored, and the failure is reported.
    r->Key = 4711;
    // An update that finds no row returns -1 and does not throw, unlike the insert below.
    EXPECT_EQ(TypeParam::Write(*this->soft, *r, this->person, false), -1);
    // A person that does not exist cannot own a record.
    EXPECT_THROW(TypeParam::Write(*this->soft, *r, 4711, true), EVojDBError);
    // Neither the failed update nor the refused insert may leave a row behind.
    EXPECT_EQ(this->Count(this->Table), 0);
    EXPECT_EQ(r->Key, 4711);
}

TYPED_TEST(ChartRecords, NullColumnsReadAsEmptyAndAMissingColumnIsAnError)
{
    // Names only the owner, so every other column starts with its default from the table.
    this->db->Exec(QStringLiteral("INSERT INTO %1 (iBirKey) VALUES (:p)").arg(this->Table), {{"p", this->person}});
    const int key = int(this->db->LastInsertId());
    // The defaults need not be NULL, so a text, a number, the extra data and a flag are set to
    // NULL explicitly.
    this->db->Exec(QStringLiteral("UPDATE %1 SET tClass=NULL, tMemo=NULL, rLongitude=NULL, tData=NULL, "
                                  "iUseTimeZone=NULL")
                       .arg(this->Table));
    const auto r = this->Read(key);
    EXPECT_EQ(r->Key, key);
    EXPECT_TRUE(r->ClassText.isEmpty());
    EXPECT_TRUE(r->Memo.isEmpty());
    EXPECT_EQ(r->Longitude, 0);
    EXPECT_FALSE(r->UseTimeZone);
    // Follows from the flag: a NULL iUseTimeZone reads as false, and without a time zone the date
    // is used as it was entered.
    EXPECT_EQ(r->CastDate().UseDateType(), TUseDateType::Input);

    // Selecting four columns leaves out the others that the mapping reads. That has to fail and
    // not pass as an empty value, which would hide a mistyped column name.
    typename TypeParam::R partial;
    EXPECT_THROW(
        TypeParam::Read(*this->soft, *this->Row(this->Table, key, "iKey, tClass, tItem, rDate"), partial, false),
        EVojDBError);
}

// Same fixture under its own name, for tests that concern a single kind and would gain nothing
// from running eight times.
class ChartRecordsOne : public ChartRecordsBase
{};

// The first line is the last digit: 3, 2, 1, 0, 3, 2 gives 3 + 20 + 100 + 0 + 30000 + 200000 =
// 230123. Leading zeros vanish in the number, so six zeros are stored as plain 0 and must still
// come back as six lines.
TEST_F(ChartRecordsOne, SixLinesArePackedOneDigitEach)
{
    const struct
    {
        TDivin6Type Lines;
        int Stored;
    } cases[] = {
        {{3, 2, 1, 0, 3, 2}, 230123},
        {{0, 0, 0, 0, 0, 0}, 0},
        {{1, 1, 1, 1, 1, 1}, 111111},
        {{2, 0, 0, 0, 0, 3}, 300002},
    };
    for (const auto &c : cases) {
        TMyDivin d;
        d.GetDivin6 = c.Lines;
        const int key = soft->MyDivinToDB(d, person, true);
        EXPECT_EQ(Row("BirDivin", key)->AsInteger("iGet6"), c.Stored);
        TMyDivin back;
        soft->DBToMyDivin(*Row("BirDivin", key), back, false);
        EXPECT_EQ(back.GetDivin6, c.Lines) << c.Stored;
    }
    // A stored number that is no set of line codes gives no lines.
    db->Exec("UPDATE BirDivin SET iGet6=987654");
    // Set to ones first, so the zeros expected below can only come from the read and not from a
    // new record.
    TMyDivin back;
    back.GetDivin6 = {1, 1, 1, 1, 1, 1};
    // Key 1 is the row of the first case. The UPDATE has no condition, so all four rows hold the
    // bad number.
    soft->DBToMyDivin(*Row("BirDivin", 1), back, false);
    EXPECT_EQ(back.GetDivin6, (TDivin6Type{}));
}

// 癸亥 (pillar number 0) is written as 60, apart from the columns' default
// 0 of a pillar never stored, and reads back as 癸亥; an older row's 0 still
// reads as 癸亥.
TEST_F(ChartRecordsOne, AGuiHaiPillarIsStoredApartFromTheColumnDefault)
{
    TMyCMDJ d;
    d.UseFG = true;
    // Covers both ends of the range 0 to 59, with 0 in the first and the last pillar, so the
    // special value is checked in two columns.
    const int numbers[] = {0, 1, 59, 0};
    for (int i = 0; i < 4; ++i)
        d.MyCMDJP4[i].SetFG(numbers[i]);
    const int key = soft->MyCMDJToDB(d, person, true);
    const auto row = Row("BirCMDJ", key);
    EXPECT_EQ(row->AsInteger("iYearFG"), 60);
    EXPECT_EQ(row->AsInteger("iMonthFG"), 1);
    EXPECT_EQ(row->AsInteger("iDayFG"), 59);
    EXPECT_EQ(row->AsInteger("iHourFG"), 60);
    TMyCMDJ back;
    soft->DBToMyCMDJ(*row, back, false);
    // 60 has to become 0 again on reading, or the number would leave its range.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(back.MyCMDJP4[i].FG(), numbers[i]) << i;
    EXPECT_EQ(std::make_pair(back.MyCMDJP4[0].TG(), back.MyCMDJP4[0].DG()), std::make_pair(0, 0));
    db->Exec("UPDATE BirCMDJ SET iYearFG=0");
    // Queries the row again to see the changed column. The plain 0 gives the same pillar as the 60
    // did.
    soft->DBToMyCMDJ(*Row("BirCMDJ", key), back, false);
    EXPECT_EQ(back.MyCMDJP4[0].FG(), 0);
}

TEST_F(ChartRecordsOne, TheFourPillarCastKeepsNoData)
{
    TMyBgDivin d;
    const int key = soft->MyBgDivinToDB(d, person, true);
    EXPECT_EQ(Row("BirBgDivin", key)->AsString("tData"), QString());
    db->Exec("UPDATE BirBgDivin SET tData='<broken'");
    TMyBgDivin back;
    // Broken data does not disturb the read, even with recomputation asked for, since this kind
    // does not use the column.
    EXPECT_NO_THROW(soft->DBToMyBgDivin(*Row("BirBgDivin", key), back, true));
    EXPECT_EQ(back.Key, key);
}

// Reading fills the record column by column and parses tData afterwards. When the data is damaged,
// the exception leaves a record that is already partly filled, so a caller must not take it for
// unchanged.
TEST_F(ChartRecordsOne, DamagedExtraDataIsAnErrorAfterTheColumnsBeforeIt)
{
    // The records live outside the table of cases because its lambdas hold references: Read fills
    // the same object that Item looks at.
    TMyGvDivin gv;
    TMyCMDJ cmdj;
    TMyHouse house;
    const struct
    {
        const char *Table;
        std::function<int()> Write;
        std::function<void(const TSQLiteQuery &)> Read;
        std::function<QString()> Item;
    } cases[] = {
        {"BirGvDivin", [&] { return soft->MyGvDivinToDB(gv, person, true); },
         [&](const TSQLiteQuery &Q) { soft->DBToMyGvDivin(Q, gv, false); }, [&] { return gv.ItemText; }},
        {"BirCMDJ", [&] { return soft->MyCMDJToDB(cmdj, person, true); },
         [&](const TSQLiteQuery &Q) { soft->DBToMyCMDJ(Q, cmdj, false); }, [&] { return cmdj.ItemText; }},
        {"BirHouse", [&] { return soft->MyHouseToDB(house, person, true); },
         [&](const TSQLiteQuery &Q) { soft->DBToMyHouse(Q, house, false); }, [&] { return house.ItemText; }},
    };
    for (const auto &c : cases) {
        const int key = c.Write();
        // tItem is changed in the row only, so finding "read" in the record proves that the column
        // was read before the error. The data is broken twice over: a bare < inside an attribute
        // and a Root that is never closed.
        db->Exec(QStringLiteral("UPDATE %1 SET tItem='read', tData=:d").arg(c.Table),
                 {{"d", "<?xml version=\"1.0\"?>\n<Root>\n<D x=\"<\"/>"}});
        EXPECT_THROW(c.Read(*Row(c.Table, key)), EVojXMLError) << c.Table;
        EXPECT_EQ(c.Item(), QStringLiteral("read")) << c.Table;
    }
}

// A facing angle stored by another program, or imported, is taken into one
// turn as it is read; an infinite one names no direction and the record is
// refused with a message rather than charted facing north.
TEST_F(ChartRecordsOne, HouseFacingAnglesAreReadWithinOneTurn)
{
    TMyHouse house;
    const int key = soft->MyHouseToDB(house, person, true);
    // -38 + 360 = 322 and 725 - 2 * 360 = 5. The tiny negative angle is the edge case: adding 360
    // to -1e-300 rounds to exactly 360, which lies outside the turn, so 0 is expected.
    const struct
    {
        const char *Stored;
        double Expected;
    } cases[] = {
        {"-38", 322},
        {"725", 5},
        {"7.5e21", std::fmod(7.5e21, 360.0)},
        {"-1e-300", 0},
    };
    for (const auto &c : cases) {
        // The angle goes into the statement as text, so SQLite itself turns it into a number. This
        // is how 9e999 below becomes infinite.
        db->Exec(QStringLiteral("UPDATE BirHouse SET rAngle=%1").arg(QLatin1String(c.Stored)));
        TMyHouse back;
        soft->DBToMyHouse(*Row("BirHouse", key), back, false);
        EXPECT_DOUBLE_EQ(back.Angle, c.Expected) << c.Stored;
    }
    for (const char *infinite : {"9e999", "-9e999"}) {
        db->Exec(QStringLiteral("UPDATE BirHouse SET rAngle=%1").arg(QLatin1String(infinite)));
        TMyHouse back;
        // Caught by hand, because EXPECT_THROW would not let the message be looked at.
        try {
            soft->DBToMyHouse(*Row("BirHouse", key), back, false);
            ADD_FAILURE() << infinite << " was read";
        } catch (const EVojDBError &e) {
            EXPECT_EQ(e.Message(), Translate(QStringLiteral("HouseAngleError")));
            // Without this, a missing text that translates to nothing would satisfy the comparison
            // above.
            EXPECT_FALSE(e.Message().isEmpty());
        }
    }
}

// The date type is not stored but chosen while reading. Without a time zone it is Input; with one,
// the true sun option of the core object's own fate date decides between TrueSun and Local.
TEST_F(ChartRecordsOne, DatesFollowTheRecordsZoneAndTheNatalClock)
{
    TMyHouse house;
    HouseKind::Fill(house);
    const int key = soft->MyHouseToDB(house, person, true);
    const double flow = Day(2020, 1, 2, 3);
    // The first case keeps the option on to show that it has no effect without a zone. The 7 shows
    // that any number but 0 switches the zone on.
    const struct
    {
        int UseTimeZone;
        int TrueSunOption;
        TUseDateType Expected;
    } cases[] = {
        {0, 1, TUseDateType::Input},
        {1, 1, TUseDateType::TrueSun},
        {7, 0, TUseDateType::Local},
    };
    for (const auto &c : cases) {
        db->Exec("UPDATE BirHouse SET iUseTimeZone=:u", {{"u", c.UseTimeZone}});
        // This option belongs to the core object and not to the row, so the same record can read
        // differently under another setting.
        soft->MyData().FateDate().DateOp.SetUseTrueSunTime(c.TrueSunOption);
        TMyHouse back;
        back.FlowDate().SetInputDateTime(flow);
        soft->DBToMyHouse(*Row("BirHouse", key), back, false);
        EXPECT_EQ(back.HouseDate().UseDateType(), c.Expected) << c.UseTimeZone;
        // The flow date gets the same type as the house date, although only the latter is in the
        // row.
        EXPECT_EQ(back.FlowDate().UseDateType(), c.UseTimeZone ? c.Expected : TUseDateType::Input);
        // The flow date is not stored: it keeps its moment.
        EXPECT_EQ(back.FlowDate().InputDateTime(), flow);
        EXPECT_EQ(back.HouseDate().InputDateTime(), Day(2013, 9, 10));
        EXPECT_EQ(back.Toponym, QStringLiteral("臺北"));
    }

    TMyPlum plum;
    PlumKind::Fill(plum);
    // Changed after Fill, which switches the zone on. Both dates of a Plum record must then be
    // Input.
    plum.UseTimeZone = false;
    const int plumKey = soft->MyPlumToDB(plum, person, true);
    TMyPlum back;
    soft->DBToMyPlum(*Row("BirPlum", plumKey), back, false);
    EXPECT_EQ(back.DivinDate().UseDateType(), TUseDateType::Input);
    EXPECT_EQ(back.GetDivinDate().UseDateType(), TUseDateType::Input);
    EXPECT_EQ(back.GetDivinDate().InputDateTime(), Day(2002, 3, 4, 15.25));
    EXPECT_EQ(back.GetText, QStringLiteral("天地人"));
}

// Plum text casts read with the generated character dictionary in the data
// folder, where the program finds its delivered one.
class PlumTextRecords : public ChartRecordsBase
{
protected:
    void SetUp() override
    {
        // CoreTest::SetUp runs here and again inside ChartRecordsBase::SetUp. The links have to be
        // made in between, before the core object is built, so that it finds the dictionary.
        CoreTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(DataFolder()));
        // QFile::link fails if the name is already taken, so links left by an earlier test would
        // stop the setup; TearDown therefore removes them. The names are appended directly, which
        // needs DataFolder to end in a separator.
        for (const char *name : {"VojWord.sqlite", "VojWordDoc.sqlite"})
            ASSERT_TRUE(QFile::link(QStringLiteral(VOJ_WORD_DATA_DIR "/") + QLatin1String(name),
                                    DataFolder() + QLatin1String(name)));
        ChartRecordsBase::SetUp();
        ASSERT_TRUE(soft->VojDB->VojWordDB() && soft->VojDB->VojWordDB()->Connected());
    }
    // The data folder outlives the test: the next tests find no dictionary.
    void TearDown() override
    {
        // Ends the core object before its dictionary files go. Removing a link leaves the file it
        // points to in place.
        ChartRecordsBase::TearDown();
        for (const char *name : {"VojWord.sqlite", "VojWordDoc.sqlite"})
            QFile::remove(DataFolder() + QLatin1String(name));
    }
    // The hexagram of a stored text cast reopened with recomputation.
    auto Reopened(const QString &Text)
    {
        TMyPlum plum;
        PlumKind::Fill(plum);
        // Replaces the 3 from Fill, so that the cast is recomputed from GetText.
        plum.GetType = 2;
        plum.GetText = Text;
        const int key = soft->MyPlumToDB(plum, person, true);
        // A reference to the engine's own record. Reading into it with recomputation on updates
        // the engine, whose result is then returned; a separate record would not be the one it
        // works on.
        TMyPlum &engine = soft->VojPlum->MyPlum();
        engine.Init();
        soft->DBToMyPlum(*Row("BirPlum", key), engine, true);
        // Returned as a copy, so the results of two calls can be compared although both use the
        // same engine.
        return soft->VojPlum->Bit[0];
    }
};

TEST_F(PlumTextRecords, AStoredTextCastReopensAsTheHexagramOfItsText)
{
    // 天 4 strokes, 地 6, 山 3, 水 4 (Kangxi): the two texts give different
    // trigrams, which strokes left at zero could never tell apart.
    TMyPlum strokes;
    strokes.GetText = QStringLiteral("天地");
    soft->AccMyPlumWord(strokes);
    EXPECT_EQ(strokes.GetTextStrocke[0], 4);
    EXPECT_EQ(strokes.GetTextStrocke[1], 6);
    EXPECT_EQ(strokes.GetTextStrocke[2], 0) << "past the text";
    EXPECT_NE(Reopened(QStringLiteral("天地")), Reopened(QStringLiteral("山山水")));
    // An unknown character counts 0 and leaves no stale count behind.
    strokes.GetText = QStringLiteral("天?");
    // Position 1 still holds the 6 of the text before, so the 0 expected next shows that the count
    // was really overwritten.
    soft->AccMyPlumWord(strokes);
    EXPECT_EQ(strokes.GetTextStrocke[1], 0);
}

TEST_F(ChartRecordsOne, ReadingRecomputesTheEngineOnlyWhenAsked)
{
    TMyGold gold;
    GoldKind::Fill(gold);
    // Differs from the 5 that Fill sets and from the -5 below, so each of the three values can be
    // told apart.
    gold.UserMonthGen = 7;
    const int key = soft->MyGoldToDB(gold, person, true);
    TVojGold &engine = *soft->VojGold;
    // A marker that no read would produce here. If it is still there after the read, nothing was
    // recomputed.
    engine.GoldMonthGen = -5;
    soft->DBToMyGold(*Row("BirGold", key), engine.MyGold(), false);
    EXPECT_EQ(engine.GoldMonthGen, -5);
    EXPECT_EQ(engine.MyGold().UserMonthGen, 7);
    // The same row read with recomputation: now the engine takes over the 7 from the record.
    soft->DBToMyGold(*Row("BirGold", key), engine.MyGold(), true);
    EXPECT_EQ(engine.GoldMonthGen, 7);
}

} // namespace
