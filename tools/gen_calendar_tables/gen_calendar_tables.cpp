// Generator of the calendar's compiled-in tables for the years 1 to 3000,
// computed with the project's own astronomical engine (calendar/astro: its
// Delta T, VSOP87D solar series and ELP lunar series):
//
//   VojDateJHJDTable.cpp  72,000 solar-term instants
//   VojDateTWJDTable.cpp  12,000 earth-king instants
//   VojDateDataTable.cpp  the four lunar-year tables (3001 words each)
//
// Usage: gen_calendar_tables <output folder> <historical lunar years csv>
//        (run from a Release build)
//
// Rules applied
// -------------
// Instants. Solar term k (0 小寒 .. 23 冬至) of civil year Y is the moment the
// Sun's apparent geocentric longitude reaches 285 + 15k degrees; the four
// earth-king periods start at 297, 27, 117 and 207 degrees. The engine's
// solver gives Terrestrial Time; Universal Time = TT - Delta T of the engine;
// the stored Julian day is rounded to the whole second.
//
// Lunar months (the rules of the national standard for the Chinese calendar,
// applied to every year alike):
//  1. Days are civil days of China Standard Time (UTC+8): an instant falls on
//     day number Floor(JD - 1721423.5 + 8/24). The Republic's calendars
//     before 1929 counted their days at Beijing's meridian, 116°25′E
//     (UTC+7:45:40): an instant from 1912-01-01 to 1928-12-31 falls on
//     Floor(JD - 1721423.5 + 27940/86400). New moons just after midnight at
//     UTC+8 thus open the tenth months of 1914 and 1920 and the first of
//     1916 on the day before. The Qing calendars of 1645 to 1911 were
//     reckoned at Beijing too, but with older theories of the Sun and Moon
//     whose errors exceed the 14 minutes between the meridians; the
//     meridian alone would move some 45 of their months (among them the
//     leap months of 1789 and 1805), more of them away from the published
//     tables of those years than towards them, so they keep UTC+8 days. The
//     year-boundary code and the Qi Men count (below) keep UTC+8 days
//     throughout.
//  2. A month runs from the day of one new moon to the day before the next.
//  3. The month that holds the day of the winter solstice is month 11.
//  4. When 13 months lie between two months 11 (month 11 included, the next
//     excluded), the first of them that holds no principal term (the odd
//     terms 大寒, 雨水, ... 冬至) is a leap month and repeats the number of the
//     month before it.
//  5. The lunar year y runs from its month 1 (not leap) to the day before the
//     next month 1; a leap month after month 11 or 12 belongs to the year of
//     those months.
//  These astronomical rules hold from the lunar year 1645, the first of the
//  calendar reform. They reproduce the new years 2023 to 2025, the leap
//  months of the modern calendar and the year-offset table at 3000.
//
// Lunar months before 1645. China's calendars then placed their new moons by
// mean conjunctions (until 619) and by their own tables, and their principal
// terms by the mean Sun, so their months and leap months differ from the
// astronomical ones (the new year of the year 2 is day 397, a day after the
// true new moon; table 3 at 1 and 2 is 7 and 43). The months of the lunar
// years 1 to 1644 are therefore read from the table of the calendars in use
// (tools/historical_lunar/historical_lunar_years.csv), which ends on the day
// before month 1 of 1645; the astronomical months take over from that day.
// Both meet exactly there, or the generator stops.
//
// Year-boundary code (bits 6-7 of table 1 at index y): which of the terms
// 冬至 (0, in December of y), 小寒 (1), 大寒 (2) and 立春 (3) of the following
// January/February lies nearest (in CST days) to the lunar new year of y + 1;
// on a tie the earlier term. The regular year boundary of the date object
// reads index Y - 1 for the start of year Y, so the code belongs with the new
// year that follows year y.
//
// Qi Men year start (bits 8-9 of table 1, and table 4). The Qi Men day count
// of year Y is the leap-month method of the day ju: 360 days in two halves of
// 180 (the yang half from the winter solstice of Y - 1, the yin half from
// the summer solstice of Y), each of twelve 15-day periods that begin on a
// 符頭 day (甲子, 己卯, 甲午, 己酉). The count of year Y starts (day 1) at day
// number S(Y) = 360 Y + Q4[Y - 1] + 9482. Q4[0] puts S(1) on the last 符頭
// on or before the day of the winter solstice of the year 0. Walking
// Y = 1..3000:
//  - the last period of the yang half (芒種) begins on S + 165. When the day
//    of the Start of Summer-grain term 芒種 of civil year Y comes kLeapDays or
//    more days after that 符頭 (the 符頭 is "ahead of the term" by that much),
//    the 芒種 period is repeated: the yang half has 195 days and the code is 1;
//  - otherwise the last period of the yin half (大雪) begins on S + 180 + 165,
//    and the same test against the day of 大雪 of civil year Y gives a yin
//    half of 195 days and code 2;
//  - otherwise the code is 0 (the year has 360 days);
//  - Q4[Y] = Q4[Y - 1] + 15 when the code is not 0, so that S(Y + 1) = S(Y) +
//    360 or 375. At most one half of a year is lengthened: after a leap the
//    符頭 is behind its term and gains only about 2.6 days a half-year.
// The year 360 y + 9482 runs ahead of the solar year until about 1880, so
// Q4 is negative before then (down to about -9850 for the year 1): the words
// hold it as a 16-bit two's complement. Any start near a solstice settles on
// the same sequence at its first leap, so the start of the year 1 fixes
// nothing later. The reference rows (Q4 at 2019..2022 = 735, 735, 735, 750,
// code 0 in 2023 and 1 in 2025) fix kLeapDays at 11: a lead of 9 or 10 days
// puts the leaps of 2021 and 2024 half a year early, 12 makes the 2025 leap a
// yin-half one.
#include "calendar/astro/AstroTime.h"
#include "calendar/astro/XL.h"
#include "HistoricalMonths.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr int kYears = 3000;
constexpr int kLeapDays = 11;
constexpr double kDayNumberEpoch = 1721423.5;
constexpr double kDeg = kPi / 180;

// Julian day (UT) of the instant the engine's solver returns (centuries TT).
double CenturiesToUT(double t)
{
    const double d = t * 36525;
    return d - deltaTDays(d) + kJ2000;
}

double RoundToSecond(double jd)
{
    return std::round(jd * 86400.0) / 86400.0;
}

// Sun at `degrees` in civil year Y: longitudes from 285 up to 360 fall in
// January to March, before the March equinox that starts the solver's year.
double SunLongitudeUT(int Y, double degrees)
{
    int n = Y - 2000;
    if (degrees >= 360) {
        degrees -= 360;
        n = Y - 1999;
    } else if (degrees < 270) {
        n = Y - 1999;
    }
    return RoundToSecond(CenturiesToUT(XL::S_aLon_t(k2Pi * n + degrees * kDeg)));
}

int CstDay(double jdUT)
{
    return static_cast<int>(std::floor(jdUT - kDayNumberEpoch + 1.0 / 3));
}

// The day of an instant in the lunar calendar (rule 1).
constexpr double kBeijingMeridianFrom = 2419402.5 - 27940 / 86400.0; // 1912-01-01 00:00 at 116°25′E
constexpr double kStandardTimeFrom = 2425612.5 - 1.0 / 3;            // 1929-01-01 00:00 UTC+8
int LunarDay(double jdUT)
{
    if (jdUT < kBeijingMeridianFrom || jdUT >= kStandardTimeFrom)
        return CstDay(jdUT);
    return static_cast<int>(std::floor(jdUT - kDayNumberEpoch + 27940 / 86400.0));
}

template <typename F>
void ParallelFor(int from, int to, F f)
{
    constexpr int kThreads = 4;
    std::vector<std::thread> pool;
    for (int w = 0; w < kThreads; ++w)
        pool.emplace_back([=] {
            for (int i = from + w; i <= to; i += kThreads)
                f(i);
        });
    for (auto &t : pool)
        t.join();
}

struct Tables
{
    // Terms of the years 0..kYears + 1 (the lunar years need both ends).
    std::vector<double> terms;     // (Y) * 24 + k
    std::vector<double> earthKing; // (Y - 1) * 4 + q, Y = 1..kYears
    std::vector<int> newMoonDays;  // lunar-calendar day numbers (LunarDay), ascending
    std::uint16_t t1[kYears + 1] = {}, t2[kYears + 1] = {}, t3[kYears + 1] = {}, t4[kYears + 1] = {};
    int newYear[kYears + 2] = {};
};

double Term(const Tables &tb, int Y, int k)
{
    return tb.terms[Y * 24 + k];
}

void ComputeInstants(Tables &tb)
{
    tb.terms.assign((kYears + 2) * 24, 0);
    tb.earthKing.assign(kYears * 4, 0);
    static const double kEarthKing[4] = {297, 27, 117, 207};
    ParallelFor(0, kYears + 1, [&](int Y) {
        for (int k = 0; k < 24; ++k)
            tb.terms[Y * 24 + k] = SunLongitudeUT(Y, 285 + 15 * k);
        if (Y >= 1 && Y <= kYears)
            for (int q = 0; q < 4; ++q)
                tb.earthKing[(Y - 1) * 4 + q] = SunLongitudeUT(Y, kEarthKing[q]);
    });
    // Lunation 0 is the new moon of 2000-01-06.
    const int first = static_cast<int>(std::floor(-2002 * 12.3685));
    const int last = static_cast<int>(std::ceil((kYears + 3 - 2000) * 12.3685));
    tb.newMoonDays.assign(last - first + 1, 0);
    ParallelFor(first, last,
                [&](int n) { tb.newMoonDays[n - first] = LunarDay(CenturiesToUT(XL::MS_aLon_t(k2Pi * n))); });
}

bool HoldsPrincipalTerm(const std::vector<int> &principal, int from, int to)
{
    auto it = std::lower_bound(principal.begin(), principal.end(), from);
    return it != principal.end() && *it < to;
}

// Months from month 11 of year 0 to the month before month 11 of kYears + 1.
std::vector<LunarMonth> ComputeMonths(const Tables &tb)
{
    std::vector<int> principal;
    for (int Y = 0; Y <= kYears + 1; ++Y)
        for (int k = 1; k < 24; k += 2)
            principal.push_back(LunarDay(Term(tb, Y, k)));
    std::sort(principal.begin(), principal.end());
    const auto &nm = tb.newMoonDays;
    auto monthOf = [&](int day) {
        return static_cast<int>(std::upper_bound(nm.begin(), nm.end(), day) - nm.begin()) - 1;
    };
    std::vector<LunarMonth> months;
    for (int Y = 1; Y <= kYears + 1; ++Y) {
        const int a = monthOf(LunarDay(Term(tb, Y - 1, 23)));
        const int b = monthOf(LunarDay(Term(tb, Y, 23)));
        bool leapPending = (b - a == 13);
        int number = 11;
        for (int i = a; i < b; ++i) {
            bool leap = false;
            if (i > a) {
                if (leapPending && !HoldsPrincipalTerm(principal, nm[i], nm[i + 1])) {
                    leap = true;
                    leapPending = false;
                } else {
                    number = number % 12 + 1;
                }
            }
            months.push_back({nm[i], nm[i + 1] - nm[i], number, leap});
        }
    }
    return months;
}

// The historical months up to the day before the first astronomical month
// that starts where they end, then the astronomical months.
std::vector<LunarMonth> JoinMonths(std::vector<LunarMonth> historical, const std::vector<LunarMonth> &astronomical)
{
    const int end = historical.back().start + historical.back().length;
    auto from =
        std::find_if(astronomical.begin(), astronomical.end(), [end](const LunarMonth &m) { return m.start >= end; });
    if (from == astronomical.end() || from->start != end || from->number != 1 || from->leap) {
        std::fprintf(stderr, "the historical months end on day %d, where no astronomical year starts\n", end - 1);
        std::exit(1);
    }
    historical.insert(historical.end(), from, astronomical.end());
    return historical;
}

int NearestBoundaryCode(const Tables &tb, int y)
{
    const int ny = tb.newYear[y + 1];
    int best = 0, bestDist = 1 << 30;
    for (int code = 0; code < 4; ++code) {
        const double jd = code == 0 ? Term(tb, y, 23) : Term(tb, y + 1, code - 1);
        const int dist = std::abs(CstDay(jd) - ny);
        if (dist < bestDist) {
            best = code;
            bestDist = dist;
        }
    }
    return best;
}

void ComputeLunarYears(Tables &tb, const std::vector<LunarMonth> &months)
{
    int y = 0;
    for (const auto &m : months) {
        if (m.number == 1 && !m.leap) {
            ++y;
            if (y > kYears + 1)
                break;
            tb.newYear[y] = m.start;
        }
        if (y < 1 || y > kYears)
            continue;
        if (m.leap) {
            tb.t1[y] = static_cast<std::uint16_t>(m.number | ((m.length - 29) << 4));
        } else if (m.length == 30) {
            tb.t2[y] = static_cast<std::uint16_t>((tb.t2[y] | (1 << (m.number + 3))) + 1);
        }
    }
    int sum = 0;
    for (int i = 1; i <= kYears; ++i) {
        sum += tb.newYear[i + 1] - tb.newYear[i] - 348;
        tb.t3[i] = static_cast<std::uint16_t>(sum);
        tb.t1[i] |= static_cast<std::uint16_t>(NearestBoundaryCode(tb, i) << 6);
    }
}

void ComputeQiMen(Tables &tb)
{
    const int gap = CstDay(Term(tb, 0, 23)) - (360 + 9482);
    int q4 = gap - ((gap % 15) + 15) % 15;
    tb.t4[0] = static_cast<std::uint16_t>(q4);
    for (int Y = 1; Y <= kYears; ++Y) {
        const int S = 360 * Y + q4 + 9482;
        int code = 0;
        if (CstDay(Term(tb, Y, 10)) - (S + 165) >= kLeapDays)
            code = 1;
        else if (CstDay(Term(tb, Y, 22)) - (S + 180 + 165) >= kLeapDays)
            code = 2;
        if (code != 0)
            q4 += 15;
        tb.t1[Y] |= static_cast<std::uint16_t>(code << 8);
        tb.t4[Y] = static_cast<std::uint16_t>(q4);
    }
}

// FNV-1a over the bytes of an array: the tests recompute it.
template <typename T>
std::uint64_t Fnv(const T *data, std::size_t n)
{
    std::uint64_t h = 1469598103934665603ull;
    const auto *p = reinterpret_cast<const unsigned char *>(data);
    for (std::size_t i = 0; i < n * sizeof(T); ++i)
        h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

FILE *OpenOut(const std::string &folder, const char *name, const char *header)
{
    FILE *f = std::fopen((folder + "/" + name).c_str(), "w");
    if (!f) {
        std::perror(name);
        std::exit(1);
    }
    std::fprintf(f, "// Generated by tools/gen_calendar_tables; do not edit.\n#include \"calendar/date/%s\"\n", header);
    return f;
}

void WriteDoubles(FILE *f, const char *name, const double *v, std::size_t n)
{
    std::fprintf(f, "\nconst double %s[%zu] = {\n", name, n);
    for (std::size_t i = 0; i < n; ++i)
        std::fprintf(f, "%.17g,%s", v[i], (i % 4 == 3) ? "\n" : " ");
    std::fprintf(f, "};\nconst std::uint64_t %sChecksum = 0x%016llxull;\n", name,
                 static_cast<unsigned long long>(Fnv(v, n)));
}

void WriteWords(FILE *f, const char *name, const std::uint16_t *v, std::size_t n)
{
    std::fprintf(f, "\nconst std::uint16_t %s[%zu] = {\n", name, n);
    for (std::size_t i = 0; i < n; ++i)
        std::fprintf(f, "%u,%s", v[i], (i % 12 == 11) ? "\n" : " ");
    std::fprintf(f, "};\nconst std::uint64_t %sChecksum = 0x%016llxull;\n", name,
                 static_cast<unsigned long long>(Fnv(v, n)));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <output folder> <historical lunar years csv>\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    auto historical = ReadHistoricalMonths(argv[2]);
    LengthenShortMonths(historical);
    Tables tb;
    ComputeInstants(tb);
    ComputeLunarYears(tb, JoinMonths(std::move(historical), ComputeMonths(tb)));
    ComputeQiMen(tb);

    FILE *f = OpenOut(out, "VojDateJHJDTable.cpp", "VojDateJHJD.h");
    WriteDoubles(f, "JHJD", tb.terms.data() + 24, kYears * 24);
    std::fclose(f);
    f = OpenOut(out, "VojDateTWJDTable.cpp", "VojDateTWJD.h");
    WriteDoubles(f, "TWJD", tb.earthKing.data(), tb.earthKing.size());
    std::fclose(f);
    f = OpenOut(out, "VojDateDataTable.cpp", "VojDateData.h");
    WriteWords(f, "LunarTable1", tb.t1, kYears + 1);
    WriteWords(f, "LunarTable2", tb.t2, kYears + 1);
    WriteWords(f, "LunarTable3", tb.t3, kYears + 1);
    WriteWords(f, "LunarTable4", tb.t4, kYears + 1);
    std::fclose(f);
    std::printf("new year 1: %d, 2023: %d, 2024: %d, 2025: %d, 3001: %d\n", tb.newYear[1], tb.newYear[2023],
                tb.newYear[2024], tb.newYear[2025], tb.newYear[3001]);
    return 0;
}
