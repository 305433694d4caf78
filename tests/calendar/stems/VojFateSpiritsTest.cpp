// Spirit positions of the gold-formula and six-ren boards.
#include "calendar/stems/VojFateSpirits.h"

#include "calendar/stems/TermsLoaded.h"
#include "calendar/stems/VojFateConsts.h"
#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFateRelations.h"
#include "calendar/stems/VojFateTables.h"

#include <gtest/gtest.h>

namespace {

using VojFateTables::TSpiritIndex;

// A row is a string with one character for each value of its index, so the length follows from the
// index alone: ten stems, four seasons, six pairs of months, otherwise twelve branches.
std::size_t ExpectedLength(TSpiritIndex index)
{
    switch (index) {
    case TSpiritIndex::BirthYearStem:
    case TSpiritIndex::DayStem: return 10;
    case TSpiritIndex::Season: return 4;
    case TSpiritIndex::MonthPair: return 6;
    default: return 12;
    }
}

// Checks every character of a board's rows. Most rows name a branch, 0 to 11; those listed in
// pillarRows name a pillar of the sixty-cycle, 0 to 59. In both, -1 means that the spirit is
// absent. A new row holding pillars must be added to the list, or a value such as 15 fails.
template <typename Rows>
void CheckRows(const Rows &rows, std::initializer_list<int> pillarRows, const char *board)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto &row = rows[i];
        EXPECT_EQ(row.Digits.size(), ExpectedLength(row.Index)) << board << " row " << i;
        const bool pillars = std::find(pillarRows.begin(), pillarRows.end(), static_cast<int>(i)) != pillarRows.end();
        for (std::size_t k = 0; k < row.Digits.size(); ++k) {
            const int v = VojFateConsts::DigitAt(row.Digits, static_cast<int>(k));
            EXPECT_TRUE(v >= -1 && v <= (pillars ? 59 : 11)) << board << " row " << i << " at " << k << ": " << v;
        }
    }
}

TEST(SpiritTables, RowsHaveTheLengthAndRangeOfTheirIndex)
{
    CheckRows(VojFateTables::GoldRows, {5}, "gold");
    CheckRows(VojFateTables::SixzRows, {73, 74}, "six-ren");
}

// The travel horse (驛馬): 申子辰 寅, 寅午戌 申, 巳酉丑 亥, 亥卯未 巳.
int TravelHorse(int branch)
{
    // The remainder of four identifies the trio, so the table is ordered by it: 亥卯未 leave 0, 申子辰
    // 1, 巳酉丑 2, 寅午戌 3. For 午, 7 % 4 = 3 selects 9, 申.
    static const int byTrio[4] = {6, 3, 0, 9};
    return byTrio[branch % 4];
}

TEST(SpiritPositions, SixRenRowsFollowTheirIndex)
{
    // The function fills an array supplied by the caller, which needs room for every row of the
    // board.
    int out[SixzGodCount];
    for (int b = 0; b < 12; ++b) {
        AccSixzGodPos(b, 3, 1, 1, out);
        EXPECT_EQ(out[0], b);               // 太歲 on the year branch
        EXPECT_EQ(out[2], (b + 6) % 12);    // 歲破 opposite
        EXPECT_EQ(out[20], TravelHorse(b)); // 歲馬
    }
    for (int s = 0; s < 10; ++s) {
        // Only the third argument varies, which ties row 244 to the day stem.
        AccSixzGodPos(1, 3, s, 1, out);
        EXPECT_EQ(out[244], GetStemProsperityBranch(s)) << s; // 日祿
    }
    AccSixzGodPos(1, 3, 1, 1, out);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[2], 7);
    EXPECT_EQ(out[20], 3);
    // This row yields a pillar and not a branch: 52 leaves 2 by ten, 乙, and 4 by twelve, 卯.
    EXPECT_EQ(out[73], 52); // 天轉 in spring: 乙卯
    EXPECT_EQ(out[244], 3);
    // Out-of-range codes read as absent instead of past a string.
    AccSixzGodPos(12, -1, 10, 99, out);
    // A year branch of 12 is not folded to 亥 (0) but counts as outside the range.
    EXPECT_EQ(out[0], -1);
    EXPECT_EQ(out[35], -1);
    EXPECT_EQ(out[243], -1);
    EXPECT_EQ(out[266], -1);
}

TEST(SpiritPositions, GoldRows)
{
    int out[GoldGodCount];
    const int tigerMonth = GetPillarNumber(3, 3); // 丙寅
    const int rabbitMonth = GetPillarNumber(4, 4);
    AccGoldGodPos(1, 1, tigerMonth, 1, 1, out);
    EXPECT_EQ(out[5], 15);  // 天赦 in spring: 戊寅
    EXPECT_EQ(out[10], -1); // the second 天德 is absent in the 寅 month
    EXPECT_EQ(out[22], 6);  // 五鬼 of a 甲 day
    // Only the month pillar differs from the call above, so the change of row 10 from -1 to 9
    // comes from the month.
    AccGoldGodPos(1, 1, rabbitMonth, 1, 1, out);
    EXPECT_EQ(out[10], 9);
    // 天赦 by season: 戊寅, 甲午, 戊申, 甲子.
    const int seasonMonth[4] = {GetPillarNumber(3, 3), GetPillarNumber(1, 7), GetPillarNumber(9, 9),
                                GetPillarNumber(1, 1)};
    const int pardon[4] = {GetPillarNumber(5, 3), GetPillarNumber(1, 7), GetPillarNumber(5, 9), GetPillarNumber(1, 1)};
    // 寅 and 申 open their seasons while 午 and 子 stand in the middle, so the season must come from
    // the month's branch and cannot be tied to the first month.
    for (int s = 0; s < 4; ++s) {
        AccGoldGodPos(1, 1, seasonMonth[s], 1, 1, out);
        EXPECT_EQ(out[5], pardon[s]) << s;
    }
    // A pillar number modulo twelve is its branch code, even for 癸亥, which is 0 and has its horse
    // at 巳 (6).
    for (int day = 0; day < 60; ++day) {
        AccGoldGodPos(1, 1, tigerMonth, day, 1, out);
        EXPECT_EQ(out[24], TravelHorse(day % 12)) << day; // 驛馬 by the day branch
    }
}

TEST(SpiritPositions, HourPillarChangesNothing)
{
    int first[GoldGodCount], other[GoldGodCount];
    // Every seventh day is sampled, nine in all, and each is compared across the whole array with
    // the result for hour 0.
    for (int day = 0; day < 60; day += 7) {
        AccGoldGodPos(23, 41, 15, day, 0, first);
        for (int hour = 1; hour < 60; ++hour) {
            AccGoldGodPos(23, 41, 15, day, hour, other);
            ASSERT_TRUE(std::equal(first, first + GoldGodCount, other)) << day << " " << hour;
        }
    }
}

TEST_F(TermsLoaded, SpiritNamesMatchTheRows)
{
    // The size is asserted because the lines below index the list, which would be invalid on a
    // shorter one.
    ASSERT_EQ(Term::GoldSS.size(), GoldGodCount);
    EXPECT_EQ(Term::GoldSS[5], QStringLiteral("天赦"));
    EXPECT_EQ(Term::GoldSS[24], QStringLiteral("驛馬"));
    // The gold names are checked before this point, so a missing six-ren list does not keep them
    // from being tested.
    if (Term::SixzSS.isEmpty())
        GTEST_SKIP() << "six-ren spirit names not in the built-in term text yet";
    ASSERT_EQ(Term::SixzSS.size(), SixzGodCount);
    EXPECT_EQ(Term::SixzSS[0], QStringLiteral("太歲"));
    EXPECT_EQ(Term::SixzSS[2], QStringLiteral("歲破"));
    EXPECT_EQ(Term::SixzSS[244], QStringLiteral("日祿"));
}

} // namespace
