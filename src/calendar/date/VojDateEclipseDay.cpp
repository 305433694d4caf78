#include "calendar/date/VojDateEclipseDay.h"

#include "calendar/astro/AstroTime.h"
#include "calendar/astro/QuickEclipse.h"
#include "calendar/astro/Tmsc.h"
#include "calendar/astro/XL.h"
#include "calendar/date/VojDateEclipse.h"
#include "calendar/date/VojDateFunc.h"

#include <cmath>
#include <cstring>

namespace {

constexpr double kSynodicMonth = 29.5306;
constexpr double kFirstNewMoon = 5.26;  // 2000-01-06 18:14 TT, day count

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
struct TAskedDay {
    double day = 0;
    double ut = 0;
};

TAskedDay askedDay(double dateTime, double zoneOffset)
{
    const double jd = DayNumberToJulianDay(dateTime);
    return {civilDay(jd), jd - kJ2000 - zoneOffset};
}

}  // namespace

// The phase instants examined come from the day itself: for each phase the
// lunation whose mean phase lies nearest the day, so a new moon at the end
// of a month is found like any other.
void FindMoonPhase(double dateTime, double zoneOffset, TMoonPhase& re)
{
    re.MoonPhaseType = TMoonPhaseType::None;
    const auto [day, d] = askedDay(dateTime, zoneOffset);
    for (int j = 0; j < 4; ++j) {
        const double i = std::round((d - kFirstNewMoon) / kSynodicMonth - j / 4.0);
        const double t = 36525 * XL::MS_aLon_t((j / 4.0 + i) * k2Pi);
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
void FindSolarEclipse(double dateTime, double zoneOffset, TrsGS& gs, TSolarEclipse& re)
{
    re.EclipseType = TSolarEclipseType::None;
    re.See = false;
    const auto [day, d] = askedDay(dateTime, zoneOffset);
    const double k0 = std::floor((d + 8) / kSynodicMonth);
    for (double k = k0 - 1; k <= k0 + 1; ++k) {
        const TEclipseFeature q = quickEclipse(36525 * XL::MS_aLon_t2(k2Pi * k));
        if (q.lx == "N" || std::fabs(q.jd - d) > 2)
            continue;
        gs.init(q.jd, 7);
        const TEclipseFeature e = gs.feature(q.jd);
        const double greatest = localJulianDay(e.jd, zoneOffset);
        if (civilDay(greatest) != day)
            continue;
        if (e.lx.isEmpty() || e.lx == QLatin1String("N"))
            continue;
        const QChar c = e.lx.at(0);
        re.EclipseType = c == 'T'   ? TSolarEclipseType::TotalEclipse
            : c == 'P'              ? TSolarEclipseType::PartialEclipse
            : c == 'A'              ? TSolarEclipseType::AnnularEclipse
                                    : TSolarEclipseType::FullAnnularEclipse;
        re.StartDateTime = JulianDayToDayNumber(localJulianDay(e.gk3.r, zoneOffset));
        re.DateTime = JulianDayToDayNumber(greatest);
        re.EndDateTime = JulianDayToDayNumber(localJulianDay(e.gk4.r, zoneOffset));
        re.See = IsSolarEclipseSeen(e.jd + kJ2000);
        return;
    }
}

void FindMoonEclipse(double dateTime, double zoneOffset, TysPL& ys, TMoonEclipse& re)
{
    re.EclipseType = TMoonEclipseType::None;
    re.See = false;
    const auto [day, b] = askedDay(dateTime, zoneOffset);
    const double k = std::floor((b - 4) / kSynodicMonth);
    const double t = 36525 * XL::MS_aLon_t2(k2Pi * k + kPi);
    Tmsc m;
    m.calc(t, 0, 0, 0);
    const double h = wrap2Pi(m.mHJ - m.sHJ);
    if (!(h > 2.9670597283903600554 && h < 3.3161255787892259443))
        return;
    ys.lecMax(t);
    if (ys.lT[3] == 0)
        return;
    const double start = localJulianDay(ys.lT[3], zoneOffset), end = localJulianDay(ys.lT[4], zoneOffset);
    if (civilDay(start) != day && civilDay(end) != day)
        return;
    const double greatest = localJulianDay(ys.lT[1], zoneOffset);
    re.EclipseType = ys.LX == QStringLiteral("全")   ? TMoonEclipseType::TotalEclipse
        : ys.LX == QStringLiteral("偏")              ? TMoonEclipseType::PartialEclipse
                                                     : TMoonEclipseType::PenumbralEclipse;
    re.StartDateTime = JulianDayToDayNumber(start);
    re.DateTime = JulianDayToDayNumber(greatest);
    re.EndDateTime = JulianDayToDayNumber(end);
    re.See = IsMoonEclipseSeen(ys.lT[1] + kJ2000);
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
