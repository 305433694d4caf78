#include "calendar/astro/AstroCoord.h"

#include "calendar/astro/AstroTime.h"

#include <cmath>

double wrap2Pi(double x)
{
    const double r = truncMod(x, k2Pi);
    return r < 0 ? r + k2Pi : r;
}

double wrapPi(double x)
{
    const double r = truncMod(x, k2Pi);
    if (r <= -kPi)
        return r + k2Pi;
    if (r > kPi)
        return r - k2Pi;
    return r;
}

r3 sphToRect(const r3 &s)
{
    const double c = s.r * std::cos(s.lat);
    return {c * std::cos(s.lon), c * std::sin(s.lon), s.r * std::sin(s.lat)};
}

r3 rectToSph(const r3 &v)
{
    const double r = std::sqrt(v.lon * v.lon + v.lat * v.lat + v.r * v.r);
    return {wrap2Pi(std::atan2(v.lat, v.lon)), std::asin(v.r / r), r};
}

r3 rotateSph(const r3 &s, double E)
{
    const double sinE = std::sin(E), cosE = std::cos(E);
    const double sinLon = std::sin(s.lon);
    return {wrap2Pi(std::atan2(cosE * sinLon - sinE * std::tan(s.lat), std::cos(s.lon))),
            std::asin(cosE * std::sin(s.lat) + sinE * std::cos(s.lat) * sinLon), s.r};
}

r3 equToHorizon(const r3 &s, double L, double fa, double gst)
{
    const r3 q = rotateSph({s.lon + kPi / 2 - gst - L, s.lat, s.r}, kPi / 2 - fa);
    return {wrap2Pi(kPi / 2 - q.lon), q.lat, s.r};
}

double parallacticAngle(double s, double L, double fa, double ra, double dec)
{
    const double H = s + L - ra;
    return wrap2Pi(std::atan2(std::sin(H), std::tan(fa) * std::cos(dec) - std::sin(dec) * std::cos(H)));
}

double meanObliquity(double t)
{
    const double t2 = t * t, t3 = t2 * t, t4 = t3 * t, t5 = t4 * t;
    return (84381.406 - 46.836769 * t - 0.0001831 * t2 + 0.0020034 * t3 - 0.000000576 * t4 - 0.0000000434 * t5) /
           kArcsecPerRad;
}

double siderealTime(double u, double dt)
{
    const double t = (u + dt) / 36525;
    const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
    return (1.00273781191135448 * u + 0.779057273264) * k2Pi +
           (0.014506 + 4612.15739966 * t + 1.39667721 * t2 - 0.00009344 * t3 + 0.00001882 * t4) / kArcsecPerRad;
}

double siderealTimeTT(double d)
{
    const double dt = deltaTDays(d);
    return siderealTime(d - dt, dt);
}

void toTopocentric(r3 &z, double H, double fa, double high)
{
    const double e = z.r < 500 ? kAU : 1;
    z.r *= e;
    const double u = std::atan(kEarthAxisRatio * std::tan(fa));
    const double rc = kEarthRadius * std::cos(u) + high * std::cos(fa);
    const double rs = kEarthRadius * kEarthAxisRatio * std::sin(u) + high * std::sin(fa);
    const double g = z.lon + H;
    r3 v = sphToRect(z);
    v.lon -= rc * std::cos(g);
    v.lat -= rc * std::sin(g);
    v.r -= rs;
    z = rectToSph(v);
    z.r /= e;
}

double refraction(double h)
{
    return 0.0002967 / std::tan(h + 0.003138 / (h + 0.08919));
}

double sunRiseSetQuick(double d, double L, double fa, int sj)
{
    constexpr double kRiseAltitude = -0.01454441043328608; // -50 arcminutes
    double j = std::floor(d + 0.5) - L / k2Pi;
    for (int pass = 0; pass < 2; ++pass) {
        const double T = j / 36525;
        const double t = T + (32 * (T + 1.8) * (T + 1.8) - 20) / 86400 / 36525;
        const double E = (84381.406 - 46.836769 * T) / kArcsecPerRad;
        const double lam = (48950621.66 + 6283319653.318 * t + 53 * t * t - 994 +
                            334166 * std::cos(4.669257 + 628.307585 * t) + 3489 * std::cos(4.6261 + 1256.61517 * t) +
                            2060.6 * std::cos(2.67823 + 628.307585 * t) * t) /
                           10000000;
        const double ra = std::atan2(std::cos(E) * std::sin(lam), std::cos(lam));
        const double dec = std::asin(std::sin(E) * std::sin(lam));
        const double gst = (1.00273781191135448 * j + 0.779057273264) * k2Pi +
                           (0.014506 + 4612.15739966 * T + 1.39667721 * T * T) / kArcsecPerRad;
        const double c = (std::sin(kRiseAltitude) - std::sin(fa) * std::sin(dec)) / (std::cos(fa) * std::cos(dec));
        if (std::fabs(c) >= 1)
            return 0;
        j += wrapPi(sj * std::acos(c) - (gst + L - ra)) / 6.28;
    }
    return j;
}
