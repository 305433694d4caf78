#include "foundation/graphics/VojPainterCanvas.h"
#include "foundation/graphics/VojRecordingCanvas.h"

#include <gtest/gtest.h>

TEST(Canvas, SaveRestoreBringsBackTheWholeState)
{
    TRecordingCanvas canvas;
    canvas.Font() = {QStringLiteral("A"), 10, TFontStyle::Bold};
    canvas.Fill().Color = 0xFF112233;
    canvas.Save();
    canvas.Font().Size = 20;
    canvas.Fill().Color = 0xFFFF0000;
    canvas.Stroke().Thickness = 4;
    canvas.SetMatrix(QTransform::fromTranslate(5, 5));
    canvas.FillText(QRectF(0, 0, 10, 10), QStringLiteral("x"), TTextAlign::Center, TTextAlign::Center, 1);
    canvas.Restore();
    canvas.Restore(); // one too many: no effect
    EXPECT_EQ(canvas.Font(), (TCanvasFont{QStringLiteral("A"), 10, TFontStyle::Bold}));
    EXPECT_EQ(canvas.Fill().Color, 0xFF112233u);
    EXPECT_EQ(canvas.Stroke().Thickness, 1);
    EXPECT_TRUE(canvas.Matrix().isIdentity());
    // The op recorded the settings in force at the call.
    ASSERT_EQ(canvas.Ops.size(), 1);
    EXPECT_EQ(canvas.Ops[0].Font.Size, 20);
    EXPECT_EQ(canvas.Ops[0].Fill.Color, 0xFFFF0000u);
    EXPECT_EQ(canvas.Ops[0].Matrix, QTransform::fromTranslate(5, 5));
}

TEST(Canvas, RecordingMetricsCountCharactersNotUnits)
{
    TRecordingCanvas canvas;
    canvas.Font().Size = 10;
    EXPECT_EQ(canvas.TextWidth(QString::fromUtf16(u"甲\U00020000a")), 30);
    EXPECT_EQ(canvas.TextSize(QStringLiteral("ab")), QSizeF(20, 10));
    EXPECT_EQ(canvas.Baseline(), 8);
}

// Every UTF-16 unit: a control character other than the line feed turns
// into a blank, everything else (surrogate halves included) is kept.
TEST(Canvas, CanvasTextBlanksExactlyTheControlCharacters)
{
    for (int u = 0; u <= 0xFFFF; ++u) {
        const QChar c{char16_t(u)};
        const QString text = QStringLiteral("a") + c + QStringLiteral("b");
        const bool control = c != u'\n' && c.category() == QChar::Other_Control;
        const QString expected = control ? QStringLiteral("a b") : text;
        ASSERT_EQ(CanvasText(text), expected) << "U+" << std::hex << u;
    }
}

TEST(Canvas, PainterFillsStrokesAndSkipsNoneBrushes)
{
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        TPainterCanvas canvas(image);
        canvas.Fill().Color = 0xFFFF0000;
        canvas.FillRect(QRectF(0, 0, 20, 20), 0, 0, 1);
        canvas.Fill().Kind = TBrushKind::None;
        canvas.FillRect(QRectF(20, 20, 20, 20), 0, 0, 1);
        canvas.Stroke().Color = 0xFF0000FF;
        canvas.Stroke().Thickness = 2;
        canvas.DrawLine(QPointF(0, 30), QPointF(20, 30), 1);
    }
    EXPECT_EQ(image.pixel(10, 10), 0xFFFF0000u);
    EXPECT_EQ(image.pixel(30, 30), 0u);
    EXPECT_EQ(image.pixel(10, 30), 0xFF0000FFu);
}

TEST(Canvas, PainterMeasuresChineseTextInTheFallbackFamily)
{
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    TPainterCanvas canvas(image);
    canvas.Font().Family = QStringLiteral("微軟正黑體"); // not on Linux: falls back
    canvas.Font().Size = 40;
    const double one = canvas.TextWidth(QStringLiteral("甲"));
    EXPECT_NEAR(one, 40, 2); // CJK glyphs are one em wide
    EXPECT_NEAR(canvas.TextWidth(QStringLiteral("甲乙")), 2 * one, 0.01);
    // Noto Sans CJK sets its baseline at about 1.16 em.
    EXPECT_GT(canvas.Baseline(), 0.8 * 40);
    EXPECT_LT(canvas.Baseline(), 1.3 * 40);
}

TEST(Canvas, PainterTextsKeptAcrossCanvasesDrawAsFresh)
{
    // A later canvas reuses the fonts and shaped texts of an earlier one:
    // the same text at the same size draws the same pixels, at another
    // size or resolution its own.
    const auto draw = [](double Size, int DotsPerMeter) {
        QImage image(200, 60, QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(DotsPerMeter);
        image.setDotsPerMeterY(DotsPerMeter);
        image.fill(Qt::white);
        TPainterCanvas canvas(image);
        canvas.Font().Size = Size;
        canvas.Fill().Color = 0xFF000000;
        canvas.FillText(QRectF(0, 0, 200, 60), QStringLiteral("甲子 23:30"), TTextAlign::Leading, TTextAlign::Center,
                        1);
        return image;
    };
    const int screen = 3780, print = 11811; // 96 and 300 dots per inch
    const QImage first = draw(24, screen);
    EXPECT_EQ(draw(24, screen), first);
    EXPECT_NE(draw(30, screen), first);
    const QImage fine = draw(24, print);
    EXPECT_EQ(draw(24, print), fine);
    // Canvas units are device pixels whatever the resolution.
    const auto inkWidth = [](const QImage &Image) {
        int left = Image.width(), right = -1;
        for (int y = 0; y < Image.height(); ++y)
            for (int x = 0; x < Image.width(); ++x)
                if (qGray(Image.pixel(x, y)) < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return right - left;
    };
    EXPECT_NEAR(inkWidth(fine), inkWidth(first), 3);
}
