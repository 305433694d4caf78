// Rise, transit, set and twilight, against the published times and the Swiss
// Ephemeris's own rise and set search.
#include "calendar/astro/AstroTime.h"
#include "calendar/astro/TJD.h"
#include "calendar/astro/TSZJ.h"

#include "SwissEphFixture.h"

#include <QStringList>
#include <swephexp.h>

#include <cmath>

namespace {

constexpr double kDeg = kPi / 180;
constexpr double kZone8 = 1.0 / 3; // UTC+8 in days

// Day count of local noon of a civil date.
double dayCount(int y, int m, int d)
{
    return TJD::JD(y, m, d + 0.5) - kJ2000;
}

// Minutes since midnight of a "hh:mm:ss" text.
double minutesOf(const QString &text)
{
    const QStringList p = text.split(QLatin1Char(':'));
    return p.size() == 3 ? p[0].toInt() * 60 + p[1].toInt() + p[2].toInt() / 60.0 : -1;
}

TEST(TSZJTest, SunAt120East25NorthOnTheSolstices)
{
    // Published sunrise, transit, sunset for 120E 25N, UTC+8 (to the minute).
    struct Row
    {
        int y, m, d;
        const char *rise, *transit, *set; // hh:mm
    };
    const Row rows[] = {{2024, 6, 21, "05:11:00", "12:02:00", "18:53:00"},
                        {2024, 12, 21, "06:41:00", "11:58:00", "17:16:00"}};
    TSZJ z;
    for (const Row &r : rows) {
        z.calcRTS(dayCount(r.y, r.m, r.d), 1, 120 * kDeg, 25 * kDeg, kZone8);
        EXPECT_EQ(std::lround(minutesOf(z.rts[0].s)), std::lround(minutesOf(r.rise))) << r.m;
        EXPECT_EQ(std::lround(minutesOf(z.rts[0].z)), std::lround(minutesOf(r.transit))) << r.m;
        EXPECT_EQ(std::lround(minutesOf(z.rts[0].j)), std::lround(minutesOf(r.set))) << r.m;
        EXPECT_NEAR(minutesOf(z.rts[0].sj), minutesOf(z.rts[0].j) - minutesOf(z.rts[0].s), 0.02);
        EXPECT_LT(minutesOf(z.rts[0].c), minutesOf(z.rts[0].s));
        EXPECT_GT(minutesOf(z.rts[0].h), minutesOf(z.rts[0].j));
    }
}

TEST(TSZJTest, HourAngleOfTheHorizon)
{
    TSZJ z;
    for (double lat : {-89.0, -45.0, 0.0, 30.0, 66.0, 89.0}) {
        z.fa = lat * kDeg;
        EXPECT_NEAR(z.getH(0, 0), kPi / 2, 1e-12) << lat;
    }
    z.fa = 80 * kDeg;
    EXPECT_EQ(z.getH(0, 20 * kDeg), kPi); // circumpolar
}

TEST(TSZJTest, RemarksOnEventsThatDoNotHappen)
{
    struct Row
    {
        double latitude;
        int m;
        const char *remarks;
    };
    const Row rows[] = {
        {0, 6, ""},
        {0, 12, ""},
        // The Sun dips to -6.6 degrees at 60N: civil twilight still ends.
        {60, 6, "無航海晨.無航海昏.無天文晨.無天文昏."},
        {70, 6, "無升起.無降落.無民用晨.無民用昏.無航海晨.無航海昏.無天文晨.無天文昏."},
        {50, 6, "無天文晨.無天文昏."},
    };
    TSZJ z;
    z.L = 10 * kDeg;
    for (const Row &r : rows) {
        z.fa = r.latitude * kDeg;
        const TMt t = z.St(dayCount(2024, r.m, 21) - z.L / k2Pi);
        EXPECT_EQ(t.sm, QString::fromUtf8(r.remarks)) << r.latitude << " " << r.m;
    }
}

class SwissRiseSetTest : public SwissEphFixture
{
protected:
    // UT Julian day of the first rise (or set) after jdUT.
    static double swissEvent(int body, int which, double jdUT, double lon, double lat)
    {
        double geo[3] = {lon, lat, 0}, t = 0;
        char err[AS_MAXCH];
        const int rc = swe_rise_trans(jdUT, body, nullptr, SEFLG_SWIEPH, which, geo, 1013.25, 10, &t, err);
        EXPECT_EQ(rc, 0) << err;
        return t;
    }
};

TEST_F(SwissRiseSetTest, SunAndMoonAcrossAMonth)
{
    // Beijing (116.4E, 39.9N), January 2024: every sunrise and sunset within
    // half a minute, moonrise and moonset within a minute (Swiss Ephemeris
    // upper limb with standard refraction).
    const double lon = 116.4, lat = 39.9;
    TSZJ z;
    const double first = dayCount(2024, 1, 1);
    z.calcRTS(first, 31, lon * kDeg, lat * kDeg, kZone8);
    double sunWorst = 0, moonWorst = 0;
    int moonEvents = 0;
    for (int i = 0; i < 31; ++i) {
        const double midnightUT = first + i - 0.5 - kZone8 + kJ2000;
        const auto check = [&](int body, int which, const QString &text, double &worst) {
            const double ut = swissEvent(body, which, midnightUT, lon, lat);
            if (ut - midnightUT >= 1.0) { // no such event that local day
                EXPECT_EQ(text, QStringLiteral("--:--:--")) << i;
                return;
            }
            const double minutes = (ut - midnightUT) * 1440;
            EXPECT_NE(text, QStringLiteral("--:--:--")) << "day " << i << " body " << body << " at " << minutes;
            worst = std::max(worst, std::fabs(minutesOf(text) - minutes));
        };
        check(SE_SUN, SE_CALC_RISE, z.rts[i].s, sunWorst);
        check(SE_SUN, SE_CALC_SET, z.rts[i].j, sunWorst);
        check(SE_MOON, SE_CALC_RISE, z.rts[i].Ms, moonWorst);
        check(SE_MOON, SE_CALC_SET, z.rts[i].Mj, moonWorst);
        moonEvents += z.rts[i].Ms != QStringLiteral("--:--:--");
    }
    std::printf("rise/set against the Swiss Ephemeris: Sun %.2f min, Moon %.2f min\n", sunWorst, moonWorst);
    EXPECT_LT(sunWorst, 0.5);  // measured 0.08 min
    EXPECT_LT(moonWorst, 1.0); // measured 0.24 min
    EXPECT_GE(moonEvents, 29); // a lunar day is 24h50m: one or two days go without
}

TEST_F(SwissRiseSetTest, TransitsAndCivilTwilightAcrossAMonth)
{
    // Sun's transit, civil dawn and dusk (disc centre at -6 degrees, no
    // refraction) and the Moon's transit, every day of a month at places of
    // both hemispheres, to the minute.
    struct Place
    {
        double lon, lat, zoneHours;
        int y, m;
    };
    const Place places[] = {{116.4, 39.9, 8, 2024, 6}, {151.2, -33.9, 10, 2024, 1}, {-74.0, 40.7, -5, 2024, 12}};
    const int civil = SE_BIT_CIVIL_TWILIGHT;
    for (const Place &p : places) {
        const double sq = p.zoneHours / 24;
        TSZJ z;
        const double first = dayCount(p.y, p.m, 1);
        z.calcRTS(first, 28, p.lon * kDeg, p.lat * kDeg, sq);
        double worst = 0;
        for (int i = 0; i < 28; ++i) {
            const double midnightUT = first + i - 0.5 - sq + kJ2000;
            struct Event
            {
                int body, which;
                const QString &text;
            };
            const Event events[] = {{SE_SUN, SE_CALC_MTRANSIT, z.rts[i].z},
                                    {SE_SUN, SE_CALC_RISE | civil, z.rts[i].c},
                                    {SE_SUN, SE_CALC_SET | civil, z.rts[i].h},
                                    {SE_MOON, SE_CALC_MTRANSIT, z.rts[i].Mz}};
            for (const Event &e : events) {
                const double ut = swissEvent(e.body, e.which, midnightUT, p.lon, p.lat);
                if (ut - midnightUT >= 1.0) {
                    EXPECT_EQ(e.text, QStringLiteral("--:--:--")) << p.lon << " day " << i;
                    continue;
                }
                const double minutes = (ut - midnightUT) * 1440;
                const double d = std::fabs(minutesOf(e.text) - minutes);
                worst = std::max(worst, d);
                EXPECT_LT(d, 1.0) << p.lon << " day " << i << " body " << e.body << " event " << e.which << " "
                                  << e.text.toStdString() << " against " << minutes;
            }
        }
        std::printf("transits and twilight at %.1f %.1f: worst %.2f min\n", p.lon, p.lat, worst);
    }
}

TEST(TSZJTest, DayTableIsSizedToTheCount)
{
    TSZJ z;
    z.calcRTS(dayCount(2024, 1, 1), 5, 0, 0, 0);
    ASSERT_EQ(z.rts.size(), 31u); // a month's rows as before
    EXPECT_FALSE(z.rts[4].s.isEmpty());
    EXPECT_TRUE(z.rts[5].s.isEmpty());
    // More days than a month no longer writes past the table.
    z.calcRTS(dayCount(2024, 1, 1), 45, 0, 0, 0);
    ASSERT_EQ(z.rts.size(), 45u);
    EXPECT_FALSE(z.rts[44].s.isEmpty());
    z.calcRTS(dayCount(2024, 1, 1), -3, 0, 0, 0);
    EXPECT_EQ(z.rts.size(), 31u);
}

} // namespace
