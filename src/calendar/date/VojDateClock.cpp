// The equation of time of the working clock, from the Sun alone.
#include "calendar/date/VojDateInternal.h"

#include "calendar/astro/AstroCoord.h"
#include "calendar/astro/AstroSeries.h"
#include "calendar/astro/AstroTime.h"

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
    const double ra = rotateSph(ecl, E).lon;
    const double tau = t / 10, tau2 = tau * tau, tau3 = tau2 * tau, tau4 = tau3 * tau, tau5 = tau4 * tau;
    double lon = (1753470142 + 6283319653318 * tau + 529674 * tau2 + 432 * tau3 - 1124 * tau4 - 9 * tau5)
            / 1000000000
        + kPi - 20.5 / kArcsecPerRad;
    lon = wrap2Pi(lon - (ra - n.dL * std::cos(E)));
    if (lon > kPi)
        lon -= k2Pi;
    return lon / k2Pi;
}

} // namespace VojDateInternal
