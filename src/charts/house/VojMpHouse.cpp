/*
 * Shows a house chart, with a ring of 24 mountains around a plan of nine palaces, and highlights
 * the cell under a press. Painting also renews the tap boxes, which SelectAtPoint searches and
 * RepaintSelRectangle outlines. At most one of Seat24Sel and Gon9Sel is set by a press, and
 * releasing clears both.
 */
#include "charts/house/VojMpHouse.h"

#include "core/soft/VojSoft.h"
#include "foundation/graphics/VojScreenScale.h"
#include "foundation/graphics/VojTextGrid.h"

namespace {

constexpr TAlphaColor Honeydew = 0xFFF0FFF0, White = 0xFFFFFFFF;
// The band of the mountains, in local units (scaled for the picture).
constexpr double BandWidth = 30;

QRectF Shrunk(const QRectF &R, double By)
{
    return R.adjusted(By, By, -By, -By);
}

} // namespace

TVojMpHouse::TVojMpHouse(QWidget *AOwner, TVojSoft *VojSoft2) : TVojTouchPaint(AOwner), VojSoft_(VojSoft2) {}

TVojMpHouse::~TVojMpHouse()
{
    VojSoft_ = nullptr;
}

void TVojMpHouse::SetTransparent(bool Value)
{
    if (Value == FTransparent)
        return;
    FTransparent = Value;
    // Colour 0 has zero alpha, so what lies behind the block shows through.
    SetBackgroundColor(Value ? 0 : White);
    ShowUpdate();
}

void TVojMpHouse::SetHouseViewType(THouseViewType Value)
{
    if (Value == FHouseViewType)
        return;
    FHouseViewType = Value;
    ShowUpdate();
}

void TVojMpHouse::LayoutTapBoxes()
{
    // Presses arrive in control units, so the boxes use rect() and the unscaled band, while the
    // picture scales the band by ScreenScale().
    const QRectF local(rect());
    GetHouseSeat24Rects(*VojSoft_, local, Seat24SelRect, BandWidth);
    const TTextGrid palaces(Shrunk(local, BandWidth), 3, 3, 0.5, false);
    for (int k = 0; k <= 8; ++k) {
        const THouseCell cell = HouseBoardCell(k);
        // Boxes are stored by direction, not by board position k, so Gon9Sel holds a direction.
        Gon9SelRect[HouseBoardDirection(*VojSoft_, k)] = palaces.ToRect(cell.Column, cell.Row, 1, 1);
    }
}

void TVojMpHouse::DrawPlan(TCanvas &Canvas, const QRectF &Rect) const
{
    const TAlphaColor back = FTransparent ? 0 : White;
    switch (FHouseViewType) {
    case THouseViewType::BJ: DrawHouseBJBoard(*VojSoft_, Canvas, Rect, back); break;
    case THouseViewType::GB:
    case THouseViewType::GBFull:
        DrawHouseGBBoard(*VojSoft_, Canvas, Rect, FHouseViewType == THouseViewType::GBFull, back);
        break;
    case THouseViewType::SK:
    case THouseViewType::SKFull:
        DrawHouseSKBoard(*VojSoft_, Canvas, Rect, FHouseViewType == THouseViewType::SKFull, back);
        break;
    }
}

void TVojMpHouse::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    TVojTouchPaint::DoPaintCanvas(Sender, Canvas, ARect);
    // Without a house engine only the base painting is done, and the tap boxes keep their former
    // values.
    if (!VojSoft_ || !VojSoft_->VojHouse)
        return;
    LayoutTapBoxes();
    const TTextGrid paint(ARect, 11, 11, 0.5, false);
    DrawHouseSeat24Ring(*VojSoft_, Canvas, paint.Rect, FTransparent ? 0 : Honeydew);
    DrawPlan(Canvas, Shrunk(paint.Rect, BandWidth * ScreenScale()));
}

void TVojMpHouse::SelectAtPoint(float X, float Y)
{
    const QPointF p(X, Y);
    // The mountains are searched first, so they win where boxes touch. A press that hits neither
    // kind leaves the selection as it was.
    for (int m = 0; m < 24; ++m)
        if (Seat24SelRect[m].contains(p)) {
            Gon9Sel = -1;
            Seat24Sel = m;
            RepaintSelRectangle();
            return;
        }
    for (int k = 0; k <= 8; ++k)
        if (Gon9SelRect[k].contains(p)) {
            Seat24Sel = -1;
            Gon9Sel = k;
            RepaintSelRectangle();
            return;
        }
}

void TVojMpHouse::RepaintSelRectangle()
{
    if (Seat24Sel >= 0 && Seat24Sel < 24) {
        SelRectangle->SetBoundsRect(Seat24SelRect[Seat24Sel]);
        SelRectangle->setVisible(true);
    } else if (Gon9Sel >= 0 && Gon9Sel <= 8) {
        SelRectangle->SetBoundsRect(Gon9SelRect[Gon9Sel]);
        SelRectangle->setVisible(true);
    } else {
        SelRectangle->setVisible(false);
    }
    TVojTouchPaint::RepaintSelRectangle();
}

void TVojMpHouse::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y)
{
    // The base handler runs while the selection still stands, so whatever it calls can read which
    // cell was pressed; clearing first would lose that.
    TVojTouchPaint::MouseUp(Button, Shift, X, Y);
    if (!SelRectangle->isHidden()) {
        Seat24Sel = -1;
        Gon9Sel = -1;
        SelRectangle->setVisible(false);
    }
    update();
}
