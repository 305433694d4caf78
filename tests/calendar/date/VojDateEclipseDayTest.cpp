// Moon phase and eclipses of a civil day: every new and full moon of
// 1900-2100 on its local day (against the Swiss Ephemeris's positions),
// late-month new moons, eclipse days in two zones, engines per thread.
#include "calendar/date/VojDateEclipseDay.h"

#include "calendar/astro/AstroTime.h"
#include "calendar/date/VojDateFunc.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <QStringList>

#include <cmath>
#include <thread>

namespace {

constexpr double kZone8 = 1.0 / 3; // UTC+8, days

// Day number of noon of a civil date.
double noon(int y, int m, int d)
{
    return JulianDayToDayNumber(EncodeJulianDay(y, m, d, 12, 0, 0));
}

class MoonPhaseTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static char path[] = "/usr/share/libswe/ephe";
        swe_set_ephe_path(path);
    }
    static void TearDownTestSuite() { swe_close(); }

    // Julian day UT at which the Moon-minus-Sun longitude reaches `angle`
    // degrees, from the Swiss Ephemeris's apparent positions.
    static double sweLunation(double jdUT, double angle)
    {
        double xs[6], xm[6];
        char err[AS_MAXCH];
        for (int i = 0; i < 8; ++i) {
            const double tt = jdUT + swe_deltat(jdUT);
            swe_calc(tt, SE_SUN, SEFLG_SWIEPH | SEFLG_SPEED, xs, err);
            swe_calc(tt, SE_MOON, SEFLG_SWIEPH | SEFLG_SPEED, xm, err);
            const double e = std::remainder(xm[0] - xs[0] - angle, 360.0);
            jdUT -= e / (xm[3] - xs[3]);
        }
        return jdUT;
    }
};

// Every new and full moon of 1900-2100 in UTC+8: the phase on its local day,
// not on the days around it. Events within two minutes of midnight are left
// out.
TEST_F(MoonPhaseTest, EveryNewAndFullMoonOnItsLocalDay)
{
    int checked = 0;
    for (int k = -1238; k <= 1236; ++k) {
        for (int half = 0; half < 2; ++half) {
            // The Swiss Ephemeris's instant (TT) in the zone with the engine's
            // own Delta T, so that only the phase instants are compared.
            const double ut = sweLunation(kJ2000 + 5.26 + (k + half / 2.0) * 29.5306, half * 180.0);
            const double tt = ut + swe_deltat(ut);
            const double jd = tt - deltaTDays(tt - kJ2000) + kZone8;
            const double frac = jd + 0.5 - std::floor(jd + 0.5);
            if (frac < 2.0 / 1440 || frac > 1 - 2.0 / 1440)
                continue;
            const double day = JulianDayToDayNumber(std::floor(jd + 0.5) - 0.5); // local midnight
            const TMoonPhaseType want = half ? TMoonPhaseType::FullMoon : TMoonPhaseType::NewMoon;
            TMoonPhase p;
            FindMoonPhase(day + 0.5, kZone8, p);
            ASSERT_EQ(p.MoonPhaseType, want) << "k " << k << " JD " << jd;
            EXPECT_NEAR(p.DateTime, JulianDayToDayNumber(jd), 30.0 / 86400) << "k " << k;
            for (double other : {day - 0.5, day + 1.5}) {
                FindMoonPhase(other, kZone8, p);
                EXPECT_NE(p.MoonPhaseType, want) << "k " << k;
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 4900);
}

TEST_F(MoonPhaseTest, LateMonthNewMoonsAndZones)
{
    struct Case
    {
        int y, m, d;
        double zone;
        TMoonPhaseType want;
    } cases[] = {
        {2008, 8, 30, 0, TMoonPhaseType::NewMoon},     {2008, 12, 27, 0, TMoonPhaseType::NewMoon},
        {2024, 12, 30, 0, TMoonPhaseType::NewMoon},    {2008, 8, 31, kZone8, TMoonPhaseType::NewMoon},
        {2000, 1, 7, kZone8, TMoonPhaseType::NewMoon}, {2000, 1, 6, kZone8, TMoonPhaseType::None},
        {2000, 1, 6, 0, TMoonPhaseType::NewMoon},      {2000, 1, 21, 0, TMoonPhaseType::FullMoon},
    };
    for (const Case &c : cases) {
        TMoonPhase p;
        FindMoonPhase(noon(c.y, c.m, c.d), c.zone, p);
        EXPECT_EQ(p.MoonPhaseType, c.want) << c.y << "-" << c.m << "-" << c.d << " zone " << c.zone;
    }
}

TEST(SolarEclipseDay, KindsInstantsAndMarks)
{
    TrsGS gs;
    TSolarEclipse e;
    FindSolarEclipse(noon(2009, 7, 22), kZone8, gs, e); // seen from 120 E 25 N
    EXPECT_EQ(e.EclipseType, TSolarEclipseType::TotalEclipse);
    EXPECT_TRUE(e.See);
    EXPECT_LT(e.StartDateTime, e.DateTime);
    EXPECT_LT(e.DateTime, e.EndDateTime);
    // Greatest eclipse 02:35 UT (NASA), 10:35 in UTC+8.
    EXPECT_NEAR(e.DateTime, JulianDayToDayNumber(EncodeJulianDay(2009, 7, 22, 10, 35, 19)), 2.0 / 1440);
    FindSolarEclipse(noon(2009, 7, 21), kZone8, gs, e);
    EXPECT_EQ(e.EclipseType, TSolarEclipseType::None);
    // A month whose eclipse lies at its end, and one not seen from the default place.
    FindSolarEclipse(noon(2024, 4, 8), 0, gs, e);
    EXPECT_EQ(e.EclipseType, TSolarEclipseType::TotalEclipse);
    EXPECT_FALSE(e.See);
    FindSolarEclipse(noon(2005, 4, 8), 0, gs, e);
    EXPECT_EQ(e.EclipseType, TSolarEclipseType::FullAnnularEclipse);
    FindSolarEclipse(noon(2023, 10, 14), 0, gs, e);
    EXPECT_EQ(e.EclipseType, TSolarEclipseType::AnnularEclipse);
}

// Every solar eclipse of 1900-2100 gets, on the universal day of its
// greatest eclipse, the kind that the Swiss Ephemeris's global search gives:
// total, annular, hybrid or partial. The hybrids whose total stretch is
// shortest, 1927-01-03 and 1948-05-09, are among them.
TEST_F(MoonPhaseTest, EverySolarEclipseKindAgreesWithTheLibrary)
{
    int hybrids = 0;
    TrsGS gs;
    double jd = swe_julday(1900, 1, 1, 0, SE_GREG_CAL);
    const double end = swe_julday(2101, 1, 1, 0, SE_GREG_CAL);
    int checked = 0;
    QStringList wrong;
    while (true) {
        double tret[10] = {};
        char err[AS_MAXCH] = {};
        const int flags = swe_sol_eclipse_when_glob(jd, SEFLG_SWIEPH, 0, tret, 0, err);
        ASSERT_GT(flags, 0) << err;
        if (tret[0] >= end)
            break;
        jd = tret[0] + 20;
        const TSolarEclipseType want = (flags & SE_ECL_ANNULAR_TOTAL) ? TSolarEclipseType::FullAnnularEclipse
                                       : (flags & SE_ECL_TOTAL)       ? TSolarEclipseType::TotalEclipse
                                       : (flags & SE_ECL_ANNULAR)     ? TSolarEclipseType::AnnularEclipse
                                                                      : TSolarEclipseType::PartialEclipse;
        const double greatest = tret[0];
        // Eclipses within two minutes of midnight are left out.
        const double frac = greatest + 0.5 - std::floor(greatest + 0.5);
        if (frac < 2.0 / 1440 || frac > 1 - 2.0 / 1440)
            continue;
        TSolarEclipse e;
        FindSolarEclipse(JulianDayToDayNumber(std::floor(greatest + 0.5)), 0, gs, e);
        int y, m, d;
        double hour;
        swe_revjul(greatest, SE_GREG_CAL, &y, &m, &d, &hour);
        const QString day = QString::asprintf("%04d-%02d-%02d", y, m, d);
        if (e.EclipseType != want)
            wrong << QStringLiteral("%1: %2, want %3").arg(day).arg(int(e.EclipseType)).arg(int(want));
        if (day == QLatin1String("1927-01-03") || day == QLatin1String("1948-05-09")) {
            EXPECT_EQ(want, TSolarEclipseType::FullAnnularEclipse) << day.toStdString();
            hybrids += e.EclipseType == TSolarEclipseType::FullAnnularEclipse;
        }
        ++checked;
    }
    EXPECT_GT(checked, 450);
    EXPECT_EQ(hybrids, 2);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QStringLiteral("; ")).toStdString();
}

TEST(MoonEclipseDay, PenumbralDaysAndMarks)
{
    TysPL ys;
    TMoonEclipse e;
    FindMoonEclipse(noon(2000, 1, 21), 0, ys, e);
    EXPECT_EQ(e.EclipseType, TMoonEclipseType::TotalEclipse);
    EXPECT_FALSE(e.See); // noon at 120 E: the Moon is down
    // UTC-2.4h: the penumbral contact begins on the 20th; not seen, so kept.
    FindMoonEclipse(noon(2000, 1, 20), -0.1, ys, e);
    EXPECT_EQ(e.EclipseType, TMoonEclipseType::TotalEclipse);
    // 2018-01-31, seen from 120 E 25 N; in UTC-11h its penumbra begins on the
    // 30th: a seen eclipse is only shown on the day of greatest eclipse.
    FindMoonEclipse(noon(2018, 1, 31), -11.0 / 24, ys, e);
    EXPECT_EQ(e.EclipseType, TMoonEclipseType::TotalEclipse);
    EXPECT_TRUE(e.See);
    FindMoonEclipse(noon(2018, 1, 30), -11.0 / 24, ys, e);
    EXPECT_EQ(e.EclipseType, TMoonEclipseType::None);
    EXPECT_FALSE(e.See);
    FindMoonEclipse(noon(2020, 1, 10), 0, ys, e);
    EXPECT_EQ(e.EclipseType, TMoonEclipseType::PenumbralEclipse);
    FindMoonEclipse(noon(2000, 2, 5), 0, ys, e);
    EXPECT_EQ(e.EclipseType, TMoonEclipseType::None);
}

// Date searches on worker threads pass engines of their own.
TEST(EclipseDay, EnginesPerThreadGiveTheSameAnswers)
{
    TrsGS mainGs;
    TSolarEclipse expected;
    FindSolarEclipse(noon(2009, 7, 22), kZone8, mainGs, expected);
    TSolarEclipse got[2];
    std::thread workers[2];
    for (int i = 0; i < 2; ++i)
        workers[i] = std::thread([&got, i] {
            TrsGS gs;
            for (int n = 0; n < 5; ++n)
                FindSolarEclipse(noon(2009, 7, 22 - n % 2), kZone8, gs, got[i]);
        });
    for (std::thread &w : workers)
        w.join();
    for (const TSolarEclipse &g : got) {
        EXPECT_EQ(g.EclipseType, expected.EclipseType);
        EXPECT_EQ(g.DateTime, expected.DateTime);
    }
}

TEST(DateTimeHelper, ToHex)
{
    EXPECT_EQ(TDateTimeHelper::ToHex(0.0), "0000000000000000");
    EXPECT_EQ(TDateTimeHelper::ToHex(1.0), "000000000000F03F");
    EXPECT_EQ(TDateTimeHelper::ToHex(-2.0), "00000000000000C0");
}

} // namespace
