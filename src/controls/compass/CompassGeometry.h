#pragma once
// The shapes every sector of a compass ring is drawn from: the nine anchors
// of a sector, the annular band between two angles and two circles, and the
// arcs dividing a band radially. Circles are given by the square around
// them; angles are compass angles (degrees, 0 at the top, clockwise). Arcs
// are polygons with one vertex per whole degree.
#include "foundation/graphics/VojCanvasTypes.h"

#include <QPainterPath>
#include <QRectF>
#include <array>

class TCanvas;

// The anchors of a sector: a 3 x 3 grid of rows (outer inset circle, middle
// circle, inner inset circle) and columns (start side, middle, end side).
// Index = row * 3 + column.
struct TCompassAnchors
{
    std::array<double, 9> Deg{};
    std::array<QRectF, 9> Rect{};
};

// Insets of the anchors in compass units: Left at the start side and Right
// at the end side are arc lengths on the outer row circle, Top and Bottom
// are radial from the outer and inner circle.
struct TCompassInsets
{
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
};

TCompassAnchors CompassAnchors(double StartAngle, double EndAngle, const QRectF &InRect, const QRectF &OutRect,
                               const TCompassInsets &Insets, double Scale);

// The start and end of an arc with the end unwrapped past the start, and the
// number of whole degrees between them.
struct TCompassSpan
{
    double From = 0, To = 0;
    int Steps = 0;
};
TCompassSpan CompassSpan(double StartAngle, double EndAngle);

// Adds the arc of the circle in R from the span's start to its end to Path
// (a move to its first point when Move, else a line), backwards when Reverse.
void AddCompassArc(QPainterPath &Path, const QRectF &R, const TCompassSpan &Span, bool Move, bool Reverse);

// The closed band between the circles of InRect and OutRect from StartAngle
// clockwise to EndAngle; empty when both angles are the same direction.
QPainterPath CompassBandPath(double StartAngle, double EndAngle, const QRectF &InRect, const QRectF &OutRect);

// Fills the band with Fill and outlines it with Stroke; either may be null.
void ShowGridFull(TCanvas &Canvas, double StartAngle, double EndAngle, const QRectF &InRect, const QRectF &OutRect,
                  const TBrush *Fill, const TStrokeBrush *Stroke, double Opacity);

// GridV - 1 arcs dividing the band into GridV equal radial steps, drawn with
// the canvas's current stroke; nothing below 2 divisions or for a full circle.
void ShowGridV(TCanvas &Canvas, double StartAngle, double EndAngle, const QRectF &InRect, const QRectF &OutRect,
               int GridV, double Opacity);

// A brush or stroke that would put nothing on the canvas.
bool IsVisible(const TBrush &Brush);
bool IsVisible(const TStrokeBrush &Stroke);
