#pragma once
// The month calendar: 6 x 7 day cells under a weekday header, each with the
// solar day, optionally the day pillar and the moon, and the lunar day or
// the solar term that begins that day. The owner may draw the cells itself;
// a tapped day of another month is reported to it instead of being shown.
#include "charts/calendar/VojCalendarCells.h"
#include "charts/calendar/VojCalendarMonth.h"
#include "charts/calendar/VojCustomCalendar.h"
#include "charts/calendar/VojMoonStrip.h"

class TTextGrid;

// Draws a whole day cell in place of the calendar.
using TOnDrawDateEvent = std::function<void(QObject *Sender, TCanvas &Canvas, const QRectF &Rect1,
                                            const TVojDate &VojDate1, double Opacity1)>;
// Adds to a day cell after the calendar drew it, on the cell's grid.
using TOnDrawDateExEvent = std::function<void(QObject *Sender, TCanvas &Canvas, const TTextGrid &TextGrid1,
                                              const TVojDate &VojDate1, double Opacity1)>;
// A day of another month was selected (day numbers, the old one with its time).
using TOnOutDaySelectedEvent = std::function<void(QObject *Sender, double OldDateTime, double NewDateTime)>;

class TVojCalendar : public TVojCustomCalendar
{
    Q_OBJECT
public:
    explicit TVojCalendar(QWidget *AOwner = nullptr);
    ~TVojCalendar() override;

    bool ShowFG() const { return FShowFG; }
    void SetShowFG(bool Value);
    bool ShowMoon() const { return FShowMoon; }
    void SetShowMoon(bool Value);
    // Kept and redrawn; this calendar draws no reading.
    TShowCMDJType ShowCMDJType() const { return FShowCMDJType; }
    void SetShowCMDJType(TShowCMDJType Value);

    // Selects a day (at midnight). A day of the month last laid out moves
    // the selection; a day of another month goes to OnOutDaySelected, or
    // without it the calendar shows that month. Then OnDaySelected, unless a
    // strip drives the calendar or a swipe is moving.
    void SetSelectDateTime(double Value) override;

    void Today() override;
    void IncYear() override;
    void DecYear() override;
    void IncMonth() override;
    void DecMonth() override;
    void IncDay() override;
    void DecDay() override;
    void IncHour() override;
    void DecHour() override;

    QRectF GetDayRect(int i, double Scale) const { return Cells.DayRect(i, Scale); }

    TOnOutDaySelectedEvent OnOutDaySelected;
    TOnDrawDateEvent OnDrawDate;
    TOnDrawDateExEvent OnDrawDateEx;
    // The moon-phase strip (square frames, frame k the moon at k days); not
    // owned, may be null.
    const QImage *MoonBitmap_ = nullptr;

    int StartDayIndex = 0;
    QRectF WeekRect;
    TDayCells Cells;
    double FirstDateTime = 0;
    int NowMonth = 0;

protected:
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;
    void RepaintSelRectangle() override;
    void SelectAtPoint(float X, float Y) override;
    void AfterTap() override;
    void DoMouseLeave() override;

private:
    void UpdateFirstDateTime();
    void RefreshSelection();
    // After a day step: the selection moves within the month, else redraw.
    void AfterDayStep();
    void AfterStep();
    void DrawHeader(TCanvas &Canvas);
    void DrawFrame(TCanvas &Canvas, const QRectF &ARect);
    void DrawCell(QObject *Sender, TCanvas &Canvas, int i);
    void DrawBottomLine(TCanvas &Canvas, const TTextGrid &Grid, double Alpha);

    bool FShowFG = true;
    bool FShowMoon = false;
    TShowCMDJType FShowCMDJType = TShowCMDJType::None;
    // The date the paint walks over the 42 cells.
    std::unique_ptr<TVojDate> VojDate1;
    TMoonFrames MoonFrames;
};
