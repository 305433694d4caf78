// The delivered three-transmission tables: every board of the 60 days and 12
// plate turns, against rows worked by hand from the nine methods (九宗門),
// against the tallies each class must reach over the whole table, and the
// 涉害 entries where settling by depth and by 孟/仲 part ways.
#include "engines/sixz/VojSixzTrans.h"

#include "engines/base/VojRenBase.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

enum TClass {
    YuanShou = 0,
    ChongShen,
    ZhiYi,
    BiYong,
    SheHai,
    YaoKe,
    MaoXing,
    BieZe,
    BaZhuan,
    FuYin,
    FanYin,
    HaoShi,
    ChaWei,
    DanShe,
    DongShe,
    JianJi
};

const std::u16string Branches = u"亥子丑寅卯辰巳午未申酉戌";
const std::u16string Stems = u"癸甲乙丙丁戊己庚辛壬";

int Branch(char16_t c)
{
    return int(Branches.find(c));
}

// The pillar number of a two-character name such as 甲子.
int Pillar(const std::u16string &name)
{
    const int s = int(Stems.find(name[0])), b = Branch(name[1]);
    for (int p = 0; p < 60; ++p)
        if (p % 10 == s && p % 12 == b)
            return p;
    return -1;
}

std::u16string Text(const TSixzTrans &t)
{
    std::u16string out;
    for (int b : t.Branch)
        out += Branches.at(b);
    return out;
}

struct TRow
{
    std::u16string Day;
    char16_t Heaven; // over the day branch
    std::u16string Trans;
    int Class;
    const char *Why;
};

// Each row checked by hand: the lessons, which of them harm, and the method.
const TRow HandRows[] = {
    // 甲子 over the whole plate turn.
    {u"甲子", u'亥', u"子亥戌", BiYong, "丑 and 子 harm from below; only 子 is yang like 甲; a 克 lesson exists"},
    {u"甲子", u'子', u"寅巳申", FuYin, "no harm: 干上 寅 on a yang day, then its punishments"},
    {u"甲子", u'丑', u"辰巳午", ChongShen, "one harm from below"},
    {u"甲子", u'寅', u"辰午申", ChongShen, "one harm from below"},
    {u"甲子", u'卯', u"申亥寅", ChongShen, "one harm from below"},
    {u"甲子", u'辰', u"辰申子", YuanShou, "one harm from above"},
    {u"甲子", u'巳', u"子巳戌", ZhiYi, "未 子 巳 harm from below; 子 alone is yang; no 克"},
    {u"甲子", u'午', u"寅申寅", FanYin, "寅 and 午 harm from below, both yang: 寅 is deeper (4 against 2)"},
    {u"甲子", u'未', u"寅酉辰", ZhiYi, "one of several matches the stem"},
    {u"甲子", u'申', u"戌午寅", ChongShen, "one harm from below"},
    {u"甲子", u'酉', u"午卯子", YuanShou, "one harm from above"},
    {u"甲子", u'戌', u"戌申午", YuanShou, "one harm from above"},
    // Fixed plate: a yin day starts from 支上; 乙 and 癸 days from their 克.
    {u"乙丑", u'丑', u"辰丑戌", FuYin, "辰 over 乙 is harmed; it punishes itself, so 支上 follows"},
    {u"丁卯", u'卯', u"卯子午", FuYin, "支上 卯, 子; 子 punishes back to 卯, so the clash 午 ends"},
    {u"乙亥", u'亥', u"辰亥巳", FuYin, "辰, then 支上 亥, which punishes itself: its clash 巳"},
    // Opposite plate without harm: the post horse, 支上, 干上 (井欄射).
    {u"丁丑", u'未', u"亥未丑", FanYin, "驛馬 of 丑 is 亥"},
    {u"辛未", u'丑', u"巳丑辰", FanYin, "驛馬 of 未 is 巳"},
    // Depth of harm.
    {u"丁卯", u'丑', u"亥酉未", SheHai, "丑 and 亥 harm from below, both yin: 亥 meets six earths, 丑 two woods"},
    {u"丙子", u'未', u"子未寅", JianJi, "子 and 寅 both four deep: 子 stands on 巳, a 孟"},
    {u"庚午", u'戌', u"辰申子", ChaWei, "辰 and 寅 both two deep, neither on a 孟: 辰 stands on 子, a 仲"},
    {u"戊辰", u'亥', u"子未寅", SheHai, "子 and 午 both four deep, both on a 孟: 干上 子 of the yang day"},
    // Distant harm.
    {u"丙寅", u'亥', u"亥申巳", HaoShi, "no lesson harms; 亥 of the third lesson overcomes 丙"},
    {u"戊辰", u'未', u"亥寅巳", DanShe, "nothing overcomes 戊; 戊 overcomes 亥 of the second lesson"},
    // The stem lodges on the day branch.
    {u"丁未", u'辰', u"亥辰辰", BaZhuan, "yin: two back from the fourth lesson's 丑"},
    // Four distinct lessons, no harm near or far.
    {u"庚午", u'未', u"戌未酉", MaoXing, "yang: the branch over 酉, then 支上 and 干上"},
    {u"己巳", u'午', u"申申午", DongShe, "yin: the branch under 酉, then 干上 and 支上"},
    // Two lessons alike.
    {u"戊辰", u'巳', u"寅午午", BieZe, "yang: over 丑, the lodge of 癸 that joins 戊"},
};

TEST(SixzTransTable, RowsWorkedByHand)
{
    for (const TRow &row : HandRows) {
        const int p = Pillar(row.Day);
        ASSERT_GE(p, 0);
        const TSixzTrans t = GetSixzTrans(p, Branch(row.Heaven), false);
        EXPECT_EQ(Text(t), row.Trans) << row.Why;
        EXPECT_EQ(t.Class, row.Class) << row.Why;
    }
}

// (p, t) of the 涉害 boards that the two ways settle differently; the
// first seven go to the candidate on a 孟.
const std::pair<int, int> SeatRows[] = {{7, 3},  {7, 5},  {10, 5}, {17, 3},  {21, 5},  {27, 11}, {41, 1}, {4, 2},
                                        {4, 8},  {16, 2}, {16, 8}, {20, 4},  {26, 10}, {28, 2},  {28, 8}, {31, 5},
                                        {36, 4}, {40, 2}, {41, 3}, {41, 10}, {46, 6},  {52, 2},  {52, 8}};

TEST(SixzTransTable, SettlingBySeatChangesOnlyTwentyThreeBoards)
{
    std::set<std::pair<int, int>> expected(std::begin(SeatRows), std::end(SeatRows));
    std::set<std::pair<int, int>> changed;
    for (int p = 0; p < 60; ++p)
        for (int t = 0; t < 12; ++t) {
            const TSixzTrans depth = GetSixzTrans(p, t, false), seat = GetSixzTrans(p, t, true);
            if (depth.Branch != seat.Branch || depth.Class != seat.Class)
                changed.insert({p, t});
        }
    EXPECT_EQ(changed, expected);
    for (int i = 0; i < 23; ++i) {
        const auto [p, t] = SeatRows[i];
        EXPECT_EQ(GetSixzTrans(p, t, false).Class, SheHai) << p << ' ' << t;
        EXPECT_EQ(GetSixzTrans(p, t, true).Class, i < 7 ? JianJi : SheHai) << p << ' ' << t;
    }
    // 甲午 with 辰 over 午, 丁卯 with 丑 over 卯.
    EXPECT_EQ(Text(GetSixzTrans(31, 5, false)), u"寅子戌");
    EXPECT_EQ(Text(GetSixzTrans(31, 5, true)), u"戌申午");
    EXPECT_EQ(Text(GetSixzTrans(4, 2, false)), u"亥酉未");
    EXPECT_EQ(Text(GetSixzTrans(4, 2, true)), u"丑亥酉");
}

TEST(SixzTransTable, ClassTalliesOverAllBoards)
{
    std::map<int, int> tally;
    for (int p = 0; p < 60; ++p)
        for (int t = 0; t < 12; ++t)
            ++tally[GetSixzTrans(p, t, false).Class];
    const std::map<int, int> expected = {{YuanShou, 119}, {ChongShen, 218}, {ZhiYi, 55},   {BiYong, 26},  {SheHai, 65},
                                         {MaoXing, 4},    {BieZe, 9},       {BaZhuan, 16}, {FuYin, 60},   {FanYin, 60},
                                         {HaoShi, 40},    {ChaWei, 2},      {DanShe, 25},  {DongShe, 12}, {JianJi, 9}};
    EXPECT_EQ(tally, expected);
}

TEST(SixzTransTable, FixedAndOppositePlatesFallWhereTheTurnSays)
{
    for (int p = 0; p < 60; ++p)
        for (int t = 0; t < 12; ++t) {
            const int k = RenMod(t - p % 12, 12);
            const int cls = GetSixzTrans(p, t, false).Class;
            EXPECT_EQ(cls == FuYin, k == 0) << p << ' ' << t;
            EXPECT_EQ(cls == FanYin, k == 6) << p << ' ' << t;
        }
}

// The chain of heaven branches: each transmission stands over the one before
// it, wherever no method names the middle and last itself.
TEST(SixzTransTable, ChainedTransmissionsFollowThePlate)
{
    const std::set<int> chained = {YuanShou, ChongShen, ZhiYi, BiYong, SheHai, HaoShi, ChaWei, DanShe, JianJi};
    for (bool bySeat : {false, true})
        for (int p = 0; p < 60; ++p)
            for (int t = 0; t < 12; ++t) {
                const TSixzTrans tr = GetSixzTrans(p, t, bySeat);
                if (!chained.count(tr.Class))
                    continue;
                const int k = t - p % 12;
                EXPECT_EQ(tr.Branch[1], RenMod(tr.Branch[0] + k, 12)) << p << ' ' << t;
                EXPECT_EQ(tr.Branch[2], RenMod(tr.Branch[1] + k, 12)) << p << ' ' << t;
            }
}

TEST(SixzTransTable, OutOfRangeIndexesWrap)
{
    EXPECT_EQ(Text(GetSixzTrans(61, 13, false)), Text(GetSixzTrans(1, 1, false)));
    EXPECT_EQ(Text(GetSixzTrans(-59, -11, false)), Text(GetSixzTrans(1, 1, false)));
}

} // namespace
