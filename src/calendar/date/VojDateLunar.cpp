#include "calendar/date/VojDateLunar.h"

#include "calendar/date/VojDateData.h"
#include "calendar/date/VojDateFunc.h"

#include <algorithm>
#include <bit>

namespace {

// Day count (day number - 41) of the last day before lunar new year of y.
int YearBase(int y)
{
    return (y - 1) * 348 + LunarYearOffset(y - 1);
}

constexpr int kFirstNewYear = 42; // day number of lunar new year of year 1
constexpr int kLastYear = LunarTableCount;

} // namespace

int DaysPerMonth(int Year1, int Month1)
{
    switch (Month1 % 12) {
    case 2: return (Year1 >= 0 && Year1 <= 0xFFFF && IsCalendarLeapYear(static_cast<TWord>(Year1))) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    case 10: return Year1 == 1582 ? 21 : 31;
    default: return 31;
    }
}

int DaysPerMonth_(int Year1, int Month1, int EM1)
{
    if (EM1 == 1 && IsEMonth(Year1, Month1))
        return LunarLeapLength(Year1);
    return LunarMonthLength(Year1, Month1);
}

bool IsEMonth(int Year1, int Month1)
{
    // A year without leap month has none (its leap number 0 is no month).
    const int leap = LunarLeapMonth(Year1);
    return leap != 0 && leap == Month1;
}

int DaysPerLunar(int Year1, int Month1, int Day1, int &EM1)
{
    const int leap = LunarLeapMonth(Year1);
    if (EM1 != 1 || leap == 0 || leap != Month1)
        EM1 = 0;
    // Regular months 1 .. n: 29 days each plus one for each 30-day bit.
    const int n = std::clamp(Month1 + EM1 - 1, 0, 12);
    const unsigned bits = (static_cast<unsigned>(LunarWord2(Year1)) >> 4) & ((1u << n) - 1);
    int sum = 29 * n + std::popcount(bits);
    if (leap != 0 && leap < Month1)
        sum += LunarLeapLength(Year1);
    return YearBase(Year1) + sum + Day1 + 41;
}

void LunarPerDays(int Date1, int &Year1, int &Month1, int &Day1, int &EM1)
{
    EM1 = 0;
    if (Date1 < kFirstNewYear) {
        Year1 = 0;
        Month1 = Date1 < 13 ? 11 : 12;
        Day1 = Date1 < 13 ? Date1 + 18 : Date1 - 12;
        return;
    }
    int c = Date1 - 41;
    // A first guess never above the true year (new years stray less than 40
    // days from the mean year of 365.25 days), then step up to it.
    int y = std::max(1, (c - 40) * 4 / 1461 + 1);
    while (y <= kLastYear && c - YearBase(y) > 0)
        ++y;
    --y;
    c -= YearBase(y);
    const int leap = LunarLeapMonth(y);
    const int leapLength = LunarLeapLength(y);
    const unsigned bits = static_cast<unsigned>(LunarWord2(y)) >> 4;
    int i = 0;
    int kept = c;
    while (c > 0 && i < 12) {
        ++i;
        kept = c;
        c -= 29 + ((bits >> (i - 1)) & 1);
        if (c > 0 && i == leap) {
            kept = c;
            c -= leapLength;
            if (c <= 0)
                EM1 = 1;
        }
    }
    Year1 = y;
    Month1 = std::min(i, 12);
    Day1 = kept;
}
