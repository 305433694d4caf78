// Drawing of the common sector band and of text sectors.
#include "controls/compass/VojCompassGrid.h"

#include "controls/compass/CompassGeometry.h"
#include "controls/compass/CompassTextLayout.h"
#include "foundation/graphics/VojCanvas.h"
#include "foundation/text/VojFuncMath.h"

#include <algorithm>

void TCustomCompassGrid::InitGrid(double StartAngle, double EndAngle, const QRectF &InRect1, const QRectF &OutRect1,
                                  double Scale1)
{
    const double b = BorderSpace();
    const TCompassInsets insets{Padding().left() + b, Padding().top() + b, Padding().right() + b,
                                Padding().bottom() + b};
    const TCompassAnchors anchors = CompassAnchors(StartAngle, EndAngle, InRect1, OutRect1, insets, Scale1);
    SrcDeg = anchors.Deg;
    SrcRect = anchors.Rect;
}

void TCustomCompassGrid::ShowGrid(TCanvas &Canvas1, double Angle1, const QRectF &InRect1, const QRectF &OutRect1,
                                  bool Show1, double Opacity1, double Scale1, bool)
{
    if (!Show1)
        return;
    const double start = Angle1 + DegStart(), end = Angle1 + DegEnd();
    InitGrid(start, end, InRect1, OutRect1, Scale1);
    if (Fill().Kind != TBrushKind::None) {
        QRectF in = InRect1, out = OutRect1;
        double d = 0;
        if (FullBorderSpace() != 0) {
            const double f = FullBorderSpace() * Scale1;
            d = GetArcAngle(OutRect1, f);
            in = GetInflatedRect(in, float(f));
            out = GetInflatedRect(out, float(-f));
        }
        ShowGridFull(Canvas1, start + d, end - d, in, out, &Fill(), nullptr, Opacity1);
    }
    // Only the start side: the end side is the next sector's start.
    if (IsVisible(Canvas1.Stroke()))
        Canvas1.DrawLine(GetCirclePoint(InRect1, start), GetCirclePoint(OutRect1, start), Opacity1);
    ShowGridV(Canvas1, start, end, InRect1, OutRect1, GridV(), Opacity1);
}

double TCustomCompassGrid::LineFit(TCanvas &, double, const QRectF &, const QRectF &, double)
{
    return 1;
}

double TCompassGrid::LineFit(TCanvas &Canvas1, double Angle1, const QRectF &InRect1, const QRectF &OutRect1,
                             double Scale1)
{
    InitGrid(Angle1 + DegStart(), Angle1 + DegEnd(), InRect1, OutRect1, Scale1);
    const TCompassAnchors src{SrcDeg, SrcRect};
    TCompassAnchors now;
    Canvas1.Save();
    TCompassTextLayout layout(Canvas1, src, now, Wrap(), 1, Scale1);
    double fit = 1;
    for (const auto &item : FItems)
        fit = std::min(fit, layout.LineFit(*item));
    Canvas1.Restore();
    return fit;
}

void TCompassGrid::ShowGrid(TCanvas &Canvas1, double Angle1, const QRectF &InRect1, const QRectF &OutRect1, bool Show1,
                            double Opacity1, double Scale1, bool ShowTextBorder)
{
    if (!Show1)
        return;
    TCustomCompassGrid::ShowGrid(Canvas1, Angle1, InRect1, OutRect1, Show1, Opacity1, Scale1, ShowTextBorder);
    const TCompassAnchors src{SrcDeg, SrcRect};
    TCompassAnchors now;
    Canvas1.Save();
    TCompassTextLayout layout(Canvas1, src, now, Wrap(), Opacity1, Scale1);
    layout.SetFontFit(FontFit);
    for (const auto &item : FItems)
        layout.Show(*item);
    Canvas1.Restore();
    NowDeg = now.Deg;
    NowRect = now.Rect;
}
