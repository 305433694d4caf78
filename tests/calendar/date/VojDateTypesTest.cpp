// Pillars with their derived values, and the Xuan Kong tables behind them.
#include "calendar/date/VojDateTypes.h"

#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFatePalaces.h"
#include "calendar/stems/VojFateTables.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Builds pillars, positions in the sixty-cycle, and checks what TPillar derives from them: stem,
// branch, elements, age and hexagrams. A test sets a number through the constructor, SetFG, AccFG
// or AccSK and reads the derived values back through the getters. The Xuan Kong test uses the same
// path to compare the ring tables with the pillar table. Several checks pin what invalid input
// gives: -1, or an unchanged pillar.
TEST(Pillar, CreateAndAccFG)
{
    const TPillar empty;
    // FG is 0 here and for 癸亥 below alike, so a hexagram of -1 against 5 is what tells an unset
    // pillar from TPillar(0).
    EXPECT_EQ(empty.FG(), 0);
    EXPECT_EQ(empty.GB(), -1);
    EXPECT_FALSE(empty.GBGoBack());
    EXPECT_EQ(empty.SKDivin(), -1);

    const TPillar jiaZi(1, 1);
    EXPECT_EQ(jiaZi.FG(), 1);
    EXPECT_EQ(jiaZi.SKDivin(), 48);
    const TPillar guiHai(0);
    EXPECT_EQ(guiHai.TG(), 0);
    EXPECT_EQ(guiHai.DG(), 0);
    EXPECT_EQ(guiHai.FG(), 0);
    EXPECT_EQ(guiHai.SKDivin(), 5);
    const TPillar renZi(49);
    EXPECT_EQ(renZi.TG(), 9);
    EXPECT_EQ(renZi.DG(), 1);

    TPillar bad;
    // One negative part spoils the whole pillar, and the getters below must answer -1 instead of
    // indexing a table.
    bad.AccFG(-1, 3);
    EXPECT_EQ(bad.FG(), -1);
    EXPECT_EQ(bad.SKDivin(), -1);
    EXPECT_EQ(bad.Five60(), -1);
    EXPECT_EQ(bad.SKFive(), -1);
    EXPECT_EQ(bad.SKYun(), -1);
    EXPECT_EQ(bad.TGts(), -1);

    TPillar p;
    p.SetFG(13); // 丙子
    // 13 % 10 gives stem 3 and 13 % 12 gives branch 1.
    EXPECT_EQ(p.TG(), 3);
    EXPECT_EQ(p.DG(), 1);
    EXPECT_EQ(p.FiveTG(), 1);
    EXPECT_EQ(p.FiveDG(), 4);
    EXPECT_EQ(p.Five(), 4); // 澗下水
    EXPECT_EQ(p.Five60(), 6);
    EXPECT_EQ(p.TGts(), 7); // 丙 7
    EXPECT_EQ(p.DGts(), 9); // 子 9
}

TEST(Pillar, AccAge)
{
    TPillar p(1);
    p.AccAge(0);
    EXPECT_EQ(p.Age(), 0);
    // For pillar 2 the ages fit argument - 2 + 1, plus 60 when that is not positive: 0 gives 59, 1
    // gives 60, 10 gives 9.
    p.SetFG(2);
    p.AccAge(0);
    EXPECT_EQ(p.Age(), 59);
    p.AccAge(1);
    EXPECT_EQ(p.Age(), 60);
    p.AccAge(10);
    EXPECT_EQ(p.Age(), 9);
}

TEST(Pillar, AssignCopiesStoredFieldsOnly)
{
    TPillar a(23);
    a.SetAge(7);
    a.SetGB(4);
    a.SetGBGoBack(true);
    a.SetHLDivin(12);
    a.SetSKDivin(40);
    a.SetTag(3);
    // Both tag values differ from the defaults, so the last two checks prove that Assign leaves
    // them out.
    a.SetTagFloat(1.5f);
    a.SetTagString(QStringLiteral("x"));
    TPillar b;
    b.Assign(a);
    EXPECT_EQ(b.FG(), 23);
    EXPECT_EQ(b.TG(), 3);
    EXPECT_EQ(b.DG(), 11);
    EXPECT_EQ(b.Age(), 7);
    EXPECT_EQ(b.GB(), 4);
    EXPECT_TRUE(b.GBGoBack());
    EXPECT_EQ(b.HLDivin(), 12);
    EXPECT_EQ(b.SKDivin(), 40); // as stored, not recomputed from FG
    EXPECT_EQ(b.Tag(), 3);
    EXPECT_EQ(b.TagFloat(), 0.0f);
    EXPECT_TRUE(b.TagString().isEmpty());
}

TEST(Pillar, XuanKongHexagrams)
{
    TPillar p;
    p.SetSKDivin(0); // 乾為天
    EXPECT_EQ(p.SKFive(), 9);
    EXPECT_EQ(p.SKDivinUp(), 1);
    EXPECT_EQ(p.SKDivinDown(), 1);
    p.SetSKDivin(1); // 天風姤
    EXPECT_EQ(p.SKYun(), 8);
    EXPECT_EQ(p.SKDivinDown(), 5);
    // 64 is one past the last hexagram.
    p.SetSKDivin(64);
    EXPECT_EQ(p.SKDivinUp(), -1);
    p.SetHLDivin(1);
    EXPECT_EQ(p.HLDivinUp(), 1);
    EXPECT_EQ(p.HLDivinDown(), 5);
    for (int h = 0; h < 64; ++h) {
        p.SetSKDivin(h);
        EXPECT_EQ(p.SKDivinUp(), GetHexagramUpperTrigram(h)) << h;
    }
}

TEST(Pillar, XuanKongTablesAreConsistent)
{
    // Sixty distinct hexagrams; the four without a pillar are 姤, 革, 蒙, 復.
    std::set<int> used(VojFateTables::PillarHexagram.begin(), VojFateTables::PillarHexagram.end());
    EXPECT_EQ(used.size(), 60u);
    for (int free : {1, 12, 44, 49})
        EXPECT_EQ(used.count(free), 0u) << free;
    // The ring is a permutation of the 64 hexagrams, and a position whose
    // hexagram belongs to a pillar names that pillar.
    std::set<int> ring(VojFateTables::RingHexagram.begin(), VojFateTables::RingHexagram.end());
    EXPECT_EQ(ring.size(), 64u);
    for (int pos = 0; pos < 64; ++pos) {
        TPillar p;
        p.AccSK(pos);
        EXPECT_EQ(p.FG(), VojFateTables::RingPillar[pos]);
        EXPECT_EQ(p.SKDivin(), VojFateTables::RingHexagram[pos]);
        const int hex = VojFateTables::RingHexagram[pos];
        // Ring positions holding one of the four free hexagrams have no entry in PillarHexagram to
        // compare with.
        if (!used.count(hex))
            continue;
        EXPECT_EQ(VojFateTables::PillarHexagram[p.FG()], hex) << pos;
    }
    TPillar p(5);
    p.AccSK(64);
    EXPECT_EQ(p.FG(), 5); // outside the ring: unchanged
}

TEST(Pillar, SixPillarsAndGrid)
{
    TPillar4 pillars;
    pillars[PillarDay].SetFG(31);
    EXPECT_EQ(pillars[PillarDay].DG(), 7);
    EXPECT_EQ(pillars[PillarYear].GB(), -1);
    // The first index picks the column and the second the row, so each inner triple is a column
    // read downwards.
    const TGon2x2 loShu = {{{4, 3, 8}, {9, 5, 1}, {2, 7, 6}}};
    EXPECT_EQ(loShu[1][0], 9); // top row, middle column
    EXPECT_EQ(static_cast<int>(TUseDateType::TrueSun), 5);
}

} // namespace
