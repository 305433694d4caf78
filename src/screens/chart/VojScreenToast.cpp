#include "screens/chart/VojScreenToast.h"

#include "shell/dialogs/VojFrameToast.h"

#include "controls/toast/VojToast.h"

void PersonalToast(const QString &Text, TAlphaColor Color)
{
    if (Color == 0)
        ShowFrameToast(Text);
    else
        ShowToast(Text, Color);
}
