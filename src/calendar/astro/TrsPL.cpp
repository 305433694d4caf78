#include "calendar/astro/TrsPL.h"

#include "calendar/astro/AstroCoord.h"
#include "calendar/astro/AstroSeries.h"
#include "calendar/astro/AstroTime.h"
#include "calendar/astro/LineEarth.h"

#include <cmath>

namespace {

constexpr double kMoonRadiusKmArcsec = 358508231.55132353;  // 0.2725076 Earth radii in km * arcsec/rad
constexpr double kSunRadiusArcsec = 959.63;                 // at 1 AU

double apparentGst(double jd, double dt, const TNutation& nut, double E)
{
    return siderealTime(jd - dt, dt) + nut.dL * std::cos(E + nut.dE);
}

// Altitude of the Sun's centre (topocentric, without refraction) for the
// place and instant of a record filled by secXY.
double sunAltitude(const Tmsc& p, double L, double fa)
{
    const double dt = deltaTDays(p.PL_t);
    const double t = p.PL_t / 36525;
    const double gst = apparentGst(p.PL_t, dt, nutation(t), meanObliquity(t));
    return equToHorizon({p.sCJ2, p.sCW2, p.sR2}, L, fa, gst).lat;
}

constexpr double kRiseAltitude = -0.01454441043328608;  // -50 arcminutes

}  // namespace

QString TrsPL::secXY(double jd, double L, double fa, double high, Tmsc& re) const
{
    const double dt = deltaTDays(jd);
    const TNutation nut = nutation(jd / 36525);
    const double gst = apparentGst(jd, dt, nut, meanObliquity(jd / 36525));
    r3 m = gs_->moon(jd);
    re.mCJ = m.lon, re.mCW = m.lat, re.mR = m.r;
    if (nasa_r != 0)
        re.mR *= 0.9991684635584476;
    toTopocentric(m, wrapPi(gst + L - re.mCJ), fa, high);
    re.mCJ2 = m.lon, re.mCW2 = m.lat, re.mR2 = m.r;
    r3 s = gs_->sun(jd);
    re.sCJ = s.lon, re.sCW = s.lat, re.sR = s.r;
    toTopocentric(s, wrapPi(gst + L - re.sCJ), fa, high);
    re.sCJ2 = s.lon, re.sCW2 = s.lat, re.sR2 = s.r;
    re.PL_mr = kMoonRadiusKmArcsec / re.mR2 / kArcsecPerRad;
    re.PL_sr = kSunRadiusArcsec / re.sR2 / kArcsecPerRad * kAU;
    re.PL_x = wrapPi(re.mCJ2 - re.sCJ2) * std::cos((re.mCW2 + re.sCW2) / 2);
    re.PL_y = re.mCW2 - re.sCW2;
    re.PL_t = jd;
    return QString();
}

double TrsPL::lineT(const Tmsc& G, double v_, double u, double r, int n)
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

// First (n = 0) or last (n = 1) contact, refined three times, with its angles.
void TrsPL::contact(const Tmsc& G, double vx, double vy, double L, double fa, double high, int n)
{
    Tmsc g;
    double t = lineT(G, vx, vy, G.PL_mr + G.PL_sr, n);
    for (int i = 0; i < 3; ++i) {
        secXY(t, L, fa, high, g);
        t = lineT(g, vx, vy, g.PL_mr + g.PL_sr, n);
    }
    const double Pa = wrap2Pi(std::atan2(g.PL_x, g.PL_y));
    const double Va = wrap2Pi(Pa - parallacticAngle(siderealTimeTT(t), L, fa, g.sCJ, g.sCW));
    sT[n == 0 ? 0 : 2] = t;
    (n == 0 ? P1 : P2) = Pa;
    (n == 0 ? V1 : V2) = Va;
}

// Start (n = 0) or end (n = 1) of the central phase: sign +1 total
// (Moon radius minus Sun radius), -1 annular; refined once.
double TrsPL::central(const Tmsc& G, double vx, double vy, double L, double fa, double high, double sign,
                      int n) const
{
    Tmsc g;
    const double t = lineT(G, vx, vy, sign * (G.PL_mr - G.PL_sr), n);
    secXY(t, L, fa, high, g);
    return lineT(g, vx, vy, sign * (g.PL_mr - g.PL_sr), n);
}

void TrsPL::secMax(double jd, double L, double fa, double high)
{
    for (double& x : sT)
        x = 0;
    LX.clear();
    sf = 0;
    b1 = 1;
    dur = P1 = V1 = P2 = V2 = sun_s = sun_j = 0;

    gs_->init(jd, 7);
    jd = gs_->Zjd;
    Tmsc G, g;
    secXY(jd, L, fa, high, G);
    jd -= G.PL_x / 0.2128;
    const double dl = 1.0 / 1440;
    double vx = 0, vy = 0, tau = 0;
    for (int pass = 0; pass < 2; ++pass) {
        secXY(jd, L, fa, high, G);
        secXY(jd + dl, L, fa, high, g);
        vx = (g.PL_x - G.PL_x) / dl;
        vy = (g.PL_y - G.PL_y) / dl;
        tau = -(vx * G.PL_x + vy * G.PL_y) / (vx * vx + vy * vy);
        jd += tau;
    }
    const double x = vx * tau + G.PL_x, y = vy * tau + G.PL_y;
    const double m = std::sqrt(x * x + y * y);

    if (G.PL_mr + G.PL_sr >= m) {
        sT[1] = jd;
        LX = QStringLiteral("偏");
        sf = (G.PL_sr + G.PL_mr - m) / G.PL_sr / 2;
        b1 = G.PL_mr / G.PL_sr;
        const double day = L / k2Pi + jd - deltaTDays(jd);
        sun_s = sunRiseSetQuick(day, L, fa, -1);
        sun_j = sunRiseSetQuick(day, L, fa, 1);
        contact(G, vx, vy, L, fa, high, 0);
        contact(G, vx, vy, L, fa, high, 1);
    }
    const double sign = G.PL_mr - G.PL_sr >= m ? 1 : (G.PL_sr - G.PL_mr >= m ? -1 : 0);
    if (sign != 0) {
        LX = sign > 0 ? QStringLiteral("全") : QStringLiteral("環");
        sT[3] = central(G, vx, vy, L, fa, high, sign, 0);
        sT[4] = central(G, vx, vy, L, fa, high, sign, 1);
        dur = sT[4] - sT[3];
    }
    if (LX.isEmpty())
        return;
    // Without a sunrise or sunset that day the Sun stays up (midnight sun:
    // every contact is seen) or down (polar night: none is).
    if (sun_s == 0 || sun_j == 0) {
        Tmsc atMax;
        secXY(jd, L, fa, high, atMax);
        if (sunAltitude(atMax, L, fa) > kRiseAltitude)
            return;
    }
    for (int i = 0; i < 3; ++i)
        if (sT[i] < sun_s || sT[i] > sun_j)
            sT[i] = 0;
}

void TrsPL::zb0(double jd)
{
    const double dt = deltaTDays(jd);
    const double E = meanObliquity(jd / 36525);
    const TNutation nut = nutation(jd / 36525);
    const double dl = 1.0 / 1440;
    for (Tsmg* p : {&P, &Q}) {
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

void TrsPL::zbXY(Tsmg& p, double L, double fa)
{
    r3 S = p.S, M = p.M;
    toTopocentric(S, p.g + L - S.lon, fa, 0);
    toTopocentric(M, p.g + L - M.lon, fa, 0);
    p.mr = kMoonRadiusKmArcsec / M.r / kArcsecPerRad;
    p.sr = kSunRadiusArcsec / S.r / kArcsecPerRad * kAU;
    p.x = wrapPi(M.lon - S.lon) * std::cos((M.lat + S.lat) / 2);
    p.y = M.lat - S.lat;
}

void TrsPL::p2p(double L, double fa, Tpp& re, double fAB, double f)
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

void TrsPL::pp0(Tpp& re)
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
    for (double& x : V)
        x = 100;
    Vc.clear();
    Vb.clear();
    zb0(jd);
    Tpp centre;
    pp0(centre);
    V[0] = centre.J;
    V[1] = centre.W;
    Vc = centre.c;
    struct Limit {
        double fAB, f;
        int index;
    };
    for (const Limit& lim : {Limit{1, 1, 2}, Limit{1, -1, 4}, Limit{0, -1, 6}, Limit{0, 1, 8}}) {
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
