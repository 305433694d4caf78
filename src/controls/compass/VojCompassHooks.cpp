// The compass's drawing and pointer operations in their plain form: the
// ring plate as its rings' circles and their own drawing, the face disc and
// the turned picture, and pointer handlers that only forward Qt's events.
// The full compass drawing (centre figures, base plate, guide lines, cross
// hair) and the drag handling replace these.
#include "controls/compass/VojCompass.h"

#include "foundation/graphics/VojChartDraw.h"
#include "foundation/text/VojFuncMath.h"

#include <QMouseEvent>
#include <QPainterPath>

namespace {

void OutlineCircle(TCanvas &Canvas, const QRectF &R, const TStrokeBrush &Stroke, double Scale, double Opacity)
{
    if (Stroke.Kind == TBrushKind::None || Stroke.Color == 0)
        return;
    Canvas.Stroke() = Stroke;
    Canvas.Stroke().Thickness = Stroke.Thickness * Scale;
    QPainterPath path;
    path.addEllipse(R);
    Canvas.DrawPath(path, Opacity);
}

} // namespace

void TVojCompass::DrawCompass(TCanvas &Canvas1, double Angle1)
{
    const double plate = 360 - Angle1;
    for (int i = 0; i <= LayerShowAll; ++i) {
        const TCustomCompassLayer &layer = *FLayer[size_t(i)];
        if (layer.Size() <= 0)
            continue;
        OutlineCircle(Canvas1, layer.InRect, layer.InStroke(), CompassScale, FLayerOpacity);
        OutlineCircle(Canvas1, layer.OutRect, layer.OutStroke(), CompassScale, FLayerOpacity);
    }
    for (int i = 0; i <= LayerShowAll; ++i) {
        TCustomCompassLayer &layer = *FLayer[size_t(i)];
        Canvas1.Stroke() = layer.LineStroke();
        Canvas1.Stroke().Thickness = layer.LineStroke().Thickness * CompassScale;
        layer.ShowLayer(Canvas1, layer.CanRotate() ? plate : 0, FocusAngle, layer.Show() && (!Draging || layer.DragShow()),
                        FLayerOpacity, CompassScale, false);
    }
}

void TVojCompass::DoPaintCanvas(QObject *, TCanvas &Canvas, const QRectF &ARect)
{
    if (LayerShowAll < 0)
        return;
    const TCustomCompassLayer &outer = *FLayer[size_t(LayerShowAll)];
    QPainterPath face;
    face.addEllipse(GetInflatedRect(outer.OutRect, float(FOutLayerSize)));
    Canvas.Fill() = TBrush{FColor, TBrushKind::Solid};
    Canvas.FillPath(face, 1);
    if (!UseBitmap()) {
        DrawCompass(Canvas, FAngle);
        return;
    }
    if (CompassImage.isNull())
        return;
    // The unturned plate, fitted into the control and turned about its centre.
    const QPointF c = ARect.center();
    const QTransform old = Canvas.Matrix();
    Canvas.SetMatrix(QTransform(old).translate(c.x(), c.y()).rotate(FloatMod(360 - FAngle, 360)).translate(-c.x(), -c.y()));
    const double side = std::min(ARect.width(), ARect.height());
    const QRectF target(c.x() - side / 2, c.y() - side / 2, side, side);
    Canvas.DrawImage(CompassImage, QRectF(CompassImage.rect()), target, 1);
    Canvas.SetMatrix(old);
}

void TVojCompass::MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, float, float) {}
void TVojCompass::MouseMove(Qt::KeyboardModifiers, float, float) {}
void TVojCompass::MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, float, float) {}
void TVojCompass::DoMouseLeave() {}

void TVojCompass::mousePressEvent(QMouseEvent *Event)
{
    MouseDown(Event->button(), Event->modifiers(), float(Event->position().x()), float(Event->position().y()));
}

void TVojCompass::mouseMoveEvent(QMouseEvent *Event)
{
    MouseMove(Event->modifiers(), float(Event->position().x()), float(Event->position().y()));
}

void TVojCompass::mouseReleaseEvent(QMouseEvent *Event)
{
    MouseUp(Event->button(), Event->modifiers(), float(Event->position().x()), float(Event->position().y()));
}

void TVojCompass::leaveEvent(QEvent *)
{
    DoMouseLeave();
}
