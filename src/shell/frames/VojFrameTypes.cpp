/*
 * Turns a Qt key event into the integer codes frame key handlers compare, trying fixed keys, then
 * F1-F12, then printable ASCII.
 */
#include "shell/frames/VojFrameTypes.h"

#include <QKeyEvent>

int VojKeyCode(const QKeyEvent *Event)
{
    const int key = Event->key();
    switch (key) {
    case Qt::Key_Escape: return vkEscape;
    case Qt::Key_Menu: return vkMenu;
    case Qt::Key_Back: return vkHardwareBack;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Delete: return 46;
    default: break;
    }
    // Qt numbers these keys consecutively, so F5 gives 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return 112 + (key - Qt::Key_F1);
    if (key >= 0x20 && key <= 0x7E)
        return QChar(key).toUpper().unicode();
    return 255;
}
