// The date words of the named dates, read and written, and the astrology
// words of a date against the ephemeris library called directly.
#include "foundation/platform/VojClock.h"
#include "ProgTestEnv.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFete.h"
#include "calendar/date/VojDateFunc.h"
#include "calendar/date/VojDateGlobals.h"
#include "calendar/zone/VojGeoServices.h"
#include "calendar/zone/VojTimeZone.h"
#include "foundation/lang/TermTable.h"
#include "foundation/platform/VojConnectivity.h"
#include "foundation/platform/VojFolders.h"
#include "script/interpreter/VojProgDateProps.h"
#include "script/interpreter/VojProgValue.h"

#include "../../calendar/zone/FakeService.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>

#include <QElapsedTimer>
#include <swephexp.h>

#include <cmath>

namespace {

class DatePropsTest : public ProgTest
{
protected:
    static void Birth(int Y, int M, int D, int H, int Mi) { SetBirth(Y, M, D, H, Mi); }
    void SetUp() override
    {
        ProgTest::SetUp();
        Birth(1990, 6, 15, 10, 30);
    }
    // No test reads the computer's clock: "現" is 2024-03-01 12:00.
    const VojClock::TFixedNow clock{QDateTime(QDate(2024, 3, 1), QTime(12, 0))};
    QString Text(const char *Expr) { return ProgValue::ToText(Eval(QString::fromUtf8(Expr))); }
    double Real(const char *Expr) { return ProgValue::ToDouble(Eval(QString::fromUtf8(Expr))); }
    int Int(const char *Expr) { return ProgValue::ToInt(Eval(QString::fromUtf8(Expr))); }
    TVojDate &BirthDate() { return Soft().MyData().FateDate(); }
};

// The date's place and zone as they were, given back when the test ends:
// the zone may be shared with other dates.
struct TPlaceKept
{
    explicit TPlaceKept(TVojDate &D)
        : date(D), zone(*D.VojTimeZone()), name(zone.Location().Toponym()), id(zone.ID()),
          lat(zone.Location().Latitude().Value()), lon(zone.Location().Longitude().Value())
    {
    }
    ~TPlaceKept()
    {
        zone.Location().SetToponym(name);
        zone.Location().Latitude().SetValue(lat);
        zone.Location().Longitude().SetValue(lon);
        zone.SetID(id);
        date.Refresh();
    }
    TVojDate &date;
    TVojTimeZone &zone;
    const QString name, id;
    const double lat, lon;
};

double Separation(double a, double b)
{
    return std::fabs(std::fmod(a - b + 540.0, 360.0) - 180.0);
}

} // namespace

TEST_F(DatePropsTest, CalendarWordsOfTheBirth)
{
    struct
    {
        const char *Expr;
        const char *Expected;
    } cases[] = {
        {"陽曆生年", "1990"},  {"陽曆生月", "6"},        {"陽曆生日", "15"},   {"陽曆生時", "10"},
        {"陽曆生分", "30"},    {"陰曆生年", "1990"},     {"陰曆生月", "5"},    {"陰曆生日", "23"},
        {"陽曆生閏月", "0"},   {"陽曆生閏月$", ""},      {"陰曆生閏月$", ""},  {"陽曆生星期$", "五"},
        {"陽曆生季節$", "夏"}, {"陽曆生節氣年", "1990"}, {"陽曆生月總", "30"}, {"陰曆生分宮制$", "Placidus"},
    };
    for (const auto &c : cases) {
        prog->ProgError = TProgError();
        EXPECT_EQ(Text(c.Expr), QString::fromUtf8(c.Expected)) << c.Expr;
        EXPECT_EQ(prog->ProgError.ID, 0) << c.Expr;
    }
    // The calendar word does not matter for the date properties.
    EXPECT_EQ(Eval(QStringLiteral("陰曆生使用模式")), Eval(QStringLiteral("陽曆生使用模式")));
    EXPECT_EQ(Eval(QStringLiteral("陰曆生時差")), Eval(QStringLiteral("陽曆生時差")));
    EXPECT_EQ(Real("陽曆生經度"), BirthDate().VojTimeZone()->Location().Longitude().Value());
    // A leap month: 2023-04-01 is in the leap second lunar month.
    Soft().TempDate->SetVojDate(1, 2023, 4, 1, 12, 0, 0, 0);
    EXPECT_EQ(Text("陰曆暫存閏月$"), QStringLiteral("閏"));
    EXPECT_EQ(Int("陰曆暫存閏月"), 1);
    EXPECT_EQ(Int("陰曆暫存月"), 2);
}

TEST_F(DatePropsTest, SolarTermsOfThePresentMomentComeFromTheInjectedClock)
{
    // 2024-03-01: 雨水 (term 3 of the year 2024) is in force, the month began at 立春.
    EXPECT_EQ(Int("陽曆現節氣"), 2023 * 24 + 3);
    EXPECT_EQ(Int("陽曆現節"), 2);
    EXPECT_EQ(Text("陽曆現節氣$"), QStringLiteral("雨水"));
    EXPECT_EQ(Text("陽曆現節$"), QStringLiteral("立春"));
    EXPECT_EQ(Int("陽曆現年"), 2024);
    // In the first half of a solar month both words name the same term.
    VojClock::SetNow(QDateTime(QDate(2024, 2, 10), QTime(12, 0)));
    EXPECT_EQ(Text("陽曆現節氣$"), Text("陽曆現節$"));
    EXPECT_GE(Int("陽曆現節"), 0);
    EXPECT_LE(Int("陽曆現節"), 23);
}

TEST_F(DatePropsTest, FestivalsOfTheDate)
{
    TVojFete fete(nullptr);
    TVojFete *const programTable = GlobalFete;
    GlobalFete = &fete;
    // 2024-02-11 is the second day of the first lunar month.
    Soft().TempDate->SetVojDate(1, 2024, 2, 11, 12, 0, 0, 0);
    EXPECT_EQ(Text("陰曆暫存節日"), QStringLiteral("回娘家."));
    EXPECT_EQ(Text("陰曆暫存節日$"), QStringLiteral("'回娘家'"));
    Soft().TempDate->SetVojDate(1, 2024, 3, 5, 12, 0, 0, 0);
    EXPECT_EQ(Text("陰曆暫存節日"), QString());
    EXPECT_EQ(Text("陰曆暫存節日$"), QString());
    GlobalFete = nullptr;
    // Without a festival table the three words are empty.
    EXPECT_EQ(Text("陽曆暫存休假"), QString());
    EXPECT_TRUE(ProgValue::IsText(Eval(QStringLiteral("陽曆暫存節日"))));
    GlobalFete = programTable;
}

TEST_F(DatePropsTest, WritingTheBirthYearComputesTheChartAgain)
{
    Run(QStringLiteral("設定:陽曆生年='1984'\n設定:a=生年柱$\n設定:陽曆生年=1990\n設定:b=生年柱$\n"
                       "設定:陽曆生月=2\n設定:c=陽曆生月\n設定:陽曆生年='xyz'\n設定:d=陽曆生年\n"));
    EXPECT_EQ(prog->ProgError.ID, 0);
    EXPECT_EQ(Var(QStringLiteral("a")).toString(), QStringLiteral("甲子"));
    EXPECT_EQ(Var(QStringLiteral("b")).toString(), QStringLiteral("庚午"));
    EXPECT_EQ(ProgValue::ToInt(Var(QStringLiteral("c"))), 2);
    // A text that spells no number is year 0, which the date keeps at 1.
    EXPECT_EQ(ProgValue::ToInt(Var(QStringLiteral("d"))), 1);
    // The words were taken by the date, never made into variables.
    EXPECT_FALSE(HasVar(QStringLiteral("陽曆生年")));
    EXPECT_FALSE(HasVar(QStringLiteral("陽曆生月")));
}

TEST_F(DatePropsTest, WritingThePlaceAndClockOfADate)
{
    TVojDate &d = *Soft().TempDate;
    d.Assign(BirthDate());
    Run(QStringLiteral("設定:陽曆暫存經度=100.5\n設定:陽曆暫存使用模式=2\n設定:陽曆暫存分宮制=1\n"
                       "設定:陽曆暫存日出=3\n設定:陽曆暫存使用模式=7\n"));
    EXPECT_EQ(prog->ProgError.ID, 0);
    EXPECT_DOUBLE_EQ(d.VojTimeZone()->Location().Longitude().Value(), 100.5);
    EXPECT_EQ(d.UseDateType(), TUseDateType::ZoneTrueSun);
    EXPECT_EQ(d.HouseSys(), 1);
    EXPECT_EQ(Int("陽曆暫存使用模式"), 2);
    EXPECT_FALSE(HasVar(QStringLiteral("陽曆暫存日出")));
    // 系統 takes a date-time number; a text that is none changes nothing.
    const double before = d.InputDateTime();
    Run(QStringLiteral("設定:陽曆暫存系統='abc'\n"));
    EXPECT_DOUBLE_EQ(d.InputDateTime(), before);
    Run(QStringLiteral("設定:陽曆暫存系統=") + QString::number(EncodeDayNumber(2000, 1, 1) + 0.25, 'f', 6) + u'\n');
    EXPECT_EQ(Int("陽曆暫存年"), 2000);
    EXPECT_EQ(Int("陽曆暫存時"), 6);
}

TEST_F(DatePropsTest, AstrologyWordsMatchTheEphemeris)
{
    TVojDate &d = *Soft().VojFate->AstroDate;
    EXPECT_EQ(Text("占星曆"), QStringLiteral("占星曆"));
    Eval(QStringLiteral("占星曆.時差"));
    ASSERT_TRUE(d.PositionsAvailable);
    double x[6];
    char err[AS_MAXCH];
    ASSERT_GE(swe_calc_ut(d._JD_, SE_SUN, SEFLG_SWIEPH | SEFLG_SPEED, x, err), 0) << err;
    EXPECT_NEAR(Separation(Real("占星曆.太陽的角度"), x[0]), 0, 1e-6);
    ASSERT_GE(swe_calc_ut(d._JD_, SE_MOON, SEFLG_SWIEPH | SEFLG_SPEED, x, err), 0) << err;
    EXPECT_NEAR(Separation(Real("占星曆.月亮的角度"), x[0]), 0, 1e-6);
    // The birth date is computed without the ephemeris until a script asks
    // for a position of it.
    const double birthSun = Real("生曆.太陽的角度");
    ASSERT_TRUE(BirthDate().PositionsAvailable);
    ASSERT_GE(swe_calc_ut(BirthDate()._JD_, SE_SUN, SEFLG_SWIEPH | SEFLG_SPEED, x, err), 0) << err;
    EXPECT_NEAR(Separation(birthSun, x[0]), 0, 1e-6);
    const TVojLocation &place = d.VojTimeZone()->Location();
    double cusps[37], ascmc[10];
    swe_houses(d._JD_, place.Latitude().Value(), place.Longitude().Value(), 'P', cusps, ascmc);
    for (int k = 1; k <= 12; ++k) {
        const QString word = Term::AstroGon[k] + QStringLiteral("的角度");
        EXPECT_NEAR(Separation(ProgValue::ToDouble(Eval(QStringLiteral("占星曆.") + word)), cusps[k]), 0, 1e-6) << k;
    }
    EXPECT_EQ(Eval(QStringLiteral("占星曆.第0宮的角度")), Eval(QStringLiteral("占星曆.第12宮的角度")));
    // The degree, sign and branch words describe the same longitude.
    const double sun = Real("占星曆.太陽的角度");
    EXPECT_EQ(Int("占星曆.太陽的度"), int(std::fmod(sun, 30.0)));
    EXPECT_EQ(Text("占星曆.太陽的星座$"), Term::SignSymbol[int(sun / 30)]);
    EXPECT_EQ(Int("占星曆.太陽的地支"), 11 - int(sun / 30));
    EXPECT_EQ(Text("占星曆.第1宮的角度$"), Text("占星曆.第1宮的角度"));
}

TEST_F(DatePropsTest, AstrologyAspectsSignsAndWrites)
{
    TVojDate &d = *Soft().VojFate->AstroDate;
    Eval(QStringLiteral("占星曆"));
    const int aspect = d.Planet[0].Aspect[1];
    const int degrees[] = {0, 30, 45, 60, 90, 120, 135, 150, 180};
    EXPECT_EQ(Int("占星曆.太陽的月亮相位"), aspect < 0 ? -1 : degrees[aspect]);
    EXPECT_EQ(Int("占星曆.太陽的月亮相序"), aspect);
    // Without a second planet the sun is compared with itself, which forms
    // no aspect.
    EXPECT_EQ(Int("占星曆.太陽的相位"), -1);
    EXPECT_EQ(Text("占星曆.太陽的相序$"), Term::Space);
    EXPECT_EQ(Int("占星曆.太陽的太陽相位"), -1);
    // The house of a sign: only the first two characters of the subject count.
    const int sign = d.House[1].Sign;
    const QString signWord = Term::Sign[sign];
    EXPECT_EQ(ProgValue::ToInt(Eval(QStringLiteral("占星曆.") + signWord + QStringLiteral("的宮位"))), 1);
    EXPECT_EQ(Eval(QStringLiteral("占星曆.") + signWord + QStringLiteral("座的宮位")),
              Eval(QStringLiteral("占星曆.") + signWord + QStringLiteral("的宮位")));
    // A mansion word places the mansions first.
    const double mansion = Real("占星曆.角的角度");
    EXPECT_GE(mansion, 0);
    EXPECT_LT(mansion, 360);
    EXPECT_EQ(Int("占星曆.角的相位"), -1);
    // Names are written; any other write is taken and changes nothing.
    const double angle = d.Planet[0].Angle;
    Run(QStringLiteral("設定:占星曆.太陽的名稱='日'\n設定:占星曆.太陽的角度=1\n設定:占星曆=3\n"));
    EXPECT_EQ(prog->ProgError.ID, 0);
    EXPECT_EQ(d.Planet[0].Name, QStringLiteral("日"));
    EXPECT_EQ(Text("占星曆.太陽的名稱$"), QStringLiteral("日"));
    EXPECT_DOUBLE_EQ(d.Planet[0].Angle, angle);
    EXPECT_FALSE(HasVar(QStringLiteral("占星曆.太陽的角度")));
    EXPECT_FALSE(HasVar(QStringLiteral("占星曆")));
}

TEST_F(DatePropsTest, TheDotFormReachesTheDateProperties)
{
    EXPECT_EQ(Eval(QStringLiteral("生曆.時差")), Eval(QStringLiteral("陽曆生時差")));
    EXPECT_EQ(Eval(QStringLiteral("生曆.節氣$")), Eval(QStringLiteral("陽曆生節氣$")));
    Run(QStringLiteral("設定:暫存曆.分宮制=2\n"));
    EXPECT_EQ(Soft().TempDate->HouseSys(), 2);
    for (const char *word : {"生曆.", "生曆.xyz", "生曆.太陽的", "xyz曆.時差", "生曆.太陽的xyz"}) {
        prog->ProgError = TProgError();
        Eval(QString::fromUtf8(word));
        EXPECT_EQ(prog->ProgError.ID, 6) << word;
    }
}

// A place name is looked up on the web service (here one on this computer)
// and sets the coordinates; names written in a row wait for the service's
// rate between the lookups.
TEST_F(DatePropsTest, WritingAPlaceNameLooksItUpAtTheServicesRate)
{
    FakeService service;
    service.SetReply(QStringLiteral("/maps/api/geocode/xml"),
                     "<?xml version=\"1.0\"?><GeocodeResponse><status>OK</status><result><geometry><location>"
                     "<lat>25.0339640</lat><lng>121.5644722</lng></location></geometry></result></GeocodeResponse>");
    TGeoServices s;
    s.GoogleUrl = s.BaiduUrl = s.AmapUrl = s.GeoNamesUrl = service.BaseUrl();
    s.Timeouts = {3000, 3000};
    SetGeoServices(s);
    SetInternetAvailable(true);
    TVojDate &d = *Soft().TempDate;
    const TPlaceKept kept(d);
    TVojLocation &place = d.VojTimeZone()->Location();
    const int waits = ProgPlaceLookupWaits();
    QElapsedTimer clock;
    clock.start();
    Run(QStringLiteral("設定:陽曆暫存地名='臺北'\n設定:陽曆暫存地名='臺北101'\n"));
    const qint64 elapsed = clock.elapsed();
    SetGeoServices(TGeoServices());
    SetInternetAvailable(false);
    EXPECT_EQ(prog->ProgError.ID, 0);
    EXPECT_EQ(d.VojTimeZone()->Location().Toponym(), QStringLiteral("臺北101"));
    EXPECT_NEAR(place.Latitude().Value(), 25.0339640, 1e-3);
    EXPECT_NEAR(place.Longitude().Value(), 121.5644722, 1e-3);
    EXPECT_EQ(Text("陽曆暫存地名"), QStringLiteral("臺北101"));
    EXPECT_EQ(service.requests.filter(QStringLiteral("/geocode/")).size(), 2);
    EXPECT_EQ(ProgPlaceLookupWaits(), waits + 1); // the second waited its turn
    EXPECT_GE(elapsed, ProgPlaceLookupIntervalMs - 20);
}

// A place name the delivered index knows takes its coordinates and zone at
// once: no web request, no wait for the service's rate.
TEST_F(DatePropsTest, WritingAPlaceTheIndexKnowsNeedsNoWeb)
{
    const QString link = DataFolder() + QStringLiteral("Place.db");
    ASSERT_TRUE(QDir().mkpath(DataFolder()));
    // Linked for this test alone where the test home has no index.
    const bool linked = !QFile::exists(link) &&
                        QFile::link(testenv::SourceDir() + QStringLiteral("/data/data/Place.db"), link);
    ASSERT_TRUE(QFile::exists(link));
    FakeService service;
    TGeoServices s;
    s.GoogleUrl = s.BaiduUrl = s.AmapUrl = s.GeoNamesUrl = service.BaseUrl();
    SetGeoServices(s);
    SetInternetAvailable(true);
    TVojDate &d = *Soft().TempDate;
    const TPlaceKept kept(d);
    TVojTimeZone &zone = *d.VojTimeZone();
    ASSERT_TRUE(zone.SetID(QStringLiteral("Europe/London")));
    const int waits = ProgPlaceLookupWaits();
    Run(QStringLiteral("設定:陽曆暫存地名='苗栗縣'\n設定:陽曆暫存地名='怡保'\n"));
    SetGeoServices(TGeoServices());
    SetInternetAvailable(false);
    if (linked)
        QFile::remove(link);
    EXPECT_EQ(prog->ProgError.ID, 0);
    EXPECT_TRUE(service.requests.isEmpty()) << service.requests.join(' ').toStdString();
    EXPECT_EQ(ProgPlaceLookupWaits(), waits);
    EXPECT_EQ(Text("陽曆暫存地名"), QStringLiteral("怡保"));
    EXPECT_NEAR(zone.Location().Latitude().Value(), 4.5841, 1e-3);
    EXPECT_NEAR(zone.Location().Longitude().Value(), 101.0829, 1e-3);
    EXPECT_EQ(zone.ID(), QStringLiteral("Asia/Kuala_Lumpur"));
}

// The sun times are of the date's own day and place, not of today.
TEST_F(DatePropsTest, SunTimesAreOfTheDatesDay)
{
    const double day = EncodeDayNumber(1990, 6, 15);
    const double rise = Real("陽曆生日出"), noon = Real("陽曆生正午"), set = Real("陽曆生日落");
    EXPECT_EQ(std::floor(rise), day);
    EXPECT_LT(rise, noon);
    EXPECT_LT(noon, set);
    EXPECT_EQ(std::floor(set), day);
    // Mid-June: the equation of time is a few minutes at most.
    EXPECT_LT(std::fabs(Real("陽曆生真太陽時差")) * 1440, 5);
    EXPECT_NEAR(Real("陽曆生真太陽時") - Real("陽曆生地點時"), Real("陽曆生真太陽時差"), 1e-9);
    EXPECT_NEAR(Real("陽曆生儒略日"), BirthDate().InputJD(), 1e-9);
}

// The birth date of a chart is computed without the ephemeris, as a record
// opens it; its moon phase and eclipses are there when a script asks for
// them first, not only after an astrology word. Instants against the
// ephemeris library's eclipse search, UTC+8 at 120E 25N.
TEST_F(DatePropsTest, MoonPhaseAndEclipsesOfTheBirthDay)
{
    const double kZone = 8.0 / 24, kJDOfDayZero = 1721423.5;
    char err[AS_MAXCH];
    double solar[10], lunar[10];
    ASSERT_GE(swe_sol_eclipse_when_glob(2460400.5, SEFLG_SWIEPH, 0, solar, 0, err), 0) << err;
    ASSERT_GE(swe_lun_eclipse_when(2460700.5, SEFLG_SWIEPH, 0, lunar, 0, err), 0) << err;
    struct
    {
        int y, m, d;
        int phase, sun, moon;
        double sunAt, moonAt; // Julian days UT of greatest eclipse, 0 for none
    } const rows[] = {
        {2024, 4, 9, 1, 1, 0, solar[0], 0},  // new moon 02:21, total solar eclipse
        {2025, 3, 14, 3, 0, 1, 0, lunar[0]}, // full moon 14:55, total lunar eclipse
        {1990, 6, 15, 0, 0, 0, 0, 0},
    };
    for (const auto &r : rows) {
        Birth(r.y, r.m, r.d, 12, 0);
        BirthDate().SetAccEphemeris(false);
        EXPECT_EQ(Int("陽曆生月相"), r.phase) << r.y;
        EXPECT_EQ(Int("陽曆生日食"), r.sun) << r.y;
        EXPECT_EQ(Int("陽曆生月食"), r.moon) << r.y;
        if (r.phase) {
            EXPECT_EQ(std::floor(Real("陽曆生月相系統")), EncodeDayNumber(r.y, r.m, r.d)) << r.y;
        }
        if (r.sunAt) {
            EXPECT_NEAR(Real("陽曆生日食系統"), r.sunAt - kJDOfDayZero + kZone, 60.0 / 86400) << r.y;
        }
        if (r.moonAt) {
            EXPECT_NEAR(Real("陽曆生月食系統"), r.moonAt - kJDOfDayZero + kZone, 60.0 / 86400) << r.y;
        }
    }
}

TEST_F(DatePropsTest, WritingTheZoneOfADate)
{
    TVojDate &d = *Soft().TempDate;
    d.SetVojDate(1, 2024, 1, 15, 12, 0, 0, 0);
    const QString id = d.VojTimeZone()->ID();
    Run(QStringLiteral("設定:陽曆暫存時區='Asia/Tokyo'\n設定:a=陽曆暫存時差\n設定:陽曆暫存時區='Nowhere/Land'\n"
                       "設定:b=陽曆暫存時區\n"));
    EXPECT_EQ(prog->ProgError.ID, 0);
    EXPECT_EQ(ProgValue::ToInt(Var(QStringLiteral("a"))), 540);
    // An identifier the zone database does not know changes nothing.
    EXPECT_EQ(Var(QStringLiteral("b")).toString(), QStringLiteral("Asia/Tokyo"));
    d.VojTimeZone()->SetID(id);
    d.Refresh();
}
