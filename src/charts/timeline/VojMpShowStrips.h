#pragma once
// The detail strips under the pillars of the timeline chart, in running
// text that wraps inside its cell: the spirits of each pillar, the
// twelve-stage and void information of each pillar, and the hints on the
// combinations and clashes among the stems and branches.
#include "foundation/graphics/VojCanvas.h"

#include <QRectF>
#include <QStringList>

class TPillar;
class TVojFate;
class TVojSoft;

void DrawPillarGods(const TVojSoft &Soft, const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect, double FontSize);
void DrawPillarStages(const TVojSoft &Soft, const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect, double FontSize);
// Recomputes the engine's hint texts with the flow pillars (either may be
// null) before drawing them.
void DrawFGHints(TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect, const TPillar *BigPP, const TPillar *YearPP,
                 double FontSize);

// The spirit names of row Row of the engine's spirit table, in order: the
// user's own text when the engine shows it, else the switched-on spirits.
QStringList PillarGodNames(const TVojFate &Fate, int Row);
