#pragma once
// The gold-formula (金口訣) chart's body: the four positions from the human
// element on top down to the earth division, the spirits standing on each
// position, and the side column (voids, day or night cast, moving year,
// the querent's year pillar, month general). Plain routines that read the
// core object's gold-formula engine after its AccGold and keep no state.
#include "foundation/graphics/VojCanvas.h"

#include <QRectF>

class TVojSoft;

// Whether spirit Index of the "GoldSS" list bodes ill (drawn red).
bool GoldSpiritIsBad(int Index);

// The four positions: caption, pillar, spirit name, the use mark, element
// and strength. Upright texts on six columns when Rect is higher than wide,
// else horizontal texts on nine.
void DrawGoldBoard(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect);
// The spirits of each position, upright, one column each, on a 10 x 4
// grid; WithLabels puts the position captions in the first column.
void DrawGoldSpirits(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, bool WithLabels);
// The side column on 3 x 11 cells; BirHide hides the moving year, the age
// and the querent's year pillar.
void DrawGoldInfo(const TVojSoft &Soft, bool BirHide, TCanvas &Canvas, const QRectF &Rect);
