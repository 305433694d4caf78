#include "screens/personal/VojDragScroll.h"

#include <QApplication>
#include <QInputDevice>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <cstdlib>

TDragScroll::TDragScroll(QScrollArea *Area) : QObject(Area), area_(Area) {}

void TDragScroll::WatchTree(QWidget *Root, bool On)
{
    QList<QWidget *> widgets = Root->findChildren<QWidget *>();
    widgets.prepend(Root);
    for (QWidget *widget : widgets) {
        if (On)
            widget->installEventFilter(this);
        else
            widget->removeEventFilter(this);
    }
}

void TDragScroll::Watch(QWidget *Chart)
{
    WatchTree(Chart, true);
}

void TDragScroll::Release(QWidget *Chart)
{
    WatchTree(Chart, false);
    pressed_ = nullptr;
    scrolling_ = false;
}

bool TDragScroll::eventFilter(QObject *Watched, QEvent *Event)
{
    const QEvent::Type type = Event->type();
    if (type == QEvent::ChildAdded) {
        if (auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(Event)->child()))
            WatchTree(child, true);
        return false;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(Event);
    if (mouse->pointingDevice() && mouse->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen)
        return false;
    const QPoint at = mouse->globalPosition().toPoint();
    if (type == QEvent::MouseButtonPress) {
        // A press the chart passes on to its parent comes here again.
        if (mouse->button() != Qt::LeftButton || (pressed_ && mouse->timestamp() == pressTime_))
            return false;
        pressed_ = qobject_cast<QWidget *>(Watched);
        pressTime_ = mouse->timestamp();
        start_ = at;
        startValue_ = area_->verticalScrollBar()->value();
        scrolling_ = false;
        return false;
    }
    if (type == QEvent::MouseButtonRelease) {
        if (mouse->button() != Qt::LeftButton)
            return false;
        const bool scrolled = scrolling_;
        pressed_ = nullptr;
        scrolling_ = false;
        return scrolled;
    }
    if (!pressed_ || !(mouse->buttons() & Qt::LeftButton))
        return false;
    const QPoint moved = at - start_;
    if (!scrolling_) {
        if (std::abs(moved.y()) < QApplication::startDragDistance() || std::abs(moved.y()) <= std::abs(moved.x()))
            return false;
        scrolling_ = true;
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(pressed_, &leave);
    }
    area_->verticalScrollBar()->setValue(startValue_ - moved.y());
    return true;
}
