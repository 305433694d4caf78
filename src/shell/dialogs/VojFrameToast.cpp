#include "shell/dialogs/VojFrameToast.h"

#if __has_include("controls/toast/VojToast.h")
#include "controls/toast/VojToast.h"
#define VOJ_HAVE_TOAST 1
#endif

void ShowFrameToast(const QString &Text)
{
#ifdef VOJ_HAVE_TOAST
    ShowToast(Text, 0xD9000000);
#else
    (void)Text;
#endif
}
