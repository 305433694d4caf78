/*
 * Turns the birth date into the time-bound parts of the chart and writes them into the shared
 * TVojFateBg. F.JJHn ties the steps together: AccBgTermDistances sets it to the month-opening term
 * before the birth, AccBgPersonTG counts days from that term, and AccBgDirection may then move it
 * on for AccBgLuckStart. In another order the days are counted from the wrong term.
 * AccBgLuckPillars needs GoBack from the direction step, and AccBgNowFlowBig needs the ages set on
 * the pillars.
 */
#include "engines/fate/VojFateBgLuck.h"

#include "engines/fate/VojFateBgCounts.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "calendar/stems/VojFateConsts.h"
#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFatePalaces.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

using VojFateConsts::DigitAt;
using VojFateConsts::TableAt;

namespace {

// Bone weight in tenths of a tael: year by sixty-cycle number 0..59, lunar
// month 1..12, lunar day 1..30, hour by branch 0..11.
constexpr int kWeightYear[60] = {
    6, 12, 9, 6, 7,  12, 5, 9, 8, 7, 8,  15, 9, 16, 8, 8,  19, 12, 6,  8, 7, 5,  15, 6, 16, 15, 8, 9, 12, 10,
    7, 15, 6, 5, 14, 14, 9, 7, 7, 9, 12, 8,  7, 13, 5, 14, 5,  9,  17, 5, 7, 12, 8,  8, 6,  19, 6, 8, 16, 10,
};
constexpr int kWeightMonth[12] = {6, 7, 18, 9, 5, 16, 9, 15, 18, 8, 9, 5};
constexpr int kWeightDay[30] = {5, 10, 8,  15, 16, 15, 8, 16, 8, 16, 9,  17, 8, 17, 10,
                                8, 9,  18, 5,  15, 10, 9, 8,  9, 15, 18, 7,  8, 16, 6};
constexpr int kWeightHour[12] = {6, 16, 6, 7, 10, 9, 16, 10, 8, 8, 9, 6};

// The stem in command: by term (0..23) two thresholds in days and their
// stems (methods 1 and 4), or by month branch four of each (the others).
constexpr std::string_view kCommandDaysByTerm[24] = {
    "7A", "A/", "5A", "A/", "A/", "A/", "7A", "A/", "5A", "A/", "A/", "A/",
    "7A", "A/", "5A", "A/", "A/", "A/", "7A", "A/", "A/", "A/", "A/", "A/",
};
constexpr std::string_view kCommandStemByTerm[24] = {
    "08", "66", "53", "11", "11", "22", "20", "55", "57", "33", "66", "44",
    "42", "66", "59", "77", "77", "88", "84", "55", "11", "99", "99", "00",
};
constexpr std::string_view kCommandDaysByBranch[12] = {
    "7>P/", ":P//", "9<P/", "7>P/", ":P//", "9<P/", "7>P/", ":CP/", "9<P/", "7>P/", ":P//", "9<P/",
};
constexpr std::string_view kCommandStemByBranch[12] = {
    "519/", "90//", "086/", "531/", "12//", "205/", "573/", "364/", "426/", "597/", "78//", "845/",
};

int FloorDay(double dayNumber)
{
    // Floor rather than a plain cast, which cuts toward zero: -0.5 belongs to day -1, not day 0.
    return static_cast<int>(std::floor(dayNumber));
}

// The counting term's clock time and the birth's, both in minutes of the
// day, to the minute or rounded to double hours.
void ClockMinutes(const TVojDate &B, int term, int BgBigMode, int &u, int &v)
{
    const int h = B.JHHour(term), mi = B.JHMin(term);
    if (BgBigMode == 1) {
        u = h * 60 + mi;
        v = B.TimeAll;
    } else {
        // Double hours start on the odd hour, so 13:00 to 14:59 all give 840. Hour 23 gives 1440,
        // not 0, and so stays at the end of its own day.
        u = ((h + 1) / 2) * 120;
        v = ((B.TimeAll / 60 + 1) / 2) * 120;
    }
}

int BoundedAge(int age)
{
    // A start age of 0 becomes 1, and 11 or more becomes 10.
    return age == 0 ? 1 : (age >= 11 ? 10 : age);
}

int ThirdsAge(int x)
{
    // Three days make a year, rounded to the nearest: 7 days give 2, 8 days give 3.
    return x / 3 + (x % 3 == 2 ? 1 : 0);
}

// The lunar luck start date: the offsets added to the birth's lunar date,
// days of 31 or more carried by 30 and months of 13 or more by 12.
struct TLunarPlace
{
    int Year, Month, Day;
};

TLunarPlace LunarLuckPlace(const TVojFateBg &F, const TVojDate &B)
{
    TLunarPlace p{B.Year_() + F.BigYear, B.Month_() + F.BigMonth, B.Day_() + F.BigDay};
    // One carry of each kind is enough, as BigDay is at most 29 and BigMonth at most 11: day 30
    // plus 29 is 59 and becomes 29. The day goes first because its carry can push the month to 13.
    if (p.Day >= 31)
        p.Day -= 30, ++p.Month;
    if (p.Month >= 13)
        p.Month -= 12, ++p.Year;
    return p;
}

int BigJHDaysOf(const TVojDate &B, int term, bool moveLateRat)
{
    int birthDay = FloorDay(B.DateTime());
    int termDay = FloorDay(B.AccJHDate(term));
    if (moveLateRat) {
        // Both instants move alike, so a birth at 23:30 and a term at 01:00 the next day are 0
        // days apart instead of 1.
        birthDay += B.Hour() >= 23 ? 1 : 0;
        termDay += B.JHHour(term) >= 23 ? 1 : 0;
    }
    return std::abs(birthDay - termDay);
}

} // namespace

int BgWeightYear(int Pillar, int BgWeightMode)
{
    if (BgWeightMode == 1 && (Pillar == 0 || Pillar == 26))
        return 7;
    return TableAt(kWeightYear, Pillar, 0);
}

int BgWeightMonth(int Month)
{
    return TableAt(kWeightMonth, Month - 1, 0);
}

int BgWeightDay(int Day)
{
    return TableAt(kWeightDay, Day - 1, 0);
}

int BgWeightHour(int Branch)
{
    return TableAt(kWeightHour, Branch, 0);
}

void AccBgWeight(TVojFateBg &F, const TVojDate &D, int BgWeightMode, bool HourGood)
{
    const int common = BgWeightYear(D.P4[PillarYear].FG(), BgWeightMode) + BgWeightDay(D.Day_()) +
                       (HourGood ? 0 : BgWeightHour(D.P4[PillarHour].DG()));
    // The two totals differ only in which month number they weigh.
    F.Weight = common + BgWeightMonth(D.Month_());
    F.WeightJH = common + BgWeightMonth(D.MonthJH);
}

void AccBgTermDistances(TVojFateBg &F, const TVojDate &B)
{
    // Both distances are taken in the birth's own working clock, in which
    // the date object gives its term instants.
    const int j = B.JHn;
    // Even term numbers open a month. With JHn 5 the distances reach back to term 4 and on to term
    // 6; with JHn 6, to 6 and 8.
    const int next = j % 2 != 0 ? j + 1 : j + 2;
    F.JJHn = j % 2 != 0 ? j - 1 : j;
    F.JHDays1 = B.AccJHDateTime(next) - B.DateTime();
    F.JHDays = B.DateTime() - B.AccJHDateTime(F.JJHn);
}

void AccBgPersonTG(TVojFateBg &F, const TVojDate &B, int MyBgPersonTG, int BgLayoutWonSUSMode)
{
    if (MyBgPersonTG >= 0) {
        F.PersonTG = MyBgPersonTG;
        return;
    }
    // Calendar days, not spans of 24 hours: a term at 23:00 and a birth at 01:00 the next day give
    // 1.
    const int o = FloorDay(B.DateTime()) - FloorDay(B.AccJHDate(F.JJHn));
    if (BgCountsAllHidden(BgLayoutWonSUSMode)) {
        const int t = B.JHn % 24;
        // The second stem takes whatever lies past the first threshold, so this path always sets a
        // stem.
        for (int p = 0; p < 2; ++p)
            if (o <= DigitAt(kCommandDaysByTerm[t], p) || p == 1) {
                F.PersonTG = DigitAt(kCommandStemByTerm[t], p);
                return;
            }
    }
    const int b = B.P4[PillarMonth].DG();
    for (int p = 0; p < 4; ++p)
        if (o <= DigitAt(kCommandDaysByBranch[b], p)) {
            F.PersonTG = DigitAt(kCommandStemByBranch[b], p);
            return;
        }
}

void AccBgSeason(TVojFateBg &F, const TVojDate &B)
{
    const int b = B.P4[PillarMonth].DG();
    // Branches 3..5 give 0, 6..8 give 1, 9..11 give 2 and 0..2 give 3. Won keeps 2 for the IsTW
    // period, so the last two groups move up to 3 and 4.
    const int w = ((b + 9) / 3) % 4;
    F.Won = B.IsTW ? 2 : (w >= 2 ? w + 1 : w);
}

void AccBgDirection(TVojFateBg &F, const TVojDate &B, int Sex, int IYMode, int BgBigYearMode)
{
    F.IY = GetYinYang(B.P4[IYMode == 1 ? PillarDay : PillarYear].DG());
    const int t = B.JHn % 24;
    if (BgBigYearMode == 0)
        F.GoBack = Sex == F.IY ? 1 : 0;
    else if (BgBigYearMode == 1)
        F.GoBack = t <= 10 || t >= 23 ? 1 : 0;
    // Despite its name, GoBack above 0 means that the luck runs forward. A second call without
    // AccBgTermDistances in between would move JJHn again.
    if (F.GoBack > 0)
        F.JJHn += 2;
}

int BgLuckMinutes(const TVojFateBg &F, const TVojDate &B, int BgBigMode)
{
    int m = std::abs(FloorDay(B.DateTime()) - FloorDay(B.AccJHDate(F.JJHn)));
    int u, v;
    ClockMinutes(B, F.JJHn, BgBigMode, u, v);
    // The clock difference follows the direction of the luck and borrows a day when negative.
    // Forward from day 10 at 18:00 to day 12 at 06:00, m is 2 and u is 360 - 1080 = -720, which
    // becomes 1 day and 720 minutes, 2160 in all.
    u = F.GoBack > 0 ? u - v : v - u;
    if (u < 0)
        --m, u += 1440;
    return m * 1440 + u;
}

double BgLuckStartMoment(const TVojFateBg &F, const TVojDate &B, int Minutes)
{
    // Years, months (30.4 days) and days of life to the nearest day, then
    // the last twelve minutes of birth time as two hours each. The birth's
    // time of day is already part of its input moment.
    const double days = std::nearbyint(F.BigMonth * 30.4 + F.BigYear * 365.25 + F.BigDay);
    // 4320 and 360 are multiples of 12, so this remainder is exactly what BigDay left over. 5000
    // minutes are 1 year, 1 month, 26 days and 8 minutes, and the 8 become 16 hours.
    const double hours = Minutes >= 0 ? (Minutes % 12) * 2.0 : 0.0;
    return B.InputDateTime() + days + hours / 24;
}

TBgLuckPlace BgLuckPlace(const TVojFateBg &F, const TVojDate &B)
{
    // The month counts from 0 inside x. 30 April with no offsets gives 120, which reads as month
    // 5, day 0, and is stepped back to month 4 before the month length is looked up.
    const int x = 360 * F.BigYear + 30 * (F.BigMonth + B.Month() - 1) + F.BigDay + B.Day();
    TBgLuckPlace p;
    p.Year = x / 360 + B.Year();
    p.Month = (x % 360) / 30 + 1;
    p.Day = (x % 360) % 30;
    if (p.Day == 0) {
        // Day 30 of a thirty-day month: the last day of the month before.
        if (--p.Month == 0)
            p.Month = 12, --p.Year;
    }
    p.Year = std::min(p.Year, 3000);
    if (p.Day == 0)
        p.Day = GetMonthLength(static_cast<TWord>(std::max(p.Year, 1)), static_cast<TWord>(p.Month));
    else if (p.Month == 2 && p.Day >= 29)
        p.Day = 28;
    return p;
}

void AccBgLuckStart(TVojFateBg &F, const TVojDate &B, TVojDate &L, const TBgLuckRules &Rules, const TBgAgeAt &AgeAt)
{
    const int T = BgLuckMinutes(F, B, Rules.BgBigMode);
    F.JHNearDay = T / 1440.0;
    // With 4320 minutes to a year, 360 make a month and 12 a day. T = 2160 gives 6 months and
    // BigAges 5, the tenths of a year.
    F.BigYear = T / 4320;
    F.BigMonth = (T % 4320) / 360;
    F.BigDay = ((T % 4320) % 360) / 12;
    F.BigAges = static_cast<int>((T / 4320.0 - F.BigYear) * 10);

    // L needs B's rules before its moment is set, and its moment before the switch, since mode 1
    // hands it to AgeAt and its year pillar gives BigTG.
    FollowBgDate(L, B);
    const TLunarPlace lunar = LunarLuckPlace(F, B);
    if (Rules.BgBigMode == 1)
        L.SetInputDateTime(BgLuckStartMoment(F, B, T));
    else
        L.SetVojDate(0, lunar.Year, lunar.Month, lunar.Day, B.Hour(), 0, 0, 0);

    F.BigJHDays = BigJHDaysOf(B, F.JJHn, false);
    switch (Rules.BgBigMode) {
    case 0: F.BigAge = BoundedAge(F.BigYear + (F.BigMonth >= 8 ? 1 : 0)); break;
    case 1: F.BigAge = AgeAt(L); break;
    case 2:
        F.BigAge = lunar.Year - B.Year_();
        if (F.BigAge == 0)
            F.BigAge = 1;
        break;
    // Counts both end days: 7 days apart become 8 and give age 3, where mode 4 would give 2.
    case 3: F.BigAge = BoundedAge(ThirdsAge(F.BigJHDays + 1)); break;
    case 4:
        if (Rules.BgHourMode == 1)
            F.BigJHDays = BigJHDaysOf(B, F.JJHn, true);
        F.BigAge = BoundedAge(ThirdsAge(F.BigJHDays));
        break;
    default: break;
    }
    F.BigTG = L.P4[PillarYear].TG();

    const TBgLuckPlace place = BgLuckPlace(F, B);
    const int t = B.AccJHn(place.Year, place.Month, place.Day, B.Hour(), B.Minute());
    F.BigJHDay = FloorDay(EncodeDayNumber(static_cast<TWord>(std::max(place.Year, 1)), static_cast<TWord>(place.Month),
                                          static_cast<TWord>(place.Day))) -
                 FloorDay(B.AccJHDate(t));
    F.BigJH = t % 24;
}

void AccBgLuckPillars(TVojFateBg &F, const TPillar &MonthPillar, int StartAge, int FirstAge)
{
    F.BgBigPP[0].Assign(MonthPillar);
    F.BgBigPP[0].SetAge(FirstAge);
    const int tg = MonthPillar.TG(), dg = MonthPillar.DG();
    // Adding 19 - i and 23 - i steps back i + 1 places in cycles of 10 and 12 without going
    // negative. From stem 3, branch 5, the first pillar back gets 22 and 28, the same places as 2
    // and 4.
    for (int i = 0; i < BgBigCount - 1; ++i) {
        TPillar &p = F.BgBigPP[i + 1];
        if (F.GoBack > 0)
            p.AccFG(tg + i + 1, dg + i + 1);
        else
            p.AccFG(tg + 19 - i, dg + 23 - i);
        p.SetAge(StartAge + 10 * i);
    }
}

int AccBgNowFlowBig(TVojFateBg &F, int Age)
{
    for (int i = 0; i < BgBigCount - 1; ++i) {
        // A pillar holds the ages from its own start up to, but not including, the next one's.
        // Starting at 6, ages 6 to 10 run on the stem and 11 to 15 on the branch. The last pillar
        // is only an end mark, so ages from its start on match nothing.
        const int from = F.BgBigPP[i].Age();
        if (from <= Age && Age < F.BgBigPP[i + 1].Age()) {
            F.NowFlowBigTG = Age < from + 5;
            F.NowFlowBigDG = !F.NowFlowBigTG;
            return i;
        }
    }
    return 1;
}

// The result refers to one of the arguments, so both must outlive it.
const TVojDate &BgWorkDate(TVojDate &D, const TVojDate &B, int BgHourMode)
{
    if (BgHourMode != 1 || B.Hour() != 23)
        return B;
    FollowBgDate(D, B);
    // Forward to midnight of the working clock, whatever clock the input is in.
    const double toMidnight = std::floor(B.DateTime()) + 1 - B.DateTime();
    D.SetInputDateTime(B.InputDateTime() + toMidnight);
    return D;
}

void FollowBgDate(TVojDate &Scratch, const TVojDate &B, int HourMode)
{
    TDateOp rules = B.DateOp;
    if (HourMode >= 0)
        rules.SetHourMode(static_cast<std::uint16_t>(HourMode));
    const bool same = Scratch.DateOp == rules && Scratch.VojTimeZone() == B.VojTimeZone() &&
                      Scratch.UseDateType() == B.UseDateType() && Scratch.HouseSys() == B.HouseSys();
    if (same)
        return;
    Scratch.Assign(B);
    // Set after Assign, so that an hour mode passed in wins over B's.
    Scratch.DateOp.SetHourMode(rules.HourMode());
    if (Scratch.AccEphemeris())
        Scratch.SetAccEphemeris(false); // scratch dates need no planets
}
