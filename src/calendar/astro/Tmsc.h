#pragma once

#include <QString>

// Apparent positions of the Moon and the Sun for one instant and one place,
// with the equation of time, solar times, radii and the Sun-Moon ground point.
// Angles radians; T is a TT day count from J2000.
class Tmsc
{
public:
    double T = 0;          // TT day count
    double L = 0;          // east longitude
    double dt = 0;         // Delta T, days
    double dL = 0, dE = 0; // nutation in longitude and obliquity
    double E = 0;          // true obliquity
    // Moon: apparent ecliptic (mHJ, mHW, km), geocentric equatorial, hour
    // angle, topocentric equatorial, horizontal (from south, westward)
    // without and with refraction.
    double mHJ = 0, mHW = 0, mR = 0;
    double mCJ = 0, mCW = 0, mShiJ = 0;
    double mCJ2 = 0, mCW2 = 0, mR2 = 0;
    double mDJ = 0, mDW = 0, mPJ = 0, mPW = 0;
    // Sun, the same (distances in AU).
    double sHJ = 0, sHW = 0, sR = 0;
    double sCJ = 0, sCW = 0, sShiJ = 0;
    double sCJ2 = 0, sCW2 = 0, sR2 = 0;
    double sDJ = 0, sDW = 0, sPJ = 0, sPW = 0;
    double Lon = 0;                   // equation of time, radians in (-pi, pi]
    double sc = 0;                    // equation of time, days (true minus mean solar time)
    double pty = 0;                   // local mean solar time, UT-based day count
    double zty = 0;                   // local true solar time
    double mRad = 0, sRad = 0;        // apparent radii from the place, arcseconds
    double e_mRad = 0;                // Moon's radius from the Earth's centre
    double eShadow = 0, eShadow2 = 0; // umbra and penumbra radii at the Moon
    double mIll = 0;                  // illuminated fraction of the Moon
    double zx_J = 0, zx_W = 0;        // ground point of the Sun-Moon line; 100 when none
    // Lunar-eclipse geometry, written by the lunar-eclipse code.
    double PL_mr = 0, PL_sr = 0, PL_x = 0, PL_y = 0, PL_t = 0, PL_er = 0, PL_Er2 = 0;

    // T_ TT day count, L_ east longitude, fa1 latitude, high height in km.
    void calc(double T_, double L_, double fa1, double high);
    // HTML table of the last result; fs != 0 adds dynamical time, Delta T,
    // nutation and obliquity.
    QString toHTML(int fs) const;
};

// The equation of time as an angle (radians, -pi..pi): the Sun's mean
// longitude at t (Julian centuries TT) minus its apparent right ascension ra,
// with the nutation in longitude dL and the true obliquity E.
double sunMeanMinusRA(double t, double ra, double dL, double E);

// Equation of time in days for the Julian day jd (TT) at east longitude
// `longitude`; keeps no state, so worker threads may call it.
double GetEquationOfTimeEph(double jd, double longitude);
