#include "foundation/widgets/VojTapLabel.h"

#include <QMouseEvent>

#include <utility>

TTapLabel::TTapLabel(QWidget *Parent, std::function<void()> OnTap1) : QLabel(Parent), OnTap(std::move(OnTap1))
{
    setAttribute(Qt::WA_StyledBackground);
}

// The press is taken so that the release comes back here and not to the
// widget below.
void TTapLabel::mousePressEvent(QMouseEvent *Event)
{
    pressed_ = Event->button() == Qt::LeftButton;
    Event->accept();
}

void TTapLabel::mouseReleaseEvent(QMouseEvent *Event)
{
    const bool tap = pressed_ && rect().contains(Event->position().toPoint());
    pressed_ = false;
    Event->accept();
    if (tap && OnTap)
        OnTap();
}
