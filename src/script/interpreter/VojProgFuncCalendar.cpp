// Calendar and astronomy: year conversions, splitting date-times, the
// instants of the solar terms and earth-king periods (on the date-selection
// engine's date), month arithmetic and the aspect of two ecliptic
// longitudes (on the natal engine's astrology date).
#include "script/interpreter/VojProgFunc.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "calendar/stems/VojFateFunc.h"
#include "core/soft/VojSoft.h"
#include "script/interpreter/VojProg.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int MinguoOffset = -1911;
constexpr int SolarTermCount = 72000;
constexpr int EarthKingCount = 12000;
constexpr std::array<int, 9> AspectAngles = {0, 30, 45, 60, 90, 120, 135, 150, 180};

QVariant Year(TVojProg &Prog, int Code, const TProgArgs &Args)
{
    // Years beyond any calendar are held at its edge rather than overflow.
    const int y = std::clamp(Args.Int(0), -1000000, 1000000);
    switch (Code) {
    case 146: {
        const TVojSoft *soft = Prog.VojSoft_;
        const bool taiwan = soft && soft->SysOp && soft->SysOp->TaiwanYear;
        return taiwan ? ConvertYearToEra(y, MinguoOffset) : y;
    }
    case 147:
        return ConvertYearToEra(y, MinguoOffset);
    default: // 148
        return ConvertEraToYear(y, MinguoOffset);
    }
}

QVariant DatePart(TVojProg &, int Code, const TProgArgs &Args)
{
    const double t = Args.Real(0);
    if (!std::isfinite(t) || std::fabs(t) > 3.0e6)
        return 0;
    TWord y = 0, m = 0, d = 0;
    DecodeDayNumber(t, y, m, d);
    const int msec = SplitDayNumber(t).MSec;
    switch (Code) {
    case 150:
        return int(y);
    case 151:
        return int(m);
    case 152:
        return int(d);
    case 153:
        return msec / 3600000;
    case 154:
        return msec / 60000 % 60;
    default: // 155
        return msec / 1000 % 60;
    }
}

TVojDate *SeldayDate(const TVojProg &Prog)
{
    const TVojSoft *soft = Prog.VojSoft_;
    return soft && soft->VojSelday ? soft->VojSelday->SeldayDate.get() : nullptr;
}

// Codes 156..162 (solar terms) and 163..169 (earth-king periods).
QVariant Instant(TVojProg &Prog, int Code, const TProgArgs &Args)
{
    const TVojDate *date = SeldayDate(Prog);
    const bool term = Code <= 162;
    const int i = Args.Int(0);
    if (!date)
        return 0;
    if (i < 0 || i >= (term ? SolarTermCount : EarthKingCount))
        return Code == 156 || Code == 163 ? QVariant(term ? date->AccJHDate(i) : date->AccTWDate(i)) : QVariant(0);
    switch (Code - (term ? 156 : 163)) {
    case 0:
        return term ? date->AccJHDate(i) + date->AccJHTime(i) : date->AccTWDate(i) + date->AccTWTime(i);
    case 1:
        return int(term ? date->JHYear(i) : date->TWYear(i));
    case 2:
        return int(term ? date->JHMonth(i) : date->TWMonth(i));
    case 3:
        return int(term ? date->JHDay(i) : date->TWDay(i));
    case 4:
        return int(term ? date->JHHour(i) : date->TWHour(i));
    case 5:
        return int(term ? date->JHMin(i) : date->TWMin(i));
    default:
        return int(term ? date->JHSec(i) : date->TWSec(i));
    }
}

QVariant AddMonths(TVojProg &, int, const TProgArgs &Args)
{
    if (Args.Count() != 2)
        return 0;
    const double t = Args.Real(0), n = Args.Real(1);
    if (!std::isfinite(t) || !std::isfinite(n) || std::fabs(t) > 3.0e6 || std::fabs(n) > 100000)
        return 0;
    return IncDayNumberMonths(t, n);
}

QVariant Aspect(TVojProg &Prog, int Code, const TProgArgs &Args)
{
    const TVojSoft *soft = Prog.VojSoft_;
    const TVojDate *date = soft && soft->VojFate ? soft->VojFate->AstroDate.get() : nullptr;
    if ((Args.Count() != 2 && Args.Count() != 6) || !date)
        return 0;
    int kind = -1;
    if (Args.Count() == 2)
        date->AccAspectBase(Args.Real(0), Args.Real(1), kind);
    else
        date->AccAspectBase1(Args.Int(0), Args.Int(1), Args.Int(2), Args.Int(3), float(Args.Real(4)),
                             float(Args.Real(5)), kind);
    if (Code == 214 || kind < 0 || kind >= int(AspectAngles.size()))
        return kind;
    return AspectAngles[size_t(kind)];
}

} // namespace

void RegisterProgCalendarFuncs(TProgRegistry &Registry)
{
    RegisterProgFuncs(Registry, {146, 147, 148}, Year);
    RegisterProgFuncRange(Registry, 150, 155, DatePart);
    RegisterProgFuncRange(Registry, 156, 169, Instant);
    RegisterProgFuncs(Registry, {170}, AddMonths);
    RegisterProgFuncs(Registry, {214, 215}, Aspect);
}
