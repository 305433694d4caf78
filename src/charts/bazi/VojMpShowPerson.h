#pragma once
// The headers that name a person (or a cast) above a chart: the natal
// header, the header of a person entered by four pillars, the star-palace
// headers in their birth and flow forms, and the header of the four-pillar
// cast. They read the natal engine and the person record of the core object.
#include "foundation/graphics/VojCanvas.h"

#include <QRectF>
#include <QString>

class TVojDate;
class TVojFate;
class TVojSoft;

// Rows of the natal person header: 4 with the nine-star row, else 3.
int PersonHeaderRows(bool ShowGBRow);
// The yin-yang and sex text of the person: the day-pillar prefix when the
// luck direction follows the day pillar, YinYang, then the sex.
QString PersonIYSexText(const TVojFate &Fate, const QString &YinYang);

// The natal person: the date rows on 16 columns with the sex and the name,
// or the pillar input header for a person entered by pillars; the mark.
void DrawPersonHeader(const TVojSoft &Soft, bool Hide, TCanvas &Canvas, const QRectF &Rect, bool ShowGBRow);
// A person entered by four pillars: zodiac, sex and name over the pillars.
void DrawFGInputHeader(const TVojSoft &Soft, bool Hide, TCanvas &Canvas, const QRectF &Rect);
// The star-palace header: Age below 0 the person's birth, Age 0 or more a
// flow date with that age. Wide adds the hour column.
void DrawGvDateHeader(const TVojSoft &Soft, bool ShowName, bool Hide, TCanvas &Canvas, const QRectF &Rect,
                      const TVojDate &Date, bool ShowIYDiff, int Age, bool Wide);
// The star-palace header of a person entered by pillars.
void DrawGvFGInputHeader(const TVojSoft &Soft, bool ShowName, bool Hide, TCanvas &Canvas, const QRectF &Rect);
// The four-pillar cast of the core object: its date rows with minutes and
// zone, the subject, the mark.
void DrawBgDivinHeader(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect);
