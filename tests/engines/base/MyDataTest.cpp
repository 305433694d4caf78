// The person record: defaults, the "MySet" settings text and copying.
#include "EngineTestEnv.h"

#include "engines/base/VojMyData.h"
#include "engines/base/VojPlaceTransfer.h"

#include "calendar/date/VojDateFunc.h"
#include "foundation/xml/VojXML.h"

#include <gtest/gtest.h>

namespace {

// Checks that the person record's settings survive the trip into XML text and back, and what
// becomes of them on empty, partial or malformed text. ChangeSettings moves a record off its
// defaults and ExpectSameSettings compares two records field by field; the round-trip, reset and
// copying tests combine them, so a value lost on the way shows as a difference. The other tests
// cover a new record's state and the passing of a place between record fields and a time zone.
class MyDataTest : public ::testing::Test
{
protected:
    void SetUp() override { EnsureEngineEnv(); }
};

QStringList ChildNames(const QString &Xml)
{
    TVojXMLDocument document;
    document.LoadFromString(Xml);
    QStringList names;
    for (int i = 0; i < document.Root()->Count(); ++i)
        names << document.Root()->Items(i)->Name();
    return names;
}

// Every per-person setting away from its default.
void ChangeSettings(TMyData &Data)
{
    Data.MyBgSUS = {0, 1, 2, 3, 4};
    Data.MyBgWonType = 2;
    Data.MyBgDayWon = 55;
    Data.MyBgDayWon1 = -7;
    Data.MyBgTGWon = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    Data.MyBgLayout = QStringLiteral("正官格");
    Data.MyBgDU = 3;
    Data.MyBgPersonTG = 4;
    Data.MyBgUseGod = true;
    // Indexes 2 and 9 here, 0 and 11 below: with just some flags set, a reader that shifted the
    // indexes by one would be noticed.
    Data.MyBgUseGodTG[2] = true;
    Data.MyBgUseGodTG[9] = true;
    Data.MyBgUseGodDG[0] = true;
    Data.MyBgUseGodDG[11] = true;
    Data.MyGvZZ = 2;
    Data.MyGvMasStar = 5;
    Data.MyGvMasStarSrcShow = false;
    Data.MyGvMain = 6;
    Data.MyGvBody = 7;
    Data.MyGvMainStar = true;
    Data.MyGvSmall = 8;
    Data.MyGvSmallFB = 1;
    Data.MyGvSmallUse = true;
    Data.MyGvBig = 9;
    Data.MyGvBigAge = 6;
    Data.MyGvBigAgeUse = true;
    Data.MyChangeFiveBoard = true;
    // The added 0.5 is half a day, so the text has to keep a fraction and not just the whole day
    // number.
    Data.MyGon9Date = EncodeDayNumber(1949, 10, 1) + 0.5;
    // A space, a comma, an apostrophe, an empty entry and leading blanks are the places where a
    // list written as one text could be split or trimmed wrongly.
    Data.AidName = {QStringLiteral("王 小明"), QStringLiteral("a,b"), QStringLiteral("it's"), QString(),
                    QStringLiteral("  lead")};
    Data.AidCompany = {QStringLiteral("甲 公司, 分部")};
    // A list with one empty entry differs from an empty list, and the text must keep them apart.
    Data.AidAlias = {QString()};
    Data.AidNameLayout = QStringLiteral("L1");
    Data.AidCompanyLayout = QStringLiteral("L 2");
    Data.AidAliasLayout = QStringLiteral("L,3");
    Data.MyEWSDivin = true;
    Data.BirthParity = 3;
}

// Uses EXPECT, not ASSERT, so one run reports all differing fields. A setting added to the record
// needs a line both here and in ChangeSettings, or the round-trip tests would not notice its loss.
void ExpectSameSettings(const TMyData &A, const TMyData &B)
{
    EXPECT_EQ(A.MyBgSUS, B.MyBgSUS);
    EXPECT_EQ(A.MyBgWonType, B.MyBgWonType);
    EXPECT_EQ(A.MyBgDayWon, B.MyBgDayWon);
    EXPECT_EQ(A.MyBgDayWon1, B.MyBgDayWon1);
    EXPECT_EQ(A.MyBgTGWon, B.MyBgTGWon);
    EXPECT_EQ(A.MyBgLayout, B.MyBgLayout);
    EXPECT_EQ(A.MyBgDU, B.MyBgDU);
    EXPECT_EQ(A.MyBgPersonTG, B.MyBgPersonTG);
    EXPECT_EQ(A.MyBgUseGod, B.MyBgUseGod);
    EXPECT_EQ(A.MyBgUseGodTG, B.MyBgUseGodTG);
    EXPECT_EQ(A.MyBgUseGodDG, B.MyBgUseGodDG);
    EXPECT_EQ(A.MyGvZZ, B.MyGvZZ);
    EXPECT_EQ(A.MyGvMasStar, B.MyGvMasStar);
    EXPECT_EQ(A.MyGvMasStarSrcShow, B.MyGvMasStarSrcShow);
    EXPECT_EQ(A.MyGvMain, B.MyGvMain);
    EXPECT_EQ(A.MyGvBody, B.MyGvBody);
    EXPECT_EQ(A.MyGvMainStar, B.MyGvMainStar);
    EXPECT_EQ(A.MyGvSmall, B.MyGvSmall);
    EXPECT_EQ(A.MyGvSmallFB, B.MyGvSmallFB);
    EXPECT_EQ(A.MyGvSmallUse, B.MyGvSmallUse);
    EXPECT_EQ(A.MyGvBig, B.MyGvBig);
    EXPECT_EQ(A.MyGvBigAge, B.MyGvBigAge);
    EXPECT_EQ(A.MyGvBigAgeUse, B.MyGvBigAgeUse);
    EXPECT_EQ(A.MyChangeFiveBoard, B.MyChangeFiveBoard);
    EXPECT_DOUBLE_EQ(A.MyGon9Date, B.MyGon9Date);
    EXPECT_EQ(A.AidName, B.AidName);
    EXPECT_EQ(A.AidCompany, B.AidCompany);
    EXPECT_EQ(A.AidAlias, B.AidAlias);
    EXPECT_EQ(A.AidNameLayout, B.AidNameLayout);
    EXPECT_EQ(A.AidCompanyLayout, B.AidCompanyLayout);
    EXPECT_EQ(A.AidAliasLayout, B.AidAliasLayout);
    EXPECT_EQ(A.MyEWSDivin, B.MyEWSDivin);
    EXPECT_EQ(A.BirthParity, B.BirthParity);
}

TEST_F(MyDataTest, FreshRecordHasTheDefaults)
{
    TMyData data;
    EXPECT_EQ(data.SurName, 1);
    EXPECT_EQ(data.YearDays, -1);
    EXPECT_EQ(data.MyBgSUS, (std::array<int, 5>{-1, -1, -1, -1, -1}));
    EXPECT_EQ(data.MyBgDU, -1);
    EXPECT_EQ(data.MyGvMasStar, -1);
    EXPECT_TRUE(data.MyGvMasStarSrcShow);
    EXPECT_EQ(data.MyGvBigAge, 1);
    EXPECT_DOUBLE_EQ(data.MyGon9Date, EncodeDayNumber(1912, 10, 10));
    EXPECT_TRUE(data.Photo.isNull());
    // Now, on the hour.
    EXPECT_EQ(data.FateDate().Minute(), 0);
    EXPECT_EQ(data.FateDate().Sec(), 0);
    // With minute and second at 0 the moment may lie up to an hour, 1/24 of a day, from the clock.
    // The extra 0.001 day, about 86 seconds, covers the time between building the record and
    // reading the clock.
    EXPECT_NEAR(data.FateDate().InputDateTime(), GetNowDayNumber(), 1.0 / 24 + 1e-3);
    // The entered pillars start as the birth date's own.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(data.MyP4[i].FG(), data.FateDate().P4[i].FG()) << i;
    // The date computes with the record's own zone, a copy of the default.
    EXPECT_NE(&data.FateDate(), nullptr);
    EXPECT_EQ(data.FateDate().VojTimeZone(), &data.FateDateTimeZone());
    EXPECT_NE(&data.FateDateTimeZone(), DefaultTimeZone.get());
    EXPECT_EQ(data.FateDateTimeZone().ID(), DefaultTimeZone->ID());
}

// Pins the entry names as well as their order. The names do not follow the fields evenly: MyBgSUS
// is written as BgSUS, but MyBgWonType keeps its prefix. A renamed entry would count as missing
// when stored text is read, and its value would fall back to the default.
TEST_F(MyDataTest, SettingsTextHasItsEntriesInOrder)
{
    TMyData data;
    const QStringList expected{"BgSUS",          "MyBgWonType", "MyBgDayWon",  "MyBgDayWon1",     "MyBgTGWon",
                               "BgLayout",       "BgDU",        "BgPersonTG",  "MyBgUseGod",      "MyBgUseGodTG",
                               "MyBgUseGodDG",   "GvZZ",        "GvMas",       "GvMasSrcShow",    "GvMain",
                               "GvBody",         "GvMainStar",  "GvSmall",     "GvSmallFB",       "GvSmallUse",
                               "GvBig",          "GvBigAge",    "GvBigAgeUse", "ChangeFiveBoard", "MyGon9Date",
                               "AidName",        "AidCompany",  "AidAlias",    "AidNameLayout",   "AidCompanyLayout",
                               "AidAliasLayout", "MyEWSDivin",  "BirthParity"};
    // Guards the list above: if a comma were lost, the language would join two neighbouring
    // literals into one name and the count would be 32.
    ASSERT_EQ(expected.size(), 33);
    EXPECT_EQ(ChildNames(data.GetDataXML()), expected);

    TVojXMLDocument document;
    document.LoadFromString(data.GetDataXML());
    EXPECT_EQ(document.Root()->Name(), "MySet");
    const TVojXMLItem *weights = document.Root()->Items(4);
    ASSERT_EQ(weights->Count(), 10);
    EXPECT_EQ(weights->Items(9)->Name(), "9");
    // BgSUS keeps its five values in attributes named by index, so "4" is the fifth; MyBgTGWon
    // above uses child items instead. Neither form is the single Data attribute that plain values
    // have.
    EXPECT_EQ(document.Root()->Items(0)->Prop("4"), "-1");
    EXPECT_FALSE(document.Root()->Items(0)->FindProp("Data"));
}

TEST_F(MyDataTest, SettingsRoundTripKeepsEveryValue)
{
    TMyData source;
    ChangeSettings(source);
    const QString text = source.GetDataXML();

    TMyData target;
    target.SetDataXML(text);
    ExpectSameSettings(source, target);
    // Reading the text again over changed values gives the same result.
    target.MyGvBigAge = 40;
    target.AidName.clear();
    // The age of 6 and the five names can come back only through this second read, as both were
    // altered after the first.
    target.SetDataXML(text);
    ExpectSameSettings(source, target);

    TMyData fresh;
    target.SetDataXML(fresh.GetDataXML());
    ExpectSameSettings(fresh, target);
}

TEST_F(MyDataTest, EmptyOrPartialSettingsTextGivesDefaults)
{
    TMyData data;
    ChangeSettings(data);
    data.SetDataXML(QString());
    TMyData fresh;
    ExpectSameSettings(fresh, data);

    // Entries that are missing keep their defaults; a missing attribute of
    // an array reads as 0; text that is no number reads as 0 and False.
    ChangeSettings(data);
    TVojXMLDocument partial;
    TVojXMLItem &root = *partial.Root();
    root.SetName(QStringLiteral("MySet"));
    TVojXMLItem &sus = *root.Add();
    sus.SetName(QStringLiteral("BgSUS"));
    // Attribute 1 holds a letter and attribute 3 is left out, so both read as 0 and not as the
    // default -1; the others give 2, 4 and 1, which makes {2, 0, 4, 0, 1}.
    for (const auto &[name, value] : {std::pair{"0", "2"}, {"1", "x"}, {"2", "4"}, {"4", "1"}})
        sus.SetProp(QString::fromLatin1(name), QString::fromLatin1(value));
    root.Add()->SetName(QStringLiteral("GvSmall"));
    root.Items(1)->SetProp(QStringLiteral("Data"), QStringLiteral("abc"));
    root.Add()->SetName(QStringLiteral("MyGvBigAgeUse"));
    root.Items(2)->SetProp(QStringLiteral("Data"), QStringLiteral("yes"));
    // The single child is first in position but named 3, and its 7 lands at index 3: items are
    // matched by name. The other nine values become 0, and none of the earlier 1 to 10 survives.
    TVojXMLItem &weights = *root.Add();
    weights.SetName(QStringLiteral("MyBgTGWon"));
    weights.Add()->SetName(QStringLiteral("3"));
    weights.Items(0)->SetProp(QStringLiteral("Data"), QStringLiteral("7"));
    data.SetDataXML(partial.SaveToString(false));
    EXPECT_EQ(data.MyBgSUS, (std::array<int, 5>{2, 0, 4, 0, 1}));
    EXPECT_EQ(data.MyGvSmall, 0);
    EXPECT_FALSE(data.MyGvBigAgeUse);
    EXPECT_EQ(data.MyBgTGWon, (std::array<int, 10>{0, 0, 0, 7, 0, 0, 0, 0, 0, 0}));
    // From here on the checked fields have no entry in the text, so they must show defaults and
    // not the values ChangeSettings gave them.
    EXPECT_EQ(data.MyGvBigAge, 1);
    EXPECT_DOUBLE_EQ(data.MyGon9Date, DefaultGon9Date());
    EXPECT_TRUE(data.AidName.isEmpty());
    EXPECT_EQ(data.MyBgDU, -1);
}

// A failed load does not leave the record as it was: the old settings are already gone when the
// exception arrives, so a caller who needs them must keep a copy.
TEST_F(MyDataTest, RejectedSettingsTextThrowsAfterResettingDefaults)
{
    TMyData data;
    ChangeSettings(data);
    // A bare < inside an attribute value is not well-formed XML. GvBig stands before it with 5, so
    // the -1 expected below shows that entries ahead of the error are not taken over.
    EXPECT_THROW(data.SetDataXML(QStringLiteral("<?xml version=\"1.0\"?>\n<MySet>\n<GvBig Data=\"5\"/>\n<D x=\"<\"/>")),
                 EVojXMLError);
    EXPECT_EQ(data.MyGvBigAge, 1);
    EXPECT_EQ(data.MyGvBig, -1);
    EXPECT_TRUE(data.AidName.isEmpty());
}

// The date refers to its zone by address. A plain member-by-member copy would leave the new date
// tied to the source's zone, so the last check compares the address with the copy's own zone.
TEST_F(MyDataTest, AssignCopiesTheRecordAndItsChartMoment)
{
    TMyData source;
    source.NameSrc = QStringLiteral("王小明");
    source.Sex = 1;
    source.Undergo = {QStringLiteral("一"), QStringLiteral("二")};
    source.Photo = QImage(4, 3, QImage::Format_ARGB32);
    source.Photo.fill(Qt::red);
    source.Longitude = -74.0;
    source.UseFG = true;
    source.MyP4[0].SetFG(58);
    ChangeSettings(source);
    // A birth in New York on true solar time: the copy must compute the same
    // moment, so it needs the copied place and clock convention.
    source.FateDateTimeZone().SetID(QStringLiteral("America/New_York"));
    source.FateDateTimeZone().Location().Longitude().SetValue(-74.0);
    source.FateDate().SetUseDateType(TUseDateType::ZoneTrueSun);
    SetSolar(source.FateDate(), 1990, 10, 3, 23, 50);

    const TMyData copy(source);
    EXPECT_EQ(copy.NameSrc, source.NameSrc);
    EXPECT_EQ(copy.Sex, 1);
    EXPECT_EQ(copy.Undergo, source.Undergo);
    EXPECT_EQ(copy.Photo, source.Photo);
    EXPECT_TRUE(copy.UseFG);
    EXPECT_EQ(copy.MyP4[0].FG(), 58);
    ExpectSameSettings(source, copy);
    EXPECT_EQ(copy.FateDateTimeZone().ID(), "America/New_York");
    // The entered moment could match even if the place or the clock convention were lost, so the
    // computed DateTime and the four pillars are compared as well.
    EXPECT_DOUBLE_EQ(copy.FateDate().InputDateTime(), source.FateDate().InputDateTime());
    EXPECT_DOUBLE_EQ(copy.FateDate().DateTime(), source.FateDate().DateTime());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(copy.FateDate().P4[i].FG(), source.FateDate().P4[i].FG()) << i;
    // The copy's date still computes with the copy's own zone.
    EXPECT_EQ(copy.FateDate().VojTimeZone(), &copy.FateDateTimeZone());
}

TEST_F(MyDataTest, PlaceTravelsBetweenFieldsAndZone)
{
    TMyData data;
    data.Longitude = 121.5;
    data.Latitude = -25.25;
    data.Toponym = QStringLiteral("台北");
    data.TimeZone = QStringLiteral("Asia/Tokyo");
    TVojTimeZone zone;
    data.SaveToVojTimeZone(zone);
    EXPECT_EQ(zone.ID(), "Asia/Tokyo");
    EXPECT_NEAR(zone.Location().Longitude().Value(), 121.5, 1e-6);
    EXPECT_NEAR(zone.Location().Latitude().Value(), -25.25, 1e-6);

    TMyData other;
    other.LoadFromVojTimeZone(zone);
    EXPECT_NEAR(other.Longitude, 121.5, 1e-6);
    EXPECT_NEAR(other.Latitude, -25.25, 1e-6);
    EXPECT_EQ(other.Toponym, "台北");
    EXPECT_EQ(other.TimeZone, "Asia/Tokyo");

    // An identifier the zone database does not know leaves the rules.
    data.TimeZone = QStringLiteral("Mars/Olympus");
    data.SaveToVojTimeZone(zone);
    EXPECT_EQ(zone.ID(), "Asia/Tokyo");

    // Records that keep the zone's own coordinate for a 0 of theirs.
    PlaceToZone(zone, 0, 10.5, QStringLiteral("x"), QStringLiteral("Asia/Seoul"), true);
    // With true as last argument, a 0 means no coordinate given. Each coordinate is decided by
    // itself: longitude 0 leaves 121.5 in place, while latitude 10.5 replaces -25.25.
    EXPECT_NEAR(zone.Location().Longitude().Value(), 121.5, 1e-6);
    EXPECT_NEAR(zone.Location().Latitude().Value(), 10.5, 1e-6);
    EXPECT_EQ(zone.ID(), "Asia/Seoul");
    // With false, 0 is an ordinary coordinate and overwrites both stored values.
    PlaceToZone(zone, 0, 0, QStringLiteral("x"), QStringLiteral("Asia/Seoul"), false);
    EXPECT_EQ(zone.Location().Longitude().Value(), 0);
    EXPECT_EQ(zone.Location().Latitude().Value(), 0);
}

} // namespace
