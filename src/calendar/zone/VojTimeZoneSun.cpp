// True solar time and the sun's daily events of a place and zone.
#include "calendar/zone/VojTimeZone.h"

#include "calendar/astro/Tmsc.h"
#include "calendar/date/VojDateFunc.h"

#include <cmath>

double TVojTimeZone::AdjTrueSunTime() const
{
    // The astronomical engine's equation of time (days) at the universal
    // instant of the moment, the one that LocalTime adds it to: the zone's
    // clock reading is hours away from it, and the equation of time moves
    // up to half a minute a day.
    return GetEquationOfTimeEph(DayNumberToJulianDay(ToUniversalTime()), FLocation.Longitude().Radians());
}

double TVojTimeZone::TrueSunTime() const
{
    return LocalTime() + AdjTrueSunTime();
}

// utcMinutes: minutes after 0:00 UT, 0 when the Sun does not rise or set
// that day; the result is then 0 as well, never a time made of the offset alone.
double TVojTimeZone::SunEventTime(double utcMinutes) const
{
    if (utcMinutes == 0 || !std::isfinite(utcMinutes))
        return 0;
    return std::trunc(FDateTime) + (utcMinutes + Bias()) / 1440;
}

double TVojTimeZone::SunriseTime() const
{
    const double jd = DayNumberToJulianDay(FDateTime);
    return SunEventTime(GetSunriseUTC(jd, FLocation.Latitude().Value(), FLocation.Longitude().Value()));
}

double TVojTimeZone::NoonTime() const
{
    const double jd = DayNumberToJulianDay(FDateTime);
    return SunEventTime(GetSolarNoon(jd, FLocation.Longitude().Value()));
}

double TVojTimeZone::SunsetTime() const
{
    const double jd = DayNumberToJulianDay(FDateTime);
    return SunEventTime(GetSunsetUTC(jd, FLocation.Latitude().Value(), FLocation.Longitude().Value()));
}
