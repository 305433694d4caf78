// Option captions and chart-page labels of the built-in term text: scripts
// find an option by searching its caption, painters print a label by its
// position, join labels of several lists and format a few patterns.
#include "foundation/lang/TermTable.h"
#include "foundation/lang/TermTableTestSupport.h"
#include "foundation/lang/TermTextFamilies.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

class TermWordsCaptions : public TermTableBuiltInTest
{};

// Lists whose words the settings binding compares with a script's word.
const char *const kCaptionLists[] = {
    "SoftOp",     "SysOpProp",   "DateOp",     "DateOpProp",    "BgOpProp",      "GvOpProp",
    "NameOpProp", "DivinOpProp", "PlumOpProp", "BgDivinOpProp", "GvDivinOpProp", "CMDJOpProp",
    "GoldOpProp", "SixzOpProp",  "SelOpProp",  "HouseOpProp",
};

TEST_F(TermWordsCaptions, EachCaptionNamesOneOption)
{
    for (const char *key : kCaptionLists) {
        ASSERT_FALSE(List(key).isEmpty()) << key;
        QSet<QString> seen;
        for (QString word : List(key)) {
            // The indexed spirit words are compared without their "[]".
            if (word.endsWith(u"[]"))
                word.chop(2);
            EXPECT_FALSE(word.isEmpty()) << key;
            EXPECT_FALSE(seen.contains(word)) << key << " repeats " << word.toStdString();
            seen.insert(word);
        }
    }
}

// Every chart group saves, resets and loads its options by these words.
TEST_F(TermWordsCaptions, ChartGroupsHoldTheCommonWords)
{
    const char *const groups[] = {
        "BgOpProp",   "GvOpProp",   "NameOpProp", "DivinOpProp", "PlumOpProp",  "GvDivinOpProp",
        "CMDJOpProp", "GoldOpProp", "SixzOpProp", "SelOpProp",   "HouseOpProp",
    };
    for (const char *key : groups)
        for (const char16_t *word : {u"存檔", u"預設", u"顯示參數", u"列印參數"})
            EXPECT_TRUE(List(key).contains(QString::fromUtf16(word)))
                << key << " lacks " << QString::fromUtf16(word).toStdString();
    EXPECT_TRUE(List("SysOpProp").contains(u"存檔"));
    EXPECT_TRUE(List("SysOpProp").contains(u"預設"));
}

struct WordRow
{
    const char *key;
    const char16_t *word;
};

// Words that the settings binding reaches options by (a misspelt caption
// leaves the option out of reach of every script).
const WordRow kBindingWords[] = {
    {"SysOpProp", u"語言"},
    {"SysOpProp", u"密碼"},
    {"SysOpProp", u"字型"},
    {"SysOpProp", u"解說純文"},
    {"SysOpProp", u"備註純文"},
    {"SysOpProp", u"納音五行"},
    {"SysOpProp", u"文字五行"},
    {"SysOpProp", u"顯示標題程式"},
    {"GvOpProp", u"大限間隔"},
    {"GvOpProp", u"專案雲岫閣"},
    {"GvOpProp", u"宮位斗君論節氣"},
    {"GvOpProp", u"玄空天地人"},
    {"GvOpProp", u"天魁排法"},
    {"GvOpProp", u"天鉞排法"},
    {"GvOpProp", u"四化"},
    {"GvOpProp", u"四化$"},
    {"GvOpProp", u"旺度"},
    {"GvOpProp", u"旺度$"},
    {"GvOpProp", u"星曜順序"},
    {"BgDivinOpProp", u"年齡排法"},
    {"HouseOpProp", u"起星度數"},
    {"HouseOpProp", u"運星數字$"},
    {"HouseOpProp", u"山星數字$"},
    {"HouseOpProp", u"向星數字$"},
    {"HouseOpProp", u"紫白數字$"},
    {"HouseOpProp", u"衰旺排法"},
    {"HouseOpProp", u"仙命喪坑喪窟"},
    {"HouseOpProp", u"顯示龍門八局英文"},
    {"HouseOpProp", u"造葬點地刻度"},
};

TEST_F(TermWordsCaptions, BindingWordsAreFound)
{
    for (const WordRow &row : kBindingWords)
        EXPECT_TRUE(List(row.key).contains(QString::fromUtf16(row.word)))
            << row.key << " lacks " << QString::fromUtf16(row.word).toStdString();
}

// The star-palace and house groups list the rule words in the order of the
// option fields; the words named "in list order" keep their relative order.
TEST_F(TermWordsCaptions, RuleWordsKeepTheirListOrder)
{
    const struct
    {
        const char *key;
        const char16_t *before;
        const char16_t *after;
    } rows[] = {
        {"GvOpProp", u"子時排法", u"閏月處理"},        {"GvOpProp", u"玄真奇門", u"流年排法"},
        {"GvOpProp", u"行運節氣", u"玄空天地人"},      {"HouseOpProp", u"隨坐山轉", u"八宅方盤山度"},
        {"HouseOpProp", u"衰旺計算", u"玄空方盤山度"}, {"HouseOpProp", u"仙命三殺方", u"造葬點地刻度"},
    };
    for (const auto &row : rows) {
        const qsizetype a = List(row.key).indexOf(QString::fromUtf16(row.before));
        const qsizetype b = List(row.key).indexOf(QString::fromUtf16(row.after));
        ASSERT_GE(a, 0) << row.key;
        EXPECT_LT(a, b) << row.key;
    }
}

struct LabelRow
{
    const char *key;
    int code;
    const char16_t *entry;
};

// Labels at the positions the painters, day pages and bindings print.
const LabelRow kLabels[] = {
    {"MpMisc", 11, u"慢"},
    {"MpMisc", 12, u"快"},
    {"MpMisc", 21, u"晝占"},
    {"MpMisc", 22, u"夜占"},
    {"MpBgMisc", 1, u"姓名"},
    {"MpBgMisc", 4, u"命主"},
    {"MpBgMisc", 9, u"運"},
    {"MpBgMisc", 11, u"地支神煞"},
    {"MpBgMisc", 14, u"．"},
    {"MpBgMisc", 17, u"出生後"},
    {"MpBgMisc", 18, u"年"},
    {"MpBgMisc", 19, u"個月又"},
    {"MpBgMisc", 20, u"天上大運"},
    {"MpBgMisc", 21, u"每逢"},
    {"MpBgMisc", 22, u"或"},
    {"MpBgMisc", 23, u"年"},
    {"MpBgMisc", 24, u"後"},
    {"MpBgMisc", 25, u"天交大運"},
    {"MpBgMisc", 26, u"日主旺度"},
    {"MpBgMisc", 29, u"大運"},
    {"MpBgMisc", 30, u"宮"},
    {"MpBgMisc", 31, u"太歲"},
    {"MpBgMisc", 32, u"命宮"},
    {"MpBgMisc", 33, u"解說"},
    {"MpBgMisc", 34, u"命格"},
    {"MpBgMisc", 35, u"訂格"},
    {"MpBgMisc", 36, u"胎元"},
    {"MpBgMisc", 37, u"胎息"},
    {"MpBgMisc", 38, u"年空"},
    {"MpBgMisc", 39, u"日空"},
    {"MpBgMisc", 40, u"人元用事"},
    {"MpBgMisc", 41, u"人元自訂"},
    {"MpBgMisc", 47, u"守命"},
    {"MpBgMisc", 51, u"流年"},
    {"MpBgMisc", 52, u"年歲"},
    {"MpBgMisc", 53, u"玄空"},
    {"MpBgMisc", 54, u"太玄"},
    {"MpBgMisc", 55, u"節後"},
    {"MpBgMisc", 56, u"天出生"},
    {"MpBgMisc", 57, u"自坐"},
    {"MpBgMisc", 58, u"支"},
    {"MpBgMisc", 59, u"宮名"},
    {"MpBgMisc", 60, u"太極"},
    {"MpBgMisc", 61, u"身宮"},
    {"MpGvMisc", 0, u"生年"},
    {"MpGvMisc", 1, u"命局"},
    {"MpGvMisc", 2, u"命主"},
    {"MpGvMisc", 3, u"身主"},
    {"MpGvMisc", 4, u"子斗"},
    {"MpGvMisc", 5, u"流斗"},
    {"MpGvMisc", 7, u"原"},
    {"MpGvMisc", 11, u"節氣四柱"},
    {"MpGvMisc", 12, u"不論節氣"},
    {"MpGvMisc", 13, u"來因"},
    {"MpNameMisc", 1, u"繁體"},
    {"MpNameMisc", 3, u"簡體"},
    {"MpNameMisc", 4, u"部首"},
    {"MpNameMisc", 6, u"劃"},
    {"MpNameMisc", 8, u"三合"},
    {"MpNameMisc", 9, u"三會"},
    {"MpNameMisc", 10, u"六合"},
    {"MpNameMisc", 11, u"沖"},
    {"MpNameMisc", 12, u"刑"},
    {"MpNameMisc", 13, u"破"},
    {"MpNameMisc", 14, u"害"},
    {"MpNameMisc", 17, u"➀"},
    {"MpNameMisc", 18, u"修正"},
    {"MpNameMisc", 19, u"姓名卦象"},
    {"MpSelMisc", 5, u"沖"},
    {"MpSelMisc", 6, u"煞"},
    {"MpSelMisc", 7, u"登貴"},
    {"MpSelMisc", 9, u"土王用事"},
    {"MpSelMisc", 10, u"密日"},
    {"MpSelMisc", 11, u"元"},
    {"MpSelMisc", 12, u"將"},
    {"MpSelMisc", 13, u"烏兔"},
    {"MpSelMisc", 17, u"不取"},
    {"MpSelMisc", 20, u"宿"},
    {"MpSelMisc", 25, u"日破大凶"},
    {"MpSelMisc", 26, u"諸事勿用"},
    {"MpSelMisc", 29, u"刑"},
    {"MpSelMisc", 30, u"殺"},
    {"MpSelMisc", 31, u"箭刃"},
    {"MpSelMisc", 32, u"回頭貢殺"},
    {"MpSelMisc", 34, u"吉神"},
    {"MpSelMisc", 35, u"凶神"},
    {"MpSelMisc", 40, u"初伏"},
    {"MpSelMisc", 41, u"中伏"},
    {"MpSelMisc", 42, u"末伏"},
    {"MpSelMisc", 46, u"氣前"},
    {"MpSelMisc", 47, u"氣後"},
    {"MpDivinMisc", 0, u"本卦"},
    {"MpDivinMisc", 1, u"互卦"},
    {"MpDivinMisc", 2, u"變卦"},
    {"MpDivinMisc", 3, u"日沖"},
    {"MpDivinMisc", 4, u"月破"},
    {"MpDivinMisc", 5, u"桃花"},
    {"MpDivinMisc", 6, u"劫煞"},
    {"MpDivinMisc", 7, u"驛馬"},
    {"MpDivinMisc", 8, u"卦身"},
    {"MpDivinMisc", 10, u"空亡"},
    {"MpDivinMisc", 11, u"羊刃"},
    {"MpDivinMisc", 12, u"干祿"},
    {"MpDivinMisc", 13, u"往亡"},
    {"MpDivinMisc", 14, u"天喜"},
    {"MpDivinMisc", 15, u"貴人"},
    {"MpDivinMisc", 16, u"四土"},
    {"MpDivinMisc", 17, u"六親"},
    {"MpDivinMisc", 18, u"變爻"},
    {"MpDivinMisc", 19, u"六獸"},
    {"MpDivinMisc", 20, u"世應"},
    {"MpDivinMisc", 21, u"裝卦"},
    {"MpDivinMisc", 22, u"伏神"},
    {"MpDivinMisc", 23, u"沖"},
    {"MpDivinMisc", 24, u"刑"},
    {"MpDivinMisc", 25, u"空"},
    {"MpDivinMisc", 26, u"身"},
    {"MpDivinMisc", 27, u"事由"},
    {"MpCMDJMisc", 0, u"陰%s局"},
    {"MpCMDJMisc", 1, u"陽%s局"},
    {"MpCMDJMisc", 2, u"訂陰%s局"},
    {"MpCMDJMisc", 3, u"訂陽%s局"},
    {"MpCMDJMisc", 4, u"符首"},
    {"MpCMDJMisc", 5, u"直使"},
    {"MpCMDJMisc", 6, u"旬"},
    {"MpCMDJMisc", 7, u"宮"},
    {"MpCMDJMisc", 8, u"日家奇門"},
    {"MpCMDJMisc", 9, u"陰遁"},
    {"MpCMDJMisc", 10, u"陽遁"},
    {"MpCMDJMisc", 11, u"自訂四柱及局數"},
    {"MpCMDJMisc", 13, u"年空"},
    {"MpCMDJMisc", 14, u"月空"},
    {"MpCMDJMisc", 15, u"日空"},
    {"MpCMDJMisc", 16, u"時空"},
    {"MpCMDJMisc", 17, u"直符"},
    {"MpCMDJMisc", 18, u"門"},
    {"MpCMDJMisc", 19, u"轉%d宮"},
    {"MpCMDJMisc", 20, u"未符"},
    {"MpCMDJMisc", 21, u"過符"},
    {"MpCMDJMisc", 22, u"刻"},
    {"MpCMDJMiscHour", 0, u"時盤定局"},
    {"MpCMDJMiscHour", 8, u"刻家陰盤"},
    {"MpHouseMisc", 0, u"山"},
    {"MpHouseMisc", 1, u"向"},
    {"MpHouseMisc", 7, u"下卦"},
    {"MpHouseMisc", 8, u"起星"},
};

TEST_F(TermWordsCaptions, LabelsStandWherePagesPrintThem)
{
    for (const LabelRow &row : kLabels)
        EXPECT_EQ(At(row.key, row.code), QString::fromUtf16(row.entry)) << row.key << ' ' << row.code;
}

// Labels that a page builds from two lists must read like the single
// labels of the other pages (年空 of the Qi Men board and of the pillars).
TEST_F(TermWordsCaptions, JoinedLabelsMatchTheirWholeForms)
{
    const QString voidMark = At("MpDivinMisc", 25);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Term::DateLabel.value(k) + voidMark, At("MpCMDJMisc", 13 + k)) << k;
    EXPECT_EQ(Term::DateLabel.value(0) + voidMark, At("MpBgMisc", 38));
    EXPECT_EQ(Term::DateLabel.value(2) + voidMark, At("MpBgMisc", 39));
    // 日沖 of the person checks and of the spirit table.
    EXPECT_EQ(Term::DateLabel.value(2) + At("MpSelMisc", 5), At("MpDivinMisc", 3));
    // Palace names with 宮: 命 + 宮 and the body palace 身 + 宮.
    EXPECT_EQ(Term::Gon.value(1) + At("MpBgMisc", 30), At("MpBgMisc", 32));
    EXPECT_EQ(Term::Gon.value(12) + At("MpBgMisc", 30), At("MpBgMisc", 61));
    // 日 + the second character of 命主 gives the day-master label 日主.
    EXPECT_EQ(Term::DateLabel.value(2) + At("MpBgMisc", 4).mid(1, 1), u"日主");
}

// Painters that take single characters of a label, and bindings that cut a
// label off a script word by its length.
TEST_F(TermWordsCaptions, LabelsCutIntoCharactersHoldThem)
{
    const struct
    {
        const char *key;
        int code;
        int position;
        char16_t character;
    } rows[] = {
        {"MpDivinMisc", 2, 0, u'變'}, {"MpDivinMisc", 0, 0, u'本'}, {"MpDivinMisc", 9, 0, u'首'},
        {"MpDivinMisc", 1, 0, u'互'}, {"MpDivinMisc", 0, 1, u'卦'}, {"MpDivinMisc", 17, 1, u'親'},
    };
    for (const auto &row : rows)
        EXPECT_EQ(At(row.key, row.code).mid(row.position, 1), QString(QChar(row.character)))
            << row.key << ' ' << row.code;
    // The subject caption fills exactly two cells.
    EXPECT_EQ(At("MpDivinMisc", 27).size(), 2);
    // The corrected-grid prefix is removed as two characters.
    EXPECT_EQ(At("MpNameMisc", 18).size(), 2);
    // A mansion word is recognised by its last character alone.
    EXPECT_EQ(At("MpSelMisc", 20).size(), 1);
}

// Only the patterns the pages format carry a conversion; a stray "%" in a
// printed label would be taken as one.
TEST_F(TermWordsCaptions, OnlyFormattedPatternsCarryConversions)
{
    const char *const pages[] = {
        "MpMisc",       "MpBgMisc",       "MpGvMisc",        "MpNameMisc",     "MpSelMisc",       "MpDivinMisc",
        "MpPlumMisc",   "MpCMDJMisc",     "MpCMDJMiscHour",  "MpCMDJMiscDay",  "MpCMDJMiscMonth", "MpCMDJMiscYear",
        "MpCMDJMiscTP", "MpCMDJMiscDoor", "MpCMDJMiscStar9", "MpCMDJMiscGod8", "MpSixzMisc",      "MpHouseMisc",
    };
    const struct
    {
        const char *key;
        int code;
        const char *conversion;
    } patterns[] = {
        {"MpCMDJMisc", 0, "%s"},  {"MpCMDJMisc", 1, "%s"}, {"MpCMDJMisc", 2, "%s"},  {"MpCMDJMisc", 3, "%s"},
        {"MpCMDJMisc", 19, "%d"}, {"MpSixzMisc", 9, "%s"}, {"MpSixzMisc", 10, "%s"},
    };
    for (const char *key : pages) {
        ASSERT_FALSE(List(key).isEmpty()) << key;
        for (int code = 0; code < List(key).size(); ++code) {
            const QString &entry = List(key).at(code);
            const char *conversion = nullptr;
            for (const auto &p : patterns)
                if (qstrcmp(p.key, key) == 0 && p.code == code)
                    conversion = p.conversion;
            if (!conversion) {
                EXPECT_FALSE(entry.contains(u'%')) << key << ' ' << code;
                continue;
            }
            EXPECT_EQ(entry.count(u'%'), 1) << key << ' ' << code;
            EXPECT_TRUE(entry.contains(QLatin1String(conversion))) << key << ' ' << code;
        }
    }
}

// The Qi Men board prints the rule of each option by name, and the settings
// screen offers the names as choices: two rules with one name could not be
// told apart. The inning lists open with the caption of their option.
TEST_F(TermWordsCaptions, QimenRuleNamesAreDistinct)
{
    const char *const ruleLists[] = {
        "MpCMDJMiscHour", "MpCMDJMiscDay",  "MpCMDJMiscMonth", "MpCMDJMiscYear",
        "MpCMDJMiscTP",   "MpCMDJMiscDoor", "MpCMDJMiscStar9", "MpCMDJMiscGod8",
    };
    for (const char *key : ruleLists) {
        ASSERT_FALSE(List(key).isEmpty()) << key;
        EXPECT_EQ(QSet<QString>(List(key).begin(), List(key).end()).size(), List(key).size()) << key;
    }
    for (const char *key : {"MpCMDJMiscHour", "MpCMDJMiscDay", "MpCMDJMiscMonth", "MpCMDJMiscYear"})
        EXPECT_TRUE(List("CMDJOpProp").contains(At(key, 0))) << key;
}

} // namespace
