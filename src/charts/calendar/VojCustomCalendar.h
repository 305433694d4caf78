#pragma once
// The base of the month and year calendars: a painted, tappable control that
// owns a date, offers the step operations of a calendar (today, a year,
// month, day or double-hour forward or back) and turns a drag along its axis
// into a movement of its parent, so that a strip of calendars follows the
// finger.
#include "charts/calendar/VojCalendarCells.h"
#include "controls/paint/VojTouchPaint.h"

#include <QPointF>
#include <functional>
#include <memory>

class TVojDate;

// Fired when a swipe ends, with the last movement step along the axis.
using TOnGestureEndEvent = std::function<void(QObject *Sender, const QPointF &FastPoint)>;

// A parent that lays out its calendars itself takes the swipe's offset from
// its resting place through this interface; any other parent widget is moved.
class TVojSwipeParent
{
public:
    virtual ~TVojSwipeParent() = default;
    virtual void FollowSwipe(double Offset) = 0;
};

class TVojCustomCalendar : public TVojTouchPaint
{
    Q_OBJECT
    enum class TGesture { End, Pan };

public:
    explicit TVojCustomCalendar(QWidget *AOwner = nullptr);
    ~TVojCustomCalendar() override;

    // A press becomes a swipe once the pointer has moved this far; the
    // parent follows only beyond FollowDistance.
    static constexpr double FollowDistance = 30;

    Qt::Orientation Orientation() const { return FOrientation; }
    void SetOrientation(Qt::Orientation Value);
    int StartOfWeek() const { return FStartOfWeek; }
    void SetStartOfWeek(int Value);
    TAlphaColor DayFontColor() const { return FDayFontColor; }
    void SetDayFontColor(TAlphaColor Value);
    TAlphaColor SatFontColor() const { return FSatFontColor; }
    void SetSatFontColor(TAlphaColor Value);
    TAlphaColor SunFontColor() const { return FSunFontColor; }
    void SetSunFontColor(TAlphaColor Value);
    bool ShowToday() const { return FShowToday; }
    void SetShowToday(bool Value);

    // The selected day (a whole day number). Selecting is the derived
    // calendars' business: the base keeps nothing.
    double SelectDateTime() const { return FSelectDateTime; }
    virtual void SetSelectDateTime(double Value);

    TNotifyEvent OnDaySelected;
    TOnGestureEndEvent OnGestureEnd;

    // The steps change only the date; the derived calendars redraw.
    virtual void Today();
    virtual void IncYear();
    virtual void DecYear();
    virtual void IncMonth();
    virtual void DecMonth();
    virtual void IncDay();
    virtual void DecDay();
    virtual void IncHour();
    virtual void DecHour();
    void SetYear(int Year1);

    // The calendar's date: its solar year and month choose what is shown.
    std::unique_ptr<TVojDate> VojDate;
    // A strip is driving the calendar: it neither redraws nor fires events.
    bool NowEdit = false;
    // The selected cell, -1 when none.
    int DayIndex = -1;
    // The solar year, month and day last laid out.
    int LastYear = 0, LastMonth = 0, LastDay = 0;
    // Taps select days; false while a swipe is moving.
    bool CanSelect = true;

protected:
    void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y) override;
    void MouseMove(Qt::KeyboardModifiers Shift, float X, float Y) override;
    void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y) override;
    // The end of a press or of a swipe; a swipe reports OnGestureEnd.
    void DoMouseLeave() override;
    // A release that is no swipe's end: the derived calendars select what
    // was tapped.
    virtual void AfterTap() {}
    bool Swiping() const { return LastGestureID == TGesture::Pan; }

    double FSelectDateTime = 0;

private:
    // True when the release ended a swipe (it then selects nothing).
    bool EndSwipe();
    // One step of the drag at an absolute point (global coordinates).
    void Pan(const QPointF &Location);
    void MoveParent(double Offset);

    Qt::Orientation FOrientation = Qt::Horizontal;
    int FStartOfWeek = 1;
    TAlphaColor FDayFontColor = 0xFF000000, FSatFontColor = 0xFFB83D2B, FSunFontColor = 0xFFB83D2B;
    bool FShowToday = true;

    QPointF FirstPoint, LastPoint, FastPoint;
    bool GestureEnd = true;
    bool FPressed = false;
    TGesture LastGestureID = TGesture::End;
};
