#pragma once
// The blocks of a plum-blossom cast: one hexagram with its two trigrams,
// the image texts of the primary, mutual and changed hexagrams, and the
// table of the body, use, mutual and changed trigrams with their elements
// and judgements. Plain routines; they keep no state.
#include "foundation/graphics/VojCanvas.h"

#include <QRectF>
#include <QString>

class TCustomVojDivin;
class TVojSoft;

// 4 x 6: Caption, the upper and lower trigram names and elements, their
// figures and the hexagram's name, figures and name in Color. Hexagram is
// a hexagram number 0..63; another number draws only the caption.
void DrawPlumHexagram(TCanvas &Canvas, const QRectF &Rect, int Hexagram, const QString &Caption, TAlphaColor Color);
// 1 x 3: the texts of the primary, mutual and changed hexagram.
void DrawPlumTexts(TCanvas &Canvas, const QRectF &Rect, const TCustomVojDivin &Plum);
// 5 x 5, the body on the right; only the grid lines unless Divin is the
// plum-blossom engine.
void DrawPlumTrigrams(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, const TCustomVojDivin &Divin);
