#pragma once
// The four-pillar spirits (God, columns of the list `God`) and the infant
// obstacles (BabyBad, the list `BabyBad`), from rule tables of digit strings
// keyed by a stem or a branch of the chart.
#include "engines/fate/VojFateBg.h"

#include <string_view>

struct TBgGodInput
{
    TBgPillars P;
    int Sex = 0;    // 0 female, 1 male
    int IY = 0;     // yin/yang of the luck direction's pillar
    int Season = 0; // 0 winter, 1 spring, 2 summer, 3 autumn
    int YangRenMode = 0;
    int DgGodMode = 0;
    int Dg2DgGodMode = 0;
    int ShowGuGuaMode = 0;
};

void AccBgGods(TVojFateBg &F, const TBgGodInput &In);
void AccBgBabyBad(TVojFateBg &F, const TBgPillars &P);

// The rule tables, for the checks against the spirits' usual rules. A row
// of a branch rule maps its key (a stem 0..9 or branch 0..11) to a branch; a
// blank or missing entry names none.
struct TBgGodRule
{
    int God; // column of `God`
    int Key; // TBgGodKey
    std::string_view Tables[4];
};
enum TBgGodKey { KeyYearStem, KeyDayStem, KeyDayBranch, KeyChosenBranch, KeyMonthBranch, KeyYearBranch };

// Positions that a rule table names for a key, -1 for none.
int BgRuleEntry(std::string_view Table, int Key);
// The branch rules of spirits 0..19 and the month and year rules (20..41),
// one table each where the rule has one.
const TBgGodRule *FindBgGodRule(int God);
// The table of a year-branch rule for the chart's yin/yang and sex.
std::string_view BgYearRuleTable(int God, int IY, int Sex);
