/*
 * Looks a day up in a sorted table whose entries carry two things: the whole part is the Julian
 * day, and a fraction above zero marks the eclipse as seen.
 */
#include "calendar/date/VojDateEclipse.h"

#include <cmath>

namespace {

// Binary search of a sorted eclipse-day table for the day Trunc(jd).
bool seenIn(const double *table, int count, double jd)
{
    if (!std::isfinite(jd))
        return false;
    const double day = std::trunc(jd);
    int low = 0, high = count - 1;
    while (low <= high) {
        const int mid = (low + high) / 2;
        const double whole = std::trunc(table[mid]);
        // An entry of 2451545.5 answers true for that day and 2451545.0 answers false, the same as
        // a day that is not listed.
        if (whole == day)
            return table[mid] - whole > 0;
        if (whole < day)
            low = mid + 1;
        else
            high = mid - 1;
    }
    return false;
}

} // namespace

bool IsSolarEclipseSeen(double jd)
{
    return seenIn(kSolarEclipseDays, kSolarEclipseDaysCount, jd);
}

bool IsMoonEclipseSeen(double jd)
{
    return seenIn(kMoonEclipseDays, kMoonEclipseDaysCount, jd);
}
