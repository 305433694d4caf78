#pragma once
// The base of the calendar strips: three calendars side by side (previous,
// current and next page) along the strip's axis. A swipe on a page moves
// the strip with the finger; when it ends the strip slides on to the
// neighbouring page or back, then re-dates the outer pages around the new
// current one. The strip lays itself over its parent (the window it scrolls
// in), which shows one page at a time.
#include "charts/calendar/VojCustomCalendar.h"
#include "controls/paint/VojControl.h"

#include <QList>
#include <QPointer>

class QVariantAnimation;

class TVojCalendarStrip : public TVojControl, public TVojSwipeParent
{
    Q_OBJECT
public:
    explicit TVojCalendarStrip(QWidget *AOwner = nullptr);
    ~TVojCalendarStrip() override;

    // A slide takes this long; a release with a last step beyond FastStep
    // (pixels) turns the page whatever the distance.
    static constexpr int SlideMSecs = 200;
    static constexpr double FastStep = 5;

    Qt::Orientation Orientation() const { return FOrientation; }
    void SetOrientation(Qt::Orientation Value);

    // Lays the strip over its parent and the pages around the current one;
    // the current page redraws only with CenterUpdate.
    void ShowUpdate(bool CenterUpdate);
    void ShowUpdate() override { ShowUpdate(true); }

    // The current page, and how far the strip stands from its resting place
    // along its axis (the finger's offset while a swipe moves it).
    TVojCustomCalendar *CurrentPage() const { return PageList.value(1); }
    double Offset() const { return FOffset; }
    void FollowSwipe(double Offset) override;
    bool Sliding() const;
    // The pages in page order (previous, current, next).
    const QList<TVojCustomCalendar *> &Pages() const { return PageList; }

    // The current page's date, selected day and year; a new year or start
    // of the week lays the strip out again (the week start on every page).
    TVojDate &VojDate() const { return *CurrentPage()->VojDate; }
    double SelectDateTime() const;
    int Year() const;
    void SetYear(int Value);
    int StartOfWeek() const { return CurrentPage()->StartOfWeek(); }
    void SetStartOfWeek(int Value);

    TNotifyEvent OnScrollEnd;
    // The current page's year after the last layout.
    int LastYear = 0;

protected:
    // Appends a page owned by the strip and takes its swipes.
    void AddPage(TVojCustomCalendar *Page);
    // Dates the outer pages from the current one.
    virtual void DatePages() = 0;
    // Slides to To (the page size forward or back, or 0) after turning the
    // ring: Turn 1 brings the last page to the front, -1 the first to the end.
    void Slide(double To, int Turn);
    // Each page's time runs on the strip's: NowEdit set around Step.
    template <typename F>
    void OnCurrent(F Step)
    {
        TVojCustomCalendar *Page = CurrentPage();
        Page->NowEdit = true;
        Step(*Page);
        Page->NowEdit = false;
    }
    double PageLength() const;

    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void changeEvent(QEvent *Event) override;

    QList<TVojCustomCalendar *> PageList;

private:
    void GestureEnded(const QPointF &FastPoint);
    void SlideEnded();
    void Place();
    void SetPagesInput(bool Value);
    void WatchParent();

    Qt::Orientation FOrientation = Qt::Vertical;
    QVariantAnimation *Animation = nullptr;
    QPointer<QWidget> WatchedParent;
    QSize FPageSize{300, 300};
    double FOffset = 0;
};
