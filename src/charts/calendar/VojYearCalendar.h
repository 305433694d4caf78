#pragma once
// The year calendar: the twelve months of a year as small month grids (4 x 3
// in a wide control, 3 x 4 in a tall one). A tap selects a month or, when
// the owner listens for days, a day. The day numbers of a month come from a
// cache of month pictures shared by every year calendar.
#include "charts/calendar/VojCustomCalendar.h"

#include <array>

class TTextGrid;

// Called for each day and each month drawn: the grid, the cell's column X
// and row Y in it, the Julian day (midnight ends in .5) and the date.
using TOnDrawDayEvent = std::function<void(QObject *Sender, TCanvas &Canvas, const TTextGrid &TextGrid, double X,
                                           double Y, double JD, int Year, int Month, int Day)>;
using TOnDrawMonthEvent = std::function<void(QObject *Sender, TCanvas &Canvas, const TTextGrid &TextGrid, double X,
                                             double Y, double JD, int Year, int Month)>;

struct TOneDayData
{
    double Date = 0; // Julian day of the day
    QRectF SelRect;  // its cell in control coordinates, for hit tests
};

// The month pictures: day numbers of a month of n days (28 to 31) whose
// first day is in column c (0 to 6), transparent elsewhere. Empty until a
// year calendar draws such a month.
const QImage &MonthBitmap(int Days, int Column);
// Empties every month picture; the next paint renders them again.
void ClearMonthBitmaps();

class TVojYearCalendar : public TVojCustomCalendar
{
    Q_OBJECT
public:
    explicit TVojYearCalendar(QWidget *AOwner = nullptr);
    ~TVojYearCalendar() override;

    // Selects a day; after a tap OnMonthSelected (a whole month) or
    // OnDaySelected (a day) fires.
    void SetSelectDateTime(double Value) override;
    void IncYear() override;
    void DecYear() override;

    TNotifyEvent OnMonthSelected;
    TOnDrawDayEvent OnDrawDay;
    TOnDrawMonthEvent OnDrawMonth;

    // The month (1 to 12) under the finger, -1 none; DayIndex holds the day.
    int MonthIndex = -1;
    bool LeapYear = false;
    // One month block at the origin, in bitmap pixels; its pictures are
    // drawn at the size of the block less its 1 % border.
    QRectF BaseMonthRect;
    // The month blocks and days in control coordinates (index 0 unused).
    std::array<QRectF, 13> SelMonthRect;
    std::array<std::array<TOneDayData, 32>, 13> DayData;

protected:
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;
    void RepaintSelRectangle() override;
    void SelectAtPoint(float X, float Y) override;
    void AfterTap() override;
    void DoMouseLeave() override;

private:
    void DrawMonth(QObject *Sender, TCanvas &Canvas, int Month, const QRectF &K, const QRectF &L);
    const QImage &MonthPicture(int Days, int Column, const QSize &Size);
    void ClearSelection();
};
