#pragma once
// The timeline cells of the four-pillar charts: the luck-period row, the
// general timeline pillar cell (luck period, flow year, month, the current
// flow pair) and its row form, the hour placeholder cell and the person's
// four pillars in cell form. Plain routines without state.
#include "calendar/date/VojDateTypes.h"
#include "foundation/graphics/VojCanvas.h"

#include <QRectF>
#include <QString>

class TVojDate;
class TVojFate;
class TVojSoft;

namespace MpFlowColor {
inline constexpr TAlphaColor NowPeriod = 0xFFFFFACD; // the current luck period
inline constexpr TAlphaColor Tomato = 0xFFFF6347;    // odd positions
inline constexpr TAlphaColor Brown = 0xFFA52A2A;     // even positions
} // namespace MpFlowColor

// The age colour of position I: tomato when odd, brown when even.
TAlphaColor AlternateAgeColor(int I);
// An age as a cell shows it: its whole number ("101", never "01").
QString LuckAgeText(int Age);

// The luck periods in a row (1..10, or the twelve decades of the star
// chart with UseFlowBig), the current one on a light yellow ground.
void DrawBigs(const TVojSoft &Soft, const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect, bool UseFlowBig,
              bool Fixed);
// One luck cell: age over stem over branch.
void DrawBigCell(const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect, int DayMaster, int Age, int TG, int DG,
                 TAlphaColor AgeColor);
// A timeline pillar with its optional caption, number, text and age rows
// above it (BigMode 0 flow pillar, 1 luck period, 2 luck period with its
// caption) and the side column chosen by LastTGStarShowType.
void DrawFlowPillar(const TVojSoft &Soft, const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect, int DayMaster,
                    const TPillar &Pillar, int DayLabel, int BigMode, bool FlowYearLabel, int Age, int Number,
                    const QString &Text1, const QString &Text2, TFontStyles PillarStyle, TFontStyles AgeStyle,
                    TAlphaColor NumberColor);
// The same pillar lying on its side (number or Text1 first), with its frame.
void DrawFlowPillarRow(const TVojSoft &Soft, const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect, int DayMaster,
                       const TPillar &Pillar, int Number, const QString &Text1, TFontStyles PillarStyle,
                       TAlphaColor NumberColor);
// "吉" over "時" where an unused birth hour stands.
void DrawGoodHourCell(TCanvas &Canvas, const QRectF &Rect, TFontStyles Style);
// The person's year to hour pillars as four timeline cells.
void DrawFlowPillars4(const TVojSoft &Soft, const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect);

// The number of rows above the pillar of a timeline cell.
int FlowPillarExtraRows(int BigMode, bool FlowYearLabel, int Age, int Number, const QString &Text1,
                        const QString &Text2);
