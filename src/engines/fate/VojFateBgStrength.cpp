#include "engines/fate/VojFateBgStrength.h"

#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFateRelations.h"

namespace {

constexpr int Wood = 0, Fire = 1, Earth = 2, Metal = 3, Water = 4;

int Kind(int dayTG, int stem)
{
    return GetTenStarType(GetTenStar(dayTG, stem));
}

// Method 0: the number of main stems of a branch and their weights.
int OldHiddenCount(int branch)
{
    const int h = (14 - branch) % 3;
    return h == 0 ? 3 : h;
}

int OldHiddenWeight(int count, int j, bool monthOutsideEarthKing)
{
    static constexpr int kWeights[3][3] = {{10, 0, 0}, {7, 3, 0}, {5, 3, 2}};
    if (count == 3 && monthOutsideEarthKing)
        return j == 0 ? 3 : (j == 1 ? 5 : 2);
    return kWeights[count - 1][j];
}

void AccOld(TVojFateBg &F, const TBgStrengthInput &In, bool init)
{
    const TBgPillars &P = In.P;
    F.DayWon = F.DayWon1 = 0;
    std::array<int, 10> c{}, s{};
    for (int p = 0; p <= P.Last; ++p) {
        c[P.TG[p]] += 10;
        const int count = OldHiddenCount(P.DG[p]);
        for (int j = 0; j < count; ++j) {
            const int h = GetHiddenStemFixed(P.DG[p], j);
            if (h >= 0)
                c[h] += OldHiddenWeight(count, j, p == 1 && !In.IsTW);
        }
    }
    const int mb = P.MonthDG();
    const int count = OldHiddenCount(mb);
    for (int j = 0; j < count; ++j) {
        const int h = GetHiddenStemFixed(mb, j);
        if (h < 0)
            continue;
        const int w = OldHiddenWeight(count, j, !In.IsTW);
        for (int g = 1; g <= 4; ++g)
            s[(2 * GetStemFive(h) + g) % 10] += w;
    }
    if (!init)
        return;
    const int d = P.DayTG();
    for (int q = 0; q < 10; ++q) {
        F.TGWon[q] = c[q] * s[q] * 2 + c[q] * (Kind(d, q) == 0 ? 80 : 100);
        (IsBgHelper(d, q) ? F.DayWon : F.DayWon1) += F.TGWon[q];
    }
}

void AccPoints(TVojFateBg &F, const TBgPillars &P)
{
    static constexpr int kWeight[4] = {150, 300, 200, 150};
    for (int p = 0; p <= P.Last; ++p) {
        F.TGWon[P.TG[p]] += 50;
        for (int j = 0; j < 3; ++j) {
            const int h = GetHiddenStem(P.DG[p], j);
            if (h >= 0)
                F.TGWon[h] += GetHiddenStemPercent(P.DG[p], j) * kWeight[p] / 100;
        }
    }
    const int d = P.DayTG();
    F.DayWon = F.DayWon1 = F.WonAll = 0;
    F.FiveWon.fill(0);
    for (int q = 0; q < 10; ++q) {
        (IsBgHelper(d, q) ? F.DayWon : F.DayWon1) += F.TGWon[q];
        F.FiveWon[GetStemFive(q)] += F.TGWon[q];
        F.WonAll += F.TGWon[q];
    }
}

// Methods 1, 3, 4, steps 1 and 2: the stems and the hidden stems.
void AddStemsAndHidden(std::array<int, 10> &W, const TBgPillars &P, int dF)
{
    static constexpr int kWeight[4] = {10, 30, 15, 15};
    W[P.TG[0]] += 100;
    W[P.TG[1]] += 100;
    if (P.Last == 3)
        W[P.TG[3]] += 100;
    for (int p = 0; p <= P.Last; ++p)
        for (int j = 0; j < 3; ++j) {
            const int h = GetHiddenStem(P.DG[p], j);
            if (h < 0)
                continue;
            const int t = GetHiddenStemTenths(P.DG[p], j);
            const int hf = GetStemFive(h);
            W[h] += t * kWeight[p];
            if (dF == Metal && hf == Earth)
                W[h] += 2 * t * kWeight[p];
            if (dF == Fire && hf != Earth)
                for (int q = 0; q <= P.Last; ++q)
                    if (GetStemFive(P.TG[q]) == hf)
                        W[h] += t * 10;
        }
}

// Step 3: trios and consecutive pairs of the branches.
void AddBranchBonuses(std::array<int, 10> &W, const TBgPillars &P)
{
    const int *b = P.DG.data();
    const int hour = P.Last == 3 ? b[3] : -1;
    const int pairs = P.Last; // year-month, month-day and, with the hour, day-hour
    int five = FindBranchTripleCombine(b[0], b[1], b[2], hour);
    if (five >= 0)
        SpreadFiveBonus(W, five, 400);
    for (int i = 0; i < pairs; ++i) {
        five = GetBranchHalfCombineFive(b[i], b[i + 1]);
        if (five < 0)
            continue;
        const int mao = i == 0 ? b[0] : b[2];
        const bool weakWood = i < 2 && five == Wood && mao == 4 && b[1] == 8;
        SpreadFiveBonus(W, five, i == 2 || weakWood ? 100 : 200);
    }
    five = FindBranchTripleMeet(b[0], b[1], b[2], hour);
    if (five >= 0)
        SpreadFiveBonus(W, five, 400);
    for (int i = 0; i < pairs; ++i) {
        five = GetBranchMeetFive(b[i], b[i + 1]);
        if (five >= 0)
            SpreadFiveBonus(W, five, i == 2 ? 100 : 200);
    }
    // Step 4: 酉 beside 丑 or 戌 strengthens metal once.
    for (int i = 0; i < pairs; ++i) {
        const int x = b[i], y = b[i + 1];
        if ((x == 10 && (y == 2 || y == 11)) || (y == 10 && (x == 2 || x == 11))) {
            SpreadFiveBonus(W, Metal, 100);
            break;
        }
    }
}

bool IsIn(int value, std::initializer_list<int> values)
{
    for (int v : values)
        if (v == value)
            return true;
    return false;
}

// Step 5: the day master's own support.
void AddDayMaster(std::array<int, 10> &W, const TBgPillars &P, const TVojFateBg &F, int dF)
{
    const int d = P.DayTG();
    if (dF == Metal) {
        for (int s = 5; s <= 8; ++s)
            W[s] += 50;
        W[d] += 100 * F.DGFiveCount[Metal];
        return;
    }
    if (dF != Fire && dF != Water)
        return;
    // Month, hour, day, year with their weights.
    const int order[4] = {1, 3, 2, 0};
    const int weight[4] = {200, 200, 150, 100};
    for (int k = 0; k < 4; ++k) {
        const int p = order[k];
        if (p == 3 && P.Last != 3)
            continue;
        const int b = P.DG[p];
        const bool supports = dF == Fire ? IsIn(b, {3, 6, 7, 8, 11}) : IsIn(b, {0, 1, 2, 5, 9, 10});
        if (supports)
            W[d] += weight[k];
    }
}

// Step 6: a 丑 month feeds water.
void AddChouMonth(std::array<int, 10> &W, const TBgPillars &P, int dF)
{
    if (P.MonthDG() != 2)
        return;
    const int amount = dF == Wood ? 200 : 100;
    for (int p = 0; p <= P.Last; ++p) {
        if (GetStemFive(P.TG[p]) == Water)
            W[P.TG[p]] += 100;
        if (P.DG[p] == 1)
            W[0] += amount;
        else if (P.DG[p] == 0)
            W[9] += amount;
    }
}

void AccRelations(TVojFateBg &F, const TBgStrengthInput &In, bool init)
{
    if (init) {
        const int dF = In.P.DayFive();
        AddStemsAndHidden(F.TGWon, In.P, dF);
        AddBranchBonuses(F.TGWon, In.P);
        AddDayMaster(F.TGWon, In.P, F, dF);
        AddChouMonth(F.TGWon, In.P, dF);
    }
    AccBgStrengthSummary(F, In.P.DayTG(), true);
}

} // namespace

bool IsBgHelper(int DayTG, int Stem)
{
    return Kind(DayTG, Stem) <= 1;
}

void SpreadFiveBonus(std::array<int, 10> &TGWon, int Five, int Points)
{
    const int yang = 2 * Five + 1, yin = (2 * Five + 2) % 10;
    if (TGWon[yang] == 0 && TGWon[yin] > 0)
        TGWon[yin] += Points;
    else if (TGWon[yin] == 0 && TGWon[yang] > 0)
        TGWon[yang] += Points;
    else
        TGWon[yang] += Points / 2, TGWon[yin] += Points / 2;
}

void RankFiveWon(const std::array<int, 5> &Won, std::array<int, 5> &Level)
{
    std::array<bool, 5> placed{};
    int previous = 0;
    for (int pos = 0; pos < 5; ++pos) {
        int best = -1;
        for (int e = 0; e < 5; ++e)
            if (!placed[e] && (best < 0 || Won[e] > Won[best]))
                best = e;
        placed[best] = true;
        Level[best] = pos > 0 && Won[best] == Won[previous] ? pos - 1 : pos;
        previous = best;
    }
}

void AccBgStrengthSummary(TVojFateBg &F, int DayTG, bool Clear)
{
    if (Clear)
        F.DayWon = F.DayWon1 = 0;
    F.WonAll = 0;
    F.FiveWon.fill(0);
    for (int q = 0; q < 10; ++q) {
        if (Clear)
            (IsBgHelper(DayTG, q) ? F.DayWon : F.DayWon1) += F.TGWon[q];
        F.FiveWon[GetStemFive(q)] += F.TGWon[q];
        F.WonAll += F.TGWon[q];
    }
    RankFiveWon(F.FiveWon, F.FiveWonLevel);
}

void AccBgStrength(TVojFateBg &F, const TBgStrengthInput &In, int BgLayoutWonSUSMode, bool Init)
{
    F.TGWon.fill(0);
    switch (BgLayoutWonSUSMode) {
    case 0: AccOld(F, In, Init); break;
    case 2: AccPoints(F, In.P); break;
    case 1:
    case 3:
    case 4: AccRelations(F, In, Init); break;
    default: break;
    }
}
