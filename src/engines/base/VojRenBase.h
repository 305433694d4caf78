#pragma once
// What the gold-formula and the six-ren engines share: the cast's four
// pillars (from its date or from the entered values), the querent's moving
// year (行年), the void branches of the day and the hour, and the element
// that rules the season.
//
// Numbering: stems 1 甲 .. 9 壬, 0 癸; branches 1 子 .. 11 戌, 0 亥; pillars
// 1 甲子 .. 59 壬戌, 0 癸亥; elements 0 wood .. 4 water.
#include "engines/base/VojFateBase.h"

class TMyRenCast;

// Value modulo n in 0..n-1, also for negative values.
constexpr int RenMod(int Value, int n)
{
    return (Value % n + n) % n;
}

class TVojRenBase : public TVojFateBase
{
public:
    using TVojFateBase::TVojFateBase;

    // Whether a branch is one of the two void branches of the day (hour).
    bool IsDaySpaceDie(int DG1) const { return IsVoid(DaySpaceDie, DG1); }
    bool IsHourSpaceDie(int DG1) const { return IsVoid(HourSpaceDie, DG1); }

    TPillar FlowPP;       // the querent's moving-year pillar
    TPillar4 UserP4;      // the cast's year, month, day and hour pillars
    int DaySpaceDie = 0;  // first void branch of the day pillar
    int HourSpaceDie = 0; // ... and of the hour pillar

protected:
    // The pillars and the monthly general (MonthGenJH -1 for entered
    // values, which are also written into the cast date's pillars); for a
    // dated cast also the querent's age and moving year.
    void AccRenPillars(const TMyRenCast &Cast, int AgeMode1, int &MonthGen, int &MonthGenJH);
    void AccVoids();
    // The element of the season: wood, fire, metal, water by the month
    // branch's season, earth during an earth-king period of the cast date
    // (for entered values: in the last month of a season).
    int SeasonFive(const TMyRenCast &Cast) const;
    // The querent's birth-year pillar; the cast's year without a querent.
    int BirthYearPillar() const;

private:
    static bool IsVoid(int First, int DG1) { return DG1 == First || DG1 == (First + 1) % 12; }
    void AccMovingYear(const TVojDate &CastDate, int AgeMode1);
};
