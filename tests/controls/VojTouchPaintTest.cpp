// Taps on the touch controls: the mark while pressed, OnSelClick on release,
// a drag out cancelling the tap, release-only selection, and a descendant
// that marks single cells laid out in bitmap pixels at screen scale 2.
#include "ControlsTestSupport.h"
#include "controls/paint/VojTouchPaint.h"
#include "foundation/graphics/VojCanvas.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

using namespace controlstest;

namespace {

// A touch control without overrides, after its first paint.
struct PlainTouch : ::testing::Test
{
    TVojTouchPaint control;
    int clicks = 0;

    void SetUp() override
    {
        control.resize(200, 100);
        control.show();
        control.OnSelClick = [this](QObject *Sender) {
            EXPECT_EQ(Sender, &control);
            ++clicks;
        };
    }
    bool MarkShown() const { return !control.SelRectangle->isHidden(); }
};

TEST_F(PlainTouch, MarkIsAFaintYellowRectangleOverTheWholeControl)
{
    EXPECT_FALSE(MarkShown());
    EXPECT_EQ(control.SelRectangle->BoundsRect(), QRectF(0, 0, 200, 100));
    EXPECT_EQ(control.SelRectangle->Fill().Color, 0xFFFFFF00u);
    EXPECT_DOUBLE_EQ(control.SelRectangle->Opacity(), 0.2);
    EXPECT_FALSE(control.SelRectangle->HitTest());
}

TEST_F(PlainTouch, PressShowsTheMarkAndReleaseInsideFiresOnce)
{
    Press(control, {50, 50});
    EXPECT_TRUE(control.IsMouseDown);
    EXPECT_TRUE(MarkShown());
    Move(control, {60, 40});
    EXPECT_TRUE(MarkShown());
    Release(control, {60, 40});
    EXPECT_FALSE(control.IsMouseDown);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PlainTouch, DragOutAndReleaseFiresNothing)
{
    Press(control, {50, 50});
    Move(control, {120, 50});
    Move(control, {250, 50}); // beyond the right edge, button still held
    EXPECT_FALSE(MarkShown());
    EXPECT_FALSE(control.IsMouseDown);
    Move(control, {120, 50}); // back inside: the press was already given up
    EXPECT_FALSE(MarkShown());
    Release(control, {250, 50});
    EXPECT_EQ(clicks, 0);
}

TEST_F(PlainTouch, WithoutTrackingOnlyTheReleasePointDecides)
{
    control.TrackMouseShowSel = false;
    Press(control, {50, 50});
    Move(control, {60, 50});
    EXPECT_FALSE(MarkShown()) << "press and move leave the mark alone";
    Release(control, {60, 50});
    EXPECT_TRUE(MarkShown());
    EXPECT_EQ(clicks, 1);

    // A release outside the control (the pointer captured) hides the mark.
    Press(control, {50, 50});
    Release(control, {-5, 50});
    EXPECT_FALSE(MarkShown());
    EXPECT_EQ(clicks, 1);
}

TEST_F(PlainTouch, LeavingHidesTheMarkAndEndsThePress)
{
    Press(control, {50, 50});
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&control, &leave);
    EXPECT_FALSE(MarkShown());
    EXPECT_FALSE(control.IsMouseDown);
    Release(control, {50, 50});
    EXPECT_EQ(clicks, 0);
}

// A control of 3 x 2 cells laid out in bitmap pixels; taps select a cell.
class CellGrid : public TVojTouchPaint
{
public:
    using TVojTouchPaint::TVojTouchPaint;
    int Selected = -1;
    int Taps = 0;
    QList<int> Tapped;

    static constexpr int Cols = 3, Rows = 2;

protected:
    QRectF CellRect(int Index) const
    {
        // Bitmap pixels: the control's size times the screen scale.
        const double cw = width() * ScreenScale() / Cols, ch = height() * ScreenScale() / Rows;
        return QRectF((Index % Cols) * cw, (Index / Cols) * ch, cw, ch);
    }
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override
    {
        TVojTouchPaint::DoPaintCanvas(Sender, Canvas, ARect);
        static const char16_t *const names[] = {u"甲子", u"乙丑", u"丙寅", u"丁卯", u"戊辰", u"己巳"};
        Canvas.Stroke().Color = 0xFF808080;
        Canvas.Stroke().Thickness = ScreenScale();
        Canvas.Font().Size = 28 * ScreenScale();
        Canvas.Fill().Color = 0xFF202060;
        for (int i = 0; i < Cols * Rows; ++i) {
            Canvas.DrawRect(CellRect(i), 0, 0, 1);
            Canvas.FillText(CellRect(i), QString::fromUtf16(names[i]), TTextAlign::Center, TTextAlign::Center, 1);
        }
    }
    void SelectAtPoint(float X, float Y) override
    {
        Selected = -1;
        for (int i = 0; i < Cols * Rows; ++i) {
            const QRectF r = CellRect(i);
            const QRectF local(r.topLeft() / ScreenScale(), r.size() / ScreenScale());
            if (local.contains(QPointF(X, Y)))
                Selected = i;
        }
        RepaintSelRectangle();
    }
    void RepaintSelRectangle() override
    {
        if (Selected >= 0) {
            const QRectF r = CellRect(Selected);
            SelRectangle->SetBoundsRect(QRectF(r.topLeft() / ScreenScale(), r.size() / ScreenScale()));
        }
        SelRectangle->setVisible(Selected >= 0);
        TVojTouchPaint::RepaintSelRectangle();
    }
    void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y) override
    {
        if (!SelRectangle->isHidden())
            Tapped.append(Selected);
        TVojTouchPaint::MouseUp(Button, Shift, X, Y);
    }
};

TEST(VojTouchPaintCells, DescendantMarksTheCellUnderThePointerInLocalUnits)
{
    ScopedScreenScale scale(2);
    CellGrid grid;
    grid.resize(301, 121); // cells of 100.33 x 60.5 local units
    grid.show();
    struct Case
    {
        QPointF Press;
        int Cell;
        QRectF Mark;
    };
    const Case cases[] = {
        {{10, 10}, 0, QRectF(0, 0, 301.0 / 3, 60.5)},
        {{150, 100}, 4, QRectF(301.0 / 3, 60.5, 301.0 / 3, 60.5)},
        {{300.5, 120.5}, 5, QRectF(2 * 301.0 / 3, 60.5, 301.0 / 3, 60.5)},
    };
    for (const Case &c : cases) {
        Press(grid, c.Press);
        EXPECT_EQ(grid.Selected, c.Cell);
        const QRectF mark = grid.SelRectangle->BoundsRect();
        EXPECT_NEAR(mark.left(), c.Mark.left(), 1e-4);
        EXPECT_NEAR(mark.top(), c.Mark.top(), 1e-4);
        EXPECT_NEAR(mark.width(), c.Mark.width(), 1e-4);
        EXPECT_NEAR(mark.height(), c.Mark.height(), 1e-4);
        Release(grid, c.Press);
    }
    EXPECT_EQ(grid.Tapped, (QList<int>{0, 4, 5}));

    // The mark is back on its cell after a rebuild and the next paint pass.
    Press(grid, {150, 100});
    grid.ShowUpdate();
    const QImage shot = grid.grab().toImage();
    EXPECT_FALSE(grid.SelRectangle->isHidden());
    EXPECT_NEAR(grid.SelRectangle->BoundsRect().top(), 60.5, 1e-4);

    testpics::Save(shot, QStringLiteral("controls-touch-paint-cells"));
    // The middle of the marked cell is tinted yellow over white.
    const QColor tinted = shot.pixelColor(int(shot.width() * 0.5), int(shot.height() * 0.9));
    EXPECT_GT(tinted.red(), 240);
    EXPECT_LT(tinted.blue(), 230);
    Release(grid, {150, 100});
}

} // namespace
