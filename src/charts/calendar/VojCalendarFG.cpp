#include "charts/calendar/VojCalendarFG.h"

#include "calendar/date/VojDate.h"
#include "charts/bazi/VojMpShowHeader.h"
#include "controls/paint/VojRectangle.h"

TVojCalendarFG::TVojCalendarFG(QWidget *AOwner, const TVojSoft *VojSoft2) : TVojTouchPaint(AOwner), VojSoft_(VojSoft2)
{
    SetBackgroundColor(0xFFFFF0F5);
}

TVojCalendarFG::~TVojCalendarFG()
{
    VojSoft_ = nullptr;
    VojDate_ = nullptr;
}

void TVojCalendarFG::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    TVojTouchPaint::DoPaintCanvas(Sender, Canvas, ARect);
    if (VojDate_ && VojSoft_)
        DrawFGRow(*VojSoft_, Canvas, ARect, VojDate_->P4, ShowType != 0);
}

void TVojCalendarFG::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y)
{
    const bool OnStrip = SelRectangle->isVisible();
    TVojTouchPaint::MouseUp(Button, Shift, X, Y);
    if (!OnStrip)
        return;
    SelRectangle->hide();
    ShowType = (ShowType + 1) % 2;
    ShowUpdate();
}
