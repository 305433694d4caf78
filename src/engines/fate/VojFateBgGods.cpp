/*
 * Marks the spirits and infant obstacles of a chart by looking up short text tables, one character
 * per stem or branch key. AccBgGods clears the God grid, counts the branch-keyed spirits into the
 * 12 branch rows, copies them to the four pillar rows, and then adds the month, year and
 * day-pillar spirits. The copy must follow the branch counting, since it reads those rows.
 * AccBgBabyBad is separate: it compares table entries with the hour branch and fills BabyBad.
 * BgRuleEntry is the one reader of the tables, and the two lookup functions let other code reach
 * the same rules.
 */
#include "engines/fate/VojFateBgGods.h"

#include "engines/fate/VojFateBgRoles.h"

#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFateRelations.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace {

// These are rows 12 to 15, in pillar order, so RowYear + q is the row of pillar q.
constexpr int RowYear = BgGodPillarRow, RowMonth = RowYear + 1, RowDay = RowYear + 2, RowHour = RowYear + 3;

// Branch rules: the key names branches whose rows count the spirit.
constexpr TBgGodRule kBranchRules[] = {
    {0, KeyYearStem, {"9114455339", "677::;;006", "     22   ", "     88   "}}, // supreme-pole noble
    {1, KeyDayStem, {"689:021234", "4210:89876"}},                              // heavenly noble
    {2, KeyDayStem, {"4679:9:013"}},                                            // literary star
    {3, KeyDayStem, {"4073:3:619"}},                                            // study hall
    {4, KeyDayStem, {"910437676:"}},                                            // scholar
    {5, KeyDayStem, {"3568989;02"}},                                            // golden carriage
    {7, KeyDayStem, {"9793855;:1"}},                                            // red flirt
    {11, KeyDayBranch, {"23456789:;01"}},                                       // mourning door
    {12, KeyDayBranch, {"630963096309"}},                                       // day horse
    {13, KeyDayBranch, {"1:741:741:74"}},                                       // day peach blossom
    {14, KeyDayBranch, {"0;:987654321"}},                                       // day blood blade
    {15, KeyChosenBranch, {"852;852;852;"}},                                    // canopy
    {16, KeyChosenBranch, {"41:741:741:7"}},                                    // general star
    {17, KeyChosenBranch, {"963096309630"}},                                    // robbery
    {18, KeyChosenBranch, {"23456789:;01"}},                                    // corner
    {19, KeyChosenBranch, {"309630963096"}},                                    // death spirit
};
// Spirits whose table depends on an option or the sex.
constexpr std::string_view kGoatBlade[2] = {"2457878:;1", "0437676:91"};
// Each entry lies six branches from the goat blade entry at the same stem and option, as 2 and 8
// do at stem 0, so a change to one pair of tables calls for the same change in the other.
constexpr std::string_view kFlyingBlade[2] = {"8:;1212457", "6:91010437"};
// Looked up by day stem, and only when Sex is 0.
constexpr std::string_view kFlowingHaze = "3:;8967540";

// Month rules, by month branch: positions of 20 heavenly virtue, 21 its
// combination, 22 monthly virtue, 23 its combination, 24 month blood
// blade, 26 heavenly doctor.
constexpr TBgGodRule kMonthRules[] = {
    {20, KeyMonthBranch, {"267499801033"}}, {21, KeyMonthBranch, {"792964336508"}},
    {22, KeyMonthBranch, {"197319731973"}}, {23, KeyMonthBranch, {"642864286428"}},
    {24, KeyMonthBranch, {"07128394:5;6"}}, {26, KeyMonthBranch, {";0123456789:"}},
};

// Year-branch rules 27..41 (27 has two tables, chosen by yin/yang and sex).
constexpr TBgGodRule kYearRules[] = {
    {27, KeyYearBranch, {"56789:;01234", "789:;0123456"}}, // yuan-chen
    {28, KeyYearBranch, {";:9876543210"}},                 // heavenly joy
    {29, KeyYearBranch, {"543210;:9876"}},                 // red phoenix
    {30, KeyYearBranch, {"3456789:;012"}},                 // hook
    {31, KeyYearBranch, {"333666999000"}},                 // lonely
    {32, KeyYearBranch, {";;;222555888"}},                 // widow
    {33, KeyYearBranch, {"41:741:741:7"}},                 // golden casket
    {34, KeyYearBranch, {"789:;0123456"}},                 // dragon virtue
    {35, KeyYearBranch, {":;0123456789"}},                 // heavenly dog
    {36, KeyYearBranch, {"6789:;012345"}},                 // great loss
    {37, KeyYearBranch, {"456789:;0123"}},                 // five ghosts
    {38, KeyYearBranch, {":741:741:741"}},                 // disaster
    {39, KeyYearBranch, {"630963096309"}},                 // year horse
    {40, KeyYearBranch, {"1:741:741:74"}},                 // year peach blossom
    {41, KeyYearBranch, {"0;:987654321"}},                 // year blood blade
};

// Day-pillar rules: sixty-cycle numbers of the day pillar.
constexpr int kFortune[] = {51, 2, 12, 13, 23, 34, 45, 56, 7, 18, 29, 40};
constexpr int kSixElegances[] = {25, 26, 55, 56, 44, 43};
constexpr int kKuiGang[] = {47, 17, 29, 35};
constexpr int kTenSpirits[] = {41, 12, 53, 34, 55, 47, 27, 48, 39, 20};
constexpr int kAdvancing[] = {1, 31, 16, 46};
// Indexed by the season number 0..3, one day pillar for each season.
constexpr int kPardonBySeason[4] = {1, 15, 31, 45};
constexpr int kYinYangSha[] = {13, 55};
constexpr int kGoldenSpirit[] = {6, 10, 2};

template <std::size_t N>
bool InList(const int (&list)[N], int value)
{
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// Adds instead of setting, so a branch reached by several tables or keys holds a number above 1.
// The range test also drops the -1 that BgRuleEntry gives for a blank entry.
void AddBranch(TVojFateBg &F, int branch, int god)
{
    if (branch >= 0 && branch < 12)
        ++F.God[branch][god];
}

void AddTable(TVojFateBg &F, std::string_view table, int key, int god)
{
    AddBranch(F, BgRuleEntry(table, key), god);
}

// Finds the key or keys of a rule and looks each one up in every table the rule has. A key left at
// -1 is passed over, which is how a rule gets by with a single key.
void ApplyBranchRule(TVojFateBg &F, const TBgGodRule &rule, const TBgGodInput &In)
{
    const TBgPillars &P = In.P;
    int keys[2] = {-1, -1};
    switch (rule.Key) {
    case KeyYearStem: keys[0] = P.TG[0]; break;
    case KeyDayStem: keys[0] = P.DayTG(); break;
    case KeyDayBranch: keys[0] = P.DayDG(); break;
    default:
        // Rules with a chosen key start from the day branch in mode 0, the year branch in mode 1
        // and both in mode 2. In mode 2, equal day and year branches count the same row twice.
        if (In.DgGodMode == 0 || In.DgGodMode == 2)
            keys[0] = P.DayDG();
        if (In.DgGodMode == 1 || In.DgGodMode == 2)
            keys[1] = P.DG[0];
        break;
    }
    for (int key : keys)
        if (key >= 0)
            for (std::string_view table : rule.Tables)
                if (!table.empty())
                    AddTable(F, table, key, rule.God);
}

void AccBranchGods(TVojFateBg &F, const TBgGodInput &In)
{
    const int d = In.P.DayTG();
    for (const TBgGodRule &rule : kBranchRules)
        ApplyBranchRule(F, rule, In);
    // YangRenMode 1 takes the second table and other values the first; both blades use the same
    // test, so they stay a matching pair.
    AddTable(F, kGoatBlade[In.YangRenMode == 1 ? 1 : 0], d, 6);
    AddTable(F, kFlyingBlade[In.YangRenMode == 1 ? 1 : 0], d, 8);
    if (In.Sex == 0)
        AddTable(F, kFlowingHaze, d, 9);
    AddBranch(F, GetStemProsperityBranch(d), 10);
}

// The pillar rows take the branch spirits of their own branches; the year
// and day rows take those of the branch-keyed rules (11..19) only as the
// options say, so that the pillar a rule starts from is not marked.
void CopyBranchGods(TVojFateBg &F, const TBgGodInput &In)
{
    // Spirits 0..10 are copied to each pillar row, while 11..19 depend on keyed. The month and
    // hour rows are always keyed. With neither option that opens both rows, mode 0 starts from the
    // day branch and so marks the year row, and mode 1 does the reverse.
    const bool both = In.Dg2DgGodMode == 1 || In.DgGodMode == 2;
    for (int q = 0; q < 4; ++q) {
        const int branch = In.P.DG[q];
        bool keyed = q == 1 || q == 3 || both;
        if (q == 0 && In.DgGodMode == 0)
            keyed = true;
        if (q == 2 && In.DgGodMode == 1)
            keyed = true;
        for (int k = 0; k < 20; ++k)
            if (k <= 10 || keyed)
                F.God[RowYear + q][k] = F.God[branch][k];
    }
}

// Turns the month branch into one position per spirit and marks the pillars whose stem or branch
// equals it. It writes to the pillar rows only; the 12 branch rows get nothing from these rules.
void AccMonthGods(TVojFateBg &F, const TBgGodInput &In)
{
    const TBgPillars &P = In.P;
    const int mb = P.MonthDG();
    // Branch codes 1, 4, 7 and 10 leave remainder 1 when divided by 3.
    const bool branchMonth = mb % 3 == 1; // 子 卯 午 酉
    for (const TBgGodRule &rule : kMonthRules) {
        const int pos = BgRuleEntry(rule.Tables[0], mb);
        if (pos < 0)
            continue;
        // The same entry can mean a branch or a stem. Spirits 24 and 26 are read as branches, 22
        // and 23 as stems, and 20 and 21 as branches in the four months of branchMonth and as
        // stems otherwise. For spirit 20, month 4 gives branch 9, while month 3 gives stem 4.
        const bool byBranch = rule.God == 24 || rule.God == 26 || (rule.God <= 21 && branchMonth);
        const bool skipMonth = rule.God == 24 || rule.God == 26 || (rule.God <= 21 && branchMonth);
        for (int q = 0; q < 4; ++q) {
            // In a branch reading the month pillar is the one the rule starts from, so it is not
            // marked. Spirit 24 in month 0 has entry 0, which would otherwise mark the month
            // itself.
            if (skipMonth && q == 1)
                continue;
            if ((byBranch ? P.DG[q] : P.TG[q]) == pos)
                F.God[RowYear + q][rule.God] = 1;
        }
    }
}

// Spirit 27 alone has two tables. With yin/yang and sex as 0 or 1, a sum of 1 means they differ
// and takes the first table; equal values take the second.
std::string_view YearTable(const TBgGodRule &rule, int IY, int Sex)
{
    return rule.God == 27 && IY + Sex != 1 ? rule.Tables[1] : rule.Tables[0];
}

// Looks each rule up by the year branch, then marks the row of the branch found and the pillars
// that stand on it.
void AccYearGods(TVojFateBg &F, const TBgGodInput &In)
{
    const TBgPillars &P = In.P;
    for (const TBgGodRule &rule : kYearRules) {
        const int k = rule.God;
        // In mode 0 each sex has one spirit left out: 32 for sex 1 and 31 for sex 0.
        if (In.ShowGuGuaMode == 0 && ((In.Sex == 1 && k == 32) || (In.Sex == 0 && k == 31)))
            continue;
        const int pos = BgRuleEntry(YearTable(rule, In.IY, In.Sex), P.DG[0]);
        if (pos < 0)
            continue;
        // The entry is used as a row number without a range test, so the year tables must hold no
        // character beyond ';', which reads as 11.
        F.God[pos][k] = 1;
        // Starts at the month because the year pillar supplies the key. Spirit 41 can mark the day
        // pillar only, while 27..40 can mark month, day and hour.
        for (int q = 1; q < 4; ++q)
            if ((k <= 40 || q == 2) && P.DG[q] == pos)
                F.God[RowYear + q][k] = 1;
    }
}

// Reads three pillars in a row, so first may be 0 or 1 at most.
bool StemsAre(const TBgPillars &P, int first, int a, int b, int c)
{
    return P.TG[first] == a && P.TG[first + 1] == b && P.TG[first + 2] == c;
}

// The three stems must stand in neighbouring pillars and in the listed order, as year, month, day
// or as month, day, hour. Year 1, month 5, day 7 qualifies; 7, 5, 1 does not.
bool ThreeWonders(const TBgPillars &P)
{
    static constexpr int kTrios[3][3] = {{1, 5, 7}, {9, 0, 8}, {2, 3, 4}};
    for (const auto &t : kTrios)
        for (int first : {0, 1})
            if (StemsAre(P, first, t[0], t[1], t[2]))
                return true;
    return false;
}

// True when all four branches are metal, or when three of them form the metal triple and the one
// left over is metal as well. Branches 6, 10, 2 with 9 qualify by the second way.
bool HangingSword(const TBgPillars &P)
{
    int metal = 0;
    for (int b : P.DG)
        metal += GetBranchFive(b) == 3 ? 1 : 0;
    if (metal == 4)
        return true;
    // Leaves out each pillar in turn, because the triple may be spread over any three of the four.
    for (int skip = 0; skip < 4; ++skip) {
        int trio[3], n = 0;
        for (int q = 0; q < 4; ++q)
            if (q != skip)
                trio[n++] = P.DG[q];
        if (GetBranchTripleCombineFive(trio[0], trio[1], trio[2]) == 3 && GetBranchFive(P.DG[skip]) == 3)
            return true;
    }
    return false;
}

void AccDayPillarGods(TVojFateBg &F, const TBgGodInput &In)
{
    const TBgPillars &P = In.P;
    const int day = P.FG[2];
    auto &row = F.God[RowDay];
    row[42] = ThreeWonders(P) ? 1 : 0;
    // Spirit 43 needs a month branch of the fire element. Day and hour pillars are tested
    // separately, so both rows can carry it.
    if (GetBranchFive(P.MonthDG()) == 1) {
        if (InList(kGoldenSpirit, day))
            row[43] = 1;
        // The hour pillar counts only on day stems 1 and 6, the two that leave remainder 1 when
        // divided by 5.
        if (InList(kGoldenSpirit, P.FG[3]) && P.DayTG() % 5 == 1)
            F.God[RowHour][43] = 1;
    }
    row[44] = InList(kFortune, day) ? 1 : 0;
    row[45] = InList(kSixElegances, day) ? 1 : 0;
    row[46] = InList(kKuiGang, day) ? 1 : 0;
    row[47] = InList(kTenSpirits, day) ? 1 : 0;
    row[48] = InList(kAdvancing, day) ? 1 : 0;
    // The season is checked first because it indexes the four-entry list; a value outside 0..3
    // gives no mark.
    row[49] = In.Season >= 0 && In.Season < 4 && day == kPardonBySeason[In.Season] ? 1 : 0;
    row[50] = InList(kYinYangSha, day) ? 1 : 0;
    row[51] = HangingSword(P) ? 1 : 0;
}

// Infant obstacles: keyed by the day branch (0..9), the month branch
// (10..21) or the day stem (22..30); present when the hour branch is one of
// the entries at the key. Obstacle 29's first table stands for the numbers
// 2, 5, 5, 8, 8, 3, 3, 11, 11, 2.
struct TBabyRule
{
    int Key;
    std::string_view Tables[4];
};
// The place in this list is the obstacle's number in BabyBad, so the order must stay as it is. An
// entry left out at the end would still compile, with empty tables, and its obstacle would never
// be present.
constexpr TBabyRule kBabyRules[BgBabyBadCount] = {
    {KeyDayBranch, {"5:7890;23416"}},
    {KeyDayBranch, {"456789:;0123"}},
    {KeyDayBranch, {":;0123456789"}},
    {KeyDayBranch, {"924924924924"}},
    {KeyDayBranch, {"761576157615", "974797479747"}},
    {KeyDayBranch, {"863586358635"}},
    {KeyDayBranch, {"351351351351", "9;79;79;79;7", "624624624624", "08:08:08:08:"}},
    {KeyDayBranch, {"378378378378"}},
    {KeyDayBranch, {"883888883883", "  :     :  :"}},
    {KeyDayBranch, {"068068068068"}},
    {KeyMonthBranch, {"355778844663", "4::7788;;994"}},
    {KeyMonthBranch, {"888888222222", "555;;;555;;;"}},
    {KeyMonthBranch, {"222333888:::", "222999888:::"}},
    {KeyMonthBranch, {"321654321654", "9870;:9870;:"}},
    {KeyMonthBranch, {"000:::888777", "999;;;444333", "666555111222"}},
    {KeyMonthBranch, {"222555888;;;"}},
    {KeyMonthBranch, {"13492;:56780"}},
    {KeyMonthBranch, {"333222555111", "444888;;;777"}},
    {KeyMonthBranch, {"111333;;;999", "111:::000999", "777111666222"}},
    {KeyMonthBranch, {"531531531531", ";97;97;97;97", "264264264264", "80:80:80:80:"}},
    {KeyMonthBranch, {"333222555000", ";;;666999888"}},
    {KeyMonthBranch, {"0129:;0129:;"}},
    {KeyDayStem, {"4619;4619;"}},
    {KeyDayStem, {"3611116033", "7:    :477", ";2    24;;"}},
    {KeyDayStem, {"3999900033", "7111144477", ";5555888;;"}},
    {KeyDayStem, {"02711;;33:"}},
    {KeyDayStem, {"27755  332", " 8866     "}},
    {KeyDayStem, {"2559966332", "077      0"}},
    {KeyDayStem, {"5990033665", ";::114477;", "2        2", "8        8"}},
    {KeyDayStem, {"2558833;;2", "   99     "}},
    {KeyDayStem, {"7::1177447"}},
};

} // namespace

// Gives the number stored for a key, or -1 when the key is outside the table or the place is
// blank. Characters are read by their distance from '0', so after '9' come ':' for 10 and ';' for
// 11. There is no upper limit here; the callers rely on the tables or test the result.
int BgRuleEntry(std::string_view Table, int Key)
{
    if (Key < 0 || Key >= static_cast<int>(Table.size()) || Table[Key] == ' ')
        return -1;
    const int value = Table[Key] - '0';
    return value >= 0 ? value : -1;
}

// Searches the three rule lists and returns a pointer to a constant entry, which stays valid
// throughout the run. Spirits worked out by other means, such as 6, 10 or 42, have no entry and
// give null.
const TBgGodRule *FindBgGodRule(int God)
{
    for (std::span<const TBgGodRule> rules :
         {std::span<const TBgGodRule>(kBranchRules), std::span<const TBgGodRule>(kMonthRules),
          std::span<const TBgGodRule>(kYearRules)})
        for (const TBgGodRule &rule : rules)
            if (rule.God == God)
                return &rule;
    return nullptr;
}

// Uses the same table choice as AccYearGods, so a caller sees the table the chart was marked from.
// A spirit without a year-branch rule gives an empty view, for which BgRuleEntry returns -1.
std::string_view BgYearRuleTable(int God, int IY, int Sex)
{
    const TBgGodRule *rule = FindBgGodRule(God);
    if (!rule || rule->Key != KeyYearBranch)
        return {};
    return YearTable(*rule, IY, Sex);
}

void AccBgGods(TVojFateBg &F, const TBgGodInput &In)
{
    // The whole grid is cleared first because the branch spirits are added up and the month and
    // year steps only ever write 1; marks from an earlier chart would otherwise remain.
    for (auto &row : F.God)
        row.fill(0);
    AccBranchGods(F, In);
    CopyBranchGods(F, In);
    AccMonthGods(F, In);
    AccYearGods(F, In);
    AccDayPillarGods(F, In);
}

void AccBgBabyBad(TVojFateBg &F, const TBgPillars &P)
{
    const int hour = P.DG[3];
    for (int k = 0; k < BgBabyBadCount; ++k) {
        const TBabyRule &rule = kBabyRules[k];
        // A rule keyed by neither the day branch nor the month branch is read by the day stem.
        const int key = rule.Key == KeyDayBranch ? P.DayDG() : (rule.Key == KeyMonthBranch ? P.MonthDG() : P.DayTG());
        F.BabyBad[k] = 0;
        for (std::string_view table : rule.Tables)
            if (!table.empty() && BgRuleEntry(table, key) == hour) {
                // One matching table is enough, so the result is 0 or 1 and not a count. Blank
                // entries read as -1 and match no hour branch.
                F.BabyBad[k] = 1;
                break;
            }
    }
}
