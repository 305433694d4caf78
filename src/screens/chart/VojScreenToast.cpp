#include "screens/chart/VojScreenToast.h"

#include "shell/dialogs/VojFrameToast.h"

#include "controls/toast/VojToast.h"

// The toast's header keeps a QPointer to a widget it only declares.
#include <QWidget>

void PersonalToast(const QString &Text, TAlphaColor Color)
{
    if (Color == 0)
        ShowFrameToast(Text);
    else
        ShowToast(Text, Color);
}
