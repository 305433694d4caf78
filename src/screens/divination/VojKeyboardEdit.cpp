#include "screens/divination/VojKeyboardEdit.h"

#include "foundation/widgets/VojKeyboard.h"

void TKeyboardLineEdit::mouseReleaseEvent(QMouseEvent *Event)
{
    QLineEdit::mouseReleaseEvent(Event);
    ShowVKeyboard(this);
}
