/*
 * Paints a rectangle held in fractional parent units through a widget whose geometry has whole
 * units only. SetBoundsRect stores the bounds and derives the geometry from them; FollowGeometry
 * goes the other way when something else moves or resizes the widget. The paint pass converts the
 * bounds to local units and draws the fill, then the outline.
 */
#include "controls/paint/VojRectangle.h"

#include "controls/paint/VojWidgetHelper.h"
#include "foundation/graphics/VojPainterCanvas.h"

#include <algorithm>

TVojRectangle::TVojRectangle(QWidget *AParent) : QWidget(AParent)
{
    setAttribute(Qt::WA_NoSystemBackground);
}

void TVojRectangle::SetBoundsRect(const QRectF &Value)
{
    // Unchanged bounds must not repaint: descendants of the touch controls
    // set them from inside their parent's paint pass.
    if (Value == FBoundsRect)
        return;
    // Stored before setGeometry, so that FollowGeometry, run by the move and resize events, finds
    // the geometry matching and keeps the fractions.
    FBoundsRect = Value;
    setGeometry(Value.toAlignedRect());
    update();
}

void TVojRectangle::SetFill(const TBrush &Value)
{
    ChangeAndRepaint(*this, FFill, Value);
}

void TVojRectangle::SetStroke(const TStrokeBrush &Value)
{
    ChangeAndRepaint(*this, FStroke, Value);
}

void TVojRectangle::SetCorners(double XRadius, double YRadius)
{
    FXRadius = XRadius;
    FYRadius = YRadius;
    update();
}

void TVojRectangle::SetOpacity(double Value)
{
    FOpacity = std::clamp(Value, 0.0, 1.0);
    update();
}

void TVojRectangle::paintEvent(QPaintEvent *)
{
    if (FBoundsRect.isEmpty())
        return;
    TPainterCanvas canvas(*this);
    canvas.Fill() = FFill;
    canvas.Stroke() = FStroke;
    // Bounds starting at 10.5 put the widget at 10, so the shape starts at 0.5 inside it.
    const QRectF shape = FBoundsRect.translated(-QPointF(pos()));
    canvas.FillRect(shape, FXRadius, FYRadius, FOpacity);
    // The outline lies inside the bounds, as a fill of the same rectangle would.
    const double inset = FStroke.Thickness / 2;
    canvas.DrawRect(shape.adjusted(inset, inset, -inset, -inset), FXRadius, FYRadius, FOpacity);
}

void TVojRectangle::FollowGeometry()
{
    if (geometry() != FBoundsRect.toAlignedRect())
        FBoundsRect = QRectF(geometry());
}

void TVojRectangle::moveEvent(QMoveEvent *Event)
{
    FollowGeometry();
    QWidget::moveEvent(Event);
}

void TVojRectangle::resizeEvent(QResizeEvent *Event)
{
    FollowGeometry();
    QWidget::resizeEvent(Event);
}
