// Date-selection options: defaults, the options element and copying.
#include "engines/base/EngineTestEnv.h"
#include "engines/selday/VojSeldayOp.h"

#include "foundation/xml/VojXMLItem.h"

#include <gtest/gtest.h>

#include <type_traits>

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

// Every element of every option row is set off its default (a flag turned,
// a choice moved to the next, an order numbered apart from every other), so
// that a field Assign leaves out, or copies from the wrong place, shows.
TEST_F(SeldayOpTest, AssignCopiesEveryFieldAndTheDateReference)
{
    TVojSeldayOp source(&Date);
    int serial = 1000;
    for (const TOptionField<TVojSeldayOp> &row : TVojSeldayOp::Fields()) {
        for (int e = 0; e < row.Elements(); ++e) {
            WithOptionElement(row, source, e, [&](auto &V) {
                using T = std::decay_t<decltype(V)>;
                if constexpr (std::is_same_v<T, bool>)
                    V = !V;
                else if constexpr (std::is_same_v<T, int>)
                    V = row.HasRange() ? row.Lo + (V - row.Lo + 1) % (row.Hi - row.Lo + 1) : ++serial;
                else
                    ADD_FAILURE() << row.Key << ": a kind of option this test does not change";
            });
        }
    }
    TVojDate otherDate(false);
    TVojSeldayOp target(&otherDate);
    const TVojSeldayOp defaults(&otherDate);
    target.Assign(source);
    EXPECT_EQ(target.SeldayDate_(), &Date);
    for (const TOptionField<TVojSeldayOp> &row : TVojSeldayOp::Fields()) {
        for (int e = 0; e < row.Elements(); ++e) {
            SCOPED_TRACE(testing::Message() << row.Key << "[" << e << "]");
            const auto value = [&](const TVojSeldayOp &Op) {
                return WithOptionElement(row, Op, e, [](const auto &V) {
                    if constexpr (std::is_arithmetic_v<std::decay_t<decltype(V)>>)
                        return double(V);
                    else
                        return 0.0;
                });
            };
            ASSERT_NE(value(source), value(defaults));
            ASSERT_EQ(value(target), value(source));
        }
    }
}

} // namespace
