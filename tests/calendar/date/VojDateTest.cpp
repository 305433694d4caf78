// The date object's recomputation: pillars, year numbers, clamps, clocks.
#include "VojDateTestEnv.h"

#include "calendar/date/VojDateJHJD.h"
#include "calendar/astro/Tmsc.h"
#include "calendar/date/VojDateInternal.h"
#include "calendar/date/VojDateLunar.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Sixty-cycle numbers: 1 甲子 .. 59 壬戌, 0 癸亥.
constexpr int JiaZi = 1, WuWu = 55, JiaChen = 41, GuiMao = 40, BingYin = 3, YiChou = 2;

// Term 立春 2024 (entry 48554): 2024-02-04 08:27:07 UT, 16:27:07 in Taipei.
constexpr int Spring2024 = 48554;

} // namespace

// Day pillars of published dates: 1949-10-01 甲子, 2000-01-01 戊午,
// 2024-02-10 (lunar new year) 甲辰.
TEST(VojDate, DayPillarsOfKnownDates)
{
    struct Row
    {
        int y, m, d, fg;
    } rows[] = {{1949, 10, 1, JiaZi}, {2000, 1, 1, WuWu}, {2024, 2, 10, JiaChen}};
    for (const Row &r : rows) {
        auto date = DateAt(r.y, r.m, r.d, 12, 0);
        EXPECT_EQ(date->P4[PillarDay].FG(), r.fg) << r.y;
    }
}

// Lunar new year 2024 is 10 February; the day before is the last day of
// month 12 of lunar 2023.
TEST(VojDate, LunarFieldsFollowTheSolarDay)
{
    auto date = DateAt(2024, 2, 10, 8, 0);
    EXPECT_EQ(date->Year_(), 2024);
    EXPECT_EQ(date->Month_(), 1);
    EXPECT_EQ(date->Day_(), 1);
    date->DecDay();
    EXPECT_EQ(date->Year_(), 2023);
    EXPECT_EQ(date->Month_(), 12);
    EXPECT_EQ(date->Day_(), date->MonthDayAll_);
}

// 23:30 under both rat-hour rules: rule 1 opens the next day; rule 0 keeps
// the day but takes the next day's first hour stem.
TEST(VojDate, RatHourAtHalfPastEleven)
{
    auto late = DateAt(2024, 2, 10, 23, 30);
    late->DateOp.SetHourMode(1);
    late->Refresh();
    const int nextDay = (JiaChen + 1) % 60;
    EXPECT_EQ(late->P4[PillarDay].FG(), nextDay);
    EXPECT_EQ(late->P4[PillarHour].DG(), 1);
    const int stemMode1 = late->P4[PillarHour].TG();

    late->DateOp.SetHourMode(0);
    late->Refresh();
    EXPECT_EQ(late->P4[PillarDay].FG(), JiaChen);
    EXPECT_EQ(late->P4[PillarHour].DG(), 1);
    EXPECT_EQ(late->P4[PillarHour].TG(), stemMode1);
}

// One minute either side of 立春 2024 (16:27:07 Taipei clock): year number,
// year pillar and month pillar change together.
TEST(VojDate, StartOfSpringChangesYearAndMonthTogether)
{
    auto date = DateAt(2024, 2, 4, 16, 26, 7);
    date->DateOp.SetYearChangeMode(1);
    date->Refresh();
    EXPECT_EQ(date->JHn, Spring2024 - 1);
    EXPECT_EQ(date->YearN, 2023);
    EXPECT_EQ(date->P4[PillarYear].FG(), GuiMao);
    EXPECT_EQ(date->P4[PillarMonth].FG(), YiChou);

    date->SetVojDate(1, 2024, 2, 4, 16, 28, 7, 0);
    EXPECT_EQ(date->JHn, Spring2024);
    EXPECT_EQ(date->YearN, 2024);
    EXPECT_EQ(date->P4[PillarYear].FG(), JiaChen);
    EXPECT_EQ(date->P4[PillarMonth].FG(), BingYin);

    // The month stem follows the Start-of-Spring year under the winter
    // solstice year rule too.
    date->DateOp.SetYearChangeMode(2);
    date->Refresh();
    EXPECT_EQ(date->P4[PillarMonth].FG(), BingYin);
}

// A term's instant, to the minute, is in effect at that minute.
TEST(VojDate, TermInEffectAtItsInstant)
{
    auto date = DateAt(2024, 2, 4, 12, 0);
    int y, m, d, h, mi, s;
    date->AccJHDateTime(Spring2024, y, m, d, h, mi, s);
    // 2460344.5 is 2024-02-04 0:00 UT; Taipei is 8 hours east.
    const long long expected = std::llround((JHJDAt(Spring2024) - 2460344.5 + 8.0 / 24) * 86400);
    EXPECT_EQ(h * 3600 + mi * 60 + s, expected);
    EXPECT_EQ(std::tuple(y, m, d, h, mi), std::tuple(2024, 2, 4, 16, 27));
    EXPECT_EQ(date->AccJHn(2024, 2, 4, 16, 27), Spring2024 - 1);
    EXPECT_EQ(date->AccJHn(2024, 2, 4, 16, 28), Spring2024);
    // Before the instant on the term's own day.
    EXPECT_EQ(date->AccJHnToday(Spring2024 - 1, 2024, 2, 4, 9, 0), Spring2024);
    // On 3 January the winter solstice of the previous December is in effect.
    EXPECT_EQ(date->AccJHn(2024, 1, 3, 12, 0), (2023 - 1) * 24 + 23);
    EXPECT_EQ(date->JHYear(-1), 0);
    EXPECT_EQ(date->JHYear(72000), 0);
    EXPECT_EQ(date->AccJHn(0, 1, 1, 0, 0), -26);
}

TEST(VojDate, WinterSolsticeYearRule)
{
    auto date = DateAt(2023, 12, 28, 12, 0);
    date->DateOp.SetYearChangeMode(2);
    date->Refresh();
    EXPECT_EQ(date->YearJ, 2024);
    EXPECT_EQ(date->YearD, 2024);
    EXPECT_EQ(date->YearN, 2023);
}

// Between 1 January, the Start of Spring (4 February) and lunar new year
// (10 February) 2024 the zodiac animal follows the configured year change:
// 4 rabbit (2023), 5 dragon (2024); the month number and season follow the
// solar month.
TEST(VojDate, ZodiacAnimalMonthNumberAndSeason)
{
    const struct
    {
        int m, d;
        int animal[3];
        int monthJH, season;
    } rows[] = {
        {1, 20, {4, 4, 5}, 12, 0}, // 丑 month, winter
        {2, 6, {4, 5, 5}, 1, 1},   // 寅 month, spring
        {2, 12, {5, 5, 5}, 1, 1},
    };
    for (const auto &r : rows) {
        auto date = DateAt(2024, r.m, r.d, 12, 0);
        EXPECT_EQ(std::tuple(date->MonthJH, date->Season), std::tuple(r.monthJH, r.season)) << r.m << "/" << r.d;
        for (int mode = 0; mode < 3; ++mode) {
            date->DateOp.SetBir12ChangeMode(mode);
            date->Refresh();
            EXPECT_EQ(date->Bir12, r.animal[mode]) << r.m << "/" << r.d << " mode " << mode;
        }
    }
}

TEST(VojDate, FieldClamps)
{
    auto date = DateAt(2024, 4, 10, 10, 0);
    date->SetYear(0);
    EXPECT_EQ(date->Year(), 1);
    date->SetYear(5000);
    EXPECT_EQ(date->Year(), 3000);
    date->SetYear(2024);
    date->SetDay(31);
    EXPECT_EQ(date->Month(), 4);
    EXPECT_EQ(date->Day(), 30);
    // Time fields beyond the day are clamped, not carried into the next day.
    date->SetHour(25);
    date->SetMinute(75);
    date->SetSec(99);
    EXPECT_EQ(std::tuple(date->Day(), date->Hour(), date->Minute(), date->Sec()), std::tuple(30, 23, 59, 59));
    date->SetVojDate(1, 1582, 10, 10, 0, 0, 0, 0);
    EXPECT_EQ(std::tuple(date->Year(), date->Month(), date->Day()), std::tuple(1582, 10, 15));
    // Before the lunar tables: the input stays, the working clock is day 42.
    date->SetInputDateTime(10.5);
    EXPECT_DOUBLE_EQ(date->InputDateTime(), 10.5);
    EXPECT_DOUBLE_EQ(date->DateTime(), 42);
}

// Southern hemisphere: the month branch turns by six only for clocks of the
// place, not for the zone's own clock.
TEST(VojDate, SouthernHemisphereMonth)
{
    EnsureDefaultZone();
    TVojTimeZone *zone = nullptr;
    TVojDate date(zone, false);
    std::unique_ptr<TVojTimeZone> owned(zone);
    zone->Location().Latitude().SetValue(-33.9);
    date.SetVojDate(1, 2024, 6, 15, 12, 0, 0, 0);
    const int north = date.P4[PillarMonth].DG();
    const int northStem = date.P4[PillarMonth].TG();
    date.DateOp.SetSHMonth(1);
    date.Refresh();
    EXPECT_EQ(date.P4[PillarMonth].DG(), north);
    date.SetUseDateType(TUseDateType::Local);
    EXPECT_EQ(date.P4[PillarMonth].DG(), (north + 6) % 12);
    EXPECT_EQ(date.P4[PillarMonth].TG(), northStem);
    date.DateOp.SetSHMonth(2);
    date.Refresh();
    EXPECT_EQ(date.P4[PillarMonth].TG(), GetMonthStem(date.P4[PillarYear].TG(), (north + 6) % 12));
}

// Assign shares the zone: a later change of its place reaches both objects.
TEST(VojDate, AssignSharesTheZone)
{
    EnsureDefaultZone();
    TVojTimeZone *zone = nullptr;
    TVojDate a(zone, false);
    std::unique_ptr<TVojTimeZone> owned(zone);
    a.SetUseDateType(TUseDateType::Local);
    a.SetVojDate(1, 2024, 3, 1, 12, 0, 0, 0);
    TVojDate b(a, false);
    EXPECT_EQ(b.VojTimeZone(), zone);
    EXPECT_DOUBLE_EQ(b.DateTime(), a.DateTime());
    zone->Location().Longitude().SetValue(90);
    a.Refresh();
    b.Refresh();
    EXPECT_DOUBLE_EQ(b.DateTime(), a.DateTime());
    // 30 degrees west: two hours earlier in local mean time.
    EXPECT_NEAR(a.InputDateTime() - a.DateTime(), 2.0 / 24, 1e-9);
}

// True solar time: the Sun-only equation of time agrees with the engine's
// full computation within 0.1 s over a year; the working clock keeps whole
// seconds.
TEST(VojDate, TrueSolarTimeMatchesTheEngine)
{
    for (double jd = 2451545.0; jd < 2451545.0 + 3 * 365; jd += 3.7)
        EXPECT_NEAR((VojDateInternal::SunEquationOfTime(jd) - GetEquationOfTimeEph(jd, 0)) * 86400, 0, 0.1);
    EnsureDefaultZone();
    TVojDate date(false);
    date.SetUseDateType(TUseDateType::TrueSun);
    for (int day = 0; day < 365; day += 7) {
        date.SetVojDate(1, 2024, 1, 1, 9, 0, 0, 0);
        date.SetInputDateTime(date.InputDateTime() + day);
        // The equation of time at the instant (universal time), not at the
        // zone's clock read as universal time.
        const double jd = date.InputDateTime() - 8.0 / 24 + DayNumberEpochJulianDay;
        const double eot = GetEquationOfTimeEph(jd, 0);
        const double local = date.InputDateTime() - 8.0 / 24 + 120.0 / 360;
        // Whole seconds of the clock, plus 0.1 s.
        EXPECT_NEAR((date.DateTime() - local - eot) * 86400, 0, 1.1) << day;
    }
}

// Over the whole table range: the lunar fields name the same day as the
// solar ones, and the term in effect brackets the moment.
TEST(VojDate, InvariantsAcrossTheTables)
{
    EnsureDefaultZone();
    TVojDate date(false);
    for (double x = 60.3; x < 1095000; x += 997.13) {
        date.SetInputDateTime(x);
        ASSERT_GE(date.Year(), 1);
        ASSERT_LE(date.Year(), 3000);
        int em = date.EMonth();
        ASSERT_EQ(DaysPerLunar(date.Year_(), date.Month_(), date.Day_(), em), std::floor(date.DateTime())) << x;
        const double t = std::round(date.DateTime() * 1440) / 1440;
        if (date.JHn >= 0 && date.JHn < 71999) {
            ASSERT_LE(date.AccJHDateTime(date.JHn), t + 1e-9) << x;
            ASSERT_GT(date.AccJHDateTime(date.JHn + 1), t - 1.0 / 1440) << x;
        }
        ASSERT_EQ(date.P4[PillarMonth].DG(), ((date.JHn + 4) % 24) / 2) << x;
    }
}

// Term instants come into the working clock by the zone's offset for the
// zone's clock and by the longitude for the place's clocks.
TEST(VojDate, ZoneOffsetByClock)
{
    EnsureDefaultZone();
    TVojTimeZone *zone = nullptr;
    TVojDate date(zone, false);
    std::unique_ptr<TVojTimeZone> owned(zone);
    zone->Location().Longitude().SetValue(90);
    date.SetVojDate(1, 2024, 2, 4, 12, 0, 0, 0);
    EXPECT_DOUBLE_EQ(date.ZoneOffset(), 8.0 / 24);
    int y, m, d, h, mi, s;
    date.AccJHDateTime(Spring2024, y, m, d, h, mi, s);
    EXPECT_EQ(std::tuple(h, mi), std::tuple(16, 27));
    date.SetUseDateType(TUseDateType::Local);
    EXPECT_DOUBLE_EQ(date.ZoneOffset(), 6.0 / 24);
    date.AccJHDateTime(Spring2024, y, m, d, h, mi, s);
    EXPECT_EQ(std::tuple(h, mi), std::tuple(14, 27));
    // Input 12:00 Taipei is 10:00 local mean time at 90° E.
    EXPECT_EQ(date.Hour(), 10);
    EXPECT_NEAR(date.UniversalJD(), 2460344.5 + 4.0 / 24, 1e-9);
}
