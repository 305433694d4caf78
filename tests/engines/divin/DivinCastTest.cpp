// The casts of the two methods: coins, numbers, time (with the minute rule),
// text and custom pairs, the entered pillars, and the refused casts.
#include "DivinTestEnv.h"

#include "calendar/date/VojDate.h"

#include <gtest/gtest.h>

using namespace divintest;

namespace {

int MovingCount(const TCustomVojDivin &Engine)
{
    int n = 0;
    for (int c = 0; c < 6; ++c)
        n += Engine.Bit[0][c] >= 2 ? 1 : 0;
    return n;
}

std::array<int, 6> Row0(const TCustomVojDivin &Engine)
{
    std::array<int, 6> out{};
    for (int c = 0; c < 6; ++c)
        out[c] = Engine.Bit[0][c];
    return out;
}

class DivinCastTest : public ::testing::Test
{
protected:
    void SetUp() override { EnsureEngineEnv(); }
};

TEST_F(DivinCastTest, CoinCastTopMovingYangChangesQianIntoGuai)
{
    TVojDivin engine(nullptr);
    engine.MyDivin().GetDivin6 = {1, 1, 1, 1, 1, 3};
    ASSERT_EQ(engine.AccDivin(), TDivinCast::Done);
    EXPECT_EQ(engine.Bit[0][0], 3);
    EXPECT_EQ(HexagramName(engine.Div64[1]), QStringLiteral("乾為天"));
    EXPECT_EQ(HexagramName(engine.Div64[2]), QStringLiteral("澤天夬"));
    EXPECT_EQ(engine.Chg, 0);
}

TEST_F(DivinCastTest, ThreeNumberRules)
{
    struct Case
    {
        int Mode;
        std::array<int, 6> Lines; // top first
    };
    // Numbers 1 (乾), 4 (震), 9: upper/lower by the rule, then the moving
    // line 9 (the third) or 14 (the second).
    const Case cases[] = {
        {0, {0, 0, 1, 3, 1, 1}}, // 雷天大壯
        {1, {1, 1, 1, 2, 0, 1}}, // 天雷無妄
        {2, {1, 1, 1, 0, 2, 1}}, {3, {0, 0, 1, 1, 3, 1}}, {9, {0, 0, 1, 3, 1, 1}},
    };
    TVojDivin engine(nullptr);
    engine.MyDivin().GetType = 1;
    engine.MyDivin().GetDivin3 = {1, 4, 9};
    for (const Case &c : cases) {
        engine.VojDivinOp().Divin3Mode = c.Mode;
        ASSERT_EQ(engine.AccDivin(), TDivinCast::Done);
        EXPECT_EQ(Row0(engine), c.Lines) << c.Mode;
    }
}

TEST_F(DivinCastTest, NegativeNumbersAndBadCodesAreRefused)
{
    TVojDivin engine(nullptr);
    engine.MyDivin().GetDivin6 = {1, 1, 1, 1, 1, 3};
    ASSERT_EQ(engine.AccDivin(), TDivinCast::Done);
    const auto before = Row0(engine);

    engine.MyDivin().GetType = 1;
    engine.MyDivin().GetDivin3 = {3, -4, 5};
    EXPECT_EQ(engine.AccDivin(), TDivinCast::NegativeNumber);
    EXPECT_EQ(Row0(engine), before);
    EXPECT_EQ(engine.Div64[2], 53) << "the chart keeps the last cast";

    engine.MyDivin().GetType = 0;
    engine.MyDivin().GetDivin6 = {1, 4, 1, 1, 1, 1};
    EXPECT_EQ(engine.AccDivin(), TDivinCast::BadLines);
    EXPECT_EQ(Row0(engine), before);

    engine.MyDivin().GetType = 3;
    engine.MyDivin().GetSrcUp = 8;
    EXPECT_EQ(engine.AccDivin(), TDivinCast::BadTrigram);
    EXPECT_EQ(Row0(engine), before);
    for (TDivinCast r : {TDivinCast::BadLines, TDivinCast::NegativeNumber, TDivinCast::BadTrigram})
        EXPECT_FALSE(DivinCastMessage(r).isEmpty());

    TVojPlum plum(nullptr);
    plum.MyPlum().GetDivin3 = {-1, -1, -1};
    EXPECT_EQ(plum.AccPlum(), TDivinCast::NegativeNumber);
    plum.MyPlum().GetType = 2;
    plum.MyPlum().GetText = QStringLiteral("ab");
    plum.MyPlum().GetTextStrocke[0] = -3;
    EXPECT_EQ(plum.AccPlum(), TDivinCast::NegativeNumber);
}

TEST_F(DivinCastTest, CustomPairGivesItsMovingLines)
{
    TVojDivin engine(nullptr);
    auto &r = engine.MyDivin();
    r.GetType = 3;
    r.GetSrcUp = 1;   // 乾
    r.GetSrcDown = 0; // 坤
    r.GetChgUp = 2;   // 兌
    r.GetChgDown = 4; // 震
    ASSERT_EQ(engine.AccDivin(), TDivinCast::Done);
    EXPECT_EQ(Row0(engine), (std::array<int, 6>{3, 1, 1, 0, 0, 2}));
    EXPECT_EQ(HexagramName(engine.Div64[1]), QStringLiteral("天地否"));
    EXPECT_EQ(HexagramName(engine.Div64[2]), QStringLiteral("澤雷隨"));
}

TEST_F(DivinCastTest, PlumTimeCastOfTheFirstLunarDayInARatYear)
{
    TVojPlum engine(nullptr);
    auto &r = engine.MyPlum();
    r.GetType = 1;
    SetSolar(r.GetDivinDate(), 1996, 2, 19, 0, 30); // 丙子 year, lunar 1/1
    const TVojDate &date = r.GetDivinDate();
    ASSERT_EQ(BranchText(date.P4[PillarYear].DG()), QStringLiteral("子"));
    ASSERT_EQ(date.Month_(), 1);
    ASSERT_EQ(date.Day_(), 1);
    ASSERT_EQ(BranchText(date.P4[PillarHour].DG()), QStringLiteral("子"));
    ASSERT_EQ(engine.AccPlum(), TDivinCast::Done);
    EXPECT_EQ(Term::Divin8.value(engine.ShowDivin[1][0]), QStringLiteral("離"));
    EXPECT_EQ(Term::Divin8.value(engine.ShowDivin[1][1]), QStringLiteral("震"));
    EXPECT_EQ(engine.Bit[0][2], 3) << "the fourth line, bottom of 離, moves";
    EXPECT_EQ(MovingCount(engine), 1);
}

TEST_F(DivinCastTest, MinuteRuleAddsLinesByTheMinutesOfTheDoubleHour)
{
    TVojDivin engine(nullptr);
    auto &r = engine.MyDivin();
    r.GetType = 2;
    engine.VojDivinOp().TimeChgMode = 1;
    // An odd clock hour on the minute: one moving line only.
    SetSolar(r.GetDivinDate(), 2024, 3, 10, 13, 0);
    ASSERT_EQ(engine.AccDivin(), TDivinCast::Done);
    EXPECT_EQ(MovingCount(engine), 1);

    // 59 minutes past an even hour: all but one line move, and the static
    // one lies two below the first moving line (cyclically).
    SetSolar(r.GetDivinDate(), 2024, 3, 10, 14, 59);
    engine.VojDivinOp().TimeChgMode = 0;
    ASSERT_EQ(engine.AccDivin(), TDivinCast::Done);
    ASSERT_EQ(MovingCount(engine), 1);
    const int firstBottom = 5 - engine.Chg;
    engine.VojDivinOp().TimeChgMode = 1;
    ASSERT_EQ(engine.AccDivin(), TDivinCast::Done);
    EXPECT_EQ(MovingCount(engine), 5);
    EXPECT_LT(engine.Bit[0][5 - (firstBottom + 4) % 6], 2);

    // 15 minutes into the double hour: four steps (bit 2), the line just
    // above the first.
    SetSolar(r.GetDivinDate(), 2024, 3, 10, 13, 15);
    engine.VojDivinOp().TimeChgMode = 0;
    ASSERT_EQ(engine.AccDivin(), TDivinCast::Done);
    const int first = 5 - engine.Chg;
    engine.VojDivinOp().TimeChgMode = 1;
    ASSERT_EQ(engine.AccDivin(), TDivinCast::Done);
    EXPECT_EQ(MovingCount(engine), 2);
    EXPECT_GE(engine.Bit[0][5 - (first + 1) % 6], 2);
}

TEST_F(DivinCastTest, PlumNumberRules)
{
    struct Case
    {
        TDivin3Type Numbers;
        int Divin2Mode, Divin3Mode;
        QString Upper, Lower;
        int MovingColumn;
    };
    // Cast at a 子 hour (T = 1).
    const Case cases[] = {
        {{5, 8, -1}, 1, 0, "坤", "巽", 5},                                     // 13: the first line
        {{5, 8, -1}, 0, 0, "坤", "巽", 4},                                     // 14
        {{5, 8, -1}, 2, 0, "巽", "坤", 4}, {{5, -1, -1}, 0, 0, "巽", "坎", 0}, // one number: lower 5 + 1
        {{1, 2, 3}, 0, 0, "乾", "巽", 5},                                      // lower 2 + 3, line 7
        {{1, 2, 3}, 0, 1, "兌", "乾", 3},  {{1, 2, 3}, 0, 4, "巽", "乾", 5},
    };
    TVojPlum engine(nullptr);
    auto &r = engine.MyPlum();
    SetSolar(r.DivinDate(), 2024, 3, 10, 0, 30);
    ASSERT_EQ(BranchText(r.DivinDate().P4[PillarHour].DG()), QStringLiteral("子"));
    for (const Case &c : cases) {
        r.GetDivin3 = c.Numbers;
        engine.VojPlumOp().Divin2Mode = c.Divin2Mode;
        engine.VojPlumOp().Divin3Mode = c.Divin3Mode;
        ASSERT_EQ(engine.AccPlum(), TDivinCast::Done);
        EXPECT_EQ(Term::Divin8.value(engine.ShowDivin[1][0]), c.Upper) << c.Numbers[0] << c.Numbers[1];
        EXPECT_EQ(Term::Divin8.value(engine.ShowDivin[1][1]), c.Lower) << c.Numbers[0] << c.Numbers[1];
        EXPECT_EQ(engine.Chg, c.MovingColumn) << c.Numbers[0] << c.Numbers[1];
        EXPECT_EQ(MovingCount(engine), 1);
    }
}

TEST_F(DivinCastTest, PlumTextCastByStrokes)
{
    TVojPlum engine(nullptr);
    auto &r = engine.MyPlum();
    r.GetType = 2;
    r.GetText = QStringLiteral("天地人");
    r.GetTextStrocke[0] = 4;
    r.GetTextStrocke[1] = 7;
    r.GetTextStrocke[2] = 9;
    ASSERT_EQ(engine.AccPlum(), TDivinCast::Done);
    EXPECT_EQ(Term::Divin8.value(engine.ShowDivin[1][0]), QStringLiteral("震"));
    EXPECT_EQ(Term::Divin8.value(engine.ShowDivin[1][1]), QStringLiteral("坤"));
    EXPECT_EQ(engine.Chg, 4) << "the second line from the bottom";

    engine.VojPlumOp().DivinWordMode = 1;
    ASSERT_EQ(engine.AccPlum(), TDivinCast::Done);
    EXPECT_EQ(Term::Divin8.value(engine.ShowDivin[1][0]), QStringLiteral("坤"));
    EXPECT_EQ(Term::Divin8.value(engine.ShowDivin[1][1]), QStringLiteral("震"));

    r.GetText.clear();
    ASSERT_EQ(engine.AccPlum(), TDivinCast::Done);
    EXPECT_EQ(Row0(engine), (std::array<int, 6>{2, 0, 0, 0, 0, 0}));

    // Only the first 20 characters count.
    r.GetText = QString(25, QChar(u'字'));
    r.GetTextStrocke.fill(1);
    engine.VojPlumOp().DivinWordMode = 0;
    ASSERT_EQ(engine.AccPlum(), TDivinCast::Done);
    EXPECT_EQ(Term::Divin8.value(engine.ShowDivin[1][0]), QStringLiteral("兌")); // 10
    EXPECT_EQ(engine.Chg, 4);                                                    // 20
}

TEST_F(DivinCastTest, EnteredPillarsReplaceTheDates)
{
    TVojDivin engine(nullptr);
    auto &r = engine.MyDivin();
    SetSolar(r.DivinDate(), 2024, 3, 10, 12, 0);
    r.UseFG = true;
    r.MyDivinP4[PillarDay].SetFG(15); // 戊寅
    r.GetDivin6 = {1, 1, 1, 1, 1, 1};
    ASSERT_EQ(engine.AccDivin(), TDivinCast::Done);
    EXPECT_EQ(r.DivinDate().P4[PillarDay].FG(), 15);
    EXPECT_EQ(Term::Animail.value(engine.Animail[5]), QStringLiteral("勾陳"));
    EXPECT_EQ(engine.God[0], (3 + 6) % 12) << "the day clash follows the entered day";
}

} // namespace
