#include "charts/calendar/VojCalendarScroll.h"

#include "calendar/date/VojDate.h"

TVojCalendarScroll::TVojCalendarScroll(QWidget *AOwner) : TVojCalendarStrip(AOwner)
{
    for (TVojCalendar *&Page : VojCalendar) {
        Page = new TVojCalendar(this);
        Page->OnOutDaySelected = [this](QObject *, double Old, double New) { OutDaySelected(Old, New); };
        AddPage(Page);
    }
    ShowUpdate(true);
}

TVojCalendarScroll::~TVojCalendarScroll() = default;

template <typename F>
void TVojCalendarScroll::ForPages(F Set)
{
    for (TVojCalendar *Page : VojCalendar)
        Set(*Page);
}

void TVojCalendarScroll::DatePages()
{
    const double Input = VojDate().InputDateTime();
    PageList[0]->VojDate->SetInputDateTime(Input);
    PageList[0]->VojDate->DecMonth();
    PageList[2]->VojDate->SetInputDateTime(Input);
    PageList[2]->VojDate->IncMonth();
    LastMonth = VojDate().Month();
}

void TVojCalendarScroll::SetSelectDateTime(double Value)
{
    OnCurrent([&](TVojCustomCalendar &Page) { Page.SetSelectDateTime(Value); });
    if (VojDate().Year() != LastYear || VojDate().Month() != LastMonth)
        ShowUpdate(true);
    if (FOnDaySelected)
        FOnDaySelected(this);
}

void TVojCalendarScroll::SetMoonBitmap_(const QImage *Value)
{
    ForPages([&](TVojCalendar &Page) { Page.MoonBitmap_ = Value; });
}

void TVojCalendarScroll::SetShowFG(bool Value)
{
    ForPages([&](TVojCalendar &Page) { Page.SetShowFG(Value); });
}

void TVojCalendarScroll::SetShowMoon(bool Value)
{
    ForPages([&](TVojCalendar &Page) { Page.SetShowMoon(Value); });
}

void TVojCalendarScroll::SetOnDaySelected(TNotifyEvent Value)
{
    FOnDaySelected = Value;
    ForPages([&](TVojCalendar &Page) { Page.OnDaySelected = Value; });
}

void TVojCalendarScroll::SetOnDrawDate(TOnDrawDateEvent Value)
{
    ForPages([&](TVojCalendar &Page) { Page.OnDrawDate = Value; });
}

void TVojCalendarScroll::SetOnDrawDateEx(TOnDrawDateExEvent Value)
{
    ForPages([&](TVojCalendar &Page) { Page.OnDrawDateEx = Value; });
}

template <typename F>
void TVojCalendarScroll::MonthStep(F Step)
{
    OnCurrent(Step);
    ShowUpdate(true);
    if (FOnDaySelected)
        FOnDaySelected(this);
}

// A step within the month only moves the selection.
template <typename F>
void TVojCalendarScroll::DayStep(F Step)
{
    OnCurrent(Step);
    if (VojDate().Month() != LastMonth)
        ShowUpdate(true);
    if (FOnDaySelected)
        FOnDaySelected(this);
}

void TVojCalendarScroll::Today()
{
    MonthStep([](TVojCustomCalendar &P) { P.Today(); });
}
void TVojCalendarScroll::IncYear()
{
    MonthStep([](TVojCustomCalendar &P) { P.IncYear(); });
}
void TVojCalendarScroll::DecYear()
{
    MonthStep([](TVojCustomCalendar &P) { P.DecYear(); });
}
void TVojCalendarScroll::IncMonth()
{
    MonthStep([](TVojCustomCalendar &P) { P.IncMonth(); });
}
void TVojCalendarScroll::DecMonth()
{
    MonthStep([](TVojCustomCalendar &P) { P.DecMonth(); });
}
void TVojCalendarScroll::IncDay()
{
    DayStep([](TVojCustomCalendar &P) { P.IncDay(); });
}
void TVojCalendarScroll::DecDay()
{
    DayStep([](TVojCustomCalendar &P) { P.DecDay(); });
}
void TVojCalendarScroll::IncHour()
{
    DayStep([](TVojCustomCalendar &P) { P.IncHour(); });
}
void TVojCalendarScroll::DecHour()
{
    DayStep([](TVojCustomCalendar &P) { P.DecHour(); });
}

// A tapped day of the previous or next month: slide there and mark it.
void TVojCalendarScroll::OutDaySelected(double OldDateTime, double NewDateTime)
{
    const double S = PageLength();
    const bool Back = NewDateTime < OldDateTime;
    Slide(Back ? S : -S, Back ? 1 : -1);
    CurrentPage()->VojDate->SetInputDateTime(NewDateTime);
    CurrentPage()->ShowUpdate();
    if (FOnDaySelected)
        FOnDaySelected(this);
}
