#pragma once
// The date headers of the charts and the four-pillar row: plain routines
// that draw one block into a rectangle of a canvas and keep no state.
#include "calendar/date/VojDateTypes.h"
#include "foundation/graphics/VojCanvas.h"

#include <QRectF>
#include <QString>

class TSysOp;
class TTextGrid;
class TVojDate;
class TVojSoft;

// Label columns of the year, month, day and hour labels of a date header.
inline constexpr int DateLabelColumn[4] = {4, 7, 10, 13};

// Where a header puts the lunar date, as cell blocks: in words (year,
// month, day) or in numbers (leap mark, year, month, day).
struct TLunarDateCells
{
    QRectF WordYear, WordMonth, WordDay;
    QRectF Leap, Year, Month, Day;
};
// The lunar date in brown: in words when the settings ask for it (fitted,
// never larger than the labels' size Label), else in numbers.
void DrawLunarDate(const TSysOp &Op, const TTextGrid &Grid, TCanvas &Canvas, const TVojDate &Date, double Label,
                   const TLunarDateCells &Cells);

// Rows of a date header: 4 with the nine-star row, or with the zone row
// when a corrected clock is in force; else 3.
int BirHeaderRows(const TVojDate &Date, bool ShowGBRow, bool ShowZoneRow);

// The date rows of a header: era captions, solar year and zodiac animal,
// the lunar date in brown, the solar date in blue (a corrected clock time
// in red and underlined), the nine stars or the zone line. Hide shows only
// the hidden-record caption.
void DrawBirHeader(const TVojSoft &Soft, bool Hide, TCanvas &Canvas, const QRectF &Rect, const TVojDate &Date,
                   bool ShowGBRow, bool ShowZoneRow, bool HourUnknown, int Cols, bool ShowMinute, bool DrawFrame);
// The date header of a cast: the date rows on 14 columns, the weekday and the mark.
void DrawDateHeader(const TVojSoft &Soft, bool Hide, TCanvas &Canvas, const QRectF &Rect, const TVojDate &Date,
                    bool ShowGBRow, bool ShowZoneRow);
// The four pillars as four columns (year at the right unless ShowFGOrder
// is 1), the day stem red and bold; with ShowGB the nine-star numerals and
// the flying-star figures.
void DrawFGRow(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, const TPillar4 &Pillars, bool ShowGB);
// One framed line with the subject of a cast.
void DrawSubjectLine(TCanvas &Canvas, const QRectF &Rect, const QString &Text);
// One centred, word-wrapped text.
void DrawWrapText(TCanvas &Canvas, const QRectF &Rect, const QString &Text, TAlphaColor Color, float Size);
