// Drawing of the trigram, Lo Shu and shape sectors.
#include "controls/compass/VojCompassGrid.h"

#include "controls/compass/CompassFigure.h"
#include "controls/compass/CompassGeometry.h"
#include "foundation/graphics/VojCanvas.h"
#include "foundation/text/VojFuncMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

TCompassFigureFrame FigureFrame(const TCustomCompassGrid &Grid)
{
    return {Grid.SrcRect[0], Grid.SrcRect[4], Grid.SrcRect[6], Grid.SrcDeg[0], Grid.SrcDeg[1], Grid.SrcDeg[2]};
}

// The three rows of a trigram, outer first, with the offset of each line's
// inner edge from its row circle: lines of thickness T, the outer and inner
// ones G inside the band from their rows.
void DrawTrigram(TCanvas &Canvas, const TCompassFigureFrame &F, int Number, double T, double G, double Free, double Gap,
                 const TCompassFigurePens &Pens)
{
    const QRectF rows[3] = {F.C0, F.C1, F.C2};
    const double u[3] = {-T / 2 - G, -T / 2, G - T / 2};
    for (int l = 0; l < 3; ++l)
        DrawTrigramLine(Canvas, {rows[l], u[l], T, F.A0 + Free, F.A2 - Free, F.A1, Gap}, TrigramLineSolid(Number, l),
                        Pens);
}

// Stroke thickness times Scale for one drawing, put back afterwards.
class TScaledStroke
{
public:
    TScaledStroke(TStrokeBrush &Stroke, double Scale) : stroke(Stroke), old(Stroke.Thickness)
    {
        stroke.Thickness *= Scale;
    }
    ~TScaledStroke() { stroke.Thickness = old; }
    TScaledStroke(const TScaledStroke &) = delete;
    TScaledStroke &operator=(const TScaledStroke &) = delete;

private:
    TStrokeBrush &stroke;
    double old;
};

// The trigram of each shape direction, north first and then clockwise.
constexpr int shapeTrigram[8] = {0, 4, 3, 2, 1, 5, 6, 7};

QPainterPath Polygon(std::initializer_list<QPointF> Points)
{
    QPainterPath path;
    for (const QPointF &p : Points) {
        if (path.elementCount() == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

// A triangle on the arc of Base from A0 to A2 with its apex at Apex.
QPainterPath ArcTriangle(const TCompassFigureFrame &F, const QRectF &Base, const QPointF &Apex)
{
    QPainterPath path;
    AddCompassArc(path, Base, CompassSpan(F.A0, F.A2), true, false);
    path.lineTo(Apex);
    path.closeSubpath();
    return path;
}

QPainterPath ShapeCircle(const TCompassFigureFrame &F, double W)
{
    double span = FloatMod(F.A2, 360) - FloatMod(F.A0, 360);
    if (span < 0)
        span += 360;
    const double halfArc = F.C1.width() / 2 * std::numbers::pi / 180 * span / 2;
    const double r = std::min(W / 2, halfArc);
    QPainterPath path;
    path.addEllipse(GetCirclePoint(F.C1, F.A1), r, r);
    return path;
}

// The closed outline of a shape that is one polygon; empty for the others.
QPainterPath ShapePath(TShapeType Shape, const TCompassFigureFrame &F, double W)
{
    const auto p = [](const QRectF &C, double a) { return GetCirclePoint(C, a); };
    const QRectF c1Out = GetInflatedRect(F.C1, float(W / 4)), c1In = GetInflatedRect(F.C1, float(-W / 4));
    switch (Shape) {
    case TShapeType::Triangle_100_Out: return ArcTriangle(F, F.C2, p(F.C0, F.A1));
    case TShapeType::Triangle_75_Out: return ArcTriangle(F, F.C2, p(c1Out, F.A1));
    case TShapeType::Triangle_50_Out: return ArcTriangle(F, F.C2, p(F.C1, F.A1));
    case TShapeType::Triangle_25_Out: return ArcTriangle(F, F.C2, p(c1In, F.A1));
    case TShapeType::Triangle_100_In: return ArcTriangle(F, F.C0, p(F.C2, F.A1));
    case TShapeType::Triangle_75_In: return ArcTriangle(F, F.C0, p(c1In, F.A1));
    case TShapeType::Triangle_50_In: return ArcTriangle(F, F.C0, p(F.C1, F.A1));
    case TShapeType::Triangle_25_In: return ArcTriangle(F, F.C0, p(c1Out, F.A1));
    case TShapeType::TriangleLeft: return Polygon({p(F.C0, F.A2), p(F.C2, F.A2), p(F.C1, F.A0)});
    case TShapeType::TriangleRight: return Polygon({p(F.C0, F.A0), p(F.C2, F.A0), p(F.C1, F.A2)});
    case TShapeType::Circle: return ShapeCircle(F, W);
    case TShapeType::Rhombus: return Polygon({p(F.C0, F.A1), p(F.C1, F.A0), p(F.C2, F.A1), p(F.C1, F.A2)});
    case TShapeType::Triangle2H: return Polygon({p(F.C0, F.A0), p(F.C2, F.A0), p(F.C0, F.A2), p(F.C2, F.A2)});
    case TShapeType::Triangle2V: return Polygon({p(F.C0, F.A0), p(F.C0, F.A2), p(F.C2, F.A0), p(F.C2, F.A2)});
    default: return {};
    }
}

void DrawShapeLines(TCanvas &Canvas, TShapeType Shape, const TCompassFigureFrame &F, double W,
                    const TCompassFigurePens &Pens)
{
    const double t = W / 7, g = t / 0.7;
    const double x = GetArcAngle(F.C0, 1.2 * t);
    const int s = int(Shape);
    if (s >= int(TShapeType::Divin0) && s <= int(TShapeType::Divin7)) {
        DrawTrigram(Canvas, F, shapeTrigram[s - int(TShapeType::Divin0)], t, g, x, x, Pens);
        return;
    }
    // IY<position><line>: position 0 outer row, 1 middle, 2 inner row.
    const int k = s - int(TShapeType::IY00);
    const int position = k / 2;
    const QRectF rows[3] = {F.C0, F.C1, F.C2};
    const double u[3] = {-g - t / 2, -t / 2, g - t / 2};
    DrawTrigramLine(Canvas, {rows[position], u[position], t, F.A0 + x, F.A2 - x, F.A1, x}, k % 2 == 1, Pens);
}

int ShapeLoShuNumber(TShapeType Shape)
{
    constexpr int numbers[8] = {1, 2, 3, 4, 6, 7, 8, 9};
    return numbers[int(Shape) - int(TShapeType::LS1)];
}

} // namespace

void TCompassGridDivin::ShowGrid(TCanvas &Canvas1, double Angle1, const QRectF &InRect1, const QRectF &OutRect1,
                                 bool Show1, double Opacity1, double Scale1, bool ShowTextBorder)
{
    if (!Show1)
        return;
    TCustomCompassGrid::ShowGrid(Canvas1, Angle1, InRect1, OutRect1, Show1, Opacity1, Scale1, ShowTextBorder);
    const double h = DivinSize() * Scale1;
    // g goes negative when three lines are thicker than the ring; nothing
    // is clamped, the lines then overlap.
    const double g = (OutRect1.right() - InRect1.right() - 3 * h) / 3;
    const TScaledStroke pen(DivinStroke(), Scale1);
    const TCompassFigureFrame frame = FigureFrame(*this);
    DrawTrigram(Canvas1, frame, Divin(), h, g, DivinLRAngle(), DivinSpaceAngle(),
                {DivinFill(), DivinStroke(), Opacity1});
}

void TCompassGridLS::ShowGrid(TCanvas &Canvas1, double Angle1, const QRectF &InRect1, const QRectF &OutRect1,
                              bool Show1, double Opacity1, double Scale1, bool ShowTextBorder)
{
    if (!Show1)
        return;
    TCustomCompassGrid::ShowGrid(Canvas1, Angle1, InRect1, OutRect1, Show1, Opacity1, Scale1, ShowTextBorder);
    const TScaledStroke pen(LSLLineStroke(), Scale1);
    DrawLoShu(Canvas1, FigureFrame(*this), LoShuNumber(LS()), LSDotSize() * Scale1,
              {LSDotFill(), LSLLineStroke(), Opacity1});
}

void TCompassGridShape::ShowGrid(TCanvas &Canvas1, double Angle1, const QRectF &InRect1, const QRectF &OutRect1,
                                 bool Show1, double Opacity1, double Scale1, bool ShowTextBorder)
{
    if (!Show1)
        return;
    TCustomCompassGrid::ShowGrid(Canvas1, Angle1, InRect1, OutRect1, Show1, Opacity1, Scale1, ShowTextBorder);
    const TShapeType shape = ShapeType();
    if (shape == TShapeType::None)
        return;
    const TCompassFigureFrame frame = FigureFrame(*this);
    const double w = std::abs(SrcRect[1].left() - SrcRect[7].left());
    const TScaledStroke pen(ShapeStroke(), Scale1);
    const TCompassFigurePens pens{ShapeFill(), ShapeStroke(), Opacity1};
    if (shape >= TShapeType::LS1) {
        DrawLoShu(Canvas1, frame, ShapeLoShuNumber(shape), w / 6, pens);
    } else if ((shape >= TShapeType::Divin0 && shape <= TShapeType::Divin7) || shape >= TShapeType::IY00) {
        DrawShapeLines(Canvas1, shape, frame, w, pens);
    } else {
        const QPainterPath path = ShapePath(shape, frame, w);
        Canvas1.Save();
        Canvas1.Fill() = ShapeFill();
        if (IsVisible(ShapeFill()))
            Canvas1.FillPath(path, Opacity1);
        Canvas1.Stroke() = ShapeStroke();
        if (IsVisible(ShapeStroke()))
            Canvas1.DrawPath(path, Opacity1);
        Canvas1.Restore();
    }
}
