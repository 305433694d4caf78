#pragma once
// The chart's pattern (BgLayout), the roles of the five elements (SUS, with
// LDRNum and LDRLayout of the scored method 3) and the useful or harmful
// marks of every stem and branch. They read the counts and the strength.
#include "engines/fate/VojFateBg.h"

struct TBgRuleInput
{
    TBgPillars P;
    int BgLayoutWonSUSMode = 1;
    int YangRenMode = 0;
    int BgLive12Mode = 0;
};

// The goat-blade branch of a stem (YangRenMode 1 one stage later).
int BgGoatBladeBranch(int Stem, int YangRenMode);

// BgLayout; a pattern the person chose gives the special pattern 25.
void AccBgLayout(TVojFateBg &F, const TBgRuleInput &In, bool UserLayout);
// SUS (and LDRNum, LDRLayout for method 3).
void AccBgSUS(TVojFateBg &F, const TBgRuleInput &In);

// Useful marks: with Marked set, a stem or branch is useful when the person
// marked it; otherwise when its element holds role 0 or 1.
struct TBgUseMarks
{
    bool Use = false;
    const bool *TG = nullptr; // 10 entries
    const bool *DG = nullptr; // 12 entries
};
void AccBgUseBadGod(TVojFateBg &F, const TBgPillars &P, const TBgUseMarks &Marks);
