#include "engines/gv/VojFateGv.h"

#include "engines/base/VojMyData.h"
#include "engines/fate/VojFateBgLuck.h"
#include "engines/gv/VojFateGvMath.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "calendar/date/VojDateLunar.h"
#include "calendar/stems/VojFateConsts.h"
#include "calendar/stems/VojFateFunc.h"
#include "foundation/text/VojFunc.h"

#include <cmath>
#include <string_view>

using VojFateConsts::DigitAt;

namespace {

constexpr int LMain = static_cast<int>(TGvMpType::Main), LBig = static_cast<int>(TGvMpType::Big),
              LCenter = static_cast<int>(TGvMpType::Center), LSmall = static_cast<int>(TGvMpType::Small),
              LYear = static_cast<int>(TGvMpType::Year), LMonth = static_cast<int>(TGvMpType::Month),
              LDay = static_cast<int>(TGvMpType::Day), LHour = static_cast<int>(TGvMpType::Hour);

int FirstMonthStem(int yearStem)
{
    return ((GetFirstMonthStem(yearStem) % 10) + 10) % 10;
}

// Board by the year pillar's number (period 30).
constexpr int kBoardByYear[30] = {2, 4, 4, 6, 6, 2, 2, 5, 5, 4, 4, 6, 6, 2, 2,
                                  5, 5, 4, 4, 3, 3, 2, 2, 5, 5, 6, 6, 3, 3, 2};
// Board by the nayin element of the life palace's pillar: wood, fire, earth, metal, water.
constexpr int kBoardByNayin[5] = {3, 6, 5, 4, 2};
// Three-era board change, rows by year stem mod 5.
constexpr int kEraBoard[30] = {3, 2, 4, 2, 5, 6, 4, 6, 2, 6, 3, 5, 2, 5, 6,
                               5, 4, 3, 6, 3, 5, 3, 2, 4, 5, 4, 3, 4, 6, 2};
// Hexagram of a palace's pillar by its number.
constexpr int kPalaceHexagram[60] = {5,  48, 37, 34, 19, 21, 52, 27, 46, 15, 23, 60, 6,  38, 31, 13, 9,  51, 7,  32,
                                     57, 43, 2,  16, 25, 10, 36, 40, 22, 18, 53, 1,  29, 26, 59, 61, 4,  35, 14, 47,
                                     63, 20, 54, 30, 39, 45, 41, 3,  55, 24, 17, 11, 50, 56, 33, 42, 28, 44, 62, 58};
constexpr std::string_view kLifeMaster = "989>e53=35e>";

bool Matched(const TMyData &M, const TVojFateGv &G)
{
    return M.Sex == GetYinYang(G.YearPP.DG());
}

// Step 1: the working date under the chart's hour rule.
void SetWorkDate(TVojDate &D, const TVojDate &B, int GvHourMode)
{
    FollowBgDate(D, B, GvHourMode);
    D.SetInputDateTime(B.InputDateTime());
    if (GvHourMode == 1 && D.Hour() == 23)
        D.SetInputDateTime(B.InputDateTime() + std::floor(D.DateTime()) + 1 - D.DateTime());
}

// Steps 3 and 4: the chart's pillars and month number.
int ChartPillars(TVojFateGv &G, const TVojFateOp &O, const TMyData &M, TVojDate &D, const TVojDate &F, bool byTerms)
{
    if (M.UseFG) {
        G.YearPP.Assign(M.MyP4[0]);
        G.HourPP.Assign(M.MyP4[3]);
        if (D.Month_() != M.MonthGv || D.Day_() != M.DayGv)
            D.SetVojDate(0, D.Year_(), M.MonthGv, M.DayGv, D.Hour(), D.Minute(), D.Sec(), 0);
    } else {
        const int mode = O.MPJHMode;
        if (mode == 3)
            G.YearPP.Assign(D.P4[PillarYear]);
        else if (mode == 4 || mode == 10)
            G.YearPP.Assign(D.P4[PillarDay]);
        else
            G.YearPP.Assign(byTerms ? D.P4[PillarYear] : D.NoJHP4[PillarYear]);
        G.HourPP.Assign(D.P4[PillarHour]);
    }
    G.FlowYearPP.Assign(O.FlowMPJHMode == 1 ? F.P4[PillarYear] : F.NoJHP4[PillarYear]);
    G.GvIY = GetYinYang(G.YearPP.DG());
    int mon = D.MonthGv;
    if (D.EMonth() && O.MPJHMode == 0) {
        if (O.EMGon == 0)
            mon = D.Month_();
        if (O.EMMonthStar == 0)
            D.MonthGv = D.Month_();
    } else if (O.MPJHMode == 1 && O.MPJHGonDG == 0) {
        mon = D.Month_();
    }
    return mon;
}

// Step 5: life, body and Dou Jun palaces; answers the computed life palace.
int LifeAndBody(TVojFateGv &G, const TVojFateOp &O, const TMyData &M, const TVojDate &D, int mon, int &computedY)
{
    const int h = G.HourPP.DG();
    const int a = O.GvAltRules == 1 ? 13 : 15, c = O.GvAltRules == 1 ? 11 : 1;
    int L = Mod12(mon + a - h);
    const int Y = Mod12(mon + h + c);
    computedY = Y;
    G.Star[GvDouJunStar].Gon = Mod12(h - mon + 13);
    if (M.MyGvZZ == 1)
        L = Mod12(D.MonthGv + h + 1);
    else if (M.MyGvZZ == 2)
        L = Mod12(L + 2);
    G.Main[LMain] = L;
    G.Body[LMain] = Y;
    if (M.MyGvMain >= 0) {
        G.Main[LMain] = Mod12(M.MyGvMain);
        G.Body[LMain] = Mod12(L - Mod12(M.MyGvMain - Y));
    }
    if (M.MyGvBody >= 0)
        G.Body[LMain] = Mod12(M.MyGvBody);
    return L;
}

// Step 6: the flow palaces; answers the flow month's step-2 flag.
bool FlowPalaces(TVojFateGv &G, const TVojFateOp &O, const TVojDate &D, TVojDate &F)
{
    const int h = G.HourPP.DG();
    G.Main[LYear] = Mod12(G.FlowYearPP.FG() + (O.FlowYearMode == 1 ? G.Star[GvDouJunStar].Gon - 1 : 0));
    const bool byTerms = AccGvChartMonth(F, O.FlowMPJHMode, O.EMMode);
    if (O.FlowMonthMode == 1)
        G.Main[LMonth] = Mod12(G.Main[LYear] + F.MonthGv - 1);
    else if (O.FlowMonthMode == 2)
        G.Main[LMonth] = Mod12(F.MonthGv + 2);
    else
        G.Main[LMonth] = Mod12(G.Main[LYear] + F.MonthGv + h - D.MonthGv + 23);
    G.Main[LDay] = Mod12(G.Main[LMonth] + F.Day_() - 1);
    G.Main[LHour] = Mod12(((F.Hour() + 3) / 2 + 11) % 12 + G.Main[LDay]);
    return byTerms;
}

void Consecutive(std::array<int, GvGonCount> &stems, int firstBranch, int firstStem)
{
    PalaceRun(firstBranch, true, [&stems, firstStem](int p, int palace) { stems[palace] = (firstStem + p) % 10; });
}

// Step 7: the palace stems of the natal and period levels.
void PalaceStems(TVojFateGv &G, const TVojFateOp &O, const TMyData &M)
{
    Consecutive(G.Stem[LMain], 3, FirstMonthStem(G.YearPP.TG()));
    G.Stem[LBig] = G.Stem[LCenter] = G.Stem[LSmall] = G.Stem[LMain];
    if (O.GvBigTGMode != 1)
        return;
    const int L = G.Main[LMain], u = G.Stem[LMain][L];
    const bool matched = Matched(M, G);
    for (int p = 0; p < 12; ++p) {
        if (matched)
            G.Stem[LBig][Mod12(L + p)] = (u + p) % 10;
        else
            G.Stem[LBig][Mod12(L - p)] = (u - p + 20) % 10;
    }
}

void YearAndMonthByEra(TVojFateGv &G)
{
    const int z = (((G.FlowYearPP.FG() + 57) % 60) / 12 * 12 + 3) % 10;
    Consecutive(G.Stem[LYear], 3, z);
    Consecutive(G.Stem[LMonth], 3, FirstMonthStem(G.FlowYearPP.TG()));
}

// The day level: stems run forward to the end of the lunar month and back
// from the day's palace when fewer than eleven days are left.
void DayStems(TVojFateGv &G, const TVojDate &F, bool byTerms)
{
    const int ds = (byTerms ? F.P4 : F.NoJHP4)[PillarDay].TG();
    auto &day = G.Stem[LDay];
    day.fill(-1);
    const int n = DaysPerMonth_(F.Year_(), F.MonthGv, 0) - F.Day_();
    const int at = G.Main[LDay];
    if (n >= 11 || n < 0) {
        Consecutive(day, at, ds);
        return;
    }
    for (int p = 0; p <= n; ++p)
        day[Mod12(at + p)] = (ds + p) % 10;
    int s = ds;
    for (int b = Mod12(at - 1); day[b] < 0; b = Mod12(b - 1)) {
        s = (s + 9) % 10;
        day[b] = s;
    }
}

// Step 8: the stems of the flow levels.
void FlowStems(TVojFateGv &G, const TVojFateOp &O, const TVojDate &F, bool byTerms)
{
    const int mode = O.Change4Mode;
    if (mode != 1 && mode != 2) {
        for (int k = LYear; k <= LHour; ++k)
            G.Stem[k] = G.Stem[LMain];
    } else {
        Consecutive(G.Stem[LYear], G.Main[LYear], G.FlowYearPP.TG());
        if (mode == 2)
            YearAndMonthByEra(G);
        else
            Consecutive(G.Stem[LMonth], Mod12(G.Main[LMonth] - F.MonthGv + 13), FirstMonthStem(G.FlowYearPP.TG()));
        DayStems(G, F, byTerms);
        const int ds = (byTerms ? F.P4 : F.NoJHP4)[PillarDay].TG();
        Consecutive(G.Stem[LHour], G.Main[LDay], GetHourStem(ds, 1));
    }
    if (mode != 0 && O.UseGvSK == 1)
        YearAndMonthByEra(G);
}

// Steps 9 to 11: the five-element board, the cause palace, the three-era change.
int Board(TVojFateGv &G, const TVojFateOp &O, const TMyData &M, const TVojDate &D, int computedL)
{
    const int m = M.MyGvMain >= 0 && M.MyGvMainStar ? Mod12(M.MyGvMain) : computedL;
    if (O.FiveBoardMode == 1) {
        G.FiveBoard = kBoardByYear[G.YearPP.FG() % 30];
        G.FiveBoardSound = G.YearPP.FG();
    } else {
        G.FiveBoard = kBoardByNayin[GetNayinFive(G.Stem[LMain][m], m)];
        G.FiveBoardSound = GetPillarNumber(G.Stem[LMain][G.Main[LMain]], G.Main[LMain]);
    }
    G.LaiYin = -1;
    for (int p = 0; p < 12 && G.LaiYin < 0; ++p)
        if (p != 1 && p != 2 && G.Stem[LMain][p] == G.YearPP.TG())
            G.LaiYin = p;
    G.FiveBoardSrc = G.FiveBoard;
    if (M.MyChangeFiveBoard && D.SanYuan == 1 && m % 2 == 1) {
        G.FiveBoardSrc = G.FiveBoard;
        G.FiveBoard = kEraBoard[(G.YearPP.TG() % 5) * 6 + ((m + 3) / 2 - 1) % 6];
    }
    return m;
}

// Step 12: the big periods.
void BigPeriods(TVojFateGv &G, const TVojFateOp &O, const TMyData &M)
{
    const int L = G.Main[LMain], yb = G.YearPP.DG();
    int N = M.MyGvBigAgeUse && M.MyGvBigAge >= 0 ? M.MyGvBigAge : G.FiveBoard;
    bool forward = Matched(M, G);
    int S = L;
    if (M.MyGvBig >= 0) {
        S = Mod12(M.MyGvBig);
    } else if (O.GvAltRules == 1) {
        N = Mod12(WrapIndex(12, L) - WrapIndex(12, yb)) + 1;
        forward = true;
    } else if (O.GvBigMode == 1) {
        S = Mod12(forward ? L + 1 : L + O.BigStep + 1);
    }
    for (int p = 0; p < 12; ++p) {
        G.FlowBig[S] = N;
        G.FlowBig_Num[p] = N;
        G.FlowBig_TG[p] = G.Stem[LMain][S];
        G.FlowBig_DG[p] = S;
        N += O.BigStep;
        S = Mod12(S + (forward ? 1 : 11));
        G.FlowAge[Mod12(p + yb)] = p + 1;
    }
}

bool LaterInLunarYear(const TVojDate &F, const TVojDate &B)
{
    return F.Month_() > B.Month_() || (F.Month_() == B.Month_() && F.Day_() > B.Day_());
}

// Steps 13 and 14: the current big period's palace; answers it.
int BigPalace(TVojFateGv &G, const TVojFateOp &O, const TGvBoardInput &In, const TVojDate &F)
{
    int A = In.Age;
    G.BigNext = 0;
    if (O.SmallNextMode == 1) {
        for (int start : G.FlowBig)
            if (start == In.Age) {
                G.BigNext = LaterInLunarYear(F, *In.Birth) ? 1 : 0;
                break;
            }
        A = In.FullLunarYears + G.BigNext;
    }
    const int L = G.Main[LMain];
    if (A < G.FiveBoard) {
        int shift = 0;
        if (O.BabyMode == 0)
            shift = A == 2 ? 8 : A == 3 ? 7 : A == 4 ? 10 : A == 5 ? 2 : 0;
        else if (O.BabyMode == 1)
            shift = 1;
        G.Main[LBig] = Mod12(L + shift);
    } else {
        for (int p = 0; p < 12; ++p)
            if (G.FlowBig[p] <= A && A <= G.FlowBig[p] + O.BigStep - 1) {
                G.Main[LBig] = p;
                break;
            }
    }
    return G.Main[LBig];
}

// Step 15: the small periods.
void SmallPeriods(TVojFateGv &G, const TVojFateOp &O, const TMyData &M)
{
    const int mode = O.SmallMode;
    int s = mode == 1   ? DigitAt("90693", G.FiveBoard - 2, 0)
            : mode == 4 ? G.Main[LMain]
                        : DigitAt("2;85", G.YearPP.DG() % 4);
    int step = 0;
    if (M.MyGvSmallUse || M.MyGvSmall >= 0) {
        if (M.MyGvSmall >= 0)
            s = M.MyGvSmall;
        const int dir = M.MyGvSmallUse && M.MyGvSmallFB > 0 ? M.MyGvSmallFB % 2 : M.Sex;
        step = dir == 1 ? 1 : -1;
    } else if (mode == 0) {
        step = M.Sex == 1 ? 1 : -1;
    } else if (mode == 1 || mode == 3) {
        step = 1;
    } else if (mode == 2 || mode == 4) {
        step = -1;
    } else {
        return;
    }
    for (int p = 0; p < 12; ++p)
        G.FlowSmall[Mod12(s + p * step)] = p + 1;
}

// Step 16: the middle period within the current big one.
void MiddlePeriod(TVojFateGv &G, const TGvBoardInput &In, const TVojDate &F, int bp)
{
    const double a = F.Month_() >= 7 ? In.Age + 0.5 : In.Age;
    const double h = G.FlowBig[bp];
    static constexpr int kPalaceShift[4] = {6, 0, 8, 2};
    for (int q = 0; q < 4; ++q)
        if (h + 2.5 * q <= a && a < h + 2.5 * (q + 1)) {
            G.FlowCenter = h + 2.5 * q;
            G.Main[LCenter] = Mod12(bp + kPalaceShift[q]);
            return;
        }
}

// Step 17: the small period's palace.
void SmallPalace(TVojFateGv &G, const TVojFateOp &O, const TGvBoardInput &In, const TVojDate &F)
{
    if (O.SmallMode == 4) {
        G.Main[LSmall] = Mod12(G.Main[LMain] - In.Age % 12 + 13);
        return;
    }
    G.SmallNext = 0;
    const TVojDate &B = *In.Birth;
    if (O.SmallNextMode == 1)
        G.SmallNext = (B.Month_() > 7 && LaterInLunarYear(F, B)) || (B.Month_() <= 7 && F.Month_() > 7) ? 1 : 0;
    const int count = WrapIndex(12, In.Age + G.SmallNext);
    for (int p = 0; p < 12; ++p)
        if (G.FlowSmall[p] == count) {
            G.Main[LSmall] = p;
            return;
        }
}

// Step 19: the life and body master stars.
void Masters(TVojFateGv &G, const TVojFateOp &O)
{
    const int y = G.YearPP.DG();
    G.MainMasSrc = DigitAt(kLifeMaster, G.Main[LMain]);
    if (O.MainMasMode == 0)
        G.MainMas = G.MainMasSrc;
    else if (O.MainMasMode == 1)
        G.MainMas = DigitAt(kLifeMaster, y);
    else if (O.MainMasMode == 2 && O.FiveBoardMode == 1)
        G.MainMas = DigitAt("989>353=353>", y);
    switch (O.BodyMasMode) {
    case 0: G.BodyMas = DigitAt("1f:;4d", y % 6); break;
    case 1: G.BodyMas = DigitAt("1f:;4d1g:;4d", y); break;
    case 2: G.BodyMas = DigitAt("1g:;4d1f:;4d", y); break;
    case 3: G.BodyMas = DigitAt("1<:;4d", y % 6); break;
    case 4: G.BodyMas = DigitAt("16:;4d1<:;4d", y); break;
    default: break;
    }
}

// Steps 18, 20 and 21: body palaces of the levels, palace names, hexagrams.
void NamesAndHexagrams(TVojFateGv &G, const TMyData &M)
{
    for (int k = LBig; k <= LHour; ++k)
        G.Body[k] = Mod12(G.Main[k] + G.Body[LMain] - G.Main[LMain]);
    for (int k = 0; k < GvMpTypeCount; ++k) {
        for (int p = 0; p < 12; ++p)
            G.Gon[k][Mod12(G.Main[k] + p + 14)] = 11 - p;
        G.Gon[k][12] = G.Body[k];
    }
    for (int p = 0; p < 12; ++p) {
        const int n = GetPillarNumber(G.Stem[LMain][p], p);
        int hexagram = kPalaceHexagram[n];
        if (M.Sex == 1)
            hexagram = n == 1 ? 49 : n == 27 ? 12 : n == 31 ? 0 : n == 57 ? 8 : hexagram;
        G.Divin[p] = hexagram;
    }
}

} // namespace

bool AccGvChartMonth(TVojDate &X, int Mode, int EMMode)
{
    bool byTerms = false;
    switch (Mode) {
    case 1:
    case 4:
    case 10:
        X.MonthGv = X.MonthJH;
        byTerms = true;
        break;
    case 0:
    case 3: {
        X.MonthGv = X.Month_();
        if (!X.EMonth())
            break;
        const int day = X.Day_();
        const bool secondHalf = X.MonthDayAll_ == 29 ? day > 15 || (day == 15 && X.Hour() > 11) : day > 15;
        if ((EMMode == 1 && secondHalf) || EMMode == 2)
            ++X.MonthGv;
        break;
    }
    case 2: X.MonthGv = X.MonthJH; break;
    default: break;
    }
    X.MonthGv = std::min(X.MonthGv, 12);
    return byTerms;
}

TGvBoardResult AccGvBoard(TVojFateGv &G, const TVojFateOp &O, const TGvBoardInput &In, TVojDate &D, TVojDate &F)
{
    const TMyData &M = *In.Person;
    SetWorkDate(D, *In.Birth, O.GvHourMode);
    const bool byTerms = AccGvChartMonth(D, O.MPJHMode, O.EMMode);
    const int mon = ChartPillars(G, O, M, D, F, byTerms);
    int computedY = 0;
    const int computedL = LifeAndBody(G, O, M, D, mon, computedY);
    const bool flowByTerms = FlowPalaces(G, O, D, F);
    PalaceStems(G, O, M);
    FlowStems(G, O, F, flowByTerms);
    Board(G, O, M, D, computedL);
    BigPeriods(G, O, M);
    const int bp = BigPalace(G, O, In, F);
    SmallPeriods(G, O, M);
    MiddlePeriod(G, In, F, bp);
    SmallPalace(G, O, In, F);
    Masters(G, O);
    NamesAndHexagrams(G, M);
    const bool userPalaces = M.MyGvMain >= 0 && M.MyGvMainStar;
    return {byTerms, userPalaces ? G.Main[LMain] : computedL, userPalaces ? G.Body[LMain] : computedY};
}
