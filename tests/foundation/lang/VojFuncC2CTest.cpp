#include "foundation/lang/VojFuncC2C.h"
#include "foundation/lang/TermTable.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QSet>
#include <QStandardPaths>

namespace {

QString U(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The characters of Lines, each converted on its own by the installed OpenCC
// with one of its configurations; empty when OpenCC cannot be run.
QStringList OpenCCEach(const QString &config, const QStringList &lines)
{
    QProcess opencc;
    opencc.start(QStringLiteral("opencc"), {QStringLiteral("-c"), config});
    if (!opencc.waitForStarted())
        return {};
    opencc.write((lines.join(u'\n') + u'\n').toUtf8());
    opencc.closeWriteChannel();
    if (!opencc.waitForFinished(60000) || opencc.exitCode() != 0)
        return {};
    QStringList out = QString::fromUtf8(opencc.readAllStandardOutput()).split(u'\n');
    out.resize(lines.size());
    return out;
}

} // namespace

TEST(VojFuncC2C, ConvertsWholeTexts)
{
    struct Row
    {
        const char *from, *simplified, *traditional;
    };
    // Source of the rows: the program's conversion rules (shared simplified
    // forms return to their common traditional form: 发 -> 發, not 髮).
    const Row rows[] = {
        {"中華民國", "中华民国", "中華民國"},
        {"中华民国", "中华民国", "中華民國"},
        {"頭髮", "头发", "頭髮"},
        {"头发", "头发", "頭發"},
        {"後來", "后来", "後來"},
        // 后 and 里 are traditional characters of their own (the empress,
        // the village): converting to traditional keeps them.
        {"后来", "后来", "后來"},
        {"后", "后", "后"},
        {"皇后", "皇后", "皇后"},
        {"太后和皇后之后", "太后和皇后之后", "太后和皇后之后"},
        {"母后然后王后", "母后然后王后", "母后然后王后"},
        {"之后里面", "之后里面", "之后里面"},
        {"后后后", "后后后", "后后后"},
        {"於是乾幹", "於是乾幹", "於是乾幹"},
        {"", "", ""},
        {"abc, 123！", "abc, 123！", "abc, 123！"},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(ConvertToSimplified(U(row.from)), U(row.simplified)) << row.from;
        EXPECT_EQ(ConvertToTraditional(U(row.from)), U(row.traditional)) << row.from;
    }
}

TEST(VojFuncC2C, SwapByMajority)
{
    struct Row
    {
        const char *from, *to;
    };
    const Row rows[] = {
        {"國学", "國學"},     // a tie goes to traditional
        {"國國学", "国国学"}, // mostly traditional: to simplified
        {"国国學", "國國學"}, // mostly simplified: to traditional
        {"Hello", "Hello"},   {"", ""},
    };
    for (const Row &row : rows)
        EXPECT_EQ(SwapC2C(U(row.from)), U(row.to)) << row.from;
}

TEST(VojFuncC2C, TellingEntries)
{
    struct Row
    {
        char16_t c, traditional, simplified;
    };
    const Row rows[] = {
        {0x570B, 0, 0x56FD}, {0x56FD, 0x570B, 0}, {0x9AD4, 0, 0x4F53}, {0x5B66, 0x5B78, 0}, {0x9F8D, 0, 0x9F99},
        {0x5F8C, 0, 0x540E}, {0x540E, 0, 0},      {0x9AEE, 0, 0x53D1}, {0x767C, 0, 0x53D1}, {0x53D1, 0x767C, 0},
        {0x65BC, 0, 0},      {0x4E8E, 0, 0},      {0x4E7E, 0, 0},      {0x5E72, 0, 0},      {0x5E79, 0, 0},
    };
    for (const Row &row : rows) {
        const QChar c(row.c);
        EXPECT_EQ(TraditionalChar(c), row.traditional ? QChar(row.traditional) : c) << int(row.c);
        EXPECT_EQ(SimplifiedChar(c), row.simplified ? QChar(row.simplified) : c) << int(row.c);
    }
}

TEST(VojFuncC2C, OutsideTheBlockUnchanged)
{
    // Extension A (U+3400..U+4DBF), the first code point after the block, and
    // an extension-B character written as a surrogate pair.
    const QString text = QString(QChar(0x3400)) + QChar(0x4DBF) + QChar(0x9FA6) + QChar(0x9FA6) +
                         QString::fromUcs4(U"\U00020000") + QChar(0xFF01);
    EXPECT_EQ(ConvertToSimplified(text), text);
    EXPECT_EQ(ConvertToTraditional(text), text);
    EXPECT_EQ(SwapC2C(text), text);
    // Surrogate halves next to a convertible character stay in place.
    const QString mixed = QString::fromUcs4(U"\U0002A6A5") + U("國");
    EXPECT_EQ(ConvertToSimplified(mixed), QString::fromUcs4(U"\U0002A6A5") + U("国"));
}

TEST(VojFuncC2C, TableShape)
{
    // Over the whole block: no character has both forms, every form is one
    // code unit, and the counts are the generated table's: 2,518 characters
    // with a traditional form and 2,868 with a simplified form, 3.2 % and
    // 8.9 % more than the standard table's 2,439 and 2,634 (the rare
    // characters of the block outside GB 2312 and Big5 that Unihan gives
    // forms for, OpenCC's simplifications where Unihan has none, and the
    // simplified characters Big5 also holds as rare variants).
    int traditional = 0, simplified = 0;
    for (char16_t c = 0x4E00; c <= 0x9FA5; ++c) {
        const bool hasTraditional = TraditionalChar(QChar(c)) != QChar(c);
        const bool hasSimplified = SimplifiedChar(QChar(c)) != QChar(c);
        EXPECT_FALSE(hasTraditional && hasSimplified) << int(c);
        traditional += hasTraditional;
        simplified += hasSimplified;
    }
    EXPECT_EQ(traditional, 2518);
    EXPECT_EQ(simplified, 2868);
    RecordProperty("traditional_forms", traditional);
    RecordProperty("simplified_forms", simplified);
}

// A character that traditional text writes as it is (丑 of the branches, 斗
// of the Dipper, the surnames 余 and 范) gets no traditional form, although
// it is also the simplified form of another character (醜, 鬥, 餘, 範); a
// simplified character that traditional text never writes still converts.
TEST(VojFuncC2C, CharactersAlreadyTraditionalStay)
{
    const QString kept = U("丑斗凶余范后于干里台几岳征云准采咸尸万污着");
    for (const QChar c : kept)
        EXPECT_EQ(TraditionalChar(c), c) << QString(c).toStdString();
    EXPECT_EQ(ConvertToTraditional(kept), kept);
    struct Row
    {
        const char *from, *traditional;
    };
    const Row rows[] = {
        {"丑时", "丑時"},         {"北斗七星", "北斗七星"}, {"凶煞", "凶煞"},
        {"余范二姓", "余范二姓"}, {"机体网气", "機體網氣"}, {"广叶", "廣葉"},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(ConvertToTraditional(U(row.from)), U(row.traditional)) << row.from;
        EXPECT_EQ(SwapC2C(U(row.from)), U(row.traditional)) << row.from;
    }
}

// The traditional forms are the Taiwan standard forms the vocabulary is
// written in: every character of the built-in term text that OpenCC's Taiwan
// conversion brings back from its simplified form comes back through ours
// too, unless that simplified form is a traditional character of its own
// (後 -> 后, 醜 -> 丑 stay 后, 丑). The pairs the program's behaviour is
// defined by are the only other exceptions.
TEST(VojFuncC2C, VocabularyRoundTripsLikeTheTaiwanStandard)
{
    if (QStandardPaths::findExecutable(QStringLiteral("opencc")).isEmpty())
        GTEST_SKIP() << "opencc is not installed";
    QSet<QChar> seen;
    QStringList chars;
    for (const QChar c : BuiltInTermText())
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FA5 && !seen.contains(c)) {
            seen.insert(c);
            chars += QString(c);
        }
    ASSERT_GT(chars.size(), 1000);
    const QStringList simplified = OpenCCEach(QStringLiteral("tw2s"), chars);
    const QStringList back = OpenCCEach(QStringLiteral("s2tw"), simplified);
    ASSERT_EQ(back.size(), chars.size());
    const QString defined = U("國国體学龍髮發发於于乾干幹");
    int checked = 0;
    for (qsizetype i = 0; i < chars.size(); ++i) {
        if (back.at(i) != chars.at(i) || defined.contains(chars.at(i)))
            continue;
        ++checked;
        const QString ours = ConvertToSimplified(chars.at(i));
        if (ours != chars.at(i) && TraditionalChar(ours.at(0)) == ours.at(0))
            continue;
        EXPECT_EQ(ConvertToTraditional(ours), chars.at(i)) << chars.at(i).toStdString() << " -> " << ours.toStdString();
    }
    EXPECT_GT(checked, 1400);
}

// Taiwan forms that the traditional side gives, and characters OpenCC
// simplifies that no Unihan pair names.
TEST(VojFuncC2C, TaiwanFormsAndTheirSimplifiedForms)
{
    struct Row
    {
        const char *traditional, *simplified;
    };
    const Row rows[] = {
        {"為眾啟群床秘", "为众启群床秘"},
        {"廣葉萬雲餘種", "广叶万云余种"},
        {"極勝願蟲採豐", "极胜愿虫采丰"},
        {"裡週佈佔", "里周布占"},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(ConvertToSimplified(U(row.traditional)), U(row.simplified)) << row.traditional;
    }
    EXPECT_EQ(ConvertToTraditional(U("为众启群床秘广叶万云余种极胜愿虫采丰里")),
              U("為眾啟群床秘廣葉万云余种极胜愿虫采丰里"));
}
