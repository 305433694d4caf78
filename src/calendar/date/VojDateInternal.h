#pragma once
// Helpers shared by the date object's source files.
#include "calendar/date/VojDateFunc.h"

#include <cmath>

namespace VojDateInternal {

// A Julian day (UT) as a day number, rounded to the whole second.
inline double JulianDayToSecondDayNumber(double jd, double offsetDays)
{
    return std::round((jd - DayNumberEpochJulianDay + offsetDays) * 86400.0) / 86400.0;
}

inline double DayPart(double dayNumber) { return std::floor(dayNumber); }

// Components of a day number rounded to the second.
struct TParts
{
    int Year = 0, Month = 0, Day = 0, Hour = 0, Min = 0, Sec = 0;
};
TParts SplitParts(double dayNumber);

// Stem of a month by the five-tigers rule from a year stem.
inline int FiveTigerStem(int yearStem, int branch)
{
    return branch >= 3 ? (branch + 2 * yearStem - 2) % 10 : (2 * yearStem + branch) % 10;
}

// Sun-only equation of time in days (true minus mean solar time) at the
// Julian day jd, as the astronomical engine's full Sun-and-Moon computation
// gives it.
double SunEquationOfTime(double jd);

} // namespace VojDateInternal
