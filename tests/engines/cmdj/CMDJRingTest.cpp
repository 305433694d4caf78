// The whole-board values: ten-year periods, luck scores, twelve stages,
// life-chart palaces, the outer ring and its generals, and boards whose
// doors or spirits fill all nine palaces.
#include "CMDJTestEngine.h"

namespace {

using CMDJRingTest = CMDJEngineTest;

TEST_F(CMDJRingTest, TenYearPeriodsStartAtTheJuPalace)
{
    const struct
    {
        int UserJu, Inning, Sex;
        std::array<int, 9> DaSe; // by palace index 0 (palace 9) .. 8
    } cases[] = {
        // Yang ju 1, male: palaces 1, 2, 3 .. get 10, 20, 30 ..
        {0, 1, 1, {90, 10, 20, 30, 40, 50, 60, 70, 80}},
        // Yang ju 1, female: backward from palace 1.
        {0, 1, 0, {20, 10, 90, 80, 70, 60, 50, 40, 30}},
        // Yin ju 9, female: forward from palace 9 at age 9.
        {17, 10, 0, {9, 19, 29, 39, 49, 59, 69, 79, 89}},
        // Yang ju 5, male.
        {4, 5, 1, {45, 55, 65, 75, 85, 5, 15, 25, 35}},
    };
    for (const auto &c : cases) {
        Record().UserInning = {-1, -1, -1, c.UserJu};
        Record().Sex = c.Sex;
        ChartPillars(1, 3, 5, 7);
        ASSERT_EQ(Engine->Inning[3], c.Inning);
        EXPECT_EQ(Engine->DaSe, c.DaSe) << c.Inning << ' ' << c.Sex;
    }
}

TEST_F(CMDJRingTest, LuckOfTheStillBoard)
{
    // Yang ju 1, 甲子 hour: every stem, star, door and spirit at home.
    // 離 乙乙 +2; 坎 戊戊 休 直符 +8; 坤 己己 死 0; 震 庚庚 太陰 +2;
    // 巽 辛辛 輔 六合 +4; 乾 癸癸 開 心 九天 +8; 兌 丁丁 +2; 艮 丙丙 生 任 +8;
    // the centre takes the score of 坤, where it lodges.
    Record().UserInning = {0, 0, 0, 0};
    ChartPillars(1, 1, 1, 1);
    EXPECT_EQ(Engine->Lucky, (std::array<int, 9>{2, 8, 0, 2, 4, 0, 8, 2, 8}));
}

// The twelve stages by branch (亥 first): 甲 is born at 亥 and goes forward,
// 乙 is born at 午 and goes backward (養 0, 長生 1 .. 胎 11).
TEST_F(CMDJRingTest, StagesOfTheDayAndHourStems)
{
    const struct
    {
        int Day, Hour; // sixty-cycle numbers
        std::array<int, 12> DayStages, HourStages;
    } cases[] = {
        {1, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0}, {8, 7, 6, 5, 4, 3, 2, 1, 0, 11, 10, 9}},
    };
    for (const auto &c : cases) {
        ChartPillars(1, 3, c.Day, c.Hour);
        EXPECT_EQ(Engine->GonCS[2], c.DayStages);
        EXPECT_EQ(Engine->GonCS[3], c.HourStages);
    }
    // The plates' stages: each branch reads the stem of its own palace.
    Record().UserInning = {0, 0, 0, 0};
    ChartPillars(1, 1, 1, 1);
    EXPECT_EQ(Engine->GonCS[0][7], 1);  // 午 in 離, where 乙 is born
    EXPECT_EQ(Engine->GonCS[1][4], 11); // 卯 in 震 holds 庚, conceived (胎) there
}

TEST_F(CMDJRingTest, OuterRingPutsTheMonthGeneralOnTheHour)
{
    for (int i = 0; i < 40; ++i) {
        ChartDate(2026, 1 + i % 12, 3 + i % 20, (i * 5) % 24, 30);
        const TVojDate &date = Record().CMDJDate();
        const int hour = date.P4[3].DG() % 12;
        EXPECT_EQ(Engine->SixzMonthGen, date.MonthGen % 12);
        EXPECT_EQ(Engine->GonT[hour], Engine->SixzMonthGen) << i;
        EXPECT_EQ(Engine->GonD4h[hour], 0);
        EXPECT_EQ(Engine->Gon12[hour], 1); // the life palace on the hour
        EXPECT_EQ(Engine->Gon12[12], -1);
        for (int b = 0; b < 12; ++b) {
            EXPECT_EQ(Engine->GonD[Engine->GonT[b]], b);
            EXPECT_EQ(Engine->GonT[(b + 1) % 12], (Engine->GonT[b] + 1) % 12);
        }
        // The generals start at the noble, forward from 亥..辰, backward from 巳..戌.
        const int g = Engine->GonD[Engine->GuiDG % 12];
        EXPECT_EQ(Engine->GonG[g], 0) << i;
        EXPECT_EQ(Engine->GonG[g < 6 ? (g + 1) % 12 : (g + 11) % 12], 1) << i;
        const int night = date.AutoHourType();
        // 甲戊庚 days: noble 未 by day and 丑 by night under the first rule.
        if (date.P4[2].TG() == 1) {
            EXPECT_EQ(Engine->GuiDG, night ? 2 : 8) << i;
        }
    }
}

TEST_F(CMDJRingTest, NineFieldDoorsAndSpiritsStayInsideTheirTables)
{
    Op().DoorMode = 1;
    Op().God8Mode = 2;
    Op().DayInnMode = 1;
    for (int ju : {0, 4, 9, 17}) {
        Record().UserInning = {ju, ju, ju, ju};
        for (int fg = 1; fg <= 60; ++fg) {
            ChartPillars(fg, fg, fg, fg);
            for (int s = 0; s < 4; ++s)
                for (int p = 0; p < 9; ++p) {
                    ASSERT_LE(Engine->GS[s][p] + Engine->BS[s][p], 2 + int(Engine->Layout[s][p].size()));
                    ASSERT_LE(Engine->UsesPos[s][p].size(), 2u);
                }
            for (int p = 0; p < 9; ++p)
                ASSERT_TRUE(Engine->Lucky[p] >= 0 && Engine->Lucky[p] <= 10) << fg << ' ' << p;
        }
    }
}

} // namespace
