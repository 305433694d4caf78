// Pictures of controls at a scale (size caps, margins, failure), the
// placement of children relative to a rectangle, and the padding rectangle.
#include "ControlsTestSupport.h"
#include "controls/paint/VojCustomPaint.h"
#include "controls/paint/VojWidgetHelper.h"
#include "foundation/graphics/VojCanvas.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace controlstest;

namespace {

// Fills itself blue; can be told to fail above a width.
class BluePaint : public TVojCustomPaint
{
public:
    using TVojCustomPaint::TVojCustomPaint;
    // Wider than any picture made here, so painting succeeds unless a test lowers it.
    int FailAbove = 1 << 30;

protected:
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override
    {
        TVojCustomPaint::DoPaintCanvas(Sender, Canvas, ARect);
        // Thrown before the fill, so a failed attempt leaves no blue behind. The width compared is
        // that of the current layout, which shrinks from one attempt to the next.
        if (ARect.width() > FailAbove)
            throw std::runtime_error("too large");
        Canvas.Fill().Color = 0xFF0000FF;
        Canvas.FillRect(ARect, 0, 0, 1);
    }
};

TEST(ScreenshotScale, SidesStayBelowTheCapByAccumulatedFactors)
{
    struct Case
    {
        QSizeF Control;
        float Scale;
        QSizeF Wanted;
    };
    // Each factor applies to the result of the one before, until the longer side is below 4000:
    // 6000 becomes 5400, 4320 and then 3024. The height shrinks alike, 3000 * 0.504 = 1512.
    const Case cases[] = {
        {{2000, 1000}, 3, {3024, 1512}}, // 6000: x0.9 x0.8 x0.7
        {{5000, 100}, 1, {3600, 72}},    // 5000: x0.9 x0.8
        {{1000, 800}, 2, {2000, 1600}},  // already below the cap
        {{1999, 10}, 2, {3998, 20}},     // 3998 fits
        {{2000, 10}, 2, {3600, 18}},     // exactly 4000 is not below the cap
        {{1000, 500}, -2, {2000, 1000}}, // the sign only chooses the painting
    };
    for (const Case &c : cases) {
        const QSizeF got = ScreenshotSize(c.Control, c.Scale);
        EXPECT_NEAR(got.width(), c.Wanted.width(), 0.01) << c.Control.width() << " x" << c.Scale;
        EXPECT_NEAR(got.height(), c.Wanted.height(), 0.01) << c.Control.width() << " x" << c.Scale;
    }
}

TEST(ScreenshotScale, PaintsTheControlAtThePictureSizeAndRestoresIt)
{
    QWidget form;
    form.resize(2100, 1100);
    BluePaint control(&form);
    control.setGeometry(50, 40, 2000, 1000);
    form.show();
    // The picture is painted with the control laid out at 3024 x 1512, so its geometry and its own
    // bitmap have to be put back afterwards.
    const QImage shot = control.ScreenshotScale(3, QMarginsF(), 0xFFFFFFFF);
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), QSize(3024, 1512));
    EXPECT_EQ(shot.pixelColor(1500, 700).rgba(), 0xFF0000FFu);
    // Close to the far corner, so a control painted at its old size of 2000 x 1000 would leave the
    // white background here.
    EXPECT_EQ(shot.pixelColor(3020, 1508).rgba(), 0xFF0000FFu);
    EXPECT_EQ(control.geometry(), QRect(50, 40, 2000, 1000));
    EXPECT_EQ(control.ShowBitmap.size(), QSize(2000, 1000)) << "its own picture is rebuilt at its size";
}

TEST(ScreenshotScale, MarginsAreFractionsOfTheLongerSide)
{
    BluePaint control;
    control.resize(200, 100);
    // All four fractions refer to the width of 200, the longer side: 0.1 gives 20 at the left and
    // right, 0.05 gives 10 at the top and bottom, not 5. The margins are taken out of the picture,
    // whose size stays 200 x 100.
    const QImage shot = control.ScreenshotScale(1, QMarginsF(0.1, 0.05, 0.1, 0.05), 0xFFFF0000);
    ASSERT_EQ(shot.size(), QSize(200, 100));
    // The control fills (20, 10) - (180, 90); red background around it.
    EXPECT_EQ(shot.pixelColor(10, 50).rgba(), 0xFFFF0000u);
    EXPECT_EQ(shot.pixelColor(100, 5).rgba(), 0xFFFF0000u);
    EXPECT_EQ(shot.pixelColor(25, 15).rgba(), 0xFF0000FFu);
    EXPECT_EQ(shot.pixelColor(175, 85).rgba(), 0xFF0000FFu);
    EXPECT_EQ(shot.pixelColor(190, 95).rgba(), 0xFFFF0000u);
}

TEST(ScreenshotScale, RetriesSmallerWhenTheLayoutFailsAndReportsTotalFailure)
{
    BluePaint control;
    control.resize(1000, 500);
    control.FailAbove = 800; // the picture wants 1000: fails at 1000 and 900, draws at 720
    const QImage shot = control.ScreenshotScale(1, QMarginsF(), 0xFFFFFFFF);
    ASSERT_FALSE(shot.isNull());
    // The size asked for is kept although the layout that succeeded was only 720 x 360.
    EXPECT_EQ(shot.size(), QSize(1000, 500));
    EXPECT_EQ(shot.pixelColor(990, 490).rgba(), 0xFF0000FFu) << "the smaller layout is stretched over the picture";

    // Any positive width is above 0, so every attempt throws.
    control.FailAbove = 0; // fails at every size
    EXPECT_TRUE(control.ScreenshotScale(1, QMarginsF(), 0xFFFFFFFF).isNull())
        << "a picture with nothing but the background must not pass for a screenshot";
    // The control gets its size back even when no attempt succeeded.
    EXPECT_EQ(control.size(), QSize(1000, 500));

    BluePaint empty;
    empty.resize(0, 0);
    EXPECT_TRUE(empty.ScreenshotScale(1, QMarginsF(), 0xFFFFFFFF).isNull());
}

TEST(ScreenshotScale, NegativeScalePaintsTheControlAsItIs)
{
    BluePaint control;
    control.resize(100, 50);
    control.show();
    // The sign is dropped for the size, 100 * 2 by 50 * 2, and the control keeps its layout of 100
    // x 50 while it is painted.
    const QImage shot = control.ScreenshotScale(-2, QMarginsF(), 0xFFFFFFFF);
    ASSERT_EQ(shot.size(), QSize(200, 100));
    EXPECT_EQ(shot.pixelColor(150, 80).rgba(), 0xFF0000FFu);
    EXPECT_EQ(control.ShowBitmap.size(), QSize(100, 50)) << "not laid out anew";
}

TEST(MarginScale, ChildrenFollowTheRectangleTheyWereMeasuredAgainst)
{
    TVojControl control;
    control.resize(400, 300);
    QWidget a(&control), b(&control);
    a.setGeometry(10, 20, 100, 50); // from (0, 0, 200, 100)
    b.setGeometry(150, 60, 50, 40);
    // Each edge is stored as its distance from the same edge of the rectangle, divided by the
    // rectangle's width or height. For a, the right edge gives (110 - 200) / 200 = -0.45 and the
    // bottom (70 - 100) / 100 = -0.3, so edges inside are negative there.
    const QList<QMarginsF> scales = control.InitMarginScale(QRectF(0, 0, 200, 100));
    ASSERT_EQ(scales.size(), 2);
    EXPECT_DOUBLE_EQ(scales[0].left(), 0.05);
    EXPECT_DOUBLE_EQ(scales[0].top(), 0.2);
    EXPECT_DOUBLE_EQ(scales[0].right(), -0.45);
    EXPECT_DOUBLE_EQ(scales[0].bottom(), -0.3);

    // The reverse step for a: left 100 + 0.05 * 200 = 110, right 300 - 0.45 * 200 = 210, top 50 +
    // 0.2 * 200 = 90, bottom 250 - 0.3 * 200 = 190.
    control.MarginScale(QRectF(100, 50, 200, 200), scales);
    EXPECT_EQ(a.geometry(), QRect(110, 90, 100, 100));
    EXPECT_EQ(b.geometry(), QRect(250, 170, 50, 80));

    // Only as many children as entries are placed.
    a.setGeometry(0, 0, 5, 5);
    // Entries go to the children by position, so the one measured for b, now first in the list,
    // places a, and b stays where it was.
    control.MarginScale(QRectF(0, 0, 200, 100), scales.mid(1));
    EXPECT_EQ(a.geometry(), QRect(150, 60, 50, 40));
    EXPECT_EQ(b.geometry(), QRect(250, 170, 50, 80));

    // A rectangle without width offers nothing to divide by, so no entries come back.
    EXPECT_TRUE(control.InitMarginScale(QRectF(0, 0, 0, 100)).isEmpty());
}

TEST(ScalePaddingRect, SidesMoveInByThePaddingTimesTheScale)
{
    ScopedScreenScale scale(2);
    TVojControl control;
    control.setContentsMargins(1, 2, 3, 4);
    // With scale 2 the paddings 1, 2, 3, 4 become 2, 4, 6, 8: the left and top move to 2 and 4,
    // the right to 100 - 6 = 94 and the bottom to 50 - 8 = 42.
    EXPECT_EQ(control.ScalePaddingRect(QRectF(0, 0, 100, 50)), QRectF(QPointF(2, 4), QPointF(94, 42)));
}

} // namespace
