#include "shell/main/VojShellScreens.h"

#include "shell/main/FrmStyleDownload.h"
#include "shell/main/VojModuleScreens.h"

void RegisterShellScreens()
{
    RegisterModuleScreen(
        TModuleScreenKind::StyleDownload,
        [](QWidget *Owner) -> TVojFrame * { return new TStyleDownloadFrame(Owner); },
        [](TVojFrame *Frame, const TModuleScreenArgs &Args, TNotifyEvent DoClose) {
            static_cast<TStyleDownloadFrame *>(Frame)->ShowFrame(Args.Caption, std::move(DoClose));
        });
}
