// Pointer handling of the compass with real mouse events: the ring and
// sector under a press (checked against what is drawn there), and drags
// that turn the plate, the cross hair and the guide lines.
#include "../ControlsTestSupport.h"
#include "controls/compass/CompassDrawSupport.h"

#include "controls/compass/VojCompass.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/text/VojFuncMath.h"

#include <gtest/gtest.h>

using namespace compasstest;
using namespace controlstest;

namespace {

// Centre disc 100, a ring 100..120 with twelve sectors of 30 degrees from
// 180 (as the builders lay them out), a ring 120..150 with eight: a 400 x 400
// control centred on (200, 200).
class CompassMouse : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitGraphicsSettings();
        AddRing(20, 12);
        AddRing(30, 8);
        compass.UpdateCompass(true, -1, false);
        compass.OnClickLayer = [this](QObject *, int Layer, TCustomCompassLayer *Ring, int Grid,
                                      TCustomCompassGrid *Sector) {
            ++clicks;
            clickedLayer = Layer;
            clickedRing = Ring;
            clickedGrid = Grid;
            clickedSector = Sector;
        };
        compass.OnChange = [this](QObject *) { ++changes; };
        compass.OnGuideChange = [this](QObject *) { ++guideChanges; };
        compass.OnGuideChanged = [this](QObject *) { ++guideEnds; };
    }

    void AddRing(double Size, int Sectors)
    {
        auto ring = std::make_unique<TCompassLayer>();
        ring->SetSize(Size);
        for (int i = 0; i < Sectors; ++i) {
            auto grid = std::make_unique<TCompassGrid>();
            grid->SetDegStart(180 + 360.0 * i / Sectors);
            grid->SetDegEnd(180 + 360.0 * (i + 1) / Sectors);
            ring->Add(std::move(grid));
        }
        compass.Add(std::move(ring));
    }

    ScopedScreenScale screenScale{1};
    TVojCompass compass;
    int clicks = 0, changes = 0, guideChanges = 0, guideEnds = 0;
    int clickedLayer = -2, clickedGrid = -2;
    TCustomCompassLayer *clickedRing = nullptr;
    TCustomCompassGrid *clickedSector = nullptr;
};

QPointF Polar(double A, double R)
{
    return GetCirclePoint(Square(R), A);
}

// The index of the sector whose drawn band holds P, -1 when none: the hit
// test has to agree with the picture.
int DrawnSectorAt(TVojCompass &C, int Layer, const QPointF &P)
{
    TCustomCompassLayer &ring = *C.GetItem(Layer);
    for (int i = 0; i < ring.GridCount(); ++i) {
        TRecordingCanvas canvas;
        TCustomCompassGrid &grid = *ring.GetItem(i);
        grid.SetFill(TBrush{0xFF00FF00, TBrushKind::Solid});
        grid.ShowGrid(canvas, ring.AngleAdj() + 360 - C.Angle(), ring.InRect, ring.OutRect, true, 1, 1, false);
        grid.SetFill(TBrush{0, TBrushKind::Solid});
        const QList<TCanvasOp> fills = canvas.OpsOf(TCanvasOpKind::FillPath);
        if (!fills.isEmpty() && fills[0].Path.contains(P))
            return i;
    }
    return -1;
}

} // namespace

TEST_F(CompassMouse, PressFindsTheSectorDrawnUnderIt)
{
    struct Row
    {
        double angle, radius, compassAngle, angleAdj;
        int layer;
    };
    const Row rows[] = {
        {15, 110, 0, 0, 0},  {100, 110, 0, 0, 0},  {200, 110, 30, 0, 0},   {359, 110, 123, 0, 0},   {15, 140, 0, 0, 1},
        {181, 140, 0, 0, 1}, {44, 140, 250, 0, 1}, {15, 140, 0, -22.5, 1}, {300, 130, 77.7, 10, 1},
    };
    for (const Row &row : rows) {
        compass.SetAngle(row.compassAngle);
        compass.GetItem(row.layer)->SetAngleAdj(row.angleAdj);
        const QPointF p = Polar(row.angle, row.radius);
        const int expected = DrawnSectorAt(compass, row.layer, p);
        ASSERT_GE(expected, 0);
        Press(compass, p);
        Release(compass, p);
        EXPECT_EQ(clickedLayer, row.layer) << row.angle << " " << row.compassAngle;
        EXPECT_EQ(clickedRing, compass.GetItem(row.layer));
        EXPECT_EQ(clickedGrid, expected) << row.angle << " " << row.compassAngle << " " << row.angleAdj;
        EXPECT_EQ(clickedSector, compass.GetItem(row.layer)->GetItem(expected));
        compass.GetItem(row.layer)->SetAngleAdj(0);
    }
}

TEST_F(CompassMouse, CentreSquareCountsAsTheFirstRing)
{
    // The centre, and a corner of the disc's square outside the disc that
    // lies over the first ring's band.
    struct Row
    {
        QPointF p;
        bool centreOn;
        int layer;
        bool sector;
    };
    const Row rows[] = {
        {{200, 200}, true, 0, false},
        {{200, 200}, false, -1, false},
        {{120, 120}, true, 0, false},
        {{120, 120}, false, 0, true},
    };
    for (const Row &row : rows) {
        compass.CenterCanRotate = row.centreOn;
        Press(compass, row.p);
        EXPECT_EQ(clickedLayer, row.layer) << row.p.x() << " " << row.centreOn;
        EXPECT_EQ(clickedRing, row.layer < 0 ? nullptr : compass.GetItem(row.layer));
        EXPECT_EQ(clickedGrid >= 0, row.sector);
        EXPECT_EQ(clickedSector != nullptr, row.sector);
        EXPECT_EQ(compass.Draging, row.layer >= 0);
        Release(compass, row.p);
    }
    EXPECT_EQ(clicks, 4); // every press, hit or not
}

TEST_F(CompassMouse, MissesHiddenRingsAndOverlaysGoToTheLowestIndex)
{
    Press(compass, Polar(10, 170)); // beyond the rings
    Release(compass, Polar(10, 170));
    EXPECT_EQ(clickedLayer, -1);
    // A ring of size 0 lying on ring 1: the press still finds ring 1.
    auto overlay = std::make_unique<TCompassLayer>();
    compass.Add(std::move(overlay));
    compass.UpdateCompass(true, -1, false);
    Press(compass, Polar(10, 140));
    Release(compass, Polar(10, 140));
    EXPECT_EQ(clickedLayer, 1);
    compass.GetItem(1)->SetShow(false);
    Press(compass, Polar(10, 140));
    Release(compass, Polar(10, 140));
    EXPECT_EQ(clickedLayer, 2);
}

TEST_F(CompassMouse, NoHitTestWithoutRotationAndNoDragOnFixedRings)
{
    compass.CanRotate = false;
    Press(compass, Polar(10, 110));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(compass.Draging);
    Release(compass, Polar(10, 110));
    compass.CanRotate = true;
    compass.GetItem(0)->SetCanDrag(false);
    Press(compass, Polar(10, 110));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clickedLayer, 0);
    EXPECT_FALSE(compass.Draging);
    Move(compass, Polar(100, 110));
    EXPECT_EQ(changes, 0);
    Release(compass, Polar(100, 110));
    // Right button presses go to the platform.
    SendMouse(compass, QEvent::MouseButtonPress, Polar(10, 140), Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CompassMouse, DraggingTurnsThePlateByThePointersTurn)
{
    compass.SetAngle(10);
    Press(compass, QPointF(340, 200)); // right of the centre, v 0
    EXPECT_TRUE(compass.Draging);
    EXPECT_EQ(compass.MouseDownLayer, compass.GetItem(1));
    Move(compass, QPointF(201, 300)); // about below the centre
    EXPECT_NEAR(compass.Angle(), 360 - GetVectorAngle(1, 100) + 10, 1e-9);
    Move(compass, QPointF(340, 200));
    EXPECT_NEAR(compass.Angle(), 10, 1e-9);
    EXPECT_EQ(changes, 2);
    Release(compass, QPointF(340, 200));
    EXPECT_FALSE(compass.Draging);
    EXPECT_EQ(compass.MouseDownLayer, nullptr);
    EXPECT_EQ(guideEnds, 1); // guide lines are visible
}

TEST_F(CompassMouse, TurningFromRightToBelow)
{
    // v 0 at the press, v 90 at the move (the move's X may not be the
    // centre's, so 90 is reached through the angle routine directly).
    compass.SetAngle(10);
    Press(compass, QPointF(340, 200));
    const double v = GetVectorAngle(0.0001, 100);
    Move(compass, QPointF(200.0001f, 300));
    EXPECT_NEAR(compass.Angle(), FloatMod(360 - v + 10 + 360, 360), 1e-3);
    EXPECT_NEAR(compass.Angle(), 280, 1e-3);
    Release(compass, QPointF(200.0001f, 300));
}

TEST_F(CompassMouse, MovesStraightAboveOrBelowTheCentreChangeNothing)
{
    compass.SetAngle(10);
    Press(compass, QPointF(340, 200));
    Move(compass, QPointF(200, 320));
    EXPECT_EQ(compass.Angle(), 10);
    EXPECT_EQ(changes, 0);
    Release(compass, QPointF(200, 320));
}

TEST_F(CompassMouse, CrossAndGuideLinesFollowThePointer)
{
    struct Row
    {
        TCompassDragType type;
        double compassAngle;
        double crossAngle, line1Angle, needleAngle;
    };
    // The pointer ends to the right of the centre (v 0).
    const Row rows[] = {
        {TCompassDragType::Cross, 30, 270, 0, 0},
        {TCompassDragType::GuideLine1, 30, 0, 300, 0},
        {TCompassDragType::GuideLine8, 30, 0, 0, 270},
    };
    for (const Row &row : rows) {
        compass.SetAngle(row.compassAngle);
        compass.SetCrossAngle(0);
        compass.GuideLines()[1]->SetAngle(0);
        compass.GuideLines()[8]->SetAngle(0);
        compass.CompassDragType = row.type;
        changes = guideChanges = 0;
        Press(compass, Polar(200, 140));
        Move(compass, QPointF(340, 200));
        EXPECT_NEAR(compass.CrossAngle(), row.crossAngle, 1e-9) << int(row.type);
        EXPECT_NEAR(compass.GuideLines()[1]->Angle(), row.line1Angle, 1e-9) << int(row.type);
        EXPECT_NEAR(compass.GuideLines()[8]->Angle(), row.needleAngle, 1e-9) << int(row.type);
        EXPECT_EQ(compass.Angle(), row.compassAngle);
        const bool guide = row.type != TCompassDragType::Cross;
        EXPECT_EQ(changes, guide ? 0 : 1);
        EXPECT_EQ(guideChanges, guide ? 1 : 0);
        Release(compass, QPointF(340, 200));
    }
}

TEST_F(CompassMouse, GuideDragWithHiddenGuidesTurnsThePlate)
{
    // A plate drag leaves its start angle behind.
    compass.SetAngle(10);
    Press(compass, QPointF(340, 200));
    Release(compass, QPointF(340, 200));
    compass.SetGuideVisible(false);
    compass.CompassDragType = TCompassDragType::GuideLine3;
    Press(compass, Polar(100, 140));
    Move(compass, QPointF(340, 200));
    EXPECT_NEAR(compass.Angle(), 10, 1e-9); // 360 - 0 + DragAngle 10
    EXPECT_EQ(compass.GuideLines()[3]->Angle(), 0);
    EXPECT_EQ(changes, 1);
    Release(compass, QPointF(340, 200));
    EXPECT_EQ(guideEnds, 1); // only the first release, while guides were visible
}

TEST_F(CompassMouse, PointerShapeAndLeaving)
{
    compass.GetItem(1)->SetCursor(crSizeAll);
    Hover(compass, Polar(0, 140));
    EXPECT_EQ(compass.MouseMoveLayer, compass.GetItem(1));
    EXPECT_EQ(compass.cursor().shape(), Qt::SizeAllCursor);
    Hover(compass, Polar(0, 110));
    EXPECT_EQ(compass.MouseMoveLayer, compass.GetItem(0));
    EXPECT_EQ(compass.cursor().shape(), Qt::ArrowCursor);
    Press(compass, Polar(0, 110));
    EXPECT_TRUE(compass.Draging);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&compass, &leave);
    EXPECT_FALSE(compass.Draging);
    EXPECT_EQ(compass.MouseMoveLayer, nullptr);
}
