#include "controls/compass/CompassCentreDraw.h"

#include "foundation/graphics/VojCanvas.h"
#include "foundation/text/VojFuncMath.h"

#include <QPainterPath>

namespace {

// The fixed inset of the taiji and the stitch line from the disc's edge.
constexpr float centreInset = 5;

QPointF PointAt(const QRectF &R, double Angle)
{
    return GetCirclePoint(R, FloatMod(Angle, 360));
}

QRectF SquareAround(const QPointF &C, double HalfSide)
{
    return QRectF(C.x() - HalfSide, C.y() - HalfSide, 2 * HalfSide, 2 * HalfSide);
}

// A filled disc in the colour of a stroke.
void FillDisc(TCanvas &Canvas, const QPointF &C, double Radius, const TStrokeBrush &Stroke, double Opacity)
{
    QPainterPath disc;
    disc.addEllipse(C, Radius, Radius);
    Canvas.Fill() = TBrush{Stroke.Color, Stroke.Kind};
    Canvas.FillPath(disc, Opacity);
}

// Points of the circle in R at Angle + 10 k for k from First to Last.
void AddArcSteps(QPainterPath &Path, const QRectF &R, double Angle, int First, int Last)
{
    const int step = First <= Last ? 1 : -1;
    for (int k = First;; k += step) {
        Path.lineTo(PointAt(R, Angle + 10 * k));
        if (k == Last)
            break;
    }
}

void DrawTaiji(TCanvas &Canvas, const TCompassCentre &C)
{
    const bool mirror = C.Mode == TCenterMode::TG1;
    const QRectF r = GetInflatedRect(C.Disc, -centreInset);
    const double big = r.width() / 4, small = r.width() / 16;
    const double a = C.PlateAngle + C.AngleAdj;
    const QRectF r2 = GetInflatedRect(r, float(-big));
    QPointF p1 = PointAt(r2, a), p2 = PointAt(r2, a + 180);
    // The outer half, then the two small half circles of the S curve.
    QPainterPath fish;
    fish.moveTo(PointAt(r, a));
    AddArcSteps(fish, r, a, 1, 18);
    AddArcSteps(fish, SquareAround(p1, big), a, 18, mirror ? 36 : 0);
    AddArcSteps(fish, SquareAround(p2, big), a, 18, mirror ? 0 : 36);
    fish.closeSubpath();
    if (mirror)
        std::swap(p1, p2);
    // The eye inside the fish is cut out, the other eye filled.
    fish.addEllipse(p2, small, small);
    Canvas.Fill() = TBrush{C.TGStroke.Color, C.TGStroke.Kind};
    Canvas.FillPath(fish, C.Opacity);
    FillDisc(Canvas, p1, small, C.TGStroke, C.Opacity);
    QPainterPath rim;
    rim.addEllipse(r);
    Canvas.Stroke() = C.TGStroke;
    Canvas.DrawPath(rim, C.Opacity);
}

void DrawStitch(TCanvas &Canvas, const TCompassCentre &C)
{
    Canvas.Stroke() = C.StitchStroke;
    if (C.StitchAngleAdj < 0) {
        Canvas.DrawLine(PointAt(C.Disc, 0), PointAt(C.Disc, 180), C.Opacity);
    } else {
        const QRectF r = GetInflatedRect(C.Disc, -centreInset);
        const double a = C.PlateAngle + C.StitchAngleAdj;
        Canvas.DrawLine(PointAt(r, a), PointAt(r, a + 180), C.Opacity);
    }
    const QRectF dots = GetInflatedRect(C.Disc, float(-C.StitchDotAdj));
    for (double a : {190.0, 170.0})
        FillDisc(Canvas, PointAt(dots, C.PlateAngle + a), C.StitchDotStroke.Thickness, C.StitchDotStroke, C.Opacity);
}

} // namespace

void DrawCompassCentre(TCanvas &Canvas, const TCompassCentre &Centre)
{
    Canvas.Save();
    switch (Centre.Mode) {
    case TCenterMode::CenterPoint:
        FillDisc(Canvas, Centre.Disc.center(), Centre.PointStroke.Thickness, Centre.PointStroke, Centre.Opacity);
        break;
    case TCenterMode::TG0:
    case TCenterMode::TG1: DrawTaiji(Canvas, Centre); break;
    case TCenterMode::Stitch: DrawStitch(Canvas, Centre); break;
    default: break;
    }
    Canvas.Restore();
}
