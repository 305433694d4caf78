// The hexagram chart: rows, world and response, na jia, animals, hidden
// spirits, changing states, the combining and clashing hexagrams, the use
// god and the element scores.
#include "DivinTestEnv.h"

#include "engines/divin/VojDivinTables.h"

#include "calendar/date/VojDate.h"
#include "calendar/stems/VojFateRelations.h"

#include <gtest/gtest.h>

using namespace divintest;

namespace {

constexpr std::array<int, 6> Qian = {1, 1, 1, 1, 1, 1};

// The six codes, top first, of hexagram h with the line at column Moving
// (or none when negative) moving.
std::array<int, 6> HexagramLines(int h, int Moving = -1)
{
    const auto &hex = DivinTable::Hexagrams[h];
    std::array<int, 6> lines{};
    for (int c = 0; c < 6; ++c) {
        const int palace = c < 3 ? hex.Upper : hex.Lower;
        lines[c] = DivinTable::Divin8Lines[DivinTable::PalaceToDivin8[palace]][c % 3];
    }
    if (Moving >= 0)
        lines[Moving] += 2;
    return lines;
}

TEST(DivinChartTest, SixStaticYangLinesArePureQian)
{
    TChart chart;
    chart->Chg = 4;
    ASSERT_EQ(chart.Cast(Qian), TDivinCast::Done);
    for (int r : {0, 1, 2})
        EXPECT_EQ(chart->Div64[r], 0) << r;
    EXPECT_EQ(HexagramName(chart->Div64[1]), QStringLiteral("乾為天"));
    EXPECT_EQ(chart->Sei[1], 0);
    EXPECT_EQ(chart->Ing[1], 3);
    EXPECT_EQ(chart->Chg, 4) << "a cast without a moving line keeps the column";
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(chart->ChgState[c], 0);
    EXPECT_EQ(chart->BodyUse, 0);
    EXPECT_EQ(chart->Div64[3], 48) << "the opposite is 坤為地";
    EXPECT_EQ(chart->Div64[4], 0);
    EXPECT_TRUE(chart->Divin6S[1]);
    EXPECT_FALSE(chart->Divin6H[1]);
}

TEST(DivinChartTest, MovingLinesMakeTheChangedRow)
{
    TChart chart;
    ASSERT_EQ(chart.Cast({0, 0, 0, 0, 0, 2}), TDivinCast::Done);
    EXPECT_EQ(chart->Bit[2][5], 1);
    EXPECT_EQ(chart->Chg, 5);
    EXPECT_EQ(HexagramName(chart->Div64[1]), QStringLiteral("坤為地"));
    EXPECT_EQ(HexagramName(chart->Div64[2]), QStringLiteral("地雷復"));
    EXPECT_EQ(chart->Bit[0][8], 2) << "column 8 copies the moving line";
    EXPECT_EQ(chart->Gon[6], 6) << "地雷復 is of the 坤 palace";
    // Two moving lines: the changed row flips both, Chg is the lowest.
    ASSERT_EQ(chart.Cast({3, 1, 1, 1, 1, 3}), TDivinCast::Done);
    EXPECT_EQ(chart->Chg, 5);
    EXPECT_EQ(HexagramName(chart->Div64[2]), QStringLiteral("澤風大過"));
    EXPECT_EQ(chart->Gon[6], 3);
    EXPECT_EQ(chart->Div64[6], 24) << "the head of 大過's palace is 震為雷";
}

TEST(DivinChartTest, QianOnAJiaDayCarriesItsNajiaAndGreenDragonBelow)
{
    TChart chart;
    chart.SetPillars(1, 3, 1); // 甲子 day
    ASSERT_EQ(chart.Cast(Qian), TDivinCast::Done);
    const QStringList bottomUp = {"甲子", "甲寅", "甲辰", "壬午", "壬申", "壬戌"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(PillarText(chart->DivinPP[1][5 - i]), bottomUp[i]) << i;
    EXPECT_EQ(chart->Animail[5], 5) << "青龍";
    EXPECT_EQ(Term::Animail.value(chart->Animail[0]), QStringLiteral("玄武"));
    EXPECT_EQ(PillarText(chart->DivinPP[1][6]), QStringLiteral("壬戌")) << "world line copy";
    EXPECT_EQ(PillarText(chart->DivinPP[1][7]), QStringLiteral("甲辰")) << "response line copy";
    chart.SetPillars(1, 3, 15); // 戊寅 day
    ASSERT_EQ(chart.Cast(Qian), TDivinCast::Done);
    EXPECT_EQ(Term::Animail.value(chart->Animail[5]), QStringLiteral("勾陳"));
}

TEST(DivinChartTest, OtherNajiaRulesAndTheSeasonalStems)
{
    TChart chart;
    chart->VojDivinOp().TgDgMode = 1;
    ASSERT_EQ(chart.Cast(Qian), TDivinCast::Done);
    EXPECT_EQ(PillarText(chart->DivinPP[1][0]), QStringLiteral("甲辰"));
    EXPECT_EQ(PillarText(chart->DivinPP[1][5]), QStringLiteral("壬午"));

    // Seasonal stems swap inner and outer from the summer solstice on.
    TChart season;
    season->MyDivin().UseFG = false;
    SetSolar(season->MyDivin().DivinDate(), 2024, 1, 15);
    ASSERT_EQ(season.Cast(Qian), TDivinCast::Done);
    EXPECT_EQ(StemText(season->DivinCycPP[1][0].TG()), QStringLiteral("壬"));
    SetSolar(season->MyDivin().DivinDate(), 2024, 7, 15);
    ASSERT_EQ(season.Cast(Qian), TDivinCast::Done);
    EXPECT_EQ(StemText(season->DivinCycPP[1][0].TG()), QStringLiteral("甲"));
    EXPECT_EQ(BranchText(season->DivinCycPP[1][0].DG()), QStringLiteral("戌"));
}

TEST(DivinChartTest, HiddenSpiritsComeFromThePalaceHead)
{
    // 天風姤 lacks the wife-and-wealth relation; 乾為天 has it at 甲寅 on
    // the second line.
    TChart chart;
    ASSERT_EQ(chart.Cast(HexagramLines(1)), TDivinCast::Done);
    EXPECT_EQ(HexagramName(chart->Div64[1]), QStringLiteral("天風姤"));
    EXPECT_EQ(chart->Div64[5], 0);
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(chart->FstPos[c], c == 4 ? 1 : 0) << c;
    EXPECT_EQ(chart->Intimate[5][4], 3);
    EXPECT_EQ(PillarText(chart->DivinPP[5][4]), QStringLiteral("甲寅"));

    // With the second rule a pure hexagram hides in its opposite.
    chart->VojDivinOp().FstMode = 1;
    ASSERT_EQ(chart.Cast(Qian), TDivinCast::Done);
    EXPECT_EQ(HexagramName(chart->Div64[5]), QStringLiteral("坤為地"));
    EXPECT_EQ(chart->Bit[5][0], 0);
    chart->VojDivinOp().FstMode = 0;
    ASSERT_EQ(chart.Cast(Qian), TDivinCast::Done);
    EXPECT_EQ(chart->Div64[5], 0);
}

TEST(DivinChartTest, ChangingStatesOfMovingLines)
{
    struct Case
    {
        const char16_t *From, *To;
        int State;
    };
    const Case cases[] = {
        {u"亥", u"子", 0}, {u"寅", u"卯", 3}, {u"辰", u"未", 3}, {u"未", u"辰", 4}, {u"子", u"丑", 5},
        {u"子", u"午", 6}, {u"丑", u"未", 6}, {u"午", u"寅", 1}, {u"申", u"未", 1}, {u"卯", u"申", 2},
        {u"卯", u"寅", 4}, {u"酉", u"申", 4}, {u"申", u"酉", 3}, {u"戌", u"丑", 3}, {u"丑", u"戌", 4},
        {u"巳", u"午", 0}, {u"午", u"亥", 2}, {u"辰", u"丑", 4},
    };
    const QString branches = QStringLiteral("亥子丑寅卯辰巳午未申酉戌");
    for (const Case &c : cases) {
        const int M = branches.indexOf(QString::fromUtf16(c.From)), C = branches.indexOf(QString::fromUtf16(c.To));
        EXPECT_EQ(DivinChangeState(M, C), c.State) << M << " " << C;
    }
    // In a chart: 卯 of 天澤履's second line changes into 寅 (天雷無妄),
    // 酉 of 澤天夬's fifth line into 申 (雷天大壯).
    TChart chart;
    ASSERT_EQ(chart.Cast({1, 1, 1, 0, 3, 1}), TDivinCast::Done);
    EXPECT_EQ(BranchText(chart->DivinPP[1][4].DG()), QStringLiteral("卯"));
    EXPECT_EQ(BranchText(chart->DivinPP[2][4].DG()), QStringLiteral("寅"));
    EXPECT_EQ(chart->ChgState[4], 4);
    EXPECT_EQ(chart->ChgState[8], 4);
    ASSERT_EQ(chart.Cast({0, 3, 1, 1, 1, 1}), TDivinCast::Done);
    EXPECT_EQ(PillarText(chart->DivinPP[1][1]), QStringLiteral("丁酉"));
    EXPECT_EQ(PillarText(chart->DivinPP[2][1]), QStringLiteral("庚申"));
    EXPECT_EQ(HexagramName(chart->Div64[2]), QStringLiteral("雷天大壯"));
    EXPECT_EQ(chart->ChgState[1], 4);
    EXPECT_EQ(chart->ChgState[5], 0) << "a static line has no state";
}

// A combining hexagram pairs every line with the one three above it in six
// combinations, a clashing one in clashes.
TEST(DivinChartTest, CombiningAndClashingHexagramsByTheirLines)
{
    TChart chart;
    QList<int> combine, clash;
    for (int h = 0; h < 64; ++h) {
        ASSERT_EQ(chart.Cast(HexagramLines(h)), TDivinCast::Done);
        ASSERT_EQ(chart->Div64[1], h);
        bool allCombine = true, allClash = true;
        for (int c = 0; c < 3; ++c) {
            const int a = chart->DivinPP[1][c].DG(), b = chart->DivinPP[1][c + 3].DG();
            allCombine = allCombine && GetBranchSixCombine(a) == b;
            allClash = allClash && IsBranchClash(a, b);
        }
        EXPECT_EQ(chart->Divin6H[1], allCombine) << h;
        EXPECT_EQ(chart->Divin6S[1], allClash) << h;
        EXPECT_EQ(chart->DivinOut[1], h % 8 == 6) << h;
        EXPECT_EQ(chart->DivinIn[1], h % 8 == 7) << h;
        if (chart->Divin6H[1])
            combine << h;
        if (chart->Divin6S[1])
            clash << h;
    }
    EXPECT_EQ(combine, (QList<int>{3, 9, 17, 25, 41, 49, 51, 57}));
    EXPECT_EQ(clash, (QList<int>{0, 8, 16, 24, 32, 36, 40, 48, 52, 56}));
}

TEST(DivinChartTest, UseGodAndItsCompanions)
{
    struct Case
    {
        int UseGod;
        int Relation;
    };
    // 乾為天 (metal palace): world 壬戌 earth is 父母 (0), response 甲辰
    // likewise; 7 is no selector and falls back to 父母.
    const Case cases[] = {{0, 0}, {2, 2}, {3, 3}, {4, 4}, {5, 0}, {6, 0}, {7, 0}};
    TChart chart;
    for (const Case &c : cases) {
        chart->MyDivin().UseGod = std::uint8_t(c.UseGod);
        ASSERT_EQ(chart.Cast(Qian), TDivinCast::Done);
        const int G = chart->UseIntimate[0];
        EXPECT_EQ(G, c.Relation) << c.UseGod;
        EXPECT_EQ(chart->UseIntimate[1], (G + 4) % 5) << "元神 produces the use god";
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(chart->FiveUse[chart->UseFive[i]], i);
    }
    chart->MyDivin().UseGod = 3;
    ASSERT_EQ(chart.Cast(Qian), TDivinCast::Done);
    EXPECT_EQ(chart->UseFive[0], 0) << "wealth of a metal palace is wood";
    EXPECT_EQ(chart->IntimateFive[1], 3);
    EXPECT_EQ(chart->GonFive, 3);
}

TEST(DivinChartTest, VoidBranchesAddNothingToTheLineScore)
{
    // 乾為天 holds two earth lines, 辰 and 戌. On a 甲子 day 戌 and 亥 are
    // void, on a 甲戌 day 申 and 酉, on a 甲午 day 辰 and 巳.
    struct Case
    {
        int Day;
        double Earth;
    };
    const Case cases[] = {{1, 29.95}, {11, 59.90}, {31, 29.95}};
    TChart chart;
    chart->MyDivin().UseGod = 0; // 父母, earth for a metal palace
    for (const Case &c : cases) {
        chart.SetPillars(1, 3, c.Day);
        ASSERT_EQ(chart.Cast(Qian), TDivinCast::Done);
        ASSERT_EQ(chart->UseFive[0], 2);
        EXPECT_NEAR(chart->FiveVar[0][4], c.Earth, 1e-9) << c.Day;
    }
}

TEST(DivinChartTest, PlumBodyUseAndGrades)
{
    TChart chart;
    // 地雷復 moving at the bottom: the lower trigram moves, the body is the
    // upper 坤 (earth); the use 震 (wood) overcomes it.
    ASSERT_EQ(chart.Cast({0, 0, 0, 0, 0, 3}), TDivinCast::Done);
    EXPECT_EQ(chart->BodyUse, 0);
    EXPECT_EQ(Term::Divin8.value(chart->Plum[0]), QStringLiteral("坤"));
    EXPECT_EQ(Term::Divin8.value(chart->Plum[1]), QStringLiteral("震"));
    EXPECT_EQ(Term::Divin8.value(chart->Plum[4]), QStringLiteral("坤"));
    EXPECT_EQ(chart->PlumGoodbad[1], 1);
    EXPECT_EQ(chart->PlumGoodbad[4], 0) << "same element";
    chart->VojDivinOp().PlumGoodBadMode = 1;
    ASSERT_EQ(chart.Cast({0, 0, 0, 0, 0, 3}), TDivinCast::Done);
    EXPECT_EQ(chart->PlumGoodbad[1], 4);
    EXPECT_EQ(chart->PlumGoodbad[4], 1);
    EXPECT_EQ(chart->DivinAll[0], 4) << "坤 as the body, the changed use and both nuclear trigrams";
    EXPECT_EQ(chart->IYBit[0] + chart->IYBit[1], 12);
}

} // namespace
