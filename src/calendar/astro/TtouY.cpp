/*
 * Turns longitude and latitude into plot coordinates by the projection chosen in setlx, and cuts
 * polylines into drawable runs. setlx must come first: the centre it stores feeds the formulas,
 * and its window decides which points lineArr keeps. lineArr sends each pair through toxy, which
 * picks a formula by tylx; a negative Z coming back means the point is not shown. The Mollweide
 * path fills a table in the object on its first call, so toxy and lineArr are not const.
 */
#include "calendar/astro/TtouY.h"

#include "calendar/astro/AstroCoord.h"
#include "calendar/astro/AstroTime.h"

#include <algorithm>
#include <cmath>

// The window is kept as edges: centre x 0.2 with half width 0.5 gives x1 = -0.3 and x2 = 0.7.
// MollY stays valid across calls because it does not depend on the map centre.
void TtouY::setlx(int lx, double J0_, double W0_, const double jb[4])
{
    tylx = lx;
    J0 = J0_;
    W0 = W0_;
    cosE0 = std::sin(W0_);
    sinE0 = std::cos(W0_);
    x1 = jb[0] - jb[2];
    x2 = jb[0] + jb[2];
    y1 = jb[1] - jb[3];
    y2 = jb[1] + jb[3];
}

// Rotates the globe so that the map centre lands on X = Y = 0, Z = 1. The half turned away gets a
// negative Z, which is already the hidden mark.
void TtouY::toxy0(double J, double W, TPoint3D &a) const
{
    const double l = J - J0;
    a.X = float(std::sin(l) * std::cos(W));
    a.Y = float(sinE0 * std::sin(W) - cosE0 * std::cos(W) * std::cos(l));
    a.Z = float(cosE0 * std::sin(W) + sinE0 * std::cos(W) * std::cos(l));
}

// kind 1 equidistant, 2 equal-area, 3 stereographic.
void TtouY::azimuthal(double J, double W, TPoint3D &a, int kind) const
{
    const double l = J - J0;
    // c is the cosine of the angular distance from the centre; rounding can push it just past 1,
    // where acos would return NaN.
    const double c = std::clamp(cosE0 * std::sin(W) + sinE0 * std::cos(W) * std::cos(l), -1.0, 1.0);
    const double w = std::acos(c);
    const double q = std::atan2(sinE0 * std::sin(W) - cosE0 * std::cos(W) * std::cos(l), std::cos(W) * std::sin(l));
    // Near the point opposite the centre the direction q is ill-defined, and tan(w / 2) grows
    // without bound, so the stereographic case is cut much earlier.
    if (w > (kind == 3 ? kPi - 1 : kPi - 0.1)) {
        a = {0, 0, -1};
        return;
    }
    // A point 90 degrees from the centre gets r = 0.5 equidistant, 0.707 equal-area and 1
    // stereographic.
    const double r = kind == 1 ? w / kPi : kind == 2 ? std::sin(w / 2) : std::tan(w / 2);
    a = {float(r * std::cos(q)), float(r * std::sin(q)), 1};
}

void TtouY::toxy1(double J, double W, TPoint3D &a) const
{
    azimuthal(J, W, a, 1);
}
void TtouY::toxy2(double J, double W, TPoint3D &a) const
{
    azimuthal(J, W, a, 2);
}
void TtouY::toxy3(double J, double W, TPoint3D &a) const
{
    azimuthal(J, W, a, 3);
}

void TtouY::toxy4(double J, double W, TPoint3D &a)
{
    const double y = MollCZ(wrapPi(W));
    a = {float(2 * std::sqrt(1 - y * y) * wrapPi(J - J0) / kPi), float(y), 1};
}

void TtouY::toxy5(double J, double W, TPoint3D &a) const
{
    a = {float(wrapPi(J - J0) / kPi), float(wrapPi(W) / kPi), 1};
}

void TtouY::toxy6(double J, double W, TPoint3D &a) const
{
    // The logarithm runs to infinity at the poles; at the limit of 1.5 (about 86 degrees) y is
    // still only about 1.06.
    if (std::fabs(W) > 1.5) {
        a = {0, 0, -1};
        return;
    }
    const double y = (W < 0 ? -1 : 1) * std::log(std::tan(std::fabs(W) / 2 + kPi / 4)) / kPi;
    a = {float(wrapPi(J - J0) / kPi), float(y), 1};
}

void TtouY::toxy7(double J, double W, TPoint3D &a) const
{
    const double l = wrapPi(J - J0);
    double X, Y;
    // Near the equator tan W goes to 0 and the arc's radius to infinity, so the other branch uses
    // the limit of the same formula for small W.
    if (std::fabs(W) > 0.002) {
        const double tw = std::tan(W), E = tw * l * std::cos(W);
        X = std::sin(E) / tw;
        Y = W + (1 - std::cos(E)) / tw;
    } else {
        X = l;
        Y = std::tan(W) * l * l / 2 + W;
    }
    a = {float(X / kPi), float(Y / kPi), 1};
}

void TtouY::toxy8(double J, double W, TPoint3D &a) const
{
    const double k = std::sin(2 * W / 3) / 5.3;
    const double wl = wrapPi(J - J0);
    // Compresses longitudes away from the centre but keeps the edge in place: wl = pi gives 1.1 *
    // pi * (10 / 11) = pi.
    const double l = 1.1 * wl * (1 - std::fabs(wl) / (11 * kPi));
    const double p = 1.2 * (W + 0.014830286 * W * W * W);
    double X, Y;
    if (std::fabs(p) > 0.002) {
        const double E = k * l * std::cos(2 * W / 3);
        X = std::sin(E) / k;
        Y = 1 / k + p - std::cos(E) / k;
    } else {
        X = l;
        Y = k * l * l / 2 + p;
    }
    a = {float(X / kPi), float(Y / kPi), 1};
}

double TtouY::MollCZ(double W)
{
    double s = 1;
    if (W < 0) {
        W = -W;
        s = -1;
    }
    if (W > 1.5707963266948965)
        return s;
    if (MollY.empty()) {
        MollY.resize(101);
        // Newton's method for asin(y) + y * sqrt(1 - y * y) = c, one entry per 0.9 degrees of
        // latitude. The last entry is set directly, since the division by sqrt(1 - y * y) fails at
        // y = 1.
        for (int i = 0; i < 100; ++i) {
            const double c = kPi / 2 * std::sin(i / 100.0 * kPi / 2);
            double y = i / 100.0;
            for (int n = 0; n < 100; ++n) {
                const double y2 = (y + (c - std::asin(y)) / std::sqrt(1 - y * y)) / 2;
                const bool done = std::fabs(y2 - y) <= 1e-12;
                y = y2;
                if (done)
                    break;
            }
            MollY[size_t(i)] = y;
        }
        MollY[100] = 1;
    }
    const double x = W / (kPi / 2) * 100;
    // Parabola through three neighbouring entries. i stays within 1 to 99 so that both neighbours
    // exist; W = 0 gives i = 1, u = -1 and returns entry 0 exactly.
    const int i = std::clamp(int(std::floor(x + 0.5)), 1, 99);
    const double u = x - i;
    const double p = MollY[size_t(i + 1)] - MollY[size_t(i)], m = MollY[size_t(i)] - MollY[size_t(i - 1)];
    return s * (MollY[size_t(i)] + u * (p + m + (p - m) * u) / 2);
}

void TtouY::toxy(double J, double W, TPoint3D &a)
{
    switch (tylx) {
    case 0: toxy0(J, W, a); break;
    case 1: toxy1(J, W, a); break;
    case 2: toxy2(J, W, a); break;
    case 3: toxy3(J, W, a); break;
    case 4: toxy4(J, W, a); break;
    case 5: toxy5(J, W, a); break;
    case 6: toxy6(J, W, a); break;
    case 7: toxy7(J, W, a); break;
    case 8: toxy8(J, W, a); break;
    default: a = {0, 0, -1}; break;
    }
}

// A jump between two drawn points that crosses the projection's seam.
bool TtouY::seam(double px, double py, double X, double Y) const
{
    // Coordinates are compared after projection, so a genuine step longer than a third also breaks
    // the line.
    const double third = 1.0 / 3;
    switch (tylx) {
    case 4: return std::fabs(px - X) > third;
    case 5:
    case 6: return std::fabs(px - X) > third || std::fabs(py - Y) > third;
    case 7:
    case 8: return std::fabs(px - X) > third || (std::fabs(Y) > 0.5 && px * X < 0);
    default: return false;
    }
}

std::vector<double> TtouY::lineArr(const std::vector<double> &d)
{
    std::vector<double> out;
    out.reserve(d.size() + 8);
    double px = 0, py = 0;
    bool penUp = false;
    int state = 0;
    for (size_t i = 0; i < d.size();) {
        // The mark is recognised only where a longitude is expected, so it must stand between
        // pairs.
        if (d[i] == kPenUp) {
            penUp = true;
            state = 0;
            ++i;
            continue;
        }
        if (i + 1 >= d.size())
            break; // a lone value at the end is no point
        TPoint3D a;
        toxy(d[i], d[i + 1], a);
        i += 2;
        if (a.X < x1 || a.X > x2 || a.Y < y1 || a.Y > y2)
            a.Z = -1;
        if (a.Z < 0) {
            if (state % 2 == 1)
                state = 2;
            continue;
        }
        // An even state means no run is open, an odd one that the last point was drawn; only then
        // are px and py read. Hidden, A, B, hidden, C gives mark, A, B, mark, C.
        if (state % 2 == 0 || seam(px, py, a.X, a.Y))
            penUp = true;
        if (penUp) {
            out.push_back(kPenUp);
            penUp = false;
        }
        out.push_back(a.X);
        out.push_back(a.Y);
        px = a.X;
        py = a.Y;
        if (state % 2 == 0)
            ++state;
    }
    return out;
}
