// Accuracy of the truncated series and of the solvers against the Swiss
// Ephemeris (called directly, in TT, so that no Delta T model mixes in).
#include "calendar/astro/AstroSeries.h"
#include "calendar/astro/AstroTime.h"
#include "calendar/astro/XL.h"

#include "SwissEphFixture.h"

#include <QFileInfo>
#include <cmath>
#include <functional>

namespace {

constexpr double kDeg = kPi / 180;
const auto kSampleYears = {1800, 1850, 1900, 1950, 2000, 2024, 2050, 2100, 2150, 2199};

class SwissEphAccuracyTest : public SwissEphFixture
{
public:
    // Apparent geocentric longitude (true equinox of date) and its speed,
    // radians and radians per day, at the Julian day jdTT.
    static void swissLon(int body, double jdTT, double &lon, double &speed)
    {
        double xx[6];
        char err[AS_MAXCH];
        const int flags = SEFLG_SWIEPH | SEFLG_SPEED;
        const int got = swe_calc(jdTT, body, flags, xx, err);
        ASSERT_GE(got, 0) << err;
        ASSERT_TRUE(got & SEFLG_SWIEPH) << "the Swiss Ephemeris files are missing";
        lon = xx[0] * kDeg;
        speed = xx[3] * kDeg;
    }

    // Julian day TT near jdTT at which f (angle minus target, with its speed) is 0.
    static double solve(const std::function<void(double, double &, double &)> &f, double jdTT)
    {
        for (int i = 0; i < 6; ++i) {
            double value = 0, speed = 1;
            f(jdTT, value, speed);
            jdTT -= wrapPiLocal(value) / speed;
        }
        return jdTT;
    }

    static double wrapPiLocal(double x) { return std::remainder(x, 2 * kPi); }
};

// 1800-2200 in steps that walk through every season and lunar phase.
std::vector<double> sampleCenturies()
{
    std::vector<double> t;
    for (double d = 2378496.5 - kJ2000; d <= 2524593.5 - kJ2000; d += 97.123)
        t.push_back(d / 36525);
    return t;
}

// Worst difference in arcseconds between an apparent longitude of ours and
// the Swiss Ephemeris's over 1800-2200.
double worstLongitude(int body, const std::function<double(double)> &mine)
{
    double worst = 0;
    for (double t : sampleCenturies()) {
        double lon = 0, speed = 0;
        SwissEphAccuracyTest::swissLon(body, t * 36525 + kJ2000, lon, speed);
        worst = std::max(worst, std::fabs(std::remainder(mine(t) - lon, 2 * kPi)) * kArcsecPerRad);
    }
    return worst;
}

TEST_F(SwissEphAccuracyTest, SunAndMoonApparentLongitude)
{
    const double sun = worstLongitude(SE_SUN, [](double t) { return XL::S_aLon(t, -1); });
    std::printf("Sun apparent longitude, worst difference: %.3f arcsec\n", sun);
    EXPECT_LT(sun, 0.5); // measured 0.12"
    const double moon =
        worstLongitude(SE_MOON, [](double t) { return XL::M_Lon(t, -1) + moonAberrLon() + nutationLon(t); });
    std::printf("Moon apparent longitude, worst difference: %.3f arcsec\n", moon);
    EXPECT_LT(moon, 2.0); // measured 0.47"
}

// Swiss Ephemeris angle minus the target W at jd, with its speed: the Sun's
// apparent longitude, and the Moon-minus-Sun elongation.
void swissSunMinus(double W, double jd, double &v, double &s)
{
    SwissEphAccuracyTest::swissLon(SE_SUN, jd, v, s);
    v -= W;
}

void swissElongationMinus(double W, double jd, double &v, double &s)
{
    double sun = 0, sunSpeed = 0;
    SwissEphAccuracyTest::swissLon(SE_SUN, jd, sun, sunSpeed);
    SwissEphAccuracyTest::swissLon(SE_MOON, jd, v, s);
    v -= sun + W;
    s -= sunSpeed;
}

struct SolverWorst
{
    double accurate = 0; // accurate solver against the Swiss Ephemeris, seconds
    double fast = 0;     // fast solver against the accurate one, seconds
};

// Solves every target W with both solvers (centuries TT) and with the Swiss
// Ephemeris, whose angle minus the target (and its speed) `swissAngle` gives.
SolverWorst compareSolvers(const std::vector<double> &targets, double (*accurate)(double), double (*fast)(double),
                           const std::function<void(double W, double jd, double &v, double &s)> &swissAngle)
{
    SolverWorst worst;
    for (double W : targets) {
        const double mine = accurate(W) * 36525 + kJ2000;
        worst.fast = std::max(worst.fast, std::fabs(fast(W) * 36525 + kJ2000 - mine) * 86400);
        const double swiss =
            SwissEphAccuracyTest::solve([&](double jd, double &v, double &s) { swissAngle(W, jd, v, s); }, mine);
        worst.accurate = std::max(worst.accurate, std::fabs(mine - swiss) * 86400);
    }
    return worst;
}

// Solar-term targets W (every step-th of the 24) of the given years.
std::vector<double> solarTermTargets(std::initializer_list<int> years, int step)
{
    std::vector<double> targets;
    for (int year : years)
        for (int j = 0; j < 24; j += step)
            targets.push_back(2 * kPi * (year - 1999) + j * 15 * kDeg);
    return targets;
}

// New-moon targets (every step-th lunation of the given years), and the full
// moons after them when asked.
std::vector<double> lunationTargets(std::initializer_list<int> years, int step, bool full)
{
    std::vector<double> targets;
    for (int year : years) {
        const double first = std::floor(((year - 2000) * 365.2425 - 5.26) / 29.530589);
        for (double k = first; k < first + 13.5; k += step) {
            targets.push_back(2 * kPi * k);
            if (full)
                targets.push_back(2 * kPi * k + kPi);
        }
    }
    return targets;
}

TEST_F(SwissEphAccuracyTest, SolarTermInstants)
{
    const SolverWorst worst =
        compareSolvers(solarTermTargets(kSampleYears, 1), XL::S_aLon_t, XL::S_aLon_t2, swissSunMinus);
    std::printf("solar terms, worst difference: %.1f s\n", worst.accurate);
    EXPECT_LT(worst.accurate, 15); // measured 2.7 s
    std::printf("solar terms, fast form against the accurate one: %.1f s\n", worst.fast);
    EXPECT_LT(worst.fast, 600);
}

TEST_F(SwissEphAccuracyTest, NewAndFullMoonInstants)
{
    // Every lunation of the sample years (about 13 each), new and full moon.
    const SolverWorst worst =
        compareSolvers(lunationTargets(kSampleYears, 1, true), XL::MS_aLon_t, XL::MS_aLon_t2, swissElongationMinus);
    std::printf("new and full moons, worst difference: %.1f s\n", worst.accurate);
    EXPECT_LT(worst.accurate, 10); // measured 1.1 s
    // The fast form stays within a few minutes of the accurate one
    // (measured 198 s at worst).
    std::printf("new and full moons, fast form against the accurate one: %.1f s\n", worst.fast);
    EXPECT_LT(worst.fast, 300);
}

// The calendar tables span the years 1 to 3000: the solvers there, far from
// the theories' epoch, still in TT.
TEST_F(SwissEphAccuracyTest, SolversAcrossTheCalendarRange)
{
    const auto years = {1, 300, 700, 1000, 1300, 1600, 2500, 2800, 3000};
    const SolverWorst sun = compareSolvers(solarTermTargets(years, 3), XL::S_aLon_t, XL::S_aLon_t2, swissSunMinus);
    const SolverWorst moon =
        compareSolvers(lunationTargets(years, 3, false), XL::MS_aLon_t, XL::MS_aLon_t2, swissElongationMinus);
    std::printf("years 1-3000: solar terms %.1f s, new moons %.1f s\n", sun.accurate, moon.accurate);
    EXPECT_LT(sun.accurate, 60);  // measured 27.8 s
    EXPECT_LT(moon.accurate, 20); // measured 7.7 s
}

} // namespace
