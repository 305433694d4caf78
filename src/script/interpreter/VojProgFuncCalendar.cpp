// Calendar and astronomy: year conversions, splitting date-times, the
// instants of the solar terms and earth-king periods (on the date-selection
// engine's date), month arithmetic and the aspect of two ecliptic
// longitudes (on the natal engine's astrology date).
#include "script/interpreter/VojProgFunc.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateEra.h"
#include "calendar/date/VojDateFunc.h"
#include "calendar/date/VojDateGlobals.h"
#include "calendar/zone/VojAngle.h"
#include "foundation/text/VojFuncScript.h"
#include "calendar/stems/VojFateFunc.h"
#include "core/soft/VojSoft.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgValue.h"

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
    case 147: return ConvertYearToEra(y, MinguoOffset);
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
    case 150: return int(y);
    case 151: return int(m);
    case 152: return int(d);
    case 153: return msec / 3600000;
    case 154: return msec / 60000 % 60;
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
        return Code == 156 || Code == 163 ? ProgValue::FromDateTime(term ? date->AccJHDate(i) : date->AccTWDate(i))
                                          : QVariant(0);
    switch (Code - (term ? 156 : 163)) {
    case 0:
        return ProgValue::FromDateTime(term ? date->AccJHDate(i) + date->AccJHTime(i)
                                            : date->AccTWDate(i) + date->AccTWTime(i));
    case 1: return int(term ? date->JHYear(i) : date->TWYear(i));
    case 2: return int(term ? date->JHMonth(i) : date->TWMonth(i));
    case 3: return int(term ? date->JHDay(i) : date->TWDay(i));
    case 4: return int(term ? date->JHHour(i) : date->TWHour(i));
    case 5: return int(term ? date->JHMin(i) : date->TWMin(i));
    default: return int(term ? date->JHSec(i) : date->TWSec(i));
    }
}

QVariant AddMonths(TVojProg &, int, const TProgArgs &Args)
{
    if (Args.Count() != 2)
        return 0;
    const double t = Args.Real(0), n = Args.Real(1);
    if (!std::isfinite(t) || !std::isfinite(n) || std::fabs(t) > 3.0e6 || std::fabs(n) > 100000)
        return 0;
    return ProgValue::FromDateTime(IncDayNumberMonths(t, n));
}

QVariant Aspect(TVojProg &Prog, int Code, const TProgArgs &Args)
{
    const TVojSoft *soft = Prog.VojSoft_;
    // The astrology date as the script sees it: set to the birth first.
    const TVojDate *date = soft && soft->VojFate && soft->VojFate->AstroDate ? Prog.GetProgDate(0) : nullptr;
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

// Solar and lunar returns: the natal flow date against the astrology date.
QVariant Return(TVojProg &Prog, int Code, const TProgArgs &Args)
{
    const TVojSoft *soft = Prog.VojSoft_;
    const TVojFate *fate = soft ? soft->VojFate.get() : nullptr;
    if (!fate || !fate->AstroDate || (Code == 231 && Args.Count() != 2))
        return 0;
    // The natal longitudes come from the astrology date, which follows the
    // birth only once it is asked for through the program.
    const TVojDate &natal = *Prog.GetProgDate(0);
    const int y = std::clamp(Args.Int(0), 2, 2998);
    if (Code == 230)
        return ProgValue::FromDateTime(fate->FlowDate().AccSolarReturn(natal, y));
    return ProgValue::FromDateTime(fate->FlowDate().AccLunarReturn(natal, y, std::clamp(Args.Int(1), 1, 12)));
}

// 日期: the named date object set to the given date, or 0 on any failure.
QVariant SetDate(TVojProg &Prog, int, const TProgArgs &Args)
{
    if (Args.Count() != 9)
        return 0;
    TVojDate *date = Prog.GetProgDateByWord(Args.Str(0));
    if (!date)
        return 0;
    try {
        std::array<int, 8> v{};
        for (int i = 0; i < 8; ++i)
            v[size_t(i)] = std::clamp(Args.Int(i + 1), -100000, 100000);
        return ProgValue::FromDateTime(date->SetVojDate(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]));
    } catch (const std::exception &) {
        return 0;
    }
}

QVariant GlobeAngle(TVojProg &, int Code, const TProgArgs &Args)
{
    const double x = Args.Real(0);
    return Code == 171 ? TLongitude::DisplaySeatAngle(x) : TLatitude::DisplaySeatAngle(x);
}

QVariant EraField(TVojProg &, int, const TProgArgs &Args)
{
    if (Args.Count() != 3 || !GlobalEra)
        return QString();
    double table = 0, year = 1, field = -1;
    ProgValue::TryToDouble(Args.At(0), table);
    ProgValue::TryToDouble(Args.At(1), year);
    ProgValue::TryToDouble(Args.At(2), field);
    const auto whole = [](double x) { return int(std::clamp(ProgValue::RoundHalfEven(x), -1e6, 1e6)); };
    const TEraData era = GlobalEra->EraFind(whole(table), whole(year));
    switch (whole(field)) {
    case 0: return era.Era;
    case 1: return era.Title;
    case 2: return era.Emperor;
    case 3: return era.YearName;
    case 4: return era.YearStart;
    case 5: return era.YearEnd;
    case 6: return era.Year;
    default: return QString();
    }
}

// 太陽角度, 太陰角度 and 太陽到山 on the named date object.
QVariant Crossing(TVojProg &Prog, int Code, const TProgArgs &Args)
{
    if (Args.Count() != 2)
        return 0;
    const TVojDate *date = Prog.GetProgDateByWord(Args.Str(0));
    const double angle = Args.Real(1);
    if (!date || !std::isfinite(angle))
        return 0;
    // The searches step on the date's own clock and take the bodies at that
    // clock's universal instant, so they start from the date as its clock reads.
    const double start = date->UniversalJD() + date->ZoneOffset();
    switch (Code) {
    case 232: return ProgValue::FromDateTime(date->AccSolarDate(start, angle, true));
    case 233: return ProgValue::FromDateTime(date->AccLunarDate(start, angle, true));
    default: return ProgValue::FromDateTime(date->AccSolarSeatDate(angle));
    }
}

// 陰月陽始日: pillar, month and day of the opening of each solar-term month
// of year y, months 1 (立春) to 12 (小寒 of the next January).
QVariant MonthStarts(TVojProg &Prog, int, const TProgArgs &Args)
{
    TVojSoft *soft = Prog.VojSoft_;
    if (!soft || !soft->TempDate)
        return QString();
    TVojDate &date = *soft->TempDate;
    const int y = std::clamp(Args.Int(0), 2, 2998);
    const double s = date.SetVojDate(1, y, 2, 1, 0, 0, 0, 0);
    const double e = date.SetVojDate(1, y + 1, 2, 1, 0, 0, 0, 0);
    QList<int> rows(36, 0);
    for (double d = s; d <= e;) {
        TWord dy = 0, dm = 0, dd = 0;
        DecodeDayNumber(d, dy, dm, dd);
        date.SetVojDate(1, dy, dm, dd, 0, 0, 0, 0);
        const int term = ((date.JHnToday % 24) + 24) % 24;
        if (term % 2 == 1) {
            d += 1;
            continue;
        }
        const int m = ((term / 2 + 11) % 12) + 1;
        int ty = 0, tm = 0, tday = 0, th = 0, tmin = 0, ts = 0;
        date.AccJHDateTime(date.JHnToday, ty, tm, tday, th, tmin, ts);
        // The instant is whole seconds, a moment before the sun's crossing;
        // the month pillar is read a minute later, inside the new month.
        date.SetVojDate(1, ty, tm, tday, th, tmin, ts, 0);
        date.SetInputDateTime(date.InputDateTime() + 1.0 / 1440);
        rows[m - 1] = date.P4[PillarMonth].FG();
        rows[12 + m - 1] = tm;
        rows[24 + m - 1] = tday;
        d += 28;
    }
    return IntArrayToStr(rows, 35);
}

} // namespace

void RegisterProgCalendarFuncs(TProgRegistry &Registry)
{
    RegisterProgFuncs(Registry, {146, 147, 148}, Year);
    RegisterProgFuncRange(Registry, 150, 155, DatePart);
    RegisterProgFuncRange(Registry, 156, 169, Instant);
    RegisterProgFuncs(Registry, {170}, AddMonths);
    RegisterProgFuncs(Registry, {214, 215}, Aspect);
    RegisterProgFuncs(Registry, {149}, SetDate);
    RegisterProgFuncs(Registry, {171, 172}, GlobeAngle);
    RegisterProgFuncs(Registry, {173}, EraField);
    RegisterProgFuncs(Registry, {232, 233, 234}, Crossing);
    RegisterProgFuncs(Registry, {264}, MonthStarts);
    RegisterProgFuncs(Registry, {230, 231}, Return);
}
