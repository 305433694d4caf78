// The flying-star results beyond the boards: city gates, sand and water
// stars, the dark establishment, the flying Tai Sui, the recitation flags
// and the pattern.
#include "engines/house/VojHouse.h"

#include "engines/house/VojHouseTables.h"

#include "calendar/date/VojDate.h"
#include "calendar/stems/VojFateConsts.h"

#include <algorithm>

using namespace HouseTable;

void TVojHouse::AccGates()
{
    const int r = SKGon[1][1].Yun % 9;
    const std::u16string_view row = CityGateRows[std::clamp(r, 0, 8)];
    CityGateMas = MountainOfChar(row[2 * Seat]);
    CityGateSub = MountainOfChar(row[2 * Seat + 1]);
}

void TVojHouse::AccSandWater()
{
    const int N = MountainNajia[Seat], O = MountainNajia[Toward];
    for (int t = 0; t < 24; ++t) {
        InSide9Star[t] = std::uint8_t(SandTable[N][MountainNajia[t]]);
        OutSide9Star[t] = std::uint8_t(WaterTable[O][MountainNajia[t]]);
    }
}

// A palace whose year star is the Lo Shu number of the year branch's palace
// points, through the month stars, to the dark establishment.
void TVojHouse::AccNightYear()
{
    NightYear = -1;
    const int y = BranchLoShu[FMyHouse->FlowDate().P4[PillarYear].DG()];
    for (int k = 0; k < 9; ++k) {
        if (Cell(k).GBDate[0] != y)
            continue;
        for (int u = 0; u < 9; ++u) {
            if (Cell(u).GBDate[1] == DirectionLoShu[k]) {
                NightYear = DirectionDivin8[u];
                return;
            }
        }
    }
}

void TVojHouse::AccFlagsAndPattern()
{
    const int g = FMyHouse->FlowDate().P4[PillarYear].FG();
    FlyTS = VojFateConsts::DigitAt(FlyTSTable[std::clamp((SKYun - 1) / 3, 0, 2)], g, 0);

    const TSKData &seat = Cell(Seat / 3), &facing = Cell((Seat / 3 + 4) % 8);
    f1 = seat.Yun == 5 && Polarity[Seat] == 0;
    f2 = facing.Yun == 5 && Polarity[Toward] == 0;
    f3 = seat.Yun == 5;
    f4 = facing.Yun == 5;

    const int A = seat.Seat, B = seat.Toward, C = facing.Seat, D = facing.Toward, P = SKGon[1][1].Yun;
    if (A == B)
        SKLayout = 1;
    else if (C == D)
        SKLayout = f1 || f2 || f3 || f4 ? -10 : 10;
    else if (P == A && P == D)
        SKLayout = 4;
    else if (P == A)
        SKLayout = 5;
    else if (P == D)
        SKLayout = 6;
    else if (P == B && P == C)
        SKLayout = 7;
    else if (P == B)
        SKLayout = 8;
    else if (P == C)
        SKLayout = 9;
    else
        SKLayout = 0;
}
