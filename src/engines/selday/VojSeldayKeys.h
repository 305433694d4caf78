#pragma once
// The calendar values of one day that every date-selection rule reads, taken
// from the engine's date once per day, and the digit-table forms the rules
// are written in. Internal to the engine.
#include "calendar/date/VojDateEclipseDay.h"
#include "calendar/stems/VojFateConsts.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

class TVojDate;

struct TSeldayKeys
{
    explicit TSeldayKeys(const TVojDate &Date);

    int Ds, Db, Dp; // day stem, branch, pillar
    int Ys, Yb, Yp; // year stem, branch, pillar
    int Mb;         // month branch
    int Hb;         // hour branch
    int MJ;         // solar month 1 寅 .. 12 丑
    int SN;         // season: 0 winter, 1 spring, 2 summer, 3 autumn
    int LM, LD, MD; // lunar month, lunar day, days of the lunar month
    int WK;         // weekday
    int S28;        // the day's lunar mansion 0..27
    int JT;         // solar-term count in force
    int JToday;     // term whose instant falls on this day, -1 none
    bool IsTW;      // inside an earth-king period
    int Day;        // the day number (whole days) of the date
    TMoonPhaseType Phase;
};

namespace SeldayRules {

// at(S, i): the number at position i of a digit table ("/" and beyond the
// end: -1).
constexpr int At(std::string_view S, int i)
{
    return VojFateConsts::DigitAt(S, i);
}

// pos(S, v): one-based position of the first entry standing for v, 0 when
// absent.
constexpr int Pos(std::string_view S, int v)
{
    for (std::size_t i = 0; i < S.size(); ++i)
        if (S[i] - '0' == v)
            return int(i) + 1;
    return 0;
}

inline bool In(std::initializer_list<int> Set, int v)
{
    return std::find(Set.begin(), Set.end(), v) != Set.end();
}

inline bool In(const std::vector<int> &Set, int v)
{
    return std::find(Set.begin(), Set.end(), v) != Set.end();
}

// The entry of Table at Index (-1 outside the table).
template <std::size_t N>
constexpr int Entry(const int (&Table)[N], int Index)
{
    return Index >= 0 && Index < int(N) ? Table[Index] : -1;
}

// Tables of one pillar per month whose pillars may repeat: a pillar counts
// for the month of its first occurrence (1-based), 0 when absent.
template <std::size_t N>
constexpr int FirstMonthOf(const int (&Table)[N], int v, int PerMonth = 1)
{
    for (std::size_t i = 0; i < N; ++i)
        if (Table[i] == v)
            return int(i) / PerMonth + 1;
    return 0;
}

} // namespace SeldayRules
