#pragma once
// Keys as the window system delivers them: the press, then the release,
// each to the window that has the keyboard, so that an open drop-down list,
// menu or dialog takes them before the form under it, and a press that
// closes it leaves its release to the form.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace testkeys {

inline QWindow *KeyWindow(QWidget *Form)
{
    QWindow *focus = QGuiApplication::focusWindow();
    return focus ? focus : Form->window()->windowHandle();
}

// Presses and releases Key on the window with the keyboard (Form's when
// none has it).
inline void Click(QWidget *Form, Qt::Key Key)
{
    QTest::keyPress(KeyWindow(Form), Key);
    QCoreApplication::processEvents();
    QTest::keyRelease(KeyWindow(Form), Key);
    QCoreApplication::processEvents();
}

} // namespace testkeys
