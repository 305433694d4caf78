// Outputs the chart engines read: lunar month pillars against almanac facts,
// and the ten-minute and minute-slot pillars against their rule computed
// here from its own statement.
#include "VojDateTestEnv.h"

#include <gtest/gtest.h>

namespace {

// Sixty-cycle number of a stem (1 甲 .. 10 癸) and branch (1 子 .. 12 亥).
int Cycle(int stem, int branch)
{
    for (int n = 0; n < 60; ++n)
        if (n % 10 == stem % 10 && n % 12 == branch % 12)
            return n;
    return -1;
}

// The five-rats rule: the first (子) stem of the twelve periods that a
// parent period of stem s holds: 甲己 甲, 乙庚 丙, 丙辛 戊, 丁壬 庚, 戊癸 壬.
int RatStem(int parentStem)
{
    static const int first[10] = {1, 3, 5, 7, 9, 1, 3, 5, 7, 9};
    return first[(parentStem + 9) % 10];
}

// The period `index` (0 = 子) under a parent of stem s, as a cycle number.
int Period(int parentStem, int index)
{
    return Cycle((RatStem(parentStem) + index - 1) % 10 + 1, index + 1);
}

} // namespace

// Lunar month pillars of published almanacs: 2023 癸卯 month 1 甲寅 and leap
// month 2 乙卯; 2024 甲辰 month 1 丙寅, month 12 丁丑; 2025 乙巳 month 1
// 戊寅 and leap month 6 癸未.
TEST(VojDateOutputs, LunarMonthPillars)
{
    struct Row
    {
        int Year, Month, Day, Leap, Stem, Branch;
    } rows[] = {{2023, 1, 15, 0, 1, 3},  {2023, 2, 15, 1, 2, 4}, {2024, 1, 15, 0, 3, 3},
                {2024, 12, 15, 0, 4, 2}, {2025, 1, 15, 0, 5, 3}, {2025, 6, 15, 1, 10, 8}};
    EnsureDefaultZone();
    TVojDate date(false);
    for (const Row &r : rows) {
        date.SetVojDate(0, r.Year, r.Month, r.Day, 12, 0, 0, r.Leap);
        ASSERT_EQ(std::tuple(date.Year_(), date.Month_(), date.EMonth()), std::tuple(r.Year, r.Month, r.Leap));
        EXPECT_EQ(date.NoJHP4[1].FG(), Cycle(r.Stem, r.Branch)) << r.Year << "/" << r.Month;
    }
}

// Each double hour (from an odd clock hour) holds twelve ten-minute periods
// from 子, and each ten minutes twelve fifty-second slots from 子, counted in
// whole minutes; stems follow the five-rats rule from the period above.
TEST(VojDateOutputs, TenMinuteAndMinuteSlotPillars)
{
    const int times[][2] = {{13, 0}, {13, 35}, {14, 0}, {14, 59}, {23, 10}, {0, 47}, {9, 9}, {10, 51}};
    for (const auto &t : times) {
        auto date = DateAt(2024, 2, 10, t[0], t[1]);
        const int sinceDoubleHour = ((t[0] + 1) % 2) * 60 + t[1];
        const int tenIndex = sinceDoubleHour / 10;
        const int slotIndex = (t[1] % 10) * 60 / 50;
        const int hourStem = date->P4[PillarHour].TG();
        const int ten = Period(hourStem, tenIndex);
        EXPECT_EQ(date->P4[PillarTenMinute].FG(), ten) << t[0] << ":" << t[1];
        EXPECT_EQ(date->P4[PillarMinute].FG(), Period(ten % 10, slotIndex)) << t[0] << ":" << t[1];
    }
}
