// Pointer handling of the compass: which ring and sector lie under a point,
// and drags that turn the plate, move the cross hair or move a guide line.
// Angles are set absolutely from the pointer's direction around the
// control's centre; only turning the plate is relative to the press.
#include "controls/compass/VojCompass.h"

#include "foundation/text/VojFuncMath.h"

#include <QCursor>
#include <QMouseEvent>
#include <cmath>

namespace {

// The pointer shapes of the compass files that have a Qt counterpart.
Qt::CursorShape CursorShape(TCursor Cursor)
{
    switch (Cursor) {
    case crSizeAll: return Qt::SizeAllCursor;
    case -21: return Qt::PointingHandCursor;
    case -3: return Qt::CrossCursor;
    case -4: return Qt::IBeamCursor;
    case -7: return Qt::SizeVerCursor;
    case -9: return Qt::SizeHorCursor;
    default: return Qt::ArrowCursor;
    }
}

} // namespace

QPointF TVojCompass::LocalCentre() const
{
    return QRectF(rect()).center();
}

double TVojCompass::PointerAngle(float X, float Y) const
{
    const QPointF c = LocalCentre();
    return GetVectorAngle(X - c.x(), Y - c.y());
}

void TVojCompass::InLayer(float X, float Y, int &LayerIndex, TCustomCompassLayer *&Layer1, int &GridIndex,
                          TCustomCompassGrid *&Grid1) const
{
    LayerIndex = -1;
    Layer1 = nullptr;
    GridIndex = -1;
    Grid1 = nullptr;
    const QPointF c = LocalCentre();
    const double d = std::hypot(X - c.x(), Y - c.y());
    for (int i = 0; i <= LayerShowAll; ++i) {
        TCustomCompassLayer *layer = FLayer[size_t(i)].get();
        const QRectF &in = layer->InRect;
        // The centre counts by its square, corners included.
        if (i == 0 && CenterCanRotate && X >= in.left() && X < in.right() && Y >= in.top() && Y < in.bottom()) {
            LayerIndex = 0;
            Layer1 = layer;
            return;
        }
        if (layer->Show() && in.width() / 2 < d && d < layer->OutRect.width() / 2) {
            LayerIndex = i;
            Layer1 = layer;
            const double clickAngle = FloatMod(PointerAngle(X, Y) + FAngle - 90 + 3600, 360);
            layer->InGrid(clickAngle, FAngle, GridIndex, Grid1);
            return;
        }
    }
}

void TVojCompass::MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers, float X, float Y)
{
    Draging = false;
    if (!CanRotate || Button != Qt::LeftButton)
        return;
    int layerIndex = -1, gridIndex = -1;
    TCustomCompassGrid *grid = nullptr;
    InLayer(X, Y, layerIndex, MouseDownLayer, gridIndex, grid);
    if (OnClickLayer)
        OnClickLayer(this, layerIndex, MouseDownLayer, gridIndex, grid);
    if (!MouseDownLayer || !MouseDownLayer->CanDrag())
        return;
    Draging = true;
    if (CompassDragType == TCompassDragType::Compass)
        DragAngle = PointerAngle(X, Y) + FAngle;
    else if (CompassDragType == TCompassDragType::Cross)
        DragAngle = PointerAngle(X, Y) + FCrossAngle;
}

void TVojCompass::MouseMove(Qt::KeyboardModifiers, float X, float Y)
{
    int layerIndex = -1, gridIndex = -1;
    TCustomCompassGrid *grid = nullptr;
    InLayer(X, Y, layerIndex, MouseMoveLayer, gridIndex, grid);
    setCursor(CursorShape(MouseMoveLayer ? MouseMoveLayer->Cursor() : crDefault));
    update(); // the drag tint follows the pointer
    // Straight above or below the centre the direction is not defined.
    if (!Draging || X - LocalCentre().x() == 0)
        return;
    const double v = PointerAngle(X, Y);
    const int k = int(CompassDragType) - int(TCompassDragType::GuideLine0);
    if (FGuideVisible && k >= 0 && k < FGuideLines.Count()) {
        TGuideLineItem &line = *FGuideLines[k];
        // The line's end at Angle + 180 then points at the pointer.
        const double turn = line.GuideLineType == TGuideLineType::Needle ? 0 : FAngle;
        line.SetAngle(FloatMod(v + turn + 270, 360));
        if (OnGuideChange)
            OnGuideChange(this);
        update();
        return;
    }
    if (CompassDragType == TCompassDragType::Cross)
        SetCrossAngle(v + 270);
    else
        SetAngle(360 - v + DragAngle);
    if (OnChange)
        OnChange(this);
}

void TVojCompass::MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, float, float)
{
    if (Draging) {
        update();
        if (FGuideVisible && OnGuideChanged)
            OnGuideChanged(this);
    }
    Draging = false;
    MouseDownLayer = nullptr;
}

void TVojCompass::DoMouseLeave()
{
    Draging = false;
    MouseMoveLayer = nullptr;
    update();
}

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
