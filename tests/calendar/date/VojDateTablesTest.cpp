// The compiled-in calendar tables against published rows, their structure
// and their checksums.
#include "calendar/date/VojDateData.h"
#include "calendar/date/VojDateJHJD.h"
#include "calendar/date/VojDateTWJD.h"

#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <swephexp.h>
#include <initializer_list>

namespace {

template <typename T, int N>
std::uint64_t Fnv(const T (&data)[N])
{
    std::uint64_t h = 1469598103934665603ull;
    const auto *p = reinterpret_cast<const unsigned char *>(data);
    for (std::size_t i = 0; i < sizeof(data); ++i)
        h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

struct InstantRow
{
    int index;
    double jd;
    double toleranceSeconds;
};

// Reference instants of the calendar's table definition (UT Julian days) at
// the years 1 and 3000, where the engine's Delta T (extrapolated, some
// 10,000 s at the year 1) differs from the one behind the reference rows:
// 45 s and 6 s there.
void ExpectInstants(const double *table, std::initializer_list<InstantRow> rows)
{
    for (const auto &r : rows)
        EXPECT_NEAR(table[r.index], r.jd, r.toleranceSeconds / 86400) << "entry " << r.index;
}

// Modern instants against the Swiss Ephemeris (its observed Delta T), within
// 2 s: the Sun's apparent longitude reaches the term's angle.
void ExpectSwissInstants(const double *table, std::initializer_list<std::pair<int, double>> rows)
{
    char path[] = "/usr/share/libswe/ephe";
    swe_set_ephe_path(path);
    for (const auto &[index, angle] : rows) {
        char err[AS_MAXCH] = {};
        const double jd = swe_solcross_ut(angle, table[index] - 2, SEFLG_SWIEPH, err);
        EXPECT_NEAR((table[index] - jd) * 86400, 0, 2.0) << "entry " << index;
    }
}

TEST(CalendarTables, SolarTermRows)
{
    ExpectInstants(JHJD, {
                             {0, 1721429.029537037, 46},    // 小寒 of year 1
                             {71999, 2817142.671585649, 7}, // 冬至 3000
                         });
    // 冬至 2023 (22 Dec 03:27 UT), 立春 2024 (4 Feb 08:27 UT), and the terms
    // of 2016-2025, whose Delta T is observed.
    ExpectSwissInstants(JHJD, {{48551, 270}, {48554, 315}});
    for (int i = 2015 * 24; i < 2025 * 24; i += 5)
        ExpectSwissInstants(JHJD, {{i, std::fmod(285 + 15 * (i % 24), 360.0)}});
}

TEST(CalendarTables, EarthKingRows)
{
    ExpectInstants(TWJD, {{0, 1721440.8869212964, 46}});
    ExpectSwissInstants(TWJD, {{8092, 297}, {8093, 27}, {8094, 117}, {8095, 207}});
}

TEST(CalendarTables, InstantsAreOrderedWholeSeconds)
{
    for (int i = 0; i < JHJDCount; ++i) {
        const double s = JHJD[i] * 86400;
        ASSERT_NEAR(s, std::round(s), 1e-3) << i;
        if (i > 0) {
            const double gap = JHJD[i] - JHJD[i - 1];
            ASSERT_GT(gap, 14.0) << i;
            ASSERT_LT(gap, 16.5) << i;
        }
    }
    // Each earth-king period starts 18 degrees of the Sun (17.5 to 19 days)
    // before 立春, 立夏, 立秋 and 立冬.
    for (int y = 0; y < 3000; ++y)
        for (int q = 0; q < 4; ++q) {
            const double gap = JHJD[y * 24 + 2 + 6 * q] - TWJD[y * 4 + q];
            ASSERT_GT(gap, 17.4) << y + 1;
            ASSERT_LT(gap, 19.2) << y + 1;
        }
}

TEST(CalendarTables, Checksums)
{
    EXPECT_EQ(Fnv(JHJD), JHJDChecksum);
    EXPECT_EQ(Fnv(TWJD), TWJDChecksum);
    EXPECT_EQ(Fnv(LunarTable1), LunarTable1Checksum);
    EXPECT_EQ(Fnv(LunarTable2), LunarTable2Checksum);
    EXPECT_EQ(Fnv(LunarTable3), LunarTable3Checksum);
    EXPECT_EQ(Fnv(LunarTable4), LunarTable4Checksum);
}

int NewYear(int y)
{
    return 348 * y + LunarYearOffset(y - 1) - 306;
}

std::uint16_t MonthBits(const int (&lengths)[12])
{
    int bits = 0, count = 0;
    for (int m = 1; m <= 12; ++m)
        if (lengths[m - 1] == 30) {
            bits |= 1 << (m + 3);
            ++count;
        }
    return static_cast<std::uint16_t>(bits | count);
}

TEST(CalendarTables, LunarYearRows)
{
    // Published rows of the lunar-year tables.
    EXPECT_EQ(LunarTable1[2023], 0x00C2); // leap 2 of 29 days, boundary 3
    const int m2023[12] = {29, 30, 29, 30, 30, 29, 30, 30, 29, 30, 29, 30};
    EXPECT_EQ(LunarTable2[2023], MonthBits(m2023));
    EXPECT_EQ(LunarTable2[2023] & 0xF, 7);
    EXPECT_EQ(LunarLeapMonth(2024), 0);
    const int m2024[12] = {29, 30, 29, 29, 30, 29, 30, 30, 29, 30, 30, 29};
    EXPECT_EQ(LunarTable2[2024], MonthBits(m2024));
    EXPECT_EQ(LunarLeapMonth(2025), 6);
    EXPECT_EQ(LunarLeapLength(2025), 29);
    EXPECT_EQ(QiMenYearCode(2025), 1);

    EXPECT_EQ(NewYear(2023), 738543); // 22 January 2023
    EXPECT_EQ(NewYear(2024), 738927); // 10 February 2024
    EXPECT_EQ(NewYear(2025), 739281); // 29 January 2025
    EXPECT_EQ(NewYear(1), 42);
    // The new moon of 2057-09-29 00:00:35 CST (Swiss Ephemeris) opens month
    // 9 on that day: month 8 of 2057 has 30 days, month 9 29.
    EXPECT_EQ((LunarTable2[2057] >> (8 + 3)) & 1, 1);
    EXPECT_EQ((LunarTable2[2057] >> (9 + 3)) & 1, 0);

    // Table 3 at 0, 1, 2 and 3000. The years 1 and 2 follow the Han
    // calendar's mean conjunctions (355 and 384 days); the astronomical new
    // moon would give 6 and 42.
    EXPECT_EQ(LunarTable3[0], 0);
    EXPECT_EQ(LunarTable3[1], 7);
    EXPECT_EQ(LunarTable3[2], 43);
    EXPECT_EQ(LunarTable3[3000], 51732);
    const int q4[4] = {735, 735, 735, 750};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(LunarTable4[2019 + i], q4[i]) << 2019 + i;
    for (auto *t : {LunarTable1, LunarTable2, LunarTable3})
        EXPECT_EQ(t[0], 0);
}

// The lunar years from 1929 on are counted at UTC+8 alone: the words of the
// four tables for 1928 (whose offset opens 1929) to 2100 are pinned, so a
// change of the day count before 1929 cannot reach them.
TEST(CalendarTables, LunarYearsFrom1929AreUnchanged)
{
    std::uint64_t h = 1469598103934665603ull;
    for (const std::uint16_t *t : {LunarTable1, LunarTable2, LunarTable3, LunarTable4})
        for (int y = 1928; y <= 2100; ++y)
            for (const int byte : {t[y] & 0xFF, t[y] >> 8})
                h = (h ^ std::uint64_t(byte)) * 1099511628211ull;
    EXPECT_EQ(h, 0x58cd94c87e412a5cull);
}

// Leap months of the modern calendar as published by the national
// observatories (exact).
TEST(CalendarTables, PublishedLeapMonths)
{
    const int rows[][2] = {{2001, 4}, {2004, 2}, {2006, 7}, {2009, 5}, {2012, 4}, {2014, 9}, {2017, 6},
                           {2020, 4}, {2023, 2}, {2025, 6}, {2028, 5}, {2031, 3}, {2033, 11}};
    for (const auto &r : rows)
        EXPECT_EQ(LunarLeapMonth(r[0]), r[1]) << r[0];
    for (int y : {2002, 2003, 2005, 2007, 2008, 2010, 2011, 2013, 2015, 2016, 2018, 2019, 2021, 2022, 2024})
        EXPECT_EQ(LunarLeapMonth(y), 0) << y;
}

// Lunar new years (Gregorian dates as published; day number = days from
// 1 January 1 with 1 January 2000 = 730121).
TEST(CalendarTables, RecentNewYears)
{
    const int rows[][2] = {{2000, 730121 + 35}, {2010, 730121 + 3653 + 44}, {2020, 730121 + 7305 + 24}};
    // 5 February 2000, 14 February 2010, 25 January 2020.
    for (const auto &r : rows)
        EXPECT_EQ(NewYear(r[0]), r[1]) << r[0];
}

TEST(CalendarTables, StructureOfEveryYear)
{
    for (int y = 1; y <= 3000; ++y) {
        const int w1 = LunarTable1[y], w2 = LunarTable2[y];
        ASSERT_EQ(w2 & 0xF, std::popcount(static_cast<unsigned>(w2 >> 4))) << y;
        ASSERT_EQ(w1 >> 10, 0) << y;
        ASSERT_LE(LunarLeapMonth(y), 12) << y;
        ASSERT_LE(QiMenYearCode(y), 2) << y;
        if (LunarLeapMonth(y) == 0) {
            ASSERT_EQ((w1 >> 4) & 3, 0) << y;
        }
        const int length = 348 + (w2 & 0xF) + LunarLeapLength(y);
        if (y < 3000) {
            ASSERT_EQ(LunarTable3[y] - LunarTable3[y - 1], length - 348) << y;
        }
        const int q = QiMenDayOffset(y) - QiMenDayOffset(y - 1);
        ASSERT_EQ(q, QiMenYearCode(y) ? 15 : 0) << y;
        // The Qi Men count of every year opens with its winter-solstice
        // period: on an upper-yuan head less than fifteen days from the
        // solstice's day (UTC+8) in either direction.
        const int start = QiMenYearStart(y);
        ASSERT_EQ(((start + 14) % 60) % 15, 1) << y;
        if (y > 1) {
            const int solstice = static_cast<int>(std::floor(JHJDAt((y - 1) * 24 - 1) - 1721423.5 + 8.0 / 24));
            ASSERT_LT(std::abs(solstice - start), 15) << y;
        }
    }
    EXPECT_EQ(LunarLeapMonth(-1), 0);
    EXPECT_EQ(LunarLeapMonth(3001), 0);
    EXPECT_EQ(JHJDAt(72000), 0.0);
    EXPECT_EQ(TWJDAt(-1), 0.0);
}

} // namespace
