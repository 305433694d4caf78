#pragma once
// The six-ren (大六壬) chart's blocks: the main block with the earth-king
// note, the three transmissions, the four lessons and the heaven plate
// (on the eight-by-eight board or on the square twelve-palace board); the
// table of the spirits that matter for one kind of question; and the side
// panel (voids, month general, day or night cast, layout number, year data).
// Plain routines that read the core object's six-ren engine after its
// AccSixz and keep no state.
#include "foundation/graphics/VojCanvas.h"

#include <QRectF>
#include <QString>
#include <span>

class TVojSoft;

inline constexpr int SixzSSItemCount = 24;
// The spirits ("SixzSS" indexes) of question kind Item (0..23) in display
// order; SixzSSHeading marks the heading row. Empty for another Item.
inline constexpr int SixzSSHeading = 9999;
std::span<const int> SixzSSItemEntries(int Item);

// Hidden-stem code of a transmission as drawn: the stem under 100, else the
// mark of a void branch (100..199) or of one over a void (200 and above).
QString SixzTrans3HideText(int Code);

// Void rings of branch Branch in Rect: green for the day's void, inside it
// dark orange for the hour's.
void DrawSixzVoidMark(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, int Branch);
// The three transmissions on 4 x 3 cells: relative, hidden stem, branch, general.
void DrawSixzTrans3(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect);
// The four lessons on 4 columns, the first on the right; a row of hidden
// stems when the options show them.
void DrawSixzClass4(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect);
// The heaven plate on the eight-by-eight board with the cast's class in the middle.
void DrawSixzPlate8(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect);
// The heaven plate on the square board of twelve palaces, each with its
// general, hidden stem, heaven branch and earth branch.
void DrawSixzPlate4(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect);
// The main block on 8 x 15 cells.
void DrawSixzBoard(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect);
// The spirits of question kind Item with their branches, one row each.
void DrawSixzSpirits(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, int Item);
// The side panel on 2 x 17 cells; HideBirth hides the querent's year data.
void DrawSixzInfo(const TVojSoft &Soft, bool HideBirth, TCanvas &Canvas, const QRectF &Rect);
