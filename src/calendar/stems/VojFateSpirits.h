#pragma once
// Where the spirits (神煞) of the gold-formula and six-ren boards stand for a
// moment. Each spirit is one row of a constant table: the quantity that
// indexes it (a stem, a branch, the season, the month) and a digit string of
// its position for every value of that quantity. Results are branch codes
// for most rows, stem codes or sixty-cycle pillars for a few, and -1 where
// the spirit is absent; the names are `GoldSS` and `SixzSS` in row order.

inline constexpr int GoldGodCount = 34;
inline constexpr int SixzGodCount = 288;

// All five are sixty-cycle pillar numbers; the birth-year pillar is the
// person's, the others the cast's. The hour pillar does not place any spirit.
void AccGoldGodPos(int birthYearPillar, int yearPillar, int monthPillar, int dayPillar, int hourPillar,
                   int out[GoldGodCount]);
// Branch and stem codes, used as they are (0..11, day stem 0..9).
void AccSixzGodPos(int yearBranch, int monthBranch, int dayStem, int dayBranch, int out[SixzGodCount]);
