/*
 * Decides from short trigonometric series whether a new moon brings a solar eclipse, and of what
 * kind. The entry routine picks the lunation, leaves early when the Moon is far from a node, then
 * refines the instant at which the elongation reaches a whole turn. From there it derives
 * latitude, distances and rates, reduces them to the least distance of the shadow axis from the
 * Earth's centre, and hands that to the classifier. The classifier only ever lowers the certainty
 * flag, so it has to be 1 beforehand.
 */
#include "calendar/astro/QuickEclipse.h"

#include "calendar/astro/AstroTime.h"

#include <cmath>

namespace {

struct Term
{
    double A, p, f, c2, c3;
};

// Moon's latitude (arcseconds) and distance (km, about 385001 km).
constexpr Term kLatitude[] = {
    {18461, 0.0571, 8433.46616, -0.64, -1},
    {1010, 2.413, 16762.1576, 0.88, 25},
    {1000, 5.44, -104.7747, 2.16, 26},
    {624, 0.915, 7109.2881, 0, 7},
    {199, 1.82, 15647.529, -2.8, -19},
    {167, 4.84, -1219.403, -1.5, -18},
    {117, 4.17, 23976.22, -1.3, 6},
    {62, 4.8, 25090.849, 2, 50},
    {33, 3.3, 15437.98, 2, 32},
    {32, 1.5, 8223.917, 4, 51},
    {30, 1, 6480.986, 0, 7},
    {16, 2.5, -9548.095, -3, -43},
    {15, 0.2, 32304.912, 0, 31},
    {12, 4, 7737.59, 0, 0},
    {9, 1.9, 15019.227, 0, 0},
    {8, 5.4, 8399.709, 0, 0},
    {8, 4.2, 23347.918, 0, 0},
    {7, 4.9, -1847.705, 0, 0},
    {7, 3.8, -16133.856, 0, 0},
    {7, 2.7, 14323.351, 0, 0},
};
constexpr Term kDistance[] = {
    {20905, 5.4971, 8328.691425, 1.52, 25},
    {3699, 4.9, 7214.06287, -2.18, -19},
    {2956, 0.972, 15542.75429, -0.66, 6},
    {570, 1.57, 16657.3828, 3, 50},
    {246, 5.69, -1114.6286, -3.7, -44},
    {205, 1.02, 14914.4523, -1, 6},
    {171, 3.33, 23871.4457, 1, 31},
    {152, 4.94, 6585.761, -2, -19},
    {130, 0.74, -7700.389, -2, -25},
    {109, 5.2, 7771.377, 0, 0},
    {105, 2.31, 8956.993, 1, 25},
    {80, 5.38, -8538.241, 2.8, 26},
    {49, 6.24, 628.302, 0, 0},
    {35, 2.7, 22756.817, -3, -13},
    {31, 4.1, 16171.056, -1, 6},
    {24, 1.7, 7842.365, -2, -19},
    {23, 3.9, 24986.074, 5, 75},
    {22, 0.4, 14428.126, -4, -38},
    {17, 2, 8399.679, 0, 0},
};

template <size_t N>
double sumTerms(const Term (&terms)[N], double t)
{
    // The last two coefficients of a term are stored enlarged by 1e4 and 1e8; this undoes it, so
    // -0.64 in the first latitude row acts as -0.000064 t squared.
    const double u2 = t * t / 10000, u3 = t * t * t / 100000000;
    double s = 0;
    for (const Term &x : terms)
        s += x.A * std::cos(x.p + x.f * t + x.c2 * u2 + x.c3 * u3);
    return s;
}

// Moon-minus-Sun elongation of the short theory, radians (t centuries).
double elongation(double t)
{
    const double t2 = t * t;
    const double S =
        22640 * std::cos(0.785 + 8328.6914 * t + 0.000152 * t2) + 4586 * std::cos(0.19 + 7214.063 * t - 0.000218 * t2) +
        2370 * std::cos(2.54 + 15542.754 * t - 0.00007 * t2) + 769 * std::cos(3.1 + 16657.383 * t) +
        666 * std::cos(1.5 + 628.302 * t) + 412 * std::cos(4.8 + 16866.93 * t) + 212 * std::cos(4.1 - 1114.63 * t) +
        205 * std::cos(0.2 + 6585.76 * t) + 192 * std::cos(4.9 + 23871.45 * t) + 165 * std::cos(2.6 + 14914.45 * t) +
        147 * std::cos(5.5 - 7700.39 * t) + 125 * std::cos(0.5 + 7771.38 * t) + 109 * std::cos(3.9 + 8956.99 * t) +
        55 * std::cos(5.6 - 1324.18 * t) + 45 * std::cos(0.9 + 25195.62 * t) + 40 * std::cos(3.8 - 8538.24 * t) +
        38 * std::cos(4.3 + 22756.82 * t) + 36 * std::cos(5.5 + 24986.07 * t) -
        6893 * std::cos(4.669257 + 628.3076 * t) - 72 * std::cos(4.6261 + 1256.62 * t) -
        43 * std::cos(2.67823 + 628.31 * t) * t + 21;
    // Whole turns are kept, because the caller compares the result with W, a multiple of 2 pi.
    return -1.084719 + 7771.377145013 * t - 0.0000331 * t2 + S / kArcsecPerRad;
}

// Sun's distance in Earth radii; tau Julian millennia.
double sunDistance(double tau)
{
    const double au =
        10001399 + 167070 * std::cos(3.098464 + 6283.07585 * tau) + 1396 * std::cos(3.0552 + 12566.1517 * tau) +
        10302 * std::cos(1.10749 + 6283.07585 * tau) * tau + 172 * std::cos(1.064 + 12566.152 * tau) * tau +
        436 * std::cos(5.785 + 6283.076 * tau) * tau * tau + 14 * std::cos(4.27 + 6283.08 * tau) * tau * tau * tau;
    // The series counts in 1e-7 AU; the factor leads through km to Earth radii, so 10000000
    // becomes about 23455.
    return au * 1.49597870691 * 10 / 6378.1366;
}

// The shadow tests on the least distance g of the axis from the Earth's centre.
void classify(TEclipseFeature &re, double g, double Rm, double Rs, double vL, double vR)
{
    const double k = 0.2725076, S = 109.1222, d = Rs - Rm;
    // f1 and f2 are the slopes of the penumbral and umbral cones, L1 and L2 their radii in the
    // plane through the Earth's centre. V is how far the umbra's tip stops short of that plane,
    // negative when it reaches beyond.
    const double f1 = (S + k) / d, L1 = k + Rm * f1;
    const double f2 = (S - k) / d, L2 = k - Rm * f2;
    const double e = 0.9972, V = Rm - k / f2;
    // Height of the surface under the axis above that plane; z0 > V means the umbra reaches the
    // ground before its tip.
    const double z0 = std::fabs(g) < 1 ? std::sqrt(1 - g * g) : 0;
    re.lx = z0 > V ? "T" : "A";
    const double ag = std::fabs(g), aL2 = std::fabs(L2);
    // L1 exceeds |L2|, so a, b, c, q never decrease and the first positive one names the band. An
    // axis distance of 1.2 with L1 = 0.54 and |L2| = 0.01 gives a < 0 and b = 0.19, hence "P".
    const double a = ag - (e + L1), b = ag - (e + aL2), c = ag - e, q = ag - (e - aL2);
    for (double x : {a, b, c, q})
        if (std::fabs(x) < 0.016)
            re.ac = 0;
    if (a > 0) {
        re.lx = "N";
    } else if (b > 0) {
        re.lx = "P";
    } else if (c > 0) {
        re.lx += "0";
    } else if (q > 0) {
        re.lx += "1";
    } else {
        if (std::fabs(V - z0) < 0.019)
            re.ac = 0;
        if (std::fabs(V) < z0) {
            // s is the change in the Moon's distance while the axis covers the half chord z0, so
            // e1 and e2 are V at the start and end of the central track. Both positive means
            // annular ends around a total middle.
            const double s = z0 * vR / vL / Rm, e1 = V - s, e2 = V + s;
            if (e1 > 0 && e2 > 0)
                re.lx = "H";
            else if (e1 > 0)
                re.lx = "H3";
            else if (e2 > 0)
                re.lx = "H2";
            if (std::fabs(e1) < 0.019 || std::fabs(e2) < 0.019)
                re.ac = 0;
        }
    }
}

} // namespace

TEclipseFeature quickEclipse(double jd)
{
    TEclipseFeature re;
    re.lx = "N";
    re.ac = 1;
    // Picks the lunation: a jd from -8 to about 21.5 gives W = 0 and a mean new moon 5.1 days
    // after J2000.
    const double W = std::floor((jd + 8) / 29.5306) * k2Pi;
    double t = (W + 1.08472) / 7771.37714500204;
    re.jd = re.jdSuo = 36525 * t;
    const double t2 = t * t;
    const double F = (93.2720993 + 483202.0175273 * t - 0.0034029 * t2 - t2 * t / 3526000 + t2 * t2 / 863310000) * kPi /
                     180;
    // Beyond about 23.6 degrees from a node the result stays "N" with ac 1, and jd remains the
    // mean new moon, not the refined one.
    if (std::fabs(std::sin(F)) > 0.4)
        return re;

    t -= (0.10976 * std::cos(0.785 + 8328.6914 * t) - 0.0000331 * t * t) / 7771;
    const double D = elongation(t);
    // One Newton step; the divisor approximates the rate of elongation(), and the rough correction
    // above brings t close enough for a single step.
    t += (W - D) / (7771.38 - 914 * std::sin(0.7848 + 8328.691425 * t + 0.0001523 * t * t) -
                    179 * std::sin(2.543 + 15542.7543 * t) - 160 * std::sin(0.1874 + 7214.0629 * t));
    re.jd = re.jdSuo = jd = 36525 * t;

    const double B = sumTerms(kLatitude, t) / kArcsecPerRad;
    const double Rm = (385001 + sumTerms(kDistance, t)) / 6378.1366;
    const double Rs = sunDistance(jd / 365250);

    t = jd / 36525;
    const double vL = (7771 - 914 * std::sin(0.785 + 8328.6914 * t) - 179 * std::sin(2.543 + 15542.7543 * t) -
                       160 * std::sin(0.187 + 7214.0629 * t)) /
                      36525;
    const double vB = (-755 * std::sin(0.057 + 8433.4662 * t) - 82 * std::sin(2.413 + 16762.1576 * t)) / 36525;
    const double vR = (-27299 * std::sin(5.497 + 8328.691425 * t) - 4184 * std::sin(4.9 + 7214.06287 * t) -
                       7204 * std::sin(0.972 + 15542.75429 * t)) /
                      36525;
    // The Moon's path is tilted by vB, so its offset at conjunction is shortened to the
    // perpendicular distance from the centre.
    const double g = Rm * std::sin(B) * vL / std::sqrt(vL * vL + vB * vB);
    classify(re, g, Rm, Rs, vL, vR);
    return re;
}
