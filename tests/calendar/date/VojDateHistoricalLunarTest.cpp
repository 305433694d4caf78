// The lunar calendar of the years before the reform of 1645: the new years
// and leap months of the calendars then in use, and the join with the
// astronomical calendar that follows.
#include "calendar/date/VojDateData.h"
#include "calendar/date/VojDateFunc.h"
#include "calendar/date/VojDateLunar.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QTextStream>
#include <array>
#include <gtest/gtest.h>

namespace {

struct NewYearRow
{
    int year;
    int month, day, civilYear; // date of the first day
    int leapMonth;
};

// historical_new_years.csv: see its header for the source.
std::vector<NewYearRow> ReadNewYears()
{
    std::vector<NewYearRow> rows;
    QFile file(testenv::SourceDir() + QStringLiteral("/tests/calendar/date/historical_new_years.csv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1String("year,")))
            continue;
        const QStringList f = line.split(QLatin1Char(','));
        const QStringList d = f.value(1).split(QLatin1Char('-'));
        if (f.size() != 3 || d.size() != 3)
            continue;
        rows.push_back({f[0].toInt(), d[1].toInt(), d[2].toInt(), d[0].toInt(), f[2].toInt()});
    }
    return rows;
}

int NewYearDay(int y)
{
    int em = 0;
    return DaysPerLunar(y, 1, 1, em);
}

TEST(HistoricalLunar, NewYearsAndLeapMonthsOfTheCalendarsInUse)
{
    const auto rows = ReadNewYears();
    ASSERT_GE(rows.size(), 100u) << "fixture missing or short";
    for (const auto &r : rows) {
        const int day = static_cast<int>(EncodeDayNumber(r.civilYear, r.month, r.day));
        EXPECT_EQ(NewYearDay(r.year), day) << r.year;
        EXPECT_EQ(LunarLeapMonth(r.year), r.leapMonth) << r.year;
        // The day converts back to the first day of the year, and the day
        // before it to the last day of the year before.
        int y, m, d, em;
        LunarPerDays(day, y, m, d, em);
        EXPECT_EQ((std::array{y, m, d, em}), (std::array{r.year, 1, 1, 0})) << r.year;
        LunarPerDays(day - 1, y, m, d, em);
        EXPECT_EQ(y, r.year - 1) << r.year;
        EXPECT_EQ(m, 12) << r.year;
    }
}

// The Han calendar's mean conjunctions: the year 1 has 355 days and the
// year 2, with its leap month 8, 384 (the astronomical new moon would open
// the year 2 a day earlier).
TEST(HistoricalLunar, HanYearsOneAndTwo)
{
    EXPECT_EQ(NewYearDay(1), 42); // 12 February 1
    EXPECT_EQ(NewYearDay(2), static_cast<int>(EncodeDayNumber(2, 2, 2)));
    EXPECT_EQ(NewYearDay(3) - NewYearDay(2), 384);
    EXPECT_EQ(LunarLeapMonth(2), 8);
    int em = 1;
    EXPECT_EQ(DaysPerLunar(2, 8, 1, em) - NewYearDay(2), 8 * 29 + 4); // 閏八月初一
    EXPECT_EQ(em, 1);
}

// Every month of the years around a change of numbering or series has 29
// or 30 days, and the year lengths stay those of lunar years (353 to 355,
// or 383 to 385 with a leap month), also where the courts numbered their
// months from another branch or a new mean-conjunction series began.
TEST(HistoricalLunar, MonthsAcrossChangesOfSeries)
{
    for (int y : {7,   8,   9,   22,  23,  24,  235, 236, 237, 238,  239,  240, 618,
                  619, 620, 689, 690, 700, 701, 760, 761, 762, 1643, 1644, 1645}) {
        const int length = NewYearDay(y + 1) - NewYearDay(y);
        if (LunarLeapMonth(y) == 0) {
            EXPECT_GE(length, 353) << y;
            EXPECT_LE(length, 355) << y;
        } else {
            EXPECT_GE(length, 383) << y;
            EXPECT_LE(length, 385) << y;
        }
        for (int m = 1; m <= 12; ++m) {
            EXPECT_GE(DaysPerMonth_(y, m, 0), 29) << y << "/" << m;
            EXPECT_LE(DaysPerMonth_(y, m, 0), 30) << y << "/" << m;
        }
    }
    // The Wei series of 237 starts 28 days after the last new moon of the
    // series before it; the month before the junction takes a day from its
    // predecessor, and the new year of 237 keeps its day, 12 February 237.
    EXPECT_EQ(NewYearDay(237), static_cast<int>(EncodeDayNumber(237, 2, 12)));
    EXPECT_EQ(DaysPerMonth_(236, 12, 0), 29);
    EXPECT_EQ(DaysPerMonth_(236, 11, 0), 29);
}

// The last historical year meets the first year of the reform day by day:
// the new year of 1645 (28 January 1645) follows the last day of 1644.
TEST(HistoricalLunar, JoinWithTheReform)
{
    const int newYear1645 = static_cast<int>(EncodeDayNumber(1645, 1, 28));
    EXPECT_EQ(NewYearDay(1645), newYear1645);
    EXPECT_EQ(NewYearDay(1644), static_cast<int>(EncodeDayNumber(1644, 2, 8)));
    int y, m, d, em;
    LunarPerDays(newYear1645 - 1, y, m, d, em);
    EXPECT_EQ((std::array{y, m, d, em}), (std::array{1644, 12, DaysPerMonth_(1644, 12, 0), 0}));
}

} // namespace
