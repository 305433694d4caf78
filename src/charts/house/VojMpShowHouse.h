#pragma once
// The feng-shui house chart blocks: the ring of the 24 mountains around a
// three-by-three board, and the palaces of the eight-mansion, flying-star
// and purple-white grids. They draw the house engine's current results
// (after AccHouse) and change nothing.
//
// Directions are 0..7 = N, NE, E, SE, S, SW, W, NW and 8 the centre. On the
// unturned board north lies at the bottom middle and east on the left.
#include "foundation/graphics/VojCanvas.h"

#include <array>

class TVojSoft;

using THouseSeat24Rects = std::array<QRectF, 26>;

// The box of every mountain (by its index in the mountain list) in a ring of
// width RingWidth along the inside of Rect, turned with the seat when the
// board follows the seat; [24] and [25] are the two mark places, which do
// not turn.
void GetHouseSeat24Rects(const TVojSoft &Soft, const QRectF &Rect, THouseSeat24Rects &Rects, double RingWidth);
// The ring of the 24 mountains (30 x ScreenScale wide) with the seat and
// facing mountains boxed and the chart mark at its two places.
void DrawHouseSeat24Ring(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, TAlphaColor BackColor);

// The boards. A background of 0 leaves every fill out.
void DrawHouseBJBoard(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, TAlphaColor BackColor);
void DrawHouseSKBoard(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, bool Full, TAlphaColor BackColor);
void DrawHouseGBBoard(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, bool Full, TAlphaColor BackColor);

// One palace of direction Dir (0..7; the flying-star and purple-white
// palaces also take the centre, 8).
void DrawHouseBJPalace(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, int Dir, TAlphaColor BoxColor);
void DrawHouseBJCenter(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, TAlphaColor BackColor);
void DrawHouseSKPalace(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, int Dir, bool Full);
void DrawHouseGBPalace(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, int Dir, bool Full);

// The board cell (column, row) of ring position r (0..7, 8 the centre):
// north at the bottom middle, east on the left, south at the top.
struct THouseCell
{
    int Column = 1, Row = 1;
};
THouseCell HouseBoardCell(int Position);
// The direction drawn at ring position r: r plus the seat's direction when
// the board follows the seat (the centre stays 8).
int HouseBoardDirection(const TVojSoft &Soft, int Position);
