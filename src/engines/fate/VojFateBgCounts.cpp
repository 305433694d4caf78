/*
 * Takes the stems and branches out of the four pillars once and tallies them into the chart's
 * count fields. AccBgCounts clears its tallies before adding, so it can be run again on the same
 * record; the conception and palace steps each derive their two fields directly from the pillars.
 */
#include "engines/fate/VojFateBgCounts.h"

#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFateRelations.h"

TBgPillars::TBgPillars(const TPillar4 &P, bool HourGood)
{
    for (int i = 0; i < 4; ++i) {
        TG[i] = P[i].TG();
        DG[i] = P[i].DG();
        FG[i] = P[i].FG();
    }
    Last = HourGood ? 2 : 3;
}

int TBgPillars::DayFive() const
{
    return GetStemFive(DayTG());
}

bool TBgPillars::HasStem(int Stem) const
{
    for (int s : TG)
        if (s == Stem)
            return true;
    return false;
}

bool TBgPillars::HasBranch(int Branch) const
{
    for (int b : DG)
        if (b == Branch)
            return true;
    return false;
}

bool BgCountsAllHidden(int BgLayoutWonSUSMode)
{
    return BgLayoutWonSUSMode == 1 || BgLayoutWonSUSMode == 4;
}

namespace {

void CountTenStar(TVojFateBg &F, int dayStem, int stem)
{
    const int star = GetTenStar(dayStem, stem);
    if (star < 0)
        return;
    ++F.TenStarAll[star];
    ++F.TenStarTypeAll[GetTenStarType(star)];
}

} // namespace

void AccBgCounts(TVojFateBg &F, const TBgPillars &P, int BgLayoutWonSUSMode)
{
    F.TGAll.fill(0);
    F.FiveCount.fill(0);
    F.TGFiveCount.fill(0);
    F.DGFiveCount.fill(0);
    F.TenStarAll.fill(0);
    F.TenStarTypeAll.fill(0);
    const bool allHidden = BgCountsAllHidden(BgLayoutWonSUSMode);
    const int d = P.DayTG();
    for (int i = 0; i < 4; ++i) {
        ++F.TGAll[P.TG[i]];
        const int tf = GetStemFive(P.TG[i]), bf = GetBranchFive(P.DG[i]);
        ++F.TGFiveCount[tf];
        ++F.DGFiveCount[bf];
        ++F.FiveCount[tf];
        ++F.FiveCount[bf];
        // The day stem is the one the ten stars are measured from. The methods that count every
        // hidden stem leave it out; the others count it as a star too.
        if (!allHidden || i != 2)
            CountTenStar(F, d, P.TG[i]);
        for (int j = 0; j < 3; ++j) {
            const int h = GetHiddenStem(P.DG[i], j);
            if (h < 0)
                continue;
            // TGAll takes in each hidden stem, but the ten stars take only the first unless
            // allHidden is set. Hidden stems never reach the element counts, so FiveCount adds up
            // to 8.
            ++F.TGAll[h];
            if (allHidden || j == 0)
                CountTenStar(F, d, h);
        }
    }
    F.YearSpaceDie = GetSpaceDieBranch(P.FG[0]);
    F.DaySpaceDie = GetSpaceDieBranch(P.FG[2]);
}

void AccBgConception(TVojFateBg &F, const TBgPillars &P)
{
    F.TaiUan = GetConceptionPillar(P.TG[1], P.DG[1]);
    F.TaiSh = GetPillarNumber(GetStemCombinePartner(P.DayTG()), GetBranchSixCombine(P.DayDG()));
}

void AccBgPalaces(TVojFateBg &F, const TBgPillars &P, int LunarMonth)
{
    // The added 13 and 23 keep the dividends positive for months 1..12 and branches 0..11. Month 1
    // with hour branch 1 gives Bone 13 % 12 = 1 and BgGon 23 % 12 = 11.
    F.Bone = (LunarMonth - P.DG[3] + 13) % 12;
    F.BgGon = (P.DG[3] - LunarMonth + 23) % 12;
}
