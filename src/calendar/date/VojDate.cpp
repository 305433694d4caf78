// The date object: construction, properties, the conversion between the
// moment and its calendar fields, and the recomputation.
#include "calendar/date/VojDate.h"

#include "calendar/date/VojDateData.h"
#include "calendar/date/VojDateInternal.h"
#include "calendar/date/VojDateLunar.h"
#include "calendar/date/VojDateTWJD.h"
#include "calendar/stems/VojFateFunc.h"
#include "calendar/zone/VojTimeZone.h"

#include <algorithm>
#include <cmath>

using namespace VojDateInternal;

namespace {

// The first day of lunar year 1: nothing earlier has lunar fields.
constexpr double FirstLunarDay = 42;
// Day numbers of 15 October 1582 and of the dropped days before it.
constexpr int ReformYear = 1582, ReformMonth = 10, ReformFirstDropped = 5, ReformLastDropped = 14;

// Limits the value while it is still an int; a negative number converted first would wrap to a
// large word.
TWord ClampWord(int v, int low, int high)
{
    return static_cast<TWord>(std::clamp(v, low, high));
}

double TimeOfDay(int h, int m, int s)
{
    return (h * 3600.0 + m * 60.0 + s) / 86400.0;
}

} // namespace

namespace VojDateInternal {

// Rounds to the nearest second, where SplitDateTime cuts the fraction off. The remainder keeps the
// hour within 0 to 23.
TParts SplitParts(double dayNumber)
{
    TParts p;
    TWord y, m, d;
    DecodeDayNumber(dayNumber, y, m, d);
    p.Year = y, p.Month = m, p.Day = d;
    const int sec = static_cast<int>(std::llround(SplitDayNumber(dayNumber).MSec / 1000.0)) % 86400;
    p.Hour = sec / 3600, p.Min = sec / 60 % 60, p.Sec = sec % 60;
    return p;
}

} // namespace VojDateInternal

// What the object keeps of its zone for itself: a private copy of the shared
// zone's place and rules, refreshed when the shared one changes, and the
// standard offset of the last day asked about.
TVojDate::TVojDate(bool AccEphemeris1)
{
    // InitObject has to run first: setting the moment recomputes the whole object, which reads the
    // clock type and the FWork buffer.
    InitObject(AccEphemeris1);
    SetInputDateTime(GetNowDayNumber());
}

TVojDate::TVojDate(const TVojDate &VojDate1, bool AccEphemeris1)
{
    InitObject(AccEphemeris1);
    SetInputDateTime(GetNowDayNumber());
    Assign(VojDate1);
}

TVojDate::TVojDate(double DateTime1, bool AccEphemeris1)
{
    InitObject(AccEphemeris1);
    SetInputDateTime(DateTime1);
}

TVojDate::TVojDate(TVojTimeZone *&VojTimeZone1, bool AccEphemeris1)
{
    InitObject(AccEphemeris1);
    SetInputDateTime(GetNowDayNumber());
    // The pointer is passed by reference, so a zone created here is handed back to the caller.
    // This object only borrows it and does not delete it.
    if (!VojTimeZone1)
        VojTimeZone1 = new TVojTimeZone();
    VojTimeZone_ = VojTimeZone1;
}

TVojDate::~TVojDate()
{
    VojTimeZone_ = nullptr;
}

void TVojDate::InitObject(bool AccEphemeris1)
{
    FAccEphemeris = AccEphemeris1;
    FUseDateType = TUseDateType::Input;
    FWork = std::make_unique<TZoneWork>();
    VojTimeZone_ = DefaultTimeZone.get();
    FHouseSys = 0;
}

// Options and zone are copied before the moment, because SetInputDateTime at the end recomputes
// the fields from them. A source with a detached zone gets its own copy here, so that the two
// objects do not share one.
void TVojDate::Assign(const TVojDate &Source)
{
    if (&Source == this)
        return;
    FAccEphemeris = Source.FAccEphemeris;
    FUseDateType = Source.FUseDateType;
    SetVojTimeZone(Source.VojTimeZone_);
    if (Source.ZoneDetached())
        DetachZone();
    FHouseSys = Source.FHouseSys;
    DateOp.Assign(&Source.DateOp);
    SetInputDateTime(Source.FInputDateTime);
}

void TVojDate::AssignP4(const TVojDate &Source)
{
    Assign(Source);
    if (&Source == this)
        return;
    // Copied after Assign, whose recomputation would otherwise overwrite pillars that the source
    // holds with other values.
    for (int i = 0; i < 6; ++i) {
        P4[i].Assign(Source.P4[i]);
        P5[i].Assign(Source.P5[i]);
        NoJHP4[i].Assign(Source.NoJHP4[i]);
    }
}

// Switches the borrowed zone and drops a private copy that is no longer used, after the pointer
// has moved off it. Nothing is recomputed here; Assign does that through SetInputDateTime.
void TVojDate::SetVojTimeZone(TVojTimeZone *Zone)
{
    if (Zone == VojTimeZone_)
        return;
    VojTimeZone_ = Zone;
    if (Zone != FOwnZone.get())
        FOwnZone.reset();
}

void TVojDate::DetachZone()
{
    if (!VojTimeZone_ || ZoneDetached())
        return;
    // The copy is filled before FOwnZone takes it over, so VojTimeZone_ stays readable as the
    // source throughout.
    auto copy = std::make_unique<TVojTimeZone>();
    copy->Assign(*VojTimeZone_);
    FOwnZone = std::move(copy);
    VojTimeZone_ = FOwnZone.get();
}

// Turns the edited fields into a clamped moment. The other calendar is not derived at this point,
// since AccDate splits the working clock and derives both calendars from it.
void TVojDate::RebuildInput(bool FromSolar)
{
    FInputDateTime = BuildDateTime(FromSolar, false);
    AccDate();
}

// Going through the fields and back drops fractions of a second and holds the year within 1 to
// 3000.
void TVojDate::SetInputDateTime(double Value)
{
    FInputDateTime = Value;
    SplitDateTime(FInputDateTime);
    RebuildInput(true);
}

// After AccDate the solar fields show the working clock, not the input. Splitting FInputDateTime
// first restores them; otherwise the clock's shift would be added again with each change.
void TVojDate::SetAccEphemeris(bool Value)
{
    if (Value == FAccEphemeris)
        return;
    FAccEphemeris = Value;
    SplitDateTime(FInputDateTime);
    RebuildInput(true);
}

void TVojDate::SetUseDateType(TUseDateType Value)
{
    if (Value == FUseDateType)
        return;
    FUseDateType = Value;
    SplitDateTime(FInputDateTime);
    RebuildInput(true);
}

void TVojDate::SetHouseSys(int Value)
{
    SplitDateTime(FInputDateTime);
    FHouseSys = Value;
    RebuildInput(true);
}

// The field setters store the value as given (negative ones as 0, which the
// rebuild then lifts); the rebuild clamps.
#define VOJ_DATE_FIELD_SETTER(Setter, Field, Solar)                                                                    \
    void TVojDate::Setter(int Value)                                                                                   \
    {                                                                                                                  \
        SplitDateTime(FInputDateTime);                                                                                 \
        Field = ClampWord(Value, 0, 65535);                                                                            \
        RebuildInput(Solar);                                                                                           \
    }
// Each setter restores the input's fields, replaces one and rebuilds; the last argument tells
// BuildDateTime which calendar to read. SetMonth(2) on 31 January 2023 ends on 28 February,
// because the rebuild lowers the day.
VOJ_DATE_FIELD_SETTER(SetYear, FYear, true)
VOJ_DATE_FIELD_SETTER(SetMonth, FMonth, true)
VOJ_DATE_FIELD_SETTER(SetDay, FDay, true)
VOJ_DATE_FIELD_SETTER(SetHour, FHour, true)
VOJ_DATE_FIELD_SETTER(SetMinute, FMinute, true)
VOJ_DATE_FIELD_SETTER(SetSec, FSec, true)
VOJ_DATE_FIELD_SETTER(SetYear_, FYear_, false)
VOJ_DATE_FIELD_SETTER(SetMonth_, FMonth_, false)
VOJ_DATE_FIELD_SETTER(SetDay_, FDay_, false)
VOJ_DATE_FIELD_SETTER(SetEMonth, FEMonth, false)
#undef VOJ_DATE_FIELD_SETTER

void TVojDate::SplitDateTime(double x)
{
    // Writes only the solar date and the time; the fields with a trailing underscore keep their
    // values until BuildDateTime derives them.
    DecodeDayNumber(x, FYear, FMonth, FDay);
    FYear = ClampWord(FYear, 1, 3000);
    const int sec = SplitDayNumber(x).MSec / 1000;
    FHour = static_cast<TWord>(sec / 3600);
    FMinute = static_cast<TWord>(sec / 60 % 60);
    FSec = static_cast<TWord>(sec % 60);
}

// Clamps the fields of one calendar, in place, and returns their moment. With Derive set it also
// fills the other calendar's fields. Year and month are limited before the day, whose upper bound
// depends on them.
double TVojDate::BuildDateTime(bool FromSolar, bool Derive)
{
    FHour = std::min<TWord>(FHour, 23);
    FMinute = std::min<TWord>(FMinute, 59);
    FSec = std::min<TWord>(FSec, 59);
    const double time = TimeOfDay(FHour, FMinute, FSec);
    double result;
    if (FromSolar) {
        FYear = ClampWord(FYear, 1, 3000);
        FMonth = ClampWord(FMonth, 1, 12);
        FDay = std::max<TWord>(FDay, 1);
        // In October 1582 the 4th is followed by the 15th, so a day such as the 10th becomes the
        // 15th. The month's last day number is still 31, whatever count of days DaysPerMonth
        // gives.
        const bool reformMonth = FYear == ReformYear && FMonth == ReformMonth;
        if (reformMonth && FDay >= ReformFirstDropped && FDay <= ReformLastDropped)
            FDay = ReformLastDropped + 1;
        MonthDayAll = static_cast<TWord>(DaysPerMonth(FYear, FMonth));
        const TWord last = reformMonth ? 31 : MonthDayAll;
        FDay = std::min(FDay, last);
        result = EncodeDayNumber(FYear, FMonth, FDay) + time;
        if (Derive) {
            // An earlier moment is raised to midnight of the first lunar day, and the solar fields
            // are decoded again so that both calendars describe the same day.
            if (result < FirstLunarDay) {
                result = FirstLunarDay;
                DecodeDayNumber(result, FYear, FMonth, FDay);
                FHour = FMinute = FSec = 0;
                MonthDayAll = static_cast<TWord>(DaysPerMonth(FYear, FMonth));
            }
            int y, m, d, em;
            LunarPerDays(static_cast<int>(result), y, m, d, em);
            FYear_ = static_cast<TWord>(y), FMonth_ = static_cast<TWord>(m), FDay_ = static_cast<TWord>(d);
            FEMonth = static_cast<TWord>(em);
            MonthDayAll_ = static_cast<TWord>(DaysPerMonth_(y, m, em));
        }
        return result;
    }
    FYear_ = ClampWord(FYear_, 1, 3000);
    FMonth_ = ClampWord(FMonth_, 1, 12);
    FDay_ = std::max<TWord>(FDay_, 1);
    int em = FEMonth;
    // The leap mark is dropped when that month has no leap twin in that year. This comes before
    // the month length, which depends on the mark; day 30 of a 29-day month then becomes 29.
    if (em == 1 && !IsEMonth(FYear_, FMonth_))
        em = 0;
    MonthDayAll_ = static_cast<TWord>(DaysPerMonth_(FYear_, FMonth_, em));
    FDay_ = std::min(FDay_, MonthDayAll_);
    result = DaysPerLunar(FYear_, FMonth_, FDay_, em) + time;
    FEMonth = static_cast<TWord>(em);
    if (Derive) {
        DecodeDayNumber(result, FYear, FMonth, FDay);
        MonthDayAll = static_cast<TWord>(DaysPerMonth(FYear, FMonth));
    }
    return result;
}

// Copies place and rules only when they differ from the last copy. With no zone set, the working
// copy stays as it was.
void TVojDate::SyncWorkZone()
{
    TZoneWork &w = *FWork;
    if (!VojTimeZone_)
        return;
    const TVojLocation &place = VojTimeZone_->Location();
    const double lon = place.Longitude().Value(), lat = place.Latitude().Value();
    bool changed = false;
    if (lon != w.Longitude || lat != w.Latitude) {
        w.Zone.Location().Longitude().SetValue(lon);
        w.Zone.Location().Latitude().SetValue(lat);
        w.Longitude = lon, w.Latitude = lat;
        changed = true;
    }
    // Comparing the rules is cheap; they are copied only when they change.
    if (VojTimeZone_->Rules() != w.Rules) {
        w.Zone.TakeRules(*VojTimeZone_);
        w.Rules = VojTimeZone_->Rules();
        changed = true;
    }
    // An empty span: any moment is below 1 or above 0, so the next WorkBiasDays call evaluates the
    // offset afresh.
    if (changed)
        w.BiasFrom = 1, w.BiasTo = 0;
}

// The standard offset changes only at rare historical transitions: one
// evaluation holds over the whole stretch between two of them.
double TVojDate::WorkBiasDays()
{
    TZoneWork &w = *FWork;
    const double t = FInputDateTime;
    if (t < w.BiasFrom || t > w.BiasTo) {
        w.Zone.SetDateTime(t);
        const TVojTimeZone::TBiasSpan span = w.Zone.BiasSpan();
        w.Bias = span.Bias, w.BiasFrom = span.From, w.BiasTo = span.To;
    }
    // The stored offset is in minutes, positive to the east: 480 gives one third of a day.
    return w.Bias / 1440;
}

const TVojTimeZone &TVojDate::WorkZone() const
{
    return FWork->Zone;
}

double TVojDate::ZoneOffset() const
{
    return FZoneOffset;
}

double TVojDate::ZoneDateTime() const
{
    return FWork->Zone.DateTime();
}

double TVojDate::ZoneBias() const
{
    return FBiasDays * 1440;
}

bool TVojDate::ZoneIsDaylightTime() const
{
    return FWork->Zone.IsDaylightTime();
}

// The equation of time changes smoothly (its second derivative stays below
// 0.1 s per day squared), so a line between the values of two successive
// days is within 0.01 s of it; successive moments reuse the two values.
double TVojDate::EquationOfTimeDays(double universal) const
{
    TZoneWork &w = *FWork;
    const double jd = universal + DayNumberEpochJulianDay;
    // Julian days begin at noon, so midnights end in .5. For jd = 2451545.25 the node is 2451544.5
    // and the value is taken 0.75 of the way to the next one.
    const double node = std::floor(jd - 0.5) + 0.5;
    if (node != w.EotNode) {
        // Moving on by one day reuses the old end value as the new start, which leaves one
        // evaluation instead of two.
        if (node == w.EotNode + 1) {
            w.Eot0 = w.Eot1;
        } else {
            w.Eot0 = SunEquationOfTime(node);
        }
        w.Eot1 = SunEquationOfTime(node + 1);
        w.EotNode = node;
    }
    return w.Eot0 + (w.Eot1 - w.Eot0) * (jd - node);
}

double TVojDate::UniversalJD() const
{
    return FUniversal + DayNumberEpochJulianDay;
}

// Uses the offset left by the last AccClock, so terms come out on the same clock as FDateTime.
double TVojDate::TermClock(double jdUT) const
{
    return JulianDayToSecondDayNumber(jdUT, FZoneOffset);
}

// One universal instant for the input and the working clock's offset from
// it (see the header for the clock types).
void TVojDate::AccClock()
{
    SyncWorkZone();
    // Set on each pass, because WorkBiasDays sets it only when its span no longer fits, while
    // ZoneDateTime and ZoneIsDaylightTime read the zone's current moment.
    FWork->Zone.SetDateTime(FInputDateTime);
    FBiasDays = WorkBiasDays();
    // Four minutes of time per degree: longitude 120 gives one third of a day, or 8 hours.
    const double lonDays = FWork->Longitude * 240 / 3600 / 24;
    switch (FUseDateType) {
    default:
    case TUseDateType::Input:
        FZoneOffset = FBiasDays;
        FUniversal = FInputDateTime - FBiasDays;
        break;
    // The input is already mean time of the place, so the zone's own offset plays no part in the
    // universal instant.
    case TUseDateType::Zone:
    case TUseDateType::ZoneLocal:
        FZoneOffset = lonDays;
        FUniversal = FInputDateTime - lonDays;
        break;
    case TUseDateType::ZoneTrueSun: {
        // The instant depends on the equation of time it is taken at: a
        // second pass leaves a few milliseconds.
        const double mean = FInputDateTime - lonDays;
        FZoneOffset = lonDays + EquationOfTimeDays(mean - EquationOfTimeDays(mean));
        FUniversal = FInputDateTime - FZoneOffset;
        break;
    }
    // The input is zone time and the working clock is mean time of the place. With an offset of
    // 480 minutes and longitude 116.4 it runs 14 min 24 s behind the input.
    case TUseDateType::Local:
        FZoneOffset = lonDays;
        FUniversal = FInputDateTime - FBiasDays;
        break;
    case TUseDateType::TrueSun:
        FUniversal = FInputDateTime - FBiasDays;
        FZoneOffset = lonDays + EquationOfTimeDays(FUniversal);
        break;
    }
    // In the other cases the working clock is the input itself; copying it avoids the rounding of
    // subtracting an offset and adding it back.
    const bool converted = FUseDateType == TUseDateType::Local || FUseDateType == TUseDateType::TrueSun;
    FDateTime = converted ? FUniversal + FZoneOffset : FInputDateTime;
}

void TVojDate::AccDate()
{
    // 1-2: the instant and the working clock, from a private copy of the zone.
    AccClock();
    // 3: every calendar field of the working clock.
    SplitDateTime(FDateTime);
    // Replaces the moment by its clamped form in whole seconds, so the steps below see a moment
    // that agrees with the fields.
    FDateTime = BuildDateTime(true, true);
    // 4: the late rat hour opens the next day under hour mode 1.
    double day = std::floor(FDateTime);
    int hour = FHour;
    // 23:30 on day 1000 counts as hour 0 of day 1001 for the pillars, while FDateTime and the date
    // fields stay on day 1000.
    if (DateOp.HourMode() == 1 && FHour == 23)
        day += 1, hour = 0;
    TimeAll = static_cast<TWord>(FHour * 60 + FMinute);
    // The term index comes first: AccYearNumbers places the year boundaries by it, and AccPillars
    // needs both the index and those year numbers.
    JHn = AccJHn(FYear, FMonth, FDay, FHour, FMinute);
    JHnToday = AccJHnToday(JHn, FYear, FMonth, FDay, FHour, FMinute);
    AccYearNumbers(day);
    Week = GetDayNumberWeek(FDateTime);
    AccPillars(day, hour);
    AccCycles();
    // Cleared before the optional part, so that results of an earlier moment do not remain when
    // FAccEphemeris is off.
    MoonPhase.MoonPhaseType = TMoonPhaseType::None;
    SolarEclipse.EclipseType = TSolarEclipseType::None;
    MoonEclipse.EclipseType = TMoonEclipseType::None;
    if (FAccEphemeris) {
        AccMoonPhase();
        AccSolarEclipse();
        AccMoonEclipse();
        AccEphemerisData();
    }
}

// Terms are numbered 24 to a year, so each year boundary is an index to compare JHn with. A year
// runs from low up to but not including high, and high of one year equals low of the next before
// the limit at 0.
void TVojDate::AccYearNumbers(double /*Day1*/)
{
    const int Y = FYear;
    const int mode = DateOp.YearChangeMode();
    int low, high;
    if (mode == 2) {
        low = (Y - 1) * 24 - 1, high = Y * 24 - 1;
    } else if (mode == 0) {
        low = (Y - 1) * 24 + YearBoundaryCode(Y - 1) - 1;
        high = (Y - 1) * 24 + YearBoundaryCode(Y) + 23;
    } else {
        // For Y = 2024 low is 2023 * 24 + 2 = 48554; a moment in term 48553 still belongs to 2023.
        low = (Y - 1) * 24 + 2, high = Y * 24 + 2;
    }
    // Mode 2 would give -1 for year 1.
    low = std::max(low, 0);

    TWn = AccTWn(FYear, FMonth, FDay, FHour, FMinute);
    TWnToday = AccTWnToday(TWn, FYear, FMonth, FDay, FHour, FMinute);
    const double twStart = AccTWDate(TWn) + AccTWTime(TWn);
    TParts tw;
    if (TWn >= 0 && TWn < TWJDCount)
        tw = SplitParts(TermClock(TWJDAt(TWn)));
    // The period ends where the second term after the one holding its start begins. The start is
    // converted to the working clock first, since AccJHn is given clock fields.
    const int k = AccJHn(tw.Year, tw.Month, tw.Day, tw.Hour, tw.Min);
    const double twEnd = AccJHDate(k + 2) + AccJHTime(k + 2);
    IsTW = twStart <= FDateTime && FDateTime < twEnd;

    YearJ = Y - (JHn < low ? 1 : 0) + (JHn >= high ? 1 : 0);
    if (mode != 0) {
        YearG = YearJ;
    } else {
        // Under mode 0 YearG changes on a date rather than at a term: five days are added to the
        // term's date for each step of the boundary code.
        const int w = (Y - 1) * 24 - 1, w2 = Y * 24 - 1;
        const double from = AccJHDate(w) + 5 * YearBoundaryCode(JHYear(w));
        const double to = AccJHDate(w2) + 5 * YearBoundaryCode(JHYear(w2));
        YearG = Y - (FDateTime < from ? 1 : 0) + (FDateTime >= to ? 1 : 0);
    }
    // YearD and YearN keep fixed boundaries whatever the mode, because WinterPP, SpringPP and the
    // month stems are built on them.
    YearD = Y - (JHn < Y * 24 - 25 ? 1 : 0) + (JHn >= Y * 24 - 1 ? 1 : 0);
    YearN = Y - (JHn < (Y - 1) * 24 + 2 ? 1 : 0) + (JHn >= Y * 24 + 2 ? 1 : 0);
}

void TVojDate::AccPillars(double Day1, int Hour1)
{
    // Cycle numbers start at 1, with the sixtieth written as 0: 1984 gives 2041 % 60 = 1.
    P4[PillarYear].SetFG((YearJ + 57) % 60);
    WinterPP.SetFG((YearD + 57) % 60);
    SpringPP.SetFG((YearN + 57) % 60);
    NoJHP4[0].SetFG((FYear_ + 57) % 60);

    // The pillars without solar terms follow the lunar year and month: month 1 has branch 3, and
    // month 10 gives 0 in place of 12.
    const int lunarBranch = (FMonth_ + 2) % 12;
    NoJHP4[1].AccFG(FiveTigerStem(NoJHP4[0].TG(), lunarBranch), lunarBranch);

    const int springStem = SpringPP.TG();
    // Two terms share a month: JHn % 24 of 2 or 3 gives branch 3. The stem comes from the
    // spring-based year, so it does not shift with the chosen year boundary.
    int monthBranch = ((JHn + 4) % 24) / 2;
    int monthStem = FiveTigerStem(springStem, monthBranch);
    // The Input clock takes no account of the place, so the southern rule is left out there.
    // Elsewhere the branch moves by six; the stem follows it only under SHMonth 2 and otherwise
    // keeps its northern value.
    const bool south = FUseDateType != TUseDateType::Input && FWork->Latitude < 0;
    if (south && DateOp.SHMonth() != 0) {
        monthBranch = (monthBranch + 6) % 12;
        if (DateOp.SHMonth() == 2)
            monthStem = GetMonthStem(P4[PillarYear].TG(), monthBranch);
    }
    P4[PillarMonth].AccFG(monthStem, monthBranch);

    // Day1 is already moved on for the late rat hour under hour mode 1; day number 47 gives 1.
    P4[PillarDay].SetFG(static_cast<int>(std::fmod(Day1 + 14, 60.0)));
    const int hourBranch = GetHourBranch(Hour1);
    const int dayStem = P4[PillarDay].FG() % 10;
    // On a day with stem 1, hour 0 gives stem 1 and hour 23 gives 3. The next day's hour 0 also
    // gives 3, so an unshifted late rat hour already has the stem of the following day.
    P4[PillarHour].AccFG(((Hour1 + 3) / 2 + 2 * dayStem + 8) % 10, hourBranch);

    // Mode 0 moves the change to the second term of the month: for JHn % 24 = 3 the halved value
    // is 2 instead of 1, while 2 gives 1 either way.
    const int x = DateOp.MainGonMode() == 0 ? 1 : 0;
    const int mainBranch = (30 - ((JHn + x) % 24) / 2 - hourBranch) % 12;
    MainPP.AccFG(FiveTigerStem(springStem, mainBranch), mainBranch);
    // monthBranch lies within 0 to 11, so 18 - monthBranch stays positive before the remainder. It
    // includes the southern shift, as do Season and MonthJH below.
    const int m = DateOp.BodyGonMode() != 0 ? monthBranch : 18 - monthBranch;
    const int bodyBranch = (m + hourBranch) % 12;
    BodyPP.AccFG(FiveTigerStem(springStem, bodyBranch), bodyBranch);

    Season = monthBranch / 3;
    // The animal changes with the lunar year, the chosen year boundary or the civil year; 1984
    // gives 1993 % 12 = 1. Another mode leaves the previous value.
    switch (DateOp.Bir12ChangeMode()) {
    case 0: Bir12 = (FYear_ + 9) % 12; break;
    case 1: Bir12 = (YearJ + 9) % 12; break;
    case 2: Bir12 = (FYear + 9) % 12; break;
    default: break;
    }
    // Numbers the months from branch 3: branch 3 gives 1 and branch 2 gives 12.
    MonthJH = (monthBranch + 9) % 12 + 1;
    NoJHP4[2].Assign(P4[PillarDay]);
    NoJHP4[3].Assign(P4[PillarHour]);

    // A two-hour period starts at an odd hour and is cut into twelve ten-minute parts, so even
    // hours add six: 14:35 gives 3 + 6 + 1 = 10.
    const int tenBranch = (FMinute / 10 + 6 * ((FHour + 1) % 2) + 1) % 12;
    P4[PillarTenMinute].AccFG(GetHourStem(P4[PillarHour].TG(), tenBranch), tenBranch);
    // Cuts ten minutes into twelve parts of 50 seconds, counted from the whole minute: a last
    // digit of 5 gives 300 / 50 + 1 = 7. Its stem builds on the ten-minute pillar, which must be
    // set first.
    const int slotBranch = ((FMinute % 10) * 60 / 50 + 1) % 12;
    P4[PillarMinute].AccFG(GetHourStem(P4[PillarTenMinute].TG(), slotBranch), slotBranch);
}
