#pragma once
// Marked-up text runs: one line of text with FONT (FACE, SIZE, COLOR), B, I
// and U tags, fitted and aligned in a rectangle like plain cell text.
#include "foundation/graphics/VojCanvas.h"

class THtmlParser;

// Draws Str as marked-up runs in R. FontScale below 0 fits the text to R
// (scaled by its magnitude); 0 or above multiplies the canvas font size.
// The canvas font size returns to what it was; family, style and fill keep
// what the last tag left.
void DrawHtmlText(TCanvas &Canvas, const QRectF &R, const QString &Str, TTextAlign TextAlign, TTextAlign VTextAlign,
                  double FontScale, double Opacity);

// Applies item Index of the tokenizer's list to the canvas font and fill
// when it is a tag (SavedFont and SavedFill are the base that "/FONT" and a
// FONT without SIZE return to); false when the item is not a tag. Unknown
// tags are consumed (true). An index outside the list throws std::out_of_range.
bool ApplyMarkupTag(TCanvas &Canvas, const TCanvasFont &SavedFont, const TBrush &SavedFill, const THtmlParser &Parser,
                    int Index, double FontScale);
