// The built-in words of the four-pillar spirits, the Tai Sui tables and the
// western-astrology lists: the entries that engines, charts and scripts reach
// by a code, and the lists that scripts search for a word.
#include "foundation/lang/TermTable.h"
#include "foundation/lang/TermTextFamilies.h"
#include "foundation/lang/TermTableTestSupport.h"

#include <gtest/gtest.h>

namespace {

class TermWordsNatal : public TermTableBuiltInTest
{};

// Each row: the code another module computes or names, and the word it must
// show. Exact text, no tolerance.
const TermCodeRow kCodes[] = {
    // Script constants and spirit lists: "＃天乙貴人" is 1, "天乙貴人.文昌." lists 1 and 2.
    {"God", 0, u"太極貴人"},
    {"God", 1, u"天乙貴人"},
    {"God", 2, u"文昌"},
    // Spirit rules of the natal engine: goat blade and prosperity by the day
    // stem, the virtues by the month, the lonely and widow stars that one sex
    // drops, fei-lian without a rule, the day-pillar spirits.
    {"God", 6, u"羊刃"},
    {"God", 10, u"祿神"},
    {"God", 20, u"天德"},
    {"God", 22, u"月德"},
    {"God", 25, u"飛廉"},
    {"God", 31, u"孤辰"},
    {"God", 32, u"寡宿"},
    {"God", 42, u"三奇"},
    {"God", 46, u"魁罡"},
    {"God", 49, u"天赦"},
    {"God", 51, u"掛劍煞"},
    // Infant obstacles: table 0 by the day branch, 14 by the month, 30 by the day stem.
    {"BabyBad", 0, u"鬼門關"},
    {"BabyBad", 14, u"將軍箭"},
    {"BabyBad", 30, u"白虎關"},
    // Element-role headers of the charts: entries 0 to 4, and 5 after a role.
    {"SUS", 0, u"用"},
    {"SUS", 4, u"忌"},
    {"SUS", 5, u"神"},
    // Organs by stem code: 0 is 癸, 1 is 甲.
    {"BodyName", 0, u"腎"},
    {"BodyName", 1, u"膽"},
    {"BodyName", 9, u"膀胱"},
    // Strength classes of the scored method.
    {"LDRLayout", 0, u"身弱"},
    {"LDRLayout", 1, u"真從"},
    {"LDRLayout", 2, u"身強"},
    {"LDRLayout", 4, u"假從"},
    // Tai Sui index 1 is the year's own branch, 7 the branch that clashes it.
    {"Taisa0", 1, u"太歲"},
    {"Taisa0", 7, u"歲破"},
    {"Taisa1", 1, u"歲建"},
    {"Taisa1", 7, u"大耗"},
    // Palace index 0 is the branch of the life palace itself.
    {"TaisaGon0", 0, u"命宮"},
    {"TaisaGon1", 0, u"命宮"},
    // Planet slots of a date: "☆太陽" is 0, the twentieth word is 天頂, and
    // the ruling planets of the signs are read by these codes.
    {"Planet", 0, u"太陽"},
    {"Planet", 1, u"月亮"},
    {"Planet", 2, u"水星"},
    {"Planet", 3, u"金星"},
    {"Planet", 4, u"火星"},
    {"Planet", 5, u"木星"},
    {"Planet", 6, u"土星"},
    {"Planet", 7, u"天王星"},
    {"Planet", 8, u"海王星"},
    {"Planet", 9, u"冥王星"},
    {"Planet", 19, u"天頂"},
    {"PlanetSymbol", 0, u"☉"},
    {"PlanetSymbol", 4, u"♂"},
    {"PlanetSymbol", 9, u"♇"},
    // House records: n is house n, 0 repeats house 12.
    {"House", 0, u"玄秘"},
    {"House", 1, u"命宮"},
    {"House", 7, u"夫妻"},
    // House-system index 0 uses letter P, 8 uses H, 12 uses G.
    {"HouseSys", 0, u"Placidus"},
    {"HouseSys", 8, u"Horizon"},
    {"HouseSys", 12, u"Gauquelin"},
};

TEST_F(TermWordsNatal, EntriesSitAtTheCodesOthersCompute)
{
    ExpectEntriesAtCodes(kCodes);
}

// Lists read with the same code run in step.
TEST_F(TermWordsNatal, ParallelListsHaveEqualLength)
{
    const struct
    {
        const char *a;
        const char *b;
    } pairs[] = {
        {"Planet", "PlanetSymbol"},
        {"Taisa0", "Taisa1"},
        {"Taisa0", "TaisaDoc0"},
        {"TaisaGon0", "TaisaGon1"},
    };
    for (const auto &pair : pairs) {
        EXPECT_FALSE(List(pair.a).isEmpty()) << pair.a;
        EXPECT_EQ(List(pair.a).size(), List(pair.b).size()) << pair.a << ' ' << pair.b;
    }
}

// The second Tai Sui list names the same twelve spirits as the star chart's
// year spirits (歲建 first), moved by one so that index 1 is the year's branch.
TEST_F(TermWordsNatal, SecondTaiSuiListIsTheYearSpiritsFromIndexOne)
{
    const QStringList &taisa = List("Taisa1");
    const QStringList &spirits = List("SC");
    ASSERT_EQ(taisa.size(), 12);
    ASSERT_EQ(spirits.size(), 12);
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(taisa.at((k + 1) % 12), spirits.at(k)) << k;
}

// Scripts turn a word into its code by searching these lists, so a word that
// stood twice could never reach its second code.
TEST_F(TermWordsNatal, SearchedListsHoldNoEntryTwice)
{
    for (const char *key : {"God", "BabyBad", "SUS", "BodyName", "LDRLayout", "Taisa1", "TaisaGon0", "TaisaGon1",
                            "House", "Planet", "PlanetSymbol", "HouseSys"})
        ExpectEachWordOnce(key);
}

// Whole-word constants search the hexagrams, the ten-star kinds and the life
// stages before the organs; an organ word found earlier would give the wrong code.
TEST_F(TermWordsNatal, OrganWordsAreNotTakenByTheListsSearchedBefore)
{
    for (const QString &organ : List("BodyName"))
        for (const char *key : {"Divin64", "TenStarType", "CS"})
            EXPECT_FALSE(List(key).contains(organ)) << qPrintable(organ) << " in " << key;
}

} // namespace
