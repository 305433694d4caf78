#pragma once

// Apparent longitudes of the Sun and the Moon, their speeds, and the solvers
// for the instants of a solar longitude or a Moon-minus-Sun elongation.
// t is Julian centuries TT from J2000 (day count = 36525 t); angles radians.
//
// Targets W are not reduced: W = 2 pi k is the new moon of lunation k
// (k = 0: 2000-01-06), 2 pi k + pi the full moon; for the Sun W = 2 pi k + L0
// is the instant of longitude L0 in the year of the k-th March equinox after
// that of 1999 (W = 0).
class XL
{
public:
    // Geometric heliocentric longitude of the Earth, n terms.
    static double E_Lon(double t, int n);
    // Geocentric longitude of the Moon, n terms (mean equinox of date).
    static double M_Lon(double t, int n);
    // Angular speeds, radians per century.
    static double E_v(double t);
    static double M_v(double t);
    // Apparent Moon-minus-Sun longitude (the nutation cancels).
    static double MS_aLon(double t, int Mn, int Sn);
    // Apparent longitude of the Sun.
    static double S_aLon(double t, int n);
    // Instants (centuries TT) at which MS_aLon / S_aLon reach W: accurate forms
    // (full lunar series, full solar longitude series) ...
    static double MS_aLon_t(double W);
    static double S_aLon_t(double W);
    // ... and fast forms for scans over many lunations or years.
    static double MS_aLon_t2(double W);
    static double S_aLon_t2(double W);
    // Illuminated fraction of the Moon's disc, 0 to 1.
    static double moonIll(double t);
};
