#pragma once

// Units and time scales of the astronomical engine, and Delta T.
//
// An instant is a day count d from J2000.0 (Julian day - 2451545, i.e.
// 2000-01-01 12:00); unless a routine says otherwise it is dynamical time
// (TT). A UT day count is the TT count minus deltaTDays of that count.
// Julian centuries t = d / 36525; angles are radians.

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double k2Pi = 2 * kPi;
inline constexpr double kArcsecPerRad = 206264.80624709636; // 180 * 3600 / pi
inline constexpr double kJ2000 = 2451545.0;                 // Julian day of day count 0
inline constexpr double kAU = 149597870.691;                // km
inline constexpr double kEarthRadius = 6378.1366;           // equatorial, km
inline constexpr double kEarthAxisRatio = 0.99664719;       // polar / equatorial

// c * ((y - 1820) / 100)^2 - 20 seconds; y a decimal year.
double deltaTFit(double y, double c);
// Delta T (TT - UT) in seconds for the decimal year y.
double deltaTYear(double y);
// Delta T in days for the TT day count d (from J2000); UT = d - deltaTDays(d).
double deltaTDays(double d);

// Largest 32-bit integer not above x.
int floorInt(double x);
// a - q b with q = a / b truncated toward zero (sign follows a).
double truncMod(double a, double b);
// Fraction of a / b centred on zero, scaled by b: in (-b/2, b/2].
double centredFrac(double a, double b);
