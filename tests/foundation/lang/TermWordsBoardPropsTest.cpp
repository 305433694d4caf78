// Property words of the board, date-selection, house, compass and network
// objects: the script bindings find a word by searching its list and take
// the position as the property number, so positions and uniqueness matter.
#include "foundation/lang/TermTable.h"
#include "foundation/lang/TermTableTestSupport.h"

#include <gtest/gtest.h>

namespace {

class TermWordsBoardProps : public TermTableBuiltInTest
{};

// Lists whose words scripts write after "<object>." or after "的".
const char *const kScriptWordLists[] = {
    "GvDivinProp",    "CMDJProp",       "CMDJMpProp",  "CMDJMpGonProp", "CMDJGonProp", "GoldProp",
    "Gold4Prop",      "SixzProp",       "SeldayProp",  "SeldaySKProp",  "HouseProp",   "HouseDataProp",
    "HouseSKGonProp", "HouseGBGonProp", "CompassProp", "NetDataProp",
};

// A second equal word would never be found, also in the simplified-Chinese
// lists, which are these words converted character by character. A word that
// is empty, holds a blank or ".", or ends in "$" cannot be told apart from the
// atom's syntax.
TEST_F(TermWordsBoardProps, EveryWordIsFoundBackAtItsOwnPositionInBothScripts)
{
    for (const char *key : kScriptWordLists) {
        ExpectEachWordOnce(key);
        for (const QString &word : List(key)) {
            EXPECT_FALSE(word.contains(u'.') || word.contains(u' ') || word.contains(QChar(0x3000)) ||
                         word.endsWith(u'$'))
                << key << ' ' << qPrintable(word);
        }
    }
}

struct PropertyRow
{
    const char *key;
    int code;
    const char16_t *word;
};

// Property numbers that the setters and readers of the objects switch on.
const PropertyRow kPropertyNumbers[] = {
    // house record setter
    {"HouseDataProp", 5, u"名稱"},
    {"HouseDataProp", 6, u"地址"},
    {"HouseDataProp", 7, u"電話"},
    {"HouseDataProp", 8, u"坐度"},
    {"HouseDataProp", 9, u"經度"},
    {"HouseDataProp", 10, u"緯度"},
    {"HouseDataProp", 11, u"地名"},
    {"HouseDataProp", 15, u"經歷"},
    {"HouseDataProp", 16, u"備註"},
    {"HouseDataProp", 18, u"變數"},
    // Qi Men setter
    {"CMDJProp", 15, u"變數"},
    {"CMDJProp", 16, u"用盤"},
    // gold-formula setter
    {"GoldProp", 14, u"變數"},
    {"GoldProp", 15, u"占式"},
    {"GoldProp", 19, u"自訂"},
    {"GoldProp", 20, u"自訂月將"},
    {"GoldProp", 21, u"自訂年柱"},
    {"GoldProp", 22, u"自訂月柱"},
    {"GoldProp", 23, u"自訂日柱"},
    {"GoldProp", 24, u"自訂時柱"},
    {"GoldProp", 25, u"自訂行年"},
    // six-ren setter
    {"SixzProp", 14, u"變數"},
    {"SixzProp", 15, u"占式"},
    {"SixzProp", 17, u"自訂"},
    {"SixzProp", 18, u"自訂月將"},
    {"SixzProp", 19, u"自訂年柱"},
    {"SixzProp", 20, u"自訂月柱"},
    {"SixzProp", 21, u"自訂日柱"},
    {"SixzProp", 22, u"自訂時柱"},
    {"SixzProp", 23, u"自訂行年"},
    {"SixzProp", 24, u"自訂干上神"},
    {"SixzProp", 25, u"自訂局數"},
    // card-spread setter
    {"GvDivinProp", 7, u"事由"},
    {"GvDivinProp", 15, u"備註"},
    {"GvDivinProp", 16, u"批註"},
    {"GvDivinProp", 17, u"變數"},
    // a flying-star palace is read field by field: 山 is the seat star of the
    // chart in force, and the flow stars close the record
    {"HouseSKGonProp", 0, u"運"},
    {"HouseSKGonProp", 2, u"山"},
    {"HouseSKGonProp", 5, u"向"},
    {"HouseSKGonProp", 26, u"方位"},
    {"HouseSKGonProp", 27, u"年紫白"},
    {"HouseSKGonProp", 30, u"時紫白"},
    {"HouseGBGonProp", 2, u"方位"},
    {"HouseGBGonProp", 4, u"年紫白"},
    // network record: each person's pair of words, first person first
    {"NetDataProp", 0, u"ID"},
    {"NetDataProp", 5, u"姓名0"},
    {"NetDataProp", 6, u"姓名1"},
    {"NetDataProp", 13, u"年0"},
    {"NetDataProp", 18, u"年1"},
    {"NetDataProp", 42, u"用神"},
    {"NetDataProp", 45, u"文字"},
};

TEST_F(TermWordsBoardProps, WordsSitAtTheirPropertyNumbers)
{
    for (const PropertyRow &row : kPropertyNumbers) {
        const QStringList &words = List(row.key);
        ASSERT_GT(words.size(), row.code) << row.key;
        EXPECT_EQ(words.at(row.code), QString::fromUtf16(row.word)) << row.key << ' ' << row.code;
    }
}

// The ordinary and the replacement flying-star charts are read with the same
// offsets from the chart in force: the n-th word of each block names the same
// field, prefixed by the chart it belongs to.
TEST_F(TermWordsBoardProps, FlyingStarChartBlocksRunInStep)
{
    const QStringList &words = List("HouseSKGonProp");
    ASSERT_EQ(words.size(), 31);
    for (int i = 0; i < 8; ++i) {
        const QString &inForce = words.at(2 + i);
        EXPECT_EQ(words.at(10 + i), QStringLiteral("下") + inForce) << i;
        EXPECT_EQ(words.at(18 + i), QStringLiteral("替") + inForce) << i;
    }
}

} // namespace
