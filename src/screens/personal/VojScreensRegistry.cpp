#include "screens/personal/VojScreensRegistry.h"

#include "screens/personal/FrmMpFate.h"

#include "shell/main/VojModuleScreens.h"
#include "script/screens/VojScriptScreens.h"

void RegisterScreens()
{
    RegisterScriptScreens();
    RegisterModuleScreen(
        TModuleScreenKind::MpFate, [](QWidget *Owner) -> TVojFrame * { return new TMpFateFrame(Owner); },
        [](TVojFrame *Frame, const TModuleScreenArgs &Args, TNotifyEvent DoClose) {
            static_cast<TMpFateFrame *>(Frame)->ShowFrame(Args.Caption, std::move(DoClose));
        });
}
