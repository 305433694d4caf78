#include "foundation/lang/VojFuncC2C.h"

#include <gtest/gtest.h>

namespace {

QString U(const char *utf8) { return QString::fromUtf8(utf8); }

} // namespace

TEST(VojFuncC2C, ConvertsWholeTexts)
{
    struct Row { const char *from, *simplified, *traditional; };
    // Source of the rows: the program's conversion rules (shared simplified
    // forms return to their common traditional form: 发 -> 發, not 髮).
    const Row rows[] = {
        {"中華民國", "中华民国", "中華民國"},
        {"中华民国", "中华民国", "中華民國"},
        {"頭髮", "头发", "頭髮"},
        {"头发", "头发", "頭發"},
        {"後來", "后来", "後來"},
        {"皇后", "皇后", "皇后"},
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
    struct Row { const char *from, *to; };
    const Row rows[] = {
        {"國学", "國學"},     // a tie goes to traditional
        {"國國学", "国国学"}, // mostly traditional: to simplified
        {"国国學", "國國學"}, // mostly simplified: to traditional
        {"Hello", "Hello"},
        {"", ""},
    };
    for (const Row &row : rows)
        EXPECT_EQ(SwapC2C(U(row.from)), U(row.to)) << row.from;
}

TEST(VojFuncC2C, TellingEntries)
{
    struct Row { char16_t c, traditional, simplified; };
    const Row rows[] = {
        {0x570B, 0, 0x56FD}, {0x56FD, 0x570B, 0}, {0x9AD4, 0, 0x4F53}, {0x5B66, 0x5B78, 0},
        {0x9F8D, 0, 0x9F99}, {0x5F8C, 0, 0x540E}, {0x540E, 0, 0},      {0x9AEE, 0, 0x53D1},
        {0x767C, 0, 0x53D1}, {0x53D1, 0x767C, 0}, {0x65BC, 0, 0},      {0x4E8E, 0, 0},
        {0x4E7E, 0, 0},      {0x5E72, 0, 0},      {0x5E79, 0, 0},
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
    const QString text = QString(QChar(0x3400)) + QChar(0x4DBF) + QChar(0x9FA6) + QChar(0x9FA6)
                         + QString::fromUcs4(U"\U00020000") + QChar(0xFF01);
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
    // code unit, and the counts stay near those of the standard table
    // (2,439 characters with a traditional form, 2,634 with a simplified form).
    int traditional = 0, simplified = 0;
    for (char16_t c = 0x4E00; c <= 0x9FA5; ++c) {
        const bool hasTraditional = TraditionalChar(QChar(c)) != QChar(c);
        const bool hasSimplified = SimplifiedChar(QChar(c)) != QChar(c);
        EXPECT_FALSE(hasTraditional && hasSimplified) << int(c);
        traditional += hasTraditional;
        simplified += hasSimplified;
    }
    EXPECT_NEAR(traditional, 2439, 2439 * 0.05);
    EXPECT_NEAR(simplified, 2634, 2634 * 0.05);
    RecordProperty("traditional_forms", traditional);
    RecordProperty("simplified_forms", simplified);
}
