// He-Luo hexagrams of the year, month and hour pillars against the cycle
// they are read from, built here from the trigram orders alone: 72 steps in
// which the lower trigram changes every nine steps through the Former
// Heaven order 乾 兌 離 震 巽 坎 艮 坤, and the upper runs through the same
// eight with the centre (中五, no hexagram: 64) in fifth place. Trigram codes
// are the Former Heaven numbers with 坤 as 0.
#include "VojDateTestEnv.h"

#include "calendar/date/VojDateFunc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

int Mod(int v, int n)
{
    return ((v % n) + n) % n;
}

// Expects the pillar's hexagram to be step `step` of the cycle.
void ExpectStep(const TPillar &pillar, int step, const char *what, double moment)
{
    const int i = Mod(step, 72), upper = i % 9, lower = (i / 9 + 1) % 8;
    if (upper == 4) {
        EXPECT_EQ(pillar.HLDivin(), 64) << what << " at " << moment;
        return;
    }
    EXPECT_LT(pillar.HLDivin(), 64) << what << " at " << moment;
    EXPECT_EQ(pillar.HLDivinUp(), (upper < 4 ? upper + 1 : upper) % 8) << what << " at " << moment;
    EXPECT_EQ(pillar.HLDivinDown(), lower) << what << " at " << moment;
}

} // namespace

// The year moves one step forward a year (the year 28 stands at step 0);
// the months one step back a month, the 寅 month of year Y at step 45 - 12 Y;
// the double hours one step a double hour through the sixty-day cycle (the
// 子 hour of a 甲子 day at step 0), forward in the 甲午 half of the cycle of a
// yin-branch year and in the 甲子 half of a yang-branch year, and backward
// from step 71 otherwise. Moments spread over the table's years, under each
// way of numbering the year.
TEST(VojDateHexagrams, YearMonthAndHourStepThroughTheCycle)
{
    EnsureDefaultZone();
    TVojDate date(false);
    int moments = 0;
    for (int mode : {0, 1, 2}) {
        date.DateOp.SetYearChangeMode(static_cast<std::uint16_t>(mode));
        for (double t = EncodeDayNumber(2, 1, 1); t < EncodeDayNumber(3000, 1, 1); t += 3659.37) {
            for (double hours = 0; hours < 20 * 24; hours += 7) {
                const double moment = t + hours / 24;
                date.SetInputDateTime(moment);
                const int Y = date.YearGND();
                ExpectStep(date.P4[PillarYear], Y - 28, "year", moment);
                ExpectStep(date.P4[PillarMonth], 45 - 12 * Y - Mod(date.P4[PillarMonth].DG() - 3, 12), "month", moment);
                const int dayCycle = Mod(date.P4[PillarDay].FG() - 1, 60) + 1; // 甲子 = 1
                const int count = 12 * (dayCycle - 1) + Mod(date.P4[PillarHour].DG() - 1, 12);
                const bool yangYear = date.P4[PillarYear].DG() % 2 == 1;
                const bool forward = (dayCycle > 30) != yangYear;
                ExpectStep(date.P4[PillarHour], forward ? count : 71 - count, "hour", moment);
                ++moments;
            }
        }
    }
    EXPECT_GT(moments, 10000);
}

// The day hexagram belongs to the date: the same at every hour of a day
// with the same day pillar. It runs one step a day from the first 甲子 day
// on or after each solstice's date until the next such day: after the winter
// solstice from step 0 forward in a year of yang branch (子 寅 辰 午 申 戌;
// the year begun at the solstice) or from step 71 backward, after the summer
// solstice from step 36 forward or from 35 backward.
TEST(VojDateHexagrams, DayRunsFromTheSolsticesAndKeepsToTheDate)
{
    EnsureDefaultZone();
    TVojDate date(false), late(false);
    struct Run
    {
        int Start, From;
        bool Forward;
    };
    std::vector<Run> runs;
    int prompt = 0; // runs that begin on the solstice's date or the day after
    for (int y = 1999; y <= 2031; ++y) {
        for (int k : {11, 23}) {
            const int solstice = static_cast<int>(std::floor(date.AccJHDate((y - 1) * 24 + k)));
            int start = solstice;
            while (Mod(start + 14, 60) != 1) // 甲子
                ++start;
            prompt += y >= 2000 && y <= 2030 && start - solstice <= 1;
            const int year = k == 23 ? y + 1 : y;
            const bool yang = Mod(year - 3, 12) % 2 == 1;
            runs.push_back({start, k == 23 ? (yang ? 0 : 71) : (yang ? 36 : 35), yang});
        }
    }
    int days = 0;
    for (int day = static_cast<int>(EncodeDayNumber(2000, 1, 1)); day < EncodeDayNumber(2031, 1, 1); ++day) {
        const Run *run = nullptr;
        for (const Run &r : runs)
            if (r.Start <= day)
                run = &r;
        ASSERT_NE(run, nullptr);
        const int n = day - run->Start;
        date.SetInputDateTime(day + 0.5);
        ExpectStep(date.P4[PillarDay], run->Forward ? run->From + n : run->From - n, "day", day);
        for (double hour : {0.5, 6.0, 17.25, 22.75}) {
            late.SetInputDateTime(day + hour / 24);
            if (late.P4[PillarDay].FG() != date.P4[PillarDay].FG())
                continue;
            ASSERT_EQ(late.P4[PillarDay].HLDivin(), date.P4[PillarDay].HLDivin())
                << day << " " << hour << " terms " << late.JHnToday << " " << date.JHnToday;
        }
        ++days;
    }
    EXPECT_GT(days, 11000);
    EXPECT_GE(prompt, 3); // December 2002 and 2025 (甲子 dates), June 2014 (癸亥)
}
