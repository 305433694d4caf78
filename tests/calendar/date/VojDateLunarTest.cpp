// Month lengths and the conversion between day numbers and lunar dates.
#include "calendar/date/VojDateData.h"
#include "calendar/date/VojDateFunc.h"
#include "calendar/date/VojDateLunar.h"

#include <array>
#include <gtest/gtest.h>

namespace {

TEST(LunarConversion, CivilMonthLengths)
{
    const int rows[][3] = {{1582, 10, 21}, {1600, 2, 29},  {1700, 2, 28},  {4, 2, 28},
                           {2024, 2, 29},  {2023, 2, 28},  {2023, 4, 30},  {2023, 12, 31},
                           {2023, 0, 31},  {2023, 14, 28}, {2023, 10, 31}, {2023, 11, 30}};
    for (const auto &r : rows)
        EXPECT_EQ(DaysPerMonth(r[0], r[1]), r[2]) << r[0] << "-" << r[1];
}

TEST(LunarConversion, LunarMonthLengths)
{
    // 2023: leap month 2 of 29 days; month 2 itself has 30.
    EXPECT_TRUE(IsEMonth(2023, 2));
    EXPECT_FALSE(IsEMonth(2023, 3));
    EXPECT_FALSE(IsEMonth(2024, 0)); // a year without leap month has none
    EXPECT_EQ(DaysPerMonth_(2023, 2, 0), 30);
    EXPECT_EQ(DaysPerMonth_(2023, 2, 1), 29);
    EXPECT_EQ(DaysPerMonth_(2023, 3, 1), 29); // not the leap month: regular
    EXPECT_EQ(DaysPerMonth_(2024, 12, 0), 29);
}

TEST(LunarConversion, KnownDates)
{
    int em = 0;
    // New year of 2024, 10 February 2024.
    EXPECT_EQ(DaysPerLunar(2024, 1, 1, em), EncodeDayNumber(2024, 2, 10));
    // 閏二月初一 2023 (22 March 2023) is one regular month after 二月初一.
    em = 1;
    const int leapDay = DaysPerLunar(2023, 2, 1, em);
    EXPECT_EQ(em, 1);
    EXPECT_EQ(leapDay, EncodeDayNumber(2023, 3, 22));
    int plain = 0;
    EXPECT_EQ(leapDay - DaysPerLunar(2023, 2, 1, plain), DaysPerMonth_(2023, 2, 0));
    // EM cleared outside the leap month.
    em = 1;
    EXPECT_EQ(DaysPerLunar(2024, 5, 1, em), DaysPerLunar(2024, 5, 1, plain));
    EXPECT_EQ(em, 0);

    int y, m, d;
    LunarPerDays(42, y, m, d, em);
    EXPECT_EQ((std::array{y, m, d, em}), (std::array{1, 1, 1, 0}));
    LunarPerDays(41, y, m, d, em);
    EXPECT_EQ((std::array{y, m, d, em}), (std::array{0, 12, 29, 0}));
    LunarPerDays(12, y, m, d, em);
    EXPECT_EQ((std::array{y, m, d, em}), (std::array{0, 11, 30, 0}));
    LunarPerDays(static_cast<int>(EncodeDayNumber(2023, 4, 19)), y, m, d, em);
    EXPECT_EQ((std::array{y, m, d, em}), (std::array{2023, 2, 29, 1})); // 閏二月廿九
}

// The calendars of 1912 to 1928 counted days at Beijing's meridian
// (UTC+7:45:40). These new moons fell a few minutes after midnight at UTC+8,
// so their months began on the day before; the months around them keep
// their days.
TEST(LunarConversion, RepublicMonthsBeginOnTheDayAtBeijing)
{
    struct Row
    {
        int year, month, gy, gm, gd, daysBefore; // daysBefore: length of the month before
    };
    const Row rows[] = {
        {1914, 10, 1914, 11, 17, 29}, {1916, 1, 1916, 2, 3, 29},    // lunar New Year
        {1920, 10, 1920, 11, 10, 29}, {1914, 11, 1914, 12, 17, 30}, // the months after them keep their first days
        {1916, 2, 1916, 3, 4, 30},    {1920, 11, 1920, 12, 10, 30},
    };
    for (const Row &r : rows) {
        int em = 0;
        const int first = DaysPerLunar(r.year, r.month, 1, em);
        EXPECT_EQ(first, static_cast<int>(EncodeDayNumber(r.gy, r.gm, r.gd))) << r.year << "-" << r.month;
        int y, m, d;
        LunarPerDays(first - 1, y, m, d, em);
        EXPECT_EQ(d, r.daysBefore) << r.year << "-" << r.month;
    }
}

// Every day of the lunar years 1 to 3000 converts to its lunar date and
// back, and consecutive days step through the months in order.
TEST(LunarConversion, RoundTripEveryDay)
{
    int em = 0;
    const int first = DaysPerLunar(1, 1, 1, em);
    const int last = 348 * 3001 + LunarYearOffset(3000) - 306 - 1;
    int py = 0, pm = 0, pd = 0, pem = 0;
    for (int day = first; day <= last; ++day) {
        int y, m, d, e;
        LunarPerDays(day, y, m, d, e);
        int e2 = e;
        ASSERT_EQ(DaysPerLunar(y, m, d, e2), day) << y << "/" << m << "/" << d << " " << e;
        ASSERT_EQ(e2, e) << day;
        if (day > first && d != pd + 1) {
            ASSERT_EQ(d, 1) << day;
            ASSERT_EQ(pd, DaysPerMonth_(py, pm, pem)) << day;
        }
        py = y, pm = m, pd = d, pem = e;
    }
    EXPECT_EQ(py, 3000);
    EXPECT_EQ(pm, 12);
}

} // namespace
