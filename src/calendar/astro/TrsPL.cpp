#include "calendar/astro/TrsPL.h"

#include "calendar/astro/AstroCoord.h"
#include "calendar/astro/AstroSeries.h"
#include "calendar/astro/AstroTime.h"
#include "calendar/astro/LineEarth.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMoonRadiusKmArcsec = 358508231.55132353; // 0.2725076 Earth radii in km * arcsec/rad
constexpr double kSunRadiusArcsec = 959.63;                // at 1 AU

double apparentGst(double jd, double dt, const TNutation &nut, double E)
{
    return siderealTime(jd - dt, dt) + nut.dL * std::cos(E + nut.dE);
}

// Altitude of the Sun's centre (topocentric, without refraction) for the
// place and instant of a record filled by secXY.
double sunAltitude(const Tmsc &p, double L, double fa)
{
    const double dt = deltaTDays(p.PL_t);
    const double t = p.PL_t / 36525;
    const double gst = apparentGst(p.PL_t, dt, nutation(t), meanObliquity(t));
    return equToHorizon({p.sCJ2, p.sCW2, p.sR2}, L, fa, gst).lat;
}

constexpr double kRiseAltitude = -0.01454441043328608; // -50 arcminutes

// The canon's lunar radius for the central phase, 0.272281 Earth radii,
// over the 0.2725076 that the Moon's apparent radius is made with.
constexpr double kCanonMoonRatio = 0.9991684635584476;

constexpr double kTimeTolerance = 0.1 / 86400; // days: contacts to a tenth of a second
constexpr double kMaxJump = 0.1;               // days: the largest step of one iteration
constexpr double kRateStep = 1.0 / 1440;       // days: speeds from a minute either side
constexpr int kMaxSteps = 12;

} // namespace

QString TrsPL::secXY(double jd, double L, double fa, double high, Tmsc &re) const
{
    place(jd, L, fa, high, re, nasa_r != 0);
    return QString();
}

void TrsPL::place(double jd, double L, double fa, double high, Tmsc &re, bool canonMoon) const
{
    const double dt = deltaTDays(jd);
    const TNutation nut = nutation(jd / 36525);
    const double gst = apparentGst(jd, dt, nut, meanObliquity(jd / 36525));
    r3 m = gs_->moon(jd);
    re.mCJ = m.lon, re.mCW = m.lat, re.mR = m.r;
    toTopocentric(m, wrapPi(gst + L - re.mCJ), fa, high);
    re.mCJ2 = m.lon, re.mCW2 = m.lat, re.mR2 = m.r;
    r3 s = gs_->sun(jd);
    re.sCJ = s.lon, re.sCW = s.lat, re.sR = s.r;
    toTopocentric(s, wrapPi(gst + L - re.sCJ), fa, high);
    re.sCJ2 = s.lon, re.sCW2 = s.lat, re.sR2 = s.r;
    re.PL_mr = kMoonRadiusKmArcsec / re.mR2 / kArcsecPerRad * (canonMoon ? kCanonMoonRatio : 1);
    re.PL_sr = kSunRadiusArcsec / re.sR2 / kArcsecPerRad * kAU;
    re.PL_x = wrapPi(re.mCJ2 - re.sCJ2) * std::cos((re.mCW2 + re.sCW2) / 2);
    re.PL_y = re.mCW2 - re.sCW2;
    re.PL_t = jd;
}

TrsPL::TRates TrsPL::rates(double jd, double L, double fa, double high, bool canonMoon) const
{
    TRates r;
    Tmsc before, after;
    place(jd, L, fa, high, r.G, canonMoon);
    place(jd - kRateStep, L, fa, high, before, canonMoon);
    place(jd + kRateStep, L, fa, high, after, canonMoon);
    r.vx = (after.PL_x - before.PL_x) / (2 * kRateStep);
    r.vy = (after.PL_y - before.PL_y) / (2 * kRateStep);
    r.ax = (after.PL_x - 2 * r.G.PL_x + before.PL_x) / (kRateStep * kRateStep);
    r.ay = (after.PL_y - 2 * r.G.PL_y + before.PL_y) / (kRateStep * kRateStep);
    return r;
}

double TrsPL::lineT(const Tmsc &G, double v_, double u, double r, int n)
{
    const double b = G.PL_y * v_ - G.PL_x * u;
    const double A = v_ * v_ + u * u, B = u * b, C = b * b - r * r * v_ * v_;
    const double D = B * B - A * C;
    if (D < 0)
        return 0;
    double s = std::sqrt(D);
    if (n == 0)
        s = -s;
    return G.PL_t + ((s - B) / A - G.PL_x) / v_;
}

// The least distance of the centres, by Newton's method on the squared
// distance with the motion's own speed and curvature at every step: a
// straight track alone stops short where the minimum is flat.
TrsPL::TRates TrsPL::greatest(double jd, double L, double fa, double high) const
{
    TRates r;
    for (int i = 0; i < kMaxSteps; ++i) {
        r = rates(jd, L, fa, high, nasa_r != 0);
        const double slope = r.vx * r.G.PL_x + r.vy * r.G.PL_y;
        const double speed2 = r.vx * r.vx + r.vy * r.vy;
        const double curve = speed2 + r.ax * r.G.PL_x + r.ay * r.G.PL_y;
        const double tau = std::clamp(-slope / (curve > 0 ? curve : speed2), -kMaxJump, kMaxJump);
        jd += tau;
        if (std::fabs(tau) < kTimeTolerance)
            break;
    }
    return rates(jd, L, fa, high, nasa_r != 0);
}

// The instant at which the distance of the centres equals the Moon's
// radius plus sunSign times the Sun's, the earlier (n = 0) or the later
// (n = 1) one, from a first guess t: each step runs the straight track from
// the positions and speed at the step's own instant, until the instant
// moves by less than the tolerance. g holds the place values at the result.
double TrsPL::contactAt(double t, double L, double fa, double high, double sunSign, bool canonMoon, int n,
                        Tmsc &g) const
{
    for (int i = 0; i < kMaxSteps && t != 0; ++i) {
        const TRates r = rates(t, L, fa, high, canonMoon);
        const double next = lineT(r.G, r.vx, r.vy, r.G.PL_mr + sunSign * r.G.PL_sr, n);
        if (next == 0)
            break; // grazing: the local track misses the circle; keep the last instant
        const double step = next - t;
        t = next;
        if (std::fabs(step) < kTimeTolerance)
            break;
    }
    place(t, L, fa, high, g, canonMoon);
    return t;
}

// First (n = 0) or last (n = 1) contact with its angles.
void TrsPL::contact(const TRates &at, double L, double fa, double high, int n)
{
    const bool canon = nasa_r != 0;
    Tmsc g;
    double t = lineT(at.G, at.vx, at.vy, at.G.PL_mr + at.G.PL_sr, n);
    t = contactAt(t, L, fa, high, 1, canon, n, g);
    const double Pa = wrap2Pi(std::atan2(g.PL_x, g.PL_y));
    const double Va = wrap2Pi(Pa - parallacticAngle(siderealTimeTT(t), L, fa, g.sCJ, g.sCW));
    sT[n == 0 ? 0 : 2] = t;
    (n == 0 ? P1 : P2) = Pa;
    (n == 0 ? V1 : V2) = Va;
}

// Start and end of the central phase (sign +1 total, -1 annular), timed
// with the canon's lunar radius; none when with that radius the phase does
// not reach the place.
void TrsPL::central(const TRates &at, double m, double L, double fa, double high, double sign)
{
    const double mr = at.G.PL_mr * (nasa_r != 0 ? 1 : kCanonMoonRatio);
    if (sign * (mr - at.G.PL_sr) < m)
        return;
    Tmsc g;
    for (int n = 0; n < 2; ++n) {
        const double t = lineT(at.G, at.vx, at.vy, mr - at.G.PL_sr, n);
        sT[3 + n] = contactAt(t, L, fa, high, -1, true, n, g);
    }
    dur = sT[4] - sT[3];
}

void TrsPL::secMax(double jd, double L, double fa, double high)
{
    for (double &x : sT)
        x = 0;
    LX.clear();
    sf = 0;
    b1 = 1;
    dur = P1 = V1 = P2 = V2 = sun_s = sun_j = 0;

    gs_->init(jd, 7);
    jd = gs_->Zjd;
    Tmsc G;
    secXY(jd, L, fa, high, G);
    jd -= G.PL_x / 0.2128;
    const TRates at = greatest(jd, L, fa, high);
    jd = at.G.PL_t;
    const double m = std::hypot(at.G.PL_x, at.G.PL_y);
    const double mr = at.G.PL_mr, sr = at.G.PL_sr;

    if (mr + sr >= m) {
        sT[1] = jd;
        LX = QStringLiteral("偏");
        sf = (sr + mr - m) / sr / 2;
        b1 = mr / sr;
        const double day = L / k2Pi + jd - deltaTDays(jd);
        sun_s = sunRiseSetQuick(day, L, fa, -1);
        sun_j = sunRiseSetQuick(day, L, fa, 1);
        contact(at, L, fa, high, 0);
        contact(at, L, fa, high, 1);
    }
    const double sign = mr - sr >= m ? 1 : (sr - mr >= m ? -1 : 0);
    if (sign != 0) {
        LX = sign > 0 ? QStringLiteral("全") : QStringLiteral("環");
        central(at, m, L, fa, high, sign);
    }
    if (LX.isEmpty())
        return;
    // Without a sunrise or sunset that day the Sun stays up (midnight sun:
    // every contact is seen) or down (polar night: none is).
    if (sun_s == 0 || sun_j == 0) {
        if (sunAltitude(at.G, L, fa) > kRiseAltitude)
            return;
    }
    // Contacts are dynamical time, sunrise and sunset universal time.
    for (int i = 0; i < 3; ++i) {
        const double ut = sT[i] - deltaTDays(sT[i]);
        if (ut < sun_s || ut > sun_j)
            sT[i] = 0;
    }
}

void TrsPL::zb0(double jd)
{
    const double dt = deltaTDays(jd);
    const double E = meanObliquity(jd / 36525);
    const TNutation nut = nutation(jd / 36525);
    const double dl = 1.0 / 1440;
    for (Tsmg *p : {&P, &Q}) {
        const double t = p == &P ? jd : jd + dl;
        p->g = siderealTime(t - dt, dt) + nut.dL * std::cos(E + nut.dE);
        p->S = gs_->sun(t);
        p->M = gs_->moon(t);
    }
    const r3 s = sphToRect(P.S), m = sphToRect(P.M);
    const double k = 400.43321747454127;
    auto apex = [&](double f) {
        return rectToSph({m.lon + (s.lon - m.lon) / f, m.lat + (s.lat - m.lat) / f, m.r + (s.r - m.r) / f});
    };
    A = apex(1 - k);
    B = apex(1 + k);
}

void TrsPL::zbXY(Tsmg &p, double L, double fa)
{
    r3 S = p.S, M = p.M;
    toTopocentric(S, p.g + L - S.lon, fa, 0);
    toTopocentric(M, p.g + L - M.lon, fa, 0);
    p.mr = kMoonRadiusKmArcsec / M.r / kArcsecPerRad;
    p.sr = kSunRadiusArcsec / S.r / kArcsecPerRad * kAU;
    p.x = wrapPi(M.lon - S.lon) * std::cos((M.lat + S.lat) / 2);
    p.y = M.lat - S.lat;
}

void TrsPL::p2p(double L, double fa, Tpp &re, double fAB, double f)
{
    zbXY(P, L, fa);
    zbXY(Q, L, fa);
    const double dx = Q.x - P.x, dy = Q.y - P.y;
    const double a = std::sqrt(dx * dx + dy * dy);
    const double rho = kSunRadiusArcsec / P.S.r / kArcsecPerRad * kAU;
    const double h = f * rho;
    const double W = h * dx / a + P.S.lat;
    const double J = P.S.lon - (h * dy / a) / std::cos((W + P.S.lat) / 2);
    const TLineE line = lineEarth({J, W, P.S.r}, fAB != 0 ? A : B, P.g);
    re.J = line.J;
    re.W = line.W;
}

void TrsPL::pp0(Tpp &re)
{
    const TLineE line = lineEarth(P.M, P.S, P.g);
    re.J = line.J;
    re.W = line.W;
    re.c.clear();
    if (re.W == 100)
        return;
    re.c = QStringLiteral("全");
    zbXY(P, re.J, re.W);
    if (P.sr > P.mr)
        re.c = QStringLiteral("環");
}

void TrsPL::nbj(double jd)
{
    gs_->init(jd, 7);
    for (double &x : V)
        x = 100;
    Vc.clear();
    Vb.clear();
    zb0(jd);
    Tpp centre;
    pp0(centre);
    V[0] = centre.J;
    V[1] = centre.W;
    Vc = centre.c;
    struct Limit
    {
        double fAB, f;
        int index;
    };
    for (const Limit &lim : {Limit{1, 1, 2}, Limit{1, -1, 4}, Limit{0, -1, 6}, Limit{0, 1, 8}}) {
        Tpp p;
        p2p(p.J, p.W, p, lim.fAB, lim.f);
        p2p(p.J, p.W, p, lim.fAB, lim.f);
        V[lim.index] = p.J;
        V[lim.index + 1] = p.W;
    }
    if (V[3] != 100 && V[5] != 100) {
        // Longitudes folded so that limits on both sides of the date line
        // lie a few degrees apart, not nearly a full turn.
        const double dW = V[3] - V[5], dJ = std::cos((V[3] + V[5]) / 2) * wrapPi(V[2] - V[4]);
        const double width = std::sqrt(dW * dW + dJ * dJ) * 6367.548893244;
        Vb = QString::asprintf("%g", width) + QStringLiteral("千米");
    }
}
