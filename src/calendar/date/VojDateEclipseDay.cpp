#include "calendar/date/VojDateEclipseDay.h"

#include "calendar/astro/AstroTime.h"
#include "calendar/astro/QuickEclipse.h"
#include "calendar/astro/Tmsc.h"
#include "calendar/astro/XL.h"
#include "calendar/date/VojDateEclipse.h"
#include "calendar/date/VojDateFunc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>

namespace {

constexpr double kSynodicMonth = 29.5306;
constexpr double kFirstNewMoon = 5.26; // 2000-01-06 18:14 TT, day count

// Civil day of a Julian day of the working clock.
double civilDay(double jdLocal)
{
    return std::trunc(jdLocal + 0.5);
}

// An engine instant (TT day count) in the working clock, as a Julian day.
double localJulianDay(double ttDayCount, double zoneOffset)
{
    return ttDayCount + kJ2000 + zoneOffset - deltaTDays(ttDayCount);
}

// The asked day: its civil day and its moment as a UT day count.
struct TAskedDay
{
    double day = 0;
    double ut = 0;
};

TAskedDay askedDay(double dateTime, double zoneOffset)
{
    const double jd = DayNumberToJulianDay(dateTime);
    return {civilDay(jd), jd - kJ2000 - zoneOffset};
}

// The per-lunation parts of the searches below depend on the lunation alone.
// A walk over days asks for each lunation on about thirty days running, and
// searches and calendars walk the same years again, so each thread keeps the
// results of the last twenty years or so: one slot per lunation, chosen by
// its number. Key: the lunation number (and the phase).
template <typename T, int N>
class TLunationCache
{
public:
    template <typename F>
    const T &get(double key, F compute)
    {
        const long long n = static_cast<long long>(key);
        Entry &e = entries[static_cast<std::size_t>(((n % N) + N) % N)];
        if (!e.used || e.key != key)
            e = {true, key, compute()};
        return e.value;
    }

private:
    struct Entry
    {
        bool used = false;
        double key = 0;
        T value{};
    };
    std::array<Entry, N> entries{};
};

constexpr int kCachedLunations = 256;

// The instant (TT day count) of phase j (0 new, 1 first quarter, 2 full,
// 3 last quarter) of lunation i.
double phaseInstant(double i, int j)
{
    thread_local TLunationCache<double, 4 * kCachedLunations> cache;
    return cache.get(i * 4 + j, [&] { return 36525 * XL::MS_aLon_t((j / 4.0 + i) * k2Pi); });
}

// The quick solar-eclipse test of the new moon of lunation k: its instant
// (TT day count), and whether an eclipse may fall there at all.
struct TQuickSolar
{
    bool candidate = false;
    double jd = 0;
};

const TQuickSolar &quickSolarEclipse(double k)
{
    thread_local TLunationCache<TQuickSolar, kCachedLunations> cache;
    return cache.get(k, [&] {
        const TEclipseFeature q = quickEclipse(36525 * XL::MS_aLon_t2(k2Pi * k));
        return TQuickSolar{q.lx != "N", q.jd};
    });
}

// What the day's search reads of the global circumstances of the solar
// eclipse found by the quick test.
struct TSolarFeature
{
    QString lx;
    double jd = 0, start = 0, end = 0;
};

const TSolarFeature &solarEclipseFeature(double k, double quickJd, TrsGS &gs)
{
    thread_local TLunationCache<TSolarFeature, kCachedLunations> cache;
    return cache.get(k, [&] {
        gs.init(quickJd, 7);
        const TEclipseFeature e = gs.feature(quickJd);
        return TSolarFeature{e.lx, e.jd, e.gk3.r, e.gk4.r};
    });
}

// The full moon of lunation k: its instant, the Moon's distance from the
// point opposite the Sun, and (only near a node) the lunar eclipse.
struct TFullMoon
{
    double t = 0;
    bool nearNode = false;
    double lT[7] = {};
    QString LX;
};

// False only where the table of eclipse days, which lists every full moon
// of its years whose Moon touches the Earth's penumbra, has none within two
// days of the full moon at t (TT day count): the costly search would find
// no eclipse there.
bool mayTouchPenumbra(double t)
{
    const double *first = kMoonEclipseDays;
    const double *last = kMoonEclipseDays + kMoonEclipseDaysCount;
    const double jd = t + kJ2000;
    if (kMoonEclipseDaysCount == 0 || jd < first[0] - 30 || jd > last[-1] + 30)
        return true;
    const double *near = std::lower_bound(first, last, jd - 2);
    return near != last && *near < jd + 2;
}

const TFullMoon &fullMoon(double k, TysPL &ys)
{
    thread_local TLunationCache<TFullMoon, kCachedLunations> cache;
    return cache.get(k, [&] {
        TFullMoon f;
        f.t = 36525 * XL::MS_aLon_t2(k2Pi * k + kPi);
        // The table first: the Moon's place is needed only where it lists an
        // eclipse, which clears most full moons without computing it.
        if (!mayTouchPenumbra(f.t))
            return f;
        Tmsc m;
        m.calc(f.t, 0, 0, 0);
        const double h = wrap2Pi(m.mHJ - m.sHJ);
        f.nearNode = h > 2.9670597283903600554 && h < 3.3161255787892259443;
        if (f.nearNode) {
            ys.lecMax(f.t);
            std::copy(std::begin(ys.lT), std::end(ys.lT), f.lT);
            f.LX = ys.LX;
        }
        return f;
    });
}

} // namespace

// The phase instants examined come from the day itself: for each phase the
// lunation whose mean phase lies nearest the day, so a new moon at the end
// of a month is found like any other.
void FindMoonPhase(double dateTime, double zoneOffset, TMoonPhase &re)
{
    re.MoonPhaseType = TMoonPhaseType::None;
    const auto [day, d] = askedDay(dateTime, zoneOffset);
    for (int j = 0; j < 4; ++j) {
        const double i = std::round((d - kFirstNewMoon) / kSynodicMonth - j / 4.0);
        const double t = phaseInstant(i, j);
        const double local = localJulianDay(t, zoneOffset);
        if (civilDay(local) == day) {
            re.MoonPhaseType = TMoonPhaseType(j + 1);
            re.DateTime = JulianDayToDayNumber(local);
            return;
        }
    }
}

// The new moons of the lunations around the day. The quick test only picks
// the candidates; kind and instants come from the full computation, since
// the quick test's short series misjudge eclipses near a kind's limit.
void FindSolarEclipse(double dateTime, double zoneOffset, TrsGS &gs, TSolarEclipse &re)
{
    re.EclipseType = TSolarEclipseType::None;
    re.See = false;
    const auto [day, d] = askedDay(dateTime, zoneOffset);
    const double k0 = std::floor((d + 8) / kSynodicMonth);
    for (double k = k0 - 1; k <= k0 + 1; ++k) {
        const TQuickSolar &q = quickSolarEclipse(k);
        if (!q.candidate || std::fabs(q.jd - d) > 2)
            continue;
        const TSolarFeature &e = solarEclipseFeature(k, q.jd, gs);
        const double greatest = localJulianDay(e.jd, zoneOffset);
        if (civilDay(greatest) != day)
            continue;
        if (e.lx.isEmpty() || e.lx == QLatin1String("N"))
            continue;
        const QChar c = e.lx.at(0);
        re.EclipseType = c == 'T'   ? TSolarEclipseType::TotalEclipse
                         : c == 'P' ? TSolarEclipseType::PartialEclipse
                         : c == 'A' ? TSolarEclipseType::AnnularEclipse
                                    : TSolarEclipseType::FullAnnularEclipse;
        re.StartDateTime = JulianDayToDayNumber(localJulianDay(e.start, zoneOffset));
        re.DateTime = JulianDayToDayNumber(greatest);
        re.EndDateTime = JulianDayToDayNumber(localJulianDay(e.end, zoneOffset));
        re.See = IsSolarEclipseSeen(e.jd + kJ2000);
        return;
    }
}

void FindMoonEclipse(double dateTime, double zoneOffset, TysPL &ys, TMoonEclipse &re)
{
    re.EclipseType = TMoonEclipseType::None;
    re.See = false;
    const auto [day, b] = askedDay(dateTime, zoneOffset);
    const double k = std::floor((b - 4) / kSynodicMonth);
    const TFullMoon &f = fullMoon(k, ys);
    if (!f.nearNode || f.lT[3] == 0)
        return;
    const double start = localJulianDay(f.lT[3], zoneOffset), end = localJulianDay(f.lT[4], zoneOffset);
    if (civilDay(start) != day && civilDay(end) != day)
        return;
    const double greatest = localJulianDay(f.lT[1], zoneOffset);
    re.EclipseType = f.LX == QStringLiteral("全")   ? TMoonEclipseType::TotalEclipse
                     : f.LX == QStringLiteral("偏") ? TMoonEclipseType::PartialEclipse
                                                    : TMoonEclipseType::PenumbralEclipse;
    re.StartDateTime = JulianDayToDayNumber(start);
    re.DateTime = JulianDayToDayNumber(greatest);
    re.EndDateTime = JulianDayToDayNumber(end);
    re.See = IsMoonEclipseSeen(f.lT[1] + kJ2000);
    if (re.See && civilDay(greatest) != day) {
        re.EclipseType = TMoonEclipseType::None;
        re.See = false;
    }
}

QString TDateTimeHelper::ToHex(double value)
{
    unsigned char bytes[sizeof(double)];
    std::memcpy(bytes, &value, sizeof bytes);
    QString s;
    s.reserve(16);
    for (unsigned char c : bytes)
        s += QString::asprintf("%02X", c);
    return s;
}
