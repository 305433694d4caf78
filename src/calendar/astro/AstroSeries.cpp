#include "calendar/astro/AstroSeries.h"

#include "calendar/astro/AstroSeriesData.h"
#include "calendar/astro/AstroTime.h"

#include <algorithm>
#include <cmath>

namespace {

// Fixed corrections of Mercury .. Neptune: L and B in arcseconds, R in 1e-6 AU.
constexpr double kPlanetCorrections[7][3] = {
    {-0.08631, 0.00039, -0.00008}, {-0.07447, 0.00006, 0.00017}, {-0.07135, -0.00026, -0.00176},
    {-0.20239, 0.00273, -0.00347}, {-0.25486, 0.00276, 0.42926}, {0.24588, 0.00345, -14.46266},
    {-0.95116, 0.02481, 58.30651},
};

// Ten largest terms of the IAU 1980 nutation: argument c0 + c1 t + c2 t^2,
// amplitudes in 0.01 arcsecond for longitude (a) and obliquity (b).
struct NutationRow
{
    double c0, c1, c2, a, b;
};
constexpr NutationRow kNutation[10] = {
    {2.1824, -33.75705, 0.000036, -1720, 920},
    {3.5069, 1256.66393, 0.000011, -132, 57},
    {1.3375, 16799.4182, -0.000051, -23, 10},
    {4.3649, -67.5141, 0.000072, 21, -9},
    {0.04, -628.302, 0, -14, 0},
    {2.36, 8328.691, 0, 7, 0},
    {3.46, 1884.966, 0, -5, 2},
    {5.44, 16833.175, 0, -4, 2},
    {3.69, 25128.11, 0, -3, 0},
    {3.55, 628.362, 0, 2, 0},
};

double earthCorrection(int coordinate, double tau)
{
    const double tau2 = tau * tau, tau3 = tau2 * tau;
    switch (coordinate) {
    case 0: return (-0.0728 - 2.7702 * tau - 1.1019 * tau2 - 0.0996 * tau3) / kArcsecPerRad;
    case 1: return (0.0004 * tau + 0.0004 * tau2 - 0.0026 * tau3) / kArcsecPerRad;
    default: return (-0.0020 + 0.0044 * tau + 0.0213 * tau2 - 0.0250 * tau3) / 1000000;
    }
}

double planetCorrection(int body, int coordinate, double tau)
{
    const double c = kPlanetCorrections[body - 1][coordinate];
    if (coordinate == 0)
        return (-3 * tau + c) / kArcsecPerRad;
    return coordinate == 1 ? c / kArcsecPerRad : c / 1000000;
}

} // namespace

double planetSeries(int body, int coordinate, double t, int n)
{
    const double *F = PlanetTables[body].data;
    const auto start = [F](int k) { return static_cast<int>(F[1 + k]); };
    const double tau = t / 10;
    const int first = 6 * coordinate;
    const int N0 = start(first + 1) - start(first);
    double v = 0, p = 1;
    // Series i is the coefficient of tau^i: the power moves on past an empty
    // series too, or every later series would take a power too low.
    for (int i = 0; i < 6; ++i, p *= tau) {
        const int n1 = start(first + i), n2 = start(first + i + 1);
        if (n1 == n2)
            continue;
        int N = n2;
        if (n >= 0 && N0 > 0) {
            N = static_cast<int>(std::floor(3.0 * n * (n2 - n1) / N0 + 0.5)) + n1 + (i > 0 ? 3 : 0);
            N = std::min(N, n2);
        }
        double s = 0;
        for (int j = n1; j < N; j += 3)
            s += F[j] * std::cos(F[j + 1] + F[j + 2] * tau);
        v += s * p;
    }
    v /= F[0];
    return v + (body == 0 ? earthCorrection(coordinate, tau) : planetCorrection(body, coordinate, tau));
}

r3 earthLBR(double t, int nL, int nB, int nR)
{
    return {planetSeries(0, 0, t, nL), planetSeries(0, 1, t, nB), planetSeries(0, 2, t, nR)};
}

double moonSeries(int coordinate, double t, int n)
{
    const double t2 = t * t, t3 = t2 * t, t4 = t3 * t, t5 = t4 * t;
    double v = 0;
    if (coordinate == 0) {
        // Mean longitude W1 and the precession from the departure point of J2000.
        v = (3.81034409 + 8399.684730072 * t - 3.319e-05 * t2 + 3.11e-08 * t3 - 2.033e-10 * t4) * kArcsecPerRad +
            5028.792262 * t + 1.1124406 * t2 + 0.00007699 * t3 - 0.000023479 * t4 - 0.0000000178 * t5;
        if (t > 10) {
            const double u = t - 10;
            v += -0.866 + 1.43 * u + 0.054 * u * u;
        }
    }
    const double a2 = t2 / 10000, a3 = t3 / 100000000, a4 = t4 / 100000000;
    const SeriesTable *series = MoonTables[coordinate];
    const int L0 = series[0].length;
    const double n6 = n < 0 ? L0 : 6.0 * n;
    double tn = 1;
    for (int i = 0; i < MoonSeriesCount[coordinate]; ++i, tn *= t) {
        const double *F = series[i].data;
        const int Li = series[i].length;
        int N = static_cast<int>(std::floor(n6 * Li / L0 + 0.5)) + (i > 0 ? 6 : 0);
        N = std::min(N, Li);
        double s = 0;
        for (int j = 0; j < N; j += 6)
            s += F[j] * std::cos(F[j + 1] + F[j + 2] * t + F[j + 3] * a2 + F[j + 4] * a3 + F[j + 5] * a4);
        v += s * tn;
    }
    return coordinate < 2 ? v / kArcsecPerRad : v;
}

r3 moonLBR(double t, int nL, int nB, int nR)
{
    return {moonSeries(0, t, nL), moonSeries(1, t, nB), moonSeries(2, t, nR)};
}

TNutation nutation(double t)
{
    TNutation r;
    for (int i = 0; i < 10; ++i) {
        const NutationRow &w = kNutation[i];
        const double arg = w.c0 + w.c1 * t + w.c2 * t * t;
        const double a = i == 0 ? w.a - 1.742 * t : w.a;
        r.dL += a * std::sin(arg);
        r.dE += w.b * std::cos(arg);
    }
    r.dL /= 100 * kArcsecPerRad;
    r.dE /= 100 * kArcsecPerRad;
    return r;
}

double nutationLon(double t)
{
    return nutation(t).dL;
}

double sunAberrLon(double t)
{
    const double e = 0.016708634 - 0.000042037 * t - 0.0000001267 * t * t;
    const double M = -0.043126 + 628.301955 * t - 0.000002732 * t * t;
    return -20.49552 * (1 + e * std::cos(M)) / kArcsecPerRad;
}

double moonAberrLat(double t)
{
    return 0.063 * std::sin(0.057 + 8433.4662 * t + 0.000064 * t * t) / kArcsecPerRad;
}

double lunationIndex(double d)
{
    return std::floor((d + 8) / 29.5306);
}

void loadSeries(const double *table, int lastIndex, std::vector<double> &a)
{
    a.assign(table, table + std::max(lastIndex + 1, 0));
}
