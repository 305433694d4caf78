#include "shell/dialogs/VojFrameToast.h"

// The toast header keeps a QPointer<QWidget> of a widget it only declares.
#include <QWidget>

#include "controls/toast/VojToast.h"

void ShowFrameToast(const QString &Text)
{
    ShowToast(Text, 0xD9000000);
}
