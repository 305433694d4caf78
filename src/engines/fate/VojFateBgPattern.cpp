/*
 * Picks the chart's pattern number, BgLayout, by trying special rules before general ones.
 * AccBgLayout sends methods 1 and 4 through RelationsLayout and the others through CommonLayout;
 * both try the one-element patterns first and fall back on a ten star from the month's hidden
 * stems. The rules only read the counts in F, so these must be filled beforehand, as must Won for
 * the common path, and TaiUan and TGWon for the other.
 */
#include "engines/fate/VojFateBgRoles.h"

#include "calendar/stems/VojFateConsts.h"
#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFateRelations.h"

#include <string_view>

namespace {

// Ten-star kinds as counted in TenStarTypeAll.
constexpr int Resource = 0, Companion = 1, Output = 2, Wealth = 3, Power = 4;

constexpr std::string_view kGoatBlade[2] = {"2457878:;1", "0437676:91"};

int BranchTrioFive(const TBgPillars &P, bool meet)
{
    const int *b = P.DG.data();
    return meet ? FindBranchTripleMeet(b[0], b[1], b[2], b[3]) : FindBranchTripleCombine(b[0], b[1], b[2], b[3]);
}

// The branches carry element E strongly: a complete trio of it, or more
// than two branches of it.
bool BranchesHold(const TVojFateBg &F, const TBgPillars &P, int E)
{
    return BranchTrioFive(P, false) == E || BranchTrioFive(P, true) == E || F.DGFiveCount[E] > 2;
}

// One-element patterns 15..19; -1 when the chart is not one.
int OneElementLayout(const TVojFateBg &F, const TBgPillars &P)
{
    const int E = P.DayFive();
    const int mF = GetBranchFive(P.MonthDG());
    // The day's element must be the month's own or the one the month produces, with no Power or
    // Wealth star in the chart. Element 2 gives pattern 17.
    const auto &k = F.TenStarTypeAll;
    if (k[Power] == 0 && k[Wealth] == 0 && (E == mF || E == GetProducedFive(mF)) && BranchesHold(F, P, E))
        return 15 + E;
    return -1;
}

int TenStarLayout(const TBgPillars &P)
{
    const int d = P.DayTG(), mb = P.MonthDG();
    // The first hidden stem, in stored order, that also shows among the visible stems decides.
    // Position 2 counts only for i = 0. If none shows, the first hidden stem decides unseen.
    for (int i = 0; i < 3; ++i) {
        const int h = GetHiddenStem(mb, i);
        if (h < 0)
            continue;
        for (int p = 0; p < 4; ++p)
            if (h == P.TG[p] && (i == 0 || p != 2))
                return GetTenStar(d, h);
    }
    return GetTenStar(d, GetHiddenStem(mb, 0));
}

int CommonLayout(const TVojFateBg &F, const TBgPillars &P)
{
    const int one = OneElementLayout(F, P);
    if (one >= 0)
        return one;
    const auto &k = F.TenStarTypeAll;
    // A chart that enters here always leaves with 20..23. Wealth wins a tie with Output (21) but
    // loses one with Power (22).
    if (k[Resource] == 0 && k[Companion] <= 1) {
        if (k[Power] > 0 && k[Output] > 0)
            return 23;
        if (k[Power] > 0)
            return k[Power] >= k[Wealth] ? 22 : 21;
        return k[Wealth] < k[Output] ? 20 : 21;
    }
    if (k[Resource] + k[Companion] > 6)
        return 24;
    const int d = P.DayTG();
    // Only positions 1 and 3 can combine with the day stem, and the resulting element must be the
    // season's. Asking for a Won of 0 or more keeps two equal negative values from passing as a
    // match.
    for (int p : {1, 3})
        if (GetStemCombineFive(P.TG[p], d) == F.Won && F.Won >= 0)
            return 10 + F.Won;
    return TenStarLayout(P);
}

// The follow patterns of methods 1 and 4: element X carries the chart.
bool Carries(const TVojFateBg &F, const TBgPillars &P, int X)
{
    return X == GetBranchFive(P.MonthDG()) || BranchesHold(F, P, X) || (F.TGFiveCount[X] > 0 && F.DGFiveCount[X] > 0);
}

bool InBoth(const TVojFateBg &F, int X)
{
    return F.TGFiveCount[X] > 0 && F.DGFiveCount[X] > 0;
}

int FollowLayout(const TVojFateBg &F, const TBgPillars &P)
{
    const auto &k = F.TenStarTypeAll;
    const int E = P.DayFive();
    if (k[Resource] != 0 || k[Companion] != 0)
        return -1;
    // The remainders split TaiUan into stem and branch: 25 gives stem 5 and branch 1. If either
    // has the day's element or the one producing it, the day has support and does not follow.
    const int tuStem = GetStemFive(F.TaiUan % 10), tuBranch = GetBranchFive(F.TaiUan % 12);
    const int helping = GetProducingFive(E);
    if (tuStem == E || tuStem == helping || tuBranch == E || tuBranch == helping)
        return -1;
    const int produced = GetProducedFive(E), overcome = GetOvercomeFive(E), overcoming = GetOvercomingFive(E);
    // The comparisons are strict: with no Power and Wealth equal to Output, no follow pattern
    // applies and the later rules decide.
    if (k[Power] == 0 && k[Wealth] < k[Output] && Carries(F, P, produced))
        return 20;
    if (k[Output] < k[Wealth] && (Carries(F, P, overcome) || InBoth(F, produced)))
        return 21;
    if (k[Output] == 0 && k[Wealth] < k[Power] && (Carries(F, P, overcoming) || InBoth(F, overcome)))
        return 22;
    return -1;
}

// The stronger of two candidate stems, the second on ties.
int Stronger(const TVojFateBg &F, int a, int b)
{
    return F.TGWon[a] > F.TGWon[b] ? a : b;
}

int MonthHiddenLayout(const TVojFateBg &F, const TBgPillars &P)
{
    const int d = P.DayTG(), E = P.DayFive(), mb = P.MonthDG();
    const int first = GetHiddenStem(mb, 0);
    // A first hidden stem that shows wins at once. Next come the other hidden stems that show,
    // then the first one unseen, then the others unseen. Stems of the day's own element are passed
    // over throughout, which can leave no candidate.
    if (first >= 0 && GetStemFive(first) != E && P.HasStem(first))
        return GetTenStar(d, first);
    int others[2], n = 0, shown[2], m = 0;
    for (int j = 1; j < 3; ++j) {
        const int h = GetHiddenStem(mb, j);
        if (h < 0 || GetStemFive(h) == E)
            continue;
        others[n++] = h;
        if (P.HasStem(h))
            shown[m++] = h;
    }
    int chosen = -1;
    if (m == 2)
        chosen = Stronger(F, shown[0], shown[1]);
    else if (m == 1)
        chosen = shown[0];
    else if (first >= 0 && GetStemFive(first) != E)
        chosen = first;
    else if (n == 2)
        chosen = Stronger(F, others[0], others[1]);
    else if (n == 1)
        chosen = others[0];
    return chosen < 0 ? BgLayoutSpecial : GetTenStar(d, chosen);
}

int RelationsLayout(const TVojFateBg &F, const TBgRuleInput &In)
{
    const TBgPillars &P = In.P;
    int result = OneElementLayout(F, P);
    if (result >= 0)
        return result;
    if ((result = FollowLayout(F, P)) >= 0)
        return result;
    const int d = P.DayTG(), mb = P.MonthDG();
    if (mb == GetStemProsperityBranch(d))
        return 1;
    // The table has entries for even stems too, and the parity test keeps them from matching.
    if (d % 2 == 1 && mb == BgGoatBladeBranch(d, In.YangRenMode))
        return 2;
    return MonthHiddenLayout(F, P);
}

} // namespace

int BgGoatBladeBranch(int Stem, int YangRenMode)
{
    return VojFateConsts::DigitAt(kGoatBlade[YangRenMode == 1 ? 1 : 0], Stem);
}

void AccBgLayout(TVojFateBg &F, const TBgRuleInput &In, bool UserLayout)
{
    if (UserLayout) {
        F.BgLayout = BgLayoutSpecial;
        return;
    }
    const int mode = In.BgLayoutWonSUSMode;
    const int result = mode == 1 || mode == 4 ? RelationsLayout(F, In) : CommonLayout(F, In.P);
    F.BgLayout = result < 0 ? BgLayoutSpecial : result;
}
