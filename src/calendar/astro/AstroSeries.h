#pragma once

#include "calendar/astro/AstroCoord.h"

#include <vector>

// Truncated VSOP87D (planets) and ELP/MPP02 (Moon) series with the small
// corrections that make apparent positions. t is Julian centuries TT from
// J2000 everywhere; n is a number of terms of the power-0 series (higher
// powers get a proportional share plus one term), negative n means all.

// Heliocentric coordinate (0 L, 1 B, 2 R) of body 0 Earth .. 7 Neptune:
// radians for L and B, AU for R; ecliptic and equinox of date.
double planetSeries(int body, int coordinate, double t, int n);
r3 earthLBR(double t, int nL, int nB, int nR);
// Geocentric coordinate (0 longitude, 1 latitude, 2 distance) of the Moon:
// radians, or km for the distance; mean ecliptic and equinox of date.
double moonSeries(int coordinate, double t, int n);
r3 moonLBR(double t, int nL, int nB, int nR);

struct TNutation
{
    double dL = 0; // in longitude, radians
    double dE = 0; // in obliquity, radians
};
TNutation nutation(double t);
double nutationLon(double t);
double sunAberrLon(double t);
inline double sunAberrLat()
{
    return 0;
}
inline double moonAberrLon()
{
    return -0.0000034;
}
double moonAberrLat(double t);
// Index of the lunation around the day count d (TT): floor((d + 8) / 29.5306).
double lunationIndex(double d);
// Copies positions 0 .. lastIndex of a constant table into a.
void loadSeries(const double *table, int lastIndex, std::vector<double> &a);
