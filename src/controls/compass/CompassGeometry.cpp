#include "controls/compass/CompassGeometry.h"

#include "foundation/graphics/VojCanvas.h"
#include "foundation/text/VojFuncMath.h"

#include <cmath>

TCompassAnchors CompassAnchors(double StartAngle, double EndAngle, const QRectF &InRect, const QRectF &OutRect,
                               const TCompassInsets &Insets, double Scale)
{
    TCompassAnchors a;
    const QRectF outer = GetInflatedRect(OutRect, float(-Insets.Top * Scale));
    const QRectF middle = GetInflatedRect(InRect, float((OutRect.width() - InRect.width()) / 4));
    const QRectF inner = GetInflatedRect(InRect, float(Insets.Bottom * Scale));
    // The middle angle is a full turn further than the arithmetic middle; it
    // only ever enters sines, cosines and remainders.
    const double start = StartAngle + GetArcAngle(outer, Insets.Left * Scale);
    const double middleAngle = StartAngle + ((EndAngle - StartAngle) / 2 + 360);
    const double end = EndAngle - GetArcAngle(outer, Insets.Right * Scale);
    const QRectF rows[3] = {outer, middle, inner};
    const double columns[3] = {start, middleAngle, end};
    for (int i = 0; i < 9; ++i) {
        a.Rect[i] = rows[i / 3];
        a.Deg[i] = columns[i % 3];
    }
    return a;
}

TCompassSpan CompassSpan(double StartAngle, double EndAngle)
{
    TCompassSpan s;
    // A border that is no number (or an arc on a ring of no width, which
    // spans infinitely many degrees) gives no band rather than a step count
    // past every int.
    if (!std::isfinite(StartAngle) || !std::isfinite(EndAngle))
        return s;
    s.From = FloatMod(StartAngle, 360);
    s.To = FloatMod(EndAngle, 360);
    if (s.From > s.To)
        s.To += 360;
    s.Steps = int(std::trunc(s.To - s.From));
    return s;
}

void AddCompassArc(QPainterPath &Path, const QRectF &R, const TCompassSpan &Span, bool Move, bool Reverse)
{
    const double first = Reverse ? Span.To : Span.From;
    const double last = Reverse ? Span.From : Span.To;
    const double step = Reverse ? -1 : 1;
    if (Move)
        Path.moveTo(GetCirclePoint(R, first));
    else
        Path.lineTo(GetCirclePoint(R, first));
    for (int i = 0; i <= Span.Steps; ++i)
        Path.lineTo(GetCirclePoint(R, first + step * i));
    Path.lineTo(GetCirclePoint(R, last));
}

QPainterPath CompassBandPath(double StartAngle, double EndAngle, const QRectF &InRect, const QRectF &OutRect)
{
    QPainterPath path;
    const TCompassSpan span = CompassSpan(StartAngle, EndAngle);
    if (span.From == span.To)
        return path; // a full turn (or none) encloses nothing
    AddCompassArc(path, OutRect, span, true, false);
    AddCompassArc(path, InRect, span, false, true);
    path.closeSubpath();
    return path;
}

void ShowGridFull(TCanvas &Canvas, double StartAngle, double EndAngle, const QRectF &InRect, const QRectF &OutRect,
                  const TBrush *Fill, const TStrokeBrush *Stroke, double Opacity)
{
    const QPainterPath path = CompassBandPath(StartAngle, EndAngle, InRect, OutRect);
    if (path.isEmpty())
        return;
    Canvas.Save();
    if (Fill && IsVisible(*Fill)) {
        Canvas.Fill() = *Fill;
        Canvas.FillPath(path, Opacity);
    }
    if (Stroke && IsVisible(*Stroke)) {
        Canvas.Stroke() = *Stroke;
        Canvas.DrawPath(path, Opacity);
    }
    Canvas.Restore();
}

void ShowGridV(TCanvas &Canvas, double StartAngle, double EndAngle, const QRectF &InRect, const QRectF &OutRect,
               int GridV, double Opacity)
{
    const TCompassSpan span = CompassSpan(StartAngle, EndAngle);
    if (GridV < 2 || span.From == span.To || !IsVisible(Canvas.Stroke()))
        return;
    const double step = (OutRect.right() - InRect.right()) / GridV;
    QRectF circle = InRect;
    for (int k = 1; k < GridV; ++k) {
        circle = GetInflatedRect(circle, float(step));
        QPainterPath arc;
        AddCompassArc(arc, circle, span, true, false);
        Canvas.DrawPath(arc, Opacity);
    }
}

bool IsVisible(const TBrush &Brush)
{
    return Brush.Kind != TBrushKind::None && (Brush.Color >> 24) != 0;
}

bool IsVisible(const TStrokeBrush &Stroke)
{
    return Stroke.Kind != TBrushKind::None && (Stroke.Color >> 24) != 0;
}
