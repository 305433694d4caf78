// Whole rings: sectors drawn in order with the focus highlight, and the
// degree scale's ticks and extra lines.
#include "controls/compass/CompassDrawSupport.h"

#include "controls/compass/VojCompassLayer.h"
#include "foundation/graphics/VojGraphics.h"

#include <gtest/gtest.h>

#include <set>

using namespace compasstest;

namespace {

// Draws whole compass rings on a recording canvas and checks the recorded operations rather than
// pixels. A test builds a ring, gives it its two circles with Place, calls ShowLayer, then reads
// angles, radii, strokes and fill colours back. Operations pile up in the fixture's canvas, so a
// test that measures a second drawing clears Ops first. The highlight is told apart by its colour,
// a translucent yellow that no sector here has as its own fill.
constexpr TAlphaColor focus = 0x33FFFF00;

class RingDraw : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitGraphicsSettings();
        canvas.Stroke() = TStrokeBrush{};
    }
    TRecordingCanvas canvas;
};

// Twelve sectors of 30 degrees from 0, with no fill of their own.
void AddTwelve(TCompassLayer &Ring)
{
    for (int i = 0; i < 12; ++i) {
        auto grid = std::make_unique<TCompassGrid>();
        grid->SetDegStart(30 * i);
        grid->SetDegEnd(30 * i + 30);
        grid->SetFill(TBrush{0, TBrushKind::None});
        Ring.Add(std::move(grid));
    }
}

void Place(TCustomCompassLayer &Ring)
{
    // ShowLayer takes no rectangles, so the circles have to be in these fields before the ring is
    // drawn.
    Ring.InRect = InR;
    Ring.OutRect = OutR;
}

// Start angles of the bands filled with Color, sorted.
std::set<int> FilledStarts(const TRecordingCanvas &Canvas, TAlphaColor Color)
{
    // Rounding and the modulo make 359.9999 and 0 the same start. The set merges repeated fills,
    // so the result tells which sectors are lit, not how often.
    std::set<int> starts;
    for (const TCanvasOp &op : Canvas.OpsOf(TCanvasOpKind::FillPath))
        if (op.Fill.Color == Color)
            starts.insert(int(std::lround(AngleOf(op.Path.elementAt(0)))) % 360);
    return starts;
}

} // namespace

TEST_F(RingDraw, FocusHighlightsTheSectorsUnderTheFourArms)
{
    struct Row
    {
        double focusAngle, angleAdj;
        std::set<int> starts;
    };
    // The four arms stand 90 degrees apart, counted from the focus angle. At 45 they point to 45,
    // 135, 225 and 315, inside the sectors from 30, 120, 210 and 300. With the ring turned by 15,
    // the sector stored from 330 lies at 345 to 15 and takes the arm at 0.
    const Row rows[] = {
        // Starts on the arms: the sector ending at 360 is not one of them.
        {0, 0, {0, 90, 180, 270}},
        // Each highlighted sector spans an arm.
        {15, 0, {0, 90, 180, 270}},
        {45, 0, {30, 120, 210, 300}},
        // The ring's turn moves its sectors under the arms.
        {0, 15, {345, 75, 165, 255}},
    };
    for (const Row &row : rows) {
        canvas.Ops.clear();
        TCompassLayer ring;
        AddTwelve(ring);
        ring.SetAngleAdj(row.angleAdj);
        ring.SetFocusShow(true);
        Place(ring);
        // After the canvas come the plate's turn, the focus angle, the show flag, the opacity and
        // the scale.
        ring.ShowLayer(canvas, 0, row.focusAngle, true, 1, 1, false);
        std::set<int> expected;
        for (int s : row.starts)
            expected.insert(s);
        EXPECT_EQ(FilledStarts(canvas, focus), expected) << row.focusAngle << " " << row.angleAdj;
        // The sectors keep their own fills.
        for (int i = 0; i < ring.GridCount(); ++i)
            EXPECT_EQ(ring.GetItem(i)->Fill().Kind, TBrushKind::None);
    }
}

TEST_F(RingDraw, HighlightedSectorsDrawTheirContentAgainOnTop)
{
    TCompassLayer ring;
    AddTwelve(ring);
    auto *first = static_cast<TCompassGrid *>(ring.GetItem(0));
    first->Add(std::make_unique<TCompassItem>());
    first->GetItem(0)->SetText(u"子"_qs);
    ring.SetFocusShow(true);
    Place(ring);
    ring.ShowLayer(canvas, 0, 0, true, 1, 1, false);
    // The text sits in the sector from 0, which is lit at focus angle 0: it is drawn once with the
    // ring and once more over the highlight.
    ASSERT_EQ(canvas.Texts(), (QStringList{u"子"_qs, u"子"_qs}));
    // Band, then the text over it.
    int band = -1, text = -1;
    for (int i = 0; i < canvas.Ops.size(); ++i) {
        if (canvas.Ops[i].Kind == TCanvasOpKind::FillPath && canvas.Ops[i].Fill.Color == focus && band < 0)
            band = i;
        if (canvas.Ops[i].Kind == TCanvasOpKind::Text)
            text = i;
    }
    EXPECT_LT(band, text);
}

TEST_F(RingDraw, FocusOffOrRingHiddenLeavesNoHighlight)
{
    TCompassLayer ring;
    AddTwelve(ring);
    Place(ring);
    int fired = 0;
    ring.OnLayerDraw = [&](TCustomCompassLayer *Sender, TCanvas &, const QRectF &R) {
        EXPECT_EQ(Sender, &ring);
        EXPECT_EQ(R, OutR);
        ++fired;
    };
    // FocusShow has not been set yet, so a focus angle alone lights nothing, but the draw callback
    // still runs once.
    ring.ShowLayer(canvas, 0, 0, true, 1, 1, false);
    EXPECT_TRUE(FilledStarts(canvas, focus).empty());
    EXPECT_EQ(fired, 1);
    canvas.Ops.clear();
    ring.SetFocusShow(true);
    ring.ShowLayer(canvas, 0, 0, false, 1, 1, false);
    EXPECT_TRUE(canvas.Ops.isEmpty());
    EXPECT_EQ(fired, 1);
}

TEST_F(RingDraw, SectorsFollowTheRingTurnAndThePlate)
{
    TCompassLayer ring;
    AddTwelve(ring);
    ring.SetAngleAdj(10);
    Place(ring);
    canvas.Stroke() = TStrokeBrush{TBrushKind::Solid, 0xFF000000, 1};
    ring.ShowLayer(canvas, 20, 0, true, 1, 1, false);
    const QList<TCanvasOp> lines = canvas.OpsOf(TCanvasOpKind::Line);
    // One line per sector, at its start, so neighbours do not both draw their shared edge. The
    // first lies at 20 + 10 = 30 and the last at 360, which may be recorded as 0; AngleDiff evens
    // that out.
    ASSERT_EQ(lines.size(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(AngleDiff(AngleOf(lines[i].From), 30 + 30 * i), 0, 1e-6);
}

namespace {

// Tick lengths found in the recorded lines, by their angle.
struct TTicks
{
    std::map<double, double> Lengths;
};

TTicks TicksOf(const TRecordingCanvas &Canvas)
{
    TTicks ticks;
    for (const TCanvasOp &op : Canvas.OpsOf(TCanvasOpKind::Line)) {
        // Rounded to thousandths so that angles can be compared exactly; one that rounds up to 360
        // is filed under 0. Two ticks at the same angle leave a single entry, with the later
        // length.
        const double a = std::round(AngleOf(op.From) * 1000) / 1000;
        ticks.Lengths[a >= 360 ? a - 360 : a] = std::abs(Radius(op.From) - Radius(op.To));
    }
    return ticks;
}

} // namespace

TEST_F(RingDraw, DegreeScaleTickKinds)
{
    TCompassLayerDeg ring;
    ring.SetDegLength10(10);
    ring.SetDegLength1(4);
    Place(ring);
    ring.ShowLayer(canvas, 0, 0, true, 1, 1, false);
    const TTicks ticks = TicksOf(canvas);
    int tens = 0, ones = 0;
    for (const auto &[angle, length] : ticks.Lengths) {
        const int p = int(angle);
        ASSERT_EQ(angle, p) << "no half-degree ticks";
        if (p % 10 == 0) {
            EXPECT_NEAR(length, 10, 1e-6);
            ++tens;
        } else {
            ASSERT_NE(p % 5, 0) << "five-degree ticks are off";
            EXPECT_NEAR(length, 4, 1e-6);
            ++ones;
        }
    }
    // Of 360 whole degrees, 72 are multiples of five. The one-degree ticks leave out all of those,
    // which gives 288, and the ten-degree ticks fill 36 of them.
    EXPECT_EQ(tens, 36);
    EXPECT_EQ(ones, 288);
}

TEST_F(RingDraw, DegreeScaleHalfTicksAndDirection)
{
    struct Row
    {
        TShowIO io;
        double base;
        double sign;
    };
    // ShowOut hangs the ticks from the outer circle inwards; ShowIn stands them on the inner
    // circle outwards.
    const Row rows[] = {{TShowIO::ShowOut, 150, -1}, {TShowIO::ShowIn, 100, 1}};
    for (const Row &row : rows) {
        canvas.Ops.clear();
        TCompassLayerDeg ring;
        ring.SetDegLength05(3);
        ring.SetShowIO(row.io);
        ring.Stroke05().Thickness = 2;
        Place(ring);
        ring.ShowLayer(canvas, 0, 0, true, 0.5, 1.5, false);
        const QList<TCanvasOp> lines = canvas.OpsOf(TCanvasOpKind::Line);
        ASSERT_EQ(lines.size(), 360);
        for (int i = 0; i < 360; ++i) {
            EXPECT_NEAR(AngleOf(lines[i].From), i + 0.5, 1e-6);
            EXPECT_NEAR(Radius(lines[i].From), row.base, 1e-6);
            // At scale 1.5 the length 3 becomes 4.5 and the thickness 2 becomes 3, so a ShowOut
            // tick runs from 150 to 145.5.
            EXPECT_NEAR(Radius(lines[i].To), row.base + row.sign * 4.5, 1e-4);
            EXPECT_EQ(lines[i].Stroke.Thickness, 3);
            EXPECT_EQ(lines[i].Opacity, 0.5);
        }
        EXPECT_EQ(ring.Stroke05().Thickness, 2);
    }
}

TEST_F(RingDraw, ExtraLinesSkipWhatIsNotANumber)
{
    TCompassLayerDeg ring;
    ring.SetDegLengthAdd(10);
    ring.SetLineAdd(u"45, x, 135"_qs);
    Place(ring);
    ring.ShowLayer(canvas, 0, 0, true, 1, 1, false);
    TTicks ticks = TicksOf(canvas);
    // A listed angle is drawn half a turn further on: 45 gives 225 and 135 gives 315. The entry
    // that is no number is passed over without ending the list.
    EXPECT_EQ(ticks.Lengths, (std::map<double, double>{{225, 10}, {315, 10}}));

    // The plate's turn and the ring's own turn both move them.
    canvas.Ops.clear();
    ring.SetAngleAdj(5);
    ring.ShowLayer(canvas, 20, 0, true, 1, 1, false);
    ticks = TicksOf(canvas);
    // 45 + 180 + 20 + 5 = 250, and 135 + 180 + 20 + 5 = 340.
    EXPECT_EQ(ticks.Lengths, (std::map<double, double>{{250, 10}, {340, 10}}));
}

TEST_F(RingDraw, HiddenDegreeRingDrawsNothingAndFiresNothing)
{
    TCompassLayerDeg ring;
    ring.SetDegLength1(5);
    ring.SetDegLength10(8);
    Place(ring);
    bool fired = false;
    ring.OnLayerDraw = [&](TCustomCompassLayer *, TCanvas &, const QRectF &) { fired = true; };
    ring.ShowLayer(canvas, 0, 0, false, 1, 1, false);
    EXPECT_TRUE(canvas.Ops.isEmpty());
    EXPECT_FALSE(fired);
    ring.ShowLayer(canvas, 0, 0, true, 1, 1, false);
    EXPECT_TRUE(fired);
}
