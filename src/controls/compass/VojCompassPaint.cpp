// What the compass puts on the screen: the ring plate (centre figure and
// rings), and around and above it the face disc or photo, the base plate,
// the selection outlines, the drag tint, the guide lines, the needle and the
// cross hair.
#include "controls/compass/VojCompass.h"

#include "controls/compass/CompassCentreDraw.h"
#include "foundation/graphics/VojChartDraw.h"
#include "foundation/text/VojFuncMath.h"

#include <QLabel>
#include <QPainterPath>
#include <algorithm>

namespace {

QPointF PointAt(const QRectF &R, double Angle)
{
    return GetCirclePoint(R, FloatMod(Angle, 360));
}

TStrokeBrush Scaled(const TStrokeBrush &Stroke, double Scale)
{
    TStrokeBrush s = Stroke;
    s.Thickness *= Scale;
    return s;
}

bool Drawable(const TStrokeBrush &Stroke)
{
    return Stroke.Kind != TBrushKind::None && Stroke.Color != 0;
}

void OutlineCircle(TCanvas &Canvas, const QRectF &R, const TStrokeBrush &Stroke, double Opacity)
{
    QPainterPath path;
    path.addEllipse(R);
    Canvas.Stroke() = Stroke;
    Canvas.DrawPath(path, Opacity);
}

// The band between two circles (the path of both; the even-odd rule leaves
// the inner disc open).
QPainterPath Annulus(const QRectF &Outer, const QRectF &Inner)
{
    QPainterPath path;
    path.addEllipse(Outer);
    path.addEllipse(Inner);
    return path;
}

// The largest rectangle of the picture's shape centred in R.
QRectF FitInto(const QSizeF &Picture, const QRectF &R)
{
    if (Picture.isEmpty())
        return R;
    const double k = std::min(R.width() / Picture.width(), R.height() / Picture.height());
    const QSizeF s = Picture * k;
    return QRectF(R.center().x() - s.width() / 2, R.center().y() - s.height() / 2, s.width(), s.height());
}

// Canvas matrix turned clockwise by Angle degrees about C.
QTransform TurnedAbout(const QTransform &Old, const QPointF &C, double Angle)
{
    return QTransform::fromTranslate(-C.x(), -C.y()) * QTransform().rotate(Angle) *
           QTransform::fromTranslate(C.x(), C.y()) * Old;
}

} // namespace

void TVojCompass::DrawCompass(TCanvas &Canvas1, double Angle1)
{
    const double plate = 360 - Angle1;
    Canvas1.Save();
    DrawPlateBase(Canvas1, plate);
    for (int i = 0; i <= LayerShowAll; ++i)
        DrawRing(Canvas1, i, plate);
    Canvas1.Restore();
}

void TVojCompass::DrawPlateBase(TCanvas &Canvas1, double Plate)
{
    if (LayerShowAll >= 0 && FCenterSize > 0)
        DrawCompassCentre(Canvas1, PlateCentre(Plate));
    // Every circle first, so that no ring's content is covered by the
    // circle of the ring after it. Hidden rings keep their circles.
    for (int i = 0; i <= LayerShowAll; ++i) {
        const TCustomCompassLayer &layer = *FLayer[size_t(i)];
        if (layer.Size() <= 0)
            continue;
        if (Drawable(layer.InStroke()))
            OutlineCircle(Canvas1, layer.InRect, Scaled(layer.InStroke(), CompassScale), FLayerOpacity);
        if (Drawable(layer.OutStroke()))
            OutlineCircle(Canvas1, layer.OutRect, Scaled(layer.OutStroke(), CompassScale), FLayerOpacity);
    }
}

TCompassCentre TVojCompass::PlateCentre(double Plate) const
{
    return {FCenterMode,
            FLayer[0]->InRect,
            Plate,
            Scaled(FCenterPointStroke, CompassScale),
            Scaled(FCenterTGStroke, CompassScale),
            Scaled(FCenterStitchStroke, CompassScale),
            Scaled(FCenterStitchDotStroke, CompassScale),
            FCenterStitchDotAdj * CompassScale,
            FCenterStitchAngleAdj,
            FCenterAngleAdj,
            FLayerOpacity};
}

bool TVojCompass::RingShown(int i) const
{
    const TCustomCompassLayer &layer = *FLayer[size_t(i)];
    return layer.Show() && (!Draging || layer.DragShow());
}

double TVojCompass::RingTurn(int i, double Plate) const
{
    return FLayer[size_t(i)]->CanRotate() ? Plate : 0;
}

void TVojCompass::DrawRing(TCanvas &Canvas1, int i, double Plate)
{
    TCustomCompassLayer &layer = *FLayer[size_t(i)];
    Canvas1.Stroke() = Scaled(layer.LineStroke(), CompassScale);
    layer.ShowLayer(Canvas1, RingTurn(i, Plate), FocusAngle, RingShown(i), FLayerOpacity, CompassScale, false);
}

void TVojCompass::DoPaintCanvas(QObject *, TCanvas &Canvas, const QRectF &ARect)
{
    if (LayerShowAll < 0)
        return;
    Canvas.Save();
    const QRectF disc = GetInflatedRect(FLayer[size_t(LayerShowAll)]->OutRect, float(FOutLayerSize));
    const double turn = FloatMod(360 - FAngle, 360);
    if (!BackgroundBitmap || BackgroundBitmap->isNull()) {
        QPainterPath face;
        face.addEllipse(disc);
        Canvas.Fill() = TBrush{FColor, TBrushKind::Solid};
        Canvas.FillPath(face, 1);
    } else {
        const QTransform old = Canvas.Matrix();
        Canvas.SetMatrix(TurnedAbout(old, ARect.center(), turn));
        Canvas.DrawImage(*BackgroundBitmap, QRectF(BackgroundBitmap->rect()), FitInto(BackgroundBitmap->size(), ARect),
                         FBackgroundOpacity);
        Canvas.SetMatrix(old);
    }
    if (FBoardSize > 0 && FBoardColor != 0) {
        QPainterPath board;
        board.addRoundedRect(ARect, FOutLayerSize, FOutLayerSize);
        board.addEllipse(disc);
        Canvas.Fill() = TBrush{FBoardColor, TBrushKind::Solid};
        Canvas.FillPath(board, 1);
    }
    if (UseBitmap())
        DrawPicture(Canvas, ARect, turn);
    else
        DrawCompass(Canvas, FAngle);
    PlaceCentre(Canvas);
    Canvas.Restore();
    DrawSelected(Canvas);
    DrawCanDragLayout(Canvas);
    DrawCrossGuide(Canvas, ARect, FAngle);
}

void TVojCompass::DrawPicture(TCanvas &Canvas, const QRectF &ARect, double Turn)
{
    if (CompassImage.isNull())
        return;
    // The unturned plate, fitted into the control and turned about its centre.
    const QTransform old = Canvas.Matrix();
    Canvas.SetMatrix(TurnedAbout(old, ARect.center(), Turn));
    Canvas.DrawImage(CompassImage, QRectF(CompassImage.rect()), FitInto(CompassImage.size(), ARect), 1);
    Canvas.SetMatrix(old);
}

void TVojCompass::PlaceCentre(TCanvas &Canvas)
{
    if (FCenterMode != TCenterMode::Text && FCenterMode != TCenterMode::Custom)
        return;
    CenterText->setVisible(FCenterMode == TCenterMode::Text);
    const QRectF disc = FLayer[0]->InRect;
    const QRectF r = GetInflatedRect(disc, float(disc.width() * CenterTextTag));
    if (FCenterMode == TCenterMode::Text) {
        if (CenterText->geometry() != r.toAlignedRect())
            CenterText->setGeometry(r.toAlignedRect());
    } else if (OnCenterDraw) {
        OnCenterDraw(this, Canvas, r);
    }
}

void TVojCompass::DrawSelected(TCanvas &Canvas1)
{
    Canvas1.Save();
    const TStrokeBrush pen = Scaled(FSelectStroke, CompassScale);
    for (int i = 0; i <= LayerShowAll; ++i) {
        const TCustomCompassLayer &layer = *FLayer[size_t(i)];
        if (layer.Size() <= 0 || !layer.Selected)
            continue;
        OutlineCircle(Canvas1, layer.InRect, pen, FLayerOpacity * 0.5);
        OutlineCircle(Canvas1, layer.OutRect, pen, FLayerOpacity * 0.5);
    }
    Canvas1.Restore();
}

void TVojCompass::DrawCanDragLayout(TCanvas &Canvas1)
{
    if (!MouseMoveLayer || MouseMoveLayer->Cursor() != crSizeAll)
        return;
    Canvas1.Save();
    Canvas1.Fill() = TBrush{0xFFFF0000, TBrushKind::Solid};
    Canvas1.FillPath(Annulus(MouseMoveLayer->OutRect, MouseMoveLayer->InRect), FLayerOpacity * 0.1);
    Canvas1.Restore();
}

void TVojCompass::DrawCrossGuide(TCanvas &Canvas1, const QRectF &, double Angle1)
{
    if (LayerShowAll < 0)
        return;
    Canvas1.Save();
    const double plate = 360 - Angle1;
    if (FGuideVisible)
        for (int i = 0; i < FGuideLines.Count(); ++i)
            DrawGuideLine(Canvas1, *FGuideLines[i], plate);
    if (FShowCross)
        DrawCross(Canvas1);
    Canvas1.Restore();
}

void TVojCompass::DrawGuideLine(TCanvas &Canvas, const TGuideLineItem &Line, double Plate)
{
    if (!Line.Show() || Line.Stroke().Kind == TBrushKind::None)
        return;
    const TStrokeBrush pen = Scaled(Line.Stroke(), CompassScale);
    Canvas.Stroke() = pen;
    if (Line.GuideLineType == TGuideLineType::Needle) {
        // Fixed on the screen, inside the centre disc.
        const QRectF disc = FLayer[0]->InRect;
        Canvas.DrawLine(PointAt(disc, Line.Angle()), PointAt(disc, Line.Angle() + 180), 1);
        return;
    }
    const QRectF outer = FLayer[size_t(LayerShowAll)]->OutRect;
    const QRectF e = GetInflatedRect(outer, float(outer.width() * Line.ArrowAdjPos()));
    const double a = Line.Angle() + Plate;
    const QPointF p1 = PointAt(e, a), p2 = PointAt(e, a + 180);
    if (FArrowSize > 0) {
        const double s = FArrowSize * CompassScale;
        const QRectF e2 = GetInflatedRect(e, float(-s));
        const TBrush head{pen.Color, TBrushKind::Solid};
        if (Line.GuideLineArrowType == TGuideLineArrowType::InSide) {
            DrawArrow(Canvas, p1, p2, s, s / 2, false, 1, &head, pen);
            Canvas.DrawLine(p1, PointAt(e2, a + 180), 1);
        } else {
            const QPointF q = PointAt(e2, a);
            DrawArrow(Canvas, q, p1, s, s / 2, false, 1, &head, pen);
            Canvas.DrawLine(p2, q, 1);
        }
    } else {
        Canvas.DrawLine(p1, p2, 1);
    }
    if (Line.Cross())
        Canvas.DrawLine(PointAt(e, a + 90), PointAt(e, a + 270), 1);
}

void TVojCompass::DrawCross(TCanvas &Canvas)
{
    const QRectF outer = FLayer[size_t(LayerShowAll)]->OutRect;
    const TStrokeBrush pen = Scaled(FCrossStroke, CompassScale);
    Canvas.Stroke() = pen;
    Canvas.DrawLine(PointAt(outer, FCrossAngle), PointAt(outer, FCrossAngle + 180), 1);
    if (FCrossArrowSize > 0) {
        // An open head at the cross hair's first end.
        const QRectF e = GetInflatedRect(outer, float(outer.width() * FCrossArrowAdjPos));
        const double s = FCrossArrowSize * CompassScale;
        DrawArrow(Canvas, PointAt(e, FCrossAngle + 180), PointAt(e, FCrossAngle), s, s / 2, false, 1, nullptr, pen);
        Canvas.Stroke() = pen;
    }
    Canvas.DrawLine(PointAt(outer, FCrossAngle + 90), PointAt(outer, FCrossAngle + 270), 1);
}
