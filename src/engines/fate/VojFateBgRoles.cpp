#include "engines/fate/VojFateBgRoles.h"

#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFateRelations.h"

#include <string_view>
#include <utility>

namespace {

constexpr int Wood = 0, Fire = 1, Earth = 2, Metal = 3, Water = 4;
constexpr int Resource = 0, Companion = 1, Output = 2, Wealth = 3, Power = 4;

// Methods 1 and 4: a permutation of the elements for the roles useful,
// joyful, idle, enemy, taboo (absolute elements up to pattern 19, counted
// from the day master's element beyond).
void SetPermutation(TVojFateBg &F, std::string_view digits, int dF)
{
    for (int r = 0; r < 5; ++r) {
        const int digit = digits[r] - '0';
        F.SUS[r] = F.BgLayout <= 19 ? digit : (digit + dF + 4) % 5;
    }
}

std::string_view PatternPermutation(int layout)
{
    switch (layout) {
    case 15: return "10423";
    case 16: return "21034";
    case 18: return "43201";
    case 19: return "04312";
    case 21: return "32401";
    case 22: return "43012";
    case 17:
    case 20: return "32140";
    default: return {};
    }
}

struct TShares
{
    const TVojFateBg &F;
    int Share(int a, int b) const { return F.WonAll == 0 ? 0 : (F.FiveWon[a] + F.FiveWon[b]) * 100 / F.WonAll; }
    int Won(int e) const { return F.FiveWon[e]; }
};

std::string_view WoodPermutation(const TVojFateBg &F, const TBgPillars &P, bool weak, bool killing, const TShares &w)
{
    if (weak) {
        if (w.Won(Fire) >= w.Won(Metal) || w.Won(Earth) >= w.Won(Metal))
            return w.Won(Earth) < w.Won(Fire) ? "43201" : "04123";
        return F.TGFiveCount[Earth] > 0 || !killing ? "40123" : "10423";
    }
    if (w.Won(Water) == 0)
        return "43201";
    if (P.DayTG() != 1)
        return "12304";
    if (w.Won(Water) + 200 >= w.Won(Wood))
        return "12034";
    return F.DGFiveCount[Water] > 0 ? "12034" : "13204";
}

std::string_view FirePermutation(const TVojFateBg &F, const TBgPillars &P, bool weak, bool killing, int mode,
                                 const TShares &w)
{
    if (!weak)
        return P.DayTG() == 3 && w.Won(Wood) < w.Won(Fire) ? "43201" : "34201";
    if (w.Won(Earth) < w.Won(Water) && w.Won(Metal) < w.Won(Water))
        return F.TGFiveCount[Metal] > 0 || !killing || mode == 4 ? "01234" : "21034";
    return w.Won(Metal) < w.Won(Earth) ? "01423" : "10234";
}

std::string_view EarthPermutation(const TVojFateBg &F, bool weak, bool killing, int mode, const TShares &w)
{
    if (!weak)
        return w.Won(Fire) < w.Won(Earth) ? "34012" : "43012";
    if (w.Won(Metal) < w.Won(Wood) && w.Won(Water) < w.Won(Wood)) {
        if (F.TGFiveCount[Water] == 0 && killing)
            return "31240";
        return mode == 4 ? "10234" : "12340";
    }
    if (w.Won(Water) >= w.Won(Metal))
        return "21034";
    return mode == 4 ? "10243" : "12034";
}

std::string_view MetalPermutation(const TVojFateBg &F, const TBgPillars &P, bool weak, bool killing, const TShares &w)
{
    if (!weak)
        return P.MonthDG() == 2 ? "10432" : "40132";
    if (w.Won(Water) < w.Won(Fire) && w.Won(Wood) < w.Won(Fire))
        return F.TGFiveCount[Wood] > 0 || !killing ? "34201" : "43201";
    return w.Won(Wood) < w.Won(Water) ? "10234" : "32401";
}

std::string_view WaterPermutation(bool weak, const TShares &w)
{
    if (!weak)
        return "01234";
    const int wood = w.Won(Wood), fire = w.Won(Fire), earth = w.Won(Earth);
    if (earth >= wood && earth >= fire)
        return "34012";
    if (wood >= fire && wood >= earth)
        return "43012";
    return "34201";
}

std::string_view RelationsPermutation(const TVojFateBg &F, const TBgRuleInput &In)
{
    const TBgPillars &P = In.P;
    const std::string_view byPattern = PatternPermutation(F.BgLayout);
    if (!byPattern.empty())
        return byPattern;
    const TShares w{F};
    const int dF = P.DayFive();
    const int fireB = F.DGFiveCount[Fire], waterB = F.DGFiveCount[Water];
    const int warmth = w.Share(Wood, Fire);
    if (fireB > 0 && waterB < fireB) {
        if (dF == Metal ? warmth > 49 : (warmth > 59 && (dF != Wood || w.Won(Water) == 0)))
            return "43201";
    }
    if (waterB > fireB && w.Share(Metal, Water) > 59)
        return "10234";
    const int d = P.DayTG();
    const bool killing = GetTenStar(d, P.TG[0]) == 7 || GetTenStar(d, P.TG[1]) == 7 || GetTenStar(d, P.TG[3]) == 7;
    const bool weak = F.DayWon1 >= F.DayWon + 50;
    switch (dF) {
    case Wood: return WoodPermutation(F, P, weak, killing, w);
    case Fire: return FirePermutation(F, P, weak, killing, In.BgLayoutWonSUSMode, w);
    case Earth: return EarthPermutation(F, weak, killing, In.BgLayoutWonSUSMode, w);
    case Metal: return MetalPermutation(F, P, weak, killing, w);
    default: return WaterPermutation(weak, w);
    }
}

// Methods 0 and 2: the case of the pattern.
int PatternCase(const TVojFateBg &F, const TBgPillars &P)
{
    const int b = F.BgLayout;
    if (b <= 9 || b == 23) {
        if (F.DayWon1 < F.DayWon)
            return 0;
        if (F.TenStarAll[7] > 0)
            return 2;
        const int t = GetTenStar(P.DayTG(), GetHiddenStem(P.MonthDG(), 0));
        const int rc = F.TenStarTypeAll[Resource] + F.TenStarTypeAll[Companion];
        const bool resource = t == 0 || t == 9;
        return (t != 1 || rc > 0) && (!resource || rc > 1) ? 1 : 8;
    }
    if (b >= 11 && b <= 15)
        return 3;
    if (b == 16 || b == 17)
        return 4;
    if (b == 18 || b == 20)
        return 5;
    if (b == 19)
        return 6;
    if (b == 24)
        return 8;
    if (b == 10)
        return 7;
    return 0;
}

// Pattern 19: the kinds by count, only the first three reordered.
std::array<int, 5> KindOrder(const TVojFateBg &F)
{
    std::array<int, 5> kind = {0, 1, 2, 3, 4};
    auto count = [&](int pos) { return F.TenStarTypeAll[kind[pos]]; };
    bool exchanged = false;
    for (int j = 1; j <= 2; ++j)
        if (count(0) < count(j))
            std::swap(kind[0], kind[j]), exchanged = true;
    if (exchanged && count(1) < count(2))
        std::swap(kind[1], kind[2]);
    return kind;
}

void CaseRoles(TVojFateBg &F, const TBgPillars &P)
{
    const int k = PatternCase(F, P);
    const int b = F.BgLayout, dF = P.DayFive(), mF = GetBranchFive(P.MonthDG());
    const std::array<int, 5> kinds = k == 6 ? KindOrder(F) : std::array<int, 5>{0, 1, 2, 3, 4};
    for (int r = 0; r < 5; ++r) {
        int e = 0;
        switch (k) {
        case 0: e = dF + r + 6; break;
        case 1: e = F.Won - r + 8; break;
        case 2: e = dF + r + 3; break;
        case 3: e = b + r + 3; break;
        case 4: e = b + r + dF; break;
        case 5: e = b + r + dF + 4; break;
        case 6: e = kinds[r] + dF + 4; break;
        case 7: e = mF + r + 4; break;
        default: e = dF - r + 5; break;
        }
        F.SUS[r] = e % 5;
    }
    if (k == 0)
        return;
    auto &s = F.SUS;
    if (k == 8) {
        std::swap(s[2], s[4]);
    } else if (b <= 9 && F.TenStarAll[7] > 0) {
        std::swap(s[0], s[3]);
        std::swap(s[3], s[4]);
    } else if (b <= 9) {
        std::swap(s[3], s[4]);
    } else if ((b >= 10 && b <= 15) || (b >= 18 && b <= 20)) {
        std::swap(s[0], s[1]);
    }
}

// Method 3: points of the day stem's growth stage (rows by stem, columns by
// stage of the list `CS`).
constexpr int kStagePoints[10][12] = {
    {1, 0, 0, 2, 3, 3, 0, 1, 2, 0, 0, 0}, {0, 2, 1, 0, 3, 3, 2, 0, 0, 1, 0, 0}, {1, 0, 0, 2, 3, 3, 0, 1, 2, 0, 0, 0},
    {0, 2, 1, 0, 3, 3, 2, 0, 0, 1, 0, 0}, {1, 0, 0, 2, 3, 3, 0, 1, 2, 0, 0, 0}, {1, 2, 0, 1, 3, 3, 2, 1, 0, 2, 0, 0},
    {2, 0, 1, 2, 3, 3, 1, 0, 2, 1, 0, 0}, {1, 2, 1, 1, 3, 3, 2, 0, 0, 2, 0, 0}, {2, 0, 0, 2, 3, 3, 1, 1, 2, 1, 0, 0},
    {0, 2, 1, 0, 3, 3, 2, 0, 0, 1, 0, 0},
};

bool IsAny(int v, std::initializer_list<int> values)
{
    for (int x : values)
        if (x == v)
            return true;
    return false;
}

struct TScore
{
    const TBgPillars &P;
    int Live12Mode;
    int Stage(int branch) const { return GetLive12Stage(-1, P.DayTG(), branch, Live12Mode); }
    int Points(int branch) const
    {
        const int st = Stage(branch);
        return st >= 0 && st < 12 ? kStagePoints[P.DayTG()][st] : 0;
    }
    int KindOf(int stem) const { return stem < 0 ? -1 : GetTenStarType(GetTenStar(P.DayTG(), stem)); }
    bool Helps(int stem) const
    {
        const int k = KindOf(stem);
        return k == Resource || k == Companion;
    }
    // The second or third hidden stem of a branch is of that kind.
    bool LaterHiddenOfKind(int branch, std::initializer_list<int> kinds) const
    {
        for (int j = 1; j < 3; ++j)
            if (IsAny(KindOf(GetHiddenStem(branch, j)), kinds))
                return true;
        return false;
    }
};

constexpr int kOuterPillars[3] = {0, 1, 3}; // year, month, hour

int ScoreBase(const TScore &S, int &i0)
{
    const TBgPillars &P = S.P;
    const int d = P.DayTG();
    int i = S.Points(P.MonthDG()) + (S.Points(P.DayDG()) > 0 ? 1 : 0);
    i0 = i;
    for (int p : kOuterPillars)
        i += S.Helps(P.TG[p]) ? 1 : 0;
    for (int p : {0, 3}) {
        const int b = P.DG[p], st = S.Stage(b);
        if (IsAny(d, {1, 3, 9}) && IsAny(st, {1, 2, 4, 5}))
            ++i;
        if (IsAny(d, {0, 2, 4}) && IsAny(st, {4, 5, 7, 8}))
            ++i;
        if (IsAny(d, {5, 6, 7, 8}) && S.Helps(GetHiddenStem(b, 0)))
            ++i;
    }
    return i;
}

int ScoreWeakCheck(const TScore &S, bool &f)
{
    const TBgPillars &P = S.P;
    int c = 0;
    for (int p : kOuterPillars) {
        const int k = S.KindOf(P.TG[p]);
        if (k == Resource)
            ++c;
        else if (k == Companion) {
            if (S.LaterHiddenOfKind(P.DG[p], {Companion}))
                ++c;
            else
                f = true;
        }
    }
    for (int p = 0; p < 4; ++p)
        c += S.Helps(GetHiddenStem(P.DG[p], 0)) ? 1 : 0;
    return c;
}

int ScoreStrongCheck(const TScore &S, bool &f)
{
    const TBgPillars &P = S.P;
    int c = 0;
    for (int p : kOuterPillars) {
        const int k = S.KindOf(P.TG[p]);
        if (k == Wealth || k == Output) {
            if (S.LaterHiddenOfKind(P.DG[p], {k}))
                ++c;
            else
                f = true;
        } else if (k == Power) {
            ++c;
        }
    }
    for (int p = 0; p < 4; ++p)
        c += IsAny(S.KindOf(GetHiddenStem(P.DG[p], 0)), {Wealth, Output, Power}) ? 1 : 0;
    return c;
}

void ScoredRoles(TVojFateBg &F, const TBgRuleInput &In)
{
    const TScore S{In.P, In.BgLive12Mode};
    int i0 = 0;
    int i = ScoreBase(S, i0);
    F.LDRNum = i;
    bool f = false;
    if (i == 1 && ScoreWeakCheck(S, f) == 0 && i0 == 0)
        i = 0;
    if (i > 5 && i <= 8 && ScoreStrongCheck(S, f) == 0)
        i = 9;
    static constexpr int kStrongStars[5] = {6, 4, 8, 0, 2};
    static constexpr int kWeakStars[5] = {2, 0, 8, 4, 6};
    const bool strongSide = i == 0 || (i >= 5 && i <= 8);
    if (strongSide)
        F.LDRLayout = i > 0 ? 2 : (f ? 4 : 1);
    else
        F.LDRLayout = i <= 4 ? 0 : (f ? 5 : 3);
    const int *stars = strongSide ? kStrongStars : kWeakStars;
    for (int r = 0; r < 5; ++r)
        F.SUS[r] = GetTenStarFive(In.P.DayTG(), stars[r]);
}

} // namespace

void AccBgSUS(TVojFateBg &F, const TBgRuleInput &In)
{
    switch (In.BgLayoutWonSUSMode) {
    case 1:
    case 4: SetPermutation(F, RelationsPermutation(F, In), In.P.DayFive()); break;
    case 0:
    case 2: CaseRoles(F, In.P); break;
    case 3: ScoredRoles(F, In); break;
    default: break;
    }
}

void AccBgUseBadGod(TVojFateBg &F, const TBgPillars &P, const TBgUseMarks &Marks)
{
    auto code = [](bool present, bool useful) { return (present ? 0 : 2) + (useful ? 0 : 1); };
    for (int s = 0; s < 10; ++s) {
        const bool present = s != P.DayTG() && P.HasStem(s);
        const bool useful = Marks.Use ? Marks.TG[s] : (GetStemFive(s) == F.SUS[0] || GetStemFive(s) == F.SUS[1]);
        F.UseBadGodTG[s] = code(present, useful);
    }
    for (int b = 0; b < 12; ++b) {
        const int e = GetBranchFive(b);
        const bool useful = Marks.Use ? Marks.DG[b] : (e == F.SUS[0] || e == F.SUS[1]);
        F.UseBadGodDG[b] = code(P.HasBranch(b), useful);
    }
}
