#pragma once
// The date-bound steps of the four-pillar chart: bone weight, the distances
// to the month-opening terms, the stem in command, season, direction, the
// luck start and the luck pillars. B is the birth date object; the scratch
// date objects are the caller's, so that a chart allocates nothing.
#include "engines/fate/VojFateBg.h"

#include <functional>

class TVojDate;

// Weight and WeightJH in tenths of a tael, from D (the birth date with the
// late rat hour moved to the next day when that rule is in force).
// BgWeightMode 1 is the almanac's year table; anything else the classic one.
void AccBgWeight(TVojFateBg &F, const TVojDate &D, int BgWeightMode, bool HourGood);
int BgWeightYear(int Pillar, int BgWeightMode);
int BgWeightMonth(int Month);
int BgWeightDay(int Day);
int BgWeightHour(int Branch);

// JHDays (current month-opening term to the birth) and JHDays1 (birth to
// the next one), days in the birth's working clock.
void AccBgTermDistances(TVojFateBg &F, const TVojDate &B);

// PersonTG from the days since the month-opening term; a stem the person
// chose (MyBgPersonTG >= 0) wins. Leaves it unchanged when no row matches.
void AccBgPersonTG(TVojFateBg &F, const TVojDate &B, int MyBgPersonTG, int BgLayoutWonSUSMode);
// Won, the element ruling the season (earth in an earth-king period).
void AccBgSeason(TVojFateBg &F, const TVojDate &B);
// JJHn, IY and GoBack; JJHn moves to the next month-opening term when the
// luck runs forward. An unknown BgBigYearMode keeps GoBack.
void AccBgDirection(TVojFateBg &F, const TVojDate &B, int Sex, int IYMode, int BgBigYearMode);

// The age of a person at a date under the chart's age mode.
using TBgAgeAt = std::function<int(const TVojDate &)>;

struct TBgLuckRules
{
    int BgBigMode = 1;
    int BgHourMode = 0;
};

// The luck start: JHNearDay, BigYear, BigMonth, BigDay, BigAges, BigJHDays,
// BigAge, BigTG, BigJH, BigJHDay. L is scratch for the luck start date.
void AccBgLuckStart(TVojFateBg &F, const TVojDate &B, TVojDate &L, const TBgLuckRules &Rules, const TBgAgeAt &AgeAt);
// Minutes from birth to the counting term, three days of them a year of life.
int BgLuckMinutes(const TVojFateBg &F, const TVojDate &B, int BgBigMode);
// The luck start moment (day number) under the to-the-minute rule.
double BgLuckStartMoment(const TVojFateBg &F, const TVojDate &B, int Minutes);

// The calendar date of the luck start in thirty-day months, with a day 0
// moved to the last day of the month before.
struct TBgLuckPlace
{
    int Year = 0, Month = 0, Day = 0;
};
TBgLuckPlace BgLuckPlace(const TVojFateBg &F, const TVojDate &B);

// BgBigPP: the month pillar and the 19 luck pillars; StartAge is the age of
// the first luck pillar, FirstAge that of the month pillar (0 actual, 1 nominal).
void AccBgLuckPillars(TVojFateBg &F, const TPillar &MonthPillar, int StartAge, int FirstAge);

// The luck pillar that holds Age (0..18), with NowFlowBigTG and
// NowFlowBigDG; 1 and the flags unchanged when none does.
int AccBgNowFlowBig(TVojFateBg &F, int Age);

// The date the bone weight reads: B itself, or, when the late rat hour
// opens the next day (BgHourMode 1 and an hour of 23), D set to the start
// of that day.
const TVojDate &BgWorkDate(TVojDate &D, const TVojDate &B, int BgHourMode);
// Gives a scratch date B's calendar rules, zone and clock; it recomputes
// only when one of them differs (the caller sets its moment next).
void FollowBgDate(TVojDate &Scratch, const TVojDate &B, int HourMode = -1);
