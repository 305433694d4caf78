#include "charts/calendar/VojCalendarStrip.h"

#include "calendar/date/VojDate.h"

#include <QEvent>
#include <QVariantAnimation>
#include <cmath>

TVojCalendarStrip::TVojCalendarStrip(QWidget *AOwner) : TVojControl(AOwner)
{
    setFocusPolicy(Qt::StrongFocus);
    Animation = new QVariantAnimation(this);
    Animation->setDuration(SlideMSecs);
    Animation->setEasingCurve(QEasingCurve::OutQuad);
    connect(Animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &Value) { FollowSwipe(Value.toDouble()); });
    connect(Animation, &QVariantAnimation::finished, this, [this] { SlideEnded(); });
    WatchParent();
}

TVojCalendarStrip::~TVojCalendarStrip()
{
    if (WatchedParent)
        WatchedParent->removeEventFilter(this);
}

void TVojCalendarStrip::SetOrientation(Qt::Orientation Value)
{
    if (Value == FOrientation)
        return;
    FOrientation = Value;
    ShowUpdate(true);
}

double TVojCalendarStrip::PageLength() const
{
    return FOrientation == Qt::Vertical ? FPageSize.height() : FPageSize.width();
}

bool TVojCalendarStrip::Sliding() const
{
    return Animation->state() == QAbstractAnimation::Running;
}

void TVojCalendarStrip::AddPage(TVojCustomCalendar *Page)
{
    Page->setParent(this);
    Page->OnGestureEnd = [this](QObject *, const QPointF &FastPoint) { GestureEnded(FastPoint); };
    PageList.append(Page);
}

// The strip widget spans the three pages, so that its parent, not the strip,
// cuts them to the one page in view; at rest the current page lies over the
// parent exactly.
void TVojCalendarStrip::Place()
{
    const int W = FPageSize.width(), H = FPageSize.height();
    const int D = int(std::lround(FOffset));
    if (FOrientation == Qt::Vertical)
        setGeometry(0, D - H, W, 3 * H);
    else
        setGeometry(D - W, 0, 3 * W, H);
}

void TVojCalendarStrip::FollowSwipe(double Offset)
{
    FOffset = Offset;
    Place();
}

void TVojCalendarStrip::ShowUpdate(bool CenterUpdate)
{
    if (DeferShowUpdate() || PageList.size() != 3)
        return;
    if (parentWidget())
        FPageSize = parentWidget()->size();
    FOffset = 0;
    Place();
    const int W = FPageSize.width(), H = FPageSize.height();
    for (int R = 0; R < 3; ++R) {
        TVojCustomCalendar *Page = PageList[R];
        Page->BeginUpdate();
        Page->setGeometry(FOrientation == Qt::Vertical ? QRect(0, R * H, W, H) : QRect(R * W, 0, W, H));
        Page->SetBackgroundColor(0xFFFFFFFF);
        Page->SetOrientation(FOrientation);
        Page->EndUpdate();
    }
    DatePages();
    for (TVojCustomCalendar *Page : PageList)
        if (CenterUpdate || Page != CurrentPage())
            Page->ShowUpdate();
    LastYear = CurrentPage()->VojDate->Year();
}

double TVojCalendarStrip::SelectDateTime() const
{
    return VojDate().InputDateTime();
}

int TVojCalendarStrip::Year() const
{
    return VojDate().Year();
}

void TVojCalendarStrip::SetYear(int Value)
{
    CurrentPage()->SetYear(Value);
    ShowUpdate(true);
}

void TVojCalendarStrip::SetStartOfWeek(int Value)
{
    for (TVojCustomCalendar *Page : PageList) {
        Page->BeginUpdate();
        Page->SetStartOfWeek(Value);
        Page->EndUpdate();
    }
    ShowUpdate(true);
}

// Far enough or fast enough turns the page, else the strip returns.
void TVojCalendarStrip::GestureEnded(const QPointF &FastPoint)
{
    const double P = FOffset, S = PageLength();
    const double F = FOrientation == Qt::Vertical ? FastPoint.y() : FastPoint.x();
    if (P > 0.5 * S || F > FastStep)
        Slide(S, 1);
    else if (P < -0.5 * S || F < -FastStep)
        Slide(-S, -1);
    else
        Slide(0, 0);
}

void TVojCalendarStrip::Slide(double To, int Turn)
{
    if (Turn > 0)
        PageList.prepend(PageList.takeLast());
    else if (Turn < 0)
        PageList.append(PageList.takeFirst());
    SetPagesInput(false);
    Animation->stop();
    Animation->setStartValue(FOffset);
    Animation->setEndValue(To);
    Animation->start();
}

void TVojCalendarStrip::SlideEnded()
{
    ShowUpdate(false);
    SetPagesInput(true);
    if (OnScrollEnd)
        OnScrollEnd(this);
}

void TVojCalendarStrip::SetPagesInput(bool Value)
{
    for (TVojCustomCalendar *Page : PageList)
        Page->setAttribute(Qt::WA_TransparentForMouseEvents, !Value);
}

// The strip fills its parent: a resize of the parent lays it out again.
void TVojCalendarStrip::WatchParent()
{
    if (WatchedParent == parentWidget())
        return;
    if (WatchedParent)
        WatchedParent->removeEventFilter(this);
    WatchedParent = parentWidget();
    if (WatchedParent)
        WatchedParent->installEventFilter(this);
}

bool TVojCalendarStrip::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == WatchedParent && Event->type() == QEvent::Resize && !Sliding())
        ShowUpdate(true);
    return TVojControl::eventFilter(Watched, Event);
}

void TVojCalendarStrip::changeEvent(QEvent *Event)
{
    if (Event->type() == QEvent::ParentChange) {
        WatchParent();
        ShowUpdate(true);
    }
    TVojControl::changeEvent(Event);
}
