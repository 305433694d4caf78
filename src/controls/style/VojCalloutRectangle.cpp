#include "controls/style/VojCalloutRectangle.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

TCalloutRectangle::TCalloutRectangle(QWidget *Parent) : QWidget(Parent) {}

void TCalloutRectangle::SetCalloutPosition(TCalloutPosition Value)
{
    position_ = Value;
    update();
}

void TCalloutRectangle::SetCalloutOffset(double Value)
{
    offset_ = Value;
    update();
}

void TCalloutRectangle::SetCalloutWidth(double Value)
{
    width_ = Value;
    update();
}

void TCalloutRectangle::SetCalloutLength(double Value)
{
    length_ = Value;
    update();
}

void TCalloutRectangle::SetRadius(double Value)
{
    radius_ = Value;
    update();
}

void TCalloutRectangle::SetFillColor(const QColor &Value)
{
    fill_ = Value;
    update();
}

QPainterPath TCalloutRectangle::Outline() const
{
    const QRectF r(rect());
    const bool top = position_ == TCalloutPosition::Top;
    const QRectF body = top ? r.adjusted(0, length_, 0, 0) : r.adjusted(0, 0, 0, -length_);
    QPainterPath path;
    path.addRoundedRect(body, radius_, radius_);
    // Offset 0 centres the pointer; a positive one counts from the left
    // edge, a negative one from the right.
    const double left = offset_ == 0 ? (r.width() - width_) / 2 : offset_ > 0 ? offset_ : r.width() + offset_ - width_;
    const double base = top ? body.top() + 0.5 : body.bottom() - 0.5;
    const double tip = top ? r.top() : r.bottom();
    QPainterPath pointer;
    pointer.moveTo(left, base);
    pointer.lineTo(left + width_ / 2, tip);
    pointer.lineTo(left + width_, base);
    pointer.closeSubpath();
    return path.united(pointer);
}

void TCalloutRectangle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fill_);
    p.drawPath(Outline());
}

void TCalloutRectangle::mousePressEvent(QMouseEvent *Event)
{
    Event->accept();
}
void TCalloutRectangle::mouseReleaseEvent(QMouseEvent *Event)
{
    Event->accept();
}
