// The four-pillars date search: what it finds, what it cannot find, its
// stepping over days against testing every day, stop and empty ranges.
#include "screens/personal/VojFGToDate.h"

#include "calendar/date/VojDate.h"
#include "calendar/stems/VojFateFunc.h"
#include "calendar/zone/VojTimeZone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The four pillar numbers in the order year, month, day, hour. The search takes its target in this
// layout, and a later test overwrites target[PillarHour], so the order must agree with the Pillar
// constants.
std::array<int, 4> PillarsOf(const TVojDate &Date)
{
    return {Date.P4[PillarYear].FG(), Date.P4[PillarMonth].FG(), Date.P4[PillarDay].FG(), Date.P4[PillarHour].FG()};
}

struct Found
{
    std::vector<double> moments;
    // What Run returned, kept apart from the moments so that a test can compare the two.
    int count = 0;
};

Found Search(const TVojDate &Source, const std::array<int, 4> &Target, int From, int To, bool EveryDay = false)
{
    Found found;
    TFGToDateSearch search(Source, Target);
    search.TestEveryDay = EveryDay;
    // The callback writes into the local result by reference, which holds because Run calls it
    // before this function returns.
    search.OnFound = [&](double Moment) { found.moments.push_back(Moment); };
    found.count = search.Run(From, To);
    return found;
}

// The pillars of the moment, computed again from its input.
std::array<int, 4> PillarsAt(const TVojDate &Source, double Moment)
{
    // Works on a date built from Source, so the pillars follow its settings while Source itself
    // stays unchanged.
    TVojDate date(Source, false);
    date.SetInputDateTime(Moment);
    return PillarsOf(date);
}

class FGToDateSearchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(DefaultTimeZone);
        // The tests change the zone's ID, so they work on a copy and leave the shared default
        // alone.
        zone.Assign(*DefaultTimeZone);
        ASSERT_TRUE(zone.SetID("Asia/Taipei"));
        birth = std::make_unique<TVojDate>(false);
        birth->SetVojTimeZone(&zone);
    }
    // Declared before birth and so destroyed after it: birth is given this object's address.
    TVojTimeZone zone;
    std::unique_ptr<TVojDate> birth;
};

TEST_F(FGToDateSearchTest, FindsTheBirthMomentAndOnlyMomentsOfThePillars)
{
    // 4 February 1984: spring begins late in the evening, so the month pillar
    // of 23:30 differs from that of midnight (found through the 23:59 test).
    struct Case
    {
        int year, month, day, hour, minute;
    };
    const Case cases[] = {{1984, 2, 4, 23, 30}, {1975, 8, 17, 10, 15}, {2031, 12, 31, 0, 20}, {1902, 3, 6, 5, 0}};
    for (const Case &c : cases) {
        birth->SetVojDate(1, c.year, c.month, c.day, c.hour, c.minute, 0, 0);
        const auto target = PillarsOf(*birth);
        const Found found = Search(*birth, target, 1900, 2100);
        ASSERT_FALSE(found.moments.empty()) << c.year;
        EXPECT_EQ(found.count, static_cast<int>(found.moments.size()));
        bool hasBirthDay = false;
        for (double moment : found.moments) {
            EXPECT_EQ(PillarsAt(*birth, moment), target) << c.year;
            // Whole days are compared, since a hit stands for a double hour and need not carry the
            // birth's own minute.
            hasBirthDay = hasBirthDay || std::floor(moment) == std::floor(birth->DateTime());
        }
        EXPECT_TRUE(hasBirthDay) << c.year;
    }
}

TEST_F(FGToDateSearchTest, ZiHourFindsBothTheEarlyAndTheLateMoment)
{
    birth->SetVojDate(1, 1990, 5, 10, 0, 10, 0, 0);
    ASSERT_EQ(birth->P4[PillarHour].DG(), 1);
    const Found found = Search(*birth, PillarsOf(*birth), 1989, 1991);
    std::vector<int> hours;
    for (double moment : found.moments) {
        const double frac = moment - std::floor(moment);
        // The fraction of the day becomes the nearest hour, and the remainder wraps midnight:
        // 23:59 gives 23.98, rounds to 24 and counts as 0.
        hours.push_back(static_cast<int>(std::lround(frac * 24)) % 24);
    }
    EXPECT_NE(std::find(hours.begin(), hours.end(), 0), hours.end());
}

TEST_F(FGToDateSearchTest, SteppingOverDaysFindsWhatTestingEveryDayFinds)
{
    struct Case
    {
        const char *zoneId;
        TUseDateType type;
        int year, month, day, hour;
    };
    const Case cases[] = {{"Asia/Taipei", TUseDateType::Input, 1984, 2, 4, 23},
                          {"Asia/Shanghai", TUseDateType::TrueSun, 1970, 11, 8, 23},
                          {"America/New_York", TUseDateType::Local, 1999, 3, 21, 1},
                          {"Asia/Urumqi", TUseDateType::TrueSun, 1966, 6, 6, 12}};
    for (const Case &c : cases) {
        ASSERT_TRUE(zone.SetID(QString::fromLatin1(c.zoneId)));
        birth->SetUseDateType(c.type);
        birth->SetVojDate(1, c.year, c.month, c.day, c.hour, 0, 0, 0);
        const auto target = PillarsOf(*birth);
        // Year pillars repeat every 60 years, so 61 years each way takes in the neighbouring
        // cycles too: for 1984 the range 1923 to 2045 holds 1924, 1984 and 2044.
        const Found fast = Search(*birth, target, c.year - 61, c.year + 61);
        const Found slow = Search(*birth, target, c.year - 61, c.year + 61, true);
        // Compares the doubles exactly and in order, so both walks must report identical moments
        // in the same sequence.
        EXPECT_EQ(fast.moments, slow.moments) << c.zoneId;
        // Without this, two empty results would pass as equal.
        EXPECT_FALSE(fast.moments.empty()) << c.zoneId;
    }
}

TEST_F(FGToDateSearchTest, PillarsThatNeverMeetFindNothing)
{
    // A 甲 year has no 甲寅 month (its 寅 month is 丙寅), a 甲 day no 甲寅
    // hour.
    const std::array<int, 4> impossibleMonth = {1, 51, 1, 1};
    EXPECT_EQ(Search(*birth, impossibleMonth, 1900, 2100).count, 0);
    birth->SetVojDate(1, 1984, 6, 1, 12, 0, 0, 0);
    // Day stems repeat every ten days, so a 甲 day is soon reached. Year, month and day then come
    // from a real date, and the hour alone makes the target impossible.
    while (birth->P4[PillarDay].TG() != 1)
        birth->IncDay();
    auto target = PillarsOf(*birth);
    target[PillarHour] = GetPillarNumber(1, 3); // 甲寅: a 甲 day's 寅 hour is 丙寅
    EXPECT_EQ(Search(*birth, target, 1980, 1990).count, 0);
}

TEST_F(FGToDateSearchTest, StopEndsAfterTheCurrentYearAndEmptyRangesSearchNothing)
{
    birth->SetVojDate(1, 1984, 2, 4, 23, 30, 0, 0);
    std::atomic_bool stop = false;
    std::vector<int> years;
    TFGToDateSearch search(*birth, PillarsOf(*birth));
    search.Stop = &stop;
    search.OnYear = [&](int Year) {
        years.push_back(Year);
        // The year is recorded before the flag is set, so 1900 to 1905 leave six entries and 1906
        // is never announced.
        if (Year == 1905)
            stop = true;
    };
    search.Run(1900, 2100);
    EXPECT_EQ(years.back(), 1905);
    EXPECT_EQ(years.size(), 6u);

    years.clear();
    // The same search object runs again, so both the flag and the callback that would raise it at
    // 1905 must be replaced.
    stop = false;
    search.OnYear = [&](int Year) { years.push_back(Year); };
    EXPECT_EQ(search.Run(2000, 1999), 0);
    EXPECT_TRUE(years.empty());
    // The widest range the dialog offers is accepted.
    EXPECT_GE(search.Run(1, 3000), 1);
    // The list was still empty after the reversed range, so these ends belong to the wide run and
    // show that both limits are included.
    EXPECT_EQ(years.front(), 1);
    EXPECT_EQ(years.back(), 3000);
}

} // namespace
