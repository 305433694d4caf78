// The cached picture of the painted controls: its size at the screen scale,
// when it is rebuilt (and when not), what the base paint operation draws,
// and how a failing drawing is contained.
#include "ControlsTestSupport.h"
#include "controls/paint/VojCustomPaint.h"
#include "foundation/graphics/VojRecordingCanvas.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace controlstest;

namespace {

// Counts and records every run of the paint operation; can be told to fail.
class CountingPaint : public TVojCustomPaint
{
public:
    using TVojCustomPaint::TVojCustomPaint;
    // Goes up as a run begins, before the base paint and before the throw, so a failed run counts
    // too.
    int Paints = 0;
    QRectF LastRect;
    bool Fail = false;

    // Runs the protected operation on a canvas the test supplies, with the control itself as
    // Sender, so the recorded calls can be read.
    void PaintOn(TCanvas &Canvas, const QRectF &R) { DoPaintCanvas(this, Canvas, R); }

protected:
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override
    {
        ++Paints;
        LastRect = ARect;
        // Must come before the square below: the base clears the whole rectangle and would paint
        // over it.
        TVojCustomPaint::DoPaintCanvas(Sender, Canvas, ARect);
        if (Fail)
            throw std::runtime_error("broken chart");
        // Opaque blue at the origin. Pixel (1, 1) then shows this square and (8, 8) the
        // background, which BasePaintClearsWithTheBackgroundThenFiresTheEvent reads.
        Canvas.Fill().Color = 0xFF0000FF;
        Canvas.FillRect(QRectF(0, 0, 4, 4), 0, 0, 1);
    }
};

TEST(VojCustomPaint, PictureHasTheScreensPixelDensity)
{
    struct Case
    {
        float Scale;
        int W, H;
        QSize Bitmap;
    };
    // The 1.5 row tells rounding from truncation, which would give 151 x 49.
    const Case cases[] = {
        {2, 1000, 800, QSize(2000, 1600)},
        {1, 300, 200, QSize(300, 200)},
        {1.5, 101, 33, QSize(152, 50)}, // 151.5 rounds to even, 49.5 to even
    };
    for (const Case &c : cases) {
        // Set before the control exists, so its first picture is already built at this scale;
        // declared first, it also outlives the control.
        ScopedScreenScale scale(c.Scale);
        CountingPaint control;
        control.resize(c.W, c.H);
        control.show();
        EXPECT_EQ(control.ShowBitmap.size(), c.Bitmap) << c.Scale;
        EXPECT_EQ(control.LastRect.topLeft(), QPointF(0, 0));
        // The paint rectangle keeps the unrounded size: 101 x 1.5 stays 151.5 here although the
        // bitmap is 152 pixels wide.
        EXPECT_NEAR(control.LastRect.width(), c.W * c.Scale, 1e-3);
        EXPECT_NEAR(control.LastRect.height(), c.H * c.Scale, 1e-3);
    }
}

TEST(VojCustomPaint, OnlyShowUpdateResizeAndNewColourRebuild)
{
    CountingPaint control;
    control.resize(200, 100);
    control.show();
    // Showing may paint more than once, so later counts are taken relative to this one and each
    // step adds to the step before it.
    const int first = control.Paints;
    ASSERT_GE(first, 1);

    control.repaint();
    control.update();
    // update() only posts a paint event; without this the count would be read before that event
    // had run.
    QApplication::processEvents();
    EXPECT_EQ(control.Paints, first) << "a plain repaint must only copy the picture";

    control.ShowUpdate();
    // No events are processed in between: ShowUpdate rebuilds before it returns.
    EXPECT_EQ(control.Paints, first + 1);

    control.resize(220, 100);
    EXPECT_EQ(control.Paints, first + 2);

    control.SetBackgroundColor(control.BackgroundColor());
    EXPECT_EQ(control.Paints, first + 2) << "the same colour again redraws nothing";
    control.SetBackgroundColor(0xFF102030);
    EXPECT_EQ(control.Paints, first + 3);

    control.SetUseBitmap(false);
    EXPECT_EQ(control.Paints, first + 3) << "switching the cached picture off redraws nothing by itself";
}

TEST(VojCustomPaint, UpdateBracketHoldsRebuildsBackUntilItsEnd)
{
    CountingPaint control;
    control.resize(50, 50);
    control.show();
    const int first = control.Paints;
    control.BeginUpdate();
    // The brackets nest, so two ends are needed before anything held back is drawn.
    control.BeginUpdate();
    control.ShowUpdate();
    control.resize(60, 60);
    EXPECT_EQ(control.Paints, first);
    control.EndUpdate();
    EXPECT_EQ(control.Paints, first) << "still inside the outer bracket";
    control.EndUpdate();
    EXPECT_EQ(control.Paints, first + 1) << "one rebuild for everything asked inside";
    // The one rebuild uses the size at the end of the bracket, not the 50 x 50 at its start.
    EXPECT_EQ(control.ShowBitmap.size(), QSize(60, 60));
    control.EndUpdate(); // an unmatched end changes nothing
    EXPECT_EQ(control.Paints, first + 1);
}

TEST(VojCustomPaint, BasePaintClearsWithTheBackgroundThenFiresTheEvent)
{
    CountingPaint control;
    control.SetBackgroundColor(0x80FF8000);
    QList<QRectF> fired;
    // -1 tells an event that never fired from one that fired on an empty canvas, which would leave
    // 0.
    int opsWhenFired = -1;
    TRecordingCanvas canvas;
    // Holds references to locals and insists on the recording canvas, so it has to be taken off
    // before the control builds its real picture below.
    control.OnPaintCanvas = [&](QObject *Sender, TCanvas &Canvas, const QRectF &R) {
        EXPECT_EQ(Sender, &control);
        EXPECT_EQ(&Canvas, &canvas);
        fired.append(R);
        opsWhenFired = int(canvas.Ops.size());
    };
    control.PaintOn(canvas, QRectF(0, 0, 30, 20));
    ASSERT_EQ(fired.size(), 1);
    EXPECT_EQ(fired[0], QRectF(0, 0, 30, 20));
    EXPECT_EQ(opsWhenFired, 1) << "the clear comes before the event";
    const TCanvasOp &clear = canvas.Ops[0];
    EXPECT_EQ(clear.Kind, TCanvasOpKind::FillRect);
    EXPECT_EQ(clear.Rect, QRectF(0, 0, 30, 20));
    EXPECT_EQ(clear.Fill.Color, 0x80FF8000u);
    EXPECT_EQ(clear.Opacity, 1);
    // The recorded clear keeps the background colour, while the canvas is left with the blue that
    // the override set after the base paint returned.
    EXPECT_EQ(canvas.Fill().Color, 0xFF0000FFu) << "the descendant's own fill stays its own";

    // In the real picture the colour replaces what was there, alpha included.
    control.OnPaintCanvas = nullptr;
    control.resize(10, 10);
    control.show();
    // fromRgba keeps the alpha of 0x80; a QColor made directly from the number would be opaque and
    // the comparison would fail.
    EXPECT_EQ(control.ShowBitmap.pixelColor(8, 8).rgba(), QColor::fromRgba(0x80FF8000).rgba());
    EXPECT_EQ(control.ShowBitmap.pixelColor(1, 1).rgba(), 0xFF0000FFu);
}

TEST(VojCustomPaint, ZeroSizeKeepsThePreviousPicture)
{
    CountingPaint control;
    control.resize(40, 30);
    control.show();
    const int first = control.Paints;
    // One empty side is enough: neither the resize nor the explicit ShowUpdate reaches the paint
    // operation.
    control.resize(0, 30);
    control.ShowUpdate();
    EXPECT_EQ(control.Paints, first);
    EXPECT_EQ(control.ShowBitmap.size(), QSize(40, 30));
}

TEST(VojCustomPaint, FailingDrawingKeepsThePreviousPictureAndSaysSo)
{
    CountingPaint control;
    control.resize(40, 30);
    control.show();
    ASSERT_FALSE(control.PictureFailed());
    const QImage before = control.ShowBitmap;
    // The throw comes after the background is drawn, so this covers a drawing that breaks off
    // halfway, not one that never starts.
    control.Fail = true;
    control.resize(80, 60); // the resize handler must not let the error out
    EXPECT_TRUE(control.PictureFailed());
    // The control is now 80 x 60 but its picture is still 40 x 30, so the two sizes may differ
    // after a failure.
    EXPECT_EQ(control.ShowBitmap.size(), before.size());
    control.Fail = false;
    // The next successful rebuild clears the failure flag and catches up with the size missed
    // above.
    control.ShowUpdate();
    EXPECT_FALSE(control.PictureFailed());
    EXPECT_EQ(control.ShowBitmap.size(), QSize(80, 60));
}

TEST(VojCustomPaint, DirectModeDrawsInEveryPaintPass)
{
    CountingPaint control;
    // Switched off before the first resize and grab, so that no picture has been built when
    // ShowBitmap is checked.
    control.SetUseBitmap(false);
    control.SetBackgroundColor(0xFF00FF00);
    control.resize(30, 20);
    // grab() renders a widget that was never shown, so a paint pass runs without a window on
    // screen.
    const QImage shot = control.grab().toImage();
    EXPECT_TRUE(control.ShowBitmap.isNull()) << "no cached picture without the bitmap";
    // How many passes a grab takes is not fixed here, only that there is at least one; the second
    // grab must add to it.
    EXPECT_GE(control.Paints, 1);
    EXPECT_EQ(control.LastRect, QRectF(0, 0, 30, 20));
    // (20, 15) lies outside the 4 x 4 blue square, so it shows the background.
    EXPECT_EQ(shot.pixelColor(20, 15).rgba(), 0xFF00FF00u);
    const int before = control.Paints;
    control.grab();
    EXPECT_GT(control.Paints, before);
}

} // namespace

// A grid of captions of which a step changes some share: the picture shown
// afterwards, redrawn where it changed or drawn anew, is the very picture
// a new control draws, on an opaque background and on a translucent one
// (which a redraw must clear first).
TEST(VojCustomPaint, AStepShowsExactlyWhatANewControlDraws)
{
    struct Case
    {
        const char *Name;
        int ChangedCells;
        TAlphaColor Background;
    };
    const Case cases[] = {
        {"one cell", 1, 0xFFFFFFF0},
        {"three quarters", 30, 0xFFFFFFF0},
        {"nearly all", 38, 0xFFFFFFF0},
        {"all", 40, 0xFFFFFFF0},
        {"one cell, translucent", 1, 0x80FFE0C0},
        {"three quarters, translucent", 30, 0x80FFE0C0},
    };
    const auto grid = [](int Changed) {
        // Changed is captured by value because the handler lives on in OnPaintCanvas after grid()
        // has returned.
        return [Changed](QObject *, TCanvas &Canvas, const QRectF &) {
            Canvas.Font().Size = 15;
            for (int i = 0; i < 40; ++i) {
                // Integer division gives the row: cell 39 is column 7, row 4, at (280, 160), and
                // ends exactly at the 320 x 200 corner.
                const QRectF cell((i % 8) * 40, (i / 8) * 40, 40, 40);
                Canvas.Fill().Color = i < Changed ? 0xFFA00000 : 0xFF202020;
                Canvas.FillText(cell, i < Changed ? QStringLiteral("乙丑") : QStringLiteral("甲子"), TTextAlign::Center,
                                TTextAlign::Center, 1);
                // Half transparent on purpose of the comparison: stroked again over pixels that
                // were not cleared, it would come out denser than in a new control.
                Canvas.Stroke().Color = 0x80406080;
                Canvas.DrawRect(cell.adjusted(2, 2, -2, -2), 3, 3, 1);
            }
        };
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        TVojCustomPaint stepped;
        stepped.SetBackgroundColor(c.Background);
        stepped.OnPaintCanvas = grid(0);
        stepped.resize(320, 200);
        stepped.ShowUpdate();
        stepped.OnPaintCanvas = grid(c.ChangedCells);
        // The step itself: a picture of the unchanged grid already exists, and only the first
        // ChangedCells cells differ in caption and colour.
        stepped.ShowUpdate();
        TVojCustomPaint fresh;
        fresh.SetBackgroundColor(c.Background);
        fresh.OnPaintCanvas = grid(c.ChangedCells);
        fresh.resize(320, 200);
        fresh.ShowUpdate();
        // Checked first because two null images compare equal, and the comparison below would then
        // pass with nothing drawn.
        ASSERT_EQ(stepped.ShowBitmap.size(), QSize(320, 200));
        EXPECT_EQ(stepped.ShowBitmap, fresh.ShowBitmap);
    }
}
