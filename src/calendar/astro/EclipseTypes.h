#pragma once
// Records shared by the solar-eclipse routines: shadow sizes, speeds, point
// lists and the record of one eclipse. Instants are TT day counts from
// J2000; angles radians; Besselian lengths in equatorial Earth radii.
#include "calendar/astro/AstroCoord.h"

#include <QString>
#include <array>
#include <vector>

using r4 = std::array<double, 4>;

// Intersections of a circle or a line with an ellipse (z of the points 0).
struct TOvl
{
    double n = 0; // 0, 1 or 2 intersections
    r3 A, B;
    double R1 = 0, R2 = 0; // distances along the line (lineEllipse only)
};

// Velocity of the shadow axis relative to a point of the Earth's surface.
struct TVxy
{
    double Vx = 0, Vy = 0, V = 0;
};

// Shadow radii on a plane at a distance from the Moon.
struct TrSM
{
    double r1 = 0;  // penumbra
    double r2 = 0;  // umbra: positive total, negative annular
    double ar2 = 0; // |r2|
    double sf = 0;  // Moon-to-Sun apparent diameter ratio
};

// A limit line: (longitude, latitude) pairs and the on-Earth flags of the
// current and the previous step.
struct TQie
{
    std::vector<double> r;
    double f = 0, f2 = 0;
};

// One solar eclipse. quickEclipse fills jdSuo, jd, lx and ac; TrsGS::feature
// everything but the point lists and ac; TrsGS::jieX the point lists.
struct TEclipseFeature
{
    double jdSuo = 0, dT = 0, ds = 0;
    double vx = 0, vy = 0, ax = 0, ay = 0, v = 0, k = 0;
    double jd = 0, xc = 0, yc = 0, zc = 0, D_ = 0, d = 0;
    r3 I, gk1, gk2, gk3, gk4;
    r4 gk5{};
    double zxJ = 0, zxW = 0, sf = 0;
    QString lx;
    r3 Sdp;
    double dw = 0, tt = 0;
    TQie p1, p2, p3, p4, q1, q2, q3, q4, L1, L2, L3, L4, L5, L6, L0;
    int ac = 0;
};
