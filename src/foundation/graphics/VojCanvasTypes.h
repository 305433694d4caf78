#pragma once
// The drawing settings a canvas holds: font, fill brush and stroke brush.
// Colours are 32-bit ARGB values with alpha in the top byte.
#include <QFlags>
#include <QString>
#include <QtGlobal>

using TAlphaColor = quint32;

enum class TFontStyle : quint8 { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFontStyles)

// Sizes are in canvas units (pixels of the target at scale 1).
struct TCanvasFont
{
    QString Family;
    double Size = 12;
    TFontStyles Style;
    bool operator==(const TCanvasFont &) const = default;
};

enum class TBrushKind { None, Solid, Gradient, Bitmap, Resource };

struct TBrush
{
    TAlphaColor Color = 0xFF000000;
    TBrushKind Kind = TBrushKind::Solid;
    bool operator==(const TBrush &) const = default;
};

enum class TStrokeCap { Flat, Round };
enum class TStrokeDash { Solid, Dash, Dot, DashDot, DashDotDot, Custom };
enum class TStrokeJoin { Miter, Round, Bevel };

struct TStrokeBrush
{
    TBrushKind Kind = TBrushKind::Solid;
    TAlphaColor Color = 0xFF000000;
    double Thickness = 1;
    TStrokeCap Cap = TStrokeCap::Flat;
    TStrokeDash Dash = TStrokeDash::Solid;
    TStrokeJoin Join = TStrokeJoin::Miter;
    bool operator==(const TStrokeBrush &) const = default;
};

// Placement of text inside its rectangle, along one direction.
enum class TTextAlign { Center, Leading, Trailing };
