#include "charts/calendar/VojCustomCalendar.h"

#include "calendar/date/VojDate.h"

#include <QApplication>
#include <QStyleHints>
#include <cmath>

TVojCustomCalendar::TVojCustomCalendar(QWidget *AOwner)
    : TVojTouchPaint(AOwner), VojDate(std::make_unique<TVojDate>(false))
{
    setFocusPolicy(Qt::StrongFocus);
    SetBackgroundColor(0xFFFFFFFF);
    FSelectDateTime = std::trunc(VojDate->DateTime());
    SelRectangle->SetFillColor(0xFFFF8000);
    BeginUpdate();
    resize(300, 300);
    EndUpdate();
}

TVojCustomCalendar::~TVojCustomCalendar() = default;

void TVojCustomCalendar::SetOrientation(Qt::Orientation Value)
{
    ChangeAndShow(*this, FOrientation, Value);
}
void TVojCustomCalendar::SetStartOfWeek(int Value)
{
    ChangeAndShow(*this, FStartOfWeek, Value);
}
void TVojCustomCalendar::SetDayFontColor(TAlphaColor Value)
{
    ChangeAndShow(*this, FDayFontColor, Value);
}
void TVojCustomCalendar::SetSatFontColor(TAlphaColor Value)
{
    ChangeAndShow(*this, FSatFontColor, Value);
}
void TVojCustomCalendar::SetSunFontColor(TAlphaColor Value)
{
    ChangeAndShow(*this, FSunFontColor, Value);
}
void TVojCustomCalendar::SetShowToday(bool Value)
{
    ChangeAndShow(*this, FShowToday, Value);
}

void TVojCustomCalendar::SetSelectDateTime(double) {}

void TVojCustomCalendar::Today()
{
    VojDate->Today();
    FSelectDateTime = std::trunc(VojDate->DateTime());
}

void TVojCustomCalendar::IncYear()
{
    VojDate->IncYear();
}
void TVojCustomCalendar::DecYear()
{
    VojDate->DecYear();
}
void TVojCustomCalendar::IncMonth()
{
    VojDate->IncMonth();
}
void TVojCustomCalendar::DecMonth()
{
    VojDate->DecMonth();
}
void TVojCustomCalendar::IncDay()
{
    VojDate->IncDay();
}
void TVojCustomCalendar::DecDay()
{
    VojDate->DecDay();
}
void TVojCustomCalendar::IncHour()
{
    VojDate->IncHour(2);
}
void TVojCustomCalendar::DecHour()
{
    VojDate->DecHour(2);
}

void TVojCustomCalendar::SetYear(int Year1)
{
    if (Year1 == VojDate->Year())
        return;
    VojDate->SetYear(Year1);
    if (!NowEdit)
        ShowUpdate();
}

void TVojCustomCalendar::MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y)
{
    TVojTouchPaint::MouseDown(Button, Shift, X, Y);
    if (Button != Qt::LeftButton)
        return;
    FPressed = true;
    FirstPoint = mapToGlobal(QPointF(X, Y));
    LastPoint = FastPoint = QPointF();
    GestureEnd = false;
    LastGestureID = TGesture::End;
}

// A press turns into a swipe once the pointer has moved the platform's drag
// distance; from then on the moves drive the parent instead of the selection.
void TVojCustomCalendar::MouseMove(Qt::KeyboardModifiers Shift, float X, float Y)
{
    if (FPressed && !GestureEnd) {
        const QPointF Location = mapToGlobal(QPointF(X, Y));
        if (Swiping() || (Location - FirstPoint).manhattanLength() >= QApplication::styleHints()->startDragDistance()) {
            if (!Swiping())
                SelRectangle->setVisible(false);
            Pan(Location);
            return;
        }
    }
    TVojTouchPaint::MouseMove(Shift, X, Y);
}

void TVojCustomCalendar::Pan(const QPointF &Location)
{
    const bool Vertical = FOrientation == Qt::Vertical;
    const double D = Vertical ? Location.y() - FirstPoint.y() : Location.x() - FirstPoint.x();
    LastGestureID = TGesture::Pan;
    CanSelect = false;
    if (std::abs(D) <= FollowDistance || !parentWidget())
        return;
    MoveParent(D);
    if (!LastPoint.isNull()) {
        const double Step = Vertical ? Location.y() - LastPoint.y() : Location.x() - LastPoint.x();
        if (Step != 0)
            (Vertical ? FastPoint.ry() : FastPoint.rx()) = Step;
    }
    LastPoint = Location;
}

void TVojCustomCalendar::MoveParent(double Offset)
{
    QWidget *Parent = parentWidget();
    if (auto *Host = dynamic_cast<TVojSwipeParent *>(Parent))
        Host->FollowSwipe(Offset);
    else if (FOrientation == Qt::Vertical)
        Parent->move(Parent->x(), int(std::lround(Offset)));
    else
        Parent->move(int(std::lround(Offset)), Parent->y());
}

bool TVojCustomCalendar::EndSwipe()
{
    FPressed = false;
    if (!Swiping())
        return false;
    DoMouseLeave();
    return true;
}

void TVojCustomCalendar::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y)
{
    if (EndSwipe()) {
        update();
        return;
    }
    TVojTouchPaint::MouseUp(Button, Shift, X, Y);
    AfterTap();
}

// The swipe is reported once: a leave that follows the release of a swipe
// finds it already ended.
void TVojCustomCalendar::DoMouseLeave()
{
    TVojTouchPaint::DoMouseLeave();
    FPressed = false;
    GestureEnd = true;
    CanSelect = true;
    if (LastGestureID != TGesture::Pan)
        return;
    LastGestureID = TGesture::End;
    if (OnGestureEnd)
        OnGestureEnd(this, FastPoint);
}
