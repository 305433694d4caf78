// Sun and Moon at a place: equation of time, horizontal coordinates against
// the Swiss Ephemeris, the Sun-Moon ground point and the HTML report.
#include "calendar/astro/AngleText.h"
#include "calendar/astro/AstroCoord.h"
#include "calendar/astro/AstroTime.h"
#include "calendar/astro/TJD.h"
#include "calendar/astro/Tmsc.h"
#include "calendar/astro/XL.h"

#include "SwissEphFixture.h"

#include <cmath>

namespace {

constexpr double kDeg = kPi / 180;

TEST(TmscTest, EquationOfTime)
{
    Tmsc m;
    m.calc(0, 0, 0, 0);
    EXPECT_NEAR(m.sc * 1440, -3.28, 0.01); // 2000-01-01 12:00 TT
    // Yearly maximum of +16.42 minutes in early November 2000.
    double best = -1, bestT = 0;
    for (double T = 290; T <= 320; T += 0.25) {
        m.calc(T, 0, 0, 0);
        if (m.sc > best) {
            best = m.sc;
            bestT = T;
        }
    }
    EXPECT_NEAR(best * 1440, 16.42, 0.02); // 16.434 from the full series
    EXPECT_NEAR(bestT, 306, 2);
    // Meeus ex. 28.b: 1992-10-13 0h TD, E = +13m42.6s.
    EXPECT_NEAR(GetEquationOfTimeEph(2448908.5, 0) * 86400, 13 * 60 + 42.6, 0.5);
    EXPECT_NEAR(
        GetEquationOfTimeEph(kJ2000 + 123.4, 2.0),
        [] {
            Tmsc n;
            n.calc(123.4, 2.0, 0, 0);
            return n.sc;
        }(),
        1e-12);
    // True solar time is mean solar time plus the equation of time.
    m.calc(123.4, 2.0, 0.5, 0);
    EXPECT_DOUBLE_EQ(m.zty, m.pty + m.sc);
    EXPECT_NEAR(m.pty, 2.0 / k2Pi + 123.4 - m.dt, 1e-12);
}

using TmscSwissTest = SwissEphFixture;

TEST_F(TmscSwissTest, ApparentAndHorizontalCoordinates)
{
    // Taipei (121.5E, 25.03N, 10 m) at a few instants: apparent longitudes,
    // topocentric azimuth and altitude of both bodies.
    const double lon = 121.5, lat = 25.03, high = 0.01;
    double worstEcl = 0, worstSunHor = 0, worstMoonHor = 0;
    for (double T : {-36525.0 * 1.5 + 0.3, -3000.7, 0.1, 8938.25, 12345.6, 36525.0 * 1.5}) {
        Tmsc m;
        m.calc(T, lon * kDeg, lat * kDeg, high);
        const double jdTT = T + kJ2000, jdUT = jdTT - m.dt;
        char err[AS_MAXCH];
        double geo[3] = {lon, lat, high * 1000};
        swe_set_topo(geo[0], geo[1], geo[2]);
        // The observer turns with the Earth: give the Swiss Ephemeris our Delta T.
        swe_set_delta_t_userdef(m.dt);
        const struct
        {
            int body;
            double mineLon, mineAz, mineAlt;
            double *worstHor;
        } bodies[2] = {{SE_SUN, m.sHJ, m.sDJ, m.sDW, &worstSunHor}, {SE_MOON, m.mHJ, m.mDJ, m.mDW, &worstMoonHor}};
        for (const auto &b : bodies) {
            double xx[6], topo[6], hor[3];
            ASSERT_GE(swe_calc(jdTT, b.body, SEFLG_SWIEPH, xx, err), 0) << err;
            worstEcl = std::max(worstEcl, std::fabs(std::remainder(b.mineLon - xx[0] * kDeg, k2Pi)) * kArcsecPerRad);
            ASSERT_GE(swe_calc(jdTT, b.body, SEFLG_SWIEPH | SEFLG_EQUATORIAL | SEFLG_TOPOCTR, topo, err), 0) << err;
            swe_azalt(jdUT, SE_EQU2HOR, geo, 0, 10, topo, hor);
            const double dAz = std::remainder(b.mineAz - hor[0] * kDeg, k2Pi) * std::cos(hor[1] * kDeg);
            const double dAlt = b.mineAlt - hor[1] * kDeg;
            const double hor2 = std::hypot(dAz, dAlt) * kArcsecPerRad;
            // Near the present within an arcsecond; in 2150 the two models of
            // sidereal time part by about 0.4 s of time.
            EXPECT_LT(hor2, std::fabs(T) < 40000 ? 1.0 : 8.0) << T << " " << b.body;
            *b.worstHor = std::max(*b.worstHor, hor2);
        }
    }
    std::printf("Tmsc against the Swiss Ephemeris: ecliptic %.2f\", Sun horizontal %.2f\", Moon horizontal %.2f\"\n",
                worstEcl, worstSunHor, worstMoonHor);
    EXPECT_LT(worstEcl, 1.0); // measured 0.14"
}

TEST(TmscTest, SunMoonGroundPoint)
{
    Tmsc m;
    // Full moon: the bodies stand 180 degrees apart.
    m.calc(XL::MS_aLon_t(2 * kPi * 300 + kPi) * 36525, 0, 0, 0);
    EXPECT_EQ(m.zx_J, 100);
    EXPECT_EQ(m.zx_W, 100);
    // New moon of 2024-03-10 (no eclipse): the line passes beside the Earth.
    m.calc(XL::MS_aLon_t(2 * kPi * 299) * 36525, 0, 0, 0);
    EXPECT_EQ(m.zx_J, 100);
    EXPECT_EQ(m.zx_W, 100);
    // Total eclipse of 2024-04-08, greatest eclipse 18:17:16 UT at
    // 25.29N 104.14W (published eclipse circumstances); tolerance 0.3 degrees.
    const double ut = TJD::JD(2024, 4, 8 + (18 + 17 / 60.0 + 16 / 3600.0) / 24) - kJ2000;
    m.calc(ut + deltaTDays(ut), 0, 0, 0);
    EXPECT_NEAR(m.zx_J / kDeg, -104.14, 0.3);
    EXPECT_NEAR(m.zx_W / kDeg, 25.29, 0.3);
    // Radii and shadow: the Moon about 15-17', the umbra about 41-46' wide.
    EXPECT_GT(m.e_mRad, 880);
    EXPECT_LT(m.e_mRad, 1010);
    EXPECT_GT(m.eShadow, 2300);
    EXPECT_LT(m.eShadow2, 5000);
}

TEST(TmscTest, HtmlReport)
{
    Tmsc m;
    m.calc(0, 120 * kDeg, 25 * kDeg, 0);
    const QString brief = m.toHTML(0);
    EXPECT_TRUE(brief.startsWith(QStringLiteral("<table width=\"100%\" cellspacing=1 cellpadding=0 bgcolor=\"#FFC0C0\">"
                                                "<tr><td bgcolor=white align=center>平太陽 ")));
    EXPECT_TRUE(brief.contains(QStringLiteral(" 真太陽 <font color=red>") + TJD::timeStr(m.zty) + "</font><br>"));
    EXPECT_TRUE(brief.contains(QStringLiteral("時差 -3分16.")));
    EXPECT_TRUE(brief.contains(QStringLiteral("% </td></tr>")));
    EXPECT_TRUE(
        brief.contains(QStringLiteral("<font color=blue><b>表一       月亮            太陽</b></font><br>視黃經 ")));
    EXPECT_TRUE(brief.contains(QStringLiteral("視赤經 ") + angleToText2(true, m.mCJ)));
    EXPECT_TRUE(brief.contains(QString::asprintf("距離     %0.2f千米     %0.8fAU<br>", m.mR, m.sR)));
    EXPECT_TRUE(brief.contains(QStringLiteral("視半徑(觀測點) ")));
    EXPECT_TRUE(brief.endsWith(QStringLiteral("<br></pre></center></td></tr></table>")));
    EXPECT_FALSE(brief.contains(QStringLiteral("力學時")));
    const QString full = m.toHTML(1);
    EXPECT_TRUE(full.contains(QStringLiteral("力學時  2000-01-01 (12:00:00) ΔT=63.8秒<br>黃經章 ")));
    EXPECT_TRUE(full.contains(QStringLiteral("\" 交角章 ")));
    EXPECT_TRUE(full.endsWith(QStringLiteral("</td></tr></table>")));
    EXPECT_TRUE(full.contains(QStringLiteral("ε=  23°26'")));
}

} // namespace
