#pragma once
// Relations of stems and branches: combinations, clashes, punishments, harms
// and destructions with the elements they transform into; hidden stems with
// their weights; ten stars; the twelve growth stages; nobles and named tests.
// Codes as in VojFateFunc.h. Relations answer -1 or false for pairs outside
// their tables, and a code that would index a table outside its range is
// rejected the same way.
#include "calendar/stems/VojFateConsts.h"

#include <QString>

// Partners of one branch.
int GetBranchSixCombine(int branch);
int GetStemCombinePartner(int stem);
void GetBranchMeetPartners(int branch, int &first, int &second);
void GetBranchPunishPartners(int branch, int &first, int &second);
int GetBranchDestroyPartner(int branch);
int GetBranchHarmPartner(int branch);
int GetYearKillBranch(int branch);
int GetThreeKillQuarter(int branch);

// Relations of two stems or two branches.
int GetStemCombineFive(int a, int b);
bool IsStemClash(int a, int b);
int GetBranchSixCombineFive(int a, int b);
int GetBranchHalfCombineFive(int a, int b);
bool IsBranchCombine(int a, int b);
bool IsBranchArchCombine(int a, int b);
int GetBranchHiddenCombineFive(int a, int b);
bool IsBranchClash(int a, int b);
bool IsBranchPunish(int a, int b, bool allowSiShen);
int GetBranchTriplePunish(int a, int b, int c);
bool IsBranchDestroy(int a, int b);
bool IsBranchHarm(int a, int b);
int GetBranchMeetFive(int a, int b);

// Trios among three branches, or four (d < 0: only three are given).
int GetBranchTripleCombineFive(int a, int b, int c);
int FindBranchTripleCombine(int a, int b, int c, int d);
int GetBranchTripleMeetFive(int a, int b, int c);
int FindBranchTripleMeet(int a, int b, int c, int d);
QString BuildHalfCombineText(int a, int b, int c, int d);
QString BuildMeetText(int a, int b, int c, int d);

// Hidden stems of a branch; n = 0 main, 1 middle, 2 residual.
int GetHiddenStem(int branch, int n);
// The shown hidden stem from the current table; a caller that reads several
// entries passes one snapshot (VojFateConsts::HiddenStemShownTable()).
int GetHiddenStemShown(int branch, int n);
int GetHiddenStemShown(const VojFateConsts::THiddenStemTable &Table, int branch, int n);
int GetHiddenStemFixed(int branch, int n);
int GetHiddenStemTenths(int branch, int n);
int GetHiddenStemPercent(int branch, int n);

// Ten stars (positions of `TenStar`), growth stages (positions of `CS`) and
// named tests.
int GetTenStar(int dayStem, int stem);
int GetTenStarType(int star);
int GetTenStarStem(int dayStem, int star);
int GetTenStarFive(int dayStem, int star);
int IsTenStarDrain(int star);
int GetLive12Stage(int five, int stem, int branch, int mode);
int GetStemProsperityBranch(int stem);
bool IsHeavenlyNoble(int stem, int branch);
bool IsCrossedNoble(int pillarA, int pillarB);
bool HasArrowBlade(int stem, const int branches[4]);
bool HasReturningTributeKill(int branch, const int branches[4]);
