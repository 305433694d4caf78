// What the compass control draws: the centre figures, the rings' circles and
// contents, the face disc or photo, the base plate, the selection outlines,
// the drag tint, the guide lines, the needle and the cross hair.
#include "../ControlsTestSupport.h"
#include "controls/compass/CompassDrawSupport.h"

#include "controls/compass/VojCompass.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/text/VojFuncMath.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace compasstest;
using namespace controlstest;

namespace {

// Checks the compass by recording canvas operations and reading back their kind, order, colour,
// stroke, opacity and geometry, so no pixels are compared. The fixture lays out two rings, and a
// test changes the control, draws into the shared recording canvas and inspects the result.
// Drawing goes through the live UpdateCompass overload, through the whole paint routine, or
// straight into a single stage such as DrawSelected or DrawCrossGuide. Operations pile up on the
// canvas, so it must be emptied before a new drawing is counted. The subclass exists to make
// DoPaintCanvas callable from the fixture.
class TPaintedCompass : public TVojCompass
{
public:
    using TVojCompass::DoPaintCanvas;
};

// Centre disc 100, rings 100..120 and 120..150, plate 50: a 400 x 400
// control centred on (200, 200) at scale 1.
class CompassPaint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitGraphicsSettings();
        for (double size : {20.0, 30.0}) {
            auto ring = std::make_unique<TCompassLayer>();
            ring->SetSize(size);
            compass.Add(std::move(ring));
        }
        // Runs once both rings are in, because the layout depends on them: 100 for the disc + 20 +
        // 30 + 50 for the plate gives a half side of 200. A test that changes which rings are
        // shown has to call it again.
        compass.UpdateCompass(true, -1, false);
    }

    // Members are built in declaration order and destroyed in reverse, so the scale object is in
    // place before the compass is constructed and outlives it. Keep it first.
    ScopedScreenScale screenScale{1};
    TPaintedCompass compass;
    TRecordingCanvas canvas;

    // Draws the centre figure and the rings without the face disc or plate. Angle is passed in and
    // need not match the compass's own. Side sets the scale: 800 doubles the 400 layout, so the
    // circle of radius 100 comes out 400 wide.
    void DrawLive(double Angle, double Side = 400)
    {
        canvas.Ops.clear();
        compass.UpdateCompass(canvas, QRectF(0, 0, Side, Side), Angle);
    }
    // Runs the full paint at the control's own size. The turn comes from the compass's own angle
    // here, so a test sets it with SetAngle first.
    void Paint()
    {
        canvas.Ops.clear();
        compass.DoPaintCanvas(&compass, canvas, QRectF(0, 0, 400, 400));
    }
    // Compares the whole colour value, alpha included, and keeps the drawing order, so index 0 is
    // the earliest matching fill.
    QList<TCanvasOp> FillsOf(TAlphaColor Color) const
    {
        QList<TCanvasOp> result;
        for (const TCanvasOp &op : canvas.OpsOf(TCanvasOpKind::FillPath))
            if (op.Fill.Color == Color)
                result.append(op);
        return result;
    }
};

// A point at compass angle A and distance R from the centre (200, 200),
// times the scale.
QPointF Polar(double A, double R, double Scale = 1)
{
    // Radius and centre must be scaled together: angle 0, distance 80 at scale 2 is 160 above
    // (400, 400), which is (400, 240).
    return GetCirclePoint(Square(R * Scale, Centre * Scale), A);
}

} // namespace

// The last four rows are the first four turned by 90: 160 becomes 250, 340 becomes 70, 90 becomes
// 180 and 270 becomes 0, with the same filled values. The TG1 rows swap the two heads but keep the
// sides, as a flip about the horizontal does.
TEST_F(CompassPaint, TaijiFiguresAreMirrorImagesAndTurnWithTheirAdjustment)
{
    // The disc 100 less the 5 inset: r = 95. Points by compass angle and
    // distance, clear of the eyes.
    struct Row
    {
        TCenterMode mode;
        double adj;
        double angle;
        bool filled;
    };
    const Row rows[] = {
        // TG0: the fish's head lies in the lower half circle, to the right.
        {TCenterMode::TG0, 0, 160, true},
        {TCenterMode::TG0, 0, 340, false},
        {TCenterMode::TG0, 0, 90, true},
        {TCenterMode::TG0, 0, 270, false},
        // TG1 mirrored about the horizontal.
        {TCenterMode::TG1, 0, 160, false},
        {TCenterMode::TG1, 0, 340, true},
        {TCenterMode::TG1, 0, 90, true},
        {TCenterMode::TG1, 0, 270, false},
        // A quarter turn clockwise.
        {TCenterMode::TG0, 90, 250, true},
        {TCenterMode::TG0, 90, 70, false},
        {TCenterMode::TG0, 90, 180, true},
        {TCenterMode::TG0, 90, 0, false},
    };
    for (const Row &row : rows) {
        compass.SetCenterMode(row.mode);
        compass.SetCenterAngleAdj(row.adj);
        DrawLive(0);
        const QList<TCanvasOp> fills = FillsOf(0xFF000000);
        ASSERT_EQ(fills.size(), 2); // the fish with its open eye, the other eye
        // The slanted angles probe the heads at 50, about half of r, and lie 50 * sin 20 = 17 to
        // the side of the axis, which clears the eye. The square angles probe the broad sides of
        // the figure further out, at 80.
        const double r = row.angle == 90 || row.angle == 270 || row.angle == 0 || row.angle == 180 ? 80 : 50;
        EXPECT_EQ(fills[0].Path.contains(Polar(row.angle, r)), row.filled)
            << int(row.mode) << " " << row.adj << " " << row.angle;
        // The rim around the figure.
        const QList<TCanvasOp> rims = canvas.OpsOf(TCanvasOpKind::DrawPath);
        ASSERT_FALSE(rims.isEmpty());
        // Twice the inset radius of 95.
        EXPECT_NEAR(rims[0].Path.boundingRect().width(), 190, 1e-6);
    }
}

TEST_F(CompassPaint, TaijiTurnsWithThePlate)
{
    compass.SetCenterMode(TCenterMode::TG0);
    // The side filled at 90 in the unturned figure moves to 90 + 270 = 360, which is 0, and the
    // empty side at 270 moves to 180.
    DrawLive(90); // the plate turned a quarter back: T = 270
    const QList<TCanvasOp> fills = FillsOf(0xFF000000);
    ASSERT_EQ(fills.size(), 2);
    EXPECT_TRUE(fills[0].Path.contains(Polar(0, 80)));
    EXPECT_FALSE(fills[0].Path.contains(Polar(180, 80)));
}

TEST_F(CompassPaint, StitchLineAndDots)
{
    // Angle 40: the plate's own angle is 320.
    struct Row
    {
        double adj;
        double scale;
        double lineFrom, lineTo, lineRadius;
    };
    // An adjustment of -1 means fixed: the line ignores the plate and runs the full radius of 100.
    // With 10 it starts at 320 + 10 = 330 and ends opposite at 150. The inset is taken after
    // scaling, so the radius is 100 - 5 = 95 at scale 1 and 200 - 5 = 195 at scale 2.
    const Row rows[] = {
        {-1, 1, 0, 180, 100},   // fixed and vertical across the whole disc
        {10, 1, 330, 150, 95},  // turned with the plate, 5 inside the disc
        {10, 2, 330, 150, 195}, // the inset stays 5 at any density
    };
    for (const Row &row : rows) {
        compass.SetCenterMode(TCenterMode::Stitch);
        compass.SetCenterStitchAngleAdj(row.adj);
        DrawLive(40, 400 * row.scale);
        const QList<TCanvasOp> lines = canvas.OpsOf(TCanvasOpKind::Line);
        ASSERT_GE(lines.size(), 1);
        const QPointF c = Centre * row.scale;
        EXPECT_NEAR(AngleOf(lines[0].From, c), row.lineFrom, 1e-6) << row.adj << " " << row.scale;
        EXPECT_NEAR(AngleOf(lines[0].To, c), row.lineTo, 1e-6);
        EXPECT_NEAR(Radius(lines[0].From, c), row.lineRadius, 1e-4);
        EXPECT_EQ(lines[0].Stroke.Color, 0xFFFF0000);
        EXPECT_EQ(lines[0].Stroke.Thickness, row.scale);
        // Two dots 20 units inside the disc at 170 and 190 from the plate's angle.
        const QList<TCanvasOp> dots = FillsOf(0xFFFF0000);
        ASSERT_EQ(dots.size(), 2);
        // 320 + 190 = 510 gives 150, and 320 + 170 = 490 gives 130; the dot at 190 is drawn first.
        // The stitch adjustment doesn't move the dots, so these values hold for all rows. Unlike
        // the line's inset, their distance and size do scale.
        const double angles[2] = {150, 130};
        for (int i = 0; i < 2; ++i) {
            const QRectF box = dots[i].Path.boundingRect();
            EXPECT_NEAR(box.width() / 2, 5 * row.scale, 1e-6);
            EXPECT_NEAR(Radius(box.center(), c), 80 * row.scale, 1e-4);
            EXPECT_NEAR(AngleOf(box.center(), c), angles[i], 1e-6);
        }
    }
}

TEST_F(CompassPaint, CentrePointAndModesThatDrawNothingHere)
{
    compass.SetCenterMode(TCenterMode::CenterPoint);
    DrawLive(0, 800);
    QList<TCanvasOp> fills = FillsOf(0xFF000000);
    ASSERT_EQ(fills.size(), 1);
    // A dot of radius 5 at scale 2: 10 to each side of the centre (400, 400).
    EXPECT_EQ(fills[0].Path.boundingRect(), QRectF(390, 390, 20, 20));
    // Text and custom centres are handled in the full paint, by a label and by a callback, so the
    // live drawing records no fill for them.
    for (TCenterMode mode : {TCenterMode::None, TCenterMode::Text, TCenterMode::Custom}) {
        compass.SetCenterMode(mode);
        DrawLive(0);
        EXPECT_TRUE(canvas.OpsOf(TCanvasOpKind::FillPath).isEmpty()) << int(mode);
    }
    // No centre disc, no figure.
    compass.SetCenterMode(TCenterMode::CenterPoint);
    // The same mode drew a dot above, so an empty result here comes from the size alone.
    compass.SetCenterSize(0);
    DrawLive(0);
    EXPECT_TRUE(canvas.OpsOf(TCanvasOpKind::FillPath).isEmpty());
}

TEST_F(CompassPaint, RingCirclesComeBeforeEveryRingsContent)
{
    TCustomCompassLayer &inner = *compass.GetItem(0);
    TCustomCompassLayer &outer = *compass.GetItem(1);
    // The stroke accessors return references, so these assignments change the ring itself. The two
    // rings meet at radius 120, and both strokes there are switched off in different ways, one by
    // a zero colour and one by its kind, which leaves just the circles at 100 and 150.
    inner.InStroke() = TStrokeBrush{TBrushKind::Solid, 0xFF0000FF, 2};
    inner.OutStroke().Color = 0; // transparent: not drawn
    outer.OutStroke() = TStrokeBrush{TBrushKind::Solid, 0xFF00FF00, 1};
    outer.InStroke().Kind = TBrushKind::None;
    for (TCustomCompassLayer *ring : {&inner, &outer}) {
        auto grid = std::make_unique<TCompassGrid>();
        grid->SetDegEnd(90);
        ring->Add(std::move(grid));
        ring->LineStroke() = TStrokeBrush{TBrushKind::Solid, 0xFF333333, 1.5};
    }
    DrawLive(0, 800);
    QList<TCanvasOpKind> kinds;
    for (const TCanvasOp &op : canvas.Ops)
        kinds.append(op.Kind);
    // Checks the exact sequence: both circles, then one line for each ring's single sector. If a
    // ring drew its circles together with its content, a circle would turn up between the lines.
    ASSERT_EQ(kinds, (QList<TCanvasOpKind>{TCanvasOpKind::DrawPath, TCanvasOpKind::DrawPath, TCanvasOpKind::Line,
                                           TCanvasOpKind::Line}));
    EXPECT_EQ(canvas.Ops[0].Path.boundingRect().width(), 400);
    EXPECT_EQ(canvas.Ops[0].Stroke.Thickness, 4);
    EXPECT_EQ(canvas.Ops[1].Path.boundingRect().width(), 600);
    // Each ring draws with its own line stroke, scaled.
    EXPECT_EQ(canvas.Ops[2].Stroke.Color, 0xFF333333);
    // 1.5 at scale 2. Scaling has to work on a copy: if it wrote back to the ring, the stroke
    // would grow with each drawing, which the last two checks guard against.
    EXPECT_EQ(canvas.Ops[2].Stroke.Thickness, 3);
    // The strokes keep their own thickness.
    EXPECT_EQ(inner.InStroke().Thickness, 2);
    EXPECT_EQ(inner.LineStroke().Thickness, 1.5);
}

TEST_F(CompassPaint, RingsTurnWithThePlateUnlessFixedAndHideWhileDragged)
{
    for (int i = 0; i < 2; ++i) {
        auto grid = std::make_unique<TCompassGrid>();
        grid->SetDegEnd(90);
        compass.GetItem(i)->Add(std::move(grid));
    }
    compass.GetItem(1)->SetCanRotate(false);
    compass.GetItem(1)->SetDragShow(false);
    DrawLive(30);
    QList<TCanvasOp> lines = canvas.OpsOf(TCanvasOpKind::Line);
    ASSERT_EQ(lines.size(), 2);
    // The first ring turns to 360 - 30 = 330, while the fixed ring's line stays at its sector
    // start, 0.
    EXPECT_NEAR(AngleOf(lines[0].From), 330, 1e-6);
    EXPECT_NEAR(AngleOf(lines[1].From), 0, 1e-6);
    // Set by hand in place of a mouse press. It needs no reset, since each test gets a fresh
    // fixture.
    compass.Draging = true;
    DrawLive(30);
    lines = canvas.OpsOf(TCanvasOpKind::Line);
    ASSERT_EQ(lines.size(), 1);
    // The radius tells which ring is left: 100 is the inner edge of the first ring, so the one
    // with DragShow off has gone.
    EXPECT_NEAR(Radius(lines[0].From), 100, 1e-6);
}

TEST_F(CompassPaint, FaceDiscAndBasePlate)
{
    compass.SetColor(0xFFF0E46C);
    compass.SetBoardColor(0xFFC80000);
    compass.SetUseBitmap(false);
    Paint();
    const QList<TCanvasOp> faces = FillsOf(0xFFF0E46C);
    ASSERT_EQ(faces.size(), 1);
    // The face reaches 5 beyond the outer ring: a radius of 155 around 200 spans 45 to 355. The
    // plate's opening follows it, so (200, 60), 140 from the centre, is open and (200, 30), 170
    // away, is covered.
    EXPECT_EQ(faces[0].Path.boundingRect(), QRectF(45, 45, 310, 310));
    const QList<TCanvasOp> plates = FillsOf(0xFFC80000);
    ASSERT_EQ(plates.size(), 1);
    EXPECT_TRUE(plates[0].Path.contains(QPointF(20, 20)));
    EXPECT_TRUE(plates[0].Path.contains(QPointF(200, 30)));
    EXPECT_FALSE(plates[0].Path.contains(QPointF(200, 60))); // the disc stays open
    EXPECT_FALSE(plates[0].Path.contains(QPointF(200, 200)));
    // Rounded corners of the face margin.
    EXPECT_FALSE(plates[0].Path.contains(QPointF(0.5, 0.5)));

    // The unary plus turns each lambda into a plain function pointer. Without it the two have
    // different types and the braced list can't be deduced.
    for (auto setup : {+[](TVojCompass &c) { c.SetBoardSize(0); }, +[](TVojCompass &c) { c.SetBoardColor(0); }}) {
        // Both values are put back before each case, so the second isn't empty merely because the
        // first left a board size of 0.
        compass.SetBoardSize(50);
        compass.SetBoardColor(0xFFC80000);
        setup(compass);
        Paint();
        EXPECT_TRUE(FillsOf(0xFFC80000).isEmpty());
    }
}

TEST_F(CompassPaint, HiddenOuterRingLetsTheFaceFollowTheShownOnes)
{
    compass.SetColor(0xFFF0E46C);
    compass.SetUseBitmap(false);
    compass.GetItem(1)->SetShow(false);
    compass.UpdateCompass(true, -1, false);
    Paint();
    const QList<TCanvasOp> faces = FillsOf(0xFFF0E46C);
    ASSERT_EQ(faces.size(), 1);
    const QRectF disc = compass.GetItem(0)->OutRect;
    // The expected box is read from the ring after the new layout, so the check doesn't depend on
    // where the layout places it.
    EXPECT_EQ(faces[0].Path.boundingRect(), GetInflatedRect(disc, 5));
}

TEST_F(CompassPaint, PhotoAndRingPictureTurnAgainstTheCompass)
{
    const QImage photo(200, 100, QImage::Format_ARGB32);
    compass.SetColor(0xFFF0E46C);
    compass.BackgroundBitmap = &photo;
    compass.SetBackgroundOpacity(0.4);
    compass.SetAngle(30);
    Paint();
    const QList<TCanvasOp> images = canvas.OpsOf(TCanvasOpKind::Image);
    ASSERT_EQ(images.size(), 2);
    EXPECT_EQ(images[0].ImageSize, QSize(200, 100));
    // The 2:1 photo is fitted whole into the 400 x 400 square: the full width, 200 high, centred
    // with 100 free above and below.
    EXPECT_EQ(images[0].Rect, QRectF(0, 100, 400, 200));
    EXPECT_EQ(images[0].Opacity, 0.4);
    EXPECT_EQ(images[1].ImageSize, compass.CompassImage.size());
    for (const TCanvasOp &image : images) {
        // Turned by 330 about the centre: the top of the picture goes to 330.
        const QPointF top = image.Matrix.map(QPointF(200, 100));
        EXPECT_NEAR(Radius(top), 100, 1e-9);
        EXPECT_NEAR(AngleOf(top), 330, 1e-9);
    }
    // The photo takes the face disc's place.
    EXPECT_TRUE(FillsOf(0xFFF0E46C).isEmpty());
    // The compass holds a bare pointer to a local image. The image is destroyed when the test body
    // ends, before the fixture's compass, so the pointer is cleared first.
    compass.BackgroundBitmap = nullptr;
}

TEST_F(CompassPaint, CentreTextIsPlacedOverTheDiscAndCustomCentreIsAsked)
{
    compass.SetCenterMode(TCenterMode::Text);
    // The tag is a share of the disc's width added on each side: -0.1 * 200 takes 20 off each edge
    // of the box 100..300, which leaves 120..280.
    compass.CenterTextTag = -0.1;
    Paint();
    // The window is never shown, so isVisible would be false in any case; isVisibleTo asks whether
    // the label itself is hidden within the compass.
    EXPECT_TRUE(compass.CenterText->isVisibleTo(&compass));
    EXPECT_EQ(compass.CenterText->geometry(), QRect(120, 120, 160, 160));

    // Starts as an empty rectangle, so the comparison below also fails if the callback is never
    // run.
    QRectF asked;
    compass.OnCenterDraw = [&](QObject *, TCanvas &, const QRectF &R) { asked = R; };
    compass.SetCenterMode(TCenterMode::Custom);
    compass.CenterTextTag = 0;
    Paint();
    EXPECT_FALSE(compass.CenterText->isVisibleTo(&compass));
    EXPECT_EQ(asked, QRectF(100, 100, 200, 200));
}

TEST_F(CompassPaint, SelectedRingsAreOutlined)
{
    compass.GetItem(1)->Selected = true;
    compass.SetLayerOpacity(0.8);
    canvas.Ops.clear();
    compass.DrawSelected(canvas);
    const QList<TCanvasOp> outlines = canvas.OpsOf(TCanvasOpKind::DrawPath);
    ASSERT_EQ(outlines.size(), 2);
    // Both edges of the selected ring are outlined, at radius 120 and 150, with half of the layer
    // opacity: 0.8 gives 0.4.
    EXPECT_EQ(outlines[0].Path.boundingRect(), QRectF(80, 80, 240, 240));
    EXPECT_EQ(outlines[1].Path.boundingRect(), QRectF(50, 50, 300, 300));
    EXPECT_EQ(outlines[0].Stroke.Thickness, 7);
    EXPECT_EQ(outlines[0].Stroke.Color, 0xFFFF0000);
    EXPECT_DOUBLE_EQ(outlines[0].Opacity, 0.4);
}

TEST_F(CompassPaint, DraggableRingUnderThePointerIsTinted)
{
    compass.SetLayerOpacity(0.5);
    compass.MouseMoveLayer = compass.GetItem(0);
    for (TCursor cursor : {crDefault, crSizeAll}) {
        compass.GetItem(0)->SetCursor(cursor);
        canvas.Ops.clear();
        compass.DrawCanDragLayout(canvas);
        const QList<TCanvasOp> fills = FillsOf(0xFFFF0000);
        // Being under the pointer isn't enough: the size-all cursor is what brings up the tint,
        // and the default cursor gives none.
        ASSERT_EQ(fills.size(), cursor == crSizeAll ? 1 : 0);
        if (fills.isEmpty())
            continue;
        // A tenth of the layer opacity of 0.5. The fill is a band from 100 to 120, so a point at
        // 110 is in it and one at 90, in the centre disc, is not.
        EXPECT_DOUBLE_EQ(fills[0].Opacity, 0.05);
        EXPECT_TRUE(fills[0].Path.contains(Polar(45, 110)));
        EXPECT_FALSE(fills[0].Path.contains(Polar(45, 90)));
    }
    compass.MouseMoveLayer = nullptr;
}

TEST_F(CompassPaint, GuideLinesTurnWithThePlateButTheNeedleDoesNot)
{
    compass.SetShowCross(false);
    // With the cross hair off and no arrow heads, the canvas holds just the two guide lines, in
    // index order.
    compass.SetArrowSize(0);
    TGuideLineItem &line = *compass.GuideLines()[0];
    line.SetShow(true);
    line.SetAngle(10);
    line.SetArrowAdjPos(0.1);
    TGuideLineItem &needle = *compass.GuideLines()[8];
    needle.SetShow(true);
    needle.SetAngle(10);
    canvas.Ops.clear();
    // The rectangle is empty on purpose: the lines take their size from the laid-out rings, as the
    // radii below show.
    compass.DrawCrossGuide(canvas, QRectF(), 40);
    const QList<TCanvasOp> lines = canvas.OpsOf(TCanvasOpKind::Line);
    ASSERT_EQ(lines.size(), 2);
    // 10 on a plate turned back by 40; a tenth of the diameter beyond the
    // outer ring on each side.
    EXPECT_NEAR(AngleOf(lines[0].From), 330, 1e-6);
    EXPECT_NEAR(AngleOf(lines[0].To), 150, 1e-6);
    // 150 + 0.1 * 300 = 180. The needle, at index 8, keeps its own angle of 10 and ends at the
    // edge of the centre disc, 100.
    EXPECT_NEAR(Radius(lines[0].From), 180, 1e-4);
    EXPECT_EQ(lines[0].Stroke.Color, line.Stroke().Color);
    EXPECT_NEAR(AngleOf(lines[1].From), 10, 1e-6);
    EXPECT_NEAR(Radius(lines[1].From), 100, 1e-6);

    for (auto hide : {+[](TVojCompass &c) { c.SetGuideVisible(false); },
                      +[](TVojCompass &c) {
                          c.GuideLines()[0]->Stroke().Kind = TBrushKind::None;
                          c.GuideLines()[8]->SetShow(false);
                      }}) {
        hide(compass);
        canvas.Ops.clear();
        compass.DrawCrossGuide(canvas, QRectF(), 40);
        EXPECT_TRUE(canvas.Ops.isEmpty());
    }
}

TEST_F(CompassPaint, GuideLineArrowHeadsAndCross)
{
    compass.SetShowCross(false);
    compass.SetArrowSize(10);
    TGuideLineItem &line = *compass.GuideLines()[1];
    line.SetShow(true);
    line.SetCross(true);
    struct Row
    {
        TGuideLineArrowType type;
        double tipAngle;
        double shaftFrom, shaftTo;
    };
    // Shafts as (angle, radius) ends: the head takes the last 10 units.
    const Row rows[] = {{TGuideLineArrowType::InSide, 180, 0, 180}, {TGuideLineArrowType::OutSide, 0, 180, 0}};
    // InSide puts the head at the far end, 180, and OutSide at the line's own angle, 0. The shaft
    // starts at 150 on the opposite side and stops at 150 - 10 = 140, where the head begins.
    for (const Row &row : rows) {
        line.GuideLineArrowType = row.type;
        canvas.Ops.clear();
        compass.DrawCrossGuide(canvas, QRectF(), 0);
        const QList<TCanvasOp> heads = canvas.OpsOf(TCanvasOpKind::FillPath);
        ASSERT_EQ(heads.size(), 1);
        EXPECT_EQ(heads[0].Fill.Color, line.Stroke().Color);
        const QList<QPointF> head = PathPoints(heads[0].Path);
        // The head's path lists the tip as its second point, so these checks rely on the order in
        // which the triangle is built.
        EXPECT_NEAR(Radius(head[1]), 150, 1e-6); // the tip
        EXPECT_NEAR(AngleOf(head[1]), row.tipAngle, 1e-6);
        const QList<TCanvasOp> lines = canvas.OpsOf(TCanvasOpKind::Line);
        ASSERT_EQ(lines.size(), 2);
        EXPECT_NEAR(AngleOf(lines[0].From), row.shaftFrom, 1e-6);
        EXPECT_NEAR(Radius(lines[0].From), 150, 1e-6);
        EXPECT_NEAR(AngleOf(lines[0].To), row.shaftTo, 1e-6);
        EXPECT_NEAR(Radius(lines[0].To), 140, 1e-6);
        // The cross line at right angles.
        EXPECT_NEAR(AngleOf(lines[1].From), 90, 1e-6);
        EXPECT_NEAR(AngleOf(lines[1].To), 270, 1e-6);
    }
}

TEST_F(CompassPaint, CrossHairStaysOnTheScreen)
{
    compass.SetCrossAngle(20);
    compass.SetCrossArrowSize(12);
    compass.SetCrossArrowAdjPos(0.05);
    compass.SetCrossStroke(TStrokeBrush{TBrushKind::Solid, 0x99FF0000, 2});
    canvas.Ops.clear();
    // The plate angle of 75 must leave no trace: the hair stays at 20 and 200, with its second
    // line a quarter turn on at 110 and 290.
    compass.DrawCrossGuide(canvas, QRectF(), 75);
    const QList<TCanvasOp> lines = canvas.OpsOf(TCanvasOpKind::Line);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_NEAR(AngleOf(lines[0].From), 20, 1e-6);
    EXPECT_NEAR(AngleOf(lines[0].To), 200, 1e-6);
    EXPECT_NEAR(Radius(lines[0].From), 150, 1e-6);
    EXPECT_NEAR(AngleOf(lines[1].From), 110, 1e-6);
    EXPECT_NEAR(AngleOf(lines[1].To), 290, 1e-6);
    // An open head (outlined, not filled) at 15 beyond the ring.
    EXPECT_TRUE(canvas.OpsOf(TCanvasOpKind::FillPath).isEmpty());
    const QList<TCanvasOp> heads = canvas.OpsOf(TCanvasOpKind::DrawPath);
    ASSERT_EQ(heads.size(), 1);
    const QList<QPointF> head = PathPoints(heads[0].Path);
    // 150 + 0.05 * 300 = 165. Only the head moves out; the hair line itself still ends at 150.
    EXPECT_NEAR(Radius(head[1]), 165, 1e-6);
    EXPECT_NEAR(AngleOf(head[1]), 20, 1e-6);
    EXPECT_EQ(heads[0].Stroke.Thickness, 2);

    compass.SetShowCross(false);
    canvas.Ops.clear();
    compass.DrawCrossGuide(canvas, QRectF(), 75);
    // Nothing at all is left, which also shows that the guide lines are hidden unless a test turns
    // them on.
    EXPECT_TRUE(canvas.Ops.isEmpty());
}
