// Eclipses of the engine against the Swiss Ephemeris's own eclipse searches
// (1900-2100), and the quick test's list of 2000-2010. The Swiss Ephemeris
// reports UT; its instants are moved to TT with its own Delta T so that only
// the eclipse geometry is compared.
#include "calendar/astro/AstroEngine.h"
#include "calendar/astro/AstroTime.h"
#include "calendar/astro/QuickEclipse.h"
#include "calendar/astro/TJD.h"
#include "calendar/astro/TrsGS.h"
#include "calendar/astro/TrsPL.h"
#include "calendar/astro/TysPL.h"
#include "calendar/astro/XL.h"

#include "SwissEphFixture.h"

#include <QString>
#include <cmath>
#include <map>

namespace {

constexpr double kDeg = kPi / 180;
constexpr double kMinute = 1.0 / 1440;
const double kStart1900 = 2415020.5, kEnd2100 = 2488069.5; // Julian days UT

double sweTT(double jdUT)
{
    return jdUT + swe_deltat(jdUT) - kJ2000;
}

// "T", "A", "H" or "P" from the Swiss Ephemeris's flags.
QString sweSolarKind(int f)
{
    if (f & SE_ECL_ANNULAR_TOTAL)
        return "H";
    if (f & SE_ECL_TOTAL)
        return "T";
    if (f & SE_ECL_ANNULAR)
        return "A";
    return "P";
}

// The engine's codes folded the same way ("T1", "T0" are total, ...).
QString foldKind(const QString &lx)
{
    return lx.left(1);
}

class EclipseTest : public SwissEphFixture
{};

// The quick test's verdicts for every new moon of 2000-2010; ac = 0 only
// for 2003-05-31. Source: the engine's reference list of that decade.
TEST(QuickEclipse, NewMoonsOf2000To2010)
{
    const std::map<std::string, std::string> expected = {
        {"2000-02-05", "P"}, {"2000-07-01", "P"}, {"2000-07-31", "P"}, {"2000-12-25", "P"},  {"2001-06-21", "T"},
        {"2001-12-14", "A"}, {"2002-06-10", "A"}, {"2002-12-04", "T"}, {"2003-05-31", "A1"}, {"2003-11-23", "T"},
        {"2004-04-19", "P"}, {"2004-10-14", "P"}, {"2005-04-08", "H"}, {"2005-10-03", "A"},  {"2006-03-29", "T"},
        {"2006-09-22", "A"}, {"2007-03-19", "P"}, {"2007-09-11", "P"}, {"2008-02-07", "A"},  {"2008-08-01", "T"},
        {"2009-01-26", "A"}, {"2009-07-22", "T"}, {"2010-01-15", "A"}, {"2010-07-11", "T"}};
    std::map<std::string, std::string> found;
    const double first = 2451544.5 - kJ2000, last = 2455561.5 - kJ2000; // 2000-01-01 .. 2011-01-01
    for (double k = std::floor((first + 8) / 29.5306);; ++k) {
        const TEclipseFeature e = quickEclipse(k * 29.5306 + 7);
        if (e.jd >= last)
            break;
        if (e.jd < first)
            continue;
        int y, m, d;
        double h;
        swe_revjul(e.jd + kJ2000, SE_GREG_CAL, &y, &m, &d, &h); // day of the new moon, TT
        const std::string day = QString::asprintf("%04d-%02d-%02d", y, m, d).toStdString();
        if (e.lx != "N")
            found[day] = e.lx.toStdString();
        EXPECT_EQ(e.ac, day == "2003-05-31" ? 0 : 1) << day << " " << e.lx.toStdString();
    }
    EXPECT_EQ(found, expected);
}

// Every central, hybrid and partial solar eclipse of 1900-2100: the table's
// greatest eclipse within a minute, the kind the same, and no new moon
// without an eclipse reported as one.
TEST_F(EclipseTest, SolarEclipsesAgreeWithSwissEphemeris)
{
    TrsGS gs;
    double worst = 0;
    int count = 0;
    double tret[10];
    char err[AS_MAXCH];
    for (double t = kStart1900; t < kEnd2100; t = tret[0] + 20) {
        const int f = swe_sol_eclipse_when_glob(t, SEFLG_SWIEPH, 0, tret, 0, err);
        ASSERT_GT(f, 0) << err;
        if (tret[0] >= kEnd2100)
            break;
        const double tt = sweTT(tret[0]);
        gs.init(tt, 7);
        const TEclipseFeature e = gs.feature(tt);
        worst = std::max(worst, std::fabs(e.jd - tt));
        EXPECT_NEAR(e.jd, tt, kMinute) << "greatest eclipse at JD " << tret[0];
        EXPECT_EQ(foldKind(e.lx), sweSolarKind(f)) << "kind at JD " << tret[0];
        // The quick test sees the same eclipse.
        EXPECT_NE(quickEclipse(tt).lx, "N") << "JD " << tret[0];
        ++count;
    }
    EXPECT_GT(count, 450);
    RecordProperty("worst_solar_seconds", int(worst * 86400));
    // New moons with no eclipse stay "N" in the full computation.
    int none = 0;
    for (double k = std::floor((kStart1900 - kJ2000 + 8) / 29.5306); k * 29.5306 < kEnd2100 - kJ2000 - 30; k += 7) {
        gs.init(k * 29.5306 + 7, 7);
        const TEclipseFeature e = gs.feature(0);
        char serr[AS_MAXCH];
        double r[10];
        const double from = e.jdSuo + kJ2000 - 2;
        swe_sol_eclipse_when_glob(from, SEFLG_SWIEPH, 0, r, 0, serr);
        const bool sweHas = r[0] < from + 4;
        EXPECT_EQ(e.lx != "N", sweHas) << "new moon at JD " << from + 2 << " " << e.lx.toStdString();
        none += e.lx == "N";
    }
    EXPECT_GT(none, 250);
    std::printf("solar: %d eclipses, worst greatest-eclipse difference %.1f s\n", count, worst * 86400);
}

// Every lunar eclipse of 1900-2100, penumbral ones included. A kind may
// differ only at a grazing umbra (the Swiss Ephemeris's umbral magnitude
// within 0.005 of the boundary). Contacts of phases shorter than half an
// hour are grazing and ill-conditioned, and left out; the penumbra's edge is
// faint and its enlargement differs between the two, so its contacts get 5
// minutes.
TEST_F(EclipseTest, LunarEclipsesAgreeWithSwissEphemeris)
{
    TysPL ys;
    double worstMax = 0, worstUmbral = 0, worstPenumbral = 0;
    int count = 0, grazingKinds = 0;
    double tret[10], attr[20];
    char err[AS_MAXCH];
    for (double t = kStart1900; t < kEnd2100; t = tret[0] + 20) {
        const int f = swe_lun_eclipse_when(t, SEFLG_SWIEPH, 0, tret, 0, err);
        ASSERT_GT(f, 0) << err;
        if (tret[0] >= kEnd2100)
            break;
        ++count;
        const double tt = sweTT(tret[0]);
        ys.lecMax(tt);
        worstMax = std::max(worstMax, std::fabs(ys.lT[1] - tt));
        EXPECT_NEAR(ys.lT[1], tt, kMinute) << "JD " << tret[0];
        const QString kind = (f & SE_ECL_TOTAL) ? "全" : (f & SE_ECL_PARTIAL) ? "偏" : "";
        if (ys.LX != kind) {
            swe_lun_eclipse_how(tret[0], SEFLG_SWIEPH, nullptr, attr, err);
            const double boundary = kind == "全" || ys.LX == "全" ? 1 : 0;
            EXPECT_LT(std::fabs(attr[0] - boundary), 0.005) << "JD " << tret[0] << " " << ys.LX.toStdString();
            ++grazingKinds;
            continue;
        }
        // (ours, Swiss begin, Swiss end): umbral, total, penumbral phases.
        struct Phase
        {
            int begin, end, sweBegin, sweEnd;
            double tolerance;
            double *worst;
        };
        const Phase phases[] = {{0, 2, 2, 3, 2 * kMinute, &worstUmbral},
                                {5, 6, 4, 5, 2 * kMinute, &worstUmbral},
                                {3, 4, 6, 7, 5 * kMinute, &worstPenumbral}};
        for (const Phase &p : phases) {
            if (tret[p.sweBegin] == 0 || tret[p.sweEnd] - tret[p.sweBegin] < 30 * kMinute)
                continue;
            if (p.begin == 3 && kind.isEmpty())
                continue; // a penumbral-only eclipse: its contacts are shallow
            for (auto [mine, swe] : {std::pair{p.begin, p.sweBegin}, std::pair{p.end, p.sweEnd}}) {
                const double dd = std::fabs(ys.lT[mine] - sweTT(tret[swe]));
                *p.worst = std::max(*p.worst, dd);
                EXPECT_LT(dd, p.tolerance) << "contact " << mine << " JD " << tret[0];
            }
        }
    }
    EXPECT_GT(count, 450);
    EXPECT_LT(grazingKinds, 5);
    std::printf("lunar: %d eclipses, %d grazing kinds, worst greatest %.1f s, umbral contact %.1f s, "
                "penumbral contact %.1f s\n",
                count, grazingKinds, worstMax * 86400, worstUmbral * 86400, worstPenumbral * 86400);
}

TEST(LunarEclipse, OrderOfContactsOfTotalEclipse)
{
    TysPL ys;
    ys.lecMax(2451564.5 - kJ2000 - 6); // a week before the full moon of 2000-01-21
    ASSERT_EQ(ys.LX, "全");
    const double *t = ys.lT;
    EXPECT_TRUE(t[3] < t[0] && t[0] < t[5] && t[5] < t[1] && t[1] < t[6] && t[6] < t[2] && t[2] < t[4]);
    TysPL after;
    after.lecMax(2451564.5 - kJ2000 + 6);
    EXPECT_DOUBLE_EQ(after.lT[1], t[1]);
}

// Phases that do not happen stay 0; greatest eclipse is the middle of the
// penumbral contacts whatever the kind.
TEST(LunarEclipse, PhasesThatDoNotHappenStayZero)
{
    struct Row
    {
        int y, m, d;
        const char *kind;
        bool umbral, total;
    };
    const Row rows[] = {{2024, 3, 25, "", false, false}, // penumbral only
                        {2023, 10, 28, "偏", true, false},
                        {2022, 11, 8, "全", true, true}};
    for (const Row &r : rows) {
        TysPL ys;
        ys.lecMax(TJD::JD(r.y, r.m, r.d) - kJ2000);
        SCOPED_TRACE(r.y);
        EXPECT_EQ(ys.LX, QString::fromUtf8(r.kind));
        EXPECT_EQ(ys.lT[0] != 0 && ys.lT[2] != 0, r.umbral);
        EXPECT_EQ(ys.lT[0] == 0 && ys.lT[2] == 0, !r.umbral);
        EXPECT_EQ(ys.lT[5] != 0 && ys.lT[6] != 0, r.total);
        EXPECT_EQ(ys.lT[5] == 0 && ys.lT[6] == 0, !r.total);
        EXPECT_EQ(ys.sf > 0, r.umbral);
        ASSERT_GT(ys.lT[4], ys.lT[3]);
        EXPECT_DOUBLE_EQ(ys.lT[1], ys.lT[3] + (ys.lT[4] - ys.lT[3]) / 2);
    }
}

// Local circumstances at a few cities against swe_sol_eclipse_when_loc.
TEST_F(EclipseTest, LocalContactsAgreeWithSwissEphemeris)
{
    struct Place
    {
        const char *name;
        double lon, lat, jdFrom; // degrees east, north; JD to search from
    };
    const Place places[] = {
        {"Shanghai 2009-07-22", 121.47, 31.23, 2455030.5},  {"Dallas 2024-04-08", -96.80, 32.78, 2460400.5},
        {"Nashville 2017-08-21", -86.78, 36.16, 2457980.5}, {"Beijing 2020-06-21", 116.40, 39.90, 2459020.5},
        {"Madrid 2026-08-12", -3.70, 40.42, 2461260.5},
    };
    TrsGS gs;
    TrsPL pl(gs);
    double worst = 0;
    for (const Place &p : places) {
        double geo[3] = {p.lon, p.lat, 0}, tret[10], attr[20];
        char err[AS_MAXCH];
        const int f = swe_sol_eclipse_when_loc(p.jdFrom, SEFLG_SWIEPH, geo, tret, attr, 0, err);
        ASSERT_GT(f, 0) << err;
        pl.secMax(sweTT(tret[0]), p.lon * kDeg, p.lat * kDeg, 0);
        EXPECT_FALSE(pl.LX.isEmpty()) << p.name;
        const std::pair<int, int> pairs[] = {{0, 1}, {1, 0}, {2, 4}, {3, 2}, {4, 3}};
        for (auto [mine, swe] : pairs) {
            if (tret[swe] == 0 || pl.sT[mine] == 0)
                continue;
            const double dd = std::fabs(pl.sT[mine] - sweTT(tret[swe]));
            worst = std::max(worst, dd);
            EXPECT_LT(dd, 2 * kMinute) << p.name << " contact " << mine;
        }
        EXPECT_NEAR(pl.sf, attr[0], 0.01) << p.name;
        const bool central = f & (SE_ECL_TOTAL | SE_ECL_ANNULAR);
        EXPECT_EQ(pl.LX != "偏", central) << p.name;
    }
    std::printf("local: worst contact difference %.1f s\n", worst * 86400);
}

TEST(LocalEclipse, PlaceOutsideThePenumbraSeesNothing)
{
    TrsGS gs;
    TrsPL pl(gs);
    pl.secMax(2460409.25 - kJ2000, -70.67 * kDeg, -33.45 * kDeg, 0); // 2024-04-08 from Santiago
    EXPECT_TRUE(pl.LX.isEmpty());
    EXPECT_EQ(pl.sf, 0);
    EXPECT_EQ(pl.b1, 1);
    for (double t : pl.sT)
        EXPECT_EQ(t, 0);
}

// Contacts are kept only while the Sun is up: before sunrise a contact is
// dropped, under the midnight sun (no sunrise or sunset that day) every
// contact is seen, in polar night none. The Swiss Ephemeris gives the
// contacts of the places that see the eclipse.
TEST_F(EclipseTest, DaylightDecidesWhichContactsAreSeen)
{
    struct Place
    {
        const char *name;
        double lon, lat, jdFrom;
        bool firstSeen;
    };
    const Place places[] = {
        {"Surat 2009-07-22 at sunrise", 72.83, 21.17, 2455030.5, false},
        {"Qaanaaq 2021-06-10 midnight sun", -69.23, 77.47, 2459365.5, true},
    };
    TrsGS gs;
    TrsPL pl(gs);
    for (const Place &p : places) {
        SCOPED_TRACE(p.name);
        double geo[3] = {p.lon, p.lat, 0}, tret[10], attr[20];
        char err[AS_MAXCH];
        ASSERT_GT(swe_sol_eclipse_when_loc(p.jdFrom, SEFLG_SWIEPH, geo, tret, attr, 0, err), 0) << err;
        pl.secMax(sweTT(tret[0]), p.lon * kDeg, p.lat * kDeg, 0);
        ASSERT_FALSE(pl.LX.isEmpty());
        EXPECT_EQ(pl.sT[0] != 0, p.firstSeen);
        if (p.firstSeen) {
            EXPECT_NEAR(pl.sT[0], sweTT(tret[1]), 2 * kMinute);
        }
        EXPECT_NEAR(pl.sT[1], sweTT(tret[0]), 2 * kMinute);
        EXPECT_NEAR(pl.sT[2], sweTT(tret[4]), 2 * kMinute);
    }
    // Polar night at Tromso on 2019-12-26: the Moon covers part of the Sun
    // below the horizon, and no contact is seen.
    pl.secMax(2458843.7 - kJ2000, 18.96 * kDeg, 69.65 * kDeg, 0);
    EXPECT_EQ(pl.LX, "偏");
    EXPECT_EQ(pl.sun_s, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pl.sT[i], 0) << i;
}

TEST(InstantLimits, TotalEclipseOf2024HasUmbraLimitsAndWidth)
{
    TrsGS gs;
    TrsPL pl(gs);
    pl.nbj(2460409.263 - kJ2000 + 69.0 / 86400); // near greatest eclipse, TT
    EXPECT_EQ(pl.Vc, "全");
    EXPECT_NEAR(pl.V[1] / kDeg, 25.3, 1.0); // greatest eclipse near 25.3 N, 104.1 W
    EXPECT_NEAR(pl.V[0] / kDeg, -104.1, 1.5);
    ASSERT_TRUE(pl.Vb.endsWith("千米"));
    EXPECT_NEAR(pl.Vb.chopped(2).toDouble(), 198, 15); // path width about 198 km
    pl.nbj(2460409.263 - kJ2000 + 0.3);                // umbra off the Earth
    EXPECT_EQ(pl.V[3], 100);
    EXPECT_TRUE(pl.Vb.isEmpty());
}

TEST(TrsGSTable, KeptWithinLunationRebuiltAcross)
{
    TrsGS gs;
    gs.init(100, 7);
    const double zjd = gs.Zjd;
    const std::vector<double> zs = gs.Zs;
    gs.init(zjd + 5, 7);
    EXPECT_EQ(gs.Zs, zs);
    gs.init(zjd + 30, 7);
    EXPECT_NEAR(gs.Zjd, zjd + 29.53, 1);
    gs.init(zjd + 30, 2);
    EXPECT_EQ(gs.Zs.size(), 18u);
    const TEclipseFeature a = gs.feature(0), b = gs.feature(1e6);
    EXPECT_EQ(a.jd, b.jd);
}

TEST(AstroEngine, StartAndShutDown)
{
    InitAstroEngine();
    ASSERT_TRUE(AstroEngineReady());
    SharedYsPL().lecMax(7305);
    SharedRsPL().secMax(3488, 0, 0, 0);
    EXPECT_EQ(SharedRsGS().Zs.size(), 63u);
    DoneAstroEngine();
    EXPECT_FALSE(AstroEngineReady());
}

} // namespace
