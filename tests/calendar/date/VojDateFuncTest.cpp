// Day numbers, Julian days, month steps and the calendar's simple Sun.
#include "foundation/platform/VojClock.h"
#include "calendar/date/VojDateFunc.h"

#include <cmath>
#include <gtest/gtest.h>
#include <swephexp.h>

namespace {

struct DateRow
{
    TWord y, m, d;
    double dayNumber;
    const char *source;
};

// Exact day numbers (tolerance 0). Sources: published Julian days of the
// dates minus 1721423.5, and the calendar's own clamping rules.
const DateRow kDateRows[] = {
    {2000, 1, 1, 730121, "JD 2451544.5"},
    {1899, 12, 30, 693595, "JD 2415018.5, epoch of OLE dates"},
    {1582, 10, 4, 577736, "JD 2299159.5, last Julian day"},
    {1582, 10, 15, 577737, "JD 2299160.5, first Gregorian day"},
    {1582, 10, 10, 577742, "skipped reform day, as 20 October"},
    {1, 1, 1, 0, "JD 1721423.5"},
    {1600, 2, 29, 584083, "JD 2305506.5"},
    {9999, 12, 31, 3652060, "JD 5373483.5"},
    {2023, 2, 31, 738580, "day past the month end: 28 February"},
    {2023, 3, 0, 738580, "day 0 is the day before the 1st"},
    {0, 1, 1, 0, "year 0 is clamped to 1"},
    {2024, 13, 1, 739222, "month 13 is clamped to December"},
    {4, 3, 1, 1155, "JD 1722578.5, Julian 1 March 4"},
    {4, 2, 29, 1153, "the year 4 has no 29 February"},
};

TEST(DayNumber, EncodesPublishedDates)
{
    for (const DateRow &row : kDateRows)
        EXPECT_EQ(EncodeDayNumber(row.y, row.m, row.d), row.dayNumber) << row.source;
}

// Every date of the years 1 to 3000: decoding gives the date back, the count
// runs on by one day except across the reform, and it equals the Julian day
// of the classic conversion (Meeus) minus the epoch.
TEST(DayNumber, RoundTripsEveryDayOfYears1To3000)
{
    double previous = -1;
    int checked = 0;
    for (int y = 1; y <= 3000; ++y) {
        for (int m = 1; m <= 12; ++m) {
            const int length = GetMonthLength(static_cast<TWord>(y), static_cast<TWord>(m));
            for (int d = 1; d <= length; ++d) {
                if (y == 1582 && m == 10 && d > 4 && d < 15)
                    continue;
                const double x = EncodeDayNumber(static_cast<TWord>(y), static_cast<TWord>(m), static_cast<TWord>(d));
                TWord dy, dm, dd;
                DecodeDayNumber(x + 0.75, dy, dm, dd);
                ASSERT_EQ(dy, y) << x;
                ASSERT_EQ(dm, m) << x;
                ASSERT_EQ(dd, d) << x;
                const double step = (y == 4 && m == 3 && d == 1) ? 2 : 1;
                ASSERT_EQ(x - previous, previous < 0 ? 1 : step) << y << "-" << m << "-" << d;
                ASSERT_EQ(x + DayNumberEpochJulianDay, EncodeJulianDay(y, m, d, 0, 0, 0)) << y << "-" << m << "-" << d;
                previous = x;
                ++checked;
            }
        }
    }
    // Day numbers 0 .. 31 December 3000, less 1154, which has no date.
    EXPECT_EQ(checked, EncodeDayNumber(3000, 12, 31));
}

TEST(DayNumber, DecodesEdgesAndRounding)
{
    TWord y, m, d;
    DecodeDayNumber(-0.000000001, y, m, d); // rounds to 0 ms: still the first day
    EXPECT_EQ(y * 10000 + m * 100 + d, 10101);
    DecodeDayNumber(-0.001, y, m, d);
    EXPECT_EQ(y + m + d, 0);
    DecodeDayNumber(730121.9999999999, y, m, d); // rounds up to the next millisecond day
    EXPECT_EQ(d, 2);
    DecodeDayNumber(1154, y, m, d); // the Julian 29 February 4 belongs to 1 March
    EXPECT_EQ(y * 10000 + m * 100 + d, 40301);
    DecodeDayNumber(std::nan(""), y, m, d);
    EXPECT_EQ(y + m + d, 0);
    DecodeDayNumber(1e30, y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 99991231);
    EXPECT_EQ(GetDayNumberYear(730121.5), 2000);
    EXPECT_EQ(GetDayNumberMonth(730121.5), 1);
    EXPECT_EQ(GetDayNumberDay(730151.5), 31);
}

TEST(DayNumber, SplitsIntoDaysAndMilliseconds)
{
    const TDayNumberSplit noon = SplitDayNumber(730121.5);
    EXPECT_EQ(noon.Days, 730121);
    EXPECT_EQ(noon.MSec, 43'200'000);
    const TDayNumberSplit before = SplitDayNumber(-1.25);
    EXPECT_EQ(before.Days, -1);
    EXPECT_EQ(before.MSec, 21'600'000);
}

TEST(DayNumber, LeapYears)
{
    const struct
    {
        TWord year;
        bool leap;
    } rows[] = {
        {4, false}, {8, true}, {1500, true}, {1600, true}, {1700, false}, {2000, true}, {2023, false}, {2100, false},
    };
    for (const auto &row : rows)
        EXPECT_EQ(IsCalendarLeapYear(row.year), row.leap) << row.year;
}

TEST(DayNumber, WeekdaysAndDaysOfYear)
{
    EXPECT_EQ(GetDayNumberWeek(730121), 7); // 1 January 2000 was a Saturday
    EXPECT_EQ(GetDayNumberWeek(577736), 5); // 4 October 1582 was a Thursday
    EXPECT_EQ(GetDayNumberWeek(577737), 6); // 15 October 1582, a Friday
    EXPECT_EQ(GetDayNumberWeek(-1), 6);     // stays in 1..7 before the first day
    EXPECT_EQ(GetDayOfYear(EncodeDayNumber(2023, 3, 1)), 61);
    EXPECT_EQ(GetDayOfYear(EncodeDayNumber(2024, 3, 1)), 61);
    EXPECT_EQ(GetDayOfYear(EncodeDayNumber(2023, 12, 31)), 366);
    EXPECT_EQ(GetDayOfYear(EncodeDayNumber(2024, 2, 28)), 59);
    // The program's own calendar: 1500 is a Julian leap year, and 15 October
    // 1582 follows 4 October (a proleptic Gregorian count would differ).
    EXPECT_EQ(GetDayOfYear(EncodeDayNumber(1500, 2, 29)), 60);
    EXPECT_EQ(GetDayOfYear(EncodeDayNumber(1582, 10, 15)), 289);
    EXPECT_EQ(GetDayOfYear(EncodeDayNumber(1582, 10, 4)), 278);
}

TEST(DayNumber, DateTimesAndNow)
{
    EXPECT_EQ(DayNumberToDateTime(693595.25), 0.25);
    const QDateTime t(QDate(2024, 2, 29), QTime(18, 0));
    EXPECT_DOUBLE_EQ(DateTimeToDayNumber(t), EncodeDayNumber(2024, 2, 29) + 0.75);
    // "Now" is the program clock's moment.
    const VojClock::TFixedNow clock(QDateTime(QDate(1996, 2, 29), QTime(23, 59, 30)));
    EXPECT_DOUBLE_EQ(GetNowDayNumber(), EncodeDayNumber(1996, 2, 29) + (24 * 3600 - 30) / 86400.0);
}

TEST(MonthSteps, IncDateMonthsCutsTheDay)
{
    const struct
    {
        TWord y, m, d;
        int n;
        TWord ey, em, ed;
    } rows[] = {
        {2023, 1, 31, 1, 2023, 2, 28},  {2024, 1, 31, 1, 2024, 2, 29},   {2023, 1, 15, -1, 2022, 12, 15},
        {2023, 11, 30, 3, 2024, 2, 29}, {2023, 3, 31, -13, 2022, 2, 28}, {2023, 5, 10, 24, 2025, 5, 10},
        {1, 1, 5, -1, 1, 12, 5}, // would leave the calendar: stays in the year 1
    };
    for (const auto &r : rows) {
        TWord y = r.y, m = r.m, d = r.d;
        IncDateMonths(y, m, d, r.n);
        EXPECT_EQ(y * 10000 + m * 100 + d, r.ey * 10000 + r.em * 100 + r.ed)
            << r.y << "-" << r.m << "-" << r.d << " " << r.n;
    }
}

TEST(MonthSteps, DayNumberMonthsKeepTheTime)
{
    const double jan31 = EncodeDayNumber(2023, 1, 31) + 10.0 / 24;
    EXPECT_DOUBLE_EQ(IncDayNumberWholeMonths(1, jan31), EncodeDayNumber(2023, 2, 28) + 10.0 / 24);
    EXPECT_DOUBLE_EQ(IncDayNumberWholeMonths(-1, EncodeDayNumber(2023, 1, 15)), EncodeDayNumber(2022, 12, 15));
    EXPECT_DOUBLE_EQ(IncDayNumberMonths(jan31, 2), EncodeDayNumber(2023, 3, 31) + 10.0 / 24);
    // Half a month past 28 February: halfway to 28 March.
    const double feb28 = EncodeDayNumber(2023, 2, 28);
    EXPECT_DOUBLE_EQ(IncDayNumberMonths(EncodeDayNumber(2023, 1, 28), 1.5), feb28 + 14);
    double x = 100.75;
    ReplaceTimeOfDay(x, 5.25);
    EXPECT_EQ(x, 100.25);
    x = -3.5;
    ReplaceTimeOfDay(x, 5.25);
    EXPECT_EQ(x, -3.25);
}

TEST(MonthSteps, SpansCountYearsMonthsDaysAndTime)
{
    const double a = EncodeDayNumber(2023, 1, 31) + 10.0 / 24;
    const double b = EncodeDayNumber(2024, 3, 1) + 12.5 / 24;
    const TDaySpan s = GetDayNumberSpan(a, b);
    // 31 Jan 2023 + 1 year = 31 Jan 2024; + 1 month = 29 Feb 2024; + 1 day.
    EXPECT_EQ(s.Years, 1);
    EXPECT_EQ(s.Months, 1);
    EXPECT_EQ(s.Days, 1);
    EXPECT_EQ(s.Hours, 2);
    EXPECT_EQ(s.Minutes, 30);
    EXPECT_EQ(s.Seconds, 0);
    const TDaySpan late = GetDayNumberSpan(EncodeDayNumber(2000, 1, 1) + 0.75, EncodeDayNumber(2000, 1, 3) + 0.5);
    EXPECT_EQ(late.Days, 1);
    EXPECT_EQ(late.Hours, 18);
    const TDaySpan long_ = GetDayNumberSpan(EncodeDayNumber(1, 1, 1), EncodeDayNumber(3000, 6, 1));
    EXPECT_EQ(long_.Years, 2999);
    EXPECT_EQ(long_.Months, 5);
    EXPECT_EQ(long_.Days, 0);
}

TEST(JulianDays, EncodesAndSplits)
{
    EXPECT_DOUBLE_EQ(EncodeJulianDay(2000, 1, 1, 12, 0, 0), 2451545.0);
    EXPECT_DOUBLE_EQ(EncodeJulianDay(1582, 10, 15, 0, 0, 0), 2299160.5);
    EXPECT_DOUBLE_EQ(EncodeJulianDay(1582, 10, 4, 0, 0, 0), 2299159.5);
    EXPECT_DOUBLE_EQ(EncodeJulianDay(-4712, 1, 1, 12, 0, 0), 0.0);          // the Julian-day epoch (Meeus)
    EXPECT_DOUBLE_EQ(EncodeJulianDay(1957, 10, 4, 19, 26, 24), 2436116.31); // Meeus, example 7.a

    const TJulianDayParts p = JulianDayToParts(2451545.0);
    EXPECT_EQ(p.Y * 10000 + p.M * 100 + p.D, 20000101);
    EXPECT_EQ(p.Hour * 10000 + p.Minute * 100 + p.Second, 120000);
    const TJulianDayParts meeus = JulianDayToParts(2436116.31); // Meeus, example 7.c
    EXPECT_EQ(meeus.Y * 10000 + meeus.M * 100 + meeus.D, 19571004);
    EXPECT_EQ(meeus.Hour * 100 + meeus.Minute, 1926);
    // A fraction that rounds to a whole day moves to 0:00 of the next day,
    // here across the end of January.
    const TJulianDayParts up = JulianDayToParts(2451575.49999);
    EXPECT_EQ(up.Y * 10000 + up.M * 100 + up.D, 20000201);
    EXPECT_EQ(up.Hour + up.Minute + up.Second, 0);
    EXPECT_DOUBLE_EQ(NormalizeJulianDay(2451545.00001), 2451545.0);
}

TEST(JulianDays, ConvertWithDayNumbers)
{
    EXPECT_DOUBLE_EQ(JulianDayToDayNumber(2451545.0), 730121.5);
    EXPECT_DOUBLE_EQ(DayNumberToJulianDay(730121.5), 2451545.0);
    EXPECT_DOUBLE_EQ(JulianDayToDayNumber(2299160.5), 577737);
    EXPECT_DOUBLE_EQ(DayNumberToJulianDay(577736.25), 2299159.75);
    EXPECT_DOUBLE_EQ(DayNumberToJulianDay(1155), 1722578.5); // 1 March 4, Julian
}

TEST(MonthStems, FiveTigersRule)
{
    // year stem -> stem of the 寅 month (taken mod 10): 甲己 丙, 乙庚 戊, 丙辛 庚, 丁壬 壬, 戊癸 甲
    const int expected[10] = {1, 3, 5, 7, 9, 1, 3, 5, 7, 9};
    for (int s = 0; s < 10; ++s)
        EXPECT_EQ(GetFirstMonthStem(s) % 10, expected[s]) << s;
    EXPECT_EQ(GetFirstMonthStem(5), 1);
    EXPECT_EQ(GetMonthStem(1, 3), 3);
    EXPECT_EQ(GetMonthStem(1, 2), 4); // the 丑 month of a 甲 year is 丁丑
    EXPECT_EQ(GetMonthStem(0, 1), 1); // the 子 month of a 癸 year is 甲子
    EXPECT_EQ(GetMonthStem(1, 1), 3); // and of a 甲 year 丙子
}

TEST(Sun, SolarNoonAndEquationOfTime)
{
    const double jd = EncodeJulianDay(2024, 2, 11, 0, 0, 0);
    const double noon = GetSolarNoonUTC(jd, 120);
    EXPECT_NEAR(noon, 240 - GetEquationOfTime(GetJulianCentury(jd + 0.5 - 120.0 / 360)), 1e-9);
    // Published: the equation of time is about -14.2 minutes on 11 February
    // and about +16.4 minutes on 3 November (tolerance 0.2 minutes).
    EXPECT_NEAR(GetEquationOfTime(GetJulianCentury(jd + 0.5)), -14.2, 0.2);
    EXPECT_NEAR(GetEquationOfTime(GetJulianCentury(EncodeJulianDay(2024, 11, 3, 12, 0, 0))), 16.4, 0.2);
    EXPECT_NEAR(GetSunDeclination(GetJulianCentury(EncodeJulianDay(2024, 6, 20, 20, 51, 0))), 23.44, 0.01);
}

// Sunrise and sunset against the Swiss Ephemeris (disc's upper limb with
// standard refraction); tolerance 2 minutes for the simple series.
TEST(Sun, RiseAndSetAgreeWithSwissEphemeris)
{
    const struct
    {
        double lat, lon;
        int y, m, d;
    } places[] = {
        {25.03, 121.56, 2024, 3, 20},
        {51.48, 0.0, 2024, 6, 21},
        {-33.87, 151.21, 2024, 12, 21},
        {64.15, -21.94, 2024, 1, 15},
    };
    for (const auto &p : places) {
        const double jd = EncodeJulianDay(p.y, p.m, p.d, 0, 0, 0);
        double geopos[3] = {p.lon, p.lat, 0};
        for (int setting = 0; setting < 2; ++setting) {
            const double ours = setting == 0 ? GetSunriseUTC(jd, p.lat, p.lon) : GetSunsetUTC(jd, p.lat, p.lon);
            double tret[10] = {};
            char err[256] = {};
            // Search from local midnight so that the event of that civil day is found.
            const double from = jd - p.lon / 360;
            ASSERT_GE(swe_rise_trans(from, SE_SUN, nullptr, SEFLG_MOSEPH, setting == 0 ? SE_CALC_RISE : SE_CALC_SET,
                                     geopos, 1013.25, 10, tret, err),
                      0)
                << err;
            double minutes = (tret[0] - jd) * 1440;
            EXPECT_NEAR(ours, minutes, 2.0) << p.lat << " " << p.lon << " setting " << setting;
        }
    }
    swe_close();
}

TEST(Sun, PolarDayAndNightHaveNoRiseOrSet)
{
    const double midsummer = EncodeJulianDay(2024, 6, 21, 0, 0, 0);
    const double midwinter = EncodeJulianDay(2024, 12, 21, 0, 0, 0);
    EXPECT_EQ(GetSunriseUTC(midsummer, 80, 15), 0);
    EXPECT_EQ(GetSunsetUTC(midsummer, 80, 15), 0);
    EXPECT_EQ(GetSunriseUTC(midwinter, 80, 15), 0);
    EXPECT_EQ(GetSunsetUTC(midwinter, -80, 15), 0);
    EXPECT_TRUE(std::isnan(GetSunHourAngle(0, 80, 23.4, 90.833)));
    EXPECT_NEAR(GetSunHourAngle(0, 0, 0, 90), 90, 1e-9);
    EXPECT_NEAR(GetSunHourAngle(1, 0, 0, 90), -90, 1e-9);
    EXPECT_NE(GetSunriseUTC(midsummer, 60, 15), 0);
}

TEST(Sun, WrapRange)
{
    const struct
    {
        double v, expected;
    } rows[] = {{-30, 330}, {370, 10}, {720, 0}, {359.5, 359.5}, {-1e13, std::fmod(-1e13, 360) + 360}};
    for (const auto &r : rows) {
        double v = r.v;
        WrapRange(v, 0, 360);
        EXPECT_DOUBLE_EQ(v, r.expected) << r.v;
    }
}

// Moon age against published new and full moons (UT); tolerance one day
// because the age counts mean lunations.
TEST(MoonAge, FollowsPublishedPhases)
{
    const struct
    {
        int y, m, d;
        double hour;
        int age;
    } rows[] = {
        {2000, 1, 6, 18, 0}, {2024, 1, 11, 12, 0}, {2024, 1, 25, 18, 14}, {2023, 8, 31, 2, 15}, {1900, 1, 1, 14, 0},
    };
    for (const auto &r : rows) {
        const int age = GetMoonAge(r.y, r.m, r.d, r.hour);
        const int distance = std::min((age - r.age + 30) % 30, (r.age - age + 30) % 30);
        EXPECT_LE(distance, 1) << r.y << "-" << r.m << "-" << r.d << " age " << age;
        EXPECT_GE(age, 0);
        EXPECT_LE(age, 29);
    }
}

} // namespace
