/*
 * Works out the circumstances of a solar eclipse for the whole Earth from a short table of
 * positions. init fills Zs with nine numbers per instant around the new moon and derives the cone
 * slopes and mean distances from them. chazhi interpolates the table, and bseM uses it to place
 * the Moon's centre, and so the shadow axis, on the plane through the Earth's centre. There
 * feature finds the closest approach and hands it to rSM, qrd and kindAndPlace. The const methods
 * read this shared table, so init has to run first, and again for another lunation.
 */
#include "calendar/astro/TrsGS.h"

#include "calendar/astro/AstroSeries.h"
#include "calendar/astro/AstroTime.h"
#include "calendar/astro/EclipseGeometry.h"
#include "calendar/astro/XL.h"

#include <cmath>

namespace {

// Radii in equatorial Earth radii. The full lunar radius serves the
// penumbra, the umbra, the kind, the magnitude and the path width, as in the
// local circumstances: a smaller one there would call the central stretch
// of the hybrids of 1927-01-03 and 1948-05-09 annular where the Moon's disc
// covers the Sun. The central phase is timed with the Moon's mean limb
// radius, 0.272281 (about 0.08 % smaller), as second and third contacts are
// conventionally timed: with the full radius totality came out some 2 %
// too long and annularity some 1 % too short.
constexpr double kMoonRadius = 0.2725076, kSunRadius = 109.1222;
constexpr double kMoonLimbRadius = 0.272281;

// Radius of the umbra at distance mR from the Moon for a Moon of radius k
// (positive for a total phase, negative beyond the umbra's apex).
double umbraRadius(double k, double mR, double dyj)
{
    return k - mR * (kSunRadius - k) / dyj;
}

struct SeriesTerms
{
    int earth, moonLon, moonLatDist;
};

SeriesTerms termsFor(int n)
{
    if (n == 2)
        return {20, 30, 30};
    if (n == 3)
        return {65, -1, 150};
    return {-1, -1, -1};
}

// After sphToRect the fields lon, lat and r hold x, y and z, so this is a plain vector difference
// and makes no sense on spherical values.
r3 minus(const r3 &a, const r3 &b)
{
    return {a.lon - b.lon, a.lat - b.lat, a.r - b.r};
}

} // namespace

void TrsGS::init(double jd, int n)
{
    if (n != 2 && n != 3)
        n = 7;
    // A table is kept when both the lunation and the number of points agree; asking for 7 points
    // after 3 rebuilds it.
    if (lunationIndex(jd) == lunationIndex(Zjd) && Zs.size() == size_t(9 * n))
        return;
    Zjd = XL::MS_aLon_t2(lunationIndex(jd) * k2Pi) * 36525;
    dT = deltaTDays(Zjd);
    const double T = Zjd / 36525;
    const TNutation nut = nutation(T);
    const double E = meanObliquity(T) + nut.dE;
    const SeriesTerms st = termsFor(n);

    Zs.assign(size_t(9 * n), 0);
    for (int i = 0; i < n; ++i) {
        // The points lie evenly about Zjd: with Zdt = 0.04, n = 7 spans -0.12 to +0.12 days, n = 2
        // just -0.02 and +0.02.
        const double t = ((i + 0.5 - n / 2.0) * Zdt + Zjd) / 36525;
        const r3 e = earthLBR(t, st.earth, st.earth, st.earth);
        r3 S{e.lon + kPi + nut.dL + sunAberrLon(t), -e.lat + sunAberrLat(), e.r};
        const r3 m = moonLBR(t, st.moonLon, st.moonLatDist, st.moonLatDist);
        r3 M{m.lon + nut.dL + moonAberrLon(), m.lat + moonAberrLat(t), m.r};
        S = rotateSph(S, E);
        S.r *= kAU;
        M = rotateSph(M, E);
        // Sun and Moon move eastward, so a longitude below the first row's has passed 2 pi. Adding
        // a turn (6.27, then 0.01 stored as 6.293) keeps the columns continuous for chazhi.
        if (i > 0 && Zs[0] > S.lon)
            S.lon += k2Pi;
        if (i > 0 && Zs[3] > M.lon)
            M.lon += k2Pi;
        double *p = &Zs[size_t(9 * i)];
        p[0] = S.lon, p[1] = S.lat, p[2] = S.r;
        p[3] = M.lon, p[4] = M.lat, p[5] = M.r;
        // The frame follows the direction from Moon to Sun: column 6 is its right ascension plus
        // 90 degrees, column 7 its angle from the pole (70 degrees for a declination of 20),
        // column 8 the sidereal time.
        const r3 axis = rectToSph(minus(sphToRect(S), sphToRect(M)));
        double a = axis.lon + kPi / 2;
        if (i > 0 && Zs[6] > a)
            a += k2Pi;
        p[6] = a;
        p[7] = kPi / 2 - axis.lat;
        p[8] = siderealTime(t * 36525 - dT, dT) + nut.dL * std::cos(E);
    }
    const size_t m = size_t(9 * (n - 1));
    dyj = (Zs[2] + Zs[m + 2] - Zs[5] - Zs[m + 5]) / 2 / kEarthRadius;
    tanf1 = (kSunRadius + kMoonRadius) / dyj;
    tanf2 = (kSunRadius - kMoonRadius) / dyj;
    srad = kSunRadius / ((Zs[2] + Zs[m + 2]) / 2 / kEarthRadius);
    const double s = std::sin((Zs[1] + Zs[m + 1]) / 2);
    // With the Sun on the equator s is 0 and the outline has the full flattening; at a declination
    // of 23.4 degrees the term adds about 0.0005.
    bba = (s * s * 0.0066943786651039 / 2 + 1) * kEarthAxisRatio;
    bhc = -std::atan(std::tan(E) * std::sin((Zs[6] + Zs[m + 6]) / 2));
}

r3 TrsGS::chazhi(double jd, int xt) const
{
    const int N = int(Zs.size() / 9);
    if (N < 2)
        return {};
    // u is the row number as a fraction. With 7 rows Zjd gives 3 and Zjd + 0.05 gives 4.25, so c =
    // 4 and u = 0.25 go into a parabola through rows 3, 4 and 5. Clamping c keeps both neighbours
    // inside the table; instants beyond its ends are extrapolated.
    double u = (jd - Zjd) / Zdt + N / 2.0 - 0.5;
    double out[3];
    if (N == 2) {
        for (int k = 0; k < 3; ++k) {
            const double y0 = Zs[size_t(3 * xt + k)], y1 = Zs[size_t(9 + 3 * xt + k)];
            out[k] = y0 + (y1 - y0) * u;
        }
        return {out[0], out[1], out[2]};
    }
    int c = int(std::floor(u + 0.5));
    c = std::max(1, std::min(N - 2, c));
    u -= c;
    for (int k = 0; k < 3; ++k) {
        const size_t j = size_t(9 * c + 3 * xt + k);
        const double y0 = Zs[j], ym = Zs[j - 9], yp = Zs[j + 9];
        out[k] = y0 + u * (yp - ym + (yp + ym - 2 * y0) * u) / 2;
    }
    return {out[0], out[1], out[2]};
}

r3 TrsGS::cd2bse(const r3 &z, const r3 &I)
{
    return sphToRect(rotateSph({z.lon - I.lon, z.lat, z.r}, -I.lat));
}

r3 TrsGS::bse2cd(const r3 &z, const r3 &I)
{
    r3 s = rotateSph(rectToSph(z), I.lat);
    s.lon = wrap2Pi(s.lon + I.lon);
    return s;
}

// Subtracting the sidereal time I.r turns right ascension into east longitude. A non-zero f also
// turns geocentric latitude into geodetic, dividing its tangent by the squared axis ratio.
r3 TrsGS::bse2db(const r3 &z, const r3 &I, int f)
{
    r3 s = rotateSph(rectToSph(z), I.lat);
    s.lon = wrapPi(s.lon + I.lon - I.r);
    if (f != 0)
        s.lat = std::atan(std::tan(s.lat) / 0.9933056213348961);
    return s;
}

// Follows a line parallel to the shadow axis from height 2 down to the plane; callers read a
// latitude of 100 as a miss. With f = 0 the Earth is a sphere.
r4 TrsGS::bseXY2db(double x, double y, const r3 &I, int f)
{
    const TLineE L = lineEarthTurned(I, x, y, 2, x, y, 0, f != 0 ? kEarthAxisRatio : 1, 1);
    return {L.J, L.W, 0, 0};
}

r3 TrsGS::bseM(double jd) const
{
    const r3 a = cd2bse(moon(jd), bse(jd));
    return {a.lon / kEarthRadius, a.lat / kEarthRadius, a.r / kEarthRadius};
}

// Shadow velocity minus that of the ground turning beneath it, 2 pi radians a day. Outside the
// unit circle the ground height h is taken as 0.
TVxy TrsGS::Vxy(double x, double y, double s, double vx, double vy)
{
    TVxy r;
    double h = 1 - x * x - y * y;
    h = h < 0 ? 0 : std::sqrt(h);
    r.Vx = vx - k2Pi * (h * std::sin(s) - y * std::cos(s));
    r.Vy = vy - k2Pi * x * std::cos(s);
    r.V = std::sqrt(r.Vx * r.Vx + r.Vy * r.Vy);
    return r;
}

// r2 is negative beyond the umbra's apex, exactly where the ratio of apparent diameters sf falls
// below 1. For mR = 60 and dyj = 23400, r1 is about 0.553, r2 about -0.0066 and sf about 0.976.
TrSM TrsGS::rSM(double mR) const
{
    TrSM re;
    re.r1 = kMoonRadius + mR * tanf1;
    re.r2 = kMoonRadius - mR * tanf2;
    re.ar2 = std::fabs(re.r2);
    re.sf = kMoonRadius / mR / kSunRadius * (mR + dyj);
    return re;
}

r3 TrsGS::qrd(double jd, double dx, double dy, int fs) const
{
    const double b2 = bba * bba;
    const r3 M = bseM(jd);
    double x = M.lon, y = M.lat;
    const double rs = fs == 1 ? rSM(M.r).r1 : 0;
    const double f = 1 - y * y * (1 / b2 - 1) / (x * x + y * y) / 2 + rs;
    // One Newton step in time to the instant when the distance from the centre equals f, the
    // flattened outline's radius in that direction plus, for fs = 1, the penumbra's. Dividing by f
    // below brings the point back to the outline.
    const double delta = (f * f - x * x - y * y) / (y * dy + x * dx) / 2;
    x += dx * delta;
    y += dy * delta;
    jd += delta;
    const double c = rs * (1 - b2) * x * y / (f * f * f);
    x += c * y;
    y -= c * x;
    const r3 p = bse2db({x / f, y / f, 0}, bse(jd), 1);
    return {p.lon, p.lat, jd};
}

void TrsGS::kindAndPlace(TEclipseFeature &re, double G_W, double G_J, const TrSM &R0, const TrSM &Rg, const TrSM &Ra,
                         const TrSM &Rb) const
{
    if (G_W != 100) {
        re.zxJ = G_J;
        re.zxW = G_W;
        re.sf = Rg.sf;
        // So near the edge, part of the shadow misses the Earth. Further in, sf at the ground
        // point decides first, then Ra and Rb, the cone where the axis enters and leaves the unit
        // circle.
        if (re.d > 0.9966 - Rg.ar2)
            re.lx = Rg.sf < 1 ? "A1" : "T1";
        else if (Rg.sf < 1)
            re.lx = "A";
        else if (Ra.sf > 1 && Rb.sf > 1)
            re.lx = "T";
        else if (Rb.sf > 1)
            re.lx = "H3";
        else if (Ra.sf > 1)
            re.lx = "H2";
        else
            re.lx = "H";
        return;
    }
    const r3 p = bse2db({re.xc, re.yc, 0}, re.I, 0);
    re.zxJ = p.lon;
    re.zxW = p.lat;
    // For d = 1.2, r1 = 0.55 and r2 = -0.005 this gives 0.3472 / 0.555, about 0.63; the limits
    // below are then 1.5472 and 1.0022, so the kind is P.
    re.sf = (R0.r1 - (re.d - 0.9972)) / (R0.r1 - R0.r2);
    if (re.d > 0.9972 + R0.r1)
        re.lx = "N";
    else if (re.d > 0.9972 + R0.ar2)
        re.lx = "P";
    else
        re.lx = R0.sf < 1 ? "A0" : "T0";
}

TEclipseFeature TrsGS::feature(double) const
{
    TEclipseFeature re;
    const double t0 = Zjd, h = 0.04;
    re.jdSuo = Zjd;
    re.dT = dT;
    re.ds = bhc;
    const r3 B0 = bseM(t0 - h), B1 = bseM(t0), B2 = bseM(t0 + h);
    re.vx = (B2.lon - B0.lon) / h / 2;
    re.vy = (B2.lat - B0.lat) / h / 2;
    const double vz = (B2.r - B0.r) / h / 2;
    re.ax = (B2.lon + B0.lon - 2 * B1.lon) / h / h;
    re.ay = (B2.lat + B0.lat - 2 * B1.lat) / h / h;
    re.v = std::sqrt(re.vx * re.vx + re.vy * re.vy);
    re.k = re.vy / re.vx;

    // Time from Zjd to the closest approach on a straight track: position (0.1, 0.3) with velocity
    // (12, 5) gives -2.7 / 169, about -0.016 days, and a distance of 0.238.
    const double t = -(re.vy * B1.lat + re.vx * B1.lon) / (re.v * re.v);
    re.jd = t0 + t;
    re.xc = B1.lon + re.vx * t;
    re.yc = B1.lat + re.vy * t;
    re.zc = B1.r + vz * t - 1.37 * t * t;
    re.D_ = (re.vx * B1.lat - re.vy * B1.lon) / re.v;
    re.d = std::fabs(re.D_);
    re.I = bse(re.jd);

    const TLineE G = lineEarthTurned(re.I, re.xc, re.yc, 2, re.xc, re.yc, 0, kEarthAxisRatio, 1);
    const TrSM R0 = rSM(re.zc);
    TrSM Rg = R0, Ra = R0, Rb = R0;
    if (G.W != 100)
        Rg = rSM(re.zc - G.R2);
    if (re.d < 1) {
        const double tau = std::sqrt(1 - re.d * re.d) / re.v;
        auto z = [&](double u) { return B1.r + vz * u - 1.37 * u * u; };
        Ra = rSM(z(t - tau));
        Rb = rSM(z(t + tau));
        re.gk1 = qrd(t0 + t - tau, re.vx, re.vy, 0);
        re.gk2 = qrd(t0 + t + tau, re.vx, re.vy, 0);
    }
    const double rho = 1 + R0.r1;
    const double taup = rho > re.d ? std::sqrt(rho * rho - re.d * re.d) / re.v : 0;
    re.gk3 = qrd(t0 + t - taup, re.vx, re.vy, 1);
    re.gk4 = qrd(t0 + t + taup, re.vx, re.vy, 1);
    const double u = -B1.lon / re.vx;
    re.gk5 = bseXY2db(0, B1.lat + re.vy * u, bse(t0 + u), 1);
    re.gk5[2] = t0 + u;

    // Has to come before the horizon coordinates, which use the zxJ and zxW set here.
    kindAndPlace(re, G.W, G.J, R0, Rg, Ra, Rb);
    re.Sdp = equToHorizon(sun(re.jd), re.zxJ, re.zxW, re.I.r);
    if (G.W != 100) {
        // Slanting ground stretches the shadow: with the Sun 30 degrees high the width doubles.
        re.dw = std::fabs(2 * Rg.r2 * kEarthRadius) / std::sin(re.Sdp.lat);
        const TVxy V = Vxy(re.xc, re.yc, re.I.lat, re.vx, re.vy);
        re.tt = 2 * std::fabs(umbraRadius(kMoonLimbRadius, re.zc - G.R2, dyj)) / V.V;
    }
    return re;
}
