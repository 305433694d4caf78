// Relations, hidden stems, ten stars, growth stages and nobles.
#include "calendar/stems/VojFateRelations.h"

#include "calendar/stems/VojFateConsts.h"
#include "calendar/stems/VojFateFunc.h"

#include <gtest/gtest.h>

namespace {

// Branch codes are remainders of twelve: 子 is 1, 丑 is 2 and so on to 戌 at 11, with 亥 as 0. Each
// partner lookup is played against the yes-or-no test of the same relation, so the two cannot
// drift apart.
TEST(BranchPartners, TablesAgreeWithTheirTests)
{
    for (int b = 0; b < 12; ++b) {
        const int six = GetBranchSixCombine(b);
        // The six-combination must be its own inverse: 子 (1) leads to 丑 (2), and 丑 leads back to
        // 子.
        EXPECT_EQ(GetBranchSixCombine(six), b) << b;
        EXPECT_GE(GetBranchSixCombineFive(b, six), 0) << b;
        EXPECT_EQ(GetBranchSixCombineFive(b, six), GetBranchSixCombineFive(six, b)) << b;
        EXPECT_TRUE(IsBranchHarm(b, GetBranchHarmPartner(b))) << b;
        EXPECT_TRUE(IsBranchDestroy(b, GetBranchDestroyPartner(b))) << b;
        EXPECT_TRUE(IsBranchDestroy(GetBranchDestroyPartner(b), b)) << b;
        // Counting over all twelve branches shows that the opposite branch clashes and no other
        // does. For 申 (9) that is (9 + 6) % 12 = 3, 寅.
        int clashes = 0;
        for (int o = 0; o < 12; ++o)
            clashes += IsBranchClash(b, o) ? 1 : 0;
        EXPECT_EQ(clashes, 1);
        EXPECT_TRUE(IsBranchClash(b, (b + 6) % 12));
        int first, second;
        GetBranchPunishPartners(b, first, second);
        // The first partner must already punish with the flag false. A second partner is optional,
        // negative when there is none, and is tested with the flag true. As 巳 (6) does not punish
        // 申 (9) with the flag false, 申 cannot be the first partner of 巳.
        EXPECT_TRUE(IsBranchPunish(b, first, false)) << b;
        if (second >= 0) {
            EXPECT_TRUE(IsBranchPunish(b, second, true)) << b;
        }
        GetBranchMeetPartners(b, first, second);
        EXPECT_GE(GetBranchTripleMeetFive(b, first, second), 0) << b;
        // An earth branch closes a season and takes the element of that season, not its own, so
        // the expected element is read one branch earlier. Adding 11 steps back without going
        // negative: 丑 gives (2 + 11) % 12 = 1, 子, which is water.
        EXPECT_EQ(GetBranchTripleMeetFive(b, first, second),
                  GetBranchFive(b == 2 || b == 5 || b == 8 || b == 11 ? (b + 11) % 12 : b));
    }
    EXPECT_EQ(GetBranchSixCombineFive(1, 2), 2); // 子丑 earth
    EXPECT_EQ(GetBranchSixCombineFive(7, 8), 1); // 午未 fire
    EXPECT_EQ(GetBranchSixCombineFive(1, 3), -1);
    EXPECT_EQ(GetBranchSixCombineFive(12, 3), -1); // unreduced code: rejected, no read outside
    // Both start at 0, itself a valid branch, so the -1 found afterwards shows that the call wrote
    // both outputs even for a rejected code.
    int first = 0, second = 0;
    GetBranchPunishPartners(12, first, second);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(second, -1);
    EXPECT_EQ(GetBranchDestroyPartner(-1), -1);
    EXPECT_EQ(GetYearKillBranch(1), 8); // 申子辰 kill in the south, ending at 未
    EXPECT_EQ(GetThreeKillQuarter(4), 3);
    EXPECT_EQ(GetThreeKillQuarter(1), 2);
    // Partners come back as 1 to 10, so 癸 is accepted as 0 but returned as 10. Reduce the result
    // by ten before comparing it with a 0 to 9 stem code.
    EXPECT_EQ(GetStemCombinePartner(0), 5);
    EXPECT_EQ(GetStemCombinePartner(5), 10);
    EXPECT_EQ(GetStemCombinePartner(7), 2);
}

TEST(StemRelations, CombinationsAndClashes)
{
    // 癸 may be given as 0 or as 10 here, and both spellings must yield fire with 戊 (5).
    EXPECT_EQ(GetStemCombineFive(5, 0), 1);
    EXPECT_EQ(GetStemCombineFive(5, 10), 1);
    EXPECT_EQ(GetStemCombineFive(1, 6), 2); // 甲己 earth
    EXPECT_EQ(GetStemCombineFive(2, 7), 3); // 乙庚 metal
    EXPECT_EQ(GetStemCombineFive(3, 8), 4); // 丙辛 water
    EXPECT_EQ(GetStemCombineFive(9, 4), 0); // 丁壬 wood
    EXPECT_EQ(GetStemCombineFive(1, 1), -1);
    // The codes -5 and 0 lie five apart, as true pairs such as 1 and 6 do, so the distance alone
    // is not enough and a negative code has to be rejected.
    EXPECT_EQ(GetStemCombineFive(-5, 0), -1);
    EXPECT_TRUE(IsStemClash(1, 7));
    // Clashing stems stand six apart. 癸 counts as 10 for this purpose, and 10 - 4 = 6 just as 7 -
    // 1 = 6.
    EXPECT_TRUE(IsStemClash(0, 4)); // 丁癸
    EXPECT_FALSE(IsStemClash(5, 1));
    for (int s = 0; s < 10; ++s)
        EXPECT_FALSE(IsStemClash(5, s) || IsStemClash(6, s)) << s; // 戊己 clash nothing
}

TEST(BranchRelations, TriosAndPairs)
{
    EXPECT_EQ(GetBranchHalfCombineFive(1, 5), 4);
    EXPECT_EQ(GetBranchHalfCombineFive(1, 1), -1);
    // The members of a trio lie four branches apart and share a remainder of four: 0, 4, 8 leave 0
    // and 9, 1, 5 leave 1. Replacing 5 by 6 breaks this and gives -1.
    EXPECT_EQ(GetBranchTripleCombineFive(0, 4, 8), 0);
    EXPECT_EQ(GetBranchTripleCombineFive(3, 7, 11), 1);
    EXPECT_EQ(GetBranchTripleCombineFive(6, 10, 2), 3);
    EXPECT_EQ(GetBranchTripleCombineFive(9, 1, 5), 4);
    EXPECT_EQ(GetBranchTripleCombineFive(9, 1, 6), -1);
    // The search takes four branches and accepts a trio among any three of them shown here: the
    // leading 1 does not disturb 寅午戌. With -1 in the last place the trio lacks 戌 and nothing is
    // found.
    EXPECT_EQ(FindBranchTripleCombine(1, 3, 7, 11), 1);
    EXPECT_EQ(FindBranchTripleCombine(1, 3, 7, -1), -1);
    EXPECT_EQ(FindBranchTripleMeet(7, 6, 1, 8), 1); // 巳午未 among a, b, d
    // 申 and 戌 meet although 酉 between them is absent. 丑 and 寅 are neighbours but belong to
    // different seasons, so adjacency is not the rule.
    EXPECT_EQ(GetBranchMeetFive(9, 11), 3);
    EXPECT_EQ(GetBranchMeetFive(2, 3), -1);
    EXPECT_EQ(BuildHalfCombineText(6, 10, 2, -1), QStringLiteral("//"));
    // With -1 as the fourth branch the text has two characters instead of three. Both are the
    // element code 4, water, since 子, 丑 and 亥 belong to the same season.
    EXPECT_EQ(BuildMeetText(1, 2, 0, -1), QStringLiteral("44"));
    // The characters follow the neighbouring pairs: 申子 gives 4, 子辰 gives 4, and 辰寅 shares no trio
    // and gives a slash.
    EXPECT_EQ(BuildHalfCombineText(9, 1, 5, 3), QStringLiteral("44/"));
    // Two relations count as combining: 寅 with 亥 is a six-combination, 寅 with 午 is part of a trio.
    // 寅 with 卯 is neither.
    EXPECT_TRUE(IsBranchCombine(3, 0));
    EXPECT_TRUE(IsBranchCombine(3, 7));
    EXPECT_FALSE(IsBranchCombine(3, 4));
    // An arch is the two ends of a trio without its middle branch. 子 is the middle of 申子辰, so 子
    // with 辰 is a half combination but no arch.
    EXPECT_TRUE(IsBranchArchCombine(5, 9));
    EXPECT_TRUE(IsBranchArchCombine(11, 3));
    EXPECT_FALSE(IsBranchArchCombine(1, 5));
    // The result agrees with the combination of the main hidden stems: 午 holds 丁 (4) and 亥 holds 壬
    // (9), which make wood.
    EXPECT_EQ(GetBranchHiddenCombineFive(7, 0), 0);
    EXPECT_EQ(GetBranchHiddenCombineFive(9, 4), 3);
    EXPECT_EQ(GetBranchHiddenCombineFive(0, 3), -1);
}

TEST(BranchRelations, Punishments)
{
    // The flag widens the test: 巳 with 申 passes only when it is true, while 寅 with 申 needs no
    // flag. A branch paired with itself depends on the branch, as 午 passes and 子 does not.
    EXPECT_FALSE(IsBranchPunish(6, 9, false));
    EXPECT_TRUE(IsBranchPunish(6, 9, true));
    EXPECT_TRUE(IsBranchPunish(3, 9, false));
    EXPECT_TRUE(IsBranchPunish(7, 7, false));
    EXPECT_FALSE(IsBranchPunish(1, 1, false));
    EXPECT_EQ(GetBranchTriplePunish(3, 6, 9), 0);
    EXPECT_EQ(GetBranchTriplePunish(2, 11, 8), 1);
    // Three different members are required, so a repeated 寅 does not stand in for the missing 巳.
    EXPECT_EQ(GetBranchTriplePunish(3, 3, 9), -1);
    EXPECT_EQ(GetBranchTriplePunish(1, 4, 1), -1);
}

TEST(HiddenStems, TablesAreConsistent)
{
    for (int b = 0; b < 12; ++b) {
        // The main hidden stem carries the branch's own element.
        EXPECT_EQ(GetStemFive(GetHiddenStem(b, 0)), GetBranchFive(b)) << b;
        // The weights must total ten even where a branch has fewer than three stems. 子 has all ten
        // on its first stem, so its empty places together have to add 0.
        int tenths = 0, count = 0;
        for (int n = 0; n < 3; ++n) {
            tenths += GetHiddenStemTenths(b, n);
            count += GetHiddenStem(b, n) >= 0 ? 1 : 0;
            const int fixed = GetHiddenStemFixed(b, n);
            if (fixed >= 0) {
                EXPECT_TRUE(fixed == GetHiddenStem(b, 0) || fixed == GetHiddenStem(b, 1) ||
                            fixed == GetHiddenStem(b, 2))
                    << b;
            }
            // This holds only while the shown table has its default contents, so a test that
            // changes that table has to reset it.
            EXPECT_EQ(GetHiddenStemShown(b, n), GetHiddenStem(b, n));
        }
        EXPECT_EQ(tenths, 10) << b;
        EXPECT_EQ(GetHiddenStemPercent(b, 0) + GetHiddenStemPercent(b, 1) + GetHiddenStemPercent(b, 2), 100) << b;
        // The last stem present must carry weight. Using count - 1 as its place assumes that stems
        // fill the places from 0 without gaps.
        EXPECT_EQ(GetHiddenStemPercent(b, count - 1) > 0, true) << b;
    }
    EXPECT_EQ(GetHiddenStem(3, 2), 5);
    EXPECT_EQ(GetHiddenStem(1, 1), -1);
    EXPECT_EQ(GetHiddenStem(15, 0), 1); // reduced: 寅
    EXPECT_EQ(GetHiddenStemFixed(3, 2), -1);
    // This lookup does not reduce its branch: 12 is refused, whereas GetHiddenStem takes 15 as 寅.
    EXPECT_EQ(GetHiddenStemFixed(12, 0), -1);
    EXPECT_EQ(GetHiddenStemTenths(1, 0), 10);
    EXPECT_EQ(GetHiddenStemPercent(7, 1), 30);
    // A place beyond the third weighs 0, but a branch outside the table is an error and gives -1.
    EXPECT_EQ(GetHiddenStemPercent(7, 3), 0);
    EXPECT_EQ(GetHiddenStemPercent(-1, 0), -1);
}

TEST(HiddenStems, ShownTableFollowsTheUserChoice)
{
    // A copy is edited and then installed, because the shown table is shared by the whole process.
    // An entry holds up to three stem digits, with a dash for a place left out.
    VojFateConsts::THiddenStemTable table = *VojFateConsts::HiddenStemShownTable();
    table[7] = QStringLiteral("4--"); // 午 shown with 丁 only
    VojFateConsts::SetHiddenStemShown(table);
    EXPECT_EQ(GetHiddenStemShown(7, 0), 4);
    EXPECT_EQ(GetHiddenStemShown(7, 1), -1);
    EXPECT_EQ(GetHiddenStem(7, 1), 6);
    table[7] = QString(); // a short entry reads as none
    VojFateConsts::SetHiddenStemShown(table);
    EXPECT_EQ(GetHiddenStemShown(7, 0), -1);
    VojFateConsts::ResetHiddenStemShown();
    EXPECT_EQ(GetHiddenStemShown(7, 1), 6);
}

// The ten stars from first principles: the element relation of the two
// stems and whether their polarities agree.
int ClassicTenStar(int day, int stem)
{
    const int d = GetStemFive(day), s = GetStemFive(stem);
    // 癸 as 0 is even like 10, so comparing parities works for 0 to 9. Day 乙 (2) and stem 丙 (3)
    // differ in parity and wood produces fire, which gives star 4.
    const bool same = day % 2 == stem % 2;
    if (d == s)
        return same ? 1 : 2; // 比肩, 劫財
    if (GetProducedFive(d) == s)
        return same ? 3 : 4; // 食神, 傷官
    if (GetOvercomeFive(d) == s)
        return same ? 5 : 6; // 偏財, 正財
    if (GetOvercomeFive(s) == d)
        return same ? 7 : 8; // 七殺, 正官
    return same ? 9 : 0;     // 偏印, 正印
}

TEST(TenStars, MatchTheClassicRuleAndInvert)
{
    for (int d = 0; d < 10; ++d) {
        for (int s = 0; s < 10; ++s) {
            const int star = GetTenStar(d, s);
            EXPECT_EQ(star, ClassicTenStar(d, s)) << d << " " << s;
            // For a given day stem every star belongs to exactly one stem, so the lookup must run
            // backwards without loss.
            EXPECT_EQ(GetTenStarStem(d, star), s) << d << " " << s;
            EXPECT_EQ(GetTenStarFive(d, star), GetStemFive(s));
        }
    }
    EXPECT_EQ(GetTenStar(1, 0), 0);
    EXPECT_EQ(GetTenStar(2, 3), 4);
    EXPECT_EQ(GetTenStar(2, 9), 0);
    EXPECT_EQ(GetTenStarStem(2, 0), 9);
    EXPECT_EQ(GetTenStarStem(1, 0), 0);
    EXPECT_EQ(GetTenStar(-1, 3), -1);
    // The stars form five pairs, and the pair of 偏印 and 正印 wraps around the end: 9 and 0 both have
    // type 0.
    const int types[10] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 0};
    for (int t = 0; t < 10; ++t) {
        EXPECT_EQ(GetTenStarType(t), types[t]) << t;
        EXPECT_EQ(IsTenStarDrain(t), (t < 3 || t == 9) ? 0 : 1);
    }
    EXPECT_EQ(GetTenStarType(-1), -1);
}

TEST(GrowthStages, BirthAtClassicBranches)
{
    // stem -> branch of 長生: 癸卯 甲亥 乙午 丙寅 丁酉 戊寅 己酉 庚巳 辛子 壬申
    const int birth[10] = {4, 0, 7, 3, 10, 3, 10, 6, 1, 9};
    for (int s = 0; s < 10; ++s) {
        EXPECT_EQ(GetLive12Stage(-1, s, birth[s], 0), 1) << s;
        // Twelve calls have to fill twelve flags, so no stage may occur twice.
        bool seen[12] = {};
        for (int b = 0; b < 12; ++b)
            seen[GetLive12Stage(-1, s, b, 0)] = true;
        for (bool stage : seen)
            EXPECT_TRUE(stage) << s; // every stage once around the twelve branches
        // Yang stems run forward: the next branch is the next stage.
        const int step = s % 2 == 1 ? 1 : 11;
        EXPECT_EQ(GetLive12Stage(-1, s, (birth[s] + 1) % 12, 0), (1 + step) % 12) << s;
    }
    // The two element modes differ for earth alone: mode 1 starts it at 寅 with fire, mode 2 at 申
    // with water. The stem argument stays 0 throughout, so a given element takes precedence over
    // it.
    const int elementBirth1[5] = {0, 3, 3, 6, 9}, elementBirth2[5] = {0, 3, 9, 6, 9};
    for (int e = 0; e < 5; ++e) {
        EXPECT_EQ(GetLive12Stage(e, 0, elementBirth1[e], 1), 1) << e;
        EXPECT_EQ(GetLive12Stage(e, 0, elementBirth2[e], 2), 1) << e;
    }
    EXPECT_EQ(GetLive12Stage(-1, 2, 7, 0), 1);
    EXPECT_EQ(GetLive12Stage(2, 0, 9, 2), 1);
    EXPECT_EQ(GetLive12Stage(2, 0, 3, 1), 1);
    EXPECT_EQ(GetLive12Stage(-1, 1, 0, 1), 1);   // by the stem's element: wood at 亥
    EXPECT_EQ(GetLive12Stage(-1, 10, 0, 0), -1); // unreduced stem outside the table
}

TEST(NamedTests, NoblesProsperityAndKills)
{
    const int prosperity[10] = {1, 3, 4, 6, 7, 6, 7, 9, 10, 0};
    for (int s = 0; s < 10; ++s)
        EXPECT_EQ(GetStemProsperityBranch(s), prosperity[s]) << s;
    // The stem is not reduced here, so 10 is refused rather than read as 癸.
    EXPECT_EQ(GetStemProsperityBranch(10), -1);

    const struct
    {
        int stem;
        int b1, b2;
    } nobles[] = {
        {1, 2, 8}, {5, 2, 8}, {7, 2, 8}, {2, 1, 9}, {6, 1, 9}, {3, 10, 0}, {4, 10, 0}, {9, 4, 6}, {0, 4, 6}, {8, 3, 7},
    };
    // The count rules out surplus nobles, which checking the two expected branches alone would
    // miss.
    for (const auto &n : nobles) {
        int count = 0;
        for (int b = 0; b < 12; ++b)
            count += IsHeavenlyNoble(n.stem, b) ? 1 : 0;
        EXPECT_EQ(count, 2) << n.stem;
        EXPECT_TRUE(IsHeavenlyNoble(n.stem, n.b1) && IsHeavenlyNoble(n.stem, n.b2)) << n.stem;
    }
    // All 3600 ordered pairs are compared, and ASSERT stops at the first asymmetric one instead of
    // flooding the output.
    for (int a = 0; a < 60; ++a)
        for (int b = 0; b < 60; ++b)
            ASSERT_EQ(IsCrossedNoble(a, b), IsCrossedNoble(b, a)) << a << " " << b;
    // 甲午 and 辛未: 未 is a noble of 甲 and 午 a noble of 辛.
    EXPECT_TRUE(IsCrossedNoble(GetPillarNumber(1, 7), GetPillarNumber(8, 8)));
    // 未 is still a noble of 甲, but 子 is none of 辛. One direction is not enough.
    EXPECT_FALSE(IsCrossedNoble(GetPillarNumber(1, 1), GetPillarNumber(8, 8)));
}

TEST(NamedTests, ArrowBladeAndReturningTribute)
{
    const int withMaoYou[4] = {4, 1, 10, 7};
    EXPECT_TRUE(HasArrowBlade(1, withMaoYou));
    EXPECT_TRUE(HasArrowBlade(7, withMaoYou));
    EXPECT_FALSE(HasArrowBlade(2, withMaoYou));
    const int withZiWu[4] = {1, 7, 1, 1};
    EXPECT_TRUE(HasArrowBlade(3, withZiWu));
    EXPECT_TRUE(HasArrowBlade(9, withZiWu));
    // 子 and 午 are both present, yet the code 12 makes the whole set invalid.
    const int bad[4] = {1, 7, 12, 1};
    EXPECT_FALSE(HasArrowBlade(3, bad));
    EXPECT_FALSE(HasArrowBlade(10, withZiWu));
    // 申, 子 and 辰 are complete, and the extra 亥 does no harm. The branch they strike is 未 (8), the
    // one GetYearKillBranch gives for 子.
    const int shenZiChen[4] = {9, 1, 5, 0};
    EXPECT_TRUE(HasReturningTributeKill(8, shenZiChen));
    EXPECT_FALSE(HasReturningTributeKill(2, shenZiChen));
    EXPECT_FALSE(HasReturningTributeKill(1, shenZiChen));
}

} // namespace
