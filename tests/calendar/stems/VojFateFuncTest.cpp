// Stem, branch, element, sixty-cycle and double-hour arithmetic.
#include "calendar/stems/VojFateFunc.h"

#include "calendar/stems/TermsLoaded.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Checks the integer arithmetic behind stems, branches, elements, the sixty-cycle and double
// hours. Numbers are cyclic with the last member as 0: 癸 is stem 0, 亥 branch 0 and 癸亥 pillar 0.
// Tests compare functions with known values, and several also loop over a whole cycle to check a
// round trip or a rule that ties two functions together. Tests that read names use the TermsLoaded
// fixture, which fills the term table before they run.
TEST(Elements, StemsAndBranches)
{
    // stem 0..9: 癸 water, 甲乙 wood, 丙丁 fire, 戊己 earth, 庚辛 metal, 壬 water
    const int stemFive[10] = {4, 0, 0, 1, 1, 2, 2, 3, 3, 4};
    for (int s = 0; s < 10; ++s)
        EXPECT_EQ(GetStemFive(s), stemFive[s]) << s;
    EXPECT_EQ(GetStemFive(10), 4); // 癸 as 10 after WrapIndex
    const int branchFive[12] = {4, 4, 2, 0, 0, 2, 1, 1, 2, 3, 3, 2};
    for (int b = 0; b < 12; ++b)
        EXPECT_EQ(GetBranchFive(b), branchFive[b]) << b;
    // Branch 13 wraps to 1, 子, while -1 is refused; wrapping it would give 11, 戌, and earth.
    EXPECT_EQ(GetBranchFive(13), 4);
    EXPECT_EQ(GetBranchFive(-1), -1); // no table read outside
    EXPECT_EQ(GetYinYang(1), 1);
    EXPECT_TRUE(IsYinYangMatch(0, 10));
    EXPECT_FALSE(IsYinYangMatch(1, 10));
}

TEST(Elements, CycleSteps)
{
    // Elements run wood 0, fire 1, earth 2, metal 3, water 4. Each produces the next and overcomes
    // the one after that, modulo 5.
    for (int e = 0; e < 5; ++e) {
        EXPECT_EQ(GetProducingFive(GetProducedFive(e)), e);
        EXPECT_EQ(GetOvercomingFive(GetOvercomeFive(e)), e);
        EXPECT_EQ(GetFiveRelation(e, GetProducedFive(e)), 0);
        EXPECT_EQ(GetFiveRelation(e, GetOvercomeFive(e)), 1);
        EXPECT_EQ(GetFiveRelation(e, e), 2);
        // The plain relation sees what the first element does to the second; the mutual one looks
        // both ways, so the pair 0 and 4 gives -1 in one and 0 in the other.
        EXPECT_EQ(GetFiveRelation(e, GetProducingFive(e)), -1);
        EXPECT_EQ(GetFiveMutualRelation(e, GetProducingFive(e)), 0);
        EXPECT_EQ(GetFiveMutualRelation(e, GetOvercomingFive(e)), 1);
    }
    EXPECT_EQ(GetProducedFive(4), 0); // water produces wood
    EXPECT_EQ(GetOvercomeFive(3), 0); // metal overcomes wood
    EXPECT_EQ(GetProducedFive(-1), NoFive);
    EXPECT_EQ(GetOvercomingFive(-3), NoFive);
    EXPECT_EQ(GetFiveRelation(-1, 0), -1);
    EXPECT_EQ(GetFiveRelation(-1, NoFive), -1);
    EXPECT_EQ(GetFiveMutualRelation(-1, -1), -1);
    EXPECT_EQ(GetFiveRelation(0, 4), -1);
    EXPECT_EQ(GetFiveMutualRelation(0, 4), 0);
}

TEST(Elements, NumberFiveByMode)
{
    // The mode 0 rows fit the last digit read as a stem: 21 gives 1, wood, and 10 gives 0, water.
    // Mode 1 gives water for the same 21 and earth for both 5 and 10.
    const struct
    {
        int n, mode, five;
    } rows[] = {
        {21, 2, 4}, {21, 0, 0}, {21, 1, 4}, {10, 0, 4}, {5, 1, 2},
        {10, 1, 2}, {8, 1, 0},  {3, 2, 0},  {7, 9, 3},  {-1, 0, -1},
    };
    for (const auto &r : rows)
        EXPECT_EQ(GetNumberFive(r.n, static_cast<std::uint8_t>(r.mode)), r.five) << r.n << " mode " << r.mode;
}

TEST(Pillars, NumbersOfStemAndBranch)
{
    EXPECT_EQ(GetPillarNumber(1, 1), 1);
    EXPECT_EQ(GetPillarNumber(0, 0), 0);
    EXPECT_EQ(GetPillarNumber(9, 1), 49);
    EXPECT_EQ(GetPillarNumber(0, 2), 50);
    EXPECT_EQ(GetPillarNumber(1, 11), 11);
    EXPECT_EQ(GetPillarNumber(10, 12), 0); // 癸亥 written as 10 and 12
    for (int p = 0; p < 60; ++p)
        EXPECT_EQ(GetPillarNumber(p % 10, p % 12), p) << p;
    // Stem 2 and branch 1 differ in parity, so no pillar has both.
    EXPECT_EQ(GetPillarNumber(2, 1) % 10, 2); // a mismatched pair keeps its stem
}

TEST(Pillars, NayinXunVoidAndClash)
{
    EXPECT_EQ(GetNayinIndex(1), 0);
    EXPECT_EQ(GetNayinIndex(2), 0);
    // Two neighbouring pillars share a name, and 癸亥 counts as 60: (60 - 1) / 2 = 29.
    EXPECT_EQ(GetNayinIndex(0), 29);
    EXPECT_EQ(GetNayinFive(1, 1), 3); // 海中金
    EXPECT_EQ(GetNayinFive(3, 3), 1); // 爐中火
    EXPECT_EQ(GetNayinFive(5, 5), 0); // 大林木
    EXPECT_EQ(GetNayinFive(7, 7), 2); // 路傍土
    EXPECT_EQ(GetNayinFive(3, 1), 4); // 澗下水
    EXPECT_EQ(GetNayinFive(0, 0), 4); // 大海水
    EXPECT_EQ(GetNayinFive(-1, 0), -1);
    EXPECT_EQ(GetSpaceDieBranch(1), 11);
    EXPECT_EQ(GetSpaceDieBranch(60), GetSpaceDieBranch(0));
    EXPECT_EQ(GetSpaceDieBranch(0), 1);
    EXPECT_EQ(GetSpaceDieBranch(51), 1);                         // 甲寅 group: 子丑 void
    EXPECT_EQ(GetConceptionPillar(3, 3), GetPillarNumber(4, 6)); // 丙寅 month: 丁巳
    EXPECT_EQ(GetTaisaIndex(5, 5), 1);
    EXPECT_EQ(GetTaisaIndex(5, 4), 0);

    for (int p = 0; p < 60; ++p) {
        // The ten pillars of the group leave exactly the two void branches free.
        const int head = GetXunHeadPillar(p);
        EXPECT_EQ(head % 10, 1) << p;
        std::set<int> used;
        // The group that starts at 51 reaches 60 on its last step, which becomes 0, 癸亥.
        for (int i = 0; i < 10; ++i)
            used.insert((head + i) % 60 % 12);
        const int v = GetSpaceDieBranch(p);
        EXPECT_EQ(used.count(v) + used.count((v + 1) % 12), 0u) << p;
        EXPECT_EQ(used.size(), 10u);
        // Steps of 4 stems and 6 branches are both even, so the pair stays valid: pillar 1 clashes
        // with 55, stem 5 and branch 7.
        const int clash = GetDirectClashPillar(p);
        EXPECT_EQ(clash % 10, (p % 10 + 4) % 10) << p;
        EXPECT_EQ(clash % 12, (p % 12 + 6) % 12) << p;
    }
}

TEST_F(TermsLoaded, NayinNamesCarryTheNayinElement)
{
    // Stops the test before the loop would index a short list.
    ASSERT_EQ(Term::FiveSound.size(), 30) << "nayin names not loaded";
    ASSERT_GE(Term::Five.size(), 5);
    for (int p = 0; p < 60; ++p) {
        const QString name = Term::FiveSound[GetNayinIndex(p)];
        // Each name ends in its element's character, which ties the order of the names to the
        // numeric result.
        EXPECT_EQ(name.right(1), Term::Five[GetPillarNayinFive(p)]) << p << " " << name.toStdString();
    }
}

TEST(Pillars, BranchStems)
{
    int out[12];
    // The array is indexed by branch, and the stems run on past branch 11 into 0.
    FillBranchStems(1, 3, out); // 甲 on 寅, then 乙卯 ...
    EXPECT_EQ(out[3], 1);
    EXPECT_EQ(out[4], 2);
    EXPECT_EQ(out[2], 2);                  // 11 steps on: (1 + 11) % 10
    FillBranchStemsFromPillar(1, 11, out); // 甲戌: 乙亥, 丙子, ...
    EXPECT_EQ(out[11], 1);
    EXPECT_EQ(out[0], 2);
    EXPECT_EQ(out[1], 3);
    EXPECT_EQ(GetStemShiftedBranch(1, 1), 3);
}

TEST(Hours, BranchesAndEntries)
{
    EXPECT_EQ(GetHourBranch(23), 1);
    EXPECT_EQ(GetHourBranch(0), 1);
    EXPECT_EQ(GetHourBranch(21), 0);
    EXPECT_EQ(GetHourBranch(22), 0);
    // Style 0 splits 子 at midnight into entry 0 and entry 12; style 1 keeps twelve entries
    // numbered by branch.
    EXPECT_EQ(GetHourCBIndex(23, 0), 12);
    EXPECT_EQ(GetHourCBIndex(0, 0), 0);
    EXPECT_EQ(GetHourCBIndex(23, 1), 1);
    for (int h = 0; h < 24; ++h) {
        EXPECT_EQ(GetHourCBIndex(h, 1), GetHourBranch(h)) << h;
        EXPECT_EQ(GetHourBranch(GetBranchMidHour(GetHourBranch(h))), GetHourBranch(h)) << h;
    }
    // The round trip starts from the entry, since two hours can share one and the hour itself
    // might not come back.
    for (int e = 0; e <= 12; ++e)
        EXPECT_EQ(GetHourCBIndex(GetHourOfHourCB(e, 0), 0), e) << e;
    for (int b = 0; b < 12; ++b)
        EXPECT_EQ(GetHourCBIndex(GetHourOfHourCB(b, 1), 1), b) << b;
    EXPECT_EQ(GetHourOfHourCB(-1, 0), 0);
    EXPECT_EQ(GetHourOfHourCB(3, 2), 0);
    EXPECT_EQ(GetBranchMidHour(0), 22);
}

TEST(Hours, FiveRatsRule)
{
    // The 子 hour begins with 甲 on 甲己 days, 丙 on 乙庚, 戊 on 丙辛, 庚 on 丁壬, 壬 on 戊癸.
    const int ratStem[10] = {9, 1, 3, 5, 7, 9, 1, 3, 5, 7};
    for (int d = 0; d < 10; ++d)
        EXPECT_EQ(GetHourStem(d, 1), ratStem[d]) << d;
    EXPECT_EQ(GetHourStem(0, 1), 9);
    // 亥 is the last hour of the day, eleven after 子: 1 + 11 = 12, stem 2.
    EXPECT_EQ(GetHourStem(1, 0), 2); // 甲 day, 亥 hour: 乙亥
}

TEST_F(TermsLoaded, HourTextsAndItems)
{
    EXPECT_EQ(GetHourCBText(23, 0), QStringLiteral("夜子"));
    EXPECT_EQ(GetHourCBText(2, 0), QStringLiteral("丑"));
    EXPECT_EQ(GetHourCBText(22, 1), QStringLiteral("亥"));
    EXPECT_TRUE(GetHourCBText(2, 5).isEmpty());

    // The old entry shows that filling clears the list first, even for style 2 below, which adds
    // nothing.
    QStringList items{QStringLiteral("stale")};
    FillHourItems(items, 0, true, true);
    ASSERT_EQ(items.size(), 13);
    EXPECT_EQ(items[0], QStringLiteral("早子 (00~01)"));
    EXPECT_EQ(items[1], QStringLiteral("丑時 (01~03)"));
    FillHourItems(items, 0, true, false);
    EXPECT_EQ(items[1], QStringLiteral("丑時"));
    EXPECT_EQ(items[12], QStringLiteral("夜子"));
    FillHourItems(items, 1, true, false);
    ASSERT_EQ(items.size(), 12);
    EXPECT_EQ(items[1], QStringLiteral("子時"));
    FillHourItems(items, 1, false, false);
    EXPECT_EQ(items[0], QStringLiteral("亥"));
    FillHourItems(items, 2, true, true);
    EXPECT_TRUE(items.isEmpty());
}

TEST(Years, EraOffsetsAndAgePairs)
{
    // The era has no year 0: 1911 - 1911 would be 0 and becomes -1, so 1912 is year 1.
    EXPECT_EQ(ConvertYearToEra(1911, -1911), -1);
    EXPECT_EQ(ConvertEraToYear(-1, -1911), 1911);
    EXPECT_EQ(ConvertYearToEra(2024, -1911), 113);
    EXPECT_EQ(ConvertEraToYear(113, -1911), 2024);
    EXPECT_EQ(ConvertYearToEra(5, 0), 5);
    for (int y = 1800; y < 2100; ++y)
        EXPECT_EQ(ConvertEraToYear(ConvertYearToEra(y, -1911), -1911), y) << y;
    EXPECT_EQ(FormatAgePair(59), QStringLiteral("59、119"));
    EXPECT_EQ(FormatAgePair(60), QStringLiteral("60"));
    const int values[5] = {7, 3, 9, 3, 1};
    // The first match wins, and a missing value gives 0, the same as a hit at index 0.
    EXPECT_EQ(FindInFive(7, values), 0);
    EXPECT_EQ(FindInFive(3, values), 1);
    EXPECT_EQ(FindInFive(8, values), 0);
}

} // namespace
