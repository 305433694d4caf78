/*
 * Computes apparent longitudes of Sun and Moon and inverts them to find when they reach a target
 * angle. The solvers start from mean motion and then divide the remaining angle by a speed, with
 * series lengths chosen for accuracy or for quick scans. The longitudes are compared with W as
 * they are, so W must carry its whole turns.
 */
#include "calendar/astro/XL.h"

#include "calendar/astro/AstroSeries.h"
#include "calendar/astro/AstroTime.h"

#include <cmath>

namespace {

constexpr double kSynodicRate = 7771.37714500204; // mean elongation, radians per century
constexpr double kSolarRate = 628.3319653318;     // mean solar longitude, radians per century

} // namespace

double XL::E_Lon(double t, int n)
{
    return planetSeries(0, 0, t, n);
}

double XL::M_Lon(double t, int n)
{
    return moonSeries(0, t, n);
}

// Speed as a short series around the mean; the leading term alone moves it by 21, about 3 percent.
double XL::E_v(double t)
{
    const double f = 628.307585 * t;
    return 628.332 + 21 * std::sin(1.527 + f) + 0.44 * std::sin(1.48 + 2 * f) + 0.129 * std::sin(5.82 + f) * t +
           0.00055 * std::sin(4.21 + f) * t * t;
}

double XL::M_v(double t)
{
    double v = 8399.71 - 914 * std::sin(0.7848 + 8328.691425 * t + 0.0001523 * t * t);
    v -= 179 * std::sin(2.543 + 15542.7543 * t) + 160 * std::sin(0.1874 + 7214.0629 * t) +
         62 * std::sin(3.14 + 16657.3828 * t) + 34 * std::sin(4.827 + 16866.9323 * t) +
         22 * std::sin(4.9 + 23871.4457 * t) + 12 * std::sin(2.59 + 14914.4523 * t) +
         7 * std::sin(0.23 + 6585.7609 * t) + 5 * std::sin(0.9 + 25195.624 * t) + 5 * std::sin(2.32 - 7700.3895 * t) +
         5 * std::sin(3.88 + 8956.9934 * t) + 5 * std::sin(0.49 + 7771.3771 * t);
    return v;
}

// Adding pi turns the Earth's heliocentric longitude into the Sun's geocentric one. Terms common
// to both bodies can be left out, which S_aLon can't do.
double XL::MS_aLon(double t, int Mn, int Sn)
{
    return M_Lon(t, Mn) + moonAberrLon() - (E_Lon(t, Sn) + sunAberrLon(t) + kPi);
}

double XL::S_aLon(double t, int n)
{
    return E_Lon(t, n) + nutationLon(t) + sunAberrLon(t) + kPi;
}

// Inverts the mean elongation, then corrects three times with longer series. W = 0 starts at
// 1.08472 / 7771.377 centuries, about 5.1 days after J2000. The true speed is computed once, after
// the first correction has brought t close.
double XL::MS_aLon_t(double W)
{
    double v = kSynodicRate;
    double t = (W + 1.08472) / v;
    t += (W - MS_aLon(t, 3, 3)) / v;
    v = M_v(t) - E_v(t);
    t += (W - MS_aLon(t, 20, 10)) / v;
    t += (W - MS_aLon(t, -1, 60)) / v;
    return t;
}

// W = 0 starts near t = -0.00779, about 285 days before J2000. The short series comes first so
// that the full one is evaluated only once.
double XL::S_aLon_t(double W)
{
    double t = (W - 1.75347 - kPi) / kSolarRate;
    t += (W - S_aLon(t, 10)) / E_v(t);
    t += (W - S_aLon(t, -1)) / E_v(t);
    return t;
}

// Applies the largest periodic terms to the mean instant, then makes a single correction with 20
// lunar terms, a closed formula for the Sun and a shortened speed.
double XL::MS_aLon_t2(double W)
{
    double t = (W + 1.08472) / kSynodicRate;
    const double t2 = t * t;
    t -= (-0.00003309 * t2 + 0.10976 * std::cos(0.784758 + 8328.6914246 * t + 0.000152292 * t2) +
          0.02224 * std::cos(0.1874 + 7214.0628654 * t - 0.00021848 * t2) -
          0.03342 * std::cos(4.669257 + 628.307585 * t)) /
         kSynodicRate;
    const double sunLon = 4.8950632 + kSolarRate * t + 0.000005297 * t * t +
                          0.0334166 * std::cos(4.669257 + 628.307585 * t) +
                          0.0002061 * std::cos(2.67823 + 628.307585 * t) * t +
                          0.000349 * std::cos(4.6261 + 1256.61517 * t) - 20.5 / kArcsecPerRad;
    const double L = M_Lon(t, 20) - sunLon;
    const double v = 7771.38 - 914 * std::sin(0.7848 + 8328.691425 * t + 0.0001523 * t * t) -
                     179 * std::sin(2.543 + 15542.7543 * t) - 160 * std::sin(0.1874 + 7214.0629 * t);
    return t + (W - L) / v;
}

double XL::S_aLon_t2(double W)
{
    double t = (W - 1.75347 - kPi) / kSolarRate;
    t -= (0.000005297 * t * t + 0.0334166 * std::cos(4.669257 + 628.307585 * t) +
          0.0002061 * std::cos(2.67823 + 628.307585 * t) * t) /
         kSolarRate;
    // The arcsecond term takes the place of the nutation and aberration that S_aLon adds, and the
    // mean rate serves as speed.
    return t + (W - E_Lon(t, 8) - kPi + (20.5 + 17.2 * std::sin(2.1824 - 33.75705 * t)) / kArcsecPerRad) / kSolarRate;
}

double XL::moonIll(double t)
{
    constexpr double d2r = kPi / 180;
    const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
    const double Mp = (134.9634114 + 477198.8676313 * t + 0.008997 * t2 + t3 / 69699 - t4 / 14712000) * d2r;
    const double D = (297.8502042 + 445267.1115168 * t - 0.00163 * t2 + t3 / 545868 - t4 / 113065000) * d2r;
    const double M = (357.5291092 + 35999.0502909 * t - 0.0001536 * t2 + t3 / 24490000) * d2r;
    // i is the angle at the Moon between Sun and Earth: D near 0 gives i near pi and a fraction
    // near 0, D near pi gives i near 0 and a fraction near 1.
    const double i = kPi - D +
                     (-6.289 * std::sin(Mp) + 2.1 * std::sin(M) - 1.274 * std::sin(2 * D - Mp) -
                      0.658 * std::sin(2 * D) - 0.214 * std::sin(2 * Mp) - 0.11 * std::sin(D)) *
                         d2r;
    return (1 + std::cos(i)) / 2;
}
