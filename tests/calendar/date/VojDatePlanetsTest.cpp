// Planets, houses, aspects and searches against direct Swiss Ephemeris calls.
#include "VojDateTestEnv.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <thread>

namespace {

class VojDatePlanets : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        EnsureDefaultZone();
        InitDateModule();
    }
};

double Separation(double a, double b)
{
    const double d = std::fabs(std::fmod(a - b + 540.0, 360.0) - 180.0);
    return d;
}

double DirectLongitude(double jdUT, int body)
{
    double x[6];
    char err[AS_MAXCH];
    swe_calc_ut(jdUT, body, SEFLG_SWIEPH | SEFLG_SPEED, x, err);
    return x[0];
}

} // namespace

// 2024-02-10 12:00 Taipei (04:00 UT): bodies and Placidus cusps agree with
// the library called directly at the same universal time (1e-9 degree).
TEST_F(VojDatePlanets, BodiesAndCuspsMatchTheLibrary)
{
    auto date = DateAt(2024, 2, 10, 12, 0, 0, true);
    const double jd = swe_julday(2024, 2, 10, 4.0, SE_GREG_CAL);
    EXPECT_NEAR(date->_JD_, jd, 1e-9);
    const int bodies[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, SE_CHIRON, SE_TRUE_NODE};
    for (int slot = 0; slot < 12; ++slot)
        EXPECT_NEAR(Separation(date->Planet[slot].Angle, DirectLongitude(jd, bodies[slot])), 0, 1e-9) << slot;
    double cusps[37], ascmc[10];
    swe_houses(jd, 25, 120, 'P', cusps, ascmc);
    for (int k = 1; k <= 12; ++k)
        EXPECT_NEAR(Separation(date->House[k].Angle, cusps[k]), 0, 1e-6) << k;
    EXPECT_NEAR(Separation(date->Planet[16].Angle, ascmc[0]), 0, 1e-6);
    EXPECT_NEAR(Separation(date->Planet[19].Angle, ascmc[1]), 0, 1e-6);
    EXPECT_DOUBLE_EQ(date->House[0].Angle, date->House[12].Angle);
    EXPECT_NEAR(Separation(date->Planet[12].Angle, date->Planet[11].Angle), 180, 1e-9);
    for (const TPlanet &p : date->Planet)
        EXPECT_GE(p.InHouse, 1);
}

// A moment read in local mean or true solar time is still computed at its
// real universal time: the zone clock minus the zone's offset.
TEST_F(VojDatePlanets, LocalClocksUseTheRealUniversalTime)
{
    for (TUseDateType type : {TUseDateType::Local, TUseDateType::TrueSun}) {
        auto date = DateAt(2024, 2, 10, 12, 0, 0, true);
        date->SetUseDateType(type);
        EXPECT_NEAR(date->_JD_, swe_julday(2024, 2, 10, 4.0, SE_GREG_CAL), 1e-9);
        EXPECT_NEAR(Separation(date->Planet[1].Angle, DirectLongitude(date->_JD_, SE_MOON)), 0, 1e-9);
    }
}

TEST_F(VojDatePlanets, HouseSystemLetters)
{
    auto date = DateAt(2024, 2, 10, 12, 0, 0, true);
    const double jd = date->_JD_;
    for (int sys : {0, 8, 12}) {
        date->SetHouseSys(sys);
        double cusps[37], ascmc[10];
        swe_houses(jd, 25, 120, HouseSystemLetters[sys], cusps, ascmc);
        EXPECT_NEAR(Separation(date->House[2].Angle, cusps[2]), 0, 1e-6) << sys;
    }
}

// A solar return reproduces the natal Sun within one arc second.
TEST_F(VojDatePlanets, SolarReturnWithinOneArcSecond)
{
    auto natal = DateAt(1990, 6, 15, 8, 30, 0, true);
    auto now = DateAt(2024, 1, 1, 0, 0, 0, false);
    const double back = now->AccSolarReturn(*natal, 2024);
    ASSERT_NE(back, SearchNotFound);
    const double jd = back - now->ZoneOffset() + DayNumberEpochJulianDay;
    EXPECT_NEAR(Separation(DirectLongitude(jd, SE_SUN), natal->Planet[0].Angle) * 3600, 0, 1.0);
    TWord y, m, d;
    DecodeDayNumber(back, y, m, d);
    EXPECT_EQ(std::tuple(y, m), std::tuple(2024, 6));
}

TEST_F(VojDatePlanets, LunarReturnAndBoundedSearches)
{
    auto natal = DateAt(1990, 6, 15, 8, 30, 0, true);
    auto now = DateAt(2024, 1, 1, 0, 0, 0, true);
    const double back = now->AccLunarReturn(*natal, 2024, 3);
    ASSERT_NE(back, SearchNotFound);
    const double jd = back - now->ZoneOffset() + DayNumberEpochJulianDay;
    EXPECT_NEAR(Separation(DirectLongitude(jd, SE_MOON), natal->Planet[1].Angle), 0, 0.001);
    // An angle no body ever reaches ends the search with the sentinel.
    EXPECT_EQ(now->AccSolarJD(2460310.5, 400, false), SearchNotFound);
    EXPECT_EQ(now->AccLunarJD(2460310.5, -5, false), SearchNotFound);
    EXPECT_EQ(now->AccSolarSeatDate(400), SearchNotFound);
}

// The Sun stands over a compass angle at the instant the search answers (on
// the date's clock): the horizon system's first cusp minus the Sun's
// longitude, both taken from the library at that universal time.
TEST_F(VojDatePlanets, SolarSeatDateUsesTheUniversalInstant)
{
    auto date = DateAt(2024, 2, 10, 12, 0, 0, true);
    for (double angle : {45.0, 100.0, 300.0}) {
        const double found = date->AccSolarSeatDate(angle);
        ASSERT_NE(found, SearchNotFound) << angle;
        const double q = found - date->ZoneOffset() + DayNumberEpochJulianDay;
        EXPECT_GT(q, date->_JD_);
        EXPECT_LT(q, date->_JD_ + 1.01);
        double cusps[37], ascmc[10];
        swe_houses(q, 25, 120, 'H', cusps, ascmc);
        double diff = cusps[1] - DirectLongitude(q, SE_SUN);
        if (diff < 0)
            diff += 360;
        EXPECT_NEAR(diff, angle, 0.01) << angle;
    }
    // Every angle of the turn within a day of the date, the one just passed
    // nearly a whole day on.
    double cusps[37], ascmc[10];
    swe_houses(date->_JD_, 25, 120, 'H', cusps, ascmc);
    const double atStart = std::fmod(cusps[1] - DirectLongitude(date->_JD_, SE_SUN) + 360, 360);
    for (double angle = 0; angle < 360; angle += 7.5) {
        const double found = date->AccSolarSeatDate(angle);
        ASSERT_NE(found, SearchNotFound) << angle;
        const double days = found - date->ZoneOffset() + DayNumberEpochJulianDay - date->_JD_;
        EXPECT_GT(days, 0) << angle;
        EXPECT_LT(days, 1.01) << angle;
    }
    const double passed = date->AccSolarSeatDate(std::fmod(atStart + 359.9, 360));
    EXPECT_GT(passed - date->ZoneOffset() + DayNumberEpochJulianDay - date->_JD_, 0.95);
}

// The first crossing after the start, wherever it lies: an angle the body
// passed just before the start is a whole turn away (more than 361 days for
// the Sun), one reached within the first coarse step is not stepped over,
// 0 degrees is approached through 359, and a body standing on the angle at
// the start reaches it there. Against the library's own crossing searches,
// one second.
TEST_F(VojDatePlanets, LongitudeSearchesFindTheFirstCrossingAfterTheStart)
{
    const double jd1 = swe_julday(2024, 3, 19, 17.0, SE_GREG_CAL); // Sun about 359.6, 10 h before 0
    const double sun = DirectLongitude(jd1, SE_SUN);
    const double moon = DirectLongitude(jd1, SE_MOON);
    auto date = DateAt(2024, 3, 20, 1, 0, 0, false);
    char err[AS_MAXCH] = {};
    const struct
    {
        bool Moon;
        double Angle;
        double MinDays, MaxDays;
    } rows[] = {
        {false, 0, 0.3, 0.5},         {false, sun - 0.01, 365, 366}, {false, sun + 0.3, 0.25, 0.35},
        {false, sun, 0, 2.5 / 86400}, {false, sun - 0.5, 364, 366},  {true, moon - 0.01, 27, 28.5},
        {true, moon + 3, 0.15, 0.3},  {true, moon, 0, 2.5 / 86400},  {true, std::fmod(moon + 359, 360), 26, 28.5},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(testing::Message() << (r.Moon ? "moon " : "sun ") << r.Angle);
        const double found = r.Moon ? date->AccLunarJD(jd1, r.Angle, false) : date->AccSolarJD(jd1, r.Angle, false);
        ASSERT_NE(found, SearchNotFound);
        EXPECT_GE(found - jd1, r.MinDays);
        EXPECT_LE(found - jd1, r.MaxDays);
        if (r.MaxDays > 0.001) {
            const double direct = r.Moon ? swe_mooncross_ut(r.Angle, jd1, SEFLG_SWIEPH, err)
                                         : swe_solcross_ut(r.Angle, jd1, SEFLG_SWIEPH, err);
            EXPECT_NEAR((found - direct) * 86400, 0, 1.0) << err;
        }
    }
}

// Seat24 = Trunc((360 - ((Angle + 30) mod 360)) / 15); inexact angles gain
// half an arc minute without crossing into the next sign.
TEST_F(VojDatePlanets, PositionFields)
{
    struct Row
    {
        double angle;
        bool exact;
        int sign, degree, minute, seat24;
    } rows[] = {{359.99, false, 11, 29, 59, 22},
                {330, true, 11, 0, 0, 24},
                {-30.5, true, 10, 29, 30, 0},
                {45.25, false, 1, 15, 15, 18}};
    for (const Row &r : rows) {
        TPlanet p;
        p.Angle = r.angle;
        TVojDate::AccPlanet(p, r.exact);
        EXPECT_EQ(std::tuple(p.Sign, p.Degree, p.Minute, p.Seat24, p.Bran),
                  std::tuple(r.sign, r.degree, r.minute, r.seat24, 11 - r.sign))
            << r.angle;
    }
}

TEST_F(VojDatePlanets, AspectsAreNotFolded)
{
    auto date = DateAt(2024, 1, 1, 0, 0);
    for (int i = 0; i < AspectCount; ++i)
        date->DateOp.SetEpsilonDeg(i, 3);
    int aspect = -2;
    EXPECT_DOUBLE_EQ(date->AccAspectBase(10, 350, aspect), 340);
    EXPECT_EQ(aspect, -1);
    EXPECT_DOUBLE_EQ(date->AccAspectBase(10, 339, aspect), 329);
    EXPECT_EQ(aspect, 1);
    date->AccAspectBase(0, 181.5, aspect);
    EXPECT_EQ(aspect, 8);
}

TEST_F(VojDatePlanets, MansionsOfTheEcliptic)
{
    auto a = DateAt(2024, 1, 1, 0, 0, 0, true);
    auto b = DateAt(2024, 12, 1, 0, 0, 0, true);
    a->AccStar28True(0);
    b->AccStar28True(0);
    // Precessed positions depend on the year only.
    EXPECT_NEAR(a->Star28True[4].Angle, 94.0 + 120 * 0.013965277777777778, 1e-9);
    EXPECT_DOUBLE_EQ(a->Star28True[4].Angle, b->Star28True[4].Angle);
    a->AccStar28True(1);
    EXPECT_NEAR(a->Star28True[13].Angle, 315.1, 1e-4);
    for (const TPlanet &p : a->Planet)
        EXPECT_GE(p.Star28, 0);
}

// Without ephemeris files the library falls back to its analytical theory:
// the whole step is skipped, the positions keep the last complete moment and
// are marked as not available, on the main thread and on a worker.
TEST_F(VojDatePlanets, MissingFilesSkipTheStep)
{
    auto date = DateAt(2024, 2, 10, 12, 0, 0, true);
    ASSERT_TRUE(date->PositionsAvailable);
    const auto planets = date->Planet;
    const auto houses = date->House;
    InitDateModule(QStringLiteral("/nonexistent-ephemeris"));
    date->SetVojDate(1, 2024, 8, 10, 12, 0, 0, 0);
    EXPECT_FALSE(date->PositionsAvailable);
    for (int i = 0; i < PlanetCount; ++i)
        EXPECT_EQ(date->Planet[i].Angle, planets[i].Angle) << i;
    for (int k = 0; k < HouseCount; ++k)
        EXPECT_EQ(date->House[k].Angle, houses[k].Angle) << k;
    auto fresh = DateAt(2024, 2, 10, 12, 0, 0, true);
    EXPECT_FALSE(fresh->PositionsAvailable);
    EXPECT_TRUE(fresh->Planet[0].Name.isEmpty());
    EXPECT_TRUE(fresh->House[1].Name.isEmpty());
    // A worker thread takes the same folder.
    bool workerSkipped = false;
    std::thread worker([&] {
        auto other = DateAt(2024, 2, 10, 12, 0, 0, true);
        workerSkipped = !other->PositionsAvailable && other->Planet[0].Name.isEmpty();
    });
    worker.join();
    EXPECT_TRUE(workerSkipped);
    InitDateModule();
    EXPECT_EQ(EphemerisFolder(), QString::fromLatin1(EphemerisFolderDefault));
    date->SetVojDate(1, 2024, 8, 10, 12, 0, 0, 0);
    EXPECT_TRUE(date->PositionsAvailable);
    EXPECT_NE(date->Planet[0].Angle, planets[0].Angle);
}
