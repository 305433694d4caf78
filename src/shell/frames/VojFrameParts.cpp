#include "shell/frames/VojFrameParts.h"

#include <QMouseEvent>
#include <QPainter>

TBackRectangle::TBackRectangle(QWidget *Parent) : QWidget(Parent), fill_(0, 0, 0, 153)
{
    setObjectName(QStringLiteral("BackRectangle"));
    setAttribute(Qt::WA_NoSystemBackground);
}

void TBackRectangle::SetFillColor(const QColor &Value)
{
    fill_ = Value;
    update();
}

void TBackRectangle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), fill_);
}

void TBackRectangle::mousePressEvent(QMouseEvent *Event)
{
    pressed_ = Event->button() == Qt::LeftButton;
    Event->accept();
}

void TBackRectangle::mouseReleaseEvent(QMouseEvent *Event)
{
    const bool tap = pressed_ && rect().contains(Event->position().toPoint());
    pressed_ = false;
    Event->accept();
    if (tap)
        emit Clicked();
}

TDialogPanel::TDialogPanel(QWidget *Parent) : QFrame(Parent)
{
    setObjectName(QStringLiteral("DialogPanel"));
    setAutoFillBackground(false);
}

void TDialogPanel::SetFillColor(const QColor &Value)
{
    fill_ = Value;
    update();
}

void TDialogPanel::SetRadius(double Value)
{
    radius_ = Value;
    update();
}

void TDialogPanel::paintEvent(QPaintEvent *Event)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fill_.isValid() ? fill_ : palette().color(QPalette::Window));
    p.drawRoundedRect(QRectF(rect()), radius_, radius_);
    QFrame::paintEvent(Event);
}

void TDialogPanel::mousePressEvent(QMouseEvent *Event)
{
    Event->accept();
}
void TDialogPanel::mouseReleaseEvent(QMouseEvent *Event)
{
    Event->accept();
}
