#pragma once
// The four-pillar results of the natal engine, in the order the engine
// declares them. The natal engine inherits these fields, so the chart
// routines read them as its own; the steps that fill them are free functions
// over this record (VojFateBgLuck.h, VojFateBgCounts.h, VojFateBgStrength.h,
// VojFateBgRoles.h, VojFateBgGods.h), each given the options it uses.
//
// Codes: stems 0 癸, 1 甲 .. 9 壬; branches 0 亥, 1 子 .. 11 戌; elements 0 wood
// .. 4 water; ten stars and their kinds as the lists `TenStar` and
// `TenStarType`; sixty-cycle pillars 1 甲子 .. 59 壬戌, 0 癸亥.
#include "calendar/date/VojDateTypes.h"

#include <array>

inline constexpr int BgBigCount = 20;     // the month pillar and 19 luck pillars
inline constexpr int BgGodRows = 16;      // 12 branches, then year, month, day, hour
inline constexpr int BgGodCount = 52;     // the list `God`
inline constexpr int BgBabyBadCount = 31; // the list `BabyBad`
inline constexpr int BgGodPillarRow = 12; // row of the year pillar

// Patterns of the list `BgLayout` that the rules name.
inline constexpr int BgLayoutSpecial = 25;

struct TVojFateBg
{
    int DayMas = -1;
    int BgTG = -1;
    int GoBack = 0;
    int IY = 0;
    double JHNearDay = 0;
    int JJHn = 0;
    double JHDays = 0;
    double JHDays1 = 0;
    int BigJHDays = 0;
    int HouseDivin = 0;
    int BigYear = 0, BigMonth = 0, BigDay = 0;
    int BigAge = 0;
    int BigAges = 0;
    int BigTG = 0;
    int BigJH = 0;
    int BigJHDay = 0;
    int NowFlowBig = 0;
    bool NowFlowBigTG = false, NowFlowBigDG = false;
    int TaiUan = 0;
    int TaiSh = 0;
    int PersonTG = 0;
    int Won = 0;
    int BgLayout = 0;
    int LDRNum = 0, LDRLayout = 0;
    int DayWon = 0, DayWon1 = 0;
    int YearSpaceDie = 0, DaySpaceDie = 0;
    int Bone = 0;
    int BgGon = 0;
    int Weight = 0, WeightJH = 0;
    std::array<TPillar, BgBigCount> BgBigPP;
    std::array<int, 5> FiveCount{};
    std::array<int, 5> TGFiveCount{};
    std::array<int, 5> DGFiveCount{};
    std::array<int, 5> TenStarTypeAll{};
    bool IsUserSUS = false;
    std::array<int, 5> SUS{};
    std::array<int, 10> UseBadGodTG{};
    std::array<int, 12> UseBadGodDG{};
    std::array<int, 10> TenStarAll{};
    std::array<int, 10> TGAll{};
    std::array<int, 10> TGWon{};
    std::array<int, 5> FiveWon{};
    std::array<int, 5> FiveWonLevel{};
    int WonAll = 0;
    std::array<std::array<int, BgGodCount>, BgGodRows> God{};
    std::array<int, BgBabyBadCount> BabyBad{};

    // The branch is one of the two void branches of the year (day) pillar.
    bool IsYearSpaceDie(int DG1) const { return DG1 == YearSpaceDie || DG1 == (YearSpaceDie + 1) % 12; }
    bool IsDaySpaceDie(int DG1) const { return DG1 == DaySpaceDie || DG1 == (DaySpaceDie + 1) % 12; }
};

// The four pillars a reading looks at, with their stems and branches taken
// out once: index 0 year, 1 month, 2 day, 3 hour.
struct TBgPillars
{
    std::array<int, 4> TG{}, DG{}, FG{};
    // The last pillar that carries weight: the hour, or the day when the hour
    // is a chosen one.
    int Last = 3;

    TBgPillars() = default;
    TBgPillars(const TPillar4 &P, bool HourGood);
    int DayTG() const { return TG[2]; }
    int DayDG() const { return DG[2]; }
    int DayFive() const;
    int MonthDG() const { return DG[1]; }
    bool HasStem(int Stem) const;
    bool HasBranch(int Branch) const;
};
