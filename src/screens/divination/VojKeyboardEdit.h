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
