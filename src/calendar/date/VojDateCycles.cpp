// Cycle numbers derived from the pillars and terms: half-year hexagram
// corrections, the month general, hexagram numbers, the nine stars, Qi Men
// numbers, era numbers and the lunar mansions of year, month, day and hour.
#include "calendar/date/VojDate.h"

#include "calendar/date/VojDateData.h"
#include "foundation/text/VojFunc.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int HL72[72] = {0,  53, 7,  52, 64, 33, 54, 18, 51, 21, 56, 20, 63, 64, 22, 9,  19, 50,
                          47, 12, 40, 13, 64, 34, 11, 17, 14, 36, 31, 37, 24, 64, 35, 10, 38, 49,
                          1,  30, 42, 27, 64, 32, 29, 39, 28, 46, 57, 43, 26, 64, 45, 8,  44, 15,
                          2,  59, 41, 62, 64, 23, 60, 16, 61, 3,  58, 6,  25, 64, 4,  55, 5,  48};

// The mansions from the Winnowing Basket on, as positions of `Star28`.
constexpr int T28[28] = {10, 18, 26, 6,  7,  15, 23, 3,  11, 19, 27, 0,  8,  16,
                         24, 4,  12, 20, 21, 1,  9,  17, 25, 5,  13, 14, 22, 2};

constexpr int H7[7][7] = {{4, 16, 12, 8, 0, 24, 20}, {16, 0, 24, 20, 12, 8, 4}, {0, 12, 8, 4, 24, 20, 16},
                          {12, 24, 20, 16, 8, 4, 0}, {24, 8, 4, 0, 20, 16, 12}, {8, 20, 16, 12, 4, 0, 24},
                          {20, 4, 0, 24, 16, 12, 8}};

constexpr int QY[12] = {1, 2, 3, 8, 9, 1, 3, 4, 5, 4, 5, 6};
constexpr int QN[12] = {9, 8, 7, 2, 1, 9, 7, 6, 5, 6, 5, 4};

int HL(int i)
{
    return HL72[((i % 72) + 72) % 72];
}

// The four pillars whose Xuan Kong hexagram turns at the solstices:
// sixty-number, term shift, hexagram of the first and of the second half.
struct THalfYearHexagram
{
    int FG, Shift, First, Second;
};
constexpr THalfYearHexagram HalfYear[4] = {{1, 1, 49, 48}, {27, 19, 12, 40}, {31, 13, 1, 0}, {57, 7, 44, 8}};

void CorrectHalfYear(TPillar &P, int JHn)
{
    for (const THalfYearHexagram &h : HalfYear)
        if (P.FG() == h.FG)
            P.SetSKDivin((JHn + h.Shift) % 24 < 12 ? h.First : h.Second);
}

int FloorMod(int v, int n)
{
    return ((v % n) + n) % n;
}

int Trunc(double x)
{
    return static_cast<int>(std::trunc(x));
}

// The Qi Men year that holds the day: the count starts on the head of the
// winter-solstice period, which can fall before or after the day a year
// number turns (the regular year turns at the solstice's date or up to
// fifteen days later), so the year of the options is only the first guess.
int QimenYearOf(int day, int guess)
{
    int Y = std::clamp(guess, 1, 3000);
    while (Y > 1 && day < QiMenYearStart(Y))
        --Y;
    while (Y < 3000 && day >= QiMenYearStart(Y + 1))
        ++Y;
    return Y;
}

} // namespace

void TVojDate::AccCycles()
{
    if (DateOp.SKDivinJHMode() == 1) {
        CorrectHalfYear(P4[PillarDay], JHn);
        CorrectHalfYear(P4[PillarHour], JHn);
    }
    AccMonthGen();
    AccHLDivin();
    P4[PillarYear].SetGB(AccYearGB());
    P4[PillarMonth].SetGB(AccMonthGB());
    bool back = false;
    P4[PillarDay].SetGB(AccDayGB(back));
    P4[PillarDay].SetGBGoBack(back);
    P4[PillarHour].SetGB(AccHourGB(back));
    P4[PillarHour].SetGBGoBack(back);
    AccQimen();
    AccStar28();
}

void TVojDate::AccMonthGen()
{
    const int mode = DateOp.MonthGenMode();
    if (mode == 2) {
        MonthGenJH = -2;
        MonthGen = P4[PillarMonth].DG();
    } else if (mode == 3) {
        MonthGenJH = -3;
        MonthGen = (13 - FMonth_) % 12;
    } else {
        MonthGenJH = JHn % 2 == mode ? (JHn + 23) % 24 : JHn % 24;
        MonthGen = (13 - MonthGenJH / 2) % 12;
    }
}

void TVojDate::AccHLDivin()
{
    const int Y = YearGND();
    P4[PillarYear].SetHLDivin(HL(Y + 44));
    const int x = (Y * 12 + (P4[PillarMonth].DG() + 9) % 12) % 72;
    P4[PillarMonth].SetHLDivin(HL(215901 - x));
    P4[PillarDay].SetHLDivin(AccDayHLDivin());
    const int dayFG = P4[PillarDay].FG();
    bool flag = dayFG >= 1 && dayFG <= 30;
    if (P4[PillarYear].DG() % 2 == 1)
        flag = !flag;
    const int y = ((dayFG + 59) % 60) * 12 + (P4[PillarHour].DG() + 11) % 12;
    P4[PillarHour].SetHLDivin(flag ? HL(71999 - y) : HL(y));
}

int TVojDate::AccDayHLDivin() const
{
    const int a = WrapIndex(60, P4[PillarDay].FG());
    const int n = JHnToday >= 0 ? JHnToday : JHn;
    const int f = n % 24;
    const bool summer = f >= 11 && f <= 22;
    const int iS = summer ? n - (f - 11) : n - ((f + 1) % 24);
    const double S = AccJHDate(iS), P = AccJHDate(iS - 12);
    // A run's direction is set by the branch of its year: a summer run's
    // civil year, a winter run's year begun at its solstice. (The year
    // pillar turns at the Start of Spring and the solstice year at the
    // solstice's instant, both within runs.)
    const int solsticeYear = iS / 24 + 1;
    const auto evenYear = [](int year) { return FloorMod(year + 57, 60) % 12 % 2 == 0; };
    // Whole days between the dates, so that a day keeps one hexagram
    // whatever its hour and the solstice's.
    const auto daysFrom = [this](double instant) {
        return static_cast<int>(std::floor(FDateTime) - std::floor(instant));
    };
    int d = daysFrom(S);
    // Days from the solstice's date to the first 甲子 day on or after it,
    // where the run begins; the count from the solstice before continues
    // until then (a solstice on a 甲子 or 癸亥 date began its run 60 days
    // late, and the count before it jumped by 60 steps).
    const int k = FloorMod(1 - a + d, 60);
    // Days counted back to the solstice before the opening one, in whole runs.
    auto fromPrevious = [&] {
        const int dp = daysFrom(P);
        return dp - ((dp - a + 1) % 60);
    };
    if (summer) {
        const bool yearEven = evenYear(solsticeYear);
        if (d >= k) {
            d -= k;
            d = yearEven ? 395 - d : d + 36;
        } else {
            d = fromPrevious();
            if (yearEven)
                d = 431 - d;
        }
    } else if (d < k) {
        d = fromPrevious();
        d = evenYear(solsticeYear) ? 395 - d : d + 36;
    } else {
        d -= k;
        if (evenYear(solsticeYear + 1))
            d = 431 - d;
    }
    return HL(d);
}

void TVojDate::AccQimen()
{
    const int day = Trunc(FDateTime);
    const int Y = QimenYearOf(day, YearGND());
    int X = day + 1 - QiMenYearStart(Y);
    const int code = QiMenYearCode(Y);
    const int H1 = code == 1 ? 195 : 180, H2 = code == 2 ? 195 : 180;
    if (H1 < X && X <= H1 + H2) {
        X -= H1;
        // Floored: a yin half lengthened to 195 days runs past day 181.
        DInning = FloorMod(181 - X, 9) + 10;
    } else {
        DInning = X % 9;
        if (X > H1 + H2)
            X -= H1 + H2;
    }
    if (X >= 181)
        X -= 15;
    const int Z = X - 1;
    const int w = ((Z / 15) % 12 + 12) % 12;
    const int v = ((Z % 15) / 5) * 3;
    HInning = DInning >= 10 ? (QN[w] + v) % 9 + 10 : (QY[w] + 9 - v) % 9;

    const int era = YearGND();
    SanYuan = ((era + 116) % 180) / 60;
    Yun = WrapIndex(9, ((era + 136) % 180) / 20);
}

void TVojDate::AccStar28()
{
    static constexpr int MonthStartMode1[7] = {22, 6, 18, 2, 14, 26, 10};
    static constexpr int MonthStartOther[7] = {6, 18, 2, 14, 26, 10, 22};
    // Column of H7 by the day mansion's class.
    static constexpr int HourColumn[7] = {1, 2, 5, 3, 6, 4, 7};
    Star28[0] = T28[(YearJ + 8) % 28];
    const int c = Star28[0] % 7;
    const int s = DateOp.MonthStar28Mode() == 1 ? MonthStartMode1[c] : MonthStartOther[c];
    Star28[1] = T28[(MonthJH + s - 1) % 28];
    Star28[2] = (P4[PillarDay].DG() % 4) * 7 + Week - 1;
    const int r = WrapIndex(7, ((Trunc(FDateTime) + 73) / 60) % 7);
    const int column = HourColumn[Star28[2] % 7];
    const int h = WrapIndex(12, P4[PillarHour].DG());
    Star28[3] = T28[(H7[r - 1][column - 1] + h - 1) % 28];
}
