/*
 * Checks how marked-up text is split into runs, styled, measured and placed. A test sets the base
 * font and fill on a canvas, draws through DrawHtmlText and examines the recorded text operations,
 * one per run in these cases. The simple metrics of the recording canvas make the positions exact.
 * The control character test also draws with the real painter, since shaping and glyph drawing
 * happen only there.
 */
#include "foundation/graphics/VojHtmlText.h"
#include "foundation/graphics/VojPainterCanvas.h"
#include "foundation/graphics/VojRecordingCanvas.h"
#include "foundation/text/VojHtmlParser.h"

#include <gtest/gtest.h>

// The recording canvas measures one font size per character, a line one
// font size high and the baseline at 0.8 of it.

namespace {

// The font and fill in force at the call are the base that runs outside any tag use, so they must
// be set before DrawHtmlText.
TRecordingCanvas CanvasWithBase(double size, TAlphaColor fill)
{
    TRecordingCanvas canvas;
    canvas.Font().Size = size;
    canvas.Fill().Color = fill;
    return canvas;
}

} // namespace

TEST(HtmlText, ColouredRunThenBaseColourCentred)
{
    TRecordingCanvas canvas = CanvasWithBase(10, 0xFF0000FF);
    DrawHtmlText(canvas, QRectF(0, 0, 100, 40), QStringLiteral("<font color=#FF0000>甲</font>乙"), TTextAlign::Center,
                 TTextAlign::Center, 1, 0.5);
    // Taking only the text operations keeps the indices equal to the run order, whatever else was
    // recorded.
    const auto texts = canvas.OpsOf(TCanvasOpKind::Text);
    ASSERT_EQ(texts.size(), 2);
    // W 20, H 10, descent 2: x = 40, y = 15 - 2 = 13, run tops at 13 + 10 - 8.
    EXPECT_EQ(texts[0].Text, "甲");
    EXPECT_EQ(texts[0].Fill.Color, 0xFFFF0000u);
    EXPECT_EQ(texts[0].Rect, QRectF(40, 15, 10, 10));
    EXPECT_EQ(texts[1].Text, "乙");
    EXPECT_EQ(texts[1].Fill.Color, 0xFF0000FFu);
    EXPECT_EQ(texts[1].Rect, QRectF(50, 15, 10, 10));
    EXPECT_EQ(texts[1].Opacity, 0.5);
}

TEST(HtmlText, RunsOfDifferentSizesShareOneBaseline)
{
    TRecordingCanvas canvas = CanvasWithBase(10, 0xFF000000);
    // The tallest run sets the line: H = 20 and D = 4. With the baseline at -4 + 20 = 16, the
    // large run starts at 16 - 16 = 0 and the small one at 16 - 8 = 8.
    DrawHtmlText(canvas, QRectF(0, 0, 100, 40), QStringLiteral("<font size=20>甲</font>乙"), TTextAlign::Leading,
                 TTextAlign::Leading, 1, 1);
    const auto texts = canvas.OpsOf(TCanvasOpKind::Text);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0].Font.Size, 20);
    EXPECT_EQ(texts[1].Font.Size, 10);
    EXPECT_EQ(texts[0].Rect.top() + 0.8 * 20, texts[1].Rect.top() + 0.8 * 10);
    EXPECT_EQ(texts[0].Rect.top() + 0.8 * 20, 16); // y = -D = -4, baseline at y + H
    EXPECT_EQ(texts[1].Rect.left(), 20);
}

TEST(HtmlText, NegativeScaleFitsTheTighterDirection)
{
    TRecordingCanvas canvas = CanvasWithBase(10, 0xFF000000);
    // 20 x 10 at base size into 100 x 40: the height binds, k = 4.
    DrawHtmlText(canvas, QRectF(0, 0, 100, 40), QStringLiteral("<b>甲乙</b>"), TTextAlign::Center, TTextAlign::Center,
                 -1, 1);
    // The width alone would allow 100 / 20 = 5, the height only 40 / 10 = 4. At 4 the text is 80
    // wide, which leaves (100 - 80) / 2 = 10 on the left.
    const auto texts = canvas.OpsOf(TCanvasOpKind::Text);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].Font.Size, 40);
    EXPECT_TRUE(texts[0].Font.Style.testFlag(TFontStyle::Bold));
    EXPECT_EQ(texts[0].Rect, QRectF(10, 0, 80, 40));
    EXPECT_EQ(canvas.Font().Size, 10); // the size returns to the base
}

TEST(HtmlText, TagsScaleSizeSetFaceAndStyleWhateverTheirCase)
{
    TRecordingCanvas canvas = CanvasWithBase(10, 0xFF000000);
    // The upper-case closing tag must end the lower-case bold one, or "d" would stay bold. The
    // last two tags are never closed and still apply to "e", both at once.
    DrawHtmlText(canvas, QRectF(0, 0, 200, 40),
                 QStringLiteral("<font size=20>a</font><font face=Kai>b</font><b>c</B>d<i><u>e"), TTextAlign::Leading,
                 TTextAlign::Center, 0.5, 1);
    const auto texts = canvas.OpsOf(TCanvasOpKind::Text);
    ASSERT_EQ(texts.size(), 5);
    EXPECT_EQ(texts[0].Font.Size, 10); // SIZE 20 at scale 0.5
    EXPECT_EQ(texts[1].Font.Size, 5);  // FONT without SIZE: the base at that scale
    EXPECT_EQ(texts[1].Font.Family, "Kai");
    EXPECT_TRUE(texts[2].Font.Style.testFlag(TFontStyle::Bold));
    EXPECT_FALSE(texts[3].Font.Style.testFlag(TFontStyle::Bold));
    EXPECT_EQ(texts[4].Font.Style, TFontStyle::Italic | TFontStyle::Underline);
}

TEST(HtmlText, UnbalancedOrUnknownColourDoesNotLeakIntoEarlierRuns)
{
    TRecordingCanvas canvas = CanvasWithBase(10, 0xFF0000FF);
    // Neither font tag is closed. The fill must be taken per run as the tags are met, so that the
    // red of the last run doesn't colour the two before it.
    DrawHtmlText(canvas, QRectF(0, 0, 100, 40), QStringLiteral("甲<font color=Reddish>乙<font color=Red>丙"),
                 TTextAlign::Center, TTextAlign::Center, 1, 1);
    const auto texts = canvas.OpsOf(TCanvasOpKind::Text);
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0].Fill.Color, 0xFF0000FFu);
    EXPECT_EQ(texts[1].Fill.Color, 0xFF0000FFu); // unknown colour: kept
    EXPECT_EQ(texts[2].Fill.Color, 0xFFFF0000u);
}

TEST(HtmlText, TextWithoutRunsDrawsNothing)
{
    TRecordingCanvas canvas = CanvasWithBase(10, 0xFF000000);
    // The scale of -1 asks for fitting, but a text without characters has no extent to fit.
    DrawHtmlText(canvas, QRectF(0, 0, 100, 40), QStringLiteral("<b></b>"), TTextAlign::Center, TTextAlign::Center, -1,
                 1);
    EXPECT_TRUE(canvas.Ops.isEmpty());
}

TEST(HtmlText, ApplyMarkupTagAnswersWhetherTheItemIsATag)
{
    THtmlParser parser;
    parser.SetText(QStringLiteral("<blink>x"));
    // The items exist only after Execute: item 0 is the tag and item 1 the text "x".
    parser.Execute();
    TRecordingCanvas canvas;
    // The answer tells tags from text, not known tags from unknown ones: "blink" changes nothing
    // here that is checked, yet counts as a tag. Index 2 is past the end and throws.
    EXPECT_TRUE(ApplyMarkupTag(canvas, canvas.Font(), canvas.Fill(), parser, 0, 1));
    EXPECT_FALSE(ApplyMarkupTag(canvas, canvas.Font(), canvas.Fill(), parser, 1, 1));
    EXPECT_THROW(ApplyMarkupTag(canvas, canvas.Font(), canvas.Fill(), parser, 2, 1), std::out_of_range);
}

// Marked-up text from files and scripts may hold control characters; none
// reaches shaping or drawing (an underlined run of a form feed and an
// ideograph once crashed inside the glyph drawing). Each becomes a blank, so
// measuring and drawing agree.
TEST(HtmlText, ControlCharactersNeverReachTheDrawing)
{
    // The samples cover the control characters below the blank, U+007F and the range from U+0080,
    // in underlined, struck-out and bold runs.
    const QString texts[] = {
        QStringLiteral("<u>\f甲</u>"),
        QString::fromUtf16(u"<u>甲\u0001\u0008乙\u007F</u>"),
        QStringLiteral("<s>\t\v\r丙</s>"),
        QString::fromUtf16(u"<b><u>\u0085\u009F丁\f</u></b>"),
    };
    QImage image(200, 60, QImage::Format_ARGB32_Premultiplied);
    for (const QString &text : texts) {
        image.fill(Qt::white);
        {
            // The inner block ends the painter before the next round fills the image again. This
            // pass has no expectation of its own; it must merely complete.
            TPainterCanvas painter(image);
            painter.Font().Size = 20;
            painter.Fill().Color = 0xFF000000;
            DrawHtmlText(painter, QRectF(0, 0, 200, 60), text, TTextAlign::Center, TTextAlign::Center, 1, 1);
        }
        TRecordingCanvas canvas = CanvasWithBase(10, 0xFF000000);
        DrawHtmlText(canvas, QRectF(0, 0, 200, 60), text, TTextAlign::Center, TTextAlign::Center, 1, 1);
        const auto runs = canvas.OpsOf(TCanvasOpKind::Text);
        // Without any run the loop below would check nothing and the test would pass.
        ASSERT_FALSE(runs.empty());
        for (const auto &run : runs) {
            for (const QChar c : run.Text)
                EXPECT_FALSE(c.category() == QChar::Other_Control) << text.toStdString();
        }
    }
    QImage plain(100, 40, QImage::Format_ARGB32_Premultiplied);
    TPainterCanvas painter(plain);
    painter.Font().Size = 16;
    painter.Font().Style = TFontStyle::Underline;
    // The canvas replaces control characters itself, so callers that bypass the markup get the
    // same width as with a blank.
    EXPECT_EQ(painter.TextWidth(QStringLiteral("\f甲")), painter.TextWidth(QStringLiteral(" 甲")));
    // Covers direct drawing with a line feed, which is kept as a line break while the form feeds
    // around it become blanks.
    painter.FillText(QRectF(0, 0, 100, 40), QStringLiteral("\f甲\n乙\f"), TTextAlign::Center, TTextAlign::Center, 1);
}
