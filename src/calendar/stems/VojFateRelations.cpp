/*
 * Answers how stems and branches relate, by arithmetic on their codes where a rule is regular and
 * by constant tables where it is not. Pair functions give an element number or -1, and the trio
 * searches and text builders take such a function as an argument, so combinations and meetings
 * share one path. Hidden stems, ten stars and growth stages are separate lookups, and the named
 * tests at the end check several branches together. No function stores anything between calls.
 */
#include "calendar/stems/VojFateRelations.h"

#include "calendar/stems/VojFateConsts.h"
#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFateTables.h"
#include "foundation/text/VojFunc.h"

#include <cstdlib>

using namespace VojFateConsts;
namespace T = VojFateTables;

namespace {

bool IsBranchCode(int b)
{
    return b >= 0 && b < 12;
}

bool IsPair(int a, int b, int x, int y)
{
    return (a == x && b == y) || (a == y && b == x);
}

bool Contains(const int branches[4], int value)
{
    for (int i = 0; i < 4; ++i)
        if (branches[i] == value)
            return true;
    return false;
}

bool AllBranchCodes(const int branches[4])
{
    for (int i = 0; i < 4; ++i)
        if (!IsBranchCode(branches[i]))
            return false;
    return true;
}

using PairFive = int (*)(int, int);

// All three pairs must agree on one element. The pair functions passed in refuse equal or negative
// codes, so a repeated branch cannot complete a trio.
int TripleFive(PairFive pair, int a, int b, int c)
{
    const int five = pair(a, b);
    return five >= 0 && pair(b, c) == five && pair(a, c) == five ? five : -1;
}

// Tries a b c, then b c d, a c d and a b d, and the first trio found wins. A negative d stops the
// search after the first.
int FindTriple(PairFive pair, int a, int b, int c, int d)
{
    int five = TripleFive(pair, a, b, c);
    if (five >= 0 || d < 0)
        return five;
    if ((five = TripleFive(pair, b, c, d)) >= 0)
        return five;
    if ((five = TripleFive(pair, a, c, d)) >= 0)
        return five;
    return TripleFive(pair, a, b, d);
}

// Compares neighbours only, giving three characters for four branches and two when d is negative.
// Branches 1, 9, 5 give "44" as half combinations.
QString PairDigits(PairFive pair, bool skipSiYou, int a, int b, int c, int d)
{
    const int codes[4] = {a, b, c, d};
    const int pairs = d >= 0 ? 3 : 2;
    QString text;
    text.reserve(pairs);
    for (int i = 0; i < pairs; ++i) {
        const int x = codes[i], y = codes[i + 1];
        const int five = pair(x, y);
        // 巳 and 酉 of the metal trio are not shown as half combinations.
        const bool skipped = skipSiYou && (x == 6 || x == 10 || y == 6 || y == 10);
        text.append(five < 0 || skipped ? QChar(u'/') : QChar(u'0' + five));
    }
    return text;
}

// The hidden-stem digit of a three-character table entry: "-" is none.
int HiddenDigit(QStringView entry, int n)
{
    // n wraps at 3, and an entry too short for that position reads as no stem.
    if (n < 0 || n % 3 >= entry.size())
        return -1;
    const QChar c = entry[n % 3];
    return c.isDigit() ? c.digitValue() : -1;
}

} // namespace

int GetBranchSixCombine(int branch)
{
    // Partners add up to 3 modulo 12: 1 pairs with 2, 0 with 3, and 7 with 8.
    return (15 - branch) % 12;
}

int GetStemCombinePartner(int stem)
{
    // Stem 5 answers 10 and not 0, while 0 and 10 both lead back to 5.
    return stem < 6 ? stem + 5 : stem - 5;
}

void GetBranchMeetPartners(int branch, int &first, int &second)
{
    // Branches meet in runs of three from 0, and the remainder is the place in the run. The other
    // two come back in order, so branch 4 gives 3 and 5.
    switch (branch % 3) {
    case 0: first = (branch + 1) % 12, second = (branch + 2) % 12; break;
    case 1: first = (branch + 11) % 12, second = (branch + 1) % 12; break;
    default: first = (branch + 10) % 12, second = (branch + 11) % 12; break;
    }
}

void GetBranchPunishPartners(int branch, int &first, int &second)
{
    first = TableAt(T::PunishFirst, branch, -1);
    second = TableAt(T::PunishSecond, branch, -1);
}

int GetBranchDestroyPartner(int branch)
{
    return TableAt(T::DestroyPartner, branch, -1);
}

int GetBranchHarmPartner(int branch)
{
    // Partners add up to 9 modulo 12, the same rule that IsBranchHarm tests: 1 pairs with 8.
    return (21 - branch) % 12;
}

int GetYearKillBranch(int branch)
{
    return TableAt(T::YearKillBranch, branch % 4, -1);
}

int GetThreeKillQuarter(int branch)
{
    // Branches four apart belong to one trio, so 1, 5 and 9 all answer 2.
    return 3 - branch % 4;
}

int GetStemCombineFive(int a, int b)
{
    if (a < 0 || b < 0 || std::abs(a - b) != 5)
        return -1;
    // The codes differ by 5, so either one gives the same result: 1 and 6 both give 2.
    return (a + 1) % 5;
}

bool IsStemClash(int a, int b)
{
    return std::abs(WrapIndex(10, a) - WrapIndex(10, b)) == 6;
}

int GetBranchSixCombineFive(int a, int b)
{
    // Only a needs a range check, because b must equal a partner that is already 0..11.
    if (!IsBranchCode(a) || GetBranchSixCombine(a) != b)
        return -1;
    return T::SixCombineFive[a];
}

int GetBranchHalfCombineFive(int a, int b)
{
    if (a < 0 || b < 0 || a % 4 != b % 4 || a == b)
        return -1;
    // Trio remainders 0, 1, 2, 3 become elements 0, 4, 3, 1. Element 2, earth, has no trio, so
    // values from 2 up move on by one.
    const int x = (4 - a % 4) % 4;
    return x >= 2 ? x + 1 : x;
}

bool IsBranchCombine(int a, int b)
{
    return GetBranchSixCombineFive(a, b) >= 0 || GetBranchHalfCombineFive(a, b) >= 0;
}

// These are the two outer members of each trio without its middle branch, which would be 1, 10, 4
// or 7. GetBranchHalfCombineFive accepts these pairs too.
bool IsBranchArchCombine(int a, int b)
{
    return IsPair(a, b, 9, 5) || IsPair(a, b, 6, 2) || IsPair(a, b, 0, 8) || IsPair(a, b, 3, 11);
}

int GetBranchHiddenCombineFive(int a, int b)
{
    if (IsPair(a, b, 0, 7))
        return 0;
    if (IsPair(a, b, 2, 3))
        return 2;
    if (IsPair(a, b, 4, 9))
        return 3;
    return -1;
}

bool IsBranchClash(int a, int b)
{
    // Equal remainders mean the codes are six apart, as 1 and 7 are; the same branch twice has to
    // be excluded.
    return a % 6 == b % 6 && a != b;
}

bool IsBranchPunish(int a, int b, bool allowSiShen)
{
    // 亥 辰 午 酉 punish themselves; 子卯; 丑未戌; 寅巳 (and 巳申 when allowed).
    if (a == b)
        return a == 0 || a == 5 || a == 7 || a == 10;
    // Order does not matter in any pair. 9 and 6 also form a six combination, and count as a
    // punishment only when the caller allows it.
    return IsPair(a, b, 1, 4) || IsPair(a, b, 2, 8) || IsPair(a, b, 3, 9) || IsPair(a, b, 6, 3) ||
           IsPair(a, b, 8, 11) || IsPair(a, b, 11, 2) || (allowSiShen && IsPair(a, b, 9, 6));
}

int GetBranchTriplePunish(int a, int b, int c)
{
    // Two links are enough, since a branch of either group punishes only members of its own group.
    // The 9 and 6 pair must be allowed here, or 3, 9, 6 would fail while 6, 3, 9 passed.
    if (a == b || b == c || a == c || !IsBranchPunish(a, b, true) || !IsBranchPunish(b, c, true))
        return -1;
    if (a == 3 || a == 6 || a == 9)
        return 0;
    if (a == 2 || a == 8 || a == 11)
        return 1;
    return -1;
}

bool IsBranchDestroy(int a, int b)
{
    // Odd branches look three back and even ones three forward. Branches three apart differ in
    // parity, so the answer is the same both ways: 1 and 10 give 3 from either side.
    return ((a % 2 != 0) ? a - b + 12 : b - a + 12) % 12 == 3;
}

bool IsBranchHarm(int a, int b)
{
    return (a + b) % 12 == 9;
}

int GetBranchMeetFive(int a, int b)
{
    if (a < 0 || b < 0 || a / 3 != b / 3 || a == b)
        return -1;
    // Runs 0, 1, 2, 3 give 4, 0, 1, 2, and the last becomes 3 because earth has no run of its own.
    const int x = (a / 3 + 4) % 5;
    return x == 2 ? 3 : x;
}

int GetBranchTripleCombineFive(int a, int b, int c)
{
    return TripleFive(GetBranchHalfCombineFive, a, b, c);
}

int FindBranchTripleCombine(int a, int b, int c, int d)
{
    return FindTriple(GetBranchHalfCombineFive, a, b, c, d);
}

int GetBranchTripleMeetFive(int a, int b, int c)
{
    return TripleFive(GetBranchMeetFive, a, b, c);
}

int FindBranchTripleMeet(int a, int b, int c, int d)
{
    return FindTriple(GetBranchMeetFive, a, b, c, d);
}

QString BuildHalfCombineText(int a, int b, int c, int d)
{
    return PairDigits(GetBranchHalfCombineFive, true, a, b, c, d);
}

QString BuildMeetText(int a, int b, int c, int d)
{
    return PairDigits(GetBranchMeetFive, false, a, b, c, d);
}

int GetHiddenStem(int branch, int n)
{
    if (branch < 0 || n < 0)
        return -1;
    const int stem = DigitAt(T::HiddenStemText[branch % 12], n % 3);
    return stem < 0 ? -1 : stem; // "-" is none
}

int GetHiddenStemShown(int branch, int n)
{
    return GetHiddenStemShown(*HiddenStemShownTable(), branch, n);
}

int GetHiddenStemShown(const VojFateConsts::THiddenStemTable &Table, int branch, int n)
{
    if (branch < 0)
        return -1;
    return HiddenDigit(Table[branch % 12], n);
}

int GetHiddenStemFixed(int branch, int n)
{
    // Codes are not wrapped here as in GetHiddenStem: in this flat table an n of 3 would read the
    // next branch's stem.
    if (!IsBranchCode(branch) || n < 0 || n > 2)
        return -1;
    return T::HiddenStemFixed[branch * 3 + n];
}

int GetHiddenStemTenths(int branch, int n)
{
    if (branch < 0 || n < 0)
        return -1;
    return DigitAt(T::HiddenStemTenths[branch % 12], n % 3);
}

int GetHiddenStemPercent(int branch, int n)
{
    if (!IsBranchCode(branch))
        return -1;
    // The row is chosen by how many stems the branch has, and each row adds up to 100. A position
    // past the count gives 0, while a bad branch gives -1.
    static constexpr int kPercent[3][3] = {{100, 0, 0}, {70, 30, 0}, {60, 25, 15}};
    const int count = T::HiddenStemCount[branch];
    return n >= 0 && n < count ? kPercent[count - 1][n] : 0;
}

int GetTenStar(int dayStem, int stem)
{
    if (dayStem < 0 || stem < 0)
        return -1;
    const int d = dayStem % 10, s = stem % 10;
    // The same stem gives 1. An odd stem seen from an even day needs two more, so that day 2 with
    // stem 1 gives 14 - 2 = 12, star 2, just as day 1 with stem 2 does.
    return (s % 2 == 1 && d % 2 == 0) ? (s - d + 13) % 10 : (s - d + 11) % 10;
}

int GetTenStarType(int star)
{
    if (star < 0)
        return -1;
    // Puts the stars in pairs, 1 and 2 as type 1 up to 7 and 8 as type 4. The second term brings
    // star 9 back to type 0, beside star 0.
    return (star + 1) / 2 - ((star + 1) / 10) * 5;
}

int GetTenStarStem(int dayStem, int star)
{
    if (dayStem < 0 || star < 0)
        return -1;
    // Inverse of GetTenStar: day 2 with star 2 gives 11 % 10 = stem 1.
    return (dayStem % 2 == 0 && star % 2 == 0) ? (dayStem + star + 7) % 10 : (dayStem + star + 9) % 10;
}

int GetTenStarFive(int dayStem, int star)
{
    const int stem = GetTenStarStem(dayStem, star);
    return stem < 0 ? -1 : GetStemFive(stem);
}

int IsTenStarDrain(int star)
{
    // Stars 9, 0, 1 and 2 give 0 and 3 to 8 give 1; a negative star also gives 0.
    return star < 3 || star == 9 ? 0 : 1;
}

// Modes 1 and 2 go by element, taken from the stem when five is negative, and differ only in the
// offset table. Any other mode goes by the stem alone.
int GetLive12Stage(int five, int stem, int branch, int mode)
{
    if (mode == 1 || mode == 2) {
        if (five < 0)
            five = stem < 0 ? -1 : GetStemFive(stem);
        const int offset = TableAt(mode == 1 ? T::GrowthFireEarthOffset : T::GrowthWaterEarthOffset, five, -1);
        // The branch equal to the offset is stage 1, the next is 2, and the one before is 0.
        return offset < 0 ? -1 : (branch + 13 - offset) % 12;
    }
    const int offset = TableAt(T::GrowthStemOffset, stem, -1);
    if (offset < 0)
        return -1;
    // Stages rise with the branch for odd stems and fall for even ones.
    return stem % 2 == 1 ? (offset + branch - 1) % 12 : (offset - branch + 13) % 12;
}

int GetStemProsperityBranch(int stem)
{
    return DigitAt(T::ProsperityBranch, stem);
}

bool IsHeavenlyNoble(int stem, int branch)
{
    if (stem < 0 || branch < 0)
        return false;
    const int s = stem % 10, b = branch % 12;
    return DigitAt(T::FirstNobleBranch, s) == b || DigitAt(T::SecondNobleBranch, s) == b;
}

bool IsCrossedNoble(int pillarA, int pillarB)
{
    // Both directions must hold: each pillar's stem has its noble in the other pillar's branch.
    return IsHeavenlyNoble(pillarA % 10, pillarB % 12) && IsHeavenlyNoble(pillarB % 10, pillarA % 12);
}

bool HasArrowBlade(int stem, const int branches[4])
{
    // By stem from 癸: the two branches that must both be present.
    static constexpr int kFirst[10] = {2, 4, 5, 1, 2, 1, 2, 4, 5, 1};
    // Each second branch is the first plus 6, so the blade always needs a clashing pair. The stem
    // is not wrapped, and one invalid branch rejects the whole set.
    static constexpr int kSecond[10] = {8, 10, 11, 7, 8, 7, 8, 10, 11, 7};
    if (stem < 0 || stem > 9 || !AllBranchCodes(branches))
        return false;
    return Contains(branches, kFirst[stem]) && Contains(branches, kSecond[stem]);
}

bool HasReturningTributeKill(int branch, const int branches[4])
{
    if (!AllBranchCodes(branches))
        return false;
    const int *trio = nullptr;
    // 未 takes 申子辰, 丑 寅午戌, 辰 巳酉丑, 戌 亥卯未.
    static constexpr int kGoat[3] = {9, 1, 5}, kOx[3] = {3, 7, 11}, kDragon[3] = {6, 10, 2}, kDog[3] = {0, 4, 8};
    switch (branch) {
    case 8: trio = kGoat; break;
    case 2: trio = kOx; break;
    case 5: trio = kDragon; break;
    case 11: trio = kDog; break;
    default: return false;
    }
    // All three members must be present, in any order; the fourth branch is free.
    return Contains(branches, trio[0]) && Contains(branches, trio[1]) && Contains(branches, trio[2]);
}
