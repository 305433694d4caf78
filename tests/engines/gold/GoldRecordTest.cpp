// The gold-formula options and cast record: defaults, the options element
// and its key order, copies, random casts and the place fields.
#include "engines/base/EngineTestEnv.h"

#include "engines/gold/VojGoldOp.h"
#include "engines/gold/VojMyGold.h"

#include "foundation/xml/VojXML.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class GoldRecordTest : public ::testing::Test
{
protected:
    void SetUp() override { EnsureEngineEnv(); }
};

TRenTexts Texts(const QStringList &List)
{
    TRenTexts out;
    for (int i = 0; i < 12; ++i)
        out[i] = List.at(i);
    return out;
}

const TVojXMLItem *Element(const TVojXMLDocument &Document, const QString &Name)
{
    const int at = Document.Root()->Find(Name);
    return at < 0 ? nullptr : Document.Root()->Items(at);
}

TEST_F(GoldRecordTest, OptionsStartFromTheirDefaults)
{
    TMyGold record;
    TVojDate &date = record.GoldDate();
    date.DateOp.SetHourMode(0);
    TVojGoldOp op(&date);
    EXPECT_EQ(date.DateOp.HourMode(), 1);
    EXPECT_EQ(op.GoldDate_(), &date);
    EXPECT_EQ(op.AgeMode, 9);
    EXPECT_EQ(op.GuiMode, 1);
    EXPECT_EQ(op.WonMode, 0);
    EXPECT_EQ(op.ShowItemText, 1);
    EXPECT_EQ(op.SixzGodShowStr, Texts(Term::SixzGods));
    EXPECT_EQ(op.GoldGodShowStr, Texts(Term::GoldGod));
    EXPECT_EQ(op.GoldGodShowStr[0], QStringLiteral("登明"));
    EXPECT_EQ(op.GoldGodShowStr[11], QStringLiteral("河魁"));
}

TEST_F(GoldRecordTest, OptionsElementRoundTripsInItsKeyOrder)
{
    TMyGold record;
    TVojGoldOp op(&record.GoldDate());
    op.AgeMode = 3;
    op.GuiMode = 2;
    op.WonMode = 1;
    op.ShowItemText = 0;
    op.SixzGodShowStr[11] = QStringLiteral("後");
    op.GoldGodShowStr[0] = QStringLiteral("亥將, \"x\"");
    TVojXMLDocument document;
    op.SaveToXML(*document.Root());
    const TVojXMLItem *element = Element(document, QStringLiteral("TVojGoldOp"));
    ASSERT_NE(element, nullptr);
    QStringList keys;
    for (int i = 0; i < element->Count(); ++i)
        keys << element->Items(i)->Name();
    EXPECT_EQ(keys, (QStringList{"TVojDateOp", "AgeMode", "GuiMode", "WonMode", "SixzGodShow", "GoldGodShow",
                                 "ShowItemText"}));
    const TVojXMLItem *texts = element->Items(element->Find(QStringLiteral("GoldGodShow")));
    EXPECT_EQ(texts->Prop(QStringLiteral("0")), QStringLiteral("亥將, \"x\""));
    EXPECT_EQ(texts->Prop(QStringLiteral("11")), QStringLiteral("河魁"));

    TMyGold record2;
    TVojGoldOp loaded(&record2.GoldDate());
    loaded.LoadFromXML(*document.Root());
    EXPECT_EQ(loaded.AgeMode, 3);
    EXPECT_EQ(loaded.GuiMode, 2);
    EXPECT_EQ(loaded.WonMode, 1);
    EXPECT_EQ(loaded.ShowItemText, 0);
    EXPECT_EQ(loaded.SixzGodShowStr, op.SixzGodShowStr);
    EXPECT_EQ(loaded.GoldGodShowStr, op.GoldGodShowStr);
}

TEST_F(GoldRecordTest, MissingKeysKeepTheirValues)
{
    TMyGold record;
    TVojGoldOp op(&record.GoldDate());
    TVojXMLDocument document;
    TVojXMLItem *element = document.Root()->Add();
    element->SetName(QStringLiteral("TVojGoldOp"));
    TVojXMLItem *won = element->Add();
    won->SetName(QStringLiteral("WonMode"));
    won->SetProp(QStringLiteral("Data"), QStringLiteral("1"));
    TVojXMLItem *gods = element->Add();
    gods->SetName(QStringLiteral("SixzGodShow"));
    gods->SetProp(QStringLiteral("3"), QStringLiteral("六合"));
    TVojXMLItem *other = element->Add(); // an older name: not read
    other->SetName(QStringLiteral("Won"));
    other->SetProp(QStringLiteral("Data"), QStringLiteral("0"));
    op.GuiMode = 0;
    op.GoldGodShowStr[5] = QStringLiteral("罡");
    op.LoadFromXML(*document.Root());
    EXPECT_EQ(op.WonMode, 1);
    EXPECT_EQ(op.GuiMode, 0);
    EXPECT_EQ(op.GoldGodShowStr[5], QStringLiteral("罡"));
    EXPECT_EQ(op.SixzGodShowStr[3], QStringLiteral("六合"));
    EXPECT_EQ(op.SixzGodShowStr[4], QStringLiteral("勾"));
    op.Init();
    EXPECT_EQ(op.GoldGodShowStr, Texts(Term::GoldGod));
    EXPECT_EQ(op.WonMode, 0);
}

TEST_F(GoldRecordTest, OptionsCopy)
{
    TMyGold a, b;
    TVojGoldOp source(&a.GoldDate());
    source.GuiMode = 0;
    source.WonMode = 1;
    source.AgeMode = 4;
    source.GoldGodShowStr[2] = QStringLiteral("丑將");
    TVojGoldOp copy(&b.GoldDate());
    copy.Assign(source);
    EXPECT_EQ(copy.GuiMode, 0);
    EXPECT_EQ(copy.WonMode, 1);
    EXPECT_EQ(copy.AgeMode, 4);
    EXPECT_EQ(copy.GoldGodShowStr, source.GoldGodShowStr);
    EXPECT_EQ(copy.GoldDate_(), &b.GoldDate()); // each governs its own date
}

TEST_F(GoldRecordTest, RecordInitAndCopy)
{
    TMyGold record;
    record.Key = 7;
    record.ItemText = QStringLiteral("問財");
    record.DF = 5;
    record.HourType = 1;
    record.UserGold = true;
    record.UserMonthGen = 3;
    record.UserDayFG = 44;
    record.UserFlowYearDG = 2;
    record.Memo = QStringList{QStringLiteral("m")};
    record.DataList = QStringList{QStringLiteral("kept")};
    SetSolar(record.GoldDate(), 2001, 2, 3, 4, 5);

    TMyGold copy;
    copy.Assign(record);
    EXPECT_EQ(copy.Key, 7);
    EXPECT_EQ(copy.ItemText, record.ItemText);
    EXPECT_EQ(copy.DF, 5);
    EXPECT_EQ(copy.HourType, 1);
    EXPECT_TRUE(copy.UserGold);
    EXPECT_EQ(copy.UserMonthGen, 3);
    EXPECT_EQ(copy.UserDayFG, 44);
    EXPECT_EQ(copy.UserFlowYearDG, 2);
    EXPECT_EQ(copy.Memo, record.Memo);
    EXPECT_EQ(copy.DataList, record.DataList);
    EXPECT_DOUBLE_EQ(copy.GoldDate().InputDateTime(), record.GoldDate().InputDateTime());
    EXPECT_EQ(copy.GoldDate().VojTimeZone(), &copy.GoldDateTimeZone());

    record.Init();
    EXPECT_EQ(record.Key, 0);
    EXPECT_TRUE(record.ItemText.isEmpty());
    EXPECT_EQ(record.DF, 0);
    EXPECT_EQ(record.HourType, 0);
    EXPECT_FALSE(record.UserGold);
    EXPECT_EQ(record.UserMonthGen, 0);
    EXPECT_EQ(record.UserDayFG, 0);
    EXPECT_EQ(record.UserFlowYearDG, -1);
    EXPECT_TRUE(record.Memo.isEmpty());
    EXPECT_EQ(record.DataList, QStringList{QStringLiteral("kept")});
    EXPECT_NEAR(record.GoldDate().InputDateTime(), GetNowDayNumber(), 1e-2);
    EXPECT_TRUE(record.GetDataXML().isEmpty());
}

TEST_F(GoldRecordTest, RandomCasts)
{
    TMyGold record;
    SetSolar(record.GoldDate(), 2010, 6, 1, 12);
    const double start = record.GoldDate().InputDateTime();
    record.DF = 4;
    record.UserMonthGen = 77; // not drawn while the date casts
    for (int i = 0; i < 200; ++i) {
        record.Rand();
        EXPECT_EQ(record.UserMonthGen, 77);
        EXPECT_EQ(record.UserFlowYearDG, -1);
        EXPECT_EQ(record.DF, 4);
        record.GoldDate().SetInputDateTime(start);
    }
    record.UserGold = true;
    for (int i = 0; i < 200; ++i) {
        record.Rand();
        ASSERT_DOUBLE_EQ(record.GoldDate().InputDateTime(), start);
        for (int v : {record.UserMonthGen, record.UserMonthDG, record.UserHourDG, record.UserFlowYearDG}) {
            ASSERT_GE(v, 0);
            ASSERT_LT(v, 12);
        }
        for (int v : {record.UserYearFG, record.UserDayFG}) {
            ASSERT_GE(v, 0);
            ASSERT_LT(v, 60);
        }
    }
}

TEST_F(GoldRecordTest, RandomDatesStayWithinFiveHundredDays)
{
    TMyGold record;
    SetSolar(record.GoldDate(), 2010, 6, 1, 12);
    const double start = record.GoldDate().InputDateTime();
    for (int i = 0; i < 300; ++i) {
        record.GoldDate().SetInputDateTime(start);
        record.Rand();
        const double moved = record.GoldDate().InputDateTime() - start;
        ASSERT_GE(moved, -500);
        ASSERT_LE(moved, 499);
        ASSERT_DOUBLE_EQ(moved, std::round(moved));
    }
}

TEST_F(GoldRecordTest, PlaceTravelsThroughTheZone)
{
    TMyGold record;
    record.Longitude = 114.25;
    record.Latitude = 22.5;
    record.Toponym = QStringLiteral("香港");
    record.TimeZone = QStringLiteral("Asia/Hong_Kong");
    TVojTimeZone zone;
    record.SaveToVojTimeZone(zone);
    TMyGold other;
    other.LoadFromVojTimeZone(zone);
    EXPECT_NEAR(other.Longitude, 114.25, 1e-6);
    EXPECT_NEAR(other.Latitude, 22.5, 1e-6);
    EXPECT_EQ(other.Toponym, record.Toponym);
    EXPECT_EQ(other.TimeZone, record.TimeZone);
}

} // namespace
