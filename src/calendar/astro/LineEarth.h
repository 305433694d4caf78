#pragma once

#include "calendar/astro/AstroCoord.h"

// Intersection of a line with an ellipsoid.
struct TLineE
{
    double D = 0;               // discriminant; negative: the line misses
    double x = 0, y = 0, z = 0; // intersection nearest the first point
    double R1 = 0;              // its distance from the first point
    double R2 = 0;              // from the second point
    double W = 0;               // latitude of the point (Earth routines; 100 when missed)
    double J = 0;               // east longitude of the point (100 when missed)
};

// Line from (x1, y1, z1) through (x2, y2, z2) against the ellipsoid of
// equatorial radius r and axis ratio e.
TLineE lineEllipsoid(double x1, double y1, double z1, double x2, double y2, double z2, double e, double r);
// Line from P through Q (right ascension, declination, km) against the Earth;
// gst the Greenwich sidereal time of the instant.
TLineE lineEarth(const r3 &P, const r3 &Q, double gst);
