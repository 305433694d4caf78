// Every clock type reads its input as one universal instant: the solar term
// in effect, the pillars, the planets and the sun times all belong to it.
// Expected instants come from the Swiss Ephemeris called directly.
#include "VojDateTestEnv.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>

namespace {

struct TPlace
{
    const char *ID;
    double Longitude, Latitude;
};
constexpr TPlace Madrid{"Europe/Madrid", -3.7038, 40.4168};
constexpr TPlace Taipei{"Asia/Taipei", 121.5654, 25.0330};
constexpr TPlace Longyearbyen{"Arctic/Longyearbyen", 15.6500, 78.2200};

class VojDateInstant : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        EnsureDefaultZone();
        InitDateModule();
    }

    // A date object with its own zone at the place.
    std::unique_ptr<TVojDate> DateAtPlace(const TPlace &place, bool ephemeris)
    {
        TVojTimeZone *zone = nullptr;
        auto date = std::make_unique<TVojDate>(zone, ephemeris);
        Zone.reset(zone);
        EXPECT_TRUE(Zone->SetID(QString::fromLatin1(place.ID)));
        Zone->Location().Longitude().SetValue(place.Longitude);
        Zone->Location().Latitude().SetValue(place.Latitude);
        return date;
    }

    std::unique_ptr<TVojTimeZone> Zone;
};

double SunLongitude(double jdUT)
{
    double x[6];
    char err[AS_MAXCH];
    swe_calc_ut(jdUT, SE_SUN, SEFLG_SWIEPH, x, err);
    return x[0];
}

// Apparent minus mean solar time, in days.
double EquationOfTime(double jdUT)
{
    double e = 0;
    char err[AS_MAXCH];
    swe_time_equ(jdUT, &e, err);
    return e;
}

// The input that a clock type reads as the universal instant jdUT.
double InputFor(TUseDateType type, double jdUT, const TPlace &place, double zoneBiasDays)
{
    const double mean = jdUT + place.Longitude / 360;
    double clock = jdUT + zoneBiasDays;
    if (type == TUseDateType::Zone || type == TUseDateType::ZoneLocal)
        clock = mean;
    else if (type == TUseDateType::ZoneTrueSun)
        clock = mean + EquationOfTime(jdUT);
    return clock - DayNumberEpochJulianDay;
}

double Separation(double a, double b)
{
    return std::fabs(std::fmod(a - b + 540.0, 360.0) - 180.0);
}

} // namespace

// Two minutes either side of the Start of Spring 2024 (Sun at 315°): the
// term in effect, the month pillar and the Sun of the planet step change
// together, in every clock type and at places where the zone's clock and
// the local mean time differ by 6 minutes (Taipei) and 75 minutes (Madrid).
TEST_F(VojDateInstant, TermsPillarsAndPlanetsShareTheInstant)
{
    char err[AS_MAXCH];
    const double spring = swe_solcross_ut(315, swe_julday(2024, 2, 1, 0, SE_GREG_CAL), SEFLG_SWIEPH, err);
    struct Row
    {
        const TPlace *Place;
        double BiasHours;
    } places[] = {{&Madrid, 1}, {&Taipei, 8}};
    const TUseDateType types[] = {TUseDateType::Input,       TUseDateType::Zone,  TUseDateType::ZoneLocal,
                                  TUseDateType::ZoneTrueSun, TUseDateType::Local, TUseDateType::TrueSun};
    for (const Row &row : places)
        for (TUseDateType type : types)
            for (int side : {-1, 1}) {
                auto date = DateAtPlace(*row.Place, true);
                const double jd = spring + side * 2.0 / 1440;
                date->SetUseDateType(type);
                date->SetInputDateTime(InputFor(type, jd, *row.Place, row.BiasHours / 24));
                const auto where = testing::Message()
                                   << row.Place->ID << " type " << static_cast<int>(type) << " side " << side;
                EXPECT_NEAR((date->UniversalJD() - jd) * 86400, 0, 1.5) << where;
                EXPECT_NEAR(date->_JD_, date->UniversalJD(), 1e-9) << where;
                EXPECT_NEAR(Separation(date->Planet[0].Angle, SunLongitude(date->_JD_)), 0, 1e-9) << where;
                EXPECT_EQ(date->Planet[0].Angle >= 315, side > 0) << where;
                EXPECT_EQ(date->JHn % 24, side > 0 ? 2 : 1) << where;
                EXPECT_EQ(date->P4[PillarMonth].DG(), side > 0 ? 3 : 2) << where;
                // The term's own instant in the working clock is the object's
                // clock at that instant.
                const double termClock = date->AccJHDateTime(2023 * 24 + 2);
                EXPECT_NEAR((date->DateTime() - termClock) * 1440, side * 2.0, 0.5) << where;
            }
}

// The working clock of the true-solar types runs ahead of local mean time by
// the equation of time at the instant, taken once.
TEST_F(VojDateInstant, TrueSolarClocksApplyTheEquationOfTimeOnce)
{
    for (int month : {2, 5, 8, 11}) {
        const double jd = swe_julday(2024, month, 10, 3.25, SE_GREG_CAL);
        const double eot = EquationOfTime(jd);
        auto local = DateAtPlace(Madrid, false);
        local->SetUseDateType(TUseDateType::TrueSun);
        local->SetInputDateTime(InputFor(TUseDateType::Input, jd, Madrid, 1.0 / 24));
        EXPECT_NEAR((local->ZoneOffset() - Madrid.Longitude / 360 - eot) * 86400, 0, 0.5) << month;
        EXPECT_NEAR((local->DateTime() - (jd + Madrid.Longitude / 360 + eot - DayNumberEpochJulianDay)) * 86400, 0, 1.1)
            << month;
        auto given = DateAtPlace(Madrid, false);
        given->SetUseDateType(TUseDateType::ZoneTrueSun);
        given->SetInputDateTime(local->DateTime());
        EXPECT_NEAR((given->UniversalJD() - jd) * 86400, 0, 1.5) << month;
        EXPECT_NEAR((given->ZoneOffset() - local->ZoneOffset()) * 86400, 0, 0.5) << month;
    }
}

// At 78° N the Sun neither rises nor sets in June and December: day and
// night come from its altitude, for the hour type and the "Fortune" point.
TEST_F(VojDateInstant, PolarDayAndNight)
{
    struct Row
    {
        int Month, Hour, HourType;
    } rows[] = {{6, 2, 0}, {6, 14, 0}, {6, 23, 0}, {12, 0, 1}, {12, 12, 1}};
    for (const Row &r : rows) {
        auto date = DateAtPlace(Longyearbyen, true);
        date->SetVojDate(1, 2024, r.Month, 21, r.Hour, 0, 0, 0);
        EXPECT_EQ(date->AutoHourType(), r.HourType) << r.Month << " " << r.Hour;
        const double ac = date->House[1].Angle, sun = date->Planet[0].Angle, moon = date->Planet[1].Angle;
        const double fortune = r.HourType == 0 ? ac + moon - sun : ac + sun - moon;
        EXPECT_NEAR(Separation(date->Planet[15].Angle, fortune), 0, 1e-9) << r.Month << " " << r.Hour;
    }
    // An ordinary day at the same place keeps its sunrise and sunset.
    auto march = DateAtPlace(Longyearbyen, false);
    march->SetVojDate(1, 2024, 3, 21, 12, 0, 0, 0);
    EXPECT_EQ(march->AutoHourType(), 0);
    march->SetVojDate(1, 2024, 3, 21, 22, 0, 0, 0);
    EXPECT_EQ(march->AutoHourType(), 1);
}

// Day and night of the hour type follow the zone's own sunrise and sunset of
// the object's moment, hour by hour through a run of days with one object:
// across a change to daylight time, through polar days where the altitude
// decides, and in the years of a zone's local mean time and its first
// standard time.
TEST_F(VojDateInstant, HourTypeFollowsTheZonesSunTimes)
{
    constexpr TPlace Shanghai{"Asia/Shanghai", 121.4737, 31.2304};
    const struct
    {
        const TPlace *Place;
        int Year, Month, Day, Days;
        TUseDateType Type;
    } runs[] = {
        {&Madrid, 2024, 3, 29, 4, TUseDateType::Input},    {&Madrid, 2024, 10, 25, 4, TUseDateType::Local},
        {&Taipei, 1985, 6, 20, 3, TUseDateType::Input},    {&Longyearbyen, 2024, 4, 16, 6, TUseDateType::Input},
        {&Shanghai, 1900, 12, 30, 4, TUseDateType::Input},
    };
    for (const auto &run : runs) {
        auto date = DateAtPlace(*run.Place, false);
        date->SetUseDateType(run.Type);
        date->SetVojDate(1, run.Year, run.Month, run.Day, 0, 30, 0, 0);
        TVojTimeZone own;
        ASSERT_TRUE(own.SetID(QString::fromLatin1(run.Place->ID)));
        own.Location().Longitude().SetValue(run.Place->Longitude);
        own.Location().Latitude().SetValue(run.Place->Latitude);
        const double start = date->InputDateTime();
        int checked = 0;
        for (int hour = 0; hour < 24 * run.Days; ++hour) {
            date->SetInputDateTime(start + hour / 24.0);
            own.SetDateTime(date->InputDateTime());
            const double rise = own.SunriseTime(), set = own.SunsetTime();
            if (rise == 0 || set == 0)
                continue; // no rising or setting: by the altitude (PolarDayAndNight)
            const int expected = date->DateTime() < rise || date->DateTime() >= set ? 1 : 0;
            EXPECT_EQ(date->AutoHourType(), expected) << run.Place->ID << " hour " << hour;
            ++checked;
        }
        EXPECT_GT(checked, 24) << run.Place->ID;
    }
}

// What the charts read of the zone at the moment comes from the object: two
// objects on one shared zone, in winter and in summer, each answer for their
// own moment, and the shared zone keeps the moment it had.
TEST_F(VojDateInstant, ZoneAtTheObjectsOwnMoment)
{
    auto winter = DateAtPlace(Madrid, false);
    TVojDate summer(false);
    summer.SetVojTimeZone(Zone.get());
    const double shared = Zone->DateTime();
    winter->SetVojDate(1, 2024, 1, 15, 12, 0, 0, 0);
    summer.SetVojDate(1, 2024, 7, 15, 12, 0, 0, 0);
    struct Row
    {
        const TVojDate *Date;
        bool Daylight;
    } rows[] = {{winter.get(), false}, {&summer, true}};
    for (const Row &r : rows) {
        TVojTimeZone reference;
        ASSERT_TRUE(reference.SetID(QString::fromLatin1(Madrid.ID)));
        reference.SetDateTime(r.Date->InputDateTime());
        EXPECT_DOUBLE_EQ(r.Date->ZoneDateTime(), r.Date->InputDateTime());
        EXPECT_DOUBLE_EQ(r.Date->ZoneBias(), reference.Bias());
        EXPECT_DOUBLE_EQ(r.Date->ZoneBias(), 60);
        EXPECT_EQ(r.Date->ZoneIsDaylightTime(), r.Daylight);
    }
    EXPECT_DOUBLE_EQ(Zone->DateTime(), shared);
}

// The object keeps the zone's standard offset over whole stretches between
// the rules' changes; it must still answer what the zone's rules give for
// every moment: stepping hourly across changes of standard time, jumping
// back and forth over decades, in zones whose standard offset moved.
TEST_F(VojDateInstant, StandardOffsetAgreesWithTheRulesAtEveryMoment)
{
    struct Change
    {
        const char *ID;
        int Year, Month, Day; // the change of standard offset
    } changes[] = {
        {"Pacific/Apia", 2011, 12, 30},   // across the date line: -11 h to +13 h, a day skipped
        {"Asia/Pyongyang", 2015, 8, 15},  // +9 h to +8:30
        {"Asia/Pyongyang", 2018, 5, 5},   // and back
        {"America/Caracas", 2007, 12, 9}, // -4 h to -4:30
        {"America/Caracas", 2016, 5, 1},  // and back
        {"Europe/Moscow", 2011, 3, 27},   // permanent +4 h
        {"Europe/Moscow", 2014, 10, 26},  // back to +3 h
        {"Asia/Shanghai", 1901, 1, 1},    // local mean time to +8 h
        {"Europe/Madrid", 1940, 3, 16},   // +0 h to +1 h
        {"Asia/Kolkata", 1941, 10, 1},    // wartime changes
    };
    for (const Change &c : changes) {
        auto date = DateAtPlace({c.ID, 0, 0}, false);
        TVojTimeZone reference;
        ASSERT_TRUE(reference.SetID(QString::fromLatin1(c.ID)));
        auto expectAgrees = [&](double moment) {
            date->SetInputDateTime(moment);
            reference.SetDateTime(moment);
            ASSERT_DOUBLE_EQ(date->ZoneBias(), reference.Bias()) << c.ID << " at day " << moment;
        };
        const double change = EncodeDayNumber(c.Year, c.Month, c.Day);
        for (double t = change - 3; t <= change + 3; t += 1 / 24.0)
            expectAgrees(t);
        // Decades away and back, so every stretch is left and re-entered.
        for (int k = 0; k < 400; ++k)
            expectAgrees(change + (k % 2 == 0 ? 1 : -1) * (k * 37.3 + 0.5));
        for (double t = change - 40; t <= change + 40; t += 2.75)
            expectAgrees(t);
    }
}
