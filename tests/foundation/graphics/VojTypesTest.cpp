/*
 * Checks the text forms of fonts, brushes and strokes by writing values, reading them back and
 * reading hand-written texts. The readers change an object passed by reference, so many tests
 * start from a filled object and look at which fields were replaced, kept or set to a default. A
 * text with the wrong number of fields leaves the object alone, and an unknown colour name throws
 * EColorConvertError. The current forms and the older ones have separate readers with different
 * number codes and colour notations.
 */
#include "foundation/graphics/VojColorText.h"
#include "foundation/graphics/VojTypes.h"

#include "support/TestEnv.h"

#include <gtest/gtest.h>

// None shares index 0 with LeftTop, so the index can be used in a list of nine without a check for
// a negative value.
TEST(StyleText, ShowPositionIndexNeverBelowZero)
{
    EXPECT_EQ(ShowPositionToIndex(TShowPosition::None), 0);
    EXPECT_EQ(ShowPositionToIndex(TShowPosition::LeftTop), 0);
    EXPECT_EQ(ShowPositionToIndex(TShowPosition::Center), 4);
    EXPECT_EQ(ShowPositionToIndex(TShowPosition::RightBottom), 8);
}

TEST(StyleText, FontWriterAndReader)
{
    TCanvasFont font{QStringLiteral("Arial"), 12, TFontStyle::Bold | TFontStyle::Underline};
    EXPECT_EQ(FontToStr(font), "'Arial',12.00,BU");
    EXPECT_EQ(FontToStr({QStringLiteral("A"), 1234.5, {}}), "'A',1234.50,"); // no group separator

    TCanvasFont read;
    // The comma inside the quotes belongs to the family and does not split the text, and the style
    // letters are read in lower case too.
    StrToFont(QStringLiteral("'A,B',14,bi"), read, 0);
    EXPECT_EQ(read, (TCanvasFont{QStringLiteral("A,B"), 14, TFontStyle::Bold | TFontStyle::Italic}));
    StrToFont(FontToStr(font), read, 0);
    EXPECT_EQ(read, font);

    // Sizes that two decimals would write as zero read back as themselves.
    for (const double size : {0.004, 0.0001, 1e-9}) {
        // Both the starting size and the default are 12, so a tiny size that was taken for zero or
        // unreadable would show up as 12.
        TCanvasFont back{QStringLiteral("A"), 12, {}};
        StrToFont(FontToStr({QStringLiteral("A"), size, {}}), back, 12);
        EXPECT_DOUBLE_EQ(back.Size, size) << FontToStr({QStringLiteral("A"), size, {}}).toStdString();
    }
    // 0.004 would round to 0.00 and is written with more digits, while 0.005 rounds to 0.01 and
    // keeps the two decimals.
    EXPECT_EQ(FontToStr({QStringLiteral("A"), 0.004, {}}), "'A',0.004,");
    EXPECT_EQ(FontToStr({QStringLiteral("A"), 0.005, {}}), "'A',0.01,");

    // Families holding quotes and commas read back whole.
    for (const char *family : {"A',B", "O'Brien", "'", "''", "',", "x,'y',z", ",'", ""}) {
        const TCanvasFont quoted{QString::fromLatin1(family), 9.5, TFontStyle::Italic};
        // Family, size and style all differ from the written font, so a field the reader skipped
        // cannot pass by chance.
        TCanvasFont back{QStringLiteral("Old"), 7, {}};
        StrToFont(FontToStr(quoted), back, 0);
        EXPECT_EQ(back, quoted) << family << " written " << FontToStr(quoted).toStdString();
    }
}

TEST(StyleText, FontSizeFallsBackToDefaultOrKeepsItsOwn)
{
    struct Row
    {
        const char *text;
        double defaultSize;
        double expected;
    };
    // A size that is zero, negative or unreadable gives way to the default if that is above zero,
    // otherwise the font keeps its own 7. With a default of 10, "0" gives 10 but "8.5" stays 8.5.
    const Row rows[] = {
        {"'X',0,", 10, 10}, {"'X',0,", 0, 7},  {"'X',abc,", 9, 9},
        {"'X',abc,", 0, 7}, {"'X',-3,", 0, 7}, {"'X',8.5,S", 10, 8.5},
    };
    for (const Row &row : rows) {
        TCanvasFont font{QStringLiteral("Old"), 7, {}};
        StrToFont(QString::fromLatin1(row.text), font, row.defaultSize);
        EXPECT_EQ(font.Size, row.expected) << row.text;
        // The family is taken over even when the size beside it is refused.
        EXPECT_EQ(font.Family, "X");
    }
}

TEST(StyleText, TextsOfTheWrongShapeChangeNothing)
{
    const TCanvasFont font0{QStringLiteral("F"), 9, TFontStyle::Italic};
    const TBrush brush0{0xFF123456, TBrushKind::Gradient};
    const TStrokeBrush stroke0{TBrushKind::Solid, 0xFF0000FF,       3,
                               TStrokeCap::Flat,  TStrokeDash::Dot, TStrokeJoin::Bevel};
    TCanvasFont font = font0;
    TBrush brush = brush0;
    TStrokeBrush stroke = stroke0;
    // Each text has the wrong number of fields: two where a font needs three, three for a brush's
    // two, and five for a stroke's six.
    StrToFont(QStringLiteral("'A',12"), font, 10);
    StrToBrush(QStringLiteral("Red,1,2"), brush);
    StrToStroke(QStringLiteral("1,Red,0,0,0"), stroke);
    // The older font text also carries the colour, which is returned and not stored in the font; a
    // text of the wrong shape returns opaque black.
    EXPECT_EQ(OldStrToFont(QStringLiteral("A,1,2"), font, 1), 0xFF000000u);
    OldStrToBrush(QStringLiteral("Red"), brush, false);
    OldStrToStroke(QStringLiteral("Red,0,0"), stroke);
    EXPECT_EQ(font, font0);
    EXPECT_EQ(brush, brush0);
    EXPECT_EQ(stroke, stroke0);
    // An unknown colour name throws before anything changes.
    EXPECT_THROW(StrToStroke(QStringLiteral("9,Reddish,1,1,1,1"), stroke), EColorConvertError);
    EXPECT_THROW(StrToBrush(QStringLiteral("Reddish,1"), brush), EColorConvertError);
    EXPECT_EQ(stroke, stroke0);
    EXPECT_EQ(brush, brush0);
}

// Style texts are files: "." as the decimal separator and no group separator
// whatever the user's locale, both ways.
TEST(StyleText, NumbersKeepTheirPointUnderAnyLocale)
{
    for (const QLocale &locale : testenv::NumberTestLocales()) {
        const testenv::ScopedLocale scoped(locale);
        const std::string name = locale.name().toStdString();
        EXPECT_EQ(FontToStr({QStringLiteral("A"), 1234.5, {}}), "'A',1234.50,") << name;
        const TStrokeBrush stroke{TBrushKind::Solid, 0xFF0000FF,           2.5,
                                  TStrokeCap::Round, TStrokeDash::DashDot, TStrokeJoin::Bevel};
        EXPECT_EQ(StrokeToStr(stroke), "2.50,Blue,1,3,2,1") << name;

        struct Row
        {
            const char *text;
            double size;
        };
        // With a default of 0 a refused size leaves the 7. "1.500" must give 1.5 and not 1500,
        // even where the locale groups digits with a point; a second point, an infinity, a NaN and
        // an overflowing 1e999 are all refused.
        const Row rows[] = {{"'X',1.500,", 1.5}, {"'X',8.5,", 8.5}, {"'X',1.234.5,", 7},
                            {"'X',inf,", 7},     {"'X',nan,", 7},   {"'X',1e999,", 7}};
        for (const Row &row : rows) {
            TCanvasFont font{QStringLiteral("Old"), 7, {}};
            StrToFont(QString::fromLatin1(row.text), font, 0);
            EXPECT_EQ(font.Size, row.size) << row.text << ' ' << name;
        }
        double value = 0;
        // A number in the style of locales with a decimal comma is refused whole, not read up to
        // the comma.
        EXPECT_FALSE(TryReadDecimal(QStringLiteral("1.234,5"), value)) << name;
        EXPECT_TRUE(TryReadDecimal(QStringLiteral("0.25"), value)) << name;
        EXPECT_EQ(value, 0.25) << name;
    }
}

TEST(StyleText, BrushAndStrokeRoundTripAndFallbacks)
{
    const TBrush brush{0x80FF0000, TBrushKind::Solid};
    EXPECT_EQ(BrushToStr(brush), "#80FF0000,1");
    TBrush readBrush{0, TBrushKind::Bitmap};
    StrToBrush(BrushToStr(brush), readBrush);
    EXPECT_EQ(readBrush, brush);
    // The brush still holds the Solid read just before, and that is the kind that stays.
    StrToBrush(QStringLiteral("Red,x"), readBrush);
    EXPECT_EQ(readBrush, (TBrush{0xFFFF0000, TBrushKind::Solid})); // kind kept when unreadable

    const TStrokeBrush stroke{TBrushKind::Solid, 0xFF0000FF,           2.5,
                              TStrokeCap::Round, TStrokeDash::DashDot, TStrokeJoin::Bevel};
    EXPECT_EQ(StrokeToStr(stroke), "2.50,Blue,1,3,2,1");
    TStrokeBrush read;
    StrToStroke(StrokeToStr(stroke), read);
    EXPECT_EQ(read, stroke);
    // Only the colour is readable. The width keeps its 2.5, but the dash goes from DashDot to
    // Solid and the join from Bevel to Round, so these two fall back to fixed values and not to
    // what the stroke held.
    StrToStroke(QStringLiteral("x,Red,x,x,x,x"), read);
    EXPECT_EQ(read, (TStrokeBrush{TBrushKind::Solid, 0xFFFF0000, 2.5, TStrokeCap::Round, TStrokeDash::Solid,
                                  TStrokeJoin::Round}));
}

TEST(StyleText, OlderForms)
{
    TCanvasFont font{QStringLiteral("F"), 10, {}};
    // The older colour number has blue in its high byte and red in its low one, so $0000FF is red,
    // 0xFFFF0000. The last argument scales the size: 12 * 1.5 = 18.
    EXPECT_EQ(OldStrToFont(QStringLiteral("'Kai',12,$0000FF,0,bu,0"), font, 1.5), 0xFFFF0000u);
    EXPECT_EQ(font, (TCanvasFont{QStringLiteral("Kai"), 18, TFontStyle::Bold | TFontStyle::Underline}));

    struct BrushRow
    {
        const char *text;
        bool whiteIsNone;
        TBrush expected;
    };
    // The older kind numbers are 0 for Solid, 1 for None and 2 for Gradient, and an unreadable one
    // gives Solid. White turns into colour 0 only when whiteIsNone is set. The decimal 255 is red,
    // by the same byte order as in the font text.
    const BrushRow brushes[] = {
        {"#FFFFFF,0", true, {0, TBrushKind::Solid}},     {"#FFFFFF,0", false, {0xFFFFFFFF, TBrushKind::Solid}},
        {"255,1", true, {0xFFFF0000, TBrushKind::None}}, {"clGreen,2", false, {0xFF008000, TBrushKind::Gradient}},
        {"0,x", false, {0xFF000000, TBrushKind::Solid}},
    };
    for (const BrushRow &row : brushes) {
        TBrush brush{0x12345678, TBrushKind::Bitmap};
        OldStrToBrush(QString::fromLatin1(row.text), brush, row.whiteIsNone);
        EXPECT_EQ(brush, row.expected) << row.text;
    }

    TStrokeBrush stroke;
    // Style 5 in the third field means no line: the kind becomes None and the colour 0, while the
    // width 3 is still read.
    OldStrToStroke(QStringLiteral("#000000,0,5,3"), stroke);
    EXPECT_EQ(stroke,
              (TStrokeBrush{TBrushKind::None, 0, 3, TStrokeCap::Round, TStrokeDash::Custom, TStrokeJoin::Round}));
    // A width of 0 is raised to 1, and style 2 is Dot.
    OldStrToStroke(QStringLiteral("$FF0000,0,2,0"), stroke);
    EXPECT_EQ(stroke, (TStrokeBrush{TBrushKind::Solid, 0xFF0000FF, 1, TStrokeCap::Round, TStrokeDash::Dot,
                                    TStrokeJoin::Round}));
}
