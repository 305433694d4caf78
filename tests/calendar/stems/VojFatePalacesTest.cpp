// Compass sectors, nine palaces, trigrams, hexagrams and Luo Tian tests.
#include "calendar/stems/VojFatePalaces.h"

#include "calendar/stems/VojFateTables.h"
#include "calendar/stems/TermsLoaded.h"
#include "foundation/text/VojFuncMath.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

// Checks the functions that turn compass angles into numbered sectors, and the palace, trigram and
// hexagram functions beside them. CompassDegrees folds an angle into 0 up to 360, and one sector
// test compares raw with folded angles. The hexagram tests rebuild the table order from line
// changes, so GetMovedHexagram, GetTrigramsHexagram and GetHexagramPalace have to agree with one
// another. The last test tries the Luo Tian rules on pairs that match and pairs that do not.
TEST(Compass, SectorBoundaries)
{
    // A sector includes its lower edge and not its upper one. Branches are 30 degrees wide and
    // centred, so 子 starts at 345 and 344.9 is still 亥, while GetAngleSector30 starts a sector at
    // 0 itself.
    const struct
    {
        int (*fn)(double);
        double angle;
        int expected;
    } rows[] = {
        {GetAngleBranch, 345, 1},        {GetAngleBranch, 344.9, 0},     {GetAngleBranch, 0, 1},
        {GetAngleBranch, 180, 7},        {GetAngleMountain, 352.5, 1},   {GetAngleMountain, 352.4, 0},
        {GetAngleMountain, 180, 13},     {GetAngleMountain, 337.5, 0},   {GetAngleQuarter, 315, 0},
        {GetAngleQuarter, 314.9, 3},     {GetAngleQuarter, 90, 1},       {GetAngleDirection8, 22.4, 0},
        {GetAngleDirection8, 22.5, 1},   {GetAngleDirection8, 337.5, 0}, {GetAngleSector30, 0, 1},
        {GetAngleSector30, 330, 0},      {GetAngleSector30, 329.9, 11},  {GetAngleHexagramSector, 0, 4},
        {GetAngleDivision120, 359.9, 7}, {GetAngleMansion, 359.9, 15},   {GetAngleMansion, 243.5, 16},
        {GetAngleMansion, 0, 7},         {GetAngleMansion, 360, 0},
    };
    // The mansion lookup does not fold a full turn: 0 lies in sector 7, but 360 gives 0.
    for (const auto &r : rows)
        EXPECT_EQ(r.fn(r.angle), r.expected) << r.angle;
    EXPECT_TRUE(IsAngleClashBranch(7, 0)); // 午 against a 子 angle
    EXPECT_FALSE(IsAngleClashBranch(1, 0));
}

TEST(Compass, AnglesOfAnySignOrSizeNormaliseIntoOneTurn)
{
    const struct
    {
        double angle, expected;
    } rows[] = {
        {0, 0},
        {-0.0, 0},
        {359.5, 359.5},
        {360, 0},
        {725, 5},
        {-30, 330},
        {-38, 322},
        {-720.25, 359.75},
        {-1e-17, 0} /* 360 - 1e-17 is 360 itself */,
        {7.5e21, std::fmod(7.5e21, 360.0)},
        {-7.5e21, 360 - std::fmod(7.5e21, 360.0)},
        {1e308, std::fmod(1e308, 360.0)},
    };
    for (const auto &r : rows) {
        const std::optional<double> a = CompassDegrees(r.angle);
        // An empty result must end the test before it is dereferenced below.
        ASSERT_TRUE(a.has_value()) << r.angle;
        EXPECT_DOUBLE_EQ(*a, r.expected) << r.angle;
        // EXPECT_DOUBLE_EQ takes -0.0 and 0 as equal and allows a small rounding gap, so the sign
        // and the half-open range need a check of their own.
        EXPECT_TRUE(*a >= 0 && *a < 360 && !std::signbit(*a)) << r.angle;
    }
    for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL})
        EXPECT_FALSE(CompassDegrees(bad).has_value()) << bad;
}

// A facing of -38 degrees once gave mountain -1 and the house tables read
// before their start; every sector function now answers inside its range
// for every angle, the same as for the angle within one turn.
TEST(Compass, SectorsStayInRangeForHostileAngles)
{
    const struct
    {
        int (*fn)(double);
        int count;
    } sectors[] = {
        {GetAngleQuarter, 4},       {GetAngleDirection8, 8}, {GetAngleMountain, 24}, {GetAngleHexagramSector, 64},
        {GetAngleDivision120, 120}, {GetAngleBranch, 12},    {GetAngleSector30, 12},
    };
    // Tiny negative angles round to 360 when a turn is added, and 359.99999999999994 is the last
    // double below it; both could push a sector number up to its count. -337.6 folds to 22.4, just
    // short of the edge at 22.5.
    const double angles[] = {
        -38,          -337.6,   -1e-17,   -1e-300, 7.5e21, -7.5e21, 1e308, -1e308, 359.99999999999994,
        std::nan(""), HUGE_VAL, -HUGE_VAL};
    for (const auto &s : sectors)
        for (double a : angles) {
            const int got = s.fn(a);
            EXPECT_TRUE(got >= 0 && got < s.count) << a << " -> " << got;
            if (const std::optional<double> within = CompassDegrees(a))
                EXPECT_EQ(got, s.fn(*within)) << a;
            else
                EXPECT_EQ(got, 0) << "no direction counts as the first sector";
        }
    // Mountains are 15 degrees wide and centred: (322 + 7.5) / 15 is cut to 21, and counting 子 as
    // 1 makes 22.
    EXPECT_EQ(GetAngleMountain(-38), 22); // 322 degrees: 乾
    // The numbers fit an offset of 22.5 and a width of 7.5: -7.6 + 22.5 = 14.9, which lies in the
    // second part, number 1.
    EXPECT_EQ(GetAngleSector(-7.6, 22.5, 7.5), 1);
}

TEST(Compass, MansionSectorsTileTheCircle)
{
    std::vector<std::pair<double, double>> sectors;
    for (std::size_t i = 0; i < VojFateTables::MansionStart.size(); ++i)
        sectors.emplace_back(VojFateTables::MansionStart[i], VojFateTables::MansionEnd[i]);
    // The table is not in order of angle, so it is sorted by start; then each end meeting the next
    // start rules out gaps and overlaps.
    std::sort(sectors.begin(), sectors.end());
    EXPECT_EQ(sectors.front().first, 0.0);
    EXPECT_EQ(sectors.back().second, 360.0);
    for (std::size_t i = 0; i + 1 < sectors.size(); ++i) {
        EXPECT_LT(sectors[i].first, sectors[i].second);
        EXPECT_EQ(sectors[i].second, sectors[i + 1].first) << i;
    }
    // Every tenth of a degree lies in exactly the sector GetAngleMansion names.
    for (int tenth = 0; tenth < 3600; ++tenth) {
        // The extra 0.05 puts samples midway between tenths, off any edge given in whole tenths,
        // where rounding could decide.
        const double a = tenth / 10.0 + 0.05;
        const int m = GetAngleMansion(a);
        ASSERT_TRUE(a >= VojFateTables::MansionStart[m] && a < VojFateTables::MansionEnd[m]) << a;
    }
}

TEST(Compass, MountainsAndSeats)
{
    EXPECT_EQ(GetMountainAngle(1), 0.0f);
    EXPECT_EQ(GetMountainAngle(0), 345.0f);
    for (int m = 0; m < 24; ++m)
        EXPECT_EQ(GetAngleMountain(GetMountainAngle(m)), m) << m;
    for (int b = 0; b < 12; ++b) {
        EXPECT_EQ(GetMountainBranch(GetBranchMountain(b)), b) << b;
        EXPECT_EQ(GetAngleBranch(GetMountainAngle(GetBranchMountain(b))), b) << b;
    }
    // Branches take up every second mountain, 子 at 1 and 午 at 13; 0 and 24 are the same place on
    // the circle and carry no branch.
    EXPECT_EQ(GetMountainBranch(0), -1);
    EXPECT_EQ(GetMountainBranch(24), -1);
    // A seat is mountain * 3 + part, so 3, 4 and 5 are the parts of 子: the middle at 0 degrees,
    // the others 6 degrees to either side.
    EXPECT_EQ(GetSeatAngle(3), 354.0f);
    EXPECT_EQ(GetSeatAngle(5), 6.0f);
    EXPECT_EQ(GetSeatAngle(4), 0.0f);
    // Seats 7 and 8 both lie in mountain 2, since 7 / 3 and 8 / 3 are 2, and its first seat is 2 *
    // 3 = 6.
    EXPECT_EQ(GetSeatMountain(7, 1), 2);
    EXPECT_EQ(GetSeatMountain(7, 0), 0);
    EXPECT_EQ(GetSeatMountainFirst(8, 1), 6);
    // Parts are 5 degrees wide. 午 spans 172.5 to 187.5, so 173 is in part 0, 180 in part 1 and 186
    // in part 2.
    EXPECT_EQ(GetAngleSeat(180, 3), 13 * 3 + 1); // 午 middle
    EXPECT_EQ(GetAngleSeat(186, 3), 13 * 3 + 2); // last part of 午
    EXPECT_EQ(GetAngleSeat(173, 3), 13 * 3);     // first part of 午
    EXPECT_EQ(GetAngleSeat(353, 3), 3);          // first part of 子
    EXPECT_EQ(GetAngleSeat(1, 3), 4);            // 0..7.5 is never the first part of 子
}

TEST(NinePalaces, FlyingStars)
{
    // Star 9 is written as 0, and slot 8 is the centre. With 5 there, the forward and backward
    // stars of a slot add up to 10 when 0 is read as 9: 1 and 9 in slot 0, 8 and 2 in slot 1.
    int out[9];
    FillFlyingStars(5, false, out);
    EXPECT_EQ(std::vector<int>(out, out + 9), (std::vector<int>{1, 8, 3, 4, 0, 2, 7, 6, 5}));
    FillFlyingStars(5, true, out);
    EXPECT_EQ(std::vector<int>(out, out + 9), (std::vector<int>{0, 2, 7, 6, 1, 8, 3, 4, 5}));
    for (int c = 0; c < 9; ++c) {
        for (bool back : {false, true}) {
            FillFlyingStars(c, back, out);
            EXPECT_EQ(std::set<int>(out, out + 9).size(), 9u);
            EXPECT_EQ(out[8], c);
        }
    }
}

TEST(NinePalaces, YearMonthAndLifeStars)
{
    // Published nine-star years: 2024 三碧, 2025 二黑, 2000 九紫, 1984 七赤.
    const struct
    {
        int year, star;
    } years[] = {{2024, 3}, {2025, 2}, {2000, 9}, {1984, 7}, {3100, 7}};
    // The star falls by one a year and repeats after nine: 7 in 1984 less 16 years is -9, which
    // wraps to 9 in 2000. 3100 is 124 whole rounds after 1984, so it has 7 again.
    for (const auto &y : years)
        EXPECT_EQ(GetYearNineStar(y.year), y.star) << y.year;
    EXPECT_EQ(GetMonthNineStar(1, 1), 8);
    EXPECT_EQ(GetMonthNineStar(1, 2), 7);
    EXPECT_EQ(GetMonthNineStar(5, 1), 5);
    EXPECT_EQ(GetMonthNineStar(3, 1), 2);
    for (int b = 0; b < 12; ++b) {
        // m + 1 reaches 13, so the monthly fall must run on past the twelfth month.
        for (int m = 1; m <= 12; ++m) {
            const int star = GetMonthNineStar(b, m);
            EXPECT_TRUE(star >= 1 && star <= 9);
            EXPECT_EQ(GetMonthNineStar(b, m + 1), star == 1 ? 9 : star - 1) << b << " " << m;
        }
    }
    // Life trigrams (published kua numbers): 1984 man 兌 (7), woman 艮 (8);
    // 1990 man 坎 (1), woman 艮 (5 → 8); 2000 man 離 (9), woman 乾 (6).
    const struct
    {
        // The last column holds trigram numbers, not kua numbers: 兌 is kua 7 but trigram 2, and 艮
        // is kua 8 but trigram 7.
        int sex, year, trigram;
    } lives[] = {
        {1, 1984, 2}, {0, 1984, 7}, {1, 1990, 6}, {0, 1990, 7}, {1, 2000, 3}, {0, 2000, 1},
    };
    for (const auto &l : lives)
        EXPECT_EQ(GetLifeTrigram(l.sex, l.year), l.trigram) << l.sex << " " << l.year;
    EXPECT_EQ(GetLifeTrigram(0, -10), -1);
}

TEST(NinePalaces, HangingPalaceAndMoves)
{
    // The sign of the second argument picks the table, while 1 and -1 lead to the same k.
    EXPECT_EQ(GetHangingPalace(1, 1), 8);  // k = 5: centre
    EXPECT_EQ(GetHangingPalace(1, -1), 8); // second table at k = 5
    EXPECT_EQ(GetHangingPalace(1, 2), 1);  // k = 6: 乾
    EXPECT_EQ(GetHangingPalace(10, 1), GetHangingPalace(10, 61));
    EXPECT_EQ(GetHangingPalaceRound(1, 20), 2);
    EXPECT_EQ(GetHangingPalaceRound(20, 1), 4); // 1 + 60 - 20 = 41 steps
    // Direction matters for a single step, as 5 to 6 is a move and 5 to 4 is not, yet ten apart
    // counts both ways.
    EXPECT_TRUE(IsNinePalaceMove(5, 6));
    EXPECT_FALSE(IsNinePalaceMove(5, 4));
    EXPECT_TRUE(IsNinePalaceMove(5, 15));
    EXPECT_TRUE(IsNinePalaceMove(15, 5));
    EXPECT_FALSE(IsNinePalaceMove(14, 5));
    EXPECT_FALSE(IsNinePalaceMove(5, 5));
}

TEST(Hexagrams, TableIsABijectionOntoTrigramPairs)
{
    std::set<int> pairs;
    for (int h = 0; h < 64; ++h) {
        const int up = GetHexagramUpperTrigram(h), low = GetHexagramLowerTrigram(h);
        ASSERT_TRUE(up >= 0 && up < 8 && low >= 0 && low < 8) << h;
        // Both trigrams are below 8, so up * 8 + low is different for each pair and 64 distinct
        // values mean that no pair is missing.
        pairs.insert(up * 8 + low);
        EXPECT_EQ(GetTrigramsHexagram(up, low), h);
    }
    EXPECT_EQ(pairs.size(), 64u);
}

// The eight-palace order itself: from the pure hexagram the lines change from
// the bottom up to the fifth, then the fourth turns back (游魂), then the
// lower trigram returns to the palace's own (歸魂).
TEST(Hexagrams, EightPalaceOrderFollowsTheLineChanges)
{
    for (int palace = 0; palace < 8; ++palace) {
        const int pure = palace * 8;
        // The palace is reported as a trigram number, not as its place in the order: hexagram 9
        // lies in the second palace and gives 6, 坎.
        const int trigram = GetHexagramPalace(pure);
        EXPECT_EQ(GetTrigramsHexagram(trigram, trigram), pure) << palace;
        int h = pure;
        for (int line = 0; line < 5; ++line) {
            // h carries the earlier changes along, so each pass adds one changed line, counted
            // from 0 at the bottom.
            h = GetMovedHexagram(h, line);
            EXPECT_EQ(h, pure + line + 1) << palace;
        }
        h = GetMovedHexagram(h, 3);
        EXPECT_EQ(h, pure + 6) << palace;
        // After five changes all three lower lines differ from the pure hexagram, so the lower
        // trigram is replaced in one step and the upper one kept.
        h = GetTrigramsHexagram(GetHexagramUpperTrigram(h), trigram);
        EXPECT_EQ(h, pure + 7) << palace;
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(GetHexagramPalace(pure + i), trigram);
    }
}

TEST(Hexagrams, Operations)
{
    EXPECT_EQ(GetMovedHexagram(0, 0), 1);
    // Operation 0 flips all six lines, 1 turns the hexagram upside down and 2 takes the nuclear
    // one. 姤 has its single broken line at the bottom; upside down it is on top, which is 夬. An
    // unknown operation such as 7 returns the hexagram unchanged.
    EXPECT_EQ(GetDerivedHexagram(0, 0), 48);
    EXPECT_EQ(GetDerivedHexagram(1, 1), 53);
    EXPECT_EQ(GetDerivedHexagram(1, 2), 0);
    EXPECT_EQ(GetDerivedHexagram(1, 7), 1);
    EXPECT_EQ(GetHexagramPalace(9), 6);
    EXPECT_EQ(GetMovedHexagram(64, 0), -1);
    EXPECT_EQ(GetMovedHexagram(0, 6), -1);
    EXPECT_EQ(GetHexagramPalace(-1), -1);
    for (int h = 0; h < 64; ++h) {
        // Changing a line, flipping all lines and turning upside down each undo themselves when
        // done twice.
        for (int line = 0; line < 6; ++line)
            EXPECT_EQ(GetMovedHexagram(GetMovedHexagram(h, line), line), h);
        EXPECT_EQ(GetDerivedHexagram(GetDerivedHexagram(h, 0), 0), h);
        EXPECT_EQ(GetDerivedHexagram(GetDerivedHexagram(h, 1), 1), h);
        // The nuclear hexagram of a nuclear hexagram is one of 乾 坤 既濟 未濟.
        const int twice = GetDerivedHexagram(GetDerivedHexagram(h, 2), 2);
        // The upper trigram comes first: 6 over 3 is 既濟, water over fire, and 3 over 6 is 未濟.
        EXPECT_TRUE(twice == GetTrigramsHexagram(1, 1) || twice == GetTrigramsHexagram(0, 0) ||
                    twice == GetTrigramsHexagram(6, 3) || twice == GetTrigramsHexagram(3, 6))
            << h;
    }
    TDivin6Type lines{};
    // The lowest decimal digit goes to element 0, so 987654 is read from its 4 upwards.
    DecodeSixLines(987654, lines);
    EXPECT_EQ(lines, (TDivin6Type{4, 5, 6, 7, 8, 9}));
}

TEST_F(TermsLoaded, NamesOfOperationsAgreeWithTheClassics)
{
    // The names are indexed by number below, so a list of the wrong length must stop the test
    // first.
    ASSERT_EQ(Term::Divin64.size(), 65);
    EXPECT_EQ(Term::Divin64[GetDerivedHexagram(1, 1)], QStringLiteral("澤天夬"));
    EXPECT_EQ(Term::Divin64[GetDerivedHexagram(0, 0)], QStringLiteral("坤為地"));
    EXPECT_EQ(Term::Divin64[GetMovedHexagram(0, 0)], QStringLiteral("天風姤"));
}

TEST(LuoTian, Tests)
{
    EXPECT_TRUE(IsLuoTianYearStem(0, 90));    // 癸: east
    EXPECT_TRUE(IsLuoTianYearStem(9, 135));   // 壬: south-east
    // Stem 10 is not wrapped to 癸 here, unlike in GetStemFive.
    EXPECT_FALSE(IsLuoTianYearStem(10, 135)); // outside the table
    // Steps of 5 degrees visit every 45-degree direction and every 15-degree mountain.
    for (double a = 0; a < 360; a += 5)
        EXPECT_FALSE(IsLuoTianYearStem(8, a)); // 辛 never matches
    EXPECT_TRUE(IsLuoTianYearStem(1, 225));    // 甲: south-west
    EXPECT_TRUE(IsLuoTianYearBranch(0, 0));    // 亥卯未: north
    EXPECT_TRUE(IsLuoTianYearBranch(4, 315));  // or the mountain 乾
    EXPECT_TRUE(IsLuoTianYearBranch(9, 225));  // 申子辰: mountain 坤
    EXPECT_FALSE(IsLuoTianYearBranch(9, 0));
    EXPECT_FALSE(IsLuoTianYearBranch(-1, 0));
    EXPECT_TRUE(IsLuoTianYearPillar(1, 270)); // 甲子: west
    // Left as 0, 癸亥 would have remainder 0 instead of 6.
    EXPECT_TRUE(IsLuoTianYearPillar(0, 90));  // 癸亥 as 60: 60 % 9 = 6, east
    EXPECT_TRUE(IsLuoTianMonth(3, 3, 0));
    EXPECT_FALSE(IsLuoTianMonth(8, 3, 0)); // distance 5 never matches
    EXPECT_TRUE(IsLuoTianDay(9, 2));
    EXPECT_FALSE(IsLuoTianDay(9, 4));
    EXPECT_TRUE(IsLuoTianDayPillar(9, 135));
    // The answer depends on the pair: 1 passes with 5 and fails with 3, which in turn passes with
    // 7.
    EXPECT_TRUE(IsLuoTianHour(5, 1));
    EXPECT_TRUE(IsLuoTianHour(3, 7));
    EXPECT_TRUE(IsLuoTianHour(4, 10));
    EXPECT_FALSE(IsLuoTianHour(3, 1));
}

} // namespace
