// The equation of time of the working clock, from the Sun alone.
#include "calendar/date/VojDateInternal.h"

#include "calendar/astro/AstroCoord.h"
#include "calendar/astro/AstroSeries.h"
#include "calendar/astro/AstroTime.h"
#include "calendar/astro/Tmsc.h"

#include <cmath>

namespace VojDateInternal {

// The same quantity as the astronomical engine's Sun-and-Moon computation
// (the Sun's mean longitude with aberration against its apparent right
// ascension from the mean equinox), without the Moon and the place.
double SunEquationOfTime(double jd)
{
    const double T = jd - kJ2000;
    const double t = T / 36525;
    const TNutation n = nutation(t);
    const double E = meanObliquity(t) + n.dE;
    const r3 e = earthLBR(t, -1, -1, -1);
    const r3 ecl{wrap2Pi(e.lon + kPi + sunAberrLon(t) + n.dL), sunAberrLat() - e.lat, e.r};
    return sunMeanMinusRA(t, rotateSph(ecl, E).lon, n.dL, E) / k2Pi;
}

} // namespace VojDateInternal
