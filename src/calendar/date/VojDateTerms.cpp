// Solar terms and earth-king periods in the object's clock, year numbers,
// nine stars and queries over the four pillars.
#include "calendar/date/VojDate.h"

#include "calendar/date/VojDateInternal.h"
#include "calendar/date/VojDateJHJD.h"
#include "calendar/date/VojDateTWJD.h"
#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFateRelations.h"
#include "calendar/stems/VojFatePalaces.h"
#include "calendar/zone/VojTimeZone.h"
#include "foundation/text/VojFunc.h"

#include <cmath>

using namespace VojDateInternal;

namespace {

// The day's sunrise and sunset on the clock of Zone, 0 where the Sun does
// not rise or set: what the zone's SunriseTime and SunsetTime give. The
// zone's standard offset is the one the date object keeps for the stretch
// [From, To] when the zone's moment lies in it, rather than the zone
// resolving its rules once more.
struct TSunDay
{
    double Rise = 0, Set = 0;
};

TSunDay SunDayOnClock(const TVojTimeZone &Zone, double From, double To, double KeptBias)
{
    const TVojLocation &place = Zone.Location();
    const double moment = Zone.DateTime(), jd = DayNumberToJulianDay(moment);
    const double lat = place.Latitude().Value(), lon = place.Longitude().Value();
    // The kept offset counts at both ends of its stretch; for a moment outside it the zone
    // resolves its own. Both are in minutes, as the division by 1440 below needs.
    const double bias = From <= moment && moment <= To ? KeptBias : Zone.Bias();
    const auto onClock = [&](double utcMinutes) {
        // A missing event becomes 0.0, the value that HasSunEvents and AutoHourType test for.
        // Otherwise a moment of 45000.7, an event at 330 minutes UT and a bias of 60 give 45000 +
        // 390 / 1440, 06:30 on that date.
        if (utcMinutes == 0 || !std::isfinite(utcMinutes))
            return 0.0;
        return std::trunc(moment) + (utcMinutes + bias) / 1440;
    };
    return {onClock(GetSunriseUTC(jd, lat, lon)), onClock(GetSunsetUTC(jd, lat, lon))};
}

// One of the two instant tables: entries in UT and their count.
struct TInstantTable
{
    double (*At)(int);
    int Count;
};
constexpr TInstantTable JHTable{JHJDAt, JHJDCount};
constexpr TInstantTable TWTable{TWJDAt, TWJDCount};

bool InTable(const TInstantTable &t, int i)
{
    return i >= 0 && i < t.Count;
}

// Instants are compared as whole seconds in integers: a fraction such as 1/1440 of a day has no
// exact double, and a term falling on the very minute asked for could land on the wrong side.
long long Seconds(double dayNumber)
{
    return std::llround(dayNumber * 86400.0);
}

} // namespace

namespace {

// Entry i in the clock whose offset from UT is offsetDays, as whole seconds.
long long EntrySeconds(const TInstantTable &t, int i, double offsetDays)
{
    return Seconds(JulianDayToSecondDayNumber(t.At(i), offsetDays));
}

// Corrects a guessed index i to the last entry not later than the given minute. It steps back once
// at most but forward as far as needed, so a guess may be early by any amount but late by only one
// entry. A guess outside the table comes back unchanged and a time before entry 0 gives -1, so
// callers must expect indices that InTable rejects.
int FindInEffect(const TInstantTable &t, int i, double offsetDays, int Year1, int Month1, int Day1, int Hour1, int Min1)
{
    if (!InTable(t, i))
        return i;
    const long long x = Seconds(EncodeDayNumber(Year1, Month1, Day1)) + Hour1 * 3600LL + Min1 * 60LL;
    const long long ti = EntrySeconds(t, i, offsetDays);
    if (ti > x)
        return i - 1;
    // An entry starting exactly at x is already in effect. The bound keeps i + 1 inside the table,
    // so the last entry stays in effect for every later time.
    while (i < t.Count - 1 && EntrySeconds(t, i + 1, offsetDays) <= x)
        ++i;
    return i;
}

// Finds the entry that falls on the given date among n and its two neighbours. With n the entry in
// effect, one that starts later the same day is still n + 1. Both neighbours are read, which is
// why the first and the last index are refused.
int FindToday(const TInstantTable &t, int n, double offsetDays, int Year1, int Month1, int Day1)
{
    if (n <= 0 || n > t.Count - 2)
        return -1;
    const double day = EncodeDayNumber(Year1, Month1, Day1);
    for (int j = n - 1; j <= n + 1; ++j)
        if (std::floor(JulianDayToSecondDayNumber(t.At(j), offsetDays)) == day)
            return j;
    return -1;
}

} // namespace

double TVojDate::AccJHDateTime(int JHn1) const
{
    return InTable(JHTable, JHn1) ? TermClock(JHJDAt(JHn1)) : GetNowDayNumber();
}

// Outside the table the six references keep what the caller put in them; only the return value
// falls back to the current day number.
double TVojDate::AccJHDateTime(int JHn1, int &Year1, int &Month1, int &Day1, int &Hour1, int &Min1, int &Sec1) const
{
    const double t = AccJHDateTime(JHn1);
    if (InTable(JHTable, JHn1)) {
        const TParts p = SplitParts(t);
        Year1 = p.Year, Month1 = p.Month, Day1 = p.Day, Hour1 = p.Hour, Min1 = p.Min, Sec1 = p.Sec;
    }
    return t;
}

namespace {

double DatePart(double t)
{
    return std::floor(t);
}
double TimePart(double t)
{
    return t - std::floor(t);
}

} // namespace

double TVojDate::AccJHDate(int JHn1) const
{
    return InTable(JHTable, JHn1) ? DatePart(AccJHDateTime(JHn1)) : GetNowDayNumber();
}

double TVojDate::AccJHDate(int JHn1, int &Year1, int &Month1, int &Day1) const
{
    int h, m, s;
    AccJHDateTime(JHn1, Year1, Month1, Day1, h, m, s);
    return AccJHDate(JHn1);
}

// Inside the table the result is a fraction of a day, 0.25 for 06:00.
double TVojDate::AccJHTime(int JHn1) const
{
    return InTable(JHTable, JHn1) ? TimePart(AccJHDateTime(JHn1)) : GetNowDayNumber();
}

double TVojDate::AccJHTime(int JHn1, int &Hour1, int &Min1, int &Sec1) const
{
    int y, mo, d;
    AccJHDateTime(JHn1, y, mo, d, Hour1, Min1, Sec1);
    return AccJHTime(JHn1);
}

double TVojDate::AccTWDate(int TWn1) const
{
    return InTable(TWTable, TWn1) ? DatePart(TermClock(TWJDAt(TWn1))) : GetNowDayNumber();
}

double TVojDate::AccTWDate(int TWn1, int &Year1, int &Month1, int &Day1) const
{
    if (InTable(TWTable, TWn1)) {
        const TParts p = SplitParts(TermClock(TWJDAt(TWn1)));
        Year1 = p.Year, Month1 = p.Month, Day1 = p.Day;
    }
    return AccTWDate(TWn1);
}

double TVojDate::AccTWTime(int TWn1) const
{
    return InTable(TWTable, TWn1) ? TimePart(TermClock(TWJDAt(TWn1))) : GetNowDayNumber();
}

double TVojDate::AccTWTime(int TWn1, int &Hour1, int &Min1, int &Sec1) const
{
    if (InTable(TWTable, TWn1)) {
        const TParts p = SplitParts(TermClock(TWJDAt(TWn1)));
        Hour1 = p.Hour, Min1 = p.Min, Sec1 = p.Sec;
    }
    return AccTWTime(TWn1);
}

// Each getter converts and splits its entry again on every call. The 0 given outside the table is
// also a valid hour, minute or second, so a caller that must tell them apart has to check the
// index or the month.
#define VOJ_DATE_COMPONENT(Name, Table, Field)                                                                         \
    TWord TVojDate::Name(int i) const                                                                                  \
    {                                                                                                                  \
        return InTable(Table, i) ? static_cast<TWord>(SplitParts(TermClock(Table.At(i))).Field) : 0;                   \
    }
VOJ_DATE_COMPONENT(JHYear, JHTable, Year)
VOJ_DATE_COMPONENT(JHMonth, JHTable, Month)
VOJ_DATE_COMPONENT(JHDay, JHTable, Day)
VOJ_DATE_COMPONENT(JHHour, JHTable, Hour)
VOJ_DATE_COMPONENT(JHMin, JHTable, Min)
VOJ_DATE_COMPONENT(JHSec, JHTable, Sec)
VOJ_DATE_COMPONENT(TWYear, TWTable, Year)
VOJ_DATE_COMPONENT(TWMonth, TWTable, Month)
VOJ_DATE_COMPONENT(TWDay, TWTable, Day)
VOJ_DATE_COMPONENT(TWHour, TWTable, Hour)
VOJ_DATE_COMPONENT(TWMin, TWTable, Min)
VOJ_DATE_COMPONENT(TWSec, TWTable, Sec)
#undef VOJ_DATE_COMPONENT

int TVojDate::AccJHn(int Year1, int Month1, int Day1, int Hour1, int Min1) const
{
    // The guess is early, so FindInEffect walks forward: June of year 2 gives 24 + 10 - 2 = 32,
    // three entries before the summer solstice at 24 + 11. January of year 1 gives -2, which comes
    // back as it is.
    const int i = (Year1 - 1) * 24 + (Month1 - 1) * 2 - 2;
    return FindInEffect(JHTable, i, FZoneOffset, Year1, Month1, Day1, Hour1, Min1);
}

// Hour and minute are ignored, since the match is by date alone.
int TVojDate::AccJHnToday(int JHn1, int Year1, int Month1, int Day1, int, int) const
{
    return FindToday(JHTable, JHn1, FZoneOffset, Year1, Month1, Day1);
}

int TVojDate::AccTWn(int Year1, int Month1, int Day1, int Hour1, int Min1) const
{
    // Each quarter holds one period start, so the guess is late by one for dates before it: 5
    // April 2001 gives 8000 + 1, and the search steps back to 8000, the January entry.
    const int i = (Year1 - 1) * 4 + (Month1 - 1) / 3;
    return FindInEffect(TWTable, i, FZoneOffset, Year1, Month1, Day1, Hour1, Min1);
}

int TVojDate::AccTWnToday(int TWn1, int Year1, int Month1, int Day1, int, int) const
{
    return FindToday(TWTable, TWn1, FZoneOffset, Year1, Month1, Day1);
}

// AccYearGB and AccMonthGB_CMDJ both take their year from here, so they change year at the same
// point.
int TVojDate::YearGND() const
{
    switch (DateOp.YearChangeMode()) {
    case 0: return YearG;
    case 1: return YearN;
    case 2: return YearD;
    default: return 0;
    }
}

int TVojDate::AccYearGB() const
{
    return GetYearNineStar(YearGND());
}

int TVojDate::AccMonthGB() const
{
    return GetMonthNineStar(P4[PillarYear].DG(), MonthJH);
}

int TVojDate::AccMonthGB_CMDJ() const
{
    // v counts months from the first month of a 甲子 year, and the star drops by one every ten
    // months. For 1984, (1984 + 56) % 60 is 0, so MonthJH 1 gives v = 0 and 9 - 8 = 1; ten months
    // later v = 10 gives 9 - 0 = 9.
    const int v = MonthJH + ((YearGND() + 56) % 60) * 12 - 1;
    return WrapIndex(9, 9 - ((v / 10) + 8) % 9);
}

int TVojDate::AccDayGB(bool &GoBack1) const
{
    const int a = WrapIndex(60, P4[PillarDay].FG());
    const int o = a - 1;
    // A term that falls on this date counts for the whole day, so the half-year turns with the
    // solstice's date and not at its instant.
    const int n = JHnToday >= 0 ? JHnToday : JHn;
    const int f = n % 24;
    const int mode = DateOp.GBDayMode();
    if (mode < 1 || mode > 3) {
        // Splits the year into six blocks of four terms from the winter solstice (n % 24 = 23, b =
        // 0). A 甲子 day (a = 1) gets 1, 7 and 4 in the three forward blocks, then 0, 3 and 6 in the
        // reversed ones, before the final wrap turns the remainder into a star.
        const int b = ((n + 1) % 24) / 4;
        int e;
        if (b < 3)
            e = (a + 60 * b) % 9, GoBack1 = false;
        else
            e = (361 - 60 * b - a) % 9, GoBack1 = true;
        // Only the reported direction changes; e has already been computed in reverse.
        if (mode == 4)
            GoBack1 = false;
        return WrapIndex(9, e);
    }
    const bool summer = f >= 11 && f <= 22;
    // Index of the solstice that opened the current half: entry 11 of a year's 24 in summer, entry
    // 23 in winter. With f = 2 it lies three entries back, in the preceding group of 24.
    const int iL = summer ? n - (f - 11) : n - ((f + 1) % 24);
    GoBack1 = summer;
    // Whole days between dates: the star belongs to the day, whatever its
    // hour and the hour of the solstice (counted between instants, a 甲子
    // day on the solstice's date before its instant opened a run of one day).
    const double today = std::floor(FDateTime);
    // L is the solstice that opened this half, H the one before it and G the next, twelve terms
    // apart.
    const double L = AccJHDate(iL), H = AccJHDate(iL - 12), G = AccJHDate(iL + 12);
    int m = static_cast<int>(today - L);
    int o2 = o;
    if (mode == 1) {
        // The latest 甲子 day, o days ago, lies before the solstice, so the previous half's run
        // still goes on, in the opposite direction and counted from H.
        if (m < o) {
            m = static_cast<int>(today - H);
            GoBack1 = !GoBack1;
        }
        // Days since the first 甲子 day on or after the solstice: m = 100 and o = 15 give 15 + 60 *
        // (85 / 60) = 75, a run that began 25 days after it.
        o2 = o + 60 * ((m - o) / 60);
        return GoBack1 ? WrapIndex(9, (360 - o2) % 9) : WrapIndex(9, (o2 + 1) % 9);
    }
    // Days since the start of the run of a solstice `days` days ago: the run
    // starts on the 甲子 day nearest the solstice's date, up to 29 days
    // before it, else after it (a 甲子 day 30 days before and one 30 days
    // after: the later, as the run that ends there counts up to it). The
    // run of the solstice before counts the same way, or its sequence would
    // jump at the next solstice.
    const auto sinceRunStart = [o](int days) { return o + 60 * ((days - o) / 60) + ((days - o) % 60 > 30 ? 60 : 0); };
    // Days left until the next solstice. If the latest 甲子 day is at most 29 days before that
    // solstice, the next run has already begun: with o = 10 and r = 15 it lies 25 days before, so
    // o2 stays 10 and the direction flips.
    const int r = static_cast<int>(G - today);
    if (o + r <= 29) {
        GoBack1 = !GoBack1;
    } else if (m >= o) {
        // With m = 100 and o = 5 the remainder 95 % 60 = 35 exceeds 30, so the run starts one
        // cycle earlier, 125 days ago and 25 days before the solstice.
        o2 = sinceRunStart(m);
    } else if ((o - m) % 60 >= 30) {
        // The latest 甲子 day is 30 or more days before the solstice, too far to open this half's
        // run, so the earlier run goes on. At 1 to 29 days before, no branch applies: o2 stays o
        // and the direction stays that of this half.
        o2 = sinceRunStart(static_cast<int>(today - H));
        GoBack1 = !GoBack1;
    }
    // A run opens at remainder 1 going forward and at remainder 0 going back.
    const int e = GoBack1 ? (360 - o2) % 9 : (o2 + 1) % 9;
    if (mode == 3)
        GoBack1 = false;
    return WrapIndex(9, e);
}

int TVojDate::AccHourGB(bool &GoBack1) const
{
    static constexpr int Yin[6] = {3, 9, 6, 6, 9, 3};
    static constexpr int Yang[6] = {7, 1, 4, 4, 1, 7};
    const int mode = DateOp.GBHourMode();
    // Modes 0 and 2 read the first three start stars, the others the last three, where the entries
    // for remainders 0 and 2 are swapped.
    const int x = (mode == 0 || mode == 2) ? 0 : 1;
    const int g = P4[PillarDay].DG() % 3;
    const int h = (P4[PillarHour].DG() + 11) % 12;
    // Unlike AccDayGB this reads JHn alone, so on a solstice's date the hour star does not turn
    // through JHnToday.
    const int f = JHn % 24;
    int e;
    if (f >= 11 && f <= 22)
        e = (Yin[x * 3 + g] + 9 - h) % 9, GoBack1 = true;
    else
        e = (Yang[x * 3 + g] + h) % 9, GoBack1 = false;
    if (mode == 2)
        GoBack1 = false;
    return WrapIndex(9, (e + 9) % 9);
}

int TVojDate::AccHourGB_CMDJ() const
{
    // Adds the ten-pillar group of the hour pillar to HInning. HInning 12 with hour pillar 25
    // gives 2 + 2 = 4, returned as 14: the added ten records that HInning was 10 or more.
    const int e = (HInning % 10 + (((P4[PillarHour].FG() + 59) % 60) / 10)) % 9;
    return HInning < 10 ? e : e + 10;
}

TGon2x2 TVojDate::GBGon(int p, int GoBackType) const
{
    // Column and row of each Lo Shu palace 1..9 (index 0 unused).
    static constexpr int Col[10] = {0, 1, 2, 0, 0, 1, 2, 2, 0, 1};
    static constexpr int Row[10] = {0, 2, 0, 1, 0, 1, 2, 1, 2, 0};
    static constexpr int Order[9] = {5, 6, 7, 8, 9, 1, 2, 3, 4};
    TGon2x2 gon{};
    if (p < 0 || p >= 6)
        return gon;
    const TPillar &pillar = P4[p];
    // A negative GoBackType follows the pillar's own flag, but year and month grids then always
    // run forward. Of the other values only 1 reverses.
    const bool back = GoBackType < 0 ? (p >= 2 && pillar.GBGoBack()) : GoBackType == 1;
    for (int i = 0; i < 9; ++i) {
        // The walk starts at the centre palace 5 and follows Order. The + 9 keeps the reversed
        // value positive before the next line folds it into 1..9: star 3 going back gives 3, 2, 1,
        // 9 and so on.
        int c = back ? (pillar.GB() % 10) - i + 9 : pillar.GB() + i;
        c = ((c % 9) + 8) % 9 + 1;
        gon[Col[Order[i]]][Row[Order[i]]] = c;
    }
    return gon;
}

// Only the year, month, day and hour pillars count, not the ten-minute and minute pillars that P4
// also holds.
int TVojDate::TGCount(int TG1) const
{
    int n = 0;
    for (int i = 0; i < 4; ++i)
        n += P4[i].TG() == TG1 ? 1 : 0;
    return n;
}

int TVojDate::DGCount(int DG1) const
{
    int n = 0;
    for (int i = 0; i < 4; ++i)
        n += P4[i].DG() == DG1 ? 1 : 0;
    return n;
}

// Counts list entries that occur, not occurrences: a stem standing in two pillars adds one, while
// a stem listed twice adds two.
int TVojDate::TGHaveCount(std::initializer_list<int> TG) const
{
    int n = 0;
    for (int v : TG)
        n += TGCount(v) > 0 ? 1 : 0;
    return n;
}

int TVojDate::DGHaveCount(std::initializer_list<int> DG) const
{
    int n = 0;
    for (int v : DG)
        n += DGCount(v) > 0 ? 1 : 0;
    return n;
}

// An empty list is answered with true, as 0 equals 0.
bool TVojDate::TGHave(std::initializer_list<int> TG) const
{
    return TGHaveCount(TG) == static_cast<int>(TG.size());
}

bool TVojDate::DGHave(std::initializer_list<int> DG) const
{
    return DGHaveCount(DG) == static_cast<int>(DG.size());
}

namespace {

// The pillars nearest to each pillar first.
constexpr int NearOrder[4][4] = {{0, 1, 2, 3}, {1, 2, 0, 3}, {2, 3, 1, 0}, {3, 2, 1, 0}};

bool BranchHides(int branch, int stem)
{
    for (int n = 0; n < 3; ++n)
        if (GetHiddenStem(branch, n) == stem)
            return true;
    return false;
}

} // namespace

// Finds the pillar whose visible stem shows a stem hidden in a branch. Branches are tried from
// year to hour, and for the first that hides it the nearest pillar wins: if only the month branch
// hides it and both year and hour show it, the result is 0, the year.
int TVojDate::ToTG(int Stem1) const
{
    for (int i = 0; i < 4; ++i) {
        if (!BranchHides(P4[i].DG(), Stem1))
            continue;
        for (int j : NearOrder[i])
            if (P4[j].TG() == Stem1)
                return j;
    }
    return -1;
}

// The reverse of ToTG: it starts from a visible stem and returns the nearest pillar whose branch
// hides it, its own pillar first.
int TVojDate::ToRoot(int Stem1) const
{
    for (int i = 0; i < 4; ++i) {
        if (P4[i].TG() != Stem1)
            continue;
        for (int j : NearOrder[i])
            if (BranchHides(P4[j].DG(), Stem1))
                return j;
    }
    return -1;
}

bool TVojDate::HasSunEvents() const
{
    const TSunDay day = SunDayOnClock(FWork->Zone, FWork->BiasFrom, FWork->BiasTo, FWork->Bias);
    return day.Rise != 0 && day.Set != 0;
}

bool TVojDate::SunUpNow() const
{
    const TVojLocation &place = WorkZone().Location();
    return IsSunUp(UniversalJD(), place.Latitude().Value(), place.Longitude().Value());
}

int TVojDate::AutoHourType() const
{
    const TSunDay day = SunDayOnClock(FWork->Zone, FWork->BiasFrom, FWork->BiasTo, FWork->Bias);
    // Without both a sunrise and a sunset there is no interval to compare with, so the Sun's
    // position at this moment decides.
    if (day.Rise == 0 || day.Set == 0)
        return SunUpNow() ? 0 : 1;
    // Day includes the instant of sunrise and excludes that of sunset.
    return (FDateTime < day.Rise || FDateTime >= day.Set) ? 1 : 0;
}

QString TVojDate::ShowHour() const
{
    return GetHourCBText(FHour, DateOp.HourMode());
}
