// Planets, house cusps, aspects and the mansions of the ecliptic through the
// Swiss Ephemeris, and the longitude and compass-angle searches.
#include "calendar/date/VojDate.h"

#include "calendar/zone/VojTimeZone.h"
#include "foundation/platform/VojDeploySettings.h"

#include <swephexp.h>

#include <algorithm>
#include <atomic>
#include <clocale>
#include <cmath>

namespace {

QString &FolderStore()
{
    static QString folder;
    return folder;
}

// The library keeps its path per thread: every thread takes the folder of
// the last start-up before its first computation after that start-up.
std::atomic<int> FolderGeneration{0};
QByteArray &FolderBytes()
{
    static QByteArray bytes;
    return bytes;
}

void UseFolderOnThisThread()
{
    thread_local int seen = -1;
    const int generation = FolderGeneration.load(std::memory_order_acquire);
    if (seen == generation || generation == 0)
        return;
    swe_set_ephe_path(FolderBytes().constData());
    seen = generation;
}

double Normalize360(double a)
{
    while (a < 0 || a >= 360) {
        a = std::fmod(a + 360, 360);
        if (!std::isfinite(a))
            return 0;
    }
    return a;
}

double Frac(double x)
{
    return x - std::trunc(x);
}

// A position from the ephemeris: longitude and its speed; Found is false when
// the body could not be computed, Missing when the library fell back from its
// files to the built-in analytical ephemeris.
struct TBodyPosition
{
    double Lon = 0, Speed = 0;
    bool Found = false, Missing = false;
};

TBodyPosition CalcBody(double jdUT, int body, int flags)
{
    UseFolderOnThisThread();
    double x[6] = {};
    char err[AS_MAXCH] = {};
    const int ret = swe_calc_ut(jdUT, body, flags | SEFLG_SWIEPH, x, err);
    TBodyPosition p;
    p.Found = ret >= 0;
    p.Missing = ret < 0 || (ret & SEFLG_SWIEPH) == 0;
    p.Lon = x[0], p.Speed = x[3];
    return p;
}

double TrueObliquity(double jdUT)
{
    return CalcBody(jdUT, SE_ECL_NUT, 0).Lon;
}

struct TAspectKind
{
    double A, B; // exact separations (B = A when only one)
};
constexpr TAspectKind AspectKinds[AspectCount] = {{0, 360},   {30, 330},  {45, 315},  {60, 300}, {90, 270},
                                                  {120, 240}, {135, 225}, {150, 210}, {180, 180}};

bool WithinOrb(int kind, double s, double orb)
{
    const TAspectKind &k = AspectKinds[kind];
    return std::fabs(k.A - s) <= orb + 1e-9 || std::fabs(k.B - s) <= orb + 1e-9;
}

// The bodies of slots 0..11: the ten major bodies, Chiron and the true node.
constexpr int BodyOfSlot[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, SE_CHIRON, SE_TRUE_NODE};

// A bound on the whole steps of a search: far more than a turn of any
// searched angle needs.
constexpr int MaxSearchSteps = 4000;

} // namespace

void InitDateModule(const QString &Folder)
{
    QString folder = Folder;
    if (folder.isEmpty())
        folder = DeploySetting(QStringLiteral("Ephemeris/Folder"), QString::fromLatin1(EphemerisFolderDefault));
    FolderStore() = folder;
    FolderBytes() = folder.toLocal8Bit();
    FolderGeneration.fetch_add(1, std::memory_order_release);
    UseFolderOnThisThread();
    std::setlocale(LC_NUMERIC, "C");
}

void DoneDateModule()
{
    swe_close();
}

const QString &EphemerisFolder()
{
    return FolderStore();
}

void TVojDate::AccPlanet(TPlanet &Planet1, bool Exact)
{
    double a = Normalize360(Planet1.Angle);
    constexpr double HalfMinute = 1.0 / 120;
    if (!Exact && std::fmod(a + HalfMinute, 30) > HalfMinute)
        a += HalfMinute;
    Planet1.Angle = a;
    Planet1.Sign = static_cast<int>(std::trunc(a / 30));
    Planet1.Degree = static_cast<int>(std::trunc(a)) - 30 * Planet1.Sign;
    Planet1.Minute = static_cast<int>(std::trunc(Frac(a) * 60));
    Planet1.Second = static_cast<int>(std::trunc(Frac(a * 60) * 60));
    Planet1.Bran = 11 - Planet1.Sign;
    Planet1.Seat24 = static_cast<int>(std::trunc((360 - std::fmod(a + 30, 360)) / 15));
}

int TVojDate::HouseOfAngle(double x) const
{
    for (int k = 0; k < 12; ++k) {
        const double c = House[k].Angle, d = House[k + 1].Angle;
        const bool inside = d >= c ? (x >= c && x < d) : (x >= c || x < d);
        if (inside)
            return k == 0 ? 12 : k;
    }
    return -1;
}

void TVojDate::AccEphemerisData()
{
    _JD_ = UniversalJD();
    // The bodies first: when a file is missing the library falls back to
    // its analytical theory, and the whole step is skipped so that no chart
    // mixes positions of two moments.
    std::array<TBodyPosition, 12> bodies;
    for (int slot = 0; slot < 12; ++slot) {
        bodies[slot] = CalcBody(_JD_, BodyOfSlot[slot], SEFLG_SPEED);
        if (slot < 10 && bodies[slot].Missing) {
            PositionsAvailable = false;
            return;
        }
    }
    PositionsAvailable = true;
    const double lon = WorkZone().Location().Longitude().Value();
    const double lat = WorkZone().Location().Latitude().Value();
    const double eps = TrueObliquity(_JD_);
    const double armc = Normalize360(15 * (lon / 15 + swe_sidtime(_JD_)));
    const int sys = FHouseSys >= 0 && FHouseSys < 15 ? FHouseSys : 0;
    swe_houses_armc(armc, lat, eps, HouseSystemLetters[sys], HouseSrc.data(), ARMCSrc.data());
    for (int k = 1; k <= 12; ++k) {
        House[k].Angle = HouseSrc[k];
        House[k].Name = QString::number(k);
        House[k].Retrograde = false;
        AccPlanet(House[k], true);
    }
    House[0] = House[12];

    for (int slot = 0; slot < 12; ++slot) {
        const TBodyPosition &p = bodies[slot];
        if (!p.Found)
            continue;
        char name[AS_MAXCH] = {};
        Planet[slot].Name = QString::fromLatin1(swe_get_planet_name(BodyOfSlot[slot], name));
        Planet[slot].Angle = p.Lon;
        Planet[slot].Retrograde = p.Speed < 0;
        AccPlanet(Planet[slot], true);
    }

    const double days = _JD_ - 2451543.5;
    const double ac = House[1].Angle, sun = Planet[0].Angle, moon = Planet[1].Angle;
    const TVojTimeZone &zone = WorkZone();
    const double f = Frac(FDateTime);
    const bool byDay = HasSunEvents() ? f >= Frac(zone.SunriseTime()) && f <= Frac(zone.SunsetTime()) : SunUpNow();
    const struct
    {
        const char *Name;
        double Angle;
    } points[8] = {{"South Node", Planet[11].Angle + 180},
                   {"Lilith", std::fmod(days * 360 / 3230.9375 + 263.2976, 360)},
                   {"Purple", std::fmod(days * 360 / 10226.78132 + 188.6849, 360)},
                   {"Fortune", byDay ? ac + moon - sun : ac + sun - moon},
                   {"AC", House[1].Angle},
                   {"IC", House[4].Angle},
                   {"DC", House[7].Angle},
                   {"MC", House[10].Angle}};
    for (int i = 0; i < 8; ++i) {
        TPlanet &pt = Planet[12 + i];
        pt.Name = QString::fromLatin1(points[i].Name);
        pt.Angle = points[i].Angle;
        pt.Retrograde = false;
        AccPlanet(pt, true);
    }
    for (TPlanet &p : Planet)
        p.InHouse = HouseOfAngle(p.Angle);
    for (int i = 0; i < PlanetCount; ++i)
        for (int j = 0; j < PlanetCount; ++j) {
            if (i == j) {
                Planet[i].AspectAngle[j] = 0, Planet[i].Aspect[j] = -1;
                continue;
            }
            Planet[i].AspectAngle[j] = AccAspectBase1(0, 0, i, j, static_cast<float>(Planet[i].Angle),
                                                      static_cast<float>(Planet[j].Angle), Planet[i].Aspect[j]);
        }
}

double TVojDate::AccAspectBase(double a1, double a2, int &Aspect) const
{
    const double s = std::fabs(a1 - a2);
    Aspect = -1;
    for (int i = 0; i < AspectCount && Aspect < 0; ++i)
        if (WithinOrb(i, s, DateOp.EpsilonDeg(i)))
            Aspect = i;
    return s;
}

double TVojDate::AccAspectBase1(int Flow1, int Flow2, int Planet1, int Planet2, float Angle1, float Angle2,
                                int &Aspect) const
{
    const double s = std::fabs(static_cast<double>(Angle1) - Angle2);
    const int t = Flow1 == Flow2 ? 0 : 1;
    Aspect = -1;
    for (int i = 0; i < AspectCount && Aspect < 0; ++i) {
        const double orb = std::max(DateOp.EpsilonDeg1(t, Planet1, i), DateOp.EpsilonDeg1(t, Planet2, i));
        if (WithinOrb(i, s, orb))
            Aspect = i;
    }
    return s;
}

namespace {

constexpr int Star28Rows = 28;
struct TMansionRow
{
    int Number;
    float Angle;
};
constexpr TMansionRow Star28Type1[Star28Rows] = {
    {14, 20.5f},  {22, 27.0f},  {2, 45.5f},   {10, 56.2f},  {18, 80.0f},  {26, 88.0f},  {6, 98.9f},
    {7, 108.2f},  {15, 123.5f}, {23, 139.5f}, {3, 148.2f},  {11, 166.0f}, {19, 176.2f}, {27, 191.0f},
    {0, 203.1f},  {8, 219.0f},  {16, 220.0f}, {24, 232.0f}, {4, 262.2f},  {12, 265.1f}, {20, 280.5f},
    {21, 286.4f}, {1, 301.3f},  {9, 320.1f},  {17, 337.1f}, {25, 350.0f}, {5, 359.0f},  {13, 375.1f}};
constexpr TMansionRow Star28Type2[Star28Rows] = {
    {5, 15.3f},   {13, 33.2f},  {14, 38.0f},  {22, 46.3f},  {2, 61.5f},   {10, 70.4f},  {18, 94.4f},
    {26, 102.0f}, {6, 113.5f},  {7, 123.5f},  {15, 143.8f}, {23, 160.5f}, {3, 172.8f},  {11, 184.3f},
    {19, 197.2f}, {27, 209.8f}, {0, 218.9f},  {8, 234.0f},  {16, 235.0f}, {24, 245.6f}, {4, 276.1f},
    {12, 281.1f}, {20, 297.0f}, {21, 305.0f}, {1, 324.0f},  {9, 341.0f},  {17, 354.0f}, {25, 364.9f}};
constexpr long double Star28Base[Star28Rows] = {58.1166666666667L,
                                                153.416666666667L,
                                                254.766666666667L,
                                                8.93333333333333L,
                                                94.0L,
                                                213.233333333333L,
                                                310.483333333333L,
                                                322.15L,
                                                67.1833333333333L,
                                                172.483333333333L,
                                                269.966666666667L,
                                                21.15L,
                                                124.45L,
                                                223.816666666667L,
                                                241.666666666667L,
                                                332.116666666667L,
                                                82.3833333333333L,
                                                189.433333333333L,
                                                278.916666666667L,
                                                32.6666666666667L,
                                                129.433333333333L,
                                                145.433333333333L,
                                                246.516666666667L,
                                                352.183333333333L,
                                                83.3833333333333L,
                                                202.233333333333L,
                                                302.816666666667L,
                                                45.6333333333333L};

} // namespace

void TVojDate::AccStar28True(int Star28Type)
{
    if (Star28Type == 1 || Star28Type == 2) {
        const TMansionRow *rows = Star28Type == 1 ? Star28Type1 : Star28Type2;
        const double shift = Star28Type == 1 ? 300 : 211;
        for (int i = 0; i < Star28Rows; ++i)
            Star28True[rows[i].Number].Angle = rows[i].Angle + shift;
    } else {
        for (int i = 0; i < Star28Rows; ++i)
            Star28True[i].Angle = static_cast<double>(Star28Base[i] + (FYear - 1904) * 0.013965277777777778L);
    }
    for (TPlanet &m : Star28True)
        AccPlanet(m, true);
    for (TPlanet &p : Planet)
        AccPlanet_Star28(p);
}

// A longitude above the largest mansion angle or below the smallest lies in
// the arc that wraps through 0°, which belongs to the mansion of the
// smallest angle, as every other arc belongs to the mansion at its end.
void TVojDate::AccPlanet_Star28(TPlanet &Planet1) const
{
    std::array<std::pair<double, int>, Star28Rows> sorted;
    for (int i = 0; i < Star28Rows; ++i)
        sorted[i] = {Star28True[i].Angle, i};
    std::sort(sorted.begin(), sorted.end());
    Planet1.Star28 = sorted[0].second;
    for (int k = 1; k < Star28Rows; ++k)
        if (sorted[k - 1].first <= Planet1.Angle && Planet1.Angle < sorted[k].first) {
            Planet1.Star28 = sorted[k].second;
            return;
        }
}

double TVojDate::SunLongitudeUT(double jdUT) const
{
    return CalcBody(jdUT, SE_SUN, 0).Lon;
}

double TVojDate::MoonLongitudeUT(double jdUT) const
{
    return CalcBody(jdUT, SE_MOON, 0).Lon;
}

namespace {

// How far angle A lies past angle B, in (-180, 180]: negative while A is
// still short of B.
double PastBy(double A, double B)
{
    double d = std::fmod(A - B, 360.0);
    if (d <= -180)
        d += 360;
    else if (d > 180)
        d -= 360;
    return d;
}

// The first instant from Start (a Julian day on the caller's clock) at which
// AngleAt, an angle that moves forward by less than half a turn per Step,
// reaches Target. Whole steps carry the search round to the step in which
// the travelled angle first covers the distance from the start to Target;
// halving that step then brackets the crossing to Resolution days, and the
// answer is the bracket's end, at or just past the crossing. Counting the
// travelled angle, not the distance to Target, keeps a crossing that lies a
// whole turn away (one just passed at Start) from being skipped or taken too
// soon. An angle at Target already at Start (within a millionth of a degree)
// is reached there.
template <typename AngleAt>
double FirstCrossing(double Start, double Target, double Step, double Resolution, AngleAt angleAt)
{
    if (!(Target >= 0 && Target <= 360))
        return SearchNotFound;
    double previous = angleAt(Start);
    double ahead = Normalize360(Target - previous);
    if (ahead > 360 - 1e-6)
        ahead = 0;
    double lo = Start, hi = Start, travelled = 0;
    for (int steps = 0;; ++steps) {
        if (steps > MaxSearchSteps)
            return SearchNotFound;
        lo = hi;
        hi = lo + Step;
        const double now = angleAt(hi);
        travelled += PastBy(now, previous);
        previous = now;
        if (travelled >= ahead)
            break;
    }
    while (hi - lo > Resolution) {
        const double mid = (lo + hi) / 2;
        (PastBy(angleAt(mid), Target) >= 0 ? hi : lo) = mid;
    }
    return hi;
}

// Coarse steps of the longitude searches: 22 hours of the sun's motion and
// 26 2/3 hours of the moon's stay far below half a turn; both are bracketed
// to one second.
constexpr double SunSearchStep = 0.9166667;
constexpr double MoonSearchStep = 1.1111111;
constexpr double LongitudeSearchResolution = 1.0 / 86400;

// The compass angle of the sun turns once a day: steps of 4.32 minutes,
// bracketed to a twentieth of a second.
constexpr double SeatSearchStep = 0.003;
constexpr double SeatSearchResolution = 5e-7;

double ToUniversal(double T, double off)
{
    return T == SearchNotFound ? SearchNotFound : T - off;
}

} // namespace

double TVojDate::AccSolarJD(double JD1, double Angle1, bool UseTimeZone) const
{
    const double off = UseTimeZone ? FZoneOffset : 0;
    return ToUniversal(FirstCrossing(JD1, Angle1, SunSearchStep, LongitudeSearchResolution,
                                     [this, off](double T) { return SunLongitudeUT(T - off); }),
                       off);
}

double TVojDate::AccLunarJD(double JD1, double Angle1, bool UseTimeZone) const
{
    const double off = UseTimeZone ? FZoneOffset : 0;
    return ToUniversal(FirstCrossing(JD1, Angle1, MoonSearchStep, LongitudeSearchResolution,
                                     [this, off](double T) { return MoonLongitudeUT(T - off); }),
                       off);
}

namespace {

double SearchToDayNumber(double jd, double off)
{
    return jd == SearchNotFound ? SearchNotFound : jd - DayNumberEpochJulianDay + off;
}

} // namespace

double TVojDate::AccSolarDate(double JD1, double Angle1, bool UseTimeZone) const
{
    return SearchToDayNumber(AccSolarJD(JD1, std::fmod(Angle1, 360), UseTimeZone), UseTimeZone ? FZoneOffset : 0);
}

double TVojDate::AccLunarDate(double JD1, double Angle1, bool UseTimeZone) const
{
    return SearchToDayNumber(AccLunarJD(JD1, std::fmod(Angle1, 360), UseTimeZone), UseTimeZone ? FZoneOffset : 0);
}

double TVojDate::AccSolarReturn(const TVojDate &VojDate1, int y) const
{
    return AccSolarDate(swe_julday(y, 1, 1, 0, SE_GREG_CAL), VojDate1.Planet[0].Angle, true);
}

double TVojDate::AccLunarReturn(const TVojDate &VojDate1, int y, int m) const
{
    return AccLunarDate(swe_julday(y, m, 1, 0, SE_GREG_CAL), VojDate1.Planet[1].Angle, true);
}

double TVojDate::AccSolarSeatDate(double Angle1) const
{
    const double lon = WorkZone().Location().Longitude().Value();
    const double lat = WorkZone().Location().Latitude().Value();
    auto diffAt = [&](double q) {
        double cusps[37] = {}, ascmc[10] = {};
        const double armc = Normalize360(15 * (lon / 15 + swe_sidtime(q)));
        swe_houses_armc(armc, lat, TrueObliquity(q), 'H', cusps, ascmc);
        double d = cusps[1] - SunLongitudeUT(q);
        return d < 0 ? d + 360 : d;
    };
    // From the date's own instant, whether or not its planets were computed;
    // the answer is on the date's clock, like the longitude searches'.
    const double q = FirstCrossing(UniversalJD(), Angle1, SeatSearchStep, SeatSearchResolution, diffAt);
    return q == SearchNotFound ? SearchNotFound : q - DayNumberEpochJulianDay + FZoneOffset;
}
