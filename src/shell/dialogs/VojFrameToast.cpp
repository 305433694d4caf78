#include "shell/dialogs/VojFrameToast.h"

#include "controls/toast/VojToast.h"

void ShowFrameToast(const QString &Text)
{
    ShowToast(Text, 0xD9000000);
}
