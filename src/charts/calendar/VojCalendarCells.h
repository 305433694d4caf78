#pragma once
// What the calendars share about their grid of day cells: where a cell lies,
// which cell a point falls in, which cell the first of a month takes, and
// the text of a lunar day.
#include "controls/paint/VojControl.h"
#include "foundation/graphics/VojCanvasTypes.h"

#include <QRectF>
#include <QString>
#include <optional>

class TVojDate;

// A colour with its alpha multiplied by Alpha (truncated).
TAlphaColor FadeColor(TAlphaColor Color, double Alpha);

// The head of weekday Day (1 Sunday .. 7 Saturday) in the interface's
// language: "日" .. "六" in Chinese, "Sun" .. "Sat" in English.
QString WeekdayHead(int Day);

// The largest square centred in R.
QRectF CentredSquare(const QRectF &R);

// Six rows of seven cells of DayWidth x DayHeight from the top left of
// MonthRect (bitmap pixels).
struct TDayCells
{
    QRectF MonthRect;
    double DayWidth = 0, DayHeight = 0;

    void Layout(const QRectF &MonthRect1);
    // Cell i (0 to 41) at Scale (1: bitmap pixels, ScreenScale: control
    // coordinates); empty outside the grid.
    QRectF DayRect(int i, double Scale) const;
    // The cell under (X, Y) in control coordinates: none when the point
    // lies above or left of the grid, -1 when the grid has no size.
    std::optional<int> CellAt(double X, double Y, double Scale) const;
};

// The cell (0 to 6) of a month's first day, from its weekday (1 Sunday ...
// 7 Saturday) and the first weekday of a row (0 Sunday ... 6 Saturday).
inline int FirstDayCell(int Week, int StartOfWeek)
{
    return (Week - StartOfWeek + 13) % 7;
}

// The bottom line of a lunar day: on the first day of a month the month
// ("5月", a leap month "閏5"), else the day's name.
QString LunarDayText(const TVojDate &Date);

// A property setter's common step: stores Value and rebuilds Control's
// picture when it differs from Field; false when nothing changed.
template <typename T>
bool ChangeAndShow(TVojControl &Control, T &Field, const T &Value)
{
    if (Field == Value)
        return false;
    Field = Value;
    Control.ShowUpdate();
    return true;
}
