#pragma once
// The six-line table of a hexagram cast: for each line from the top, its
// animal, relation, self and other marks, the line figure and the attached
// branch and stem, beside it the changed hexagram and the hidden spirits.
// Plain routines over the engine's results; they keep no state.
#include "foundation/graphics/VojCanvas.h"

#include <QRectF>

class TCustomVojDivin;
class TVojSoft;

// 13 x 14 cells. AsmDivinShowType picks what stands under each attached
// branch (0 element, 1 season strength, 2 stage by the day, 3 clashes and
// punishments with the other lines, else nothing); ChgDivinShowType 1 and
// FstDivinShowType 1 show the changed lines and hidden spirits of every
// line, 0 only of the moving lines and of lines that carry a hidden spirit.
void DrawDivinMain(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, const TCustomVojDivin &Divin,
                   int AsmDivinShowType, int ChgDivinShowType, int FstDivinShowType);

// One line figure in blue: 0 yin (two bars), 1 yang (one bar), 2 moving
// yin (a cross), 3 moving yang (a ring); nothing for another kind.
void DrawDivinLine(TCanvas &Canvas, const QRectF &Rect, int Kind);
