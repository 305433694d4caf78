// Date-selection vocabulary of the built-in term text: the words sit at the
// codes the almanac tables, the day engine and the search screens use.
#include "foundation/lang/TermTable.h"
#include "foundation/lang/TermTableTestSupport.h"

namespace {

class TermWordsSelection : public TermTableBuiltInTest
{};

// Activity codes named by the almanac activity table, its corrections and
// the script keywords; check words the search results compose; the two
// crow-and-hare stars the day page looks for; the grave-siting warnings.
const TermCodeRow kCodes[] = {
    {"SelUse", 0, u"上冊受封"},
    {"SelUse", 2, u"祭祀"},
    {"SelUse", 3, u"祈福"},
    {"SelUse", 6, u"齋醮"},
    {"SelUse", 12, u"開光"},
    {"SelUse", 22, u"洽爐"},
    {"SelUse", 27, u"入學"},
    {"SelUse", 35, u"沐浴"},
    {"SelUse", 36, u"剃頭"},
    {"SelUse", 39, u"整手足甲"},
    {"SelUse", 40, u"求醫療病"},
    {"SelUse", 50, u"安床"},
    {"SelUse", 51, u"整容"},
    {"SelUse", 52, u"嫁娶"},
    {"SelUse", 55, u"納婿"},
    {"SelUse", 56, u"進人口"},
    {"SelUse", 60, u"動土"},
    {"SelUse", 62, u"定磉"},
    {"SelUse", 64, u"上樑"},
    {"SelUse", 70, u"安門"},
    {"SelUse", 75, u"安灶"},
    {"SelUse", 76, u"作灶"},
    {"SelUse", 82, u"出火"},
    {"SelUse", 85, u"拆卸"},
    {"SelUse", 88, u"伐木"},
    {"SelUse", 89, u"做樑"},
    {"SelUse", 91, u"架馬"},
    {"SelUse", 94, u"造倉庫"},
    {"SelUse", 95, u"造廟"},
    {"SelUse", 97, u"開渠"},
    {"SelUse", 98, u"開井"},
    {"SelUse", 99, u"穿井"},
    {"SelUse", 101, u"開池"},
    {"SelUse", 102, u"開廁"},
    {"SelUse", 104, u"放水"},
    {"SelUse", 105, u"造橋"},
    {"SelUse", 106, u"補垣"},
    {"SelUse", 107, u"塞穴"},
    {"SelUse", 108, u"開市"},
    {"SelUse", 111, u"買賣車"},
    {"SelUse", 114, u"出貨財"},
    {"SelUse", 116, u"鑄造"},
    {"SelUse", 117, u"經絡"},
    {"SelUse", 123, u"造船"},
    {"SelUse", 125, u"栽種"},
    {"SelUse", 126, u"捕捉"},
    {"SelUse", 127, u"畋獵"},
    {"SelUse", 129, u"結網"},
    {"SelUse", 134, u"造畜稠栖棧"},
    {"SelUse", 139, u"破土"},
    {"SelUse", 140, u"火化"},
    {"SelUse", 141, u"進塔"},
    {"SelUse", 142, u"安葬"},
    {"SelUse", 143, u"啟攢"},
    {"SelUse", 144, u"修墳"},
    {"SelUse", 145, u"開生墳"},
    {"SelUse", 146, u"合壽木"},
    {"SelUse", 151, u"成除服"},
    {"SelUse", 152, u"入殮"},
    {"SelUse", 153, u"移柩"},
    {"SelCheck", 2, u"解"},
    {"SelCheck", 145, u"三殺方"},
    {"SelCheck", 241, u"不判斷"},
    {"HSWC", 0, u"六合"},
    {"HSWC", 1, u"三合"},
    {"HSWC", 2, u"日時六合"},
    {"HSWC", 3, u"日時三合"},
    {"HSWC", 4, u"進貴"},
    {"HSWC", 5, u"堆貴"},
    {"HSWC", 10, u"進祿"},
    {"HSWC", 11, u"堆祿"},
    {"HSWC", 12, u"進馬"},
    {"HSWC", 13, u"堆馬"},
    {"WTStar", 2, u"太陰"},
    {"WTStar", 8, u"太陽"},
    {"SelInterCheck", 0, u"殺方"},
    {"SelInterCheck", 1, u"沖山"},
    {"SelInterCheck", 2, u"殺山"},
    {"SelInterCheck", 3, u"坐山"},
    {"SelInterCheck", 4, u"三合喪山"},
    {"SelInterCheck", 5, u"刑山"},
    {"SelInterCheck", 6, u"官符山"},
    {"SelInterCheck", 7, u"喪坑"},
    {"SelInterCheck", 8, u"喪窟"},
    {"SelInterCheck", 9, u"刺穴殺"},
    {"SelInterCheck", 10, u"刺害殺"},
};

TEST_F(TermWordsSelection, EntriesSitAtTheirCodes)
{
    ExpectEntriesAtCodes(kCodes);
}

// The search screen builds its check lines from several lists; the built-in
// words must read as the almanac phrases.
TEST_F(TermWordsSelection, ComposedCheckTextsReadAsPhrases)
{
    EXPECT_EQ(Term::DateLabel.at(0) + Term::SelCheck.at(145) + u"("_qs + Term::SelCheck.at(241) + u")"_qs,
              u"年三殺方(不判斷)");
    EXPECT_EQ(Term::DateLabel.at(3) + Term::SelCheck.at(145) + Term::GoodBadMark, u"時三殺方(凶)");
    EXPECT_EQ(u"("_qs + Term::HSWC.at(4) + Term::SelCheck.at(2) + u")"_qs, u"(進貴解)");
    EXPECT_EQ(u"("_qs + Term::HSWC.at(0) + Term::SelCheck.at(2) + u")"_qs, u"(六合解)");
}

// The information button shows explanation n for activity n, so the two
// lists run in step and no activity is left without its explanation.
TEST_F(TermWordsSelection, EveryActivityHasItsExplanation)
{
    ASSERT_EQ(Term::SelUse.size(), 154);
    ASSERT_EQ(Term::SelUseDoc.size(), Term::SelUse.size());
    for (qsizetype i = 0; i < Term::SelUse.size(); ++i) {
        EXPECT_FALSE(Term::SelUse.at(i).isEmpty()) << i;
        EXPECT_FALSE(Term::SelUseDoc.at(i).isEmpty()) << i;
    }
}

// Scripts turn an activity word into its code by searching the list, and
// the search screen lists the activities by name: a word standing twice
// would give the later activity the earlier one's code.
TEST_F(TermWordsSelection, WordsFoundBySearchStandOnce)
{
    for (const char *key : {"SelUse", "SelCheck", "HSWC", "SelInterCheck"})
        ExpectEachWordOnce(key);
}

} // namespace
