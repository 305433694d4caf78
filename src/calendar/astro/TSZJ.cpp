/*
 * Computes rise, transit, set and twilight of the Sun and Moon at one place and lays them out as a
 * table of local days. For each day a position near transit gives first instants through the hour
 * angles, and each instant is then corrected once with the position found there. The coordinate
 * routines read the place, Delta T and obliquity from the object, so the place must be set before
 * the day routines run; those set the other two themselves.
 */
#include "calendar/astro/TSZJ.h"

#include "calendar/astro/AstroCoord.h"
#include "calendar/astro/AstroSeries.h"
#include "calendar/astro/AstroTime.h"
#include "calendar/astro/TJD.h"
#include "calendar/astro/XL.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMoonHourRate = 6.06955700673548; // Moon's hour angle, radians per day
// Altitudes of the Sun for rise/set (refraction and semi-diameter), civil,
// nautical and astronomical twilight.
constexpr double kSunAltitudes[4] = {-0.01454441043328608, -0.10471975511965977, -0.20943951023931953,
                                     -0.3141592653589793};
const QString kNoMoonTime = QStringLiteral("--:--:--");

double &hourAngle(TMtH &r, int k)
{
    double *fields[4] = {&r.H1, &r.H2, &r.H3, &r.H4};
    return *fields[k - 1];
}

} // namespace

double TSZJ::getH(double h, double w) const
{
    const double c = (std::sin(h) - std::sin(fa) * std::sin(w)) / (std::cos(fa) * std::cos(w));
    // Covers both a body that stays below the altitude and one that stays above it; pi puts both
    // crossings half a turn from transit.
    if (std::fabs(c) > 1)
        return kPi;
    return std::acos(c);
}

void TSZJ::Mcoord(double jd, int H0, TMtH &r) const
{
    const double t = (jd + dt) / 36525;
    const r3 z = rotateSph(moonLBR(t, 40, 30, 8), E);
    r.H = wrapPi(siderealTime(jd, dt) + L - z.lon);
    // 0.7275 Earth radii of parallax less 34 arcminutes of refraction.
    if (H0)
        r.H0 = getH(4640.0943765 / z.r - 0.009890199094634533, z.lat);
}

void TSZJ::Scoord(double jd, int xm, TMtH &r) const
{
    const double t = (jd + dt) / 36525;
    const r3 z = rotateSph({XL::E_Lon(t, 5) + kPi - 20.5 / kArcsecPerRad, 0, 1}, E);
    r.H = wrapPi(siderealTime(jd, dt) + L - z.lon);
    for (int k = 1; k <= 4; ++k) {
        if (xm == 10 || xm == k)
            hourAngle(r, k) = getH(kSunAltitudes[k - 1], z.lat);
    }
}

TMt TSZJ::Mt(double jd)
{
    dt = deltaTDays(jd);
    E = meanObliquity(jd / 36525);
    const double v = kMoonHourRate;
    const double j0 = jd - centredFrac(0.966136808032357 * jd + 0.1726222 - 0.0366 * dt + L / k2Pi, 1);
    TMt r;
    TMtH h;
    Mcoord(j0, 1, h);
    r.s = j0 + (-h.H0 - h.H) / v;
    r.j = j0 + (h.H0 - h.H) / v;
    r.z = j0 + (0 - h.H) / v;
    r.x = j0 + (kPi - h.H) / v;
    // The Moon moves noticeably within hours, so each instant is corrected with its position at
    // the first estimate; wrapPi keeps that correction within half a turn and so on the same
    // event.
    Mcoord(r.s, 1, h);
    r.s += wrapPi(-h.H0 - h.H) / v;
    Mcoord(r.j, 1, h);
    r.j += wrapPi(h.H0 - h.H) / v;
    Mcoord(r.z, 0, h);
    r.z += wrapPi(0 - h.H) / v;
    Mcoord(r.x, 0, h);
    r.x += wrapPi(kPi - h.H) / v;
    return r;
}

TMt TSZJ::St(double jd)
{
    static const QString kMissing[8] = {
        QStringLiteral("無升起."),   QStringLiteral("無降落."),   QStringLiteral("無民用晨."),
        QStringLiteral("無民用昏."), QStringLiteral("無航海晨."), QStringLiteral("無航海昏."),
        QStringLiteral("無天文晨."), QStringLiteral("無天文昏."),
    };
    dt = deltaTDays(jd);
    E = meanObliquity(jd / 36525);
    const double v = k2Pi;
    // Shifts jd to local mean noon, where the Sun's hour angle is small and the first estimates
    // stay around that day.
    const double j0 = jd - centredFrac(jd + L / k2Pi, 1);
    TMt r;
    TMtH h;
    Scoord(j0, 10, h);
    // Rising and setting instants per altitude: (s, j), (c, h), (c2, h2), (c3, h3).
    double *events[4][2] = {{&r.s, &r.j}, {&r.c, &r.h}, {&r.c2, &r.h2}, {&r.c3, &r.h3}};
    for (int k = 1; k <= 4; ++k) {
        *events[k - 1][0] = j0 + (-hourAngle(h, k) - h.H) / v;
        *events[k - 1][1] = j0 + (hourAngle(h, k) - h.H) / v;
    }
    r.z = j0 + (0 - h.H) / v;
    r.x = j0 + (kPi - h.H) / v;
    for (int k = 1; k <= 4; ++k) {
        for (int side = 0; side < 2; ++side) {
            double &instant = *events[k - 1][side];
            Scoord(instant, k, h);
            const double Hk = hourAngle(h, k);
            instant += wrapPi((side == 0 ? -Hk : Hk) - h.H) / v;
            // getH returns kPi itself when there is no crossing, so the exact comparison holds.
            // The index relies on the order of kMissing: k = 2 with side 1 gives entry 3, civil
            // dusk.
            if (Hk == kPi)
                r.sm += kMissing[2 * (k - 1) + side];
        }
    }
    Scoord(r.z, 0, h);
    // Near transit H is close to 0 and needs no wrapping. At lower culmination it can sit near
    // -pi: with H = -3.13 the unwrapped correction would be 6.27, almost a full turn.
    r.z += (0 - h.H) / v;
    Scoord(r.x, 0, h);
    r.x += wrapPi(kPi - h.H) / v;
    return r;
}

void TSZJ::calcRTS(double jd, int n, double Jdl, double Wdl, double sq)
{
    // The table always has at least 31 rows (one month) and never fewer than
    // the days asked for.
    n = std::max(n, 0);
    rts.assign(std::max(n, 31), Trts{});
    L = Jdl;
    fa = Wdl;
    for (int i = 0; i < n; ++i) {
        rts[i].Ms = kNoMoonTime;
        rts[i].Mz = kNoMoonTime;
        rts[i].Mj = kNoMoonTime;
    }
    // The Moon is also computed for the day before and the day after, so that
    // an event found from a neighbouring day lands on the first or last row.
    for (int i = -1; i <= n; ++i) {
        if (i >= 0 && i < n) {
            const TMt r = St(jd + i - sq);
            Trts &row = rts[i];
            row.s = TJD::timeStr(r.s + sq);
            row.z = TJD::timeStr(r.z + sq);
            row.j = TJD::timeStr(r.j + sq);
            row.c = TJD::timeStr(r.c + sq);
            row.h = TJD::timeStr(r.h + sq);
            // timeStr adds half a day because day counts start at noon; taking 0.5 off first makes
            // a difference print as a duration, so 0.5 day reads 12:00:00.
            row.ch = TJD::timeStr(r.h - r.c - 0.5);
            row.sj = TJD::timeStr(r.j - r.s - 0.5);
        }
        const TMt r = Mt(jd + i - sq);
        const std::pair<double, QString Trts::*> moonEvents[3] = {{r.s, &Trts::Ms}, {r.z, &Trts::Mz}, {r.j, &Trts::Mj}};
        for (const auto &[instant, field] : moonEvents) {
            // Assigns the event to its local day, split at midnight: an instant 0.6 day after the
            // noon of row 0 gives k = 1. A row that receives no event keeps its dashes.
            const double k = std::floor(instant + sq + 0.5) - jd;
            if (k >= 0 && k < n)
                rts[static_cast<std::size_t>(k)].*field = TJD::timeStr(instant + sq);
        }
    }
}
