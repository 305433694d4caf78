// The words of the script language: the codes the interpreter and the object
// bindings compute with, and the searches that turn a word back into a code.
#include "foundation/lang/TermTable.h"
#include "foundation/lang/TermTextFamilies.h"
#include "foundation/lang/TermTableTestSupport.h"

#include <gtest/gtest.h>

namespace {

class TermWordsScript : public TermTableBuiltInTest
{};

// Codes that the interpreter, the named constants, the presence tests and the
// object bindings read by position.
const TermCodeRow kCodes[] = {
    {"ProgMisc", 0, u"到"},
    {"ProgMisc", 1, u"干"},
    {"ProgMisc", 4, u"的"},
    {"ProgMisc", 5, u"＊"},
    {"ProgMisc", 6, u"不"},
    {"ProgMisc", 7, u"入"},
    {"ProgMisc", 8, u"沖"},
    {"ProgMisc", 9, u"照"},
    {"ProgMisc", 10, u"及"},
    {"ProgMisc", 11, u"夾"},
    {"ProgMisc", 12, u"會"},
    {"ProgMisc", 13, u"格"},
    {"ProgMisc", 14, u"八字神煞有:"},
    {"ProgMisc", 15, u"九宮"},
    {"ProgMisc", 16, u"九宮氣"},
    {"ProgMisc", 17, u"姓名"},
    {"ProgMisc", 18, u"公司"},
    {"ProgMisc", 19, u"文字"},
    {"ProgMisc", 20, u"部首"},
    {"ProgMisc", 21, u"山"},
    {"ProgMisc", 31, u"奇門格局有:"},
    {"ProgMisc", 32, u"門"},
    {"ProgMisc", 34, u"星曜"},
    {"ProgMisc", 35, u"遊年"},
    {"ProgMisc", 47, u"擇日神煞有:"},
    {"ProgMisc", 48, u"擇日用事有:"},
    {"ProgMisc", 49, u"曆"},
    {"ProgMisc", 50, u"☆"},
    {"ProgMisc", 51, u"座"},
    {"ProgMisc", 53, u"雅"},
    {"ProgObject", 1, u"系統"},
    {"ProgObject", 3, u"參數"},
    {"ProgObject", 4, u"生日"},
    {"ProgObject", 10, u"卜卦"},
    {"ProgObject", 14, u"奇門"},
    {"ProgObject", 15, u"金口"},
    {"ProgObject", 16, u"六壬"},
    {"ProgObject", 17, u"擇日"},
    {"ProgDefVar", 0, u"程式目錄"},
    {"ProgDefVar", 1, u"程式圖片目錄"},
    {"ProgGvGon", 0, u"對宮"},
    {"ProgGvGon", 1, u"沖宮"},
    {"ProgGvGon", 2, u"沖宮借宮"},
    {"ProgGvGon", 3, u"左宮"},
    {"ProgGvGon", 27, u"借宮"},
    {"MyDataProp", 0, u"鍵值"},
    {"MyDataProp", 3, u"中文原姓名"},
    {"MyDataProp", 9, u"性別"},
    {"MyDataProp", 14, u"年齡"},
    {"MyDataProp", 15, u"農曆實歲"},
    {"MyDataProp", 23, u"節氣實歲"},
    {"MyDataProp", 24, u"節氣虛歲"},
    {"MyDataProp", 27, u"自訂紫月"},
    {"MyDataProp", 37, u"分宮制"},
    {"MyDataProp", 40, u"稱謂"},
    {"MyDataProp", 45, u"介紹"},
    {"MyDataProp", 46, u"住家地址"},
    {"MyDataProp", 50, u"行動電話"},
    {"MyDataProp", 51, u"公司原主名"},
    {"MyDataProp", 55, u"公司地址"},
    {"MyDataProp", 60, u"網址"},
    {"MyDataProp", 61, u"經歷"},
    {"MyDataProp", 64, u"變數"},
    {"MyDataProp", 69, u"總數"},
    {"MyDataProp", 70, u"總筆"},
    {"MyDataProp", 73, u"標記總數"},
    {"MyDataProp", 74, u"自訂用神"},
    {"MyDataProp", 78, u"自訂忌神"},
    {"MyDataProp", 84, u"胎次"},
    {"DivinProp", 6, u"事由"},
    {"DivinProp", 14, u"備註"},
    {"DivinProp", 15, u"批註"},
    {"DivinProp", 16, u"變數"},
    {"DivinProp", 17, u"用神"},
    {"DivinProp", 18, u"取卦六爻"},
    {"DivinProp", 19, u"取卦三數"},
    {"DivinProp", 20, u"取卦自訂"},
    {"PlumProp", 18, u"取卦文字"},
    {"PlumProp", 19, u"取卦三數"},
    {"BgDivinProp", 5, u"事由"},
    {"BgDivinProp", 13, u"備註"},
    {"BgDivinProp", 14, u"批註"},
    {"BgDivinProp", 15, u"變數"},
};

TEST_F(TermWordsScript, WordsSitAtTheCodesTheInterpreterReads)
{
    ExpectEntriesAtCodes(kCodes);
}

// The interpreter finds a word's code by searching its list, so a word that
// stands twice hides its second code. Empty entries are codes without a word.
TEST_F(TermWordsScript, EveryScriptListHoldsEachWordOnce)
{
    for (const TermTextFamily &family : {TermTextScript(), TermTextScriptProps()})
        for (const TermTextLine &line : family) {
            const QStringList *list = Term::ListByKey(line.key.toString());
            ASSERT_NE(list, nullptr) << qPrintable(line.key.toString());
            ExpectEachWordOnce(line.key.toString(), *list, TermEmpty::Allowed);
        }
}

// The chart objects are tried before their indexed lists ("八字.神煞[2]",
// "紫微.格局1[0]"); a chart property of the same word would answer first and
// the indexed list could never be read.
TEST_F(TermWordsScript, IndexedNatalListsAreNoChartProperties)
{
    const struct
    {
        const QStringList *props;
        int first, last;
    } rows[] = {
        {&Term::BgProp, 28, 30}, // 神煞, 太歲1, 太歲2
        {&Term::GvProp, 22, 27}, // 變局, 六親, 格局, 格局1 .. 格局3
    };
    for (const auto &row : rows)
        for (int code = row.first; code <= row.last; ++code) {
            const QString &word = Term::ProgMisc.at(code);
            ASSERT_FALSE(word.isEmpty()) << code;
            EXPECT_FALSE(row.props->contains(word)) << qPrintable(word);
        }
}

// Every object word that the evaluator's resolvers recognise.
TEST_F(TermWordsScript, EveryResolvedObjectIsAScriptObject)
{
    const char16_t *const objects[] = {
        u"八字", u"紫微", u"姓名",     u"公司",     u"占星",     u"羅盤",     u"風水",     u"奇門",     u"擇日",
        u"卜卦", u"梅花", u"金口",     u"六壬",     u"玄卦",     u"紫卦",     u"網路",     u"系統",     u"生日",
        u"文字", u"參數", u"一般擇日", u"嫁娶擇日", u"安葬擇日", u"綜合擇日", u"玄空擇日", u"斗首擇日",
    };
    for (const char16_t *object : objects)
        EXPECT_TRUE(Term::ProgObject.contains(QString::fromUtf16(object))) << qPrintable(QString::fromUtf16(object));
}

// Both casts are read by one table: the same word gives the same code, and
// only code 18 differs (six lines for the hexagram, a text for the plum).
TEST_F(TermWordsScript, PlumCastWordsRunInStepWithTheHexagramCast)
{
    ASSERT_EQ(Term::PlumProp.size(), Term::DivinProp.size());
    for (qsizetype code = 0; code < Term::DivinProp.size(); ++code) {
        if (code != 18) {
            EXPECT_EQ(Term::PlumProp.at(code), Term::DivinProp.at(code)) << code;
        }
    }
    EXPECT_NE(Term::PlumProp.at(18), Term::DivinProp.at(18));
}

// Each palace relation comes with its borrowing form right after it; only the
// opposite palace has none, and the bare borrowing stands last.
TEST_F(TermWordsScript, PalaceRelationsComeWithTheirBorrowingForm)
{
    const QString borrow = u"借宮"_qs;
    const QStringList &gon = Term::ProgGvGon;
    ASSERT_EQ(gon.size(), 28);
    EXPECT_EQ(gon.last(), borrow);
    for (qsizetype i = 0; i + 1 < gon.size(); ++i) {
        const QString &word = gon.at(i);
        if (word.endsWith(borrow)) {
            EXPECT_EQ(word, gon.at(i - 1) + borrow) << i;
        } else if (word != u"對宮"_qs) {
            EXPECT_EQ(gon.at(i + 1), word + borrow) << i;
        }
    }
}

// Codes 15 to 26 read the twelve age rules in order; the even rules count
// actual years (實) and the odd ones nominal years (虛).
TEST_F(TermWordsScript, AgeWordsFollowTheAgeRules)
{
    for (int rule = 0; rule < 12; ++rule) {
        const QString &word = Term::MyDataProp.at(15 + rule);
        const QChar kind = rule % 2 == 0 ? u'實' : u'虛';
        EXPECT_TRUE(word.contains(kind)) << rule << ' ' << qPrintable(word);
        EXPECT_TRUE(word.endsWith(u'歲') || word.endsWith(u'實') || word.endsWith(u'虛')) << qPrintable(word);
    }
}

// Numbered series of the system object (report lines, fonts, platform
// version) count up one by one without a gap.
TEST_F(TermWordsScript, NumberedSystemWordsRunWithoutGaps)
{
    QString lastStem;
    int lastNumber = -1;
    for (const QString &word : Term::SystemProp) {
        const bool numbered = !word.isEmpty() && word.back().isDigit();
        const QString stem = numbered ? word.chopped(1) : QString();
        const int number = numbered ? word.back().digitValue() : -1;
        if (numbered && stem == lastStem) {
            EXPECT_EQ(number, lastNumber + 1) << qPrintable(word);
        } else if (numbered) {
            EXPECT_LE(number, 1) << qPrintable(word);
        }
        lastStem = stem;
        lastNumber = number;
    }
}

} // namespace
