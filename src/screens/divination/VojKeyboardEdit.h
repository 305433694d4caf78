#pragma once
// A line edit of the record forms and input pages: a tap asks the platform
// for the on-screen keyboard.
#include <QLineEdit>

class TKeyboardLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void mouseReleaseEvent(QMouseEvent *Event) override;
};

class QAbstractButton;

// A button of the cast forms and input pages: Tab reaches it and Space or
// Return presses it, while a tap leaves the focus in the field being typed.
void SetKeyboardButton(QAbstractButton *Button);
