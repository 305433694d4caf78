// Drawing of whole rings: the sectors of a ring with the focus highlight,
// and the degree scale.
#include "controls/compass/VojCompassLayer.h"

#include "controls/compass/CompassGeometry.h"
#include "foundation/encoding/VojNumberText.h"
#include "foundation/graphics/VojCanvas.h"
#include "foundation/text/VojFunc.h"
#include "foundation/text/VojFuncMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Whether a sector of a ring turned by AngleAdj lies under an arm of the
// focus cross: it spans the focus direction or one of the three other arms,
// or starts on the focus direction.
bool UnderFocus(double AngleAdj, const TCustomCompassGrid &Grid, double FocusAngle)
{
    const double m = FloatMod(AngleAdj + 360 - FocusAngle + Grid.DegStart(), 360);
    const double t = FloatMod(360 - FocusAngle + AngleAdj + Grid.DegEnd(), 360);
    return (m >= t && t != 0) || m == 0 || (m <= 90 && 90 < t) || (m <= 180 && 180 < t) || (m <= 270 && 270 < t);
}

} // namespace

bool TCompassLayer::Focused(const TCustomCompassGrid &Grid, double FocusAngle) const
{
    return FocusShow() && UnderFocus(AngleAdj(), Grid, FocusAngle);
}

void TCompassLayer::ShowLayer(TCanvas &Canvas1, double ShowAngle, double FocusAngle, bool Show1, double Opacity1,
                              double Scale1, bool ShowTextBorder)
{
    if (!Show1)
        return;
    const double angle = AngleAdj() + ShowAngle;
    // All labels of a ring shrink alike, so that the ring reads as one scale.
    double fit = 1;
    for (const auto &grid : FGrids)
        fit = std::min(fit, grid->LineFit(Canvas1, angle, InRect, OutRect, Scale1));
    for (const auto &grid : FGrids) {
        grid->FontFit = fit;
        grid->ShowGrid(Canvas1, angle, InRect, OutRect, true, Opacity1, Scale1, ShowTextBorder);
        if (!Focused(*grid, FocusAngle))
            continue;
        // Drawn again over a translucent focus band, content on top.
        const TBrush own = grid->Fill();
        grid->SetFill(FocusFill());
        grid->ShowGrid(Canvas1, angle, InRect, OutRect, true, Opacity1, Scale1, ShowTextBorder);
        grid->SetFill(own);
    }
    TCustomCompassLayer::ShowLayer(Canvas1, ShowAngle, FocusAngle, Show1, Opacity1, Scale1, ShowTextBorder);
}

namespace {

// One kind of tick: its pen (thickness at drawing scale) and the square its
// outer or inner end lies on; off when its length is 0 or its pen has no kind.
struct TTick
{
    TStrokeBrush Pen;
    QRectF End;
    bool On = false;
};

TTick MakeTick(const TStrokeBrush &Stroke, double Length, const QRectF &Base, bool Inward, double Scale)
{
    TTick tick;
    tick.Pen = Stroke;
    tick.Pen.Thickness *= Scale;
    tick.End = GetInflatedRect(Base, float(Inward ? -Length * Scale : Length * Scale));
    tick.On = Length != 0 && IsVisible(Stroke);
    return tick;
}

void DrawTick(TCanvas &Canvas, const TTick &Tick, const QRectF &Base, double Angle, double Opacity)
{
    if (!Tick.On)
        return;
    Canvas.Stroke() = Tick.Pen;
    Canvas.DrawLine(GetCirclePoint(Base, Angle), GetCirclePoint(Tick.End, Angle), Opacity);
}

} // namespace

void TCompassLayerDeg::ShowLayer(TCanvas &Canvas1, double ShowAngle, double FocusAngle, bool Show1, double Opacity1,
                                 double Scale1, bool ShowTextBorder)
{
    if (!Show1)
        return;
    const bool inward = ShowIO() == TShowIO::ShowOut;
    const QRectF base = inward ? OutRect : InRect;
    const TTick t05 = MakeTick(Stroke05(), DegLength05(), base, inward, Scale1);
    const TTick t1 = MakeTick(Stroke1(), DegLength1(), base, inward, Scale1);
    const TTick t5 = MakeTick(Stroke5(), DegLength5(), base, inward, Scale1);
    const TTick t10 = MakeTick(Stroke10(), DegLength10(), base, inward, Scale1);
    Canvas1.Save();
    for (int p = 0; p < 360; ++p) {
        const double a = p + ShowAngle;
        DrawTick(Canvas1, p % 10 == 0 ? t10 : p % 5 == 0 ? t5 : t1, base, a, Opacity1);
        DrawTick(Canvas1, t05, base, a + 0.5, Opacity1);
    }
    const TTick extra = MakeTick(StrokeAdd(), DegLengthAdd(), base, inward, Scale1);
    if (!LineAdd().isEmpty()) {
        // Extra lines follow the ring's own turn too and are measured from
        // the opposite side.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        for (const QString &part : SplitCommaList(LineAdd(), false)) {
            const double v = StrToFloatDef(part, nan);
            if (!std::isnan(v))
                DrawTick(Canvas1, extra, base, ShowAngle + v + 180 + AngleAdj(), Opacity1);
        }
    }
    Canvas1.Restore();
    TCustomCompassLayer::ShowLayer(Canvas1, ShowAngle, FocusAngle, Show1, Opacity1, Scale1, ShowTextBorder);
}
