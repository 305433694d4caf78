// The words of the twelve-palace star chart: the codes the chart engine
// computes must land on the right names, and the lists the engine and the
// painters read side by side must run in step.
#include "foundation/lang/TermTable.h"
#include "foundation/lang/TermTableTestSupport.h"

#include <gtest/gtest.h>

namespace {

class StarPalaceWords : public TermTableBuiltInTest
{};

struct CodeRow
{
    int code;
    const char16_t *word;
};

// Star codes fixed by the placement rules of the chart engine: the main
// stars by their distance from 紫微, the stars each rule places by number,
// and the first of the twelve stages and of the twelve doctors.
const CodeRow kStarCodes[] = {
    {0, u"紫微"},  {1, u"天機"},  {2, u"太陽"},  {3, u"武曲"},  {4, u"天同"},  {5, u"廉貞"},  {6, u"天府"},
    {7, u"太陰"},  {12, u"七殺"}, {13, u"破軍"}, {14, u"祿存"}, {15, u"擎羊"}, {16, u"陀羅"}, {17, u"天魁"},
    {18, u"天鉞"}, {19, u"天官"}, {20, u"天福"}, {21, u"天廚"}, {22, u"截空"}, {23, u"天馬"}, {24, u"天空"},
    {25, u"天哭"}, {26, u"天虛"}, {27, u"龍池"}, {28, u"鳳閣"}, {29, u"紅鸞"}, {30, u"天喜"}, {31, u"孤辰"},
    {32, u"寡宿"}, {33, u"蜚廉"}, {34, u"破碎"}, {35, u"歲破"}, {36, u"年解"}, {37, u"月德"}, {38, u"天才"},
    {39, u"天壽"}, {40, u"左輔"}, {41, u"右弼"}, {42, u"天刑"}, {43, u"天姚"}, {44, u"解神"}, {45, u"天巫"},
    {46, u"天月"}, {47, u"陰煞"}, {48, u"三台"}, {49, u"八座"}, {50, u"恩光"}, {51, u"天貴"}, {52, u"文昌"},
    {53, u"文曲"}, {54, u"火星"}, {55, u"鈴星"}, {56, u"地劫"}, {57, u"地空"}, {58, u"台輔"}, {59, u"封誥"},
    {60, u"長生"}, {72, u"博士"}, {84, u"天使"}, {85, u"天傷"}, {86, u"旬空"}, {88, u"命馬"}, {89, u"月馬"},
    {90, u"截路"}, {91, u"空亡"}, {94, u"斗君"},
};

TEST_F(StarPalaceWords, StarCodesNameTheStarsTheEnginePlaces)
{
    ASSERT_EQ(Term::Star.size(), 96);
    for (const CodeRow &row : kStarCodes)
        EXPECT_EQ(Term::Star.at(row.code), QString::fromUtf16(row.word)) << "code " << row.code;
}

// A script names a star by its word and gets its code by searching the
// list, so a word that stands twice hides the later star. The lists of the
// simplified-Chinese language are these words converted character by
// character, where two words may meet.
TEST_F(StarPalaceWords, ScriptSearchedListsHoldEachWordOnce)
{
    for (const char *key : {"Star", "Pro", "JC", "SC"})
        ExpectEachWordOnce(key);
}

// The painters show a flow star beside the natal star it follows; the flow
// name's one-character stem must belong to that star's name.
TEST_F(StarPalaceWords, EachFlowStarFollowsItsNatalStar)
{
    const int natal[] = {14, 15, 16, 17, 18, 52, 53, 54, 55, 23, 29, 30, 25, 26, 86, 94};
    ASSERT_EQ(Term::FlowStar.size(), qsizetype(std::size(natal)));
    for (qsizetype g = 0; g < Term::FlowStar.size(); ++g) {
        const QString &flow = Term::FlowStar.at(g);
        ASSERT_EQ(flow.size(), 2) << qPrintable(flow);
        EXPECT_TRUE(Term::Star.at(natal[g]).contains(flow.at(1)))
            << qPrintable(flow) << " / " << qPrintable(Term::Star.at(natal[g]));
    }
}

// Stars 60..71 are the twelve stages counted from 長生; the stage list of
// the four pillars holds the same twelve with 養 first.
TEST_F(StarPalaceWords, TwelveStageStarsRunWithTheStageList)
{
    ASSERT_EQ(Term::CS.size(), 12);
    for (int p = 0; p < 12; ++p)
        EXPECT_EQ(Term::Star.at(60 + p), Term::CS.at((p + 1) % 12)) << "stage " << p;
}

// The doctors are shown through their display list, the Zhongzhou 大耗
// through the last two characters of its name, which must read as the
// doctor of that name.
TEST_F(StarPalaceWords, DisplayFormsMatchTheStarsTheyShow)
{
    ASSERT_EQ(Term::BSShow.size(), 12);
    for (int g = 0; g < 12; ++g)
        EXPECT_EQ(Term::BSShow.at(g), Term::Star.at(72 + g)) << "doctor " << g;
    EXPECT_EQ(Term::Star.at(93).size(), 4);
    EXPECT_EQ(Term::Star.at(93).mid(2, 2), Term::Star.at(81));
}

// The Zhongzhou names of the years-front ring differ from the common ones
// only where 歲破 stands: the seventh spirit sits six palaces from the year
// branch, where star 35 (歲破) sits.
TEST_F(StarPalaceWords, ZhongzhouYearsFrontRingRenamesOnlyTheSeventh)
{
    ASSERT_EQ(Term::SC_ZZGV.size(), Term::SC.size());
    for (qsizetype r = 0; r < Term::SC.size(); ++r) {
        if (r == 6)
            EXPECT_EQ(Term::SC_ZZGV.at(r), Term::Star.at(35));
        else
            EXPECT_EQ(Term::SC_ZZGV.at(r), Term::SC.at(r)) << "spirit " << r;
    }
}

// Symbol sets: position 0 is "none", every other entry gives one symbol per
// code. The transformation set reads like the transformations; one of the
// brightness sets spells the brightness words themselves.
TEST_F(StarPalaceWords, SymbolSetsGiveOneSymbolPerCode)
{
    ASSERT_EQ(Term::Change4Symbol.size(), 3);
    EXPECT_TRUE(Term::Change4Symbol.at(0).isEmpty());
    for (qsizetype i = 1; i < Term::Change4Symbol.size(); ++i)
        EXPECT_EQ(Term::Change4Symbol.at(i).size(), Term::Change4.size()) << i;
    for (qsizetype a = 0; a < Term::Change4.size(); ++a)
        EXPECT_EQ(Term::Change4Symbol.at(1).at(a), Term::Change4.at(a).back());

    ASSERT_EQ(Term::Pro.size(), 14);
    ASSERT_EQ(Term::ProSymbol.size(), 5);
    EXPECT_TRUE(Term::ProSymbol.at(0).isEmpty());
    for (qsizetype i = 1; i < Term::ProSymbol.size(); ++i)
        EXPECT_EQ(Term::ProSymbol.at(i).size(), Term::Pro.size()) << i;
    // A script names a brightness as 星曜 plus one character.
    for (const QString &level : Term::Pro)
        EXPECT_EQ(level.size(), 1) << qPrintable(level);
    EXPECT_EQ(Term::ProSymbol.at(1), Term::Pro.join(QString()));
    // The default strength symbols of the chart options are the second set.
    EXPECT_EQ(Term::ProSymbol.at(2), u"◎○△△△╳╳╳１２３４５６"_qs);
}

// The engine's bureau is 3, 6, 5, 4, 2 for the elements wood, fire, earth,
// metal, water; its name is the element, the numeral and 局.
TEST_F(StarPalaceWords, BureauNamesCarryTheirElementAndNumber)
{
    const int bureau[] = {3, 6, 5, 4, 2};
    ASSERT_EQ(Term::FiveBoard.size(), 7);
    for (int e = 0; e < 5; ++e) {
        const QString &name = Term::FiveBoard.at(bureau[e]);
        ASSERT_EQ(name.size(), 3) << bureau[e];
        EXPECT_EQ(name.at(0), Term::Five.at(e).at(0));
        EXPECT_EQ(name.at(1), Term::BigNumC.at(bureau[e]).at(0));
        EXPECT_EQ(name.at(2), u'局');
    }
    EXPECT_TRUE(Term::FiveBoard.at(0).isEmpty());
    EXPECT_TRUE(Term::FiveBoard.at(1).isEmpty());
}

// Palace branch b gets, in a year of stem y, the first-month stem of y
// (甲己 丙, 乙庚 戊, 丙辛 庚, 丁壬 壬, 戊癸 甲) advanced by the steps from 寅.
TEST_F(StarPalaceWords, FixedPalaceStemsFollowTheFiveTigers)
{
    ASSERT_EQ(Term::GonFix.size(), 12);
    for (int b = 0; b < 12; ++b) {
        QString expected;
        for (int y = 1; y <= 5; ++y)
            expected += Term::Stem.at(((y % 5) * 2 + 1 + (b + 9) % 12) % 10);
        EXPECT_EQ(Term::GonFix.at(b), expected) << qPrintable(Term::Bran.at(b));
    }
}

// The hint builder formats entries 20, 21 and 28 with one value each; any
// other entry with a "%" would be misread by the formatter.
TEST_F(StarPalaceWords, CastingHintsHoldTheirOnePatternEach)
{
    ASSERT_EQ(Term::GvHint.size(), 29);
    for (qsizetype i = 0; i < Term::GvHint.size(); ++i) {
        const QString &hint = Term::GvHint.at(i);
        const int wanted = (i == 20 || i == 21 || i == 28) ? 1 : 0;
        EXPECT_EQ(hint.count(u'%'), wanted) << i << " " << qPrintable(hint);
    }
    EXPECT_TRUE(Term::GvHint.at(20).contains(u"%s"));
    EXPECT_TRUE(Term::GvHint.at(21).contains(u"%d"));
    EXPECT_TRUE(Term::GvHint.at(28).contains(u"%s"));
    EXPECT_EQ(Term::GvHint.at(13), u"中州地盤."_qs);
    EXPECT_EQ(Term::GvHint.at(17), u"(星動)"_qs);
}

} // namespace

// The miscellaneous spirits whose rules fix their names, and no name twice:
// the chart lists them side by side in one palace.
TEST_F(StarPalaceWords, MiscellaneousSpiritsStandAtTheirRuleCodes)
{
    const TermCodeRow rows[] = {
        {"MiscStar", 0, u"披頭"},  {"MiscStar", 1, u"三刑"},  {"MiscStar", 2, u"六害"},  {"MiscStar", 6, u"災煞"},
        {"MiscStar", 11, u"國印"}, {"MiscStar", 12, u"飛刃"}, {"MiscStar", 13, u"金輿"}, {"MiscStar", 20, u"劫煞"},
        {"MiscStar", 21, u"咸池"}, {"MiscStar", 23, u"大耗"}, {"MiscStar", 24, u"紅艷"}, {"MiscStar", 27, u"天醫"},
        {"MiscStar", 28, u"學堂"}, {"MiscStar", 29, u"流霞"}, {"MiscStar", 30, u"天狗"},
    };
    ExpectEntriesAtCodes(rows);
    ExpectEachWordOnce("MiscStar", TermEmpty::Allowed);
}
