// Accuracy of the truncated series and of the solvers against the Swiss
// Ephemeris (called directly, in TT, so that no Delta T model mixes in).
#include "calendar/astro/AstroSeries.h"
#include "calendar/astro/AstroTime.h"
#include "calendar/astro/XL.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <QFileInfo>
#include <cmath>
#include <functional>

namespace {

constexpr double kDeg = kPi / 180;

class SwissEphAccuracyTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static char path[] = "/usr/share/libswe/ephe";
        swe_set_ephe_path(path);
    }
    static void TearDownTestSuite() { swe_close(); }

    // Apparent geocentric longitude (true equinox of date) and its speed,
    // radians and radians per day, at the Julian day jdTT.
    static void swissLon(int body, double jdTT, double& lon, double& speed)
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
    static double solve(const std::function<void(double, double&, double&)>& f, double jdTT)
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

TEST_F(SwissEphAccuracyTest, SunApparentLongitude)
{
    double worst = 0;
    for (double t : sampleCenturies()) {
        double lon = 0, speed = 0;
        swissLon(SE_SUN, t * 36525 + kJ2000, lon, speed);
        worst = std::max(worst, std::fabs(wrapPiLocal(XL::S_aLon(t, -1) - lon)) * kArcsecPerRad);
    }
    std::printf("Sun apparent longitude, worst difference: %.3f arcsec\n", worst);
    EXPECT_LT(worst, 0.5);  // measured 0.12"
}

TEST_F(SwissEphAccuracyTest, MoonApparentLongitude)
{
    double worst = 0;
    for (double t : sampleCenturies()) {
        double lon = 0, speed = 0;
        swissLon(SE_MOON, t * 36525 + kJ2000, lon, speed);
        const double mine = XL::M_Lon(t, -1) + moonAberrLon() + nutationLon(t);
        worst = std::max(worst, std::fabs(wrapPiLocal(mine - lon)) * kArcsecPerRad);
    }
    std::printf("Moon apparent longitude, worst difference: %.3f arcsec\n", worst);
    EXPECT_LT(worst, 2.0);  // measured 0.47"
}

TEST_F(SwissEphAccuracyTest, SolarTermInstants)
{
    double worst = 0, fastWorst = 0;
    for (int year : {1800, 1850, 1900, 1950, 2000, 2024, 2050, 2100, 2150, 2199}) {
        for (int j = 0; j < 24; ++j) {
            const double W = 2 * kPi * (year - 1999) + j * 15 * kDeg;
            const double mine = XL::S_aLon_t(W) * 36525 + kJ2000;
            fastWorst = std::max(fastWorst, std::fabs(XL::S_aLon_t2(W) * 36525 + kJ2000 - mine) * 86400);
            const double target = std::fmod(j * 15 * kDeg, 2 * kPi);
            const double swiss = solve([&](double jd, double& v, double& s) {
                swissLon(SE_SUN, jd, v, s);
                v -= target;
            }, mine);
            worst = std::max(worst, std::fabs(mine - swiss) * 86400);
        }
    }
    std::printf("solar terms, worst difference: %.1f s\n", worst);
    EXPECT_LT(worst, 15);  // measured 2.7 s
    std::printf("solar terms, fast form against the accurate one: %.1f s\n", fastWorst);
    EXPECT_LT(fastWorst, 600);
}

TEST_F(SwissEphAccuracyTest, NewAndFullMoonInstants)
{
    double worst = 0, fastWorst = 0;
    for (int k = -2481; k <= 2470; k += 37) {  // lunations from 1800 to 2200
        for (double phase : {0.0, kPi}) {
            const double W = 2 * kPi * k + phase;
            const double mine = XL::MS_aLon_t(W) * 36525 + kJ2000;
            fastWorst = std::max(fastWorst, std::fabs(XL::MS_aLon_t2(W) * 36525 + kJ2000 - mine) * 86400);
            const double swiss = solve([&](double jd, double& v, double& s) {
                double sun = 0, sunSpeed = 0;
                swissLon(SE_SUN, jd, sun, sunSpeed);
                swissLon(SE_MOON, jd, v, s);
                v -= sun + phase;
                s -= sunSpeed;
            }, mine);
            worst = std::max(worst, std::fabs(mine - swiss) * 86400);
        }
    }
    std::printf("new and full moons, worst difference: %.1f s\n", worst);
    EXPECT_LT(worst, 10);  // measured 1.9 s
    // The fast form stays within a few minutes of the accurate one (new
    // moons 170 s, full moons 222 s at worst).
    std::printf("new and full moons, fast form against the accurate one: %.1f s\n", fastWorst);
    EXPECT_LT(fastWorst, 300);
}

}  // namespace
