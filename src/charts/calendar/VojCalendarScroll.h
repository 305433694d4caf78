#pragma once
// The month strip: three month calendars (previous, current and next month)
// that follow a swipe and slide to the neighbouring month or back. A tap on
// a day of another month slides to that month and marks the day.
#include "charts/calendar/VojCalendar.h"
#include "charts/calendar/VojCalendarStrip.h"

#include <array>

class TVojCalendarScroll : public TVojCalendarStrip
{
    Q_OBJECT
public:
    explicit TVojCalendarScroll(QWidget *AOwner = nullptr);
    ~TVojCalendarScroll() override;

    TVojCalendar *Current() const { return static_cast<TVojCalendar *>(CurrentPage()); }
    void SetSelectDateTime(double Value);
    const QImage *MoonBitmap_() const { return Current()->MoonBitmap_; }
    void SetMoonBitmap_(const QImage *Value);
    bool ShowFG() const { return Current()->ShowFG(); }
    void SetShowFG(bool Value);
    bool ShowMoon() const { return Current()->ShowMoon(); }
    void SetShowMoon(bool Value);

    // Passed on to the three pages.
    void SetOnDaySelected(TNotifyEvent Value);
    void SetOnDrawDate(TOnDrawDateEvent Value);
    void SetOnDrawDateEx(TOnDrawDateExEvent Value);

    void Today();
    void IncYear();
    void DecYear();
    void IncMonth();
    void DecMonth();
    void IncDay();
    void DecDay();
    void IncHour();
    void DecHour();

    // The current page's month after the last layout.
    int LastMonth = 0;

protected:
    void DatePages() override;

private:
    template <typename F>
    void MonthStep(F Step);
    template <typename F>
    void DayStep(F Step);
    void OutDaySelected(double OldDateTime, double NewDateTime);
    template <typename F>
    void ForPages(F Set);

    std::array<TVojCalendar *, 3> VojCalendar{};
    TNotifyEvent FOnDaySelected;
};
