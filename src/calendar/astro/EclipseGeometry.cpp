#include "calendar/astro/EclipseGeometry.h"

#include <cmath>

TLineE lineEarthTurned(const r3 &F, double x1, double y1, double z1, double x2, double y2, double z2, double e,
                       double r)
{
    const double c = std::cos(F.lat), s = std::sin(F.lat);
    TLineE L = lineEllipsoid(x1, c * y1 - s * z1, c * z1 + s * y1, x2, c * y2 - s * z2, c * z2 + s * y2, e, r);
    if (L.D < 0) {
        L.W = L.J = 100;
        return L;
    }
    L.J = wrapPi(std::atan2(L.y, L.x) + F.lon - F.r);
    L.W = std::atan(L.z / e / e / std::sqrt(L.x * L.x + L.y * L.y));
    return L;
}

TOvl circleEllipse(double a, double b, double c, double x, double y)
{
    TOvl re;
    const double f = std::sqrt(x * x + y * y);
    if (f == 0)
        return re;
    const double ux = x / f, uy = y / f;
    const double l = (f * f + a * a - c * c) / (2 * f * a);
    if (std::fabs(l) > 1)
        return re;
    const double w = std::sqrt(1 - l * l);
    for (int i = -1; i <= 1; i += 2) {
        const double s = l * uy + i * w * ux;
        const double E = a - (1 / (b * b) - 1) * s * s / 2;
        const double h = (f * f + E * E - c * c) / (2 * f * E);
        if (std::fabs(h) > 1) {
            re.n = 0;
            return re;
        }
        const double w2 = std::sqrt(1 - h * h);
        r3 &p = i > 0 ? re.A : re.B;
        p = {E * (h * ux - i * w2 * uy), E * (h * uy + i * w2 * ux), 0};
    }
    re.n = 2;
    return re;
}

TOvl lineEllipse(double x1, double y1, double dx, double dy, double R, double b)
{
    TOvl re;
    const double b2 = b * b;
    const double P = x1 * dx + y1 * dy / b2;
    const double Q = dx * dx + dy * dy / b2;
    const double D = P * P - Q * (x1 * x1 + y1 * y1 / b2 - R * R);
    if (D < 0 || Q == 0)
        return re;
    re.n = D == 0 ? 1 : 2;
    const double root = std::sqrt(D);
    const double s1 = (root - P) / Q, s2 = (-root - P) / Q;
    re.A = {x1 + dx * s1, y1 + dy * s1, 0};
    re.B = {x1 + dx * s2, y1 + dy * s2, 0};
    const double length = std::sqrt(dx * dx + dy * dy);
    re.R1 = std::fabs(s1) * length;
    re.R2 = std::fabs(s2) * length;
    return re;
}

void clearQie(TQie &q)
{
    q.f = 0;
    q.f2 = 0;
}

void pushPair(std::vector<double> &p, double x, double y)
{
    p.push_back(x);
    p.push_back(y);
}
