// The whole-board values after the four boards: month general, twelve
// stages, life-chart palaces and ten-year periods, luck scores of the hour
// board, and the outer ring with its two nobles.
#include "engines/cmdj/VojCMDJ.h"
#include "engines/cmdj/VojCMDJMath.h"

#include "calendar/date/VojDate.h"
#include "calendar/stems/VojFateRelations.h"

using CMDJMath::Mod;

namespace {

// Palace of each branch (亥 first) for the twelve stages.
constexpr std::array<int, 12> BranchPalace = {6, 1, 8, 8, 3, 4, 4, 0, 2, 2, 7, 6};
// Noble branches by day stem (癸 first): day rules 0..2, then night rules 0..2.
constexpr const char *NobleTable[6] = {"689:021234", "6210021276", "4210021334",
                                       "4210:89876", "489::89834", "689::89776"};
// Luck scores: stems (乙丙丁戊), doors (休生開), stars (輔心任), spirits.
constexpr std::array<int, 10> StemScore = {0, 0, 1, 1, 1, 1, 0, 0, 0, 0};
constexpr std::array<int, 8> DoorScore = {4, 4, 0, 0, 0, 0, 0, 4};
constexpr std::array<int, 9> StarScore = {0, 0, 0, 0, 2, 0, 2, 0, 2};
constexpr std::array<int, 8> SpiritScore = {2, 0, 2, 2, 0, 0, 0, 2};

// A score table read with an out-of-table value (the centre door, a ninth
// spirit) scoring nothing.
template <size_t N>
int Score(const std::array<int, N> &table, int v)
{
    return v >= 0 && v < int(N) ? table[v] : 0;
}

int Noble(int rule, int dayStem)
{
    return NobleTable[rule][Mod(dayStem, 10)] - '0';
}

} // namespace

void TVojCMDJ::AccWholeBoard()
{
    SixzMonthGen = static_cast<std::uint8_t>(Mod(FMyCMDJ->CMDJDate().MonthGen, 12));
    AccStages();
    const int hourBranch = Mod(FMyCMDJ->CMDJDate().P4[PillarHour].DG(), 12);
    for (int b = 0; b < 12; ++b)
        Gon12[b] = (hourBranch - b + 13) % 12;
    Gon12[12] = -1;
    AccPeriods();
    AccLuck();
    AccOuterRing();
    AccNobles();
}

void TVojCMDJ::AccStages()
{
    const TVojDate &date = FMyCMDJ->CMDJDate();
    const int Td = date.P4[PillarDay].TG(), Th = date.P4[PillarHour].TG();
    for (int b = 0; b < 12; ++b) {
        const int q = BranchPalace[b];
        GonCS[0][b] = GetLive12Stage(-1, TP[3][q], b, 0);
        GonCS[1][b] = GetLive12Stage(-1, DP[3][q], b, 0);
        GonCS[2][b] = GetLive12Stage(-1, Td, b, 0);
        GonCS[3][b] = GetLive12Stage(-1, Th, b, 0);
    }
}

// Ten-year periods of the hour board: the ju's palace opens at the ju's own
// age (ju 1 at ten), then forward or backward by the person's sex and dun.
void TVojCMDJ::AccPeriods()
{
    const int j = Inning[3] % 10;
    const int first = (j + 8) % 9;
    const int a = first == 0 ? 10 : first + 1;
    const int sex = FMyCMDJ->Sex;
    const bool forward = (sex == 0 && !Yang(3)) || (sex == 1 && Yang(3));
    for (int i = 0; i < 9; ++i) {
        const int q = forward ? j + i : j - i + 9;
        DaSe[q % 9] = 10 * i + a;
    }
}

void TVojCMDJ::AccLuck()
{
    for (int p = 0; p < 9; ++p) {
        Lucky[p] = Score(StemScore, Mod(DP[3][p], 10)) + Score(StemScore, Mod(TP[3][p], 10)) +
                   Score(DoorScore, DoorAtPalace(3, p)) + Score(StarScore, CMDJStar9[3][p]) +
                   Score(SpiritScore, SpiritAtPalace(3, p));
    }
    Lucky[5] = Lucky[RingToPalace[Mod(PalaceToRing[5], 8)]];
}

void TVojCMDJ::AccOuterRing()
{
    const TVojDate &date = FMyCMDJ->CMDJDate();
    const int hourBranch = Mod(date.P4[PillarHour].DG(), 12);
    const int monthBranch = Mod(date.P4[PillarMonth].DG(), 12);
    const bool dgcm = IsDGCM();
    for (int b = 0; b < 12; ++b) {
        const int x = (hourBranch + b) % 12;
        GonT[x] = (SixzMonthGen + b) % 12;
        GonD4h[x] = b;
        GonCe[dgcm ? x : (x + monthBranch - SixzMonthGen + 12) % 12] = b;
    }
    for (int b = 0; b < 12; ++b)
        GonD[GonT[b]] = b;
}

// The noble of the day stem (by day or by night) and the twelve generals
// counted from it, forward when it stands in the first half of the ring;
// the second noble counts from the other rule of the hour's half of the day.
void TVojCMDJ::AccNobles()
{
    const TVojDate &date = FMyCMDJ->CMDJDate();
    const int Td = date.P4[PillarDay].TG();
    const int rule = Mod(FVojCMDJOp->GuiMode, 3);
    const int night = date.AutoHourType() == 1 ? 1 : 0;
    GuiDG = Noble(3 * night + rule, Td);
    const int g = GonD[Mod(GuiDG, 12)];
    for (int b = 0; b < 12; ++b)
        GonG[g < 6 ? (b + g) % 12 : (g - b + 12) % 12] = b;
    const bool late = Mod(date.P4[PillarHour].DG(), 12) > 5;
    GuiDsmDG = Noble(late ? 3 + rule : rule, Td);
    for (int b = 0; b < 12; ++b)
        GonDsm[GonD[late ? (GuiDsmDG - b + 12) % 12 : (b + GuiDsmDG) % 12]] = b;
}
