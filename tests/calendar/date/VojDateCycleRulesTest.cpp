// Numbers of the date object that the chart engines read, against the
// traditional rules they stand for, each stated here from its own
// definition: the life palace from the month general, the palace pillars'
// stems by the five-tigers rule, the hour and day stars of the nine-star
// schools, the hexagrams that turn with the half-year, the year of the
// "正規" change, the three eras and nine periods, and the pillar searches
// for a stem's source and root. Stems count 甲 = 1 .. 癸 = 10 (0 = 癸), branches 子 = 1 ..
// 亥 = 12 (0 = 亥).
#include "VojDateTestEnv.h"

#include "calendar/date/VojDateFunc.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

int Mod(int v, int n)
{
    return ((v % n) + n) % n;
}

// Sixty-cycle number (1 = 甲子) of a stem and branch of the same parity.
int Cycle(int stem, int branch)
{
    for (int n = 1; n <= 60; ++n)
        if (Mod(n, 10) == Mod(stem, 10) && Mod(n, 12) == Mod(branch, 12))
            return n % 60;
    return -1;
}

// Five tigers: the 寅 month of a year of stem s has the stem 丙 戊 庚 壬 甲
// for 甲己, 乙庚, 丙辛, 丁壬, 戊癸; the other branches follow from 寅, 子
// and 丑 closing the year.
int FiveTigers(int yearStem, int branch)
{
    static const int tiger[5] = {3, 5, 7, 9, 1};
    const int first = tiger[Mod(yearStem - 1, 5)];
    return Cycle(first + Mod(branch - 3, 12), branch);
}

// The double hour (子 = 1) of an even clock hour.
int HourBranchOf(int clockHour)
{
    return Mod((clockHour + 1) / 2, 12) + 1;
}

std::unique_ptr<TVojDate> Noon(int y, int m, int d)
{
    return DateAt(y, m, d, 12, 0);
}

double DayOf(const TVojDate &date)
{
    return std::floor(date.DateTime());
}

// 甲子 days: the day pillar's cycle number 1.
bool IsJiaZi(double day)
{
    return Mod(static_cast<int>(day) + 14, 60) == 1;
}

} // namespace

// The life palace: the month general (the Sun's palace, 亥 from Rain Water,
// one branch back at each middle term) is laid on the birth hour and
// counted on to the 卯 hour; the branch reached is the palace. Under the
// second rule the month runs from its first term and keeps the general of
// the middle term before it. The stem follows the five tigers from the
// year of the Start of Spring.
TEST(VojDateCycleRules, LifePalaceFromTheMonthGeneral)
{
    struct Row
    {
        int Month, Day, Mode, General, YearStem;
    } rows[] = {
        {1, 10, 0, 2, 10}, {1, 30, 0, 1, 10}, {2, 10, 0, 1, 1}, {3, 1, 0, 12, 1},  {4, 5, 0, 11, 1},
        {5, 5, 0, 10, 1},  {6, 5, 0, 9, 1},   {7, 5, 0, 8, 1},  {8, 5, 0, 7, 1},   {9, 5, 0, 6, 1},
        {10, 5, 0, 5, 1},  {11, 5, 0, 4, 1},  {12, 5, 0, 3, 1}, {1, 30, 1, 2, 10}, {2, 10, 1, 1, 1},
        {3, 1, 1, 1, 1},   {3, 10, 1, 12, 1}, {7, 10, 1, 8, 1}, {12, 10, 1, 3, 1},
    };
    for (const Row &r : rows) {
        for (int clock = 0; clock < 24; clock += 2) {
            auto date = DateAt(2024, r.Month, r.Day, clock, 0);
            date->DateOp.SetMainGonMode(static_cast<std::uint16_t>(r.Mode));
            date->Refresh();
            const int palace = Mod(r.General + 4 - HourBranchOf(clock), 12);
            EXPECT_EQ(date->MainPP.FG(), FiveTigers(r.YearStem, palace))
                << r.Month << "/" << r.Day << " " << clock << "h mode " << r.Mode;
        }
    }
}

// The body palace, by hand from its definition: month branch plus hour
// branch (second rule), or their mirror 18 - month + hour (first rule); the
// stem from the five tigers of the 甲 year 2024 (丙寅 .. 乙丑). 3 July falls in
// the 午 month (芒種 to 小暑), 15 July in the 未 month.
TEST(VojDateCycleRules, BodyPalacePillars)
{
    struct Row
    {
        int Month, Day, Clock, Mode, Stem, Branch;
    } rows[] = {
        {7, 15, 0, 0, 1, 11}, // 甲戌
        {7, 15, 0, 1, 9, 9},  // 壬申
        {7, 15, 12, 0, 5, 5}, // 戊辰
        {7, 15, 12, 1, 3, 3}, // 丙寅
        {7, 3, 0, 0, 2, 12},  // 乙亥
        {7, 3, 0, 1, 8, 8},   // 辛未
    };
    for (const Row &r : rows) {
        auto date = DateAt(2024, r.Month, r.Day, r.Clock, 0);
        date->DateOp.SetBodyGonMode(static_cast<std::uint16_t>(r.Mode));
        date->Refresh();
        EXPECT_EQ(date->BodyPP.FG(), Cycle(r.Stem, r.Branch)) << r.Month << "/" << r.Day << " " << r.Clock;
        EXPECT_EQ(date->BodyPP.FG(), FiveTigers(1, r.Branch)) << r.Month << "/" << r.Day << " " << r.Clock;
    }
}

// Hour stars: after the winter solstice the 子 hour of a 子午卯酉 day has
// star 1, of a 辰戌丑未 day 4, of a 寅申巳亥 day 7, and the stars run forwards;
// after the summer solstice 9, 6 and 3, running backwards. The second school
// swaps the 辰戌丑未 and 寅申巳亥 starts; the third keeps the first's stars
// and never flags them as backwards.
TEST(VojDateCycleRules, HourStars)
{
    // Start of the 子 hour by day group: 0 寅申巳亥, 1 子午卯酉, 2 辰戌丑未.
    const int yang[2][3] = {{7, 1, 4}, {4, 1, 7}};
    const int yin[2][3] = {{3, 9, 6}, {6, 9, 3}};
    for (int mode : {0, 1, 2}) {
        const int school = mode == 1 ? 1 : 0;
        for (int month : {3, 8}) {
            const bool backwards = month == 8;
            for (int day = 10; day < 13; ++day) {
                for (int clock = 0; clock < 24; clock += 2) {
                    auto date = DateAt(2024, month, day, clock, 0);
                    date->DateOp.SetGBHourMode(static_cast<std::uint16_t>(mode));
                    date->Refresh();
                    const int group = Mod(date->P4[PillarDay].DG(), 3);
                    const int steps = HourBranchOf(clock) - 1;
                    const int star = backwards ? Mod(yin[school][group] - 1 - steps, 9) + 1
                                               : Mod(yang[school][group] - 1 + steps, 9) + 1;
                    EXPECT_EQ(date->P4[PillarHour].GB(), star) << mode << " " << month << "/" << day << " " << clock;
                    EXPECT_EQ(date->P4[PillarHour].GBGoBack(), backwards && mode != 2) << mode << " " << month;
                }
            }
        }
    }
}

// Day stars of the solstice schools: a yang run of stars 1, 2, 3 ... starts
// on a 甲子 day at the winter solstice and a yin run 9, 8, 7 ... at the summer
// solstice, each lasting until the next run starts. The first school starts
// the run on the first 甲子 day on or after the solstice's date; the second
// and third on the 甲子 day nearest it (up to 29 days before, else after,
// so a 甲子 day 30 days either side opens the run on the later one); the
// third never flags its stars as backwards. Days are counted between dates:
// the winter solstice of 2025 falls at 23:03 in Taipei on the 甲子 day 21
// December, which opens the yang run of the first school. The spans hold
// runs that began before their solstice and were followed by one that began
// after it (the summer solstice of 2020), and 甲子 days 30 days either side
// of the winter solstice of 2042.
TEST(VojDateCycleRules, DayStarsOfTheSolsticeSchools)
{
    EnsureDefaultZone();
    TVojDate probe(false);
    struct Run
    {
        double Start;
        bool Yin;
    };
    struct Span
    {
        int FromYear, ToYear; // 1 January of FromYear up to 1 January of ToYear
    } spans[] = {{2020, 2026}, {2042, 2044}};
    auto runsFor = [&](int mode, const Span &span) {
        std::vector<Run> runs;
        for (int y = span.FromYear - 1; y <= span.ToYear; ++y) {
            for (int term : {(y - 1) * 24 + 11, y * 24 - 1}) {
                const double solstice = std::floor(probe.AccJHDate(term));
                double start = mode == 1 ? solstice : solstice - 29;
                while (!IsJiaZi(start))
                    ++start;
                runs.push_back({start, term % 24 == 11});
            }
        }
        return runs;
    };
    for (int mode : {1, 2, 3}) {
        int checked = 0;
        for (const Span &span : spans) {
            const std::vector<Run> runs = runsFor(mode, span);
            auto date = Noon(span.FromYear, 1, 1);
            date->DateOp.SetGBDayMode(static_cast<std::uint16_t>(mode));
            date->Refresh();
            TVojDate late(false);
            late.DateOp.SetGBDayMode(static_cast<std::uint16_t>(mode));
            for (; DayOf(*date) < EncodeDayNumber(span.ToYear, 1, 1); date->IncDay()) {
                const double day = DayOf(*date);
                const Run *run = nullptr;
                for (const Run &r : runs)
                    if (r.Start <= day)
                        run = &r;
                ASSERT_NE(run, nullptr);
                const int since = static_cast<int>(day - run->Start);
                const int star = run->Yin ? Mod(8 - since, 9) + 1 : Mod(since, 9) + 1;
                ASSERT_EQ(date->P4[PillarDay].GB(), star) << "mode " << mode << " day " << day;
                ASSERT_EQ(date->P4[PillarDay].GBGoBack(), run->Yin && mode != 3) << "mode " << mode << " day " << day;
                // The star belongs to the day: the same late in the evening.
                late.SetInputDateTime(date->InputDateTime() + 11.5 / 24);
                ASSERT_EQ(late.P4[PillarDay].GB(), star) << "mode " << mode << " day " << day << " 23:30";
                ++checked;
            }
        }
        EXPECT_GT(checked, 2800);
    }
}

// With the half-year correction the four days whose hexagram depends on the
// season take one of two: 甲子 49 from the winter to the summer solstice and
// 48 in the other half, 甲午 the other way round (1 from the summer
// solstice, else 0), 庚申 44 from the autumn to the spring equinox (else 8),
// 庚寅 12 from the spring to the autumn equinox (else 40); the other days
// keep the hexagram of their pillar. The same holds for the hour pillar.
TEST(VojDateCycleRules, HexagramsThatTurnWithTheHalfYear)
{
    struct Row
    {
        int FG;
        int TermFrom; // term index within the year (0 = Minor Cold) from which the first value holds
        int First, Second;
    } rows[] = {{1, 23, 49, 48}, {31, 11, 1, 0}, {57, 17, 44, 8}, {27, 5, 12, 40}};
    auto date = Noon(2023, 1, 1);
    date->DateOp.SetSKDivinJHMode(1);
    date->Refresh();
    TVojDate plain(false);
    plain.DateOp.SetSKDivinJHMode(0);
    int seen[4] = {};
    for (; DayOf(*date) < EncodeDayNumber(2025, 1, 1); date->IncDay()) {
        plain.SetInputDateTime(date->InputDateTime());
        for (int pillar : {PillarDay, PillarHour}) {
            const int fg = date->P4[pillar].FG();
            const Row *row = nullptr;
            for (int i = 0; i < 4; ++i)
                if (rows[i].FG == fg)
                    row = &rows[i], ++seen[i];
            if (!row) {
                EXPECT_EQ(date->P4[pillar].SKDivin(), plain.P4[pillar].SKDivin()) << fg;
                continue;
            }
            // In the first value's half: since the term that opens it, before the one twelve terms on.
            const int y = date->Year();
            const double moment = date->DateTime();
            auto at = [&](int yearOffset, int term) { return date->AccJHDateTime((y - 1 + yearOffset) * 24 + term); };
            bool first = false;
            for (int k = -1; k <= 1; ++k) {
                const int from = row->TermFrom;
                const double open = at(k, from);
                const double close = from + 12 < 24 ? at(k, from + 12) : at(k + 1, from - 12);
                first = first || (open <= moment && moment < close);
            }
            EXPECT_EQ(date->P4[pillar].SKDivin(), first ? row->First : row->Second) << fg << " at " << moment;
        }
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_GT(seen[i], 4) << rows[i].FG;
}

// Under the "正規" year change the year number turns at midnight of the
// winter solstice's date or five, ten or fifteen days after it (by the
// lunar table's code of that year), once a year.
TEST(VojDateCycleRules, RegularYearTurnsOnAFiveDayMark)
{
    EnsureDefaultZone();
    TVojDate date(false);
    date.DateOp.SetYearChangeMode(0);
    for (int y = 1901; y <= 2100; y += 7) {
        const double solstice = std::floor(date.AccJHDate((y - 1) * 24 - 1));
        int turns = 0;
        for (double day = solstice - 3; day <= solstice + 20; ++day) {
            date.SetInputDateTime(day + 1 - 1 / 1440.0);
            const int late = date.YearG;
            date.SetInputDateTime(day + 1);
            const int next = date.YearG;
            EXPECT_EQ(date.YearGND(), next);
            if (next == late)
                continue;
            ++turns;
            EXPECT_EQ(late, y - 1);
            EXPECT_EQ(next, y);
            const int after = static_cast<int>(day + 1 - solstice);
            EXPECT_TRUE(after == 0 || after == 5 || after == 10 || after == 15) << y << ": " << after;
        }
        EXPECT_EQ(turns, 1) << y;
    }
}

// Three eras of sixty years and nine periods of twenty from 1864, counted
// by the year of the Start of Spring: the lower era's period 8 is
// 2004-2023 and period 9 begins at the Start of Spring of 2024 (4 February,
// 16:27 in Taipei).
TEST(VojDateCycleRules, ErasAndPeriods)
{
    struct Row
    {
        int Year, Month, Day, Hour, Minute, SanYuan, Yun;
    } rows[] = {
        {1864, 6, 1, 12, 0, 0, 1},  {1883, 6, 1, 12, 0, 0, 1}, {1884, 6, 1, 12, 0, 0, 2}, {1923, 6, 1, 12, 0, 0, 3},
        {1924, 6, 1, 12, 0, 1, 4},  {1963, 6, 1, 12, 0, 1, 5}, {1964, 6, 1, 12, 0, 1, 6}, {1984, 6, 1, 12, 0, 2, 7},
        {2004, 1, 20, 12, 0, 2, 7}, {2004, 3, 1, 12, 0, 2, 8}, {2024, 2, 4, 16, 0, 2, 8}, {2024, 2, 4, 17, 0, 2, 9},
        {2043, 6, 1, 12, 0, 2, 9},  {2044, 6, 1, 12, 0, 0, 1},
    };
    for (const Row &r : rows) {
        auto date = DateAt(r.Year, r.Month, r.Day, r.Hour, r.Minute);
        EXPECT_EQ(date->SanYuan, r.SanYuan) << r.Year << "/" << r.Month << "/" << r.Day;
        EXPECT_EQ(date->Yun, r.Yun) << r.Year << "/" << r.Month << "/" << r.Day;
    }
}

// The pillar searches: for a stem hidden in some branch, the pillar nearest
// that branch's pillar that shows the stem; for a stem shown on some pillar,
// the pillar nearest it whose branch hides the stem. "Nearest" is the order
// 年 0 1 2 3, 月 1 2 0 3, 日 2 3 1 0, 時 3 2 1 0, from the first pillar (year
// to hour) that holds the stem at all. Hidden stems by the classical table.
TEST(VojDateCycleRules, StemSourceAndRoot)
{
    static const std::array<std::vector<int>, 12> hidden = {{
        {9, 1},     // 亥 壬 甲 (index 0)
        {10},       // 子 癸
        {6, 10, 8}, // 丑 己 癸 辛
        {1, 3, 5},  // 寅 甲 丙 戊
        {2},        // 卯 乙
        {5, 2, 10}, // 辰 戊 乙 癸
        {3, 5, 7},  // 巳 丙 戊 庚
        {4, 6},     // 午 丁 己
        {6, 4, 2},  // 未 己 丁 乙
        {7, 9, 5},  // 申 庚 壬 戊
        {8},        // 酉 辛
        {5, 8, 4},  // 戌 戊 辛 丁
    }};
    static const int order[4][4] = {{0, 1, 2, 3}, {1, 2, 0, 3}, {2, 3, 1, 0}, {3, 2, 1, 0}};
    auto hides = [](int branch, int stem) {
        for (int s : hidden[Mod(branch, 12)])
            if (Mod(s, 10) == Mod(stem, 10))
                return true;
        return false;
    };
    auto date = Noon(2024, 1, 1);
    int found = 0;
    for (int i = 0; i < 120; ++i, date->IncDay(), date->IncHour(), date->IncHour(), date->IncHour()) {
        int stems[4], branches[4];
        for (int p = 0; p < 4; ++p)
            stems[p] = date->P4[p].TG(), branches[p] = date->P4[p].DG();
        for (int stem = 1; stem <= 10; ++stem) {
            int source = -1, root = -1;
            for (int p = 0; p < 4 && source < 0; ++p) {
                if (!hides(branches[p], stem))
                    continue;
                for (int q : order[p])
                    if (source < 0 && Mod(stems[q], 10) == Mod(stem, 10))
                        source = q;
            }
            for (int p = 0; p < 4 && root < 0; ++p) {
                if (Mod(stems[p], 10) != Mod(stem, 10))
                    continue;
                for (int q : order[p])
                    if (root < 0 && hides(branches[q], stem))
                        root = q;
            }
            EXPECT_EQ(date->ToTG(stem % 10), source) << i << " stem " << stem;
            EXPECT_EQ(date->ToRoot(stem % 10), root) << i << " stem " << stem;
            found += source >= 0;
        }
    }
    EXPECT_GT(found, 100);
}
