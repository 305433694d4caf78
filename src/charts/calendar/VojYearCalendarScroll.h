#pragma once
// The year strip: three year calendars (previous, current and next year)
// that follow a swipe and slide to the neighbouring year or back. The years
// run in a ring from 1 to 3000.
#include "charts/calendar/VojCalendarStrip.h"
#include "charts/calendar/VojYearCalendar.h"

#include <array>

class TVojYearCalendarScroll : public TVojCalendarStrip
{
    Q_OBJECT
public:
    explicit TVojYearCalendarScroll(QWidget *AOwner = nullptr);
    ~TVojYearCalendarScroll() override;

    static constexpr int FirstYear = 1, LastYearOfRing = 3000;
    // The years before and after Year in the ring.
    static int PrevYear(int Year) { return Year < 2 ? LastYearOfRing : Year - 1; }
    static int NextYear(int Year) { return Year >= LastYearOfRing ? FirstYear : Year + 1; }

    TVojYearCalendar *Current() const { return static_cast<TVojYearCalendar *>(CurrentPage()); }
    void SetSelectDateTime(double Value);

    // Passed on to the three pages.
    void SetOnDaySelected(TNotifyEvent Value);
    void SetOnMonthSelected(TNotifyEvent Value);
    void SetOnDrawDay(TOnDrawDayEvent Value);
    void SetOnDrawMonth(TOnDrawMonthEvent Value);

    void Today();
    void IncYear();
    void DecYear();
    // Empties the month pictures and lays the strip out again.
    void ResizeUpdate();

protected:
    void DatePages() override;

private:
    template <typename F>
    void YearStep(F Step);
    template <typename F>
    void ForPages(F Set);

    std::array<TVojYearCalendar *, 3> OneYearCalendar{};
};
