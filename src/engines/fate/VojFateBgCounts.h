#pragma once
// Counts over the four pillars: stems with their hidden stems, elements,
// ten stars and their kinds, void branches, conception and breath pillars,
// and the life and body palaces of the four-pillar chart.
#include "engines/fate/VojFateBg.h"

// Whether the strength method counts ten stars over every hidden stem
// (methods 1 and 4) rather than over the main ones.
bool BgCountsAllHidden(int BgLayoutWonSUSMode);

// TGAll, FiveCount, TGFiveCount, DGFiveCount, TenStarAll, TenStarTypeAll,
// YearSpaceDie, DaySpaceDie. Every pillar counts, the chosen hour too.
void AccBgCounts(TVojFateBg &F, const TBgPillars &P, int BgLayoutWonSUSMode);
// TaiUan and TaiSh.
void AccBgConception(TVojFateBg &F, const TBgPillars &P);
// Bone and BgGon from the lunar month.
void AccBgPalaces(TVojFateBg &F, const TBgPillars &P, int LunarMonth);
