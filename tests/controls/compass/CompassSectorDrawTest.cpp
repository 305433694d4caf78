// Sector anchors, fill bands, boundaries, division arcs and the figures of
// trigram, Lo Shu and shape sectors, as recorded on the canvas.
#include "controls/compass/CompassDrawSupport.h"

#include "controls/compass/CompassGeometry.h"
#include "controls/compass/VojCompassGrid.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/text/VojFuncMath.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace compasstest;

namespace {

// Draws single sectors of the different kinds with ShowGrid on a recording canvas and checks the
// shapes, angles, radii and strokes that were recorded. Most sectors lie between circles of radius
// 100 and 150, so the middle circle is 125 and the band 50 wide, and the expected numbers follow
// from these. The figure under test is filled red, which lets FillsOf pick it out from other
// operations. BandOf and BandRows then turn filled bands back into rows of whole or broken lines.
// Loops that draw repeatedly clear the recorded operations before each drawing.
constexpr TAlphaColor red = 0xFFFF0000;

class SectorDraw : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitGraphicsSettings();
        // A sector draws its boundary with the stroke the canvas holds, so the tests start from
        // the same default, which is a visible one.
        canvas.Stroke() = TStrokeBrush{};
    }
    TRecordingCanvas canvas;

    QList<TCanvasOp> FillsOf(TAlphaColor Color) const
    {
        QList<TCanvasOp> result;
        for (const TCanvasOp &op : canvas.OpsOf(TCanvasOpKind::FillPath))
            if (op.Fill.Color == Color)
                result.append(op);
        return result;
    }
};

} // namespace

TEST_F(SectorDraw, AnchorsFollowInsetsAndScale)
{
    struct Row
    {
        QMarginsF padding;
        double border, scale;
        double startArc, endArc, top, bottom; // pixels after scaling
    };
    // Padding is given as left, top, right, bottom, which act on the start side, the outer circle,
    // the end side and the inner circle. Border space is added to all four and the sum is scaled.
    // First row: start 10 + 2 = 12, the others 2. Second row at 1.5: top 4 gives 6, end 6 gives 9,
    // bottom 8 gives 12.
    const Row rows[] = {
        {{10, 0, 0, 0}, 2, 1, 12, 2, 2, 2},
        {{0, 4, 6, 8}, 0, 1.5, 0, 9, 6, 12},
        {{0, 0, 0, 0}, 0, 1, 0, 0, 0, 0},
    };
    for (const Row &row : rows) {
        TCompassGrid grid;
        grid.SetDegStart(20);
        grid.SetDegEnd(50);
        grid.SetPadding(row.padding);
        grid.SetBorderSpace(row.border);
        // After the canvas come the plate's turn, the inner and outer circles, the show flag, the
        // opacity and the scale. The turn of 10 moves the sector from 20..50 to 30..60.
        grid.ShowGrid(canvas, 10, InR, OutR, true, 1, row.scale, false);
        // Insets along the arc are pixels turned into degrees on the outer circle after its own
        // top inset, so the same padding takes a larger angle when the top is inset more.
        const QRectF outer = GetInflatedRect(OutR, float(-row.top));
        for (int i = 0; i < 9; ++i) {
            const double radius = grid.SrcRect[i].width() / 2;
            // The nine anchors are stored by rows: outer, middle, inner. The middle row stays at
            // 125 even with uneven insets; in the second row the halfway point between 144 and 112
            // would be 128.
            const double expectedRadius = i < 3 ? 150 - row.top : i < 6 ? 125 : 100 + row.bottom;
            EXPECT_NEAR(radius, expectedRadius, 1e-4) << "anchor " << i;
            EXPECT_EQ(grid.SrcRect[i].center(), InR.center());
        }
        // Within a row the columns are start, middle and end. The middle angle ignores the insets:
        // with 12 pixels at the start and 2 at the end it is still that of 45 degrees.
        for (int row3 = 0; row3 < 3; ++row3) {
            EXPECT_NEAR(grid.SrcDeg[row3 * 3], 30 + GetArcAngle(outer, row.startArc), 1e-9);
            // The middle angle carries a full turn more: the same direction.
            EXPECT_NEAR(grid.SrcDeg[row3 * 3 + 1], 45 + 360, 1e-9);
            EXPECT_NEAR(grid.SrcDeg[row3 * 3 + 2], 60 - GetArcAngle(outer, row.endArc), 1e-9);
        }
    }
}

TEST_F(SectorDraw, BandIsUnbrokenAcrossTheTop)
{
    TCompassGrid grid;
    grid.SetDegStart(0);
    grid.SetDegEnd(30);
    grid.SetFill(TBrush{red, TBrushKind::Solid});
    // A turn of 350 puts the sector at 350 to 20, so the band has to run on through 0 instead of
    // going back the long way round.
    grid.ShowGrid(canvas, 350, InR, OutR, true, 0.5, 1, false);
    const QList<TCanvasOp> fills = FillsOf(red);
    ASSERT_EQ(fills.size(), 1);
    EXPECT_EQ(fills[0].Opacity, 0.5);
    QList<QPointF> points = PathPoints(fills[0].Path);
    ASSERT_EQ(points.back(), points.front()); // closed
    // Without this the repeated first point would be counted as an outer point after the arc's end
    // and spoil the checks of its last angle and its steps.
    points.removeLast();
    // Outer arc from 350 through 0 to 20, then the inner arc back.
    std::vector<QPointF> outer, inner;
    for (const QPointF &p : points)
        (Radius(p) > 125 ? outer : inner).push_back(p);
    // Steps of at most one degree over 30 degrees need at least 31 points, both ends included.
    ASSERT_GE(outer.size(), 31u);
    EXPECT_NEAR(AngleOf(outer.front()), 350, 1e-6);
    EXPECT_NEAR(AngleOf(outer.back()), 20, 1e-6);
    EXPECT_NEAR(AngleOf(inner.front()), 20, 1e-6);
    EXPECT_NEAR(AngleOf(inner.back()), 350, 1e-6);
    for (size_t i = 1; i < outer.size(); ++i) {
        // AngleDiff keeps the step across 0 small, where a plain subtraction would give nearly a
        // full turn backwards.
        const double step = AngleDiff(AngleOf(outer[i]), AngleOf(outer[i - 1]));
        EXPECT_GE(step, -1e-9);
        EXPECT_LE(step, 1 + 1e-9);
    }
    for (const QPointF &p : outer)
        EXPECT_NEAR(Radius(p), 150, 1e-6);
    for (const QPointF &p : inner)
        EXPECT_NEAR(Radius(p), 100, 1e-6);
}

TEST_F(SectorDraw, FullTurnDrawsNoBandAndNoDivisions)
{
    TCompassGrid grid;
    grid.SetDegStart(0);
    grid.SetDegEnd(360);
    grid.SetGridV(3);
    grid.SetFill(TBrush{red, TBrushKind::Solid});
    grid.ShowGrid(canvas, 0, InR, OutR, true, 1, 1, false);
    // Both a fill and three divisions are set, so their absence comes from the sector's 360
    // degrees and not from missing settings.
    EXPECT_TRUE(canvas.OpsOf(TCanvasOpKind::FillPath).isEmpty());
    EXPECT_TRUE(canvas.OpsOf(TCanvasOpKind::DrawPath).isEmpty());
    // The boundary line is still drawn.
    EXPECT_EQ(canvas.OpsOf(TCanvasOpKind::Line).size(), 1);
}

TEST_F(SectorDraw, DivisionArcsSplitTheBandEvenly)
{
    struct Row
    {
        int gridV;
        QList<double> radii;
    };
    // n divisions need n - 1 arcs, at 100 + 50k / n: five give 110, 120, 130 and 140. With 0 or 1
    // there is nothing to split.
    const Row rows[] = {
        {0, {}}, {1, {}}, {2, {125}}, {3, {100 + 50.0 / 3, 100 + 100.0 / 3}}, {5, {110, 120, 130, 140}}};
    for (const Row &row : rows) {
        canvas.Ops.clear();
        TCompassGrid grid;
        grid.SetDegStart(10);
        grid.SetDegEnd(40);
        grid.SetGridV(row.gridV);
        grid.ShowGrid(canvas, 0, InR, OutR, true, 1, 1, false);
        const QList<TCanvasOp> arcs = canvas.OpsOf(TCanvasOpKind::DrawPath);
        ASSERT_EQ(arcs.size(), row.radii.size()) << row.gridV;
        for (int k = 0; k < arcs.size(); ++k) {
            const auto [lo, hi] = RadialExtent(arcs[k].Path);
            EXPECT_NEAR(lo, row.radii[k], 1e-4);
            EXPECT_NEAR(hi, row.radii[k], 1e-4);
            const QList<QPointF> points = PathPoints(arcs[k].Path);
            EXPECT_NEAR(AngleOf(points.front()), 10, 1e-6);
            EXPECT_NEAR(AngleOf(points.back()), 40, 1e-6);
        }
    }
}

TEST_F(SectorDraw, FullBorderSpaceInsetsOnlyTheFill)
{
    TCompassGrid grid;
    grid.SetDegStart(0);
    grid.SetDegEnd(45);
    grid.SetFullBorderSpace(2);
    grid.SetFill(TBrush{red, TBrushKind::Solid});
    grid.ShowGrid(canvas, 0, InR, OutR, true, 1, 1.5, false);
    const QList<TCanvasOp> fills = FillsOf(red);
    ASSERT_EQ(fills.size(), 1);
    // The border of 2 at scale 1.5 is 3 pixels, which takes the band from 100..150 to 103..147.
    const auto [lo, hi] = RadialExtent(fills[0].Path);
    EXPECT_NEAR(lo, 103, 1e-4);
    EXPECT_NEAR(hi, 147, 1e-4);
    // The 3 pixels are turned into an angle on the ring's own outer circle, not on the inset one:
    // about 1.15 degrees at radius 150.
    const double d = GetArcAngle(OutR, 3);
    const QList<QPointF> points = PathPoints(fills[0].Path);
    EXPECT_NEAR(AngleOf(points.front()), d, 1e-6);
    // The path holds the outer arc and then the inner arc with as many points, so the last point
    // of the first half is the outer arc's end.
    EXPECT_NEAR(AngleOf(points[points.size() / 2 - 1]), 45 - d, 1e-6);
    // The anchors keep the ring's own circles.
    EXPECT_NEAR(grid.SrcRect[0].width() / 2, 150, 1e-6);
    EXPECT_NEAR(grid.SrcDeg[0], 0, 1e-9);
}

// A border of no number, or a ring of no size (its circles collapsed to a
// point, so that any border spans infinitely many degrees), fills no band
// and divides nothing; the arc's step count was once a conversion of NaN.
TEST_F(SectorDraw, SizelessRingOrNaNBorderDrawsNoBand)
{
    const QRectF point(QPointF(150, 150), QSizeF(0, 0));
    // The last row shows that an infinite border on sound circles fills nothing either, just as a
    // finite border on circles of no size does.
    const struct
    {
        double border;
        QRectF in, out;
    } rows[] = {
        {std::nan(""), InR, OutR},
        {std::nan(""), point, point},
        {2, point, point},
        {HUGE_VAL, InR, OutR},
    };
    for (const auto &row : rows) {
        canvas.Ops.clear();
        TCompassGrid grid;
        grid.SetDegStart(0);
        grid.SetDegEnd(45);
        grid.SetGridV(3);
        grid.SetFullBorderSpace(row.border);
        grid.SetFill(TBrush{red, TBrushKind::Solid});
        grid.ShowGrid(canvas, 0, row.in, row.out, true, 1, 1, false);
        EXPECT_TRUE(FillsOf(red).isEmpty()) << row.border << " " << row.out.width();
    }
    // The span is also asked for directly. NaN does not equal itself, so From being equal to To
    // means that neither of them is NaN as well as that the span is empty.
    const TCompassSpan none = CompassSpan(std::nan(""), 45);
    EXPECT_EQ(none.Steps, 0);
    EXPECT_EQ(none.From, none.To);
}

TEST_F(SectorDraw, BoundaryOnlyAtTheStartWithAVisibleStroke)
{
    struct Row
    {
        TStrokeBrush stroke;
        int lines;
    };
    // The second stroke is solid but has a colour with zero alpha, the third has a colour but no
    // kind; either is enough to leave the line out.
    const Row rows[] = {
        {TStrokeBrush{TBrushKind::Solid, 0xFF000000, 2}, 1},
        {TStrokeBrush{TBrushKind::Solid, 0, 2}, 0},
        {TStrokeBrush{TBrushKind::None, 0xFF000000, 2}, 0},
    };
    for (const Row &row : rows) {
        canvas.Ops.clear();
        canvas.Stroke() = row.stroke;
        TCompassGrid grid;
        grid.SetDegStart(30);
        grid.SetDegEnd(60);
        grid.ShowGrid(canvas, 15, InR, OutR, true, 0.7, 1, false);
        const QList<TCanvasOp> lines = canvas.OpsOf(TCanvasOpKind::Line);
        ASSERT_EQ(lines.size(), row.lines);
        if (row.lines == 0)
            continue;
        // The line runs from the inner to the outer circle at 30 + 15 = 45. Nothing is drawn at
        // the end angle, 75, which is left to the next sector as its start.
        EXPECT_NEAR(Radius(lines[0].From), 100, 1e-6);
        EXPECT_NEAR(Radius(lines[0].To), 150, 1e-6);
        EXPECT_NEAR(AngleOf(lines[0].From), 45, 1e-6);
        EXPECT_NEAR(AngleOf(lines[0].To), 45, 1e-6);
        EXPECT_EQ(lines[0].Opacity, 0.7);
    }
}

TEST_F(SectorDraw, HiddenSectorsDrawNothing)
{
    TCompassGridDivin divin;
    TCompassGridLS ls;
    TCompassGridShape shape;
    shape.SetShapeType(TShapeType::Circle);
    TCompassGrid text;
    text.Add(std::make_unique<TCompassItem>());
    text.GetItem(0)->SetText(u"子"_qs);
    // Each sector has an extent and a fill, and the shape and text sectors have content too, so
    // the show flag is what keeps the canvas empty.
    TCustomCompassGrid *grids[] = {&divin, &ls, &shape, &text};
    for (TCustomCompassGrid *grid : grids) {
        grid->SetDegEnd(45);
        grid->SetFill(TBrush{red, TBrushKind::Solid});
        grid->ShowGrid(canvas, 0, InR, OutR, false, 1, 1, false);
    }
    EXPECT_TRUE(canvas.Ops.isEmpty());
}

namespace {

// The radial middle of a band path and its angular extent.
struct TBand
{
    double Middle, From, To;
};

// Takes a path made of an outer arc followed by an inner arc with as many points. From and To are
// read off the outer arc, whose end is the last point of the first half.
TBand BandOf(const TCanvasOp &Op)
{
    const auto [lo, hi] = RadialExtent(Op.Path);
    const QList<QPointF> points = PathPoints(Op.Path);
    return {(lo + hi) / 2, AngleOf(points.front()), AngleOf(points[points.size() / 2 - 1])};
}

// Bands grouped by their radial middle, outermost first.
std::vector<std::vector<TBand>> BandRows(const QList<TCanvasOp> &Ops)
{
    std::vector<TBand> bands;
    for (const TCanvasOp &op : Ops)
        bands.push_back(BandOf(op));
    // The grouping below compares a band with the latest row alone, so bands of one row have to be
    // next to each other. Ordering by start angle within a row lets front and back give the row's
    // two ends.
    std::sort(bands.begin(), bands.end(), [](const TBand &a, const TBand &b) {
        return a.Middle != b.Middle ? a.Middle > b.Middle : a.From < b.From;
    });
    std::vector<std::vector<TBand>> rows;
    for (const TBand &b : bands) {
        // The tolerance keeps rounding differences between two halves of a broken line from
        // opening a second row.
        if (rows.empty() || std::abs(rows.back().front().Middle - b.Middle) > 1e-3)
            rows.emplace_back();
        rows.back().push_back(b);
    }
    return rows;
}

} // namespace

TEST_F(SectorDraw, TrigramLinesFromOuterBottomToInnerTop)
{
    // Line counts per row, outer row first (the bottom line of the trigram).
    struct Row
    {
        int divin;
        std::vector<size_t> pieces;
    };
    // One piece is a whole line, two pieces a broken one. Value 0 is broken throughout and 1 whole
    // throughout.
    const Row rows[] = {
        {0, {2, 2, 2}}, {1, {1, 1, 1}}, {2, {1, 1, 2}}, {3, {1, 2, 1}},
        {4, {1, 2, 2}}, {5, {2, 1, 1}}, {6, {2, 1, 2}}, {7, {2, 2, 1}},
    };
    for (const Row &row : rows) {
        canvas.Ops.clear();
        TCompassGridDivin grid;
        grid.SetDegStart(0);
        grid.SetDegEnd(45);
        grid.SetDivin(row.divin);
        grid.SetDivinSize(5);
        grid.SetDivinFill(TBrush{red, TBrushKind::Solid});
        grid.DivinStroke().Thickness = 2;
        grid.ShowGrid(canvas, 0, InR, OutR, true, 1, 2, false);
        const auto bands = BandRows(FillsOf(red));
        ASSERT_EQ(bands.size(), 3u) << row.divin;
        // h = 10, g = (50 - 30) / 3: centred g inside the outer circle, on
        // the middle circle and g outside the inner circle.
        const double g = 20.0 / 3;
        // With g = 6.67 the lines are centred at about 143.33, 125 and 106.67.
        const double middles[3] = {150 - g, 125, 100 + g};
        for (int l = 0; l < 3; ++l) {
            EXPECT_EQ(bands[l].size(), row.pieces[l]) << row.divin << " line " << l;
            EXPECT_NEAR(bands[l].front().Middle, middles[l], 1e-3);
            // In this sector of 45 degrees a whole line runs from 3 to 42. A broken one keeps
            // these ends and leaves a gap of 3 degrees around the middle, from 21 to 24.
            EXPECT_NEAR(bands[l].front().From, 3, 1e-6);
            EXPECT_NEAR(bands[l].back().To, 42, 1e-6);
            if (bands[l].size() == 2) {
                EXPECT_NEAR(bands[l][0].To, 22.5 - 1.5, 1e-6);
                EXPECT_NEAR(bands[l][1].From, 22.5 + 1.5, 1e-6);
            }
        }
        for (const TCanvasOp &op : canvas.OpsOf(TCanvasOpKind::DrawPath))
            EXPECT_EQ(op.Stroke.Thickness, 4);
        EXPECT_EQ(grid.DivinStroke().Thickness, 2); // restored
    }
}

TEST_F(SectorDraw, ThickTrigramLinesOverlapInsteadOfClamping)
{
    TCompassGridDivin grid;
    grid.SetDegEnd(45);
    grid.SetDivin(1);
    grid.SetDivinSize(20); // 3 x 20 > the band's 50
    grid.SetDivinFill(TBrush{red, TBrushKind::Solid});
    grid.ShowGrid(canvas, 0, InR, OutR, true, 1, 1, false);
    const auto bands = BandRows(FillsOf(red));
    ASSERT_EQ(bands.size(), 3u);
    // The three lines need 60 of the 50 available, so g is -3.33 and changes the direction of its
    // shift: the outer line is centred at 153.33 and the inner one at 96.67. The size itself is
    // not reduced.
    const double g = (50.0 - 60) / 3;
    EXPECT_NEAR(bands[0][0].Middle, 150 - g, 1e-3); // beyond the outer circle
    EXPECT_NEAR(bands[2][0].Middle, 100 + g, 1e-3); // inside the inner circle
}

TEST_F(SectorDraw, LoShuDotsAndJoiningPaths)
{
    // Direction, dots, subpaths of the joining path (0: no path).
    struct Row
    {
        int ls;
        int dots;
        int subpaths;
        bool centreDot;
    };
    // The direction picks the number of dots; 8 and -1 lie outside the eight directions and draw
    // neither dots nor lines.
    const Row rows[] = {
        {0, 1, 1, true},  {1, 8, 2, false}, {2, 3, 1, false}, {3, 4, 1, false}, {4, 9, 2, true},
        {5, 2, 1, false}, {6, 7, 1, true},  {7, 6, 2, false}, {8, 0, 0, false}, {-1, 0, 0, false},
    };
    for (const Row &row : rows) {
        canvas.Ops.clear();
        TCompassGridLS grid;
        grid.SetDegStart(0);
        grid.SetDegEnd(45);
        grid.SetLS(row.ls);
        grid.SetLSDotSize(4);
        grid.SetLSDotFill(TBrush{red, TBrushKind::Solid});
        grid.ShowGrid(canvas, 0, InR, OutR, true, 1, 1.5, false);
        const QList<TCanvasOp> dots = FillsOf(red);
        ASSERT_EQ(dots.size(), row.dots) << row.ls;
        bool centre = false;
        for (const TCanvasOp &dot : dots) {
            // The dot size is a diameter: 4 at scale 1.5 gives 6.
            EXPECT_NEAR(dot.Path.boundingRect().width(), 6, 1e-6);
            const QPointF c = dot.Path.boundingRect().center();
            // The centre of the sector is the middle circle at half its angle, 125 and 22.5.
            centre = centre || (std::abs(Radius(c) - 125) < 1e-3 && std::abs(AngleOf(c) - 22.5) < 1e-6);
        }
        EXPECT_EQ(centre, row.centreDot) << row.ls;
        const QList<TCanvasOp> paths = canvas.OpsOf(TCanvasOpKind::DrawPath);
        // All the joining lines go into a single recorded path as separate subpaths, so their
        // number is counted inside the path and not from the operations.
        ASSERT_EQ(paths.size(), row.subpaths > 0 ? 1 : 0) << row.ls;
        if (paths.isEmpty())
            continue;
        EXPECT_EQ(paths[0].Path.toSubpathPolygons().size(), row.subpaths) << row.ls;
        EXPECT_EQ(paths[0].Stroke.Thickness, 1.5);
        // The dots come before the lines.
        EXPECT_EQ(canvas.Ops.back().Kind, TCanvasOpKind::DrawPath);
    }
}

TEST_F(SectorDraw, ShapeCircleKeepsInsideTheSector)
{
    struct Row
    {
        double start, end;
        QRectF in, out;
        double radius;
    };
    // The radius is the smaller of half the band's width and half the arc on the middle circle.
    // First row: 10 against about 110. Second row: 45 against 2 degrees at radius 105, about 3.67.
    const Row rows[] = {
        // Wide and thin: W = 20, half of it wins over the half arc.
        {0, 90, Square(130), Square(150), 10},
        // Narrow and thick: half the arc on the middle circle wins.
        {0, 4, Square(60), Square(150), 105 * std::numbers::pi / 180 * 2},
    };
    for (const Row &row : rows) {
        canvas.Ops.clear();
        TCompassGridShape grid;
        grid.SetDegStart(row.start);
        grid.SetDegEnd(row.end);
        grid.SetShapeType(TShapeType::Circle);
        grid.SetShapeFill(TBrush{red, TBrushKind::Solid});
        grid.ShowGrid(canvas, 0, row.in, row.out, true, 1, 1, false);
        const QList<TCanvasOp> fills = FillsOf(red);
        ASSERT_EQ(fills.size(), 1);
        EXPECT_NEAR(fills[0].Path.boundingRect().width() / 2, row.radius, 1e-6);
        EXPECT_NEAR(AngleOf(fills[0].Path.boundingRect().center()), (row.start + row.end) / 2, 1e-6);
    }
}

TEST_F(SectorDraw, ShapeSingleTrigramLines)
{
    // W = 50: t = 50 / 7, g = t / 0.7.
    const double t = 50.0 / 7, g = t / 0.7;
    struct Row
    {
        TShapeType shape;
        double middle;
        size_t pieces;
    };
    // The first digit of the name picks the row, from outer to inner, and the second tells a
    // broken line (0) from a whole one (1). With g about 10.2 the rows are centred near 139.8, 125
    // and 110.2.
    const Row rows[] = {
        {TShapeType::IY00, 150 - g, 2}, {TShapeType::IY01, 150 - g, 1}, {TShapeType::IY10, 125, 2},
        {TShapeType::IY11, 125, 1},     {TShapeType::IY20, 100 + g, 2}, {TShapeType::IY21, 100 + g, 1},
    };
    for (const Row &row : rows) {
        canvas.Ops.clear();
        TCompassGridShape grid;
        grid.SetDegEnd(60);
        grid.SetShapeType(row.shape);
        grid.SetShapeFill(TBrush{red, TBrushKind::Solid});
        grid.ShowGrid(canvas, 0, InR, OutR, true, 1, 1, false);
        const auto bands = BandRows(FillsOf(red));
        // Unlike a full trigram, these shapes fill a single row.
        ASSERT_EQ(bands.size(), 1u) << int(row.shape);
        EXPECT_EQ(bands[0].size(), row.pieces);
        EXPECT_NEAR(bands[0][0].Middle, row.middle, 1e-3);
        // The line ends 1.2 t, about 8.57 pixels, short of each side, which is about 3.27 degrees
        // on the outer circle.
        const double x = GetArcAngle(OutR, 1.2 * t);
        EXPECT_NEAR(bands[0].front().From, x, 1e-6);
        EXPECT_NEAR(bands[0].back().To, 60 - x, 1e-6);
    }
}

TEST_F(SectorDraw, ShapeTrigramsFollowTheDirections)
{
    // North Kun (all broken) to north-west Gen; the outer row shows the
    // bottom line.
    const std::vector<size_t> outerRow[8] = {{2, 2, 2}, {1, 2, 2}, {1, 2, 1}, {1, 1, 2},
                                             {1, 1, 1}, {2, 1, 1}, {2, 1, 2}, {2, 2, 1}};
    for (int k = 0; k < 8; ++k) {
        canvas.Ops.clear();
        TCompassGridShape grid;
        grid.SetDegEnd(45);
        // This relies on the eight enum values following each other from Divin0. Their order is
        // not that of SetDivin: the patterns for k = 0 to 7 are those of the values 0, 4, 3, 2, 1,
        // 5, 6, 7 there.
        grid.SetShapeType(TShapeType(int(TShapeType::Divin0) + k));
        grid.SetShapeFill(TBrush{red, TBrushKind::Solid});
        grid.ShowGrid(canvas, 0, InR, OutR, true, 1, 1, false);
        const auto bands = BandRows(FillsOf(red));
        ASSERT_EQ(bands.size(), 3u);
        for (int l = 0; l < 3; ++l)
            EXPECT_EQ(bands[l].size(), outerRow[k][l]) << k << " line " << l;
    }
}

TEST_F(SectorDraw, ShapePolygonsAndTriangles)
{
    // Corner points of each polygon as (radius, angle); sector 0..60,
    // rows at 150, 125, 100.
    struct Row
    {
        TShapeType shape;
        QList<std::pair<double, double>> corners;
    };
    // Corners are compared one by one, so their order counts as well as their places. They lie on
    // the three rows and at the start, middle and end angles, 0, 30 and 60.
    const Row rows[] = {
        {TShapeType::TriangleLeft, {{150, 60}, {100, 60}, {125, 0}}},
        {TShapeType::TriangleRight, {{150, 0}, {100, 0}, {125, 60}}},
        {TShapeType::Rhombus, {{150, 30}, {125, 0}, {100, 30}, {125, 60}}},
        {TShapeType::Triangle2H, {{150, 0}, {100, 0}, {150, 60}, {100, 60}}},
        {TShapeType::Triangle2V, {{150, 0}, {150, 60}, {100, 0}, {100, 60}}},
    };
    for (const Row &row : rows) {
        canvas.Ops.clear();
        TCompassGridShape grid;
        grid.SetDegEnd(60);
        grid.SetShapeType(row.shape);
        grid.SetShapeFill(TBrush{red, TBrushKind::Solid});
        grid.ShapeStroke().Thickness = 3;
        grid.ShowGrid(canvas, 0, InR, OutR, true, 1, 2, false);
        const QList<TCanvasOp> fills = FillsOf(red);
        ASSERT_EQ(fills.size(), 1);
        const QList<QPointF> points = PathPoints(fills[0].Path);
        // The path may hold more points than corners, for instance a closing one, so just the
        // leading points are compared.
        ASSERT_GE(points.size(), row.corners.size());
        for (int i = 0; i < row.corners.size(); ++i) {
            EXPECT_NEAR(Radius(points[i]), row.corners[i].first, 1e-4) << int(row.shape) << " " << i;
            EXPECT_NEAR(AngleDiff(AngleOf(points[i]), row.corners[i].second), 0, 1e-6);
        }
        const QList<TCanvasOp> outlines = canvas.OpsOf(TCanvasOpKind::DrawPath);
        ASSERT_EQ(outlines.size(), 1);
        // The thickness 3 is doubled by the scale for the drawing, while the sector's own setting
        // stays as it was.
        EXPECT_EQ(outlines[0].Stroke.Thickness, 6);
        EXPECT_EQ(grid.ShapeStroke().Thickness, 3);
    }
    // Triangles: base arc on one row, apex at the middle angle.
    struct Tri
    {
        TShapeType shape;
        double base, apex;
    };
    // The number in the name is the height as a percentage of the band's 50, measured from the
    // base. Out has its base on the inner circle, so 75 gives 100 + 37.5 = 137.5; In starts from
    // the outer circle and gives 150 - 37.5 = 112.5.
    const Tri tris[] = {
        {TShapeType::Triangle_100_Out, 100, 150}, {TShapeType::Triangle_75_Out, 100, 137.5},
        {TShapeType::Triangle_50_Out, 100, 125},  {TShapeType::Triangle_25_Out, 100, 112.5},
        {TShapeType::Triangle_100_In, 150, 100},  {TShapeType::Triangle_75_In, 150, 112.5},
        {TShapeType::Triangle_50_In, 150, 125},   {TShapeType::Triangle_25_In, 150, 137.5},
    };
    for (const Tri &tri : tris) {
        canvas.Ops.clear();
        TCompassGridShape grid;
        grid.SetDegEnd(60);
        grid.SetShapeType(tri.shape);
        grid.SetShapeFill(TBrush{red, TBrushKind::Solid});
        grid.ShowGrid(canvas, 0, InR, OutR, true, 1, 1, false);
        const QList<TCanvasOp> fills = FillsOf(red);
        ASSERT_EQ(fills.size(), 1);
        QList<QPointF> points = PathPoints(fills[0].Path);
        // The closing element repeats the first point.
        if (points.size() > 1 && points.back() == points.front())
            points.removeLast();
        // The base arc is recorded first, from 0 to 60, and the apex follows it. This holds once
        // the repeated closing point is gone, so the last point is the apex and the one before it
        // is the end of the base.
        const QPointF apex = points.back();
        EXPECT_NEAR(Radius(apex), tri.apex, 1e-4) << int(tri.shape);
        EXPECT_NEAR(AngleOf(apex), 30, 1e-6);
        for (int i = 0; i + 1 < points.size(); ++i)
            EXPECT_NEAR(Radius(points[i]), tri.base, 1e-4);
        EXPECT_NEAR(AngleOf(points.front()), 0, 1e-6);
        EXPECT_NEAR(AngleOf(points[points.size() - 2]), 60, 1e-6);
    }
}

TEST_F(SectorDraw, ShapeLoShuPatterns)
{
    // There is no pattern of five, so the enum values from LS1 on skip it: k = 3 has four dots and
    // k = 4 has six.
    const int dots[] = {1, 2, 3, 4, 6, 7, 8, 9};
    for (int k = 0; k < 8; ++k) {
        canvas.Ops.clear();
        TCompassGridShape grid;
        grid.SetDegEnd(45);
        grid.SetShapeType(TShapeType(int(TShapeType::LS1) + k));
        grid.SetShapeFill(TBrush{red, TBrushKind::Solid});
        grid.ShowGrid(canvas, 0, InR, OutR, true, 1, 1, false);
        const QList<TCanvasOp> fills = FillsOf(red);
        ASSERT_EQ(fills.size(), dots[k]);
        // The dots are sized from the band, a sixth of its width of 50, or about 8.33, and not
        // from a setting as in the Lo Shu sector.
        EXPECT_NEAR(fills[0].Path.boundingRect().width(), 50.0 / 6, 1e-6);
    }
}
