#pragma once
// Shared by the control tests: a scoped screen scale, synthetic pointer
// events in fractional local units, and the folder for pictures.
#include "foundation/graphics/VojScreenScale.h"
#include "foundation/graphics/VojScreenScaleScope.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWidget>

namespace controlstest {

// Sets ScreenScale for one test and puts the previous value back.
using ScopedScreenScale = TScreenScaleScope;

// A mouse event at a local point of Widget, sent at once. Buttons is what
// is held after the event (a press holds its button, a release none).
inline void SendMouse(QWidget &Widget, QEvent::Type Type, const QPointF &Local, Qt::MouseButton Button = Qt::LeftButton,
                      Qt::MouseButtons Buttons = Qt::LeftButton)
{
    const QPointF global = Widget.mapToGlobal(Local);
    QMouseEvent event(Type, Local, Local, global, Button, Buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&Widget, &event);
}

inline void Press(QWidget &W, const QPointF &P)
{
    SendMouse(W, QEvent::MouseButtonPress, P);
}
inline void Move(QWidget &W, const QPointF &P)
{
    SendMouse(W, QEvent::MouseMove, P, Qt::NoButton);
}
inline void Hover(QWidget &W, const QPointF &P)
{
    SendMouse(W, QEvent::MouseMove, P, Qt::NoButton, Qt::NoButton);
}
inline void Release(QWidget &W, const QPointF &P)
{
    SendMouse(W, QEvent::MouseButtonRelease, P, Qt::LeftButton, Qt::NoButton);
}

} // namespace controlstest
