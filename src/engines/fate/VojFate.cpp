/*
 * Runs a whole natal chart by calling free step functions that write into the result fields the
 * engine inherits. AccFate fixes the order: birth date and pillars, luck, counts and strength,
 * roles and spirits, then age, the star board with its stars, and the names. Later steps read
 * fields that earlier ones left in the engine, so a step cannot be moved without checking what it
 * reads. The birth date belongs to the engine's own record and is changed in place, while the
 * working copy, the luck start and the star chart use scratch dates.
 */
#include "engines/fate/VojFate.h"

#include "engines/base/VojFateAges.h"

#include "engines/fate/VojFateBgCounts.h"
#include "engines/fate/VojFateBgGods.h"
#include "engines/fate/VojFateBgLuck.h"
#include "engines/fate/VojFateBgRoles.h"
#include "engines/fate/VojFateBgStrength.h"
#include "engines/gv/VojFateGvStars.h"

#include "calendar/date/VojDate.h"
#include "calendar/stems/VojFatePalaces.h"

#include <algorithm>

TVojFate::TVojFate(TMyData *MyData1, TVojWordDict *VojDB1)
    : TVojFateBase(MyData1), VojDB_(VojDB1), MyData(std::make_unique<TMyData>()),
      AstroDate(std::make_unique<TVojDate>(true)), FWorkDate(std::make_unique<TVojDate>(false)),
      FLuckDate(std::make_unique<TVojDate>(false)), FGvDate(std::make_unique<TVojDate>(false))
{
    VojFateOp = std::make_unique<TVojFateOp>(&MyData->FateDate());
    // Without a record from the core, the base class is pointed at the engine's own one, so that
    // the age routines have a birth date to read.
    if (!MyData1)
        MyData_ = MyData.get();
}

TVojFate::~TVojFate() = default;

// Steps 1-5: the hour rule of the birth date, the working copy, bone
// weight, term distances, and the record's own pillars when it is cast
// from them.
void TVojFate::AccBgDates(TVojDate &B)
{
    const TVojFateOp &O = *VojFateOp;
    // The hour rule is set before the refresh so that the refreshed date follows it.
    B.DateOp.SetHourMode(O.BgHourMode);
    B.Refresh();
    AccBgWeight(*this, BgWorkDate(*FWorkDate, B, O.BgHourMode), O.BgWeightMode, MyData->HourGood);
    AccBgTermDistances(*this, B);
    if (!MyData->UseFG)
        return;
    // The pillars are assigned after the date is set, so that the record's own values are the ones
    // that stay. Bone weight and term distances were taken above, from the date as it stood
    // before.
    B.SetVojDate(0, B.Year_(), MyData->MonthGv, MyData->DayGv, B.Hour(), B.Minute(), B.Sec(), 0);
    for (int i = 0; i < 4; ++i) {
        B.P4[i].Assign(MyData->MyP4[i]);
        B.P5[i].Assign(MyData->MyP4[i]);
        B.NoJHP4[i].Assign(MyData->MyP4[i]);
    }
}

// Step 6: stem in command, personal trigram, season, direction, luck start,
// conception and breath pillars, luck pillars.
void TVojFate::AccBgLuck(TVojDate &B)
{
    const TVojFateOp &O = *VojFateOp;
    const TMyData &M = *MyData;
    AccBgPersonTG(*this, B, M.MyBgPersonTG, O.BgLayoutWonSUSMode);
    HouseDivin = GetLifeTrigram(M.Sex, B.YearG);
    AccBgSeason(*this, B);
    AccBgDirection(*this, B, M.Sex, O.IYMode, O.BgBigYearMode);
    const int ageMode = O.AgeMode;
    // The age at the luck start is read in one mode only.
    AccBgLuckStart(*this, B, *FLuckDate, {O.BgBigMode, O.BgHourMode},
                   [this, ageMode](const TVojDate &L) { return AgeOfMode(MyData_->FateDate(), L, ageMode); });
    AccBgConception(*this, TBgPillars(B.P4, M.HourGood));
    // A luck start age of 0 or more in the record takes the place of the computed BigAge.
    AccBgLuckPillars(*this, B.P4[PillarMonth], M.MyBgDU >= 0 ? M.MyBgDU : BigAge, IsActualAge(ageMode) ? 0 : 1);
}

// The person's own roles and strength laid over the computed ones.
void TVojFate::AccUserOverrides(const TBgStrengthInput &In)
{
    const TMyData &M = *MyData;
    // A negative entry means "keep the computed role". With -1, 2, -1, -1, -1 only SUS[1] changes,
    // to 2, and IsUserSUS becomes true.
    IsUserSUS = std::any_of(M.MyBgSUS.begin(), M.MyBgSUS.end(), [](int e) { return e >= 0; });
    for (int r = 0; r < 5; ++r)
        if (M.MyBgSUS[r] >= 0)
            SUS[r] = M.MyBgSUS[r];
    // The person's strength figures count only together with at least one role of their own.
    if (!IsUserSUS)
        return;
    if (M.MyBgWonType == 0) {
        DayWon = M.MyBgDayWon;
        DayWon1 = M.MyBgDayWon1;
        AccBgStrengthSummary(*this, In.P.DayTG(), false);
    } else if (M.MyBgWonType == 1) {
        // The strength is computed again first and TGWon replaced afterwards; the other way round
        // the run could overwrite the person's stem values before the summary.
        AccBgStrength(*this, In, VojFateOp->BgLayoutWonSUSMode, false);
        TGWon = M.MyBgTGWon;
        AccBgStrengthSummary(*this, In.P.DayTG(), true);
    }
}

// Steps 7 and 8: counts, void branches, palaces; strength, pattern, roles,
// overrides, useful marks; infant obstacles and spirits.
void TVojFate::AccBgAnalysis(const TVojDate &B)
{
    const TVojFateOp &O = *VojFateOp;
    const TMyData &M = *MyData;
    const TBgStrengthInput strength{TBgPillars(B.P4, M.HourGood), B.IsTW};
    // P refers into strength, so both name the same pillars for the whole analysis.
    const TBgPillars &P = strength.P;
    AccBgCounts(*this, P, O.BgLayoutWonSUSMode);
    AccBgPalaces(*this, P, B.Month_());

    AccBgStrength(*this, strength, O.BgLayoutWonSUSMode, true);
    const TBgRuleInput rules{P, O.BgLayoutWonSUSMode, O.YangRenMode, O.BgLive12Mode};
    AccBgLayout(*this, rules, !M.MyBgLayout.isEmpty());
    AccBgSUS(*this, rules);
    // The overrides come after the computed strength and roles, which they replace, and before the
    // useful marks, which are to rest on the final values.
    AccUserOverrides(strength);
    AccBgUseBadGod(*this, P, {M.MyBgUseGod, M.MyBgUseGodTG.data(), M.MyBgUseGodDG.data()});

    AccBgBabyBad(*this, P);
    TBgGodInput gods;
    gods.P = P;
    gods.Sex = M.Sex;
    gods.IY = IY;
    gods.Season = B.Season;
    gods.YangRenMode = O.YangRenMode;
    gods.DgGodMode = O.DgGodMode;
    gods.Dg2DgGodMode = O.Dg2DgGodMode;
    gods.ShowGuGuaMode = O.ShowGuGuaMode;
    AccBgGods(*this, gods);
}

void TVojFate::AccFate(int UseWordStroke, int UseWordTS, int UseWordFive, int UseWordFiveSound)
{
    TVojDate &B = MyData->FateDate();
    AccBgDates(B);
    AccBgLuck(B);
    AccBgAnalysis(B);
    // A chart cast from hand-entered pillars leaves Age as it stands, and the period lookup below
    // works with that value.
    if (!MyData->UseFG)
        Age = AccAgeBase(FlowDate(), Ages, VojFateOp->AgeMode);
    NowFlowBig = AccNowFlowBig(0);
    const TGvBoardResult board = AccGvBoard(*this, *VojFateOp, {MyData.get(), &B, Age, Ages[4]}, *FGvDate, FlowDate());
    AccGvStars(*this, *VojFateOp, {MyData.get(), &B, FGvDate.get(), &FlowDate(), board});
    AccGon9Date();
    AccNameComp(UseWordStroke, UseWordTS, UseWordFive, UseWordFiveSound);
}

int TVojFate::AccNowFlowBig(int Type1)
{
    if (Type1 == 0)
        return AccBgNowFlowBig(*this, Age);
    if (Type1 != 1)
        return 1;
    // Each period runs from its own start up to, but not including, the next one. With starts 4
    // and 14, age 8 falls in the first five years and sets NowFlowBigTG, while age 9 sets
    // NowFlowBigDG. The last start serves only as an upper bound.
    for (int i = 0; i + 1 < GvGonCount; ++i) {
        const int from = FlowBig_Num[i];
        if (from <= Age && Age < FlowBig_Num[i + 1]) {
            NowFlowBigTG = Age < from + 5;
            NowFlowBigDG = !NowFlowBigTG;
            return i;
        }
    }
    return 1;
}
