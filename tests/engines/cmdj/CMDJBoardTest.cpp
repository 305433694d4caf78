// The Qi Men boards: the ju of each board by its rule and by the user, the
// published ju of the 24 terms, earth and heaven plates, the post horse, the
// late 子 hour, and a year beyond the intercalation caches.
#include "CMDJTestEngine.h"

namespace {

using CMDJBoardTest = CMDJEngineTest;

TEST_F(CMDJBoardTest, UserJuMapsToYangAndYinValuesAndOthersKeepThePrevious)
{
    Record().UserInning = {8, 9, 17, 0};
    ChartPillars(1, 3, 1, 1);
    EXPECT_EQ(Engine->Inning, (TVojCMDJ::TBoard4{0, 11, 10, 1}));
    // Without user ju, entered pillars keep the previous board's ju.
    Record().UserInning = {-1, -1, 13, -1};
    ChartPillars(11, 3, 5, 7);
    EXPECT_EQ(Engine->Inning, (TVojCMDJ::TBoard4{0, 11, 15, 1}));
}

TEST_F(CMDJBoardTest, YearBoardOneJuPerSixtyYearYuan)
{
    const struct
    {
        int Year, Inning;
    } cases[] = {{1864, 11}, {1923, 11}, {1924, 14}, {1983, 14}, {1984, 17}, {2043, 17}};
    for (const auto &c : cases) {
        // Mid-year, well after the year's opening term.
        ChartDate(c.Year, 7, 1, 12);
        EXPECT_EQ(Engine->Inning[0], c.Inning) << c.Year;
    }
}

// The published ju of the three yuan of every term, from the winter solstice
// (yang) and the summer solstice (yin).
const char *const TermJu[24] = {"174", "285", "396", "852", "963", "174", "396", "417", "528", "417", "528", "639",
                                "936", "825", "714", "258", "147", "936", "714", "693", "582", "693", "582", "471"};

TEST_F(CMDJBoardTest, SplitAndJoinHourJuFollowsThePublishedTermTable)
{
    Op().InnMode = 2;
    int checked = 0;
    for (int day = 0; day < 400; day += 1) {
        TVojDate &date = Record().CMDJDate();
        SetSolar(date, 2023, 1, 1, 12);
        date.SetInputDateTime(date.InputDateTime() + day);
        Record().UseFG = false;
        Engine->AccCMDJ();
        const int row = (date.JHn + 1) % 24; // 0 = winter solstice
        const int yuan = (((date.P4[PillarDay].FG() + 59) % 60) / 5) % 3;
        const int ju = TermJu[row][yuan] - '0';
        const int expected = row < 12 ? ju % 9 : ju % 9 + 10;
        EXPECT_EQ(Engine->Inning[3], expected) << "day " << day << " term row " << row << " yuan " << yuan;
        ++checked;
    }
    EXPECT_EQ(checked, 400);
}

TEST_F(CMDJBoardTest, EarthPlatesOfYangOneAndYinNine)
{
    // Stems 1 甲 .. 9 壬, 0 癸; palace index 0 is palace 9.
    Record().UserInning = {0, 8, 17, 17};
    ChartPillars(1, 3, 1, 2);
    // Yang 1: 戊1 己2 庚3 辛4 壬5 癸6 丁7 丙8 乙9.
    EXPECT_EQ(Engine->DP[0], (std::array<int, 9>{2, 5, 6, 7, 8, 9, 0, 4, 3}));
    // Yin 9: 戊9 乙1 丙2 丁3 癸4 壬5 辛6 庚7 己8.
    EXPECT_EQ(Engine->DP[3], (std::array<int, 9>{5, 2, 3, 4, 0, 9, 8, 7, 6}));
    for (int p = 0; p < 9; ++p) {
        EXPECT_EQ(Engine->DPGon[3][Engine->DP[3][p]], p);
        EXPECT_EQ(Engine->CMDJStar9Gon[3][Engine->CMDJStar9[3][p]], p);
    }
}

TEST_F(CMDJBoardTest, JiaPillarKeepsTheHeavenPlateOnTheEarthPlate)
{
    Record().UserInning = {3, 12, 5, 14};
    for (int fg : {1, 11, 21, 31, 41, 51}) {
        ChartPillars(fg, fg, 3, fg);
        for (int s : {0, 1, 3}) {
            EXPECT_EQ(Engine->DeTG[s], Engine->FuTu[s]) << fg;
            EXPECT_EQ(Engine->GeFuGon[s], Engine->GeFu[s]) << fg;
            EXPECT_EQ(Engine->TP[s], Engine->DP[s]) << "pillar " << fg << " board " << s;
            // Stars and doors at home.
            for (int p = 0; p < 9; ++p)
                EXPECT_EQ(Engine->CMDJStar9[s][p], p) << fg;
        }
    }
}

TEST_F(CMDJBoardTest, DutyStarTakesTheHeadStemToThePillarStem)
{
    Record().UserInning = {0, 4, 12, 10};
    for (int fg = 1; fg <= 60; ++fg) {
        ChartPillars(fg % 60, 3, 5, fg % 60);
        for (int s : {0, 1, 3}) {
            // The xun head's stem on the heaven plate stands where the pillar's
            // stem lies on the earth plate, and the duty star with it.
            // A stem in the centre travels through the lodging palace.
            const int lodging = TVojCMDJ::RingToPalace[Engine->PalaceToRing[5]];
            const int to = Engine->GeFuGon[s] == 5 ? lodging : Engine->GeFuGon[s];
            // A head stem in the centre moves with the lodging palace's stem.
            const int head = Engine->GeFu[s] == 5 ? Engine->DP[s][lodging] : Engine->FuTu[s];
            EXPECT_EQ(Engine->TP[s][to], head) << fg << ' ' << s;
            if (Engine->GeFu[s] != 5) {
                EXPECT_EQ(Engine->CMDJStar9[s][to], Engine->GeFu[s]) << fg << ' ' << s;
            }
            // Each of the eight doors stands once on the ring.
            std::array<int, 8> seen{};
            for (int r = 0; r < 8; ++r)
                ++seen[Engine->Door[s][r]];
            EXPECT_EQ(seen, (std::array<int, 8>{1, 1, 1, 1, 1, 1, 1, 1})) << fg << ' ' << s;
            EXPECT_EQ(Engine->Door[s][Engine->DoorPos[s][Engine->Ges[s]]], Engine->Ges[s]);
        }
    }
}

TEST_F(CMDJBoardTest, PostHorseByBranch)
{
    Record().UserInning = {0, 0, 0, 0};
    const char *const horse = "486248624862";
    for (int b = 0; b < 12; ++b) {
        // Hour pillar with branch b: sixty-cycle numbers keep the branch mod 12.
        const int fg = b == 0 ? 12 : b;
        ChartPillars(1, 3, 1, fg);
        EXPECT_EQ(Engine->YiMaGon[3], horse[b] - '0') << b;
    }
}

TEST_F(CMDJBoardTest, LateZiHourCountsAsTheNextDay)
{
    Op().DayInnMode = 0;
    ChartDate(2020, 3, 10, 23, 30);
    const auto lateZi = Engine->Inning;
    ChartDate(2020, 3, 11, 0, 30);
    EXPECT_EQ(Engine->Inning[2], lateZi[2]);
    EXPECT_EQ(Engine->Inning[3], lateZi[3]);
}

TEST_F(CMDJBoardTest, ChangedIntercalationDaysDropTheCaches)
{
    Op().InnMode = 0;
    ChartDate(2000, 6, 1, 12);
    EXPECT_EQ(Op().NowInnDay, 9.0);
    EXPECT_NE(Op().CheckJH1[1999], 0);
    Op().InnDay = 8.0;
    Op().CheckJH2[2500] = 2; // a stale entry beyond the year charted
    ChartDate(2000, 6, 1, 12);
    EXPECT_EQ(Op().NowInnDay, 8.0);
    EXPECT_EQ(Op().CheckJH2[2500], 0);
}

TEST_F(CMDJBoardTest, LastCalendarYearStaysInsideTheCaches)
{
    Op().InnMode = 0;
    Op().DayInnMode = 0;
    for (int mode = 0; mode < 3; ++mode) {
        Record().CMDJDate().DateOp.SetYearChangeMode(static_cast<std::uint16_t>(mode));
        ChartDate(3000, 12, 31, 12);
        EXPECT_LE(Record().CMDJDate().YearGND(), TVojCMDJ::LastYear);
        for (int s = 2; s < 4; ++s) {
            const int inn = Engine->Inning[s];
            EXPECT_TRUE((inn >= 0 && inn <= 8) || (inn >= 10 && inn <= 18)) << mode << ' ' << inn;
        }
    }
}

TEST_F(CMDJBoardTest, BoardTurnsByRingStepsModuloEight)
{
    Record().UserInning = {2, 11, 4, 14};
    ChartPillars(7, 15, 23, 38);
    const auto dp = Engine->DP;
    const auto door = Engine->Door;
    const auto stars = Engine->CMDJStar9;
    for (int steps : {1, 3, 8, 11}) {
        Record().GonStep = {steps, steps, steps, steps};
        ChartPillars(7, 15, 23, 38);
        const int g = steps % 8;
        for (int s : {0, 1, 3}) {
            EXPECT_EQ(Engine->DP[s][5], dp[s][5]);
            for (int r = 0; r < 8; ++r) {
                const int from = TVojCMDJ::RingToPalace[r], to = TVojCMDJ::RingToPalace[(r + g) % 8];
                EXPECT_EQ(Engine->DP[s][to], dp[s][from]) << steps << ' ' << s;
                EXPECT_EQ(Engine->CMDJStar9[s][to], stars[s][from]) << steps << ' ' << s;
                EXPECT_EQ(Engine->Door[s][(r + g) % 8], door[s][r]) << steps << ' ' << s;
            }
            // Inverses follow the turned board.
            for (int p = 0; p < 9; ++p)
                EXPECT_EQ(Engine->DPGon[s][Engine->DP[s][p]], p);
            for (int r = 0; r < 8; ++r)
                EXPECT_EQ(Engine->DoorPos[s][Engine->Door[s][r]], r);
        }
        // The day-family board is never turned.
        EXPECT_EQ(Engine->DP[2], dp[2]) << steps;
        EXPECT_EQ(Engine->CMDJStar9[2], stars[2]) << steps;
    }
}

TEST_F(CMDJBoardTest, FlyingDoorsFillAllNinePalaces)
{
    Record().UserInning = {2, 11, 4, 14};
    for (int mode : {1, 3}) {
        Op().DoorMode = mode;
        for (int fg = 1; fg <= 60; fg += 7) {
            ChartPillars(fg, fg, 5, fg % 60);
            std::array<int, 9> seen{};
            for (int p = 0; p < 9; ++p)
                ++seen[Engine->Door[3][p]];
            EXPECT_EQ(seen, (std::array<int, 9>{1, 1, 1, 1, 1, 1, 1, 1, 1})) << mode << ' ' << fg;
        }
    }
}

TEST_F(CMDJBoardTest, RotatingDoorsInTheCentreStartAtTheLodging)
{
    // Gon5Mode 2: the centre lodges in 艮 (ring 1) in yang, 坤 (ring 5) in yin.
    Op().Gon5Mode = 2;
    int found = 0;
    for (int inn : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}) {
        Record().UserInning = {inn, inn, inn, inn};
        for (int fg = 1; fg <= 60; ++fg) {
            ChartPillars(fg, 3, 5, fg % 60);
            if (Engine->GesGon[3] != 5)
                continue;
            const int lodging = Engine->Inning[3] < 10 ? 1 : 5;
            EXPECT_EQ(Engine->PalaceToRing[5], lodging);
            EXPECT_EQ(Engine->Door[3][lodging], Engine->Ges[3]) << inn << ' ' << fg;
            ++found;
        }
    }
    EXPECT_GT(found, 0);
}

} // namespace

namespace {

// Split-and-join with ten double hours per ju counts the five-day yuan
// since the term began; the rare sixteenth day stays in the third yuan.
TEST_F(CMDJBoardTest, SixteenthDayOfATermStaysInTheThirdYuan)
{
    Op().InnMode = 3;
    // 芒種 2026 begins on 5 June and 夏至 follows on 21 June.
    ChartDate(2026, 6, 20, 12, 30);
    const TVojDate &date = Record().CMDJDate();
    const int term = date.JHn;
    ASSERT_EQ(static_cast<int>(date.DateTime()) - static_cast<int>(date.AccJHDate(term)), 15);
    const int sixteenth = Engine->Inning[3];
    // Five and ten days earlier the hour pillar is the same.
    ChartDate(2026, 6, 15, 12, 30);
    ASSERT_EQ(date.JHn, term);
    EXPECT_EQ(Engine->Inning[3], sixteenth);
    ChartDate(2026, 6, 10, 12, 30);
    ASSERT_EQ(date.JHn, term);
    EXPECT_NE(Engine->Inning[3], sixteenth);
}

} // namespace

namespace {

// The intercalation count at the winter solstice of 1990 (22 December, a
// 辛酉 day): the upper-yuan head 己酉 of 10 December comes twelve days
// early, more than the nine allowed, so the fifteen days from it repeat
// 大雪's yin 4, 7, 1 and yang 1 of 冬至 starts on the 甲子 day, 25 December.
TEST_F(CMDJBoardTest, IntercalatedHeavySnowBeforeTheWinterSolstice)
{
    const struct
    {
        int Month, Day, Inning;
    } cases[] = {{12, 8, 11},  {12, 10, 14}, {12, 14, 14}, {12, 15, 17}, {12, 19, 17}, {12, 20, 11},
                 {12, 22, 11}, {12, 24, 11}, {12, 25, 1},  {12, 29, 1},  {12, 30, 7}};
    Op().InnMode = 0;
    for (const auto &c : cases) {
        ChartDate(1990, c.Month, c.Day, 12);
        EXPECT_EQ(Engine->Inning[3], c.Inning) << c.Month << '-' << c.Day;
    }
}

} // namespace

namespace {

// One engine charting moment after moment (years revisited, InnDay changed
// between) gives the intercalation ju that a fresh engine gives.
TEST_F(CMDJBoardTest, IntercalationWalkRemembersNothingThatChangesTheJu)
{
    const struct
    {
        int Year, Month, Day;
        double InnDay;
    } moments[] = {{1990, 12, 12, 9}, {1990, 6, 1, 9},  {1990, 12, 30, 9}, {2024, 6, 15, 9},  {1990, 12, 12, 8},
                   {1990, 12, 12, 9}, {2024, 6, 16, 9}, {1875, 3, 3, 9},   {1875, 12, 25, 9}, {2024, 6, 15, 10}};
    Op().InnMode = 0;
    Op().DayInnMode = 0;
    for (const auto &m : moments) {
        Op().InnDay = m.InnDay;
        ChartDate(m.Year, m.Month, m.Day, 9);
        TVojCMDJ fresh(nullptr);
        fresh.VojCMDJOp().InnMode = 0;
        fresh.VojCMDJOp().DayInnMode = 0;
        fresh.VojCMDJOp().InnDay = m.InnDay;
        SetSolar(fresh.MyCMDJ().CMDJDate(), m.Year, m.Month, m.Day, 9);
        fresh.AccCMDJ();
        EXPECT_EQ(Engine->Inning[3], fresh.Inning[3]) << m.Year << '-' << m.Month << '-' << m.Day << ' ' << m.InnDay;
        EXPECT_EQ(Engine->Inning[2], fresh.Inning[2]) << m.Year << '-' << m.Month << '-' << m.Day << ' ' << m.InnDay;
    }
}

} // namespace
