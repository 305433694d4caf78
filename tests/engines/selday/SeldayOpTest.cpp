// Date-selection options: defaults, the options element and copying.
#include "engines/base/EngineTestEnv.h"
#include "engines/selday/VojSeldayOp.h"

#include "foundation/xml/VojXMLItem.h"

#include <gtest/gtest.h>

namespace {

class SeldayOpTest : public ::testing::Test
{
protected:
    void SetUp() override { EnsureEngineEnv(); }
    TVojDate Date{false};
};

TEST_F(SeldayOpTest, InitShowsEverythingButTheThreeGeneralSpirits)
{
    TVojSeldayOp op(&Date);
    EXPECT_EQ(op.SeldayDate_(), &Date);
    EXPECT_EQ(op.SeldayBookMode, 0);
    EXPECT_EQ(op.UseKaiShiZT, 1);
    EXPECT_EQ(op.DivinMode, 0);
    EXPECT_EQ(Date.DateOp.HourMode(), 0);
    for (int i = 0; i < SelGodBadCount; ++i)
        EXPECT_EQ(op.SelGodBadShow[i], i < 150 || i > 152) << i;
    for (int i = 0; i < SelGodGoodCount; ++i)
        EXPECT_TRUE(op.SelGodGoodShow[i] && op.SelGodGoodOrder[i] == i) << i;
    for (int i = 0; i < SelUseCount; ++i)
        EXPECT_TRUE(op.SelUseShow[i] && op.SelUseOrder[i] == i) << i;
    for (int i = 0; i < SelGodBadCount; ++i)
        EXPECT_EQ(op.SelGodBadOrder[i], i);
}

TEST_F(SeldayOpTest, InitRestoresDefaultsAndTheZiHourRule)
{
    TVojSeldayOp op(&Date);
    op.SeldayBookMode = 1;
    op.UseKaiShiZT = 0;
    op.SelGodBadShow[151] = true;
    op.SelUseOrder[0] = 5;
    Date.DateOp.SetHourMode(1);
    op.Init();
    EXPECT_EQ(op.SeldayBookMode, 0);
    EXPECT_EQ(op.UseKaiShiZT, 1);
    EXPECT_FALSE(op.SelGodBadShow[151]);
    EXPECT_EQ(op.SelUseOrder[0], 0);
    EXPECT_EQ(Date.DateOp.HourMode(), 0);
}

TEST_F(SeldayOpTest, SaveLoadRoundTripsKeysAndCalendarRulesOnly)
{
    TVojSeldayOp op(&Date);
    op.SeldayBookMode = 1;
    op.UseKaiShiZT = 0;
    op.DivinMode = 1;
    Date.DateOp.SetHourMode(1);
    TVojXMLItem root;
    op.SaveToXML(root);
    TVojXMLItem *element = root.FindItem(QStringLiteral("TVojSeldayOp"));
    ASSERT_NE(element, nullptr);
    ASSERT_EQ(element->Count(), 4);
    EXPECT_EQ(element->Items(0)->Name(), QStringLiteral("TVojDateOp"));
    EXPECT_EQ(element->Items(1)->Name(), QStringLiteral("SeldayBookMode"));
    EXPECT_EQ(element->Items(2)->Name(), QStringLiteral("UseKaiShiZT"));
    EXPECT_EQ(element->Items(3)->Name(), QStringLiteral("DivinMode"));

    TVojDate otherDate(false);
    TVojSeldayOp other(&otherDate);
    other.SelGodGoodShow[3] = false;
    other.SelUseOrder[7] = 70;
    other.LoadFromXML(root);
    EXPECT_EQ(other.SeldayBookMode, 1);
    EXPECT_EQ(other.UseKaiShiZT, 0);
    EXPECT_EQ(other.DivinMode, 1);
    EXPECT_EQ(otherDate.DateOp.HourMode(), 1);
    // Show flags and orders are not part of the element.
    EXPECT_FALSE(other.SelGodGoodShow[3]);
    EXPECT_EQ(other.SelUseOrder[7], 70);

    other.DeleteFromXML(root);
    EXPECT_LT(root.Find(QStringLiteral("TVojSeldayOp")), 0);
}

TEST_F(SeldayOpTest, MissingKeyKeepsTheCurrentValue)
{
    TVojSeldayOp op(&Date);
    op.SeldayBookMode = 1;
    TVojXMLItem root;
    op.SaveToXML(root);
    TVojXMLItem *element = root.FindItem(QStringLiteral("TVojSeldayOp"));
    element->DelItem(element->FindItem(QStringLiteral("UseKaiShiZT")));

    TVojDate otherDate(false);
    TVojSeldayOp other(&otherDate);
    other.LoadFromXML(root);
    EXPECT_EQ(other.SeldayBookMode, 1);
    EXPECT_EQ(other.UseKaiShiZT, 1);
}

TEST_F(SeldayOpTest, AssignCopiesEveryFieldAndTheDateReference)
{
    TVojSeldayOp source(&Date);
    source.SeldayBookMode = 1;
    source.DivinMode = 1;
    source.SelGodBadShow[150] = true;
    source.SelGodGoodOrder[0] = 72;
    TVojDate otherDate(false);
    TVojSeldayOp target(&otherDate);
    target.Assign(source);
    EXPECT_EQ(target.SeldayDate_(), &Date);
    EXPECT_EQ(target.SeldayBookMode, 1);
    EXPECT_EQ(target.DivinMode, 1);
    EXPECT_TRUE(target.SelGodBadShow[150]);
    EXPECT_EQ(target.SelGodGoodOrder[0], 72);
}

} // namespace
