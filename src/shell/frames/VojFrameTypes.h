#pragma once
// Event and result types shared by every overlay frame and its owner.
#include <QChar>
#include <QObject>

#include <functional>

// A callback with its sender, such as a frame's close handler.
using TNotifyEvent = std::function<void(QObject *Sender)>;
// A key handler: setting Key to 0 consumes the key.
using TKeyEvent = std::function<void(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift)>;

// Results a frame leaves in ModalResult.
enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// Key codes that frames handle.
inline constexpr int vkMenu = 18;
inline constexpr int vkEscape = 27;
inline constexpr int vkHardwareBack = 137;

class QKeyEvent;
// The program's code of a Qt key: Esc 27, the menu key 18, the back key 137,
// Return 13, Backspace 8, Tab 9, Space 32, arrows 37-40, Delete 46, F1-F12
// 112-123, printable ASCII keys their upper-case character; 255 for any other
// key (never 0, which means "consumed").
int VojKeyCode(const QKeyEvent *Event);
