#pragma once
// Strength of every stem (TGWon), its sums by element and by side of the day
// master (FiveWon, WonAll, DayWon, DayWon1) and the ranks of the elements.
// BgLayoutWonSUSMode chooses the method: 0 the old counters, 2 point
// scoring, 1, 3 and 4 the method that weighs combinations and seasons.
#include "engines/fate/VojFateBg.h"

struct TBgStrengthInput
{
    TBgPillars P;
    bool IsTW = false; // the birth lies in an earth-king period
};

// Init false keeps only the counters (methods 1, 3, 4: clears TGWon and
// sums); a user-set strength is laid over that.
void AccBgStrength(TVojFateBg &F, const TBgStrengthInput &In, int BgLayoutWonSUSMode, bool Init);
// FiveWon, WonAll and FiveWonLevel from TGWon; with Clear also DayWon and
// DayWon1 (cleared first).
void AccBgStrengthSummary(TVojFateBg &F, int DayTG, bool Clear);
// Ranks of five values, strongest 0; a value equal to the one ranked just
// before it takes that rank's position minus one.
void RankFiveWon(const std::array<int, 5> &Won, std::array<int, 5> &Level);
// Spreads a bonus over the two stems of an element: all to the one that has
// points when the other has none, else half to each.
void SpreadFiveBonus(std::array<int, 10> &TGWon, int Five, int Points);
// The stem helps the day master (a resource or companion kind).
bool IsBgHelper(int DayTG, int Stem);
