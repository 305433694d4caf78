// The engine base: the thirteen age variants and moving the flow date to an
// age. The person is born on 3 October 1990 at noon, the 15th of the lunar
// eighth month (the mid-autumn day) of 庚午.
#include "EngineTestEnv.h"

#include "engines/base/VojFateAges.h"
#include "engines/base/VojFateBase.h"

#include <gtest/gtest.h>

namespace {

class FateBaseAgeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureEngineEnv();
        SetSolar(person.FateDate(), 1990, 10, 3, 12);
        engine = std::make_unique<TVojFateBase>(&person);
    }

    TMyData person;
    std::unique_ptr<TVojFateBase> engine;
};

TEST_F(FateBaseAgeTest, BirthIsTheMidAutumnDay)
{
    EXPECT_EQ(person.FateDate().Year_(), 1990);
    EXPECT_EQ(person.FateDate().Month_(), 8);
    EXPECT_EQ(person.FateDate().Day_(), 15);
    EXPECT_EQ(person.FateDate().YearJ, 1990);
}

TEST_F(FateBaseAgeTest, ThirteenVariantsAtAFlowDate)
{
    const struct
    {
        int y, m, d;
        TAgeArray ages;
        const char *why;
    } cases[] = {
        // The lunar birthday (2020-10-01) has passed, the solar one not yet.
        {2020, 10, 2, {30, 31, 30, 31, 30, 31, 29, 30, 30, 31, 30, 31, 32}, "between the two birthdays"},
        // Before the lunar new year and before the start of spring.
        {2021, 1, 20, {30, 31, 31, 32, 30, 31, 30, 31, 30, 31, 30, 31, 32}, "before new year"},
        // A flow before the birth: full-year modes stop at 0, the others go negative.
        {1985, 6, 1, {-5, -4, -5, -4, 0, 1, 0, 1, -5, -4, -5, -4, 1}, "before the birth"},
    };
    for (const auto &c : cases) {
        TVojDate flow(false);
        SetSolar(flow, c.y, c.m, c.d, 12);
        TAgeArray ages{};
        EXPECT_EQ(engine->AccAgeBase(flow, ages, 9), c.ages[9]) << c.why;
        EXPECT_EQ(ages, c.ages) << c.why;
        // One mode counted alone (the luck start's age) skips the spans the
        // other modes need, and must still give that mode's age.
        for (int mode = 0; mode < AgeModeCount; ++mode)
            EXPECT_EQ(AgeOfMode(person.FateDate(), flow, mode), c.ages[mode]) << c.why << ", mode " << mode;
        EXPECT_EQ(AgeOfMode(person.FateDate(), flow, -1), 0) << c.why;
        EXPECT_EQ(AgeOfMode(person.FateDate(), flow, AgeModeCount), 0) << c.why;
    }
}

TEST_F(FateBaseAgeTest, SolarTermModesAgreeWithTheirTwins)
{
    for (int month = 1; month <= 12; ++month) {
        TVojDate flow(false);
        SetSolar(flow, 2005, month, 4, 6);
        TAgeArray ages{};
        engine->AccAgeBase(flow, ages, 0);
        EXPECT_EQ(ages[8], ages[10]) << month;
        EXPECT_EQ(ages[9], ages[11]) << month;
    }
    TAgeArray ages{};
    EXPECT_EQ(engine->AccAgeBase(engine->FlowDate(), ages, 13), 0);
}

TEST_F(FateBaseAgeTest, SetAgeMovesTheFlowYear)
{
    // Full lunar years: the flow lies in the third lunar month, before the
    // lunar birthday, so age 30 is reached in the lunar year 2021.
    SetSolar(engine->FlowDate(), 2000, 4, 15);
    ASSERT_EQ(engine->FlowDate().Month_(), 3);
    engine->SetAge(30, true, 4);
    EXPECT_EQ(engine->Age, 30);
    EXPECT_EQ(engine->FlowDate().Year_(), 1990 + 31);
    EXPECT_EQ(engine->FlowDate().Month_(), 3);
    // Without the month rule the lunar year is birth year + age.
    SetSolar(engine->FlowDate(), 2000, 4, 15);
    engine->SetAge(30, false, 4);
    EXPECT_EQ(engine->FlowDate().Year_(), 2020);

    // New-year modes move the year whatever the month.
    const struct
    {
        int mode, age, solarYear;
    } solar[] = {{2, 30, 2020}, {3, 30, 2019}, {6, 30, 2021}, {10, 30, 2020}, {11, 30, 2019}};
    for (const auto &c : solar) {
        SetSolar(engine->FlowDate(), 2000, 1, 15);
        engine->SetAge(c.age, true, c.mode);
        EXPECT_EQ(engine->FlowDate().Year(), c.solarYear) << c.mode;
        EXPECT_EQ(engine->FlowDate().Month(), 1) << c.mode;
    }
    const struct
    {
        int mode, age, lunarYear;
    } lunar[] = {{0, 30, 2020}, {1, 30, 2019}, {8, 30, 2020}, {9, 30, 2019}, {12, 30, 2020}};
    for (const auto &c : lunar) {
        SetSolar(engine->FlowDate(), 2000, 11, 15);
        engine->SetAge(c.age, true, c.mode);
        EXPECT_EQ(engine->FlowDate().Year_(), c.lunarYear) << c.mode;
    }
}

TEST_F(FateBaseAgeTest, SetAgeLeavesTheFlowWhereItCannotApply)
{
    SetSolar(engine->FlowDate(), 2000, 4, 15);
    const double before = engine->FlowDate().InputDateTime();
    engine->Age = 7;
    engine->SetAge(-1, true, 2);
    EXPECT_EQ(engine->Age, 7);
    engine->SetAge(40, true, 13);
    EXPECT_EQ(engine->Age, 40);
    EXPECT_DOUBLE_EQ(engine->FlowDate().InputDateTime(), before);
    person.UseFG = true;
    engine->SetAge(50, true, 2);
    EXPECT_EQ(engine->Age, 50);
    EXPECT_DOUBLE_EQ(engine->FlowDate().InputDateTime(), before);
}

TEST_F(FateBaseAgeTest, YearPillarOfAnAge)
{
    SetSolar(engine->FlowDate(), 2011, 2, 3, 9);
    const double before = engine->FlowDate().InputDateTime();
    engine->Age = 3;
    int fg = 0, year = 0;
    // Age 10 counted from the lunar new year is the lunar year 2000, 庚辰 (17).
    engine->AccAgeYearPP(10, fg, year, 0);
    EXPECT_EQ(fg, 17);
    EXPECT_EQ(year, 2000);
    engine->AccAgeYearPP(11, fg, year, 1);
    EXPECT_EQ(fg, 17);
    EXPECT_EQ(year, 2000);
    EXPECT_DOUBLE_EQ(engine->FlowDate().InputDateTime(), before);
    EXPECT_EQ(engine->Age, 3);

    // A record cast from pillars counts on from its year pillar, unreduced.
    person.UseFG = true;
    person.MyP4[PillarYear].SetFG(58);
    engine->AccAgeYearPP(5, fg, year, 4);
    EXPECT_EQ(fg, 62);
    EXPECT_EQ(year, -1);
}

TEST(FateBaseAgeModes, ActualAndNominal)
{
    for (int mode = 0; mode <= 12; ++mode)
        EXPECT_EQ(TVojFateBase::IsActualAge(mode), mode % 2 == 0 && mode <= 10) << mode;
}

} // namespace
