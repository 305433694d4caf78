#pragma once
// The pillar columns of the four-pillar charts: one pillar as a column, the
// hour placeholder, the four- and five-pillar sets, and the compact
// stem-and-branch table. They take the natal engine beside the core object;
// the sets also come in a form that reads the core object's own engine.
#include "calendar/date/VojDateTypes.h"
#include "foundation/graphics/VojCanvas.h"

#include <QRectF>
#include <QString>

class TVojDate;
class TVojFate;
class TVojSoft;

// The Tai Xuan numbers of a stem (0..9) and a branch (0..11); 0 outside.
int TaiXuanStem(int Stem);
int TaiXuanBranch(int Branch);
// DayMas when set, else BgTG when set, else the day stem of Date.
int EffectiveDayMaster(const TVojFate &Fate, const TVojDate &Date);

// One pillar of Date as a column: ten star, stem, branch, side texts by the
// settings' side modes, hidden stems with their ten stars. With WithHeader
// the pillar comes from P5 with its root-to-fruit caption and yin-yang mark.
void DrawPillar(const TVojSoft &Soft, const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect, const TVojDate &Date,
                int Index, bool IsDay, bool WithHeader);
// The same pillar as a row of Lead + 12 columns (ten star, stem, branch,
// hidden stems); callers pass Lead 2.
void DrawPillarRow(const TVojSoft &Soft, const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect,
                   const TVojDate &Date, int Index, bool IsDay, int Lead);
// "吉" over "時" (beside it in the row form) where the hour pillar stands
// when the birth hour is not used.
void DrawGoodHourPillar(TCanvas &Canvas, const QRectF &Rect);
void DrawGoodHourRow(TCanvas &Canvas, const QRectF &Rect);
// The person's year to hour pillars (Pillars5: and the life pillar, with headers).
void DrawPillars4(const TVojSoft &Soft, const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect);
void DrawPillars5(const TVojSoft &Soft, const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect);
// The person's year to hour pillars as four rows, the year on top.
void DrawPillarRows4(const TVojSoft &Soft, const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect);
// The same three sets of the core object's own natal engine.
void DrawPillars4(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect);
void DrawPillars5(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect);
void DrawPillarRows4(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect);
// Title, labels, stems and branches of four pillars, optionally with the
// year's nayin element, on Background.
void DrawFGTable(const TVojSoft &Soft, const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect,
                 const TPillar4 &Pillars, const QString &Title, TAlphaColor TitleColor, bool ShowLabels,
                 bool ZodiacYearLabel, bool ShowNayin, TAlphaColor Background);
// The current person's birth pillars captioned with the four-pillar
// module's name: the person block beside a cast chart.
void DrawPersonFGTable(const TVojSoft &Soft, const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect);
