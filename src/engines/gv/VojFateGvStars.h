#pragma once
// The stars of the star chart: the 96 stars of the list `Star` with their
// brightness, the flow stars, the twelve-star cycles and the miscellaneous
// stars of every level, and the four transformations of the levels and of
// every palace. Runs after the palaces and periods (AccGvBoard).
#include "engines/gv/VojFateGv.h"

using TChange4Type = std::array<int, 4>;

struct TGvStarInput
{
    const TMyData *Person = nullptr;
    TVojDate *Birth = nullptr;      // its star-chart pillars P5 are written
    const TVojDate *Work = nullptr; // the chart's working date
    const TVojDate *Flow = nullptr;
    TGvBoardResult Board;
};

// The star index of each transformation (lu, quan, ke, ji) that a stem
// brings, from the options' tables; 0 for an empty table.
void Change4Acc(TChange4Type &C4, const TVojFateOp &O, int Stem);
// The transformations of the additional pillars that are switched on.
void AccAddC4(TVojFateGv &G, const TVojFateOp &O);

void AccGvStars(TVojFateGv &G, const TVojFateOp &O, const TGvStarInput &In);

// Lu Cun, Qing Yang and Tuo Luo of a stem and branch (palaces).
void GvLuYangTuo(const TVojFateOp &O, int Stem, int Branch, int &Lu, int &Yang, int &Tuo);
// Zi Wei's palace for a lunar day and board (without the alternative rule).
int GvZiWeiPalace(int LunarDay, int Board);
