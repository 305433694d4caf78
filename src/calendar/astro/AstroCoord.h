#pragma once

// Spherical coordinates, frames and sidereal time of the astronomical engine.
// Angles in radians; UT or TT as each routine says.

// Three numbers: (longitude or right ascension, latitude or declination,
// distance), or rectangular (x, y, z) with x toward longitude 0, z to the pole.
struct r3
{
    double lon = 0;
    double lat = 0;
    double r = 0;
};

double wrap2Pi(double x); // [0, 2 pi)
double wrapPi(double x);  // (-pi, pi]
r3 sphToRect(const r3 &s);
r3 rectToSph(const r3 &v);
// Turn about the x-axis by E: ecliptic to equatorial with E = obliquity, back with -E.
r3 rotateSph(const r3 &s, double E);
// (ra, dec, r) to (azimuth from south toward west, altitude, r); L east
// longitude, fa latitude, gst Greenwich sidereal time.
r3 equToHorizon(const r3 &s, double L, double fa, double gst);
// s sidereal time at Greenwich.
double parallacticAngle(double s, double L, double fa, double ra, double dec);
// IAU 2006 mean obliquity; t Julian centuries TT.
double meanObliquity(double t);
// Greenwich mean sidereal time, not reduced; u UT day count, dt Delta T in days.
double siderealTime(double u, double dt);
// The same from a TT day count d.
double siderealTimeTT(double d);
// Geocentric (ra, dec, r) to topocentric, in place; r below 500 is in AU,
// otherwise km. H hour angle, fa latitude, high height in km.
void toTopocentric(r3 &z, double H, double fa, double high);
// Refraction for the true altitude h (Saemundsson).
double refraction(double h);
// UT day count of sunrise (sj = -1) or sunset (sj = +1) on the day of the
// day count d (UT) at east longitude L and latitude fa; 0 when there is none.
double sunRiseSetQuick(double d, double L, double fa, int sj);
