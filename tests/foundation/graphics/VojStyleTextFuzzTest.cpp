// Fuzzing of the style texts (font, fill and stroke, current and older
// forms): mutated texts never crash the readers, an unknown colour is the
// only error, and whatever a reader took saves and reads back equal (sizes
// and thicknesses are written with two decimals, so the saved texts are
// compared).
#include "foundation/graphics/VojColorText.h"
#include "foundation/graphics/VojTypes.h"
#include "support/FuzzMutator.h"

#include <gtest/gtest.h>

namespace {

const QStringList kTokens = {"'",     "''",  ",",   "#80FF0000", "$0000FF", "Red",  "clGreen", "Null",    "12.5",
                             "1e308", "nan", "inf", "-0",        "BIUS",    "0x10", "$",       "1.234.5", "&nbsp;"};

const QStringList kSeeds = {
    "'Arial',12.00,BU",  "'A,B',14,bi",   "'Kai',12,$0000FF,0,bu,0", "#80FF0000,1",       "Red,2",
    "2.50,Blue,1,3,2,1", "#000000,0,5,3", "$FF0000,0,2,0",           "'O''Brien',9.50,I", "255,1",
};

template <typename Read>
bool ReadQuietly(Read &&Reader)
{
    try {
        Reader();
        return true;
    } catch (const EColorConvertError &) {
        return false; // an unknown colour: refused, nothing changed
    }
}

} // namespace

TEST(StyleTextFuzz, WhatIsReadSavesAndReadsBackEqual)
{
    fuzz::TMutator mutator(1217, kTokens);
    for (int round = 0; round < 4000; ++round) {
        const QString text = mutator.Mutate(kSeeds.at(mutator.Below(int(kSeeds.size()))));
        const std::string shown = text.toStdString();

        TCanvasFont font{QStringLiteral("Old"), 7, {}};
        StrToFont(text, font, mutator.Below(3) * 5.0);
        TCanvasFont fontBack{QStringLiteral("x"), 1, {}};
        StrToFont(FontToStr(font), fontBack, 0);
        EXPECT_EQ(FontToStr(fontBack), FontToStr(font)) << "round " << round << ": " << shown;
        EXPECT_EQ(fontBack.Family, font.Family) << "round " << round << ": " << shown;

        TBrush brush{0xFF102030, TBrushKind::Solid};
        if (ReadQuietly([&] { StrToBrush(text, brush); })) {
            TBrush brushBack{0, TBrushKind::None};
            StrToBrush(BrushToStr(brush), brushBack);
            EXPECT_EQ(brushBack, brush) << "round " << round << ": " << shown;
        }

        TStrokeBrush stroke;
        if (ReadQuietly([&] { StrToStroke(text, stroke); })) {
            TStrokeBrush strokeBack{TBrushKind::None, 0, 9, TStrokeCap::Flat, TStrokeDash::Dot, TStrokeJoin::Bevel};
            StrToStroke(StrokeToStr(stroke), strokeBack);
            EXPECT_EQ(StrokeToStr(strokeBack), StrokeToStr(stroke)) << "round " << round << ": " << shown;
            EXPECT_TRUE(std::isfinite(stroke.Thickness)) << shown;
        }

        // The older forms are read only: they must not crash and must leave
        // finite sizes.
        TCanvasFont old{QStringLiteral("Old"), 7, {}};
        ReadQuietly([&] { OldStrToFont(text, old, 1.5); });
        EXPECT_TRUE(std::isfinite(old.Size)) << shown;
        ReadQuietly([&] { OldStrToBrush(text, brush, mutator.Below(2) == 0); });
        ReadQuietly([&] { OldStrToStroke(text, stroke); });
        EXPECT_TRUE(std::isfinite(font.Size)) << shown;
        if (::testing::Test::HasFailure())
            FAIL() << "round " << round << ": " << shown;
    }
}
