#pragma once
// The figures of figure sectors, drawn on the anchors of a sector: trigram
// lines as bands along the row circles, and the Lo Shu numbers as dots
// joined by lines.
#include "foundation/graphics/VojCanvasTypes.h"

#include <QRectF>

class TCanvas;

// The circles and angles a figure is placed on: the outer row (C0), middle
// (C1) and inner row (C2) circles, and the start (A0), middle (A1) and end
// (A2) column angles of a sector.
struct TCompassFigureFrame
{
    QRectF C0, C1, C2;
    double A0 = 0, A1 = 0, A2 = 0;
    // Half the angle from the start column to the middle.
    double Quarter() const;
};

// The pens a figure is drawn with: every band and dot is filled with Fill,
// every band and the dots' joining path outlined with Stroke.
struct TCompassFigurePens
{
    const TBrush &Fill;
    const TStrokeBrush &Stroke;
    double Opacity;
};

// One trigram line as a band of thickness T whose inner edge lies U beyond
// the circle Row: solid from From to To, or broken with a gap of Gap degrees
// centred on Middle.
struct TCompassLine
{
    QRectF Row;
    double U = 0, T = 0;
    double From = 0, To = 0, Middle = 0, Gap = 0;
};
void DrawTrigramLine(TCanvas &Canvas, const TCompassLine &Line, bool Solid, const TCompassFigurePens &Pens);

// The lines of trigram Number (0 Kun .. 7 Gen): 1 solid, 0 broken, for the
// line position 0 (bottom, drawn on the outer row), 1 (middle), 2 (top).
bool TrigramLineSolid(int Number, int Position);

// Lo Shu Number (1-9, not 5) drawn as dots of diameter Dot, joined by the
// path of its pattern; other numbers draw nothing. Answers whether it drew.
bool DrawLoShu(TCanvas &Canvas, const TCompassFigureFrame &Frame, int Number, double Dot,
               const TCompassFigurePens &Pens);
