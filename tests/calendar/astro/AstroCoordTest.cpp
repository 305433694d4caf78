// Frames, reductions, sidereal time, parallax and the angle texts.
#include "calendar/astro/AngleText.h"
#include "calendar/astro/AstroCoord.h"
#include "calendar/astro/AstroTime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double deg = kPi / 180;

TEST(AstroCoordTest, Reductions)
{
    EXPECT_DOUBLE_EQ(wrapPi(kPi), kPi);
    EXPECT_DOUBLE_EQ(wrapPi(-kPi), kPi);
    EXPECT_NEAR(wrapPi(3 * kPi + 0.1), -kPi + 0.1, 1e-12);
    EXPECT_NEAR(wrap2Pi(-0.1), k2Pi - 0.1, 1e-15);
    EXPECT_NEAR(wrap2Pi(5 * kPi), kPi, 1e-12);
}

TEST(AstroCoordTest, EquatorToHorizonAtLatitude40)
{
    // Azimuth from the south point toward the west; gst + L - ra is the hour angle.
    struct Row
    {
        double hourAngle, dec, azimuth, altitude;
    };
    const Row rows[] = {{0, 0, 0, 50}, {90, 0, 90, 0}, {0, 60, 180, 70}, {-90, 0, 270, 0}};
    const double L = 1.0, gst = 2.0; // any place and instant
    for (const Row &r : rows) {
        const r3 h = equToHorizon({gst + L - r.hourAngle * deg, r.dec * deg, 1}, L, 40 * deg, gst);
        EXPECT_NEAR(wrapPi(h.lon - r.azimuth * deg), 0, 1e-9) << r.hourAngle << " " << r.dec;
        EXPECT_NEAR(h.lat, r.altitude * deg, 1e-9) << r.hourAngle << " " << r.dec;
    }
}

TEST(AstroCoordTest, EclipticEquatorRoundTripAndRectangular)
{
    const double E = 23.44 * deg;
    const r3 ecl{1.2, 0.3, 2.5};
    const r3 equ = rotateSph(ecl, E);
    // Published: the equinoctial colure stays, and the ecliptic pole goes to dec 90 - E.
    const r3 pole = rotateSph({0, kPi / 2 - 1e-12, 1}, E);
    EXPECT_NEAR(pole.lat, kPi / 2 - E, 1e-9);
    const r3 back = rotateSph(equ, -E);
    EXPECT_NEAR(back.lon, ecl.lon, 1e-12);
    EXPECT_NEAR(back.lat, ecl.lat, 1e-12);
    const r3 s = rectToSph(sphToRect(ecl));
    EXPECT_NEAR(s.lon, 1.2, 1e-12);
    EXPECT_NEAR(s.lat, 0.3, 1e-12);
    EXPECT_NEAR(s.r, 2.5, 1e-12);
}

TEST(AstroCoordTest, ObliquityAndSiderealTime)
{
    EXPECT_NEAR(meanObliquity(0), 84381.406 / kArcsecPerRad, 1e-15);
    // Meeus ex. 12.a: 1987-04-10 0h UT, mean sidereal time 13h10m46.3668s;
    // tolerance 0.01 s of time.
    const double u = 2446895.5 - kJ2000;
    const double gmst = wrap2Pi(siderealTime(u, 55.0 / 86400)) * 12 / kPi * 3600;
    EXPECT_NEAR(gmst, 13 * 3600 + 10 * 60 + 46.3668, 0.01);
}

TEST(AstroCoordTest, ParallacticAngleAndSiderealTimeFromTT)
{
    // On the meridian the angle is 0 south of the zenith and pi north of it;
    // six hours west at the equator, for a body on the equator, 90 degrees.
    const double L = 0.5, s = 1.0;
    EXPECT_NEAR(parallacticAngle(s, L, 40 * deg, s + L, 10 * deg), 0, 1e-12);
    EXPECT_NEAR(parallacticAngle(s, L, 40 * deg, s + L, 70 * deg), kPi, 1e-12);
    EXPECT_NEAR(parallacticAngle(s, L, 0, s + L - kPi / 2, 0), kPi / 2, 1e-12);
    const double d = 8938.25, dt = deltaTDays(d);
    EXPECT_DOUBLE_EQ(siderealTimeTT(d), siderealTime(d - dt, dt));
}

TEST(AstroCoordTest, TopocentricUnitsAndParallax)
{
    // Below 500 the distance is in AU, from 500 on in km; the observer sits
    // on the equator under the body (hour angle 0).
    r3 nearBody{0, 0, 500};
    toTopocentric(nearBody, 0, 0, 0);
    EXPECT_NEAR(nearBody.r, kEarthRadius - 500, 1e-6);
    r3 sunLike{0, 0, 499};
    toTopocentric(sunLike, 0, 0, 0);
    EXPECT_NEAR(sunLike.r, 499 - kEarthRadius / kAU, 1e-9);
    // The Moon at 384400 km setting in the west (hour angle 90 degrees) is
    // pushed further west by its horizontal parallax, 57.04 arcminutes.
    r3 moon{0, 0, 384400};
    toTopocentric(moon, kPi / 2, 0, 0);
    EXPECT_NEAR(wrapPi(moon.lon) * 180 / kPi * 60, -57.04, 0.05);
    // Saemundsson's refraction for a true altitude of 0: 29.0 arcminutes;
    // at 45 degrees about one arcminute.
    EXPECT_NEAR(refraction(0) * 180 / kPi * 60, 29.0, 0.1);
    EXPECT_NEAR(refraction(45 * deg) * 180 / kPi * 60, 1.0, 0.05);
}

TEST(AngleTextTest, DegreesHoursAndSeconds)
{
    EXPECT_EQ(angleToText2(false, 12.3456 * deg), QStringLiteral("  12°20'44.16\""));
    EXPECT_EQ(angleToText2(false, -0.5 * deg), QStringLiteral("-  0°30'00.00\""));
    EXPECT_EQ(angleToText(true, 2, kPi), QStringLiteral("  12h 00m00.00s"));
    EXPECT_EQ(angleToText(false, 0, 10.5 * deg), QStringLiteral("  10°30'00"));
    // 59.9999" rounds up through the minutes into the degrees.
    EXPECT_EQ(angleToText2(false, (1 - 0.0000001 / 3600) * deg), QStringLiteral("   1°00'00.00\""));
    EXPECT_EQ(angleToDegMin(-23.9999 * deg), QStringLiteral("- 24°00'"));
    EXPECT_EQ(angleToDegMin(5.25 * deg), QStringLiteral("+  5°15'"));
    EXPECT_EQ(secondsToText(2, 0, 125.456), QStringLiteral("2'5.46\""));
    EXPECT_EQ(secondsToText(2, 1, -196.8), QStringLiteral("-3分16.80秒"));
    EXPECT_EQ(secondsToText(1, 2, 59.97), QStringLiteral("0m60.0s")); // not carried
}

TEST(AstroCoordTest, QuickSunriseAndPolarNight)
{
    // 2024-06-21 at 120E 25N: sunrise 05:11 zone time (UTC+8), sunset 18:53.
    const double d = 2460483.0 - kJ2000;
    const double rise = sunRiseSetQuick(d, 120 * deg, 25 * deg, -1);
    const double set = sunRiseSetQuick(d, 120 * deg, 25 * deg, 1);
    const auto minutes = [](double ut) { return std::fmod(ut + 0.5 + 8.0 / 24, 1.0) * 1440; };
    EXPECT_NEAR(minutes(rise), 5 * 60 + 11, 1.5);
    EXPECT_NEAR(minutes(set), 18 * 60 + 53, 1.5);
    EXPECT_EQ(sunRiseSetQuick(d, 0, 80 * deg, -1), 0); // midnight sun
}

} // namespace
