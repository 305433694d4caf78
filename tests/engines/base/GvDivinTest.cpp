// The card-spread record, its extra-data text and the engine that holds it.
#include "EngineTestEnv.h"

#include "engines/card/VojGvDivin.h"
#include "engines/card/VojGvDivinHelp.h"

#include "foundation/xml/VojXML.h"

#include <gtest/gtest.h>

namespace {

// Checks the card-spread record TMyGvDivin, the TVojGvDivin engine that owns one, and the help
// texts for the spreads. A record's card texts and choices travel as one XML text through
// GetDataXML and SetDataXML, while Assign copies the record directly. The record's date works with
// the record's own time zone object, so a copy has to fill that object from its place fields
// before its date is computed.
class GvDivinTest : public ::testing::Test
{
protected:
    void SetUp() override { EnsureEngineEnv(); }
};

TEST_F(GvDivinTest, FreshRecordIsTheThreeCardSpreadOfStars)
{
    TMyGvDivin record;
    EXPECT_EQ(record.VojMpGvDivinType, TVojMpGvDivinType::Sel1);
    EXPECT_EQ(GvDivinPositionCount(record.VojMpGvDivinType), 3);
    EXPECT_EQ(record.GvDivinCardType, TGvDivinCardType::GvStar);
    EXPECT_EQ(record.UserGonMas, 3);
    // Compares addresses: the date must use the zone object inside this very record, not a shared
    // one or another record's.
    EXPECT_EQ(record.GvDivinDate().VojTimeZone(), &record.GvDivinDateTimeZone());
    // The unit is days, so 1e-2 allows about 14 minutes between building the record and this
    // check.
    EXPECT_NEAR(record.GvDivinDate().InputDateTime(), GetNowDayNumber(), 1e-2);
}

TEST_F(GvDivinTest, SpreadsHaveTheirPositionCounts)
{
    const int expected[GvDivinTypeCount] = {1, 4, 3, 6, 9, 4, 6, 7, 9, 15, 12};
    for (int i = 0; i < GvDivinTypeCount; ++i)
        EXPECT_EQ(GvDivinPositionCount(static_cast<TVojMpGvDivinType>(i)), expected[i]) << i;
    // 11 is one past the last spread; such a value yields no positions at all.
    EXPECT_EQ(GvDivinPositionCount(static_cast<TVojMpGvDivinType>(11)), 0);
    EXPECT_EQ(Term::VojMpGvDivinTypeName.size(), GvDivinTypeCount);
}

TEST_F(GvDivinTest, CardTextsRoundTrip)
{
    TMyGvDivin record;
    record.VojMpGvDivinType = TVojMpGvDivinType::Week;
    // The texts hold a comma, both kinds of quotes, an ampersand and angle brackets, so they fail
    // to come back if either list separation or XML quoting is wrong.
    for (int i = 0; i < 15; ++i)
        record.CardData[i] = QStringLiteral("紫微 %1, \"化'忌\" & <x>").arg(i);
    record.FrontCaption = {QStringLiteral("左 , 注"), QStringLiteral("右\"注\""), QStringLiteral("中")};
    record.OneItem = 7;
    record.OneText = QStringLiteral("問 'a, b'");
    record.UserGonMas = 9;
    const QString text = record.GetDataXML();

    TVojXMLDocument document;
    document.LoadFromString(text);
    EXPECT_EQ(document.Root()->Name(), "GvDivin");
    QStringList names;
    for (int i = 0; i < document.Root()->Count(); ++i)
        names << document.Root()->Items(i)->Name();
    // The spread type set above is not among these elements, and the copy's type is not compared
    // below.
    EXPECT_EQ(names, (QStringList{"CardData", "FrontCaption", "OneItem", "OneText", "UserGonMas"}));

    TMyGvDivin copy;
    copy.SetDataXML(text);
    EXPECT_EQ(copy.CardData, record.CardData);
    for (int i = 15; i < GvDivinCardMax; ++i)
        EXPECT_TRUE(copy.CardData[i].isEmpty()) << i;
    EXPECT_EQ(copy.FrontCaption, record.FrontCaption);
    EXPECT_EQ(copy.OneItem, 7);
    EXPECT_EQ(copy.OneText, record.OneText);
    EXPECT_EQ(copy.UserGonMas, 9);
}

TEST_F(GvDivinTest, MissingExtraDataGivesDefaults)
{
    TMyGvDivin record;
    record.CardData[2] = QStringLiteral("天機");
    record.UserGonMas = 8;
    // An empty text is not "no change": earlier cards are cleared and UserGonMas falls from 8 back
    // to 3.
    record.SetDataXML(QString());
    EXPECT_TRUE(record.CardData[2].isEmpty());
    EXPECT_EQ(record.UserGonMas, 3);

    TVojXMLDocument partial;
    partial.Root()->SetName(QStringLiteral("GvDivin"));
    TVojXMLItem *item = partial.Root()->Add();
    item->SetName(QStringLiteral("OneItem"));
    item->SetProp(QStringLiteral("Data"), QStringLiteral("4"));
    // Filled again so that the load has old values to remove: what the partial text does not
    // mention must return to its default, not survive.
    record.CardData[0] = QStringLiteral("太陽");
    record.UserGonMas = 8;
    record.SetDataXML(partial.SaveToString(false));
    EXPECT_EQ(record.OneItem, 4);
    EXPECT_EQ(record.UserGonMas, 3);
    for (const QString &card : record.CardData)
        EXPECT_TRUE(card.isEmpty());
}

TEST_F(GvDivinTest, CopiedRecordComputesTheSameMoment)
{
    TMyGvDivin source;
    source.Key = 12;
    source.ItemText = QStringLiteral("問事");
    source.Memo = {QStringLiteral("m1")};
    source.VojMpGvDivinType = TVojMpGvDivinType::Gon12;
    source.GvDivinCardType = TGvDivinCardType::Change4;
    source.CardData[11] = QStringLiteral("013");
    source.Longitude = 139.7;
    source.Latitude = 35.7;
    source.TimeZone = QStringLiteral("Asia/Tokyo");
    // Carries longitude, latitude and zone name over to the zone object, which has to happen
    // before the date below is set and computed with it.
    source.SaveToVojTimeZone(source.GvDivinDateTimeZone());
    source.GvDivinDate().SetUseDateType(TUseDateType::ZoneTrueSun);
    // Twenty minutes before midnight, on the day in early February when the solar year turns: a
    // copy with a different zone or place can easily land on other pillars.
    SetSolar(source.GvDivinDate(), 2024, 2, 4, 23, 40);

    TMyGvDivin copy;
    copy.Assign(source);
    // The copy repeats the steps of the source: first its own zone object, then AccDate, which
    // computes the date with it.
    copy.SaveToVojTimeZone(copy.GvDivinDateTimeZone());
    copy.GvDivinDate().AccDate();
    EXPECT_EQ(copy.Key, 12);
    EXPECT_EQ(copy.ItemText, source.ItemText);
    EXPECT_EQ(copy.Memo, source.Memo);
    EXPECT_EQ(copy.VojMpGvDivinType, TVojMpGvDivinType::Gon12);
    EXPECT_EQ(copy.GvDivinCardType, TGvDivinCardType::Change4);
    EXPECT_EQ(copy.CardData, source.CardData);
    EXPECT_EQ(copy.GvDivinDateTimeZone().ID(), "Asia/Tokyo");
    EXPECT_DOUBLE_EQ(copy.GvDivinDate().DateTime(), source.GvDivinDate().DateTime());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(copy.GvDivinDate().P4[i].FG(), source.GvDivinDate().P4[i].FG()) << i;
}

TEST_F(GvDivinTest, EngineGovernsItsRecordsDate)
{
    TMyData person;
    TVojGvDivin engine(&person);
    EXPECT_EQ(engine.MyData(), &person);
    // Again an address check: the engine's options must govern the date of the record it holds, so
    // the hour rule 1 checked next is found on that date without the test setting it.
    EXPECT_EQ(engine.VojGvDivinOp().GvDivinDate_(), &engine.MyGvDivin().GvDivinDate());
    EXPECT_EQ(engine.MyGvDivin().GvDivinDate().DateOp.HourMode(), 1);
}

TEST_F(GvDivinTest, HelpTextsDescribeEveryPosition)
{
    for (int i = 0; i < GvDivinTypeCount; ++i) {
        const auto type = static_cast<TVojMpGvDivinType>(i);
        const QString html = GvDivinTypeHelp(type);
        // Adds the whole help text to the message of any check that fails in this pass.
        SCOPED_TRACE(html.toStdString());
        // The heading names the spread as the spread list does, behind the
        // diamond every heading of the help starts with.
        QString name = Term::VojMpGvDivinTypeName.value(i);
        // Cuts the last two characters of the list name, since the heading puts 牌陣 behind the
        // closing bracket itself.
        name.chop(2);
        ASSERT_TRUE(html.startsWith(QStringLiteral("<h3 class=\"Blue\">◇<span class=\"Brown\">【") + name +
                                    QStringLiteral("】</span>牌陣</h3>")));
        // What the spread is for, then its positions as an ordered list
        // under their own heading.
        EXPECT_EQ(html.count(QStringLiteral("<p class=\"doc2\">")), 1);
        EXPECT_EQ(html.count(QStringLiteral("<h4>◇每張牌的位置解讀</h4>")), 1);
        // indexOf gives -1 for a text that is not there, which would pass as "earlier"; the counts
        // of 1 above rule that out.
        EXPECT_LT(html.indexOf(QStringLiteral("doc2")), html.indexOf(QStringLiteral("◇每張")));
        EXPECT_LT(html.indexOf(QStringLiteral("◇每張")), html.indexOf(QStringLiteral("<ol>")));
        EXPECT_EQ(html.count(QStringLiteral("<ol>")), 1);
        // Ties the help to the spread table: adding a position to a spread without explaining it
        // here fails.
        EXPECT_EQ(html.count(QStringLiteral("<li>")), GvDivinPositionCount(type));
    }
    EXPECT_TRUE(GvDivinTypeHelp(static_cast<TVojMpGvDivinType>(GvDivinTypeCount)).isEmpty());
    EXPECT_TRUE(GvDivinTypeHelp(TVojMpGvDivinType::Week).contains(QStringLiteral("問卜者本人")));
}

} // namespace
