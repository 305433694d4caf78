// The generated series tables and the series, corrections and solvers.
#include "calendar/astro/AstroSeries.h"
#include "calendar/astro/AstroSeriesData.h"
#include "calendar/astro/AstroTime.h"
#include "calendar/astro/XL.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Rounds x to the number of decimals that `published` is written with.
double roundLike(double x, int decimals)
{
    const double f = std::pow(10.0, decimals);
    return std::round(x * f) / f;
}

struct TermRow
{
    int coordinate, index;
    double value[6];
    int decimals[6];
};

TEST(AstroSeriesDataTest, MoonFirstTermsToThePublishedDigits)
{
    // First lunar terms (A, C0..C4) as published with the engine's lunar
    // series form; each value must round to the digits given.
    const TermRow rows[] = {
        {0, 0, {22639.586, 0.78475822, 8328.691424623, 1.5229241, 25.0719, -0.123598}, {3, 8, 9, 7, 4, 6}},
        {1, 0, {18461.24, 0.05710892, 8433.466157492, -0.6400617, -0.5345, -0.00294}, {2, 8, 9, 7, 4, 5}},
        {2, 0, {385000.51, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}},
        {2, 1, {20905.354, 5.4971472, 8328.691424623, 1.522924, 25.0719, -0.1236}, {3, 7, 9, 6, 4, 4}},
    };
    for (const TermRow &r : rows) {
        const double *term = MoonTables[r.coordinate][0].data + 6 * r.index;
        for (int k = 0; k < 6; ++k)
            EXPECT_DOUBLE_EQ(roundLike(term[k], r.decimals[k]), r.value[k])
                << "coordinate " << r.coordinate << " term " << r.index << " value " << k;
    }
    // Term counts per coordinate and power of t.
    const int lengths[3][4] = {{2652, 894, 204, 12}, {1236, 270, 72, 0}, {1326, 312, 72, 0}};
    for (int c = 0; c < 3; ++c)
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(MoonTables[c][p].length, lengths[c][p]) << c << " " << p;
    EXPECT_EQ(MoonSeriesCount[0], 4);
    EXPECT_EQ(MoonSeriesCount[1], 3);
    EXPECT_EQ(MoonSeriesCount[2], 3);
    // Largest terms first, so that taking the first n takes the largest.
    for (int c = 0; c < 3; ++c)
        for (int p = 0; p < MoonSeriesCount[c]; ++p)
            for (int j = 6; j < MoonTables[c][p].length; j += 6)
                ASSERT_GE(MoonTables[c][p].data[j - 6], MoonTables[c][p].data[j]) << c << " " << p << " " << j;
}

TEST(AstroSeriesDataTest, PlanetTablesLayoutAndEarthRows)
{
    const int lengths[8] = {2666, 1823, 1094, 3287, 3923, 6536, 3122, 746};
    const double divisors[8] = {1e10, 1e9, 1e9, 1e9, 1e8, 1e8, 1e8, 1e8};
    for (int b = 0; b < 8; ++b) {
        const double *F = PlanetTables[b].data;
        EXPECT_EQ(PlanetTables[b].length, lengths[b]);
        EXPECT_EQ(F[0], divisors[b]);
        EXPECT_EQ(F[1], 20);
        EXPECT_EQ(F[19], lengths[b]);
        for (int k = 1; k < 19; ++k)
            EXPECT_LE(F[k], F[k + 1]) << b << " " << k;
    }
    const double *E = PlanetTables[0].data;
    const auto start = [E](int k) { return static_cast<int>(E[1 + k]); };
    // The Earth's counts: L0..L5, B0..B5, R0..R5.
    const int counts[18] = {186, 114, 60, 8, 4, 4, 23, 3, 1, 0, 0, 0, 236, 142, 85, 5, 9, 2};
    for (int k = 0; k < 18; ++k)
        EXPECT_EQ((start(k + 1) - start(k)) / 3, counts[k]) << k;
    // Telling rows of VSOP87D as stored (amplitude x 1e10).
    struct Row
    {
        int position;
        double A, B, C;
    };
    const Row rows[] = {
        {start(0), 17534704567, 0, 0},
        {start(0) + 3, 334165646, 4.669256804, 6283.075849991},
        {start(0) + 6, 3489428, 4.6261024, 12566.1517},
        {start(1), 62833196674749, 0, 0},
        {start(12), 10001398880, 0, 0},
        {start(6), 27962, 3.1987, 84334.66158},
    };
    for (const Row &r : rows) {
        EXPECT_DOUBLE_EQ(E[r.position], r.A) << r.position;
        EXPECT_DOUBLE_EQ(E[r.position + 1], r.B) << r.position;
        EXPECT_DOUBLE_EQ(E[r.position + 2], r.C) << r.position;
    }
}

TEST(AstroSeriesTest, EarthLongitudeAndTermCounts)
{
    EXPECT_NEAR(XL::E_Lon(0, -1), 1.75192, 5e-6);
    // n = 0 takes no power-0 term and one term of each higher series.
    const double *E = PlanetTables[0].data;
    const double t = 0.37, tau = t / 10;
    double expected = 0, p = tau;
    for (int i = 1; i < 6; ++i, p *= tau) {
        const int j = static_cast<int>(E[1 + i]);
        expected += E[j] * std::cos(E[j + 1] + E[j + 2] * tau) * p;
    }
    expected /= E[0];
    expected += (-0.0728 - 2.7702 * tau - 1.1019 * tau * tau - 0.0996 * tau * tau * tau) / kArcsecPerRad;
    EXPECT_NEAR(planetSeries(0, 0, t, 0), expected, 1e-12);
    // More terms converge on the full series: 10 terms are within 20", 60 within 1".
    const double full = XL::E_Lon(t, -1);
    EXPECT_NEAR(XL::E_Lon(t, 10), full, 20 / kArcsecPerRad);
    EXPECT_NEAR(XL::E_Lon(t, 60), full, 1 / kArcsecPerRad);
    // The Earth-Sun distance at J2000: 0.98332 AU (perihelion season).
    EXPECT_NEAR(planetSeries(0, 2, 0, -1), 0.983328, 1e-5);
}

TEST(AstroSeriesTest, MoonAfterTheYear3000GainsTheExtraTerm)
{
    // At t = 10 exactly the extra term is absent; just after it starts at -0.866".
    const double at = moonSeries(0, 10, 20);
    const double after = moonSeries(0, std::nextafter(10.0, 11.0), 20);
    EXPECT_NEAR((after - at) * kArcsecPerRad, -0.866, 1e-3);
    // Distance at J2000 about 402,450 km (Moon near apogee on 2000-01-01).
    EXPECT_NEAR(moonSeries(2, 0, -1), 402448, 100);
}

TEST(AstroSeriesTest, NutationAgainstPublishedValue)
{
    // Meeus ex. 22.a, 1987-04-10 0h TD: dpsi = -3.788", deps = +9.443"; the
    // ten-term series is good to about 0.1".
    const double t = (2446895.5 - kJ2000) / 36525;
    const TNutation n = nutation(t);
    EXPECT_NEAR(n.dL * kArcsecPerRad, -3.788, 0.15);
    EXPECT_NEAR(n.dE * kArcsecPerRad, 9.443, 0.15);
    EXPECT_DOUBLE_EQ(nutationLon(t), n.dL);
    EXPECT_NEAR(sunAberrLon(0) * kArcsecPerRad, -20.49552 * (1 + 0.016708634 * std::cos(-0.043126)), 1e-9);
    EXPECT_EQ(lunationIndex(5.26), 0);
    EXPECT_EQ(lunationIndex(-8.1), -1);
}

TEST(XLTest, SolversAtThePublishedInstants)
{
    // New moon of 2000-01-06 18:14 UT: t = 0.000144017 centuries, day count 5.26021.
    const double newMoon = XL::MS_aLon_t(0);
    EXPECT_NEAR(newMoon, 0.000144017, 5e-10);
    EXPECT_NEAR(newMoon * 36525, 5.26021, 1e-5);
    const double ut = newMoon * 36525 - deltaTDays(newMoon * 36525);
    EXPECT_NEAR(std::fmod(ut + 0.5, 1.0) * 1440, 18 * 60 + 14, 1.0);
    // The fast form lies 1.3 minutes later.
    EXPECT_NEAR((XL::MS_aLon_t2(0) - newMoon) * 36525 * 1440, 1.3, 0.1);
    // March equinoxes of 1999 and 2000.
    EXPECT_NEAR(XL::S_aLon_t(0) * 36525, -286.426, 1e-3);
    EXPECT_NEAR(XL::S_aLon_t(2 * kPi) * 36525 + kJ2000, 2451623.8169, 1e-4);
    // The solvers reach their targets.
    EXPECT_NEAR(XL::S_aLon(XL::S_aLon_t(2 * kPi * 25 + 1), -1), 2 * kPi * 25 + 1, 1e-8);
    EXPECT_NEAR(XL::MS_aLon(XL::MS_aLon_t(2 * kPi * 300 + kPi), -1, 60), 2 * kPi * 300 + kPi, 5e-7);
}

TEST(XLTest, MoonIlluminationAtNewAndFullMoon)
{
    EXPECT_LT(XL::moonIll(XL::MS_aLon_t(0)), 0.000001);
    EXPECT_GT(XL::moonIll(XL::MS_aLon_t(kPi)), 0.99999);
    EXPECT_NEAR(XL::moonIll(XL::MS_aLon_t(kPi / 2)), 0.5, 0.02); // first quarter
}

TEST(AstroSeriesTest, LoadSeriesCopiesUpToTheLastIndex)
{
    std::vector<double> a{9, 9, 9, 9, 9, 9, 9, 9};
    loadSeries(PlanetTables[0].data, 20, a);
    ASSERT_EQ(a.size(), 21u);
    EXPECT_EQ(a[0], 1e10);
    EXPECT_EQ(a[20], 17534704567.0);
}

} // namespace
