/*
 * Filters the events of a text panel's viewport and turns pinches, trackpad zooms and Ctrl with
 * the wheel into calls of SetScale, which resizes the panel's font. The object is a child of the
 * panel, which is how Of finds it again and Attach avoids a second one.
 */
#include "shell/html/VojPageZoom.h"

#include <QFont>
#include <QGestureEvent>
#include <QNativeGestureEvent>
#include <QPinchGesture>
#include <QScroller>
#include <QTapAndHoldGesture>
#include <QTextBrowser>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
// One wheel notch with Ctrl scales the page by a quarter.
constexpr double WheelStep = 1.25;
} // namespace

TPageZoom::TPageZoom(QTextBrowser *Panel) : QObject(Panel), panel_(Panel)
{
    // Input events reach the viewport rather than the panel around it, so gestures and filter are
    // set there.
    QWidget *view = Panel->viewport();
    view->grabGesture(Qt::PinchGesture);
    view->grabGesture(Qt::TapAndHoldGesture);
    QScroller::grabGesture(view, QScroller::TouchGesture);
    view->installEventFilter(this);
}

TPageZoom *TPageZoom::Attach(QTextBrowser *Panel)
{
    if (TPageZoom *zoom = Of(Panel))
        return zoom;
    return new TPageZoom(Panel);
}

TPageZoom *TPageZoom::Of(const QTextBrowser *Panel)
{
    return Panel ? Panel->findChild<TPageZoom *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void TPageZoom::SetScale(double Scale)
{
    if (!std::isfinite(Scale))
        return;
    // At its own size the page takes the panel's font as it is now (a
    // style may have changed it since).
    if (scale_ == 1) {
        // pointSizeF() is -1 for a font set in pixels; 12 stands in then.
        const double size = panel_->font().pointSizeF();
        basePointSize_ = size > 0 ? size : 12;
    }
    scale_ = std::clamp(Scale, MinScale, MaxScale);
    QFont font = panel_->font();
    // Computed from the base size, not the current one, so repeated zooming does not pile up
    // rounding: base 10 at scale 1.25 gives 12.5.
    font.setPointSizeF(basePointSize_ * scale_);
    panel_->setFont(font);
}

bool TPageZoom::GestureEvent(QEvent *Event)
{
    auto *gestures = static_cast<QGestureEvent *>(Event);
    if (auto *hold = static_cast<QTapAndHoldGesture *>(gestures->gesture(Qt::TapAndHoldGesture))) {
        gestures->accept(hold);
        if (hold->state() == Qt::GestureFinished)
            SetScale(1);
    }
    if (auto *pinch = static_cast<QPinchGesture *>(gestures->gesture(Qt::PinchGesture))) {
        gestures->accept(pinch);
        if (pinch->state() == Qt::GestureStarted)
            pinchStart_ = scale_;
        // The factor counts from the start of the pinch: begun at scale 2, a factor of 1.5 gives
        // 3.
        SetScale(pinchStart_ * pinch->totalScaleFactor());
    }
    return true;
}

bool TPageZoom::eventFilter(QObject *Watched, QEvent *Event)
{
    switch (Event->type()) {
    case QEvent::Gesture: return GestureEvent(Event);
    case QEvent::NativeGesture: {
        auto *native = static_cast<QNativeGestureEvent *>(Event);
        if (native->gestureType() != Qt::ZoomNativeGesture)
            break;
        // The value is an increment: 0.1 enlarges by a tenth.
        SetScale(scale_ * (1 + native->value()));
        return true;
    }
    case QEvent::Wheel: {
        auto *wheel = static_cast<QWheelEvent *>(Event);
        if (!(wheel->modifiers() & Qt::ControlModifier))
            break;
        // A notch is 120 units: 240 scales by 1.5625, -120 by 0.8, and finer wheels give fractions
        // of a step.
        SetScale(scale_ * std::pow(WheelStep, wheel->angleDelta().y() / 120.0));
        return true;
    }
    default: break;
    }
    return QObject::eventFilter(Watched, Event);
}
