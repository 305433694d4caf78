// Bone weight, distances to the month-opening terms, the luck start and the
// luck pillars, on real date objects of the default zone.
#include "FateTestEnv.h"

#include "engines/fate/VojFateBgLuck.h"

#include "calendar/date/VojDate.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace fatetest;

namespace {

// 立春 2024 (running term index): 2024-02-04 16:26:54 in Taipei.
constexpr int Spring2024 = 48554;

int Weight(const TVojDate &B, int hourMode, bool hourGood, int weightMode = 0)
{
    TVojDate D(false);
    TVojFateBg F;
    AccBgWeight(F, BgWorkDate(D, B, hourMode), weightMode, hourGood);
    return F.Weight;
}

} // namespace

// The bone-weight song: a 甲子 year, first month, first day, 子 hour weighs
// 3.9 taels; 2024-03-10 (甲辰, lunar 2/1) at noon (午) weighs 3.0.
TEST(FateBgWeight, PublishedWeights)
{
    auto jiaZi = DateAt(1924, 2, 5, 23, 30);
    ASSERT_EQ(jiaZi->P4[PillarYear].FG(), 1);
    ASSERT_EQ(jiaZi->Month_(), 1);
    ASSERT_EQ(jiaZi->Day_(), 1);
    EXPECT_EQ(Weight(*jiaZi, 0, false), 39);

    auto noon = DateAt(2024, 3, 10, 12, 0);
    ASSERT_EQ(noon->Month_(), 2);
    ASSERT_EQ(noon->Day_(), 1);
    EXPECT_EQ(Weight(*noon, 0, false), 30);
    // 2024-04-06 is lunar 2/28 but already the third solar-term month (辰,
    // from 清明): 0.7 for the lunar month, 1.8 for the solar one.
    auto april = DateAt(2024, 4, 6, 12, 0);
    ASSERT_EQ(april->Month_(), 2);
    ASSERT_EQ(april->MonthJH, 3);
    TVojFateBg F;
    AccBgWeight(F, *april, 0, false);
    EXPECT_EQ(F.Weight, 8 + 7 + 8 + 10);
    EXPECT_EQ(F.WeightJH, 8 + 18 + 8 + 10);
}

// A chosen hour leaves the hour out of both sums; the almanac table differs
// from the classic one only in the years 癸亥 and 己丑.
TEST(FateBgWeight, ChosenHourAndAlmanacTable)
{
    auto noon = DateAt(2024, 3, 10, 12, 0);
    TVojFateBg F;
    AccBgWeight(F, *noon, 0, true);
    EXPECT_EQ(F.Weight, 20);
    EXPECT_EQ(F.WeightJH, 20);
    for (int n = 0; n < 60; ++n)
        EXPECT_EQ(BgWeightYear(n, 1) != BgWeightYear(n, 0), n == 0 || n == 26) << n;
    EXPECT_EQ(BgWeightYear(26, 1), 7);
}

// 23:30 on lunar 2/1: the late rat hour stays on that lunar day under rule 0
// and weighs the next day's (2/2) under rule 1.
TEST(FateBgWeight, LateRatHourRule)
{
    auto late = DateAt(2024, 3, 10, 23, 30);
    EXPECT_EQ(Weight(*late, 0, false), 8 + 7 + 5 + 16);
    late->DateOp.SetHourMode(1);
    late->Refresh();
    EXPECT_EQ(Weight(*late, 1, false), 8 + 7 + 10 + 16);
}

// The two distances add up to the length of the solar month.
TEST(FateBgTerms, DistancesSpanTheMonth)
{
    auto b = DateAt(2024, 3, 1, 10, 0);
    TVojFateBg F;
    AccBgTermDistances(F, *b);
    EXPECT_EQ(F.JJHn, Spring2024);
    const double month = b->AccJHDateTime(Spring2024 + 2) - b->AccJHDateTime(Spring2024);
    EXPECT_NEAR(F.JHDays + F.JHDays1, month, 1e-6);
    EXPECT_NEAR(F.JHDays, b->DateTime() - b->AccJHDateTime(Spring2024), 1e-9);
    EXPECT_GT(F.JHDays, 0);
    EXPECT_GT(F.JHDays1, 0);
}

// Direction: a man of a yang year and a woman of a yin year run forward;
// forward luck counts to the next month-opening term.
TEST(FateBgLuck, DirectionBySexAndYear)
{
    struct Row
    {
        int y, m, d, sex, goBack;
    } rows[] = {
        {2024, 3, 1, 1, 1}, // 甲辰 man
        {2024, 3, 1, 0, 0}, // 甲辰 woman
        {2023, 3, 1, 1, 0}, // 癸卯 man
        {2023, 3, 1, 0, 1}, // 癸卯 woman
    };
    for (const Row &r : rows) {
        auto b = DateAt(r.y, r.m, r.d, 10, 0);
        TVojFateBg F;
        AccBgTermDistances(F, *b);
        const int current = F.JJHn;
        AccBgDirection(F, *b, r.sex, 0, 0);
        EXPECT_EQ(F.GoBack, r.goBack) << r.y << " " << r.sex;
        EXPECT_EQ(F.JJHn, current + 2 * r.goBack);
    }
    // By the solstices: from the winter solstice to before the summer one forward.
    auto summer = DateAt(2024, 7, 1, 10, 0);
    TVojFateBg F;
    F.GoBack = 7;
    AccBgDirection(F, *summer, 1, 0, 1);
    EXPECT_EQ(F.GoBack, 0);
    F.GoBack = 7;
    AccBgDirection(F, *summer, 1, 0, 5);
    EXPECT_EQ(F.GoBack, 7) << "an unknown rule keeps the direction";
}

namespace {

struct TLuckCase
{
    TVojFateBg F;
    int Minutes = 0;
};

TLuckCase Luck(const TVojDate &B, int sex, TBgLuckRules rules, int ageAtL = 0)
{
    TLuckCase c;
    AccBgTermDistances(c.F, B);
    AccBgDirection(c.F, B, sex, 0, 0);
    c.Minutes = BgLuckMinutes(c.F, B, rules.BgBigMode);
    TVojDate L(false);
    AccBgLuckStart(c.F, B, L, rules, [ageAtL](const TVojDate &) { return ageAtL; });
    return c;
}

} // namespace

// Born in the very minute of 立春: one direction counts to that term and
// finds no time at all; the rough rule still gives the first luck at 1.
TEST(FateBgLuck, BirthOnTheTerm)
{
    auto b = DateAt(2024, 2, 4, 12, 0);
    b->SetInputDateTime(b->AccJHDateTime(Spring2024));
    int onTerm = 0;
    for (int sex : {0, 1}) {
        TLuckCase c = Luck(*b, sex, {0, 0});
        if (c.F.JJHn != Spring2024)
            continue;
        ++onTerm;
        EXPECT_EQ(c.Minutes, 0);
        EXPECT_EQ(c.F.BigYear, 0);
        EXPECT_EQ(c.F.BigMonth, 0);
        EXPECT_EQ(c.F.BigDay, 0);
        EXPECT_EQ(c.F.BigAge, 1);
        EXPECT_DOUBLE_EQ(c.F.JHNearDay, 0);
    }
    EXPECT_EQ(onTerm, 1);
}

// 2024-03-01 10:00, 甲辰: a man runs forward to 驚蟄 (2024-03-05 10:22:46),
// a woman backward to 立春 (2024-02-04 16:27:07). Three days make a year,
// six hours a month, twelve minutes a day.
TEST(FateBgLuck, ForwardAndBackwardToTheMinute)
{
    auto b = DateAt(2024, 3, 1, 10, 0);
    const TLuckCase man = Luck(*b, 1, {1, 0}, 2);
    const int toJingZhe = 4 * 1440 + 22;
    EXPECT_EQ(man.Minutes, toJingZhe);
    EXPECT_EQ(man.F.BigYear, 1);
    EXPECT_EQ(man.F.BigMonth, (toJingZhe % 4320) / 360);
    EXPECT_EQ(man.F.BigDay, (toJingZhe % 4320 % 360) / 12);
    EXPECT_EQ(man.F.BigAges, 3);
    EXPECT_EQ(man.F.BigAge, 2) << "the age at the luck start date under the chart's age mode";
    EXPECT_EQ(man.F.BigJHDays, 4);

    const TLuckCase woman = Luck(*b, 0, {1, 0});
    // 25 days and 10:00 - 16:27: one day is borrowed.
    EXPECT_EQ(woman.Minutes, 25 * 1440 + (600 + 1440 - 987));
    EXPECT_EQ(woman.F.BigJHDays, 26);
    EXPECT_EQ(woman.F.BigYear, woman.Minutes / 4320);

    // Rounded to double hours both moments fall on even hours.
    const TLuckCase rough = Luck(*b, 1, {0, 0});
    EXPECT_EQ(rough.Minutes, 4 * 1440 + (600 - 600));
    EXPECT_EQ(rough.F.BigAge, 1);
}

// The day-count rules: a third of the days, rounded, bounded to 1..10.
TEST(FateBgLuck, DayCountRules)
{
    auto b = DateAt(2024, 3, 1, 10, 0);
    const TLuckCase woman3 = Luck(*b, 0, {3, 0});
    EXPECT_EQ(woman3.F.BigAge, 9) << "27 / 3";
    const TLuckCase woman4 = Luck(*b, 0, {4, 0});
    EXPECT_EQ(woman4.F.BigAge, 9) << "26 / 3 rounded";
    const TLuckCase man3 = Luck(*b, 1, {3, 0});
    EXPECT_EQ(man3.F.BigAge, 2) << "5 / 3 rounded";
}

// The to-the-minute luck start moment counts the birth's time of day once.
TEST(FateBgLuck, StartMomentCountsTheBirthTimeOnce)
{
    auto b = DateAt(2024, 3, 1, 20, 0);
    TVojFateBg F;
    F.BigYear = 1, F.BigMonth = 2, F.BigDay = 3;
    const double start = BgLuckStartMoment(F, *b, 4320 + 720 + 36 + 5);
    EXPECT_DOUBLE_EQ(start, b->InputDateTime() + std::nearbyint(60.8 + 365.25 + 3) + 10.0 / 24);
}

// The calendar place of the luck start never holds day 0: the thirtieth
// day of a thirty-day month is the last day of the month before.
TEST(FateBgLuck, StartPlaceHasNoDayZero)
{
    struct Row
    {
        int y, m, d, bigYear, bigMonth, bigDay, ey, em, ed;
    } rows[] = {
        {2024, 1, 15, 0, 0, 15, 2024, 1, 31},  // x = 30: end of January
        {2024, 3, 20, 0, 0, 10, 2024, 3, 31},  // x = 90
        {2023, 12, 25, 0, 0, 5, 2023, 12, 31}, // x = 360: end of the year itself
        {2024, 2, 10, 0, 0, 20, 2024, 2, 29},  // February's last day in a leap year
        {2024, 1, 20, 0, 1, 9, 2024, 2, 28},   // day 29 of month 2 becomes 28
        {2024, 5, 10, 2, 3, 4, 2026, 8, 14},
    };
    for (const Row &r : rows) {
        auto b = DateAt(r.y, r.m, r.d, 10, 0);
        TVojFateBg F;
        F.BigYear = r.bigYear, F.BigMonth = r.bigMonth, F.BigDay = r.bigDay;
        const TBgLuckPlace p = BgLuckPlace(F, *b);
        EXPECT_EQ(p.Year, r.ey) << r.y << "-" << r.m << "-" << r.d;
        EXPECT_EQ(p.Month, r.em) << r.y << "-" << r.m << "-" << r.d;
        EXPECT_EQ(p.Day, r.ed) << r.y << "-" << r.m << "-" << r.d;
    }
}

// The luck pillars step from the month pillar, forward or backward, and wrap.
TEST(FateBgLuck, LuckPillarsAndAges)
{
    TVojFateBg F;
    F.GoBack = 1;
    AccBgLuckPillars(F, TPillar(9, 11), 0, 1); // 壬戌
    EXPECT_EQ(F.BgBigPP[0].FG(), TPillar(9, 11).FG());
    EXPECT_EQ(F.BgBigPP[0].Age(), 1);
    EXPECT_EQ(F.BgBigPP[1].TG(), 0);
    EXPECT_EQ(F.BgBigPP[1].DG(), 0);
    EXPECT_EQ(F.BgBigPP[1].FG(), 0) << "癸亥";
    for (int i = 1; i < BgBigCount; ++i)
        EXPECT_EQ(F.BgBigPP[i].Age(), 10 * (i - 1));
    EXPECT_EQ(F.BgBigPP[19].Age(), 180);

    F.GoBack = 0;
    AccBgLuckPillars(F, TPillar(1, 1), 7, 0); // 甲子
    EXPECT_EQ(F.BgBigPP[0].Age(), 0);
    EXPECT_EQ(F.BgBigPP[1].FG(), 0) << "癸亥 before 甲子";
    EXPECT_EQ(F.BgBigPP[2].FG(), 59) << "壬戌";
    EXPECT_EQ(F.BgBigPP[19].FG(), (1 - 19 + 60) % 60);
    EXPECT_EQ(F.BgBigPP[19].Age(), 187);
}

// The current luck pillar and its half; ages outside every pillar answer 1
// and keep the flags.
TEST(FateBgLuck, NowFlowBig)
{
    TVojFateBg F;
    F.GoBack = 1;
    AccBgLuckPillars(F, TPillar(1, 1), 4, 1);
    struct Row
    {
        int age, index;
        bool stemHalf;
    } rows[] = {
        {1, 0, true},   {3, 0, true},  {4, 1, true},    {8, 1, true},     {9, 1, false},
        {13, 1, false}, {14, 2, true}, {175, 18, true}, {183, 18, false},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(AccBgNowFlowBig(F, r.age), r.index) << r.age;
        EXPECT_EQ(F.NowFlowBigTG, r.stemHalf) << r.age;
        EXPECT_EQ(F.NowFlowBigDG, !r.stemHalf) << r.age;
    }
    for (int age : {0, 184, 300}) {
        F.NowFlowBigTG = true, F.NowFlowBigDG = true;
        EXPECT_EQ(AccBgNowFlowBig(F, age), 1) << age;
        EXPECT_TRUE(F.NowFlowBigTG && F.NowFlowBigDG);
    }
}

// Season element and the stem in command.
TEST(FateBgLuck, SeasonAndCommand)
{
    struct Row
    {
        int y, m, d, won;
    } rows[] = {
        {2024, 2, 20, 0}, {2024, 5, 20, 1}, {2024, 8, 20, 3}, {2024, 11, 20, 4}, {2024, 4, 30, 2},
    };
    for (const Row &r : rows) {
        auto b = DateAt(r.y, r.m, r.d, 12, 0);
        TVojFateBg F;
        AccBgSeason(F, *b);
        EXPECT_EQ(F.Won, r.won) << r.m;
    }
    // Day 2 after 立春 under the month-branch table: 寅 gives 戊 up to day 7.
    auto b = DateAt(2024, 2, 6, 12, 0);
    TVojFateBg F;
    AccBgTermDistances(F, *b);
    AccBgPersonTG(F, *b, -1, 0);
    EXPECT_EQ(F.PersonTG, 5);
    AccBgPersonTG(F, *b, -1, 1);
    EXPECT_EQ(F.PersonTG, 5) << "term 立春, up to day 5: 戊";
    AccBgPersonTG(F, *b, 8, 1);
    EXPECT_EQ(F.PersonTG, 8) << "the person's own choice";
    auto late = DateAt(2024, 3, 1, 12, 0);
    AccBgTermDistances(F, *late);
    AccBgPersonTG(F, *late, -1, 0);
    EXPECT_EQ(F.PersonTG, 1) << "寅 month after day 14: 甲";
}
