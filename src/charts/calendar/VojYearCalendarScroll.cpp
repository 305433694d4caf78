/*
 * Keeps three year calendars in a strip and dates the outer two around the year shown. Selecting a
 * date or stepping the year acts on the current page through OnCurrent, then has the strip laid
 * out again with ShowUpdate. DatePages derives both neighbours from the strip's own year, so they
 * hold no state that must be kept in step by hand. Event handlers go to all three pages, because a
 * swipe can make another page the current one.
 */
#include "charts/calendar/VojYearCalendarScroll.h"

#include "calendar/date/VojDate.h"

TVojYearCalendarScroll::TVojYearCalendarScroll(QWidget *AOwner) : TVojCalendarStrip(AOwner)
{
    for (TVojYearCalendar *&Page : OneYearCalendar) {
        Page = new TVojYearCalendar(this);
        AddPage(Page);
    }
    ShowUpdate(true);
}

TVojYearCalendarScroll::~TVojYearCalendarScroll() = default;

template <typename F>
void TVojYearCalendarScroll::ForPages(F Set)
{
    for (TVojYearCalendar *Page : OneYearCalendar)
        Set(*Page);
}

void TVojYearCalendarScroll::DatePages()
{
    const int Year = VojDate().Year();
    // Slots 0 and 2 are the neighbours; slot 1 keeps its date. Year 1 gives 3000 and 2, year 3000
    // gives 2999 and 1.
    for (int R : {0, 2}) {
        TVojCustomCalendar *Page = PageList[R];
        // NowEdit is raised only around SetYear and must be lowered again before the page is used.
        Page->NowEdit = true;
        Page->SetYear(R == 0 ? PrevYear(Year) : NextYear(Year));
        Page->NowEdit = false;
    }
}

void TVojYearCalendarScroll::SetSelectDateTime(double Value)
{
    OnCurrent([&](TVojCustomCalendar &Page) { Page.SetSelectDateTime(Value); });
    // A date within the same year leaves both neighbours right, so the strip is laid out again
    // only when the year differs from LastYear.
    if (VojDate().Year() != LastYear)
        ShowUpdate(true);
}

void TVojYearCalendarScroll::SetOnDaySelected(TNotifyEvent Value)
{
    // Value is copied into each page; moving it would leave the later pages without a handler.
    ForPages([&](TVojYearCalendar &Page) { Page.OnDaySelected = Value; });
}

void TVojYearCalendarScroll::SetOnMonthSelected(TNotifyEvent Value)
{
    ForPages([&](TVojYearCalendar &Page) { Page.OnMonthSelected = Value; });
}

void TVojYearCalendarScroll::SetOnDrawDay(TOnDrawDayEvent Value)
{
    ForPages([&](TVojYearCalendar &Page) { Page.OnDrawDay = Value; });
}

void TVojYearCalendarScroll::SetOnDrawMonth(TOnDrawMonthEvent Value)
{
    ForPages([&](TVojYearCalendar &Page) { Page.OnDrawMonth = Value; });
}

template <typename F>
void TVojYearCalendarScroll::YearStep(F Step)
{
    OnCurrent(Step);
    ShowUpdate(true);
}

void TVojYearCalendarScroll::Today()
{
    YearStep([](TVojCustomCalendar &P) { P.Today(); });
}
// A year step keeps to the ring: after 3000 comes 1.
void TVojYearCalendarScroll::IncYear()
{
    YearStep([](TVojCustomCalendar &P) { P.SetYear(NextYear(P.VojDate->Year())); });
}

void TVojYearCalendarScroll::DecYear()
{
    YearStep([](TVojCustomCalendar &P) { P.SetYear(PrevYear(P.VojDate->Year())); });
}

void TVojYearCalendarScroll::ResizeUpdate()
{
    // The old pictures are emptied before the layout, so that it does not start from ones made for
    // the former size.
    ClearMonthBitmaps();
    ShowUpdate(true);
}
