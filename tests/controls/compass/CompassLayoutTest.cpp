// How the compass lays its rings out and renders them: radii stacked from
// the centre disc, rings of size 0 lying on the ring before them, hidden
// outer rings leaving the layout, the control's size, the scale for its
// own square and for the rendered picture, and drawing onto any canvas.
#include "../ControlsTestSupport.h"
#include "controls/compass/VojCompass.h"
#include "foundation/graphics/VojRecordingCanvas.h"

#include <gtest/gtest.h>

using namespace controlstest;

namespace {

void AddRings(TVojCompass &C, std::initializer_list<double> Sizes)
{
    for (double s : Sizes) {
        auto layer = std::make_unique<TCompassLayer>();
        layer->SetSize(s);
        C.Add(std::move(layer));
    }
}

TEST(CompassLayout, RingsStackOutwardFromTheCentreDisc)
{
    ScopedScreenScale scale(1);
    TVojCompass c;
    AddRings(c, {20, 0, 30});
    c.UpdateCompass(true, -1, false);
    const double radii[3][2] = {{100, 120}, {100, 120}, {120, 150}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(c.GetItem(i)->InRadius, radii[i][0]) << i;
        EXPECT_DOUBLE_EQ(c.GetItem(i)->OutRadius, radii[i][1]) << i;
    }
    EXPECT_DOUBLE_EQ(c.MaxRadius, 150);
    EXPECT_EQ(c.size(), QSize(400, 400));
    EXPECT_DOUBLE_EQ(c.CompassScale, 1);
    EXPECT_EQ(c.GetItem(2)->OutRect, QRectF(50, 50, 300, 300));
    EXPECT_EQ(c.GetItem(0)->InRect, QRectF(100, 100, 200, 200));
}

TEST(CompassLayout, PictureIsRenderedAtTheScreensPixelDensity)
{
    struct Case
    {
        float Scale;
        double Size;
        int Pixels;
    };
    const Case cases[] = {{1, -1, 400}, {2, -1, 800}, {1.5, -1, 600}, {2, 1000, 2000}, {1, 1000, 1000}};
    for (const Case &k : cases) {
        ScopedScreenScale scale(k.Scale);
        TVojCompass c;
        AddRings(c, {20, 0, 30});
        c.UpdateCompass(true, k.Size, false);
        EXPECT_EQ(c.CompassImage.size(), QSize(k.Pixels, k.Pixels)) << k.Scale << " " << k.Size;
        EXPECT_EQ(c.size(), QSize(400, 400));
        // After rendering the rings are laid out in local units again.
        EXPECT_DOUBLE_EQ(c.CompassScale, 1) << k.Scale;
        EXPECT_FALSE(c.PictureFailed());
    }
}

TEST(CompassLayout, HiddenOuterRingsLeaveTheLayout)
{
    ScopedScreenScale scale(1);
    TVojCompass c;
    AddRings(c, {20, 30, 40});
    c.GetItem(2)->SetShow(false);
    c.UpdateCompass(false, -1, false);
    EXPECT_EQ(c.LayerShowAll, 1);
    EXPECT_DOUBLE_EQ(c.MaxRadius, 150);
    EXPECT_EQ(c.size(), QSize(400, 400));
    // A hidden ring inside the shown ones keeps its place in the stack.
    c.GetItem(1)->SetShow(false);
    c.GetItem(2)->SetShow(true);
    c.UpdateCompass(false, -1, false);
    EXPECT_EQ(c.LayerShowAll, 2);
    EXPECT_DOUBLE_EQ(c.GetItem(2)->InRadius, 150);
    // With every ring hidden, every ring counts.
    c.SetShowAll(false, false);
    c.UpdateCompass(false, -1, false);
    EXPECT_EQ(c.LayerShowAll, 2);
    EXPECT_DOUBLE_EQ(c.MaxRadius, 190);
}

TEST(CompassLayout, WithoutPlateTheFaceMarginSizesTheControl)
{
    ScopedScreenScale scale(1);
    TVojCompass c;
    AddRings(c, {50});
    c.SetBoardSize(0);
    c.UpdateCompass(false, -1, false);
    EXPECT_EQ(c.size(), QSize(310, 310));
    // The rings then fill the control's square.
    EXPECT_DOUBLE_EQ(c.CompassScale, 310.0 / 300.0);
    EXPECT_DOUBLE_EQ(c.GetItem(0)->OutRect.width(), 310);
}

TEST(CompassLayout, WithoutRingsNothingChanges)
{
    ScopedScreenScale scale(1);
    TVojCompass c;
    AddRings(c, {20});
    c.UpdateCompass(true, -1, false);
    const QImage before = c.CompassImage;
    c.ClearLayer();
    c.resize(123, 77);
    c.UpdateCompass(true, -1, false);
    EXPECT_EQ(c.size(), QSize(123, 77));
    EXPECT_EQ(c.CompassImage.cacheKey(), before.cacheKey());
    EXPECT_EQ(c.LayerShowAll, -1);
}

TEST(CompassLayout, TurningReusesThePicture)
{
    ScopedScreenScale scale(1);
    TVojCompass c;
    AddRings(c, {20});
    c.show();
    c.ShowUpdate();
    const qint64 key = c.CompassImage.cacheKey();
    c.SetAngle(33);
    c.resize(200, 200);
    EXPECT_EQ(c.CompassImage.cacheKey(), key);
    EXPECT_DOUBLE_EQ(c.CompassScale, 200.0 / 340.0);
    c.ShowUpdate();
    EXPECT_NE(c.CompassImage.cacheKey(), key);
}

TEST(CompassLayout, NoPictureWithoutBitmapMode)
{
    ScopedScreenScale scale(1);
    TVojCompass c;
    c.SetUseBitmap(false);
    AddRings(c, {20});
    c.UpdateCompass(true, -1, false);
    EXPECT_TRUE(c.CompassImage.isNull());
    EXPECT_EQ(c.size(), QSize(340, 340));
}

TEST(CompassLayout, DrawsOntoAnyCanvasInItsRectangle)
{
    TVojCompass c;
    AddRings(c, {20, 0, 30});
    c.GetItem(0)->InStroke().Color = 0xFF00FF00;
    c.GetItem(0)->OutStroke().Color = 0; // transparent circles are not drawn
    TRecordingCanvas canvas;
    c.UpdateCompass(canvas, QRectF(10, 10, 200, 200), 0);
    EXPECT_DOUBLE_EQ(c.CompassScale, 0.5);
    const QList<TCanvasOp> circles = canvas.OpsOf(TCanvasOpKind::DrawPath);
    ASSERT_EQ(circles.size(), 3);
    EXPECT_EQ(circles[0].Path.boundingRect(), QRectF(60, 60, 100, 100));
    EXPECT_EQ(circles[0].Stroke.Color, 0xFF00FF00u);
    EXPECT_EQ(circles[1].Path.boundingRect(), QRectF(50, 50, 120, 120));
    EXPECT_EQ(circles[2].Path.boundingRect(), QRectF(35, 35, 150, 150));
    // The rings stay laid out in the canvas's rectangle.
    EXPECT_EQ(c.GetItem(2)->OutRect, QRectF(35, 35, 150, 150));
}

} // namespace

namespace {

TEST(CompassLayout, PictureOfTheRingPlateIsClearBesideItsDrawing)
{
    ScopedScreenScale scale(1);
    TVojCompass c;
    c.SetColor(0xFF336699);
    AddRings(c, {50});
    c.UpdateCompass(true, -1, false);
    // Turned when painted, a filled square's corners would cover the base
    // plate; the face disc is painted under the picture instead.
    ASSERT_EQ(c.CompassImage.size(), QSize(400, 400));
    EXPECT_EQ(c.CompassImage.pixelColor(2, 2).alpha(), 0);
    EXPECT_EQ(c.CompassImage.pixelColor(200, 200).alpha(), 0);
    // The ring's outer circle (radius 150) is drawn.
    EXPECT_GT(c.CompassImage.pixelColor(200 + 150, 200).alpha(), 0);
}

} // namespace
