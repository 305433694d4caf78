#include "screens/divination/VojKeyboardEdit.h"

#include "foundation/widgets/VojKeyboard.h"

#include <QAbstractButton>

void TKeyboardLineEdit::mouseReleaseEvent(QMouseEvent *Event)
{
    QLineEdit::mouseReleaseEvent(Event);
    ShowVKeyboard(this);
}

void SetKeyboardButton(QAbstractButton *Button)
{
    Button->setFocusPolicy(Qt::TabFocus);
}
