#include "charts/timeline/VojMpBgSelector.h"

#include "calendar/date/VojDate.h"
#include "charts/bazi/VojMpShowBase.h"
#include "charts/bazi/VojMpShowPillars.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "engines/fate/VojFate.h"

TVojMpBgSelector::TVojMpBgSelector(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpBgTouch(AOwner, VojSoft2)
{
    ShowDate_ = &Fate().MyData->FateDate();
}

QPoint TVojMpBgSelector::CellOf(int Slot) const
{
    const QPoint cell = ReadingCell(Slot);
    if (SysOp().ShowFlowOrder != 0)
        return cell;
    return QPoint(Layout().x() - 1 - cell.x(), cell.y());
}

int TVojMpBgSelector::CellDayMaster() const
{
    return ShowDate_ ? EffectiveDayMaster(Fate(), *ShowDate_) : DayMaster();
}

void TVojMpBgSelector::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    TVojMpBgTouch::DoPaintCanvas(Sender, Canvas, ARect);
    const QPoint layout = Layout();
    TextGrid = TTextGrid(QRectF(rect()), layout.x(), layout.y());
    const TTextGrid grid(ARect, layout.x(), layout.y());
    const int dayMaster = CellDayMaster();
    for (int slot = 0; slot < Cells(); ++slot) {
        const QPoint c = CellOf(slot);
        DrawCell(Canvas, grid.ToRect(c.x(), c.y(), 1, 1), slot, dayMaster);
    }
    AfterCells();
    DrawGridFrame(grid, Canvas);
    Canvas.Stroke().Color = MpColor::LineGrey;
    for (int x = 1; x < grid.X; ++x)
        grid.DrawLine(Canvas, x, 0, x, grid.Y);
    for (int y = 1; y < grid.Y; ++y)
        DrawGridRowLine(grid, Canvas, y);
    // The base put the mark over the whole control; back onto the selection.
    RepaintSelRectangle();
}

void TVojMpBgSelector::RepaintSelRectangle()
{
    const int slot = SelectedSlot();
    if (slot >= 0 && slot < Cells() && TextGrid.OneW > 0) {
        const QPoint c = CellOf(slot);
        SelRectangle->SetBoundsRect(TextGrid.ToRect(c.x(), c.y(), 1, 1));
        SelRectangle->setVisible(true);
    } else {
        SelRectangle->setVisible(false);
    }
    TVojMpBgTouch::RepaintSelRectangle();
}

void TVojMpBgSelector::SelectAtPoint(float X, float Y)
{
    for (int slot = 0; slot < Cells(); ++slot) {
        const QPoint c = CellOf(slot);
        if (TextGrid.ToRect(c.x(), c.y(), 1, 1).contains(QPointF(X, Y))) {
            StoreSlot(slot);
            break;
        }
    }
    RepaintSelRectangle();
}

void TVojMpBgSelector::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y)
{
    TVojTouchPaint::MouseUp(Button, Shift, X, Y);
}

void TVojMpBgSelector::ChangeSelection(int Slot)
{
    if (Slot == SelectedSlot())
        return;
    StoreSlot(Slot);
    RepaintSelRectangle();
    update();
}
