// The ju of each board: the intercalation count over the solstices, the
// split-and-join day ju, the hour ju of every school, the day ju from the
// jia-zi day nearest a solstice, the year and month ju and the user's ju.
#include "engines/cmdj/VojCMDJ.h"
#include "engines/cmdj/VojCMDJMath.h"

#include "calendar/date/VojDate.h"

#include <cmath>

using CMDJMath::CycleIndex;
using CMDJMath::Mod;

namespace {

// One entry per solar term, counted from the winter solstice for yang and from the summer solstice
// for yin, giving the ju of the term's first five days.
constexpr std::array<int, 12> YangTable = {1, 2, 3, 8, 9, 1, 3, 4, 5, 4, 5, 6};
constexpr std::array<int, 12> YinTable = {9, 8, 7, 2, 1, 9, 7, 6, 5, 6, 5, 4};

int Trunc(double x)
{
    return static_cast<int>(std::trunc(x));
}

// A branch with 亥 counted as twelve.
int Branch12(int b)
{
    return b == 0 ? 12 : b;
}

} // namespace

TVojCMDJ::TVojCMDJ(TMyData *MyData1) : TVojFateBase(MyData1)
{
    FMyCMDJ = std::make_unique<TMyCMDJ>();
    FVojCMDJOp = std::make_unique<TVojCMDJOp>(&FMyCMDJ->CMDJDate());
}

bool TVojCMDJ::IsDay() const
{
    return FVojCMDJOp->DayInnMode >= 4 && VojMpCMDJType == TVojMpCMDJType::Day;
}

bool TVojCMDJ::IsDGCM() const
{
    return FVojCMDJOp->InnMode == 5 && VojMpCMDJType == TVojMpCMDJType::Hour;
}

void TVojCMDJ::AccCMDJ()
{
    AccInnings();
    for (int s = 0; s < 4; ++s)
        AccBoard(s);
    AccWholeBoard();
}

void TVojCMDJ::AccInnings()
{
    TVojDate &date = FMyCMDJ->CMDJDate();
    if (FMyCMDJ->UseFG) {
        for (int i = 0; i < 4; ++i)
            date.P4[i].SetFG(FMyCMDJ->MyCMDJP4[i].FG());
        ApplyUserInnings();
        return;
    }
    double D = date.DateTime();
    // Under hour mode 1 the day turns at 23:00, so 23:30 on day 100 counts as day 101, both in U
    // and in the solstice distances.
    if (date.DateOp.HourMode() == 1 && date.Hour() == 23)
        D += 1;
    const int U = Trunc(D);
    const int Y = date.YearGND();
    if (Y > LastYear)
        throw ECMDJRangeError("奇門遁甲置閏只能計算到西元 " + std::to_string(LastYear) + " 年");
    const TVojCMDJOp &op = *FVojCMDJOp;
    int N = -1;
    // The walk also writes the hour ju, which AccSeasonInnings replaces for InnMode 2 to 7, so it
    // has to run first. N is read only under DayInnMode 0, where the walk is sure to have run.
    if (op.InnMode <= 1 || op.DayInnMode == 0)
        N = AccIntercalation(D, U, Y);
    AccSeasonInnings(D, U, Y, N);
    ApplyUserInnings();
}

// Walks the solstices from year 1, adding a 15-day intercalation where a
// solstice falls more than InnDay days after its upper-yuan jia or ji day;
// sets the hour ju (intercalation schools) and answers the day ju N.
int TVojCMDJ::AccIntercalation(double /*D*/, int U, int Y)
{
    TVojCMDJOp &op = *FVojCMDJOp;
    const TVojDate &date = FMyCMDJ->CMDJDate();
    // All in hours: O is the chart's day, counted from one, since the upper-yuan day P, less 360
    // days for each past year. Q is the solar term index of a solstice, -1 being the winter
    // solstice before year 1.
    int O = (U - 360 * (Y - 1) + 59) * 24;
    int P = -1392, Q = -1, N = -1;
    if (op.InnDay != op.NowInnDay) {
        op.CheckJH1.fill(0);
        op.CheckJH2.fill(0);
        op.NowInnDay = op.InnDay;
        FWalk.Year = -1;
    }
    // The solstices before the chart's year, once walked for this year and
    // InnDay, only shift P and O by their intercalations.
    int first = 0, count = 0;
    if (FWalk.Year == Y && FWalk.InnDay == op.InnDay) {
        first = Y - 1;
        count = FWalk.Count;
        P += 8640 * (Y - 1) + 360 * count;
        Q += 24 * (Y - 1);
        O -= 360 * count;
    }
    const auto test = [&](std::uint8_t &cache, int i) {
        if (cache == 0) {
            const int c = Trunc(date.AccJHDate(Q)) * 24 + date.JHHour(Q) - P;
            cache = c > op.InnDay * 24 ? 2 : 1;
        }
        if (cache == 2) {
            P += 360;
            if (i < Y - 1)
                ++count;
            // In the chart's own year the extra days count only for a date beyond the half-year's
            // 180 days (4320 hours). Day 185 then becomes day 170, so days 181 to 195 repeat days
            // 166 to 180.
            if (i < Y - 1 || O >= 4321)
                O -= 360;
        }
    };
    for (int i = first; i < Y; ++i) {
        P += 4320;
        Q += 12;
        test(op.CheckJH1[i], i);
        if (i == Y - 1) {
            if (O < 4321) {
                O /= 24;
                N = O % 9;
                break;
            }
            O -= 4320;
        }
        P += 4320;
        Q += 12;
        test(op.CheckJH2[i], i);
    }
    FWalk = {Y, op.InnDay, count};
    if (N < 0) {
        O /= 24;
        // A ju is kept modulo nine, with ten added for yin. The second half counts down: day 1
        // gives 180 % 9 + 10 = 10, yin 9, and day 2 gives 18, yin 8. From day 181 the next yang
        // half has begun, at ju 1.
        N = O < 181 ? (181 - O) % 9 + 10 : O % 9;
    }
    const int h = Mod(((O - 1) / 15), 12);
    // Each five-day group adds 3 to u, which yang subtracts and yin adds: the first table entries
    // give yang 1, 7, 4 and yin 9, 3, 6.
    int u = (((O - 1) % 15) / 5) * 3;
    // InnMode 1 also moves the ju one step for every ten hour pillars, up in yang and down in yin;
    // the 9 vanishes modulo nine.
    if (op.InnMode == 1)
        u += 9 - CycleIndex(date.P4[PillarHour]) / 10;
    Inning[3] = N >= 10 ? Mod(YinTable[h] + u, 9) + 10 : Mod(YangTable[h] + 18 - u, 9);
    return N;
}

int TVojCMDJ::SplitJoinDayInning() const
{
    const TVojDate &date = FMyCMDJ->CMDJDate();
    // Six spans of four solar terms from the winter solstice, the first three yang. The 60 per
    // span shifts the ju of a jia-zi day by six modulo nine: yang 1, 7, 4, then yin 9, 3, 6.
    const int dj = Mod(date.JHn + 1, 24) / 4;
    const int F = date.P4[PillarDay].FG();
    return dj >= 3 ? Mod(360 - 60 * dj - F + 1, 9) + 10 : Mod(60 * dj + F, 9);
}

void TVojCMDJ::AccSeasonInnings(double D, int U, int Y, int N)
{
    const TVojDate &date = FMyCMDJ->CMDJDate();
    const TVojCMDJOp &op = *FVojCMDJOp;
    Won = Mod((date.JHn + 1) / 3, 8);
    const int E = SplitJoinDayInning();
    if (op.InnMode >= 2 && op.InnMode <= 7)
        Inning[3] = HourInning(U, E);

    switch (op.DayInnMode) {
    case 0: Inning[2] = N; break;
    case 2:
    case 3: Inning[2] = SolsticeDayInning(D); break;
    default: Inning[2] = E; break;
    }

    switch (op.YearInnMode) {
    case 1: Inning[0] = Mod(3008 - Y, 9) + 10; break;
    case 2: Inning[0] = Mod((Y + 16) / 20 + 6, 9); break;
    default: Inning[0] = Mod(Y + 116, 180) / 60 * 3 + 11; break;
    }

    const int Yz = CycleIndex(date.P4[PillarYear]);
    switch (op.MonthInnMode) {
    case 1: Inning[1] = Mod(date.AccMonthGB_CMDJ(), 9) + 10; break;
    case 2: Inning[1] = Mod(date.AccMonthGB(), 9) + 10; break;
    case 3: {
        const int q = Mod((Y + 26) / 5, 9);
        Inning[1] = (6 * q + q / 3 + 1) % 9;
        break;
    }
    default: Inning[1] = (Yz / 5) % 3 * 3 + 11; break;
    }
}

int TVojCMDJ::HourInning(int U, int E) const
{
    const TVojDate &date = FMyCMDJ->CMDJDate();
    const bool yin = E >= 10;
    const int t = Mod(date.JHn + 1, 12);
    const int H = CycleIndex(date.P4[PillarHour]);
    const int Dz = CycleIndex(date.P4[PillarDay]);
    int k = (U - Trunc(date.AccJHDate(date.JHn))) / 5;
    // A solar term can reach a sixteenth day, which would open a fourth five-day group; it stays
    // in the third.
    if (k == 3)
        k = 2;
    const auto byTable = [&](int u) { return yin ? Mod(YinTable[t] + 18 - u, 9) + 10 : Mod(YangTable[t] + u, 9); };
    const int yearB = date.P4[PillarYear].DG();
    const int hourB = date.P4[PillarHour].DG();
    switch (FVojCMDJOp->InnMode) {
    case 2: return byTable((Dz / 5) % 3 * 6);
    case 3: return byTable(6 * k + H / 10);
    case 4: return yin ? Mod(YinTable[t] + 18 - 6 * k, 9) + 10 : Mod(6 * k + YangTable[t], 9);
    case 5: {
        const int v = (date.Month_() + Branch12(yearB) + date.Day_() + Branch12(hourB)) % 9;
        return yin ? v + 10 : v;
    }
    case 6: {
        const int q = (H % 15) / 5;
        return hourB >= 1 && hourB <= 6 ? (3 - q) * 3 % 9 + 1 : 3 * q + 10;
    }
    default: {
        const int quarterB = date.P4[PillarTenMinute].DG();
        int v = ((quarterB + 11) % 12 + (yearB + 11) % 12 + date.Month_() + date.Day_() + (hourB + 11) % 12 + 3) % 9;
        if (v == 0)
            v = 9;
        return yin ? v + 10 : v;
    }
    }
}

// One ju per day (or per 20 days) counted from the jia-zi day nearest the
// solstice, yin after the summer solstice.
int TVojCMDJ::SolsticeDayInning(double D) const
{
    const TVojDate &date = FMyCMDJ->CMDJDate();
    const int n = date.JHnToday >= 0 ? date.JHnToday : date.JHn;
    const int m = Mod(n, 24);
    const bool summer = m >= 11 && m <= 22;
    const int last = summer ? n - (m - 11) : n - (m + 1) % 24;
    const double A = date.AccJHDateTime(last);
    const double B = date.AccJHDateTime(last - 12);
    const double C = date.AccJHDateTime(last + 12);
    bool yin = summer;
    const int d1 = Trunc(D - A);
    const int z = CycleIndex(date.P4[PillarDay]);
    const int d2 = Trunc(C - D);
    int S = 0;
    // The last jia-zi day lies z days back. If it falls at most 29 days before the coming
    // solstice, that solstice's run has already started there, in the opposite direction.
    if (d2 + z <= 29) {
        S = z;
        yin = !yin;
    } else if (d1 < z) {
        // Here the last jia-zi day precedes the solstice by z - d1 days. At 30 or more the
        // following one is nearer and not yet reached, so the previous solstice's run goes on.
        if (Mod(z - d1, 60) >= 30) {
            S = (Trunc(D - B) - z) / 60 * 60 + z;
            yin = !yin;
        } else {
            S = z;
        }
    } else {
        // With d1 = 100 and z = 5 the first jia-zi day after the solstice came 35 days late, so
        // the one 25 days before it starts the run and S = 60 + 5 + 60 = 125.
        S = (d1 - z) / 60 * 60 + z + ((d1 - z) % 60 >= 30 ? 60 : 0);
    }
    const int S1 = FVojCMDJOp->DayInnMode == 3 ? S / 20 : S;
    return yin ? Mod(360 - S1, 9) + 10 : (S1 + 1) % 9;
}

void TVojCMDJ::ApplyUserInnings()
{
    for (int s = 0; s < 4; ++s) {
        // Values 0 to 8 mean yang ju 1 to 9 and 9 to 17 yin ju 1 to 9: 17 gives 18 % 9 + 10 = 10,
        // yin 9. A negative value leaves the ju as it is.
        const int v = FMyCMDJ->UserInning[s];
        if (v >= 0)
            Inning[s] = (v + 1) % 9 + (v > 8 ? 10 : 0);
    }
}
