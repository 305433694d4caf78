#pragma once
// The Qi Men board: the nine palace cells on a 3 x 3 grid (south at the
// top and east on the left, or turned half round), the rotating elements
// over the outer palaces, and the optional ring of twelve branch boxes of
// an hour chart or a life chart around it.
#include "foundation/graphics/VojCanvas.h"

#include <QPoint>
#include <QRectF>
#include <array>

class TVojCMDJ;
class TVojSoft;

// The board cell (column, row) of palace 0..8; PosMode not 0 turns the
// board half round (north at the top, east on the right).
QPoint CMDJPalaceCell(int Palace, int PosMode);
// The ring of twelve boxes shows on hour charts with the six-ren ring
// switched on, and on life charts.
bool CMDJShowsRing(const TVojCMDJ &E);
// The twelve ring boxes (亥 first) in the strip RingWidth wide along the
// inside of Rect; they keep their places whatever PosMode says.
std::array<QRectF, 12> CMDJRingBoxes(const QRectF &Rect, double RingWidth);

// The board into Rect; with the ring the palaces take Rect less RingWidth
// on every side and the ring is outlined.
void DrawCMDJBoard(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, double RingWidth);
// The nine palaces, the outer palaces' rotating elements and the grid.
void DrawCMDJPalaces(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect);
// The twelve ring boxes: life palaces in a life chart, else the ring state
// the options and the ring counter choose (six-ren spirits and day
// officers, gold-formula spirits, or the twelve stages of one stem).
void DrawCMDJOuterRing(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, double RingWidth);
