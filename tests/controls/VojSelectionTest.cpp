// The selection frame: which handle a point grabs, moving and resizing by
// each handle (minimum size, parent bounds, kept ratio), what it draws, and
// the clamped settings.
#include "ControlsTestSupport.h"
#include "controls/selection/VojSelection.h"
#include "foundation/graphics/VojRecordingCanvas.h"
#include "support/Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <gtest/gtest.h>

using namespace controlstest;
using THandle = TVojSelection::TGrabHandle;

namespace {

// A 400 x 300 parent with a 100 x 80 frame at (100, 100).
struct SelectionFrame : ::testing::Test
{
    QWidget parent;
    // A child of parent, which deletes it; no test may delete it. It must stay declared after
    // parent.
    TVojSelection *frame = new TVojSelection(&parent);
    // tracks counts the moves that reach OnTrack, changes the releases that reach OnChange.
    // Setting the bounds from code raises neither, as the totals in EachHandleResizesItsOwnEdges
    // show.
    int tracks = 0, changes = 0;

    void SetUp() override
    {
        parent.resize(400, 300);
        frame->SetBoundsRect(QRectF(100, 100, 100, 80));
        frame->OnTrack = [this](QObject *) { ++tracks; };
        frame->OnChange = [this](QObject *) { ++changes; };
        parent.show();
    }
    // Frame-local point to the widget's own coordinates.
    QPointF At(const QPointF &Local) const { return Local + frame->BoundsRect().topLeft() - QPointF(frame->pos()); }
    // Press at From, one move to To (both local to the frame at the press), release.
    void Drag(const QPointF &From, const QPointF &To)
    {
        // Read once, before the press: the drag changes the frame's bounds, and a later reading
        // would shift the meaning of To.
        const QPointF origin = frame->BoundsRect().topLeft();
        // pos() is read at each call, since mouse positions are relative to the widget and not to
        // the frame. With the frame at (100, 100) and a widget at (97, 97), local (50, 40) becomes
        // (53, 43).
        const auto widgetPoint = [&](const QPointF &Local) { return Local + origin - QPointF(frame->pos()); };
        Press(*frame, widgetPoint(From));
        // A single move, so a drag that is followed gives exactly one OnTrack.
        Move(*frame, widgetPoint(To));
        // The widget moved with the frame: release where the pointer is now.
        Release(*frame, To + origin - QPointF(frame->pos()));
    }
};

TEST_F(SelectionFrame, HandlesAreGrabbedByTheirHitSquares)
{
    struct Case
    {
        QPointF P;
        THandle Handle;
        bool Inside;
    };
    // The squares reach 3 units from a handle's centre: (-3, -3) still grabs the left top corner,
    // (-3.5, 0) does not. Below the bottom edge the corners still grab but the bottom centre does
    // not, so (50, 81) misses although its square is drawn down to 83.
    const Case cases[] = {
        {{50, 79}, THandle::CenterBottom, true},                                     // 1 above the bottom centre
        {{50, 81}, THandle::None, false},                                            // 1 below it: misses the frame
        {{0, 81}, THandle::LeftBottom, true},                                        // 1 below a bottom corner
        {{100, 81}, THandle::RightBottom, true}, {{-3, -3}, THandle::LeftTop, true}, // the square's corner counts
        {{-3.5, 0}, THandle::None, false},       {{103, 40}, THandle::CenterRight, true},
        {{50, -2}, THandle::CenterTop, true},    {{50, 40}, THandle::None, true}, // the body
        {{97, 2}, THandle::RightTop, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(frame->HandleAtPoint(c.P), c.Handle) << c.P.x() << "," << c.P.y();
        // Inside is not the same as having a handle: the body at (50, 40) belongs to the frame but
        // grabs none.
        EXPECT_EQ(frame->PointInObjectLocal(c.P.x(), c.P.y()), c.Inside) << c.P.x() << "," << c.P.y();
    }

    // A press beside the frame is left to what lies below it.
    QMouseEvent miss(QEvent::MouseButtonPress, At({50, 81}), At({50, 81}), frame->mapToGlobal(At({50, 81})),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Sent by hand because the accepted flag has to be read afterwards; Qt offers an unaccepted
    // press to the parent widget.
    QCoreApplication::sendEvent(frame, &miss);
    EXPECT_FALSE(miss.isAccepted());
}

TEST_F(SelectionFrame, EachHandleResizesItsOwnEdges)
{
    struct Case
    {
        THandle Handle;
        QPointF To;
        QRectF Bounds;
    };
    // To is local to the frame at the press, Bounds is in the parent's units. Left top dragged to
    // (150, 120) asks for a left edge at 250, past the right edge at 200; the right and bottom
    // edges stay put and 15 x 15 remains, at (200 - 15, 180 - 15). Dragged to (-150, 0) the left
    // edge stops at 0 and the width becomes 200.
    const Case cases[] = {
        {THandle::CenterTop, {80, -20}, {100, 80, 100, 100}}, // the sideways move is ignored
        {THandle::LeftTop, {150, 120}, {185, 165, 15, 15}},   // past the opposite corner: MinSize
        {THandle::LeftTop, {-10, 20}, {90, 120, 110, 60}},
        {THandle::RightTop, {60, 30}, {100, 130, 60, 50}},
        {THandle::LeftBottom, {-20, 100}, {80, 100, 120, 100}},
        {THandle::RightBottom, {150, 100}, {100, 100, 150, 100}},
        {THandle::CenterLeft, {10, 999}, {110, 100, 90, 80}},
        {THandle::CenterRight, {130, -50}, {100, 100, 130, 80}},
        {THandle::CenterBottom, {0, 5}, {100, 100, 100, 15}},   // MinSize with the top fixed
        {THandle::RightBottom, {400, 80}, {100, 100, 300, 80}}, // the parent's right edge
        {THandle::LeftTop, {-150, 0}, {0, 100, 200, 80}},       // the parent's left edge
    };
    for (const Case &c : cases) {
        // Each case starts from the same bounds, otherwise the result of one drag would feed the
        // next.
        frame->SetBoundsRect(QRectF(100, 100, 100, 80));
        // Starting at the handle's centre leaves no grab offset, so the edge lands exactly where
        // the pointer goes.
        Drag(frame->HandleRect(c.Handle).center(), c.To);
        const QRectF b = frame->BoundsRect();
        EXPECT_NEAR(b.left(), c.Bounds.left(), 1e-9) << int(c.Handle);
        EXPECT_NEAR(b.top(), c.Bounds.top(), 1e-9) << int(c.Handle);
        EXPECT_NEAR(b.width(), c.Bounds.width(), 1e-9) << int(c.Handle);
        EXPECT_NEAR(b.height(), c.Bounds.height(), 1e-9) << int(c.Handle);
    }
    // One of each per drag, including the drags that were cut short by the minimum size or the
    // parent.
    EXPECT_EQ(tracks, int(std::size(cases)));
    EXPECT_EQ(changes, int(std::size(cases)));
}

TEST_F(SelectionFrame, MovingStopsAtTheParentsEdgesUnlessFree)
{
    // The pointer moves 500 to the right, but a frame 100 wide in a parent 400 wide can only reach
    // left = 300.
    Drag({50, 40}, {550, 40});
    EXPECT_EQ(frame->BoundsRect(), QRectF(300, 100, 100, 80)) << "touching the right edge";
    Drag({50, 40}, {-500, -500});
    EXPECT_EQ(frame->BoundsRect(), QRectF(0, 0, 100, 80));

    frame->ParentBounds = false;
    // Starts from (0, 0), where the previous drag ended, hence the top of 0 in the result.
    Drag({50, 40}, {550, 40});
    EXPECT_EQ(frame->BoundsRect(), QRectF(500, 0, 100, 80)) << "free to leave the parent";
    frame->SetBoundsRect(QRectF(100, 100, 100, 80));
    frame->SetMinSize(15);
    // From the right bottom corner past the left top one: the asked size is negative, so MinSize
    // holds and the left top corner stays fixed.
    Drag({100, 80}, {-20, -20});
    EXPECT_EQ(frame->BoundsRect(), QRectF(100, 100, 15, 15));
}

TEST_F(SelectionFrame, ProportionalKeepsThePressRatioAndDropsClampedSteps)
{
    frame->Proportional = true;
    // The ratio at the press is 100 / 80 = 1.25. Asked is 200 x 100; 1.25 x 100 = 125 fits into
    // 200, so the height decides.
    Drag(frame->HandleRect(THandle::RightBottom).center(), {200, 100});
    EXPECT_EQ(frame->BoundsRect(), QRectF(100, 100, 125, 100)) << "height drives, width follows 1.25";

    frame->SetBoundsRect(QRectF(100, 100, 100, 80));
    Drag(frame->HandleRect(THandle::LeftTop).center(), {-20, 60});
    // 120 x 20 asked; the height drives (1.25 x 20 <= 120): 25 x 20, right
    // and bottom edges fixed.
    EXPECT_EQ(frame->BoundsRect(), QRectF(175, 160, 25, 20));

    frame->SetBoundsRect(QRectF(100, 100, 100, 80));
    // 1.25 x 120 = 150 would exceed the 40 asked, so the height is 40 / 1.25 = 32 and the top 180
    // - 32 = 148.
    Drag(frame->HandleRect(THandle::LeftTop).center(), {60, -40});
    // 40 x 120 asked; the width drives: 40 x 32.
    EXPECT_EQ(frame->BoundsRect(), QRectF(160, 148, 40, 32));

    frame->SetBoundsRect(QRectF(100, 100, 100, 80));
    // 400 x 300 asked gives 375 x 300 at the ratio, which from (100, 100) runs past the parent's
    // right and bottom edges.
    Drag(frame->HandleRect(THandle::RightBottom).center(), {400, 300});
    EXPECT_EQ(frame->BoundsRect(), QRectF(100, 100, 100, 80))
        << "clamping at the parent would lose the ratio: the step is not applied";
}

TEST_F(SelectionFrame, PressesWithOtherButtonsAndGesturesOnlyTrackTheirStart)
{
    SendMouse(*frame, QEvent::MouseButtonPress, At({100, 80}), Qt::RightButton, Qt::RightButton);
    // A move has no button of its own; the right button still held is passed as the state.
    SendMouse(*frame, QEvent::MouseMove, At({150, 150}), Qt::NoButton, Qt::RightButton);
    SendMouse(*frame, QEvent::MouseButtonRelease, At({150, 150}), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(frame->BoundsRect(), QRectF(100, 100, 100, 80));
    EXPECT_EQ(changes, 1) << "every release ends a press";

    // With this set, a left drag on the body neither moves the frame nor raises OnTrack.
    frame->IsGusture = true;
    Drag({50, 40}, {150, 40});
    EXPECT_EQ(frame->BoundsRect(), QRectF(100, 100, 100, 80));
    EXPECT_EQ(tracks, 0);
}

TEST_F(SelectionFrame, HoverMarksTheHandleUnderThePointer)
{
    Hover(*frame, At({100, 80}));
    EXPECT_EQ(frame->HotHandle(), THandle::RightBottom);
    // Moving from a handle onto the body has to clear the mark, not keep the last handle hot.
    Hover(*frame, At({50, 40}));
    EXPECT_EQ(frame->HotHandle(), THandle::None);
    Hover(*frame, At({0, 40}));
    EXPECT_EQ(frame->HotHandle(), THandle::CenterLeft);
    // No hover follows once the pointer is gone, so leaving must clear the hot handle by itself.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(frame, &leave);
    EXPECT_EQ(frame->HotHandle(), THandle::None);
}

TEST_F(SelectionFrame, DrawsADashedFrameAndEightHandlePictures)
{
    ASSERT_EQ(frame->DotBitmap.size(), QSize(46, 45));
    // White in the picture takes the tint exactly.
    EXPECT_EQ(frame->DotBitmap.pixelColor(23, 22).rgb(), QColor(0xAD, 0xFF, 0x2F).rgb());
    // The second picture holds the tint of the hot handle; (23, 22) is in the middle of the 46 x
    // 45 pixels.
    EXPECT_EQ(frame->LightDotBitmap.pixelColor(23, 22).rgb(), QColor(0xFF, 0x63, 0x47).rgb());

    TRecordingCanvas canvas;
    frame->PaintFrame(canvas);
    // One outline and eight handles, with nothing else drawn.
    ASSERT_EQ(canvas.Ops.size(), 9);
    const TCanvasOp &outline = canvas.Ops[0];
    EXPECT_EQ(outline.Kind, TCanvasOpKind::DrawRect);
    // The outline runs half a unit inside the bounds, which takes one unit off the width and the
    // height of 100 x 80.
    EXPECT_EQ(outline.Rect, QRectF(0.5, 0.5, 99, 79));
    EXPECT_EQ(outline.Stroke.Dash, TStrokeDash::Dash);
    EXPECT_EQ(outline.Stroke.Color, 0xFF1072C5u);
    // The order is part of the check: corners come before edge centres, so on a small frame the
    // centres lie on top where they overlap.
    const THandle order[] = {THandle::LeftTop,    THandle::RightTop,  THandle::LeftBottom,  THandle::RightBottom,
                             THandle::CenterLeft, THandle::CenterTop, THandle::CenterRight, THandle::CenterBottom};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(canvas.Ops[i + 1].Kind, TCanvasOpKind::Image);
        EXPECT_EQ(canvas.Ops[i + 1].Rect, frame->HandleRect(order[i]));
        EXPECT_EQ(canvas.Ops[i + 1].ImageSize, QSize(46, 45));
    }
    // Centre (50, 80) with 3 units to each side, so half of the square lies below the frame.
    EXPECT_EQ(frame->HandleRect(THandle::CenterBottom), QRectF(47, 77, 6, 6)) << "drawn across the edge";

    frame->SetShowHandles(false);
    TRecordingCanvas noHandles;
    frame->PaintFrame(noHandles);
    EXPECT_EQ(noHandles.Ops.size(), 1);

    frame->SetHideSelection(true);
    TRecordingCanvas hidden;
    frame->PaintFrame(hidden);
    EXPECT_TRUE(hidden.Ops.isEmpty());
    // Hiding affects the drawing only; a press on the body still moves the bounds by (10, 10).
    Drag({50, 40}, {60, 50});
    EXPECT_EQ(frame->BoundsRect(), QRectF(110, 110, 100, 80)) << "a hidden frame still drags";
}

TEST_F(SelectionFrame, WithoutThePictureHandlesAreCirclesOrBrackets)
{
    // An empty picture is what makes PaintFrame fall back to drawn handles.
    frame->DotBitmap = QImage();
    TRecordingCanvas circles;
    frame->PaintFrame(circles);
    EXPECT_EQ(circles.OpsOf(TCanvasOpKind::FillPath).size(), 8);
    EXPECT_EQ(circles.OpsOf(TCanvasOpKind::DrawPath).size(), 8);
    EXPECT_EQ(circles.OpsOf(TCanvasOpKind::FillPath)[0].Fill.Color, 0xFFFFFFFFu);
    EXPECT_EQ(circles.OpsOf(TCanvasOpKind::DrawPath)[0].Stroke.Color, 0xFF1072C5u);

    // The picture is still empty here, so the type now chooses brackets in place of circles.
    frame->SetHandleType(1);
    TRecordingCanvas idle;
    frame->PaintFrame(idle);
    const QList<TCanvasOp> lines = idle.OpsOf(TCanvasOpKind::Line);
    // Two lines for each of the four corners and one for each edge centre, 12 in all.
    ASSERT_EQ(lines.size(), 4 * 2 + 4);
    // The left-top bracket: from one unit outside the centre along both edges.
    EXPECT_EQ(lines[0].From, QPointF(-1, -1));
    EXPECT_EQ(lines[0].To, QPointF(3, -1));
    EXPECT_EQ(lines[1].To, QPointF(-1, 3));
    EXPECT_EQ(lines[0].Stroke.Color, 0xFFFFFFFFu);
    EXPECT_EQ(lines[0].Stroke.Thickness, 3);

    // The pointer is on the right bottom handle, yet the line read below belongs to the left top
    // bracket: the hot colour is not confined to the handle under the pointer.
    Hover(*frame, At({100, 80}));
    TRecordingCanvas hot;
    frame->PaintFrame(hot);
    EXPECT_EQ(hot.OpsOf(TCanvasOpKind::Line)[0].Stroke.Color, 0xFF0000FFu) << "blue while a handle is hot";
}

TEST(SelectionSettings, OutOfRangeValuesAreClamped)
{
    TVojSelection frame;
    struct Case
    {
        double Grip;
        double GripStored;
        int Min;
        int MinStored;
        double Opacity;
        double OpacityStored;
    };
    // Grip size and minimum size have a floor of 1, and 20 passes unchanged; opacity is held
    // within 0 to 1. Each row sets all three values, so nothing carries over between rows.
    const Case cases[] = {
        {0.5, 1, 0, 1, 1.5, 1},
        {20, 20, -3, 1, -0.2, 0},
        {3, 3, 15, 15, 0.8, 0.8},
    };
    for (const Case &c : cases) {
        frame.SetGripSize(c.Grip);
        frame.SetMinSize(c.Min);
        frame.SetHandleOpacity(c.Opacity);
        EXPECT_EQ(frame.GripSize(), c.GripStored);
        EXPECT_EQ(frame.MinSize(), c.MinStored);
        EXPECT_DOUBLE_EQ(frame.HandleOpacity(), c.OpacityStored);
    }
}

TEST(SelectionPicture, FrameOverAPhoto)
{
    QWidget photo;
    photo.resize(360, 240);
    photo.setAutoFillBackground(true);
    QPalette palette;
    QLinearGradient sky(0, 0, 0, 240);
    sky.setColorAt(0, QColor(0x7F, 0xB2, 0xE5));
    sky.setColorAt(1, QColor(0x3A, 0x6E, 0x3A));
    palette.setBrush(QPalette::Window, sky);
    photo.setPalette(palette);
    auto *crop = new TVojSelection(&photo);
    crop->SetGripSize(8);
    // The half units put the corner centres in the middle of a pixel: (60.5, 40.5) falls in pixel
    // (60, 40), and (260.5, 180.5) in pixel (260, 180), the two read below.
    crop->SetBoundsRect(QRectF(60.5, 40.5, 200, 140));
    photo.show();
    // The same conversion from frame to widget coordinates as the fixture's At, aimed at the right
    // bottom corner to make it hot.
    Hover(*crop, QPointF(200, 140) + crop->BoundsRect().topLeft() - QPointF(crop->pos()));
    // Grabbing the parent renders the child frame over the gradient, as it appears on screen.
    const QImage shot = photo.grab().toImage();
    testpics::Save(shot, QStringLiteral("controls-selection-frame"));
    // The hot corner is tomato, the others green-yellow.
    const QColor hot = shot.pixelColor(260, 180), plain = shot.pixelColor(60, 40);
    // Loose bounds leave room for scaling the handle picture, yet the bare gradient fails them:
    // its red stays at or below 0x7F, and near the top its blue is far above 100.
    EXPECT_GT(hot.red(), 200);
    EXPECT_LT(hot.green(), 150);
    EXPECT_GT(plain.green(), 200);
    EXPECT_LT(plain.blue(), 100);
}

} // namespace
