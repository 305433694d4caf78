#pragma once
// Display enumerations shared by many drawings and screens, and the text
// forms in which fonts, fill brushes and stroke brushes are stored in
// compass files and passed to and from scripts. Three older forms are only
// read (compass files of earlier versions).
#include "foundation/graphics/VojCanvasTypes.h"

// Anchor of a text inside a rectangle.
enum class TShowPosition {
    None,
    LeftTop,
    Top,
    RightTop,
    LeftCenter,
    Center,
    RightCenter,
    LeftBottom,
    Bottom,
    RightBottom
};
// Horizontal lines or vertical columns.
enum class TShowVH { Horz, Vert };
// Text on a compass ring faces the centre or the outside.
enum class TShowIO { ShowIn, ShowOut };

// None and LeftTop give 0, Top 1, ... RightBottom 8.
int ShowPositionToIndex(TShowPosition P);

// A finite decimal written with "." (the form of every file and style
// text), whatever the user's locale; Value is left alone when false.
bool TryReadDecimal(const QString &Text, double &Value);

// Style letters "B", "I", "U", "S" in this order; the reader takes every
// such letter in either case and ignores the rest.
QString FontStyleToStr(TFontStyles Style);
TFontStyles StrToFontStyle(const QString &S);

// Current forms. A text with another number of items leaves the object
// untouched; an unknown colour name throws EColorConvertError (and changes
// nothing).
QString FontToStr(const TCanvasFont &Font); // 'Family',12.00,BU
void StrToFont(const QString &S, TCanvasFont &Font, double DefaultSize);
QString BrushToStr(const TBrush &Brush); // Red,1
void StrToBrush(const QString &S, TBrush &Brush);
QString StrokeToStr(const TStrokeBrush &Stroke); // 1.00,Red,0,0,0,1
void StrToStroke(const QString &S, TStrokeBrush &Stroke);

// Older forms, read only. OldStrToFont answers the font's colour (opaque
// black for a text of the wrong shape).
TAlphaColor OldStrToFont(const QString &S, TCanvasFont &Font, double Factor);
void OldStrToBrush(const QString &S, TBrush &Brush, bool WhiteIsNone);
void OldStrToStroke(const QString &S, TStrokeBrush &Stroke);
