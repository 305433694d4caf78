#pragma once
// The colours of stems and branches by the natal colour mode, and the
// void-branch rings. They read the natal engine the core object hands out.
#include "foundation/graphics/VojCanvas.h"

#include <QRectF>

class TVojFate;

// The glyph colour of an element (Five 0..4) with its ten star (-1: none)
// by the options' colour mode: 0 helps or drains the day master, 1 the
// favour table, 2 the element, 3 the element's strength. With SyncTest and
// the pillar colouring switched off, and for values outside the tables,
// the result is Default.
TAlphaColor ElementColor(const TVojFate &Fate, int Five, int TenStar, bool SyncTest, TAlphaColor Default);
// The fill colour of a text coloured by element, also while the pillar
// colouring is off (black when no mode applies).
void SetElementFill(const TVojFate &Fate, TCanvas &Canvas, int Five, int TenStar);
// Rounded rings around a branch cell when the void-branch marks are on: a
// purple one for a year void, inside it a green one for a day void.
void DrawSpaceDieMark(const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect, int Branch);
// The rings themselves: Rect shrunk by the stroke thickness, corners of 0.2
// of its shorter side; the outer ring when Outer, then, 1.5 thicknesses
// further in when there was an outer one, the inner ring when Inner. The
// stroke colour is left changed.
void DrawVoidRings(TCanvas &Canvas, const QRectF &Rect, bool Outer, TAlphaColor OuterColor, bool Inner,
                   TAlphaColor InnerColor);
