/*
 * Finds where a straight line through two points meets an ellipsoid, and turns that into a place
 * on the Earth. The second routine makes both directions rectangular, lets the first solve a
 * quadratic, then reads latitude and longitude off the point.
 */
#include "calendar/astro/LineEarth.h"

#include "calendar/astro/AstroTime.h"

#include <cmath>

TLineE lineEllipsoid(double x1, double y1, double z1, double x2, double y2, double z2, double e, double r)
{
    TLineE p;
    const double dx = x2 - x1, dy = y2 - y1, dz = z2 - z1, e2 = e * e;
    const double A = dx * dx + dy * dy + dz * dz / e2;
    const double B = x1 * dx + y1 * dy + z1 * dz / e2;
    const double C = x1 * x1 + y1 * y1 + z1 * z1 / e2 - r * r;
    p.D = B * B - A * C;
    if (p.D < 0)
        return p;
    const double root = std::sqrt(p.D);
    // Takes the root with the smaller |s|: x going from 2 to 1 against a unit sphere gives B = -2,
    // root = 1 and s = 1, not 3.
    const double s = ((B < 0 ? -root : root) - B) / A;
    p.x = x1 + dx * s;
    p.y = y1 + dy * s;
    p.z = z1 + dz * s;
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    p.R1 = std::fabs(s) * length;
    p.R2 = std::fabs(s - 1) * length;
    return p;
}

TLineE lineEarth(const r3 &P, const r3 &Q, double gst)
{
    const r3 p = sphToRect(P), q = sphToRect(Q);
    TLineE L = lineEllipsoid(p.lon, p.lat, p.r, q.lon, q.lat, q.r, kEarthAxisRatio, kEarthRadius);
    if (L.D < 0) {
        L.W = L.J = 100;
        return L;
    }
    // Geographic latitude from the point: divide by the squared axis ratio.
    L.W = std::atan(L.z / 0.99330562133489609997 / std::sqrt(L.x * L.x + L.y * L.y));
    L.J = wrapPi(std::atan2(L.y, L.x) - gst);
    return L;
}
