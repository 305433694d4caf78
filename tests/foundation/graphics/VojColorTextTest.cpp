/*
 * Checks the conversion between colour texts and 32-bit alpha colours in both directions. Reading
 * accepts names, hexadecimal forms and decimal numbers; writing gives one fixed text per value,
 * which must read back to the same value. Normalizing a text does both in turn.
 */
#include "foundation/graphics/VojColorText.h"

#include <gtest/gtest.h>

TEST(ColorText, ColorFromTextReadsEveryStoredForm)
{
    struct Row
    {
        const char *text;
        TAlphaColor expected;
    };
    // Decimal numbers are BGR values like the "$" forms: 65280 is 0x00FF00, green. A malformed
    // number such as "12x" gives opaque black, unlike an unknown name, which throws.
    const Row rows[] = {
        {"", 0xFF000000},          {"#00FF00", 0xFF00FF00},   {"#FF0000", 0xFFFF0000},
        {"#80FF0000", 0x80FF0000},                            // the writers' own "#AARRGGBB" keeps its alpha
        {"#12", 0xFF120000},                                  // rewritten as "$12" like any other "#" text
        {"$0000FF", 0xFFFF0000},                              // BGR: red in the low byte
        {"$FF0000", 0xFF0000FF},   {"$12345678", 0xFF785634}, // the top byte of a BGR value is ignored
        {"$00GG00", 0xFF000000},                              // not hexadecimal
        {"255", 0xFFFF0000},       {"65280", 0xFF00FF00},     {"12x", 0xFF000000},
        {"Red", 0xFFFF0000},       {"claRed", 0xFFFF0000},    {"CLABLUE", 0xFF0000FF},
        {"Aliceblue", 0xFFF0F8FF}, {"clGreen", 0xFF008000}, // older basic colour name
        {"Null", 0x00000000},
    };
    for (const Row &row : rows)
        EXPECT_EQ(ColorFromText(QString::fromLatin1(row.text)), row.expected) << row.text;
}

TEST(ColorText, UnknownNamesThrowAndNormalizeToNull)
{
    EXPECT_THROW(ColorFromText(QStringLiteral("Reddish")), EColorConvertError);
    // This reader is stricter than ColorFromText, which accepts a short "#" text such as "#12".
    EXPECT_THROW(TextToAlphaColor(QStringLiteral("#12345")), EColorConvertError);
    EXPECT_EQ(NormalizeColorStr(QStringLiteral("Reddish")), "Null");
}

TEST(ColorText, WriterGivesOneCanonicalNamePerValue)
{
    struct Row
    {
        const char *text;
        const char *normal;
    };
    // A name stands only for the exact value, alpha included: 0xFFFF0000 becomes "Red", while
    // 0x7FFF0000 stays hexadecimal.
    const Row rows[] = {
        {"claRed", "Red"},      {"#FF0000", "Red"}, {"cyan", "Aqua"}, // aliases: the first name in alphabetical order
        {"Magenta", "Fuchsia"}, {"grey", "Gray"},   {"#FF123456", "#FF123456"}, {"#7FFF0000", "#7FFF0000"},
        {"$0000FF", "Red"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(NormalizeColorStr(QString::fromLatin1(row.text)), row.normal) << row.text;
    EXPECT_EQ(AlphaColorToText(0), "Null");
    // Small values are padded to eight digits, so the alpha digits are not lost.
    EXPECT_EQ(AlphaColorToText(0x0000000A), "#0000000A");
}

TEST(ColorText, WrittenTextsReadBack)
{
    for (TAlphaColor color : {0xFFFF0000u, 0x80123456u, 0xFF000000u, 0xFFFFFFFFu, 0u, 0x01020304u})
        EXPECT_EQ(TextToAlphaColor(AlphaColorToText(color)), color) << color;
}

TEST(ColorText, BGRToAlphaColorSwapsRedAndBlue)
{
    EXPECT_EQ(BGRToAlphaColor(0x12345678), 0xFF785634u);
    EXPECT_EQ(BGRToAlphaColor(0x000000FF), 0xFFFF0000u);
}
