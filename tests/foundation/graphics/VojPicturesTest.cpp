// Renders a few charts through QPainter into PNG files beside the test
// program (folder "pictures") for a person to look at; the assertions only
// check that something was drawn where it belongs.
#include "foundation/graphics/VojBitmapHelper.h"
#include "foundation/graphics/VojChartDraw.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/graphics/VojHtmlText.h"
#include "foundation/graphics/VojPainterCanvas.h"
#include "foundation/graphics/VojRecordingCanvas.h"
#include "foundation/graphics/VojTextBox.h"
#include "support/SampleBoard.h"
#include "support/Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// The fill is needed because a QImage built from a size starts with undefined pixels. Opaque white
// also gives the later checks their background: a pixel that was never drawn on stays white and
// counts as neither dark nor ink.
QImage NewPicture(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

void Save(const QImage &image, const char *name)
{
    testpics::Save(image, QLatin1String(name));
}

// Takes the abstract canvas so that the same sample can go to a recording canvas, for assertions,
// and to a painter canvas, for the picture. The texts are only collected between BeginUpdate and
// EndUpdate; ShowText draws them after the layout is done.
void DrawTextBoxSample(TCanvas &canvas, const QRectF &rect)
{
    canvas.Stroke().Color = 0xFF808080;
    canvas.DrawRect(rect, 0, 0, 1);
    TTextBox box;
    box.Create(rect, TShowVH::Vert, 4, 0.03, true, 0.66);
    // Create gives every position the box's own direction, so this exception has to follow it:
    // Center runs horizontally while the other positions stay vertical.
    box.PosShowVH[int(TShowPosition::Center)] = TShowVH::Horz;
    box.BeginUpdate();
    const QStringList left{"天魁", "文昌", "左輔右弼"};
    for (int i = 0; i < left.size(); ++i)
        box.AddText(left[i], TShowPosition::LeftTop, 1, 10 + i, true, false, 24, 0xFF004080);
    const QStringList right{"紫微", "天府", "祿存"};
    // Only the last name, at i == 2, gets a background colour. The others pass 0, which is fully
    // transparent.
    for (int i = 0; i < right.size(); ++i)
        box.AddText(right[i], TShowPosition::RightTop, 1, 20 + i, true, false, 30, 0xFFB00000, TFontStyle::Bold,
                    i == 2 ? 0xFFFFE0A0 : 0);
    box.AddText(QStringLiteral("命宮"), TShowPosition::Bottom, 0, 30, true, true, 28, 0xFFFFFFFF, {}, 0xFF806040);
    box.AddText(QStringLiteral("甲子"), TShowPosition::Bottom, 0, 31, true, true, 28, 0xFF000000, {}, 0, 0xFF000000);
    box.AddText(QStringLiteral("大限"), TShowPosition::LeftBottom, 0, 32, true, false, 18, 0xFF606060);
    // With no new line asked for, these digits join the line that 大限 started, under a tag of their
    // own.
    box.AddText(QStringLiteral("23"), TShowPosition::LeftBottom, 0, 33, false, false, 18, 0xFF606060);
    box.AddText(QStringLiteral("身宮 來因"), TShowPosition::Center, 2, 40, true, false, 22, 0xFF008040);
    box.EndUpdate();
    box.ShowText(canvas, 1);
}

// Draws twelve arrows clockwise from the top, 30 degrees apart, each with a marked-up label beyond
// its tip.
void DrawArrowFan(TCanvas &canvas, const QPointF &centre, double radius)
{
    const QStringList labels{"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
    TStrokeBrush stroke;
    stroke.Thickness = 2;
    for (int i = 0; i < 12; ++i) {
        const double angle = i * std::numbers::pi / 6;
        // y grows downwards, so the cosine is negated to start at the top: i = 0 points straight
        // up, and i = 3 (90 degrees) gives centre + (radius, 0), to the right.
        const QPointF tip = centre + QPointF(std::sin(angle), -std::cos(angle)) * radius;
        stroke.Color = i % 3 == 0 ? 0xFFB00000 : 0xFF303030;
        // Even arrows carry a solid brush in the stroke's colour and odd ones an empty brush, so
        // both kinds show in one picture.
        const TBrush fill{stroke.Color, i % 2 == 0 ? TBrushKind::Solid : TBrushKind::None};
        DrawArrow(canvas, centre, tip, 0, 0, true, 1, &fill, stroke);
        // The label box, 80 x 30, is centred 40 beyond the tip. With centre 250 and radius 160 the
        // label at i = 3 is centred on x = 450 and spans 410 to 490, just inside a picture 500
        // wide.
        const QPointF at = centre + QPointF(std::sin(angle), -std::cos(angle)) * (radius + 40);
        canvas.Font().Family = TextFontFamily;
        canvas.Font().Size = 20;
        canvas.Fill().Color = 0xFF000000;
        DrawHtmlText(canvas, QRectF(at.x() - 40, at.y() - 15, 80, 30),
                     QStringLiteral("<font color=#0050A0><b>") + labels[i] + QStringLiteral("</b></font>時") +
                         QStringLiteral("<font size=12>") + QString::number(i * 2) + QStringLiteral("</font>"),
                     TTextAlign::Center, TTextAlign::Center, 1, 1);
    }
}

} // namespace

TEST(Pictures, TwelvePalaceBoardWithRelationLines)
{
    InitGraphicsSettings();
    TRecordingCanvas recorder;
    const int characters = sampleboard::DrawBoard(recorder, QRectF(0, 0, 1000, 1000), 2);
    EXPECT_GE(characters, 380);
    EXPECT_EQ(recorder.OpsOf(TCanvasOpKind::Line).size(), 8 + 4); // frame lines and relation lines

    QImage image = NewPicture(1000, 1000);
    {
        // The inner block destroys the canvas before the image is examined and saved, so nothing
        // is still painting on it.
        TPainterCanvas canvas(image);
        sampleboard::DrawBoard(canvas, QRectF(0, 0, 1000, 1000), 2);
    }
    EXPECT_FALSE(IsBitmapBlank(image, true, 0));
    Save(image, "board");
}

TEST(Pictures, TextBoxWithColumnsAndABottomStack)
{
    InitGraphicsSettings();
    TRecordingCanvas recorder;
    DrawTextBoxSample(recorder, QRectF(10, 10, 300, 420));
    // The recorder lists one text per drawn character, so a single character of 命宮 is looked for,
    // not the whole word.
    EXPECT_TRUE(recorder.Texts().contains("命"));
    QImage image = NewPicture(320, 440);
    {
        TPainterCanvas canvas(image);
        DrawTextBoxSample(canvas, QRectF(10, 10, 300, 420));
    }
    Save(image, "textbox");
}

TEST(Pictures, ArrowFanWithMarkedUpLabels)
{
    InitGraphicsSettings();
    TRecordingCanvas recorder;
    DrawArrowFan(recorder, QPointF(250, 250), 160);
    // One line is recorded per arrow, so this count does not depend on how the heads are drawn.
    EXPECT_EQ(recorder.OpsOf(TCanvasOpKind::Line).size(), 12);
    QImage image = NewPicture(500, 500);
    {
        TPainterCanvas canvas(image);
        DrawArrowFan(canvas, QPointF(250, 250), 160);
    }
    Save(image, "arrows");
}

// Marked-up runs holding control characters (a form feed, a tab, a bell) are
// drawn with blanks in their place, underline and strike-out included.
TEST(Pictures, MarkedUpTextWithControlCharacters)
{
    QImage image = NewPicture(360, 120);
    {
        TPainterCanvas canvas(image);
        canvas.Font().Size = 28;
        canvas.Fill().Color = 0xFF000000;
        DrawHtmlText(canvas, QRectF(0, 0, 360, 60), QStringLiteral("<u>\f甲</u>乙<font color=#C00000>\t丙\a</font>"),
                     TTextAlign::Center, TTextAlign::Center, 1, 1);
        // The escape \x01 would swallow any hexadecimal digits after it; 庚 is none, so it ends
        // there.
        DrawHtmlText(canvas, QRectF(0, 60, 360, 60), QStringLiteral("<s>丁\v戊</s><b><u>己\x01庚</u></b>"),
                     TTextAlign::Center, TTextAlign::Center, 1, 1);
    }
    // Counts pixels darker than mid-grey, which leaves out pale antialiased edges. The red run
    // counts too: qGray of #C00000 is 192 x 11 / 32 = 66.
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(dark, 500);
    Save(image, "markup_control_characters");
}
