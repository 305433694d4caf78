#pragma once
// The information blocks of the star chart's centre: the labelled lines of
// the whole chart (hint, name, birth-year pillar and nayin, bureau, life and
// body masters, the two dou palaces) and the same key values as compact
// vertical columns for narrow centres. Plain routines without state that
// read the natal engine's last chart.
#include "engines/fate/VojFateOp.h"
#include "foundation/graphics/VojCanvas.h"

#include <QRectF>

class TVojSoft;

// What DrawGvCenterInfo draws.
enum class TGvCenterMode { Rows = 0, HintAndRows = 1, Hint = 2 };

// Grid 19 x 6 (19 x 1 for the hint alone). BirHide leaves the name cell
// empty; GvMpType is the level whose hint is shown.
void DrawGvCenterInfo(const TVojSoft &Soft, bool BirHide, TCanvas &Canvas, const QRectF &Rect, TGvMpType GvMpType,
                      TGvCenterMode Mode);
// Four columns (five with the flow year) of a label over a value.
void DrawGvCenterColumns(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect);
