#include "controls/compass/CompassFigure.h"

#include "calendar/stems/VojFateTables.h"
#include "controls/compass/CompassGeometry.h"
#include "foundation/graphics/VojCanvas.h"
#include "foundation/text/VojFuncMath.h"

#include <vector>

double TCompassFigureFrame::Quarter() const
{
    return FloatMod(A1 - A0, 360) / 2;
}

bool TrigramLineSolid(int Number, int Position)
{
    if (Number < 0 || Number > 7 || Position < 0 || Position > 2)
        return false;
    // The table lists each trigram's lines from the top.
    return VojFateTables::TrigramLines[Number * 3 + 2 - Position] == 1;
}

void DrawTrigramLine(TCanvas &Canvas, const TCompassLine &Line, bool Solid, const TCompassFigurePens &Pens)
{
    const QRectF in = GetInflatedRect(Line.Row, float(Line.U));
    const QRectF out = GetInflatedRect(Line.Row, float(Line.U + Line.T));
    if (Solid) {
        ShowGridFull(Canvas, Line.From, Line.To, in, out, &Pens.Fill, &Pens.Stroke, Pens.Opacity);
        return;
    }
    ShowGridFull(Canvas, Line.From, Line.Middle - Line.Gap / 2, in, out, &Pens.Fill, &Pens.Stroke, Pens.Opacity);
    ShowGridFull(Canvas, Line.Middle + Line.Gap / 2, Line.To, in, out, &Pens.Fill, &Pens.Stroke, Pens.Opacity);
}

namespace {

// Builds the joining path of a Lo Shu figure while its dots are laid down.
class TLoShuPath
{
public:
    explicit TLoShuPath(double Dot) : dot(Dot) {}

    void Move(const QPointF &P) { path.moveTo(P); }
    void Line(const QPointF &P) { path.lineTo(P); }
    void DotMove(const QPointF &P)
    {
        dots.push_back(P);
        Move(P);
    }
    void DotLine(const QPointF &P)
    {
        dots.push_back(P);
        Line(P);
    }

    // The dots first, then the lines over them.
    void Draw(TCanvas &Canvas, const TCompassFigurePens &Pens) const
    {
        Canvas.Save();
        Canvas.Fill() = Pens.Fill;
        if (IsVisible(Pens.Fill))
            for (const QPointF &p : dots) {
                QPainterPath disc;
                disc.addEllipse(p, dot / 2, dot / 2);
                Canvas.FillPath(disc, Pens.Opacity);
            }
        Canvas.Stroke() = Pens.Stroke;
        if (path.elementCount() > 0 && IsVisible(Pens.Stroke))
            Canvas.DrawPath(path, Pens.Opacity);
        Canvas.Restore();
    }

private:
    double dot;
    std::vector<QPointF> dots;
    QPainterPath path;
};

void BuildLoShu(TLoShuPath &L, const TCompassFigureFrame &F, int Number, double Dot)
{
    const double q = F.Quarter(), a0 = F.A0, a1 = F.A1;
    const QRectF co = GetInflatedRect(F.C0, float(-Dot)), ci = GetInflatedRect(F.C2, float(Dot));
    const auto mid = [&](double a) { return GetCirclePoint(F.C1, a); };
    const auto out = [&](double a) { return GetCirclePoint(co, a); };
    const auto in = [&](double a) { return GetCirclePoint(ci, a); };
    switch (Number) {
    case 1:
        L.Move(mid(a0 + q));
        L.DotLine(mid(a1));
        L.Line(mid(a1 + q));
        break;
    case 2:
        L.DotMove(mid(a0 + q));
        L.DotLine(mid(a1 + q));
        break;
    case 3:
        L.DotMove(out(a0 + q));
        L.DotLine(in(a1));
        L.DotLine(out(a1 + q));
        break;
    case 4: {
        const QPointF w = mid(a0 + q);
        L.DotMove(w);
        L.DotLine(out(a1));
        L.DotLine(mid(a1 + q));
        L.DotLine(in(a1));
        L.Line(w);
        break;
    }
    case 6: {
        const QPointF w = mid(a1 - q / 2), a = mid(a1 + q / 2);
        L.DotMove(mid(a0 + q));
        L.DotLine(w);
        L.DotLine(out(a1));
        L.DotLine(a);
        L.DotMove(mid(a1 + q));
        L.Line(a);
        L.DotLine(in(a1));
        L.Line(w);
        break;
    }
    case 7: {
        const QPointF w = mid(a0 + q), a = mid(a1);
        L.DotMove(w);
        L.DotLine(out(a1 - q / 2));
        L.DotLine(a);
        L.DotLine(out(a1 + q / 2));
        L.DotLine(mid(a1 + q));
        L.DotLine(in(a1 + q / 2));
        L.Line(a);
        L.DotLine(in(a1 - q / 2));
        L.Line(w);
        break;
    }
    case 8:
    case 9: {
        const double e = GetArcAngle(F.C1, Dot);
        const QPointF w = mid(a0 + q - e), a = mid(a1 - e), b = mid(a1 + e);
        L.DotMove(w);
        L.DotLine(out(a1 - q / 2 - e));
        L.DotLine(a);
        if (Number == 9)
            L.DotLine(mid(a1));
        L.DotLine(b);
        L.DotLine(out(a1 + q / 2 + e));
        L.DotLine(mid(a1 + q + e));
        L.DotLine(in(a1 + q / 2 + e));
        L.Line(b);
        L.Move(a);
        L.DotLine(in(a1 - q / 2 - e));
        L.Line(w);
        break;
    }
    default: break;
    }
}

} // namespace

bool DrawLoShu(TCanvas &Canvas, const TCompassFigureFrame &Frame, int Number, double Dot,
               const TCompassFigurePens &Pens)
{
    if (Number < 1 || Number > 9 || Number == 5)
        return false;
    TLoShuPath path(Dot);
    BuildLoShu(path, Frame, Number, Dot);
    path.Draw(Canvas, Pens);
    return true;
}
