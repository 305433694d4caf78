/*
 * Runs the chart drawing helpers and compares their results with geometry worked out by hand. The
 * drawing helpers write to a recording canvas, whose Ops list keeps the operations in drawing
 * order with their coordinates and brushes, so the checks go by index. Ops grow until a test
 * clears them. The screen scale outlives a test, so the fixture sets it to 1 before and after each
 * one.
 */
#include "foundation/graphics/VojChartDraw.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/graphics/VojRecordingCanvas.h"
#include "foundation/graphics/VojScreenScale.h"

#include <gtest/gtest.h>

namespace {

class ChartDraw : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitGraphicsSettings();
        SetScreenScale(1);
    }
    // Runs even when a failed assertion has ended the test body early, so a scale of 2 can't reach
    // the next test.
    void TearDown() override { SetScreenScale(1); }
    TRecordingCanvas canvas;
};

// Lists the raw path elements in the order they were added. A curve would contribute its control
// points too, and a closed outline may repeat its first point at the end.
QList<QPointF> PathPoints(const QPainterPath &path)
{
    QList<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i)
        points.append(path.elementAt(i));
    return points;
}

} // namespace

TEST_F(ChartDraw, ArrowHeadCornersAndShaft)
{
    TStrokeBrush stroke;
    stroke.Thickness = 2;
    struct Row
    {
        QPointF from, to;
        QPointF corner1, corner2, shaftEnd;
    };
    // For a direction (dx, dy) the first corner lies on the side (dy, -dx). Pointing down, (0, 1),
    // with the tip at (0, 50), it is (0 + 3, 50 - 10) = (3, 40).
    const Row rows[] = {
        // g = sqrt(109) = 10.44: offsets round to 10 along and 3 across.
        {{0, 0}, {100, 0}, {90, -3}, {90, 3}, {90, 0}},
        {{0, 0}, {0, 50}, {3, 40}, {-3, 40}, {0, 40}}, // points down, opens upwards
        {{100, 0}, {0, 0}, {10, 3}, {10, -3}, {10, 0}},
        {{0, 50}, {0, 0}, {-3, 10}, {3, 10}, {0, 10}},
    };
    for (const Row &row : rows) {
        canvas.Ops.clear();
        // A null fill gives an open, stroked head. The true flag adds the shaft as a second
        // operation, which ends at the foot of the head, not at the tip.
        DrawArrow(canvas, row.from, row.to, 10, 6, true, 0.5, nullptr, stroke);
        ASSERT_EQ(canvas.Ops.size(), 2);
        EXPECT_EQ(canvas.Ops[0].Kind, TCanvasOpKind::DrawPath);
        EXPECT_EQ(PathPoints(canvas.Ops[0].Path), (QList<QPointF>{row.corner1, row.to, row.corner2}))
            << row.to.x() << "," << row.to.y();
        EXPECT_EQ(canvas.Ops[1].From, row.from);
        EXPECT_EQ(canvas.Ops[1].To, row.shaftEnd);
        EXPECT_EQ(canvas.Ops[1].Opacity, 0.5);
        EXPECT_EQ(canvas.Ops[1].Stroke.Thickness, 2);
    }
}

TEST_F(ChartDraw, ArrowFilledHeadAndDefaultSizes)
{
    SetScreenScale(2);
    TStrokeBrush stroke;
    stroke.Thickness = 0.6; // head 14.4 long, 6 wide at scale 2
    const TBrush fill{0xFFFF0000, TBrushKind::Solid};
    DrawArrow(canvas, QPointF(0, 0), QPointF(100, 0), 0, 0, false, 1, &fill, stroke);
    ASSERT_EQ(canvas.Ops.size(), 1);
    EXPECT_EQ(canvas.Ops[0].Kind, TCanvasOpKind::FillPath);
    EXPECT_EQ(canvas.Ops[0].Fill.Color, 0xFFFF0000u);
    // Along the axis 14.4 rounds to 14, across 3.
    const auto points = PathPoints(canvas.Ops[0].Path);
    ASSERT_GE(points.size(), 3);
    EXPECT_EQ(points[0], QPointF(86, -3));
    EXPECT_EQ(points[2], QPointF(86, 3));

    canvas.Ops.clear();
    // A brush of kind None counts as no fill, so the head is stroked as with a null pointer.
    const TBrush none{0, TBrushKind::None};
    DrawArrow(canvas, QPointF(0, 0), QPointF(100, 0), 10, 6, false, 1, &none, stroke);
    EXPECT_EQ(canvas.Ops[0].Kind, TCanvasOpKind::DrawPath);
}

TEST_F(ChartDraw, RotatedTextUsesATemporaryTransform)
{
    // Starting from a transform other than the identity shows that the helper combines with it and
    // puts it back instead of resetting it.
    const QTransform before = QTransform::fromTranslate(1, 1);
    canvas.SetMatrix(before);
    HaloText = true;
    DrawRotatedText(canvas, QPointF(50, 50), QRectF(-10, -5, 20, 10), 2, 1, 90, QStringLiteral("子"), 0.8, true);
    ASSERT_EQ(canvas.Ops.size(), 2);
    EXPECT_EQ(canvas.Ops[0].Kind, TCanvasOpKind::TextOutline);
    EXPECT_EQ(canvas.Ops[0].Stroke, HaloStroke);
    const TCanvasOp &text = canvas.Ops[1];
    EXPECT_EQ(text.Font.Family, TextFontFamily);
    // (10, 0) in the text's coordinates: scaled to (20, 0), turned clockwise
    // to (0, 20), moved to (50, 70), then the earlier transform.
    const QPointF mapped = text.Matrix.map(QPointF(10, 0));
    EXPECT_NEAR(mapped.x(), 51, 1e-9);
    EXPECT_NEAR(mapped.y(), 71, 1e-9);
    EXPECT_EQ(canvas.Matrix(), before);
    EXPECT_EQ(canvas.Stroke(), TStrokeBrush());

    HaloText = false;
    canvas.Ops.clear();
    DrawRotatedText(canvas, QPointF(0, 0), QRectF(-10, -5, 20, 10), 1, 1, 0, QStringLiteral("子"), 1, true);
    EXPECT_EQ(canvas.Ops.size(), 1); // no halo pass while the switch is off
}

TEST_F(ChartDraw, GonRectsOnTheRimAndTheCentre)
{
    TGonRects rects;
    // Cells are (430 - 2 * 5) / 4 = 105 wide. Indices run clockwise from the bottom-right corner,
    // and 12 is the centre block of two by two cells.
    GetGonRect(QRectF(0, 0, 430, 430), rects, 5, 0);
    EXPECT_EQ(rects[0], QRectF(320, 320, 105, 105)); // bottom-right corner
    EXPECT_EQ(rects[3], QRectF(5, 320, 105, 105));
    EXPECT_EQ(rects[6], QRectF(5, 5, 105, 105));
    EXPECT_EQ(rects[9], QRectF(320, 5, 105, 105));
    EXPECT_EQ(rects[11], QRectF(320, 215, 105, 105));
    EXPECT_EQ(rects[12], QRectF(110, 110, 210, 210));

    SetScreenScale(2);
    // Margin and gap both double with the scale: (430 - 20 - 3 * 6) / 4 = 98. The centre takes two
    // cells and the gap between them, 2 * 98 + 6 = 202.
    GetGonRect(QRectF(0, 0, 430, 430), rects, 5, 3); // m 10, b 6: cells of 98
    EXPECT_EQ(rects[1], QRectF(10 + 2 * 104, 10 + 3 * 104, 98, 98));
    EXPECT_EQ(rects[12], QRectF(114, 114, 202, 202));
}

TEST_F(ChartDraw, GonLinksOfOnePalace)
{
    // 400 x 400, no border: cells of 100; palace centres in mode 2.
    DrawGonLinks(canvas, QRectF(0, 0, 400, 400), 2, 2, 0xFF0000FF, 1.5, 0, 0.6);
    const auto lines = canvas.OpsOf(TCanvasOpKind::Line);
    ASSERT_EQ(lines.size(), 4);
    // Palace 2 is linked to the entry six places on, 8, and forms a triangle with those four and
    // eight places on, 6 and 10.
    const QPointF p2(150, 350), p6(50, 50), p8(250, 50), p10(350, 150);
    EXPECT_EQ(lines[0].From, p8);
    EXPECT_EQ(lines[0].To, p2);
    EXPECT_EQ(lines[1].From, p2);
    EXPECT_EQ(lines[1].To, p6);
    EXPECT_EQ(lines[2].From, p6);
    EXPECT_EQ(lines[2].To, p10);
    EXPECT_EQ(lines[3].From, p10);
    EXPECT_EQ(lines[3].To, p2);
    EXPECT_EQ(lines[0].Stroke.Color, 0xFF0000FFu);
    EXPECT_EQ(lines[0].Stroke.Thickness, 1.5);
    EXPECT_EQ(lines[0].Stroke.Cap, TStrokeCap::Round);
    EXPECT_EQ(lines[0].Opacity, 0.6);
}

// The centre block spans 104 to 308, so anchors at 105 and 307 lie half the line width inside it
// and the stroke stays off the cells.
TEST_F(ChartDraw, GonLinksModeOneAnchorsInsideTheBorder)
{
    // 412 x 412 with border 4: cells of 100; line width 2 pushes 4 + 1.
    DrawGonLinks(canvas, QRectF(0, 0, 412, 412), 0, 1, 0xFF000000, 2, 4, 1);
    const auto lines = canvas.OpsOf(TCanvasOpKind::Line);
    ASSERT_EQ(lines.size(), 4);
    // Entry 0 (column 3, row 3) at its inner corner (3, 3): 300 + 12 - 5.
    EXPECT_EQ(lines[0].To, QPointF(307, 307));
    // Entry 6 (column 0, row 0) at (1, 1): 100 + 0 + 5.
    EXPECT_EQ(lines[0].From, QPointF(105, 105));
    // Entry 4 (column 0, row 2) at (1, 2.5): dx only.
    EXPECT_EQ(lines[1].To, QPointF(105, 258));
}

// Each call has just one bad argument: index below 0, index above 11, mode 0, colour 0, thickness
// 0. Ops are not cleared in between, so the single check at the end covers all five.
TEST_F(ChartDraw, GonLinksDrawNothingForBadInput)
{
    DrawGonLinks(canvas, QRectF(0, 0, 400, 400), -1, 1, 0xFF000000, 1, 0, 1);
    DrawGonLinks(canvas, QRectF(0, 0, 400, 400), 12, 1, 0xFF000000, 1, 0, 1);
    DrawGonLinks(canvas, QRectF(0, 0, 400, 400), 1, 0, 0xFF000000, 1, 0, 1);
    DrawGonLinks(canvas, QRectF(0, 0, 400, 400), 1, 1, 0, 1, 0, 1);
    DrawGonLinks(canvas, QRectF(0, 0, 400, 400), 1, 1, 0xFF000000, 0, 0, 1);
    EXPECT_TRUE(canvas.Ops.isEmpty());
}

TEST_F(ChartDraw, GonFrameBorderAndInnerLines)
{
    const QRectF inner = DrawGonFrame(canvas, QRectF(0, 0, 412, 412), 0xFF111111, 0xFF222222, 4, 4, 6);
    EXPECT_EQ(inner, QRectF(4, 4, 404, 404));
    // One frame and eight segments. The horizontal ones come first: two full lines, then the
    // middle line cut in two.
    ASSERT_EQ(canvas.Ops.size(), 9);
    EXPECT_EQ(canvas.Ops[0].Kind, TCanvasOpKind::DrawRect);
    // A stroke is centred on its path, so the path is inset by half of 4 to keep the border within
    // the outer rectangle.
    EXPECT_EQ(canvas.Ops[0].Rect, QRectF(2, 2, 408, 408));
    EXPECT_EQ(canvas.Ops[0].RadiusX, 6);
    // Cells of (404 - 12) / 4 = 98; lines at 4 + 98 + 2 and 4 + 294 + 10.
    EXPECT_EQ(canvas.Ops[1].From, QPointF(4, 104));
    EXPECT_EQ(canvas.Ops[1].To, QPointF(408, 104));
    EXPECT_EQ(canvas.Ops[2].From.y(), 308);
    // The middle line stops at the centre block.
    EXPECT_EQ(canvas.Ops[3].To, QPointF(104, 206));
    EXPECT_EQ(canvas.Ops[4].From, QPointF(308, 206));
    EXPECT_EQ(canvas.Ops[8].From, QPointF(206, 308));
    EXPECT_EQ(canvas.Ops[8].Stroke.Color, 0xFF222222u);

    canvas.Ops.clear();
    DrawGonFrame(canvas, QRectF(0, 0, 100, 100), 0, 0, 4, 4, 0);
    EXPECT_TRUE(canvas.Ops.isEmpty());
}

TEST_F(ChartDraw, PicturesBuiltIntoTheProgram)
{
    QImage image(5, 5, QImage::Format_ARGB32);
    image.fill(Qt::white);
    EXPECT_TRUE(LoadBitmapFromRes(image, QStringLiteral("Dot")));
    EXPECT_EQ(image.size(), QSize(2, 2));
    EXPECT_EQ(image.pixel(0, 0), 0xFFFF0000u);

    EXPECT_FALSE(LoadBitmapFromRes(image, QStringLiteral("NoSuchPicture")));
    EXPECT_TRUE(image.isNull());

    // The unknown name left a null image, so a new one is needed. This failure keeps the size and
    // turns the white pixels transparent.
    image = QImage(3, 3, QImage::Format_ARGB32);
    image.fill(Qt::white);
    EXPECT_FALSE(LoadBitmapFromRes(image, QStringLiteral("Broken")));
    EXPECT_EQ(image.size(), QSize(3, 3));
    EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0);
}

TEST_F(ChartDraw, ScaleStrokeAnswersTheOldThickness)
{
    TStrokeBrush stroke;
    stroke.Thickness = 3;
    // The returned 3 lets a caller restore the brush after drawing with 3 * 0.5 = 1.5.
    EXPECT_EQ(ScaleStroke(stroke, 0.5), 3);
    EXPECT_EQ(stroke.Thickness, 1.5);
}
