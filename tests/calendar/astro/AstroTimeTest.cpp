// Julian days, calendar switch, week days, Delta T and the date texts.
#include "calendar/astro/AstroTime.h"
#include "calendar/astro/TJD.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>

namespace {

struct JDRow
{
    double y, m, d, jd;
};

TEST(TJDTest, JulianDayAcrossTheCalendarSwitch)
{
    // Published Julian days (Meeus, Astronomical Algorithms ch. 7); tolerance 1e-9 day.
    const JDRow rows[] = {
        {2000, 1, 1.5, 2451545.0},   {1582, 10, 15, 2299160.5},    {1582, 10, 4, 2299159.5},
        {1582, 10, 14.5, 2299170.0}, // inside the gap: read as a Julian date
        {1, 1, 1, 1721423.5},        {-4712, 1, 1.5, 0},           {1957, 10, 4.81, 2436116.31},
        {-1000, 7, 12.5, 1356001.0}, {2024, 5, 12.75, 2460443.25},
    };
    for (const JDRow &r : rows)
        EXPECT_NEAR(TJD::JD(r.y, r.m, r.d), r.jd, 1e-9) << r.y << "-" << r.m << "-" << r.d;
}

TEST(TJDTest, DDSplitsTheDayAndRoundTrips)
{
    TJD d;
    d.DD(2299160.5);
    EXPECT_EQ(d.Year, 1582);
    EXPECT_EQ(d.Month, 10);
    EXPECT_EQ(d.Day, 15);
    EXPECT_EQ(d.Hour, 0);
    d.DD(2299159.5);
    EXPECT_EQ(d.Month, 10);
    EXPECT_EQ(d.Day, 4);
    d.setFromJD(2460443.25);
    EXPECT_EQ(d.DD2str(false), QStringLiteral(" 2024-05-12 (18:00:00)"));
    EXPECT_EQ(d.DD2str(true), QStringLiteral(" 2024年05月12日 (18:00:00)"));
    EXPECT_NEAR(d.toJD(), 2460443.25, 1e-9);
    // A year before 1 (astronomical numbering) survives the round trip.
    d.DD(TJD::JD(-500, 3, 1.25));
    EXPECT_EQ(d.Year, -500);
    EXPECT_EQ(d.Month, 3);
    EXPECT_EQ(d.Day, 1);
    EXPECT_EQ(d.Hour, 6);
    // The milliseconds are dropped, not rounded into the seconds.
    d.DD(TJD::JD(2000, 1, 1) - 0.4 / 86400);
    EXPECT_EQ(d.DD2str(false), QStringLiteral(" 1999-12-31 (23:59:59)"));
    // Seconds set by hand carry into the minute and hour of the text, never
    // into the day.
    d.Sec = 59.6;
    d.Minute = 59;
    d.Hour = 23;
    EXPECT_EQ(d.DD2str(false), QStringLiteral(" 1999-12-31 (24:00:00)"));
}

TEST(TJDTest, DD2strAlignsTheYear)
{
    TJD d;
    EXPECT_EQ(d.JD2str(2451545.0, false), QStringLiteral(" 2000-01-01 (12:00:00)"));
}

TEST(TJDTest, TimeStrOfDayCountsAndMidnight)
{
    EXPECT_EQ(TJD::timeStr(0), QStringLiteral("12:00:00"));
    EXPECT_EQ(TJD::timeStr(0.25 + 61.0 / 86400), QStringLiteral("18:01:01"));
    EXPECT_EQ(TJD::timeStr(2451545.0 - 0.5), QStringLiteral("00:00:00"));
    EXPECT_EQ(TJD::timeStr(0.5 - 0.2 / 86400), QStringLiteral("24:00:00"));
}

TEST(TJDTest, WeekDays)
{
    EXPECT_EQ(TJD::getWeek(2451545.0), 6);                                  // Saturday 2000-01-01
    EXPECT_EQ(TJD::getWeek(2299160.5), 5);                                  // Friday 1582-10-15
    EXPECT_EQ(TJD::getWeek(2460443.0), 0);                                  // Sunday 2024-05-12
    EXPECT_DOUBLE_EQ(TJD::nnweek(2024, 5, 2, 0), 2460443.0);                // second Sunday
    EXPECT_DOUBLE_EQ(TJD::nnweek(2024, 5, 5, 1), 2460458.0);                // last Monday
    EXPECT_DOUBLE_EQ(TJD::nnweek(2024, 2, 5, 4), 2460370.0);                // last Thursday, 29th
    EXPECT_DOUBLE_EQ(TJD::nnweek(2024, 12, 5, 2), TJD::JD(2024, 12, 31.5)); // last Tuesday, year end
    EXPECT_DOUBLE_EQ(TJD::nnweek(2024, 3, 1, 5), TJD::JD(2024, 3, 1.5));    // first day is a Friday
}

TEST(DeltaTTest, TableAnchorAndExtrapolation)
{
    struct Row
    {
        double year, seconds, tolerance;
    };
    // Values of the engine's own segments and long-term parabola; tolerance
    // at the last digit.
    const Row rows[] = {
        {1860, 8.3, 1e-9},       {2115, 249.7775, 5e-5},  {2200, 427.64, 5e-3},
        {-4000, 108371.7, 1e-6}, {-5000, 148819.7, 0.05},
    };
    for (const Row &r : rows)
        EXPECT_NEAR(deltaTYear(r.year), r.seconds, r.tolerance) << r.year;
    // Published observed values (IERS / Morrison & Stephenson), to a few seconds.
    EXPECT_NEAR(deltaTYear(1800), 13.7, 1.0);
    EXPECT_NEAR(deltaTYear(1950), 29.1, 1.0);
    EXPECT_NEAR(deltaTYear(1990), 56.9, 1.0);
    // Day count 0 is the start of 2000.
    EXPECT_NEAR(deltaTDays(0) * 86400, deltaTYear(2000), 1e-6);
}

// Against the Swiss Ephemeris's observed Delta T (swe_deltat_ex), within one
// second, every quarter year from 1900 to 2025; since 2017 TAI - UTC is 37 s
// and the measured value stays near 69.2 s.
TEST(DeltaTTest, ObservedValuesTo2025)
{
    char path[] = "/usr/share/libswe/ephe";
    swe_set_ephe_path(path);
    for (double y = 1900; y <= 2025.001; y += 0.25) {
        const double jd = TJD::JD(std::floor(y), 1, 1) + (y - std::floor(y)) * 365.2425;
        char err[AS_MAXCH] = {};
        const double expected = swe_deltat_ex(jd, SEFLG_SWIEPH, err) * 86400;
        EXPECT_NEAR(deltaTDays(jd - 2451545) * 86400, expected, 1.0) << y;
    }
    for (double y : {2017.0, 2020.0, 2025.0})
        EXPECT_NEAR(deltaTYear(y), 69.2, 0.9) << y;
    swe_close();
}

// The forecast leaves the last observed year and joins the parabola in 2115
// without a step or a kink, and it never runs ahead of the parabola.
TEST(DeltaTTest, ForecastJoinsTheParabolaSmoothly)
{
    auto slope = [](double y) { return (deltaTYear(y + 1e-4) - deltaTYear(y - 1e-4)) / 2e-4; };
    for (double y : {2025.0, 2115.0}) {
        EXPECT_NEAR(deltaTYear(y + 1e-7), deltaTYear(y - 1e-7), 1e-4) << y;
        EXPECT_NEAR(deltaTYear(y + 1e-3) - deltaTYear(y), deltaTYear(y) - deltaTYear(y - 1e-3), 1e-5) << y;
        EXPECT_NEAR(slope(y + 1e-3), slope(y - 1e-3), 1e-3) << y;
    }
    for (double y = 2026; y < 2115; y += 1)
        EXPECT_LT(deltaTYear(y), deltaTFit(y, 31)) << y;
}

TEST(NumericTest, FloorTruncAndCentredFractions)
{
    EXPECT_EQ(floorInt(-0.5), -1);
    EXPECT_EQ(floorInt(2.9999), 2);
    EXPECT_EQ(floorInt(1e30), 2147483647);
    EXPECT_DOUBLE_EQ(truncMod(-7.5, 2), -1.5);
    EXPECT_DOUBLE_EQ(truncMod(7.5, -2), 1.5);
    EXPECT_DOUBLE_EQ(centredFrac(0.75, 1), -0.25);
    EXPECT_DOUBLE_EQ(centredFrac(0.5, 1), 0.5);
    EXPECT_NEAR(centredFrac(-3.2, 1), -0.2, 1e-12);
}

} // namespace
