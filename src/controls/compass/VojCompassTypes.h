#pragma once
// Enumerations and small value types of the luopan compass: its rings,
// sectors, centre figure, guide lines and drags. Angles are degrees,
// 0 at the top of the drawing and growing clockwise; lengths are compass
// units, multiplied by the compass scale at drawing time.
#include "foundation/graphics/VojTypes.h"

#include <QPointF>

// The kind recorded with a ring (its drawing does not depend on it).
enum class TCompassLayerType { Normal, Divin, LS, Degree, Shape };

// Figures of a shape sector; the ordinals are stored in compass files.
enum class TShapeType {
    None,
    Divin0,
    Divin1,
    Divin2,
    Divin3,
    Divin4,
    Divin5,
    Divin6,
    Divin7,
    Triangle_100_Out,
    Triangle_75_Out,
    Triangle_50_Out,
    Triangle_25_Out,
    Triangle_100_In,
    Triangle_75_In,
    Triangle_50_In,
    Triangle_25_In,
    TriangleLeft,
    TriangleRight,
    Circle,
    Rhombus,
    Triangle2H,
    Triangle2V,
    IY00,
    IY01,
    IY10,
    IY11,
    IY20,
    IY21,
    LS1,
    LS2,
    LS3,
    LS4,
    LS6,
    LS7,
    LS8,
    LS9
};
constexpr int ShapeTypeCount = int(TShapeType::LS9) + 1;

// What the centre disc shows. The ordinals are stored in compass files.
enum class TCenterMode { None, CenterPoint, TG0, TG1, Stitch, Text, Custom };
constexpr int CenterModeCount = int(TCenterMode::Custom) + 1;

// A guide line turning with the plate, or the needle fixed on the screen.
enum class TGuideLineType { Normal, Needle };
// The end of a guide line that carries its arrow head.
enum class TGuideLineArrowType { InSide, OutSide };

// What a drag moves: the plate, the cross hair or one guide line
// (GuideLine0 + k moves line k).
enum class TCompassDragType {
    Compass,
    Cross,
    GuideLine0,
    GuideLine1,
    GuideLine2,
    GuideLine3,
    GuideLine4,
    GuideLine5,
    GuideLine6,
    GuideLine7,
    GuideLine8
};

// Pointer shapes as the compass files store them: 0 the default arrow,
// -22 the four-way "size all" cross that marks rings one can drag.
using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crSizeAll = -22;

// Horizontal (X) and vertical (Y) stretch of characters.
using TFontScale = QPointF;

// Color with its alpha multiplied by Opacity (cut to a whole step: 255 at
// 0.7 gives 178).
inline TAlphaColor MakeColor(TAlphaColor Color, double Opacity)
{
    const double a = double(Color >> 24) * Opacity;
    const quint32 alpha = a <= 0 ? 0 : a >= 255 ? 255 : quint32(a);
    return (Color & 0x00FFFFFF) | (alpha << 24);
}
