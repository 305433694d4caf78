#include "shell/main/VojShellScreens.h"

#include "shell/main/FrmMenuA08.h"
#include "shell/main/FrmStyleDownload.h"
#include "shell/main/VojModuleScreens.h"

void RegisterShellScreens()
{
    RegisterModuleScreen(
        TModuleScreenKind::StyleDownload, [](QWidget *Owner) -> TVojFrame * { return new TStyleDownloadFrame(Owner); },
        [](TVojFrame *Frame, const TModuleScreenArgs &Args, TNotifyEvent DoClose) {
            static_cast<TStyleDownloadFrame *>(Frame)->ShowFrame(Args.Caption, std::move(DoClose));
        });
    RegisterModuleScreen(
        TModuleScreenKind::MenuA08, [](QWidget *Owner) -> TVojFrame * { return new TMenuA08Frame(Owner); },
        [](TVojFrame *Frame, const TModuleScreenArgs &Args, TNotifyEvent DoClose) {
            auto *menu = static_cast<TMenuA08Frame *>(Frame);
            menu->Module = Args.Module;
            menu->ShowFrame(Args.Caption, std::move(DoClose));
        });
}
