#pragma once
// Helpers shared by the date object's source files.
#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "calendar/zone/VojTimeZone.h"

#include <cmath>
#include <QTimeZone>

// The object's private copy of the zone with what it keeps of it.
struct TVojDate::TZoneWork
{
    TVojTimeZone Zone;
    QTimeZone Rules; // of the shared zone when last taken
    double Longitude = 120, Latitude = 25;
    double BiasFrom = 1, BiasTo = 0; // moments over which Bias holds
    double Bias = 0;                 // minutes, Zone.Bias() at the object's moment
    // The equation of time at two successive 0h UT nodes (Julian days).
    double EotNode = -1, Eot0 = 0, Eot1 = 0;
};

namespace VojDateInternal {

// A Julian day (UT) as a day number, rounded to the whole second.
inline double JulianDayToSecondDayNumber(double jd, double offsetDays)
{
    return std::round((jd - DayNumberEpochJulianDay + offsetDays) * 86400.0) / 86400.0;
}

inline double DayPart(double dayNumber)
{
    return std::floor(dayNumber);
}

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
