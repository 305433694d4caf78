#include "shell/settings/VojSettingsScreen.h"

#include "shell/settings/FrmSysOp.h"
#include "shell/settings/VojOpPages.h"

#include "shell/main/VojModuleScreens.h"

void RegisterSettingsScreen()
{
    RegisterModuleScreen(
        TModuleScreenKind::SysOp,
        [](QWidget *Owner) -> TVojFrame * {
            // The top page belongs to the form, but no page of the screen
            // is its owning page.
            auto *frame = new TSysOpFrame(Owner);
            frame->OwnerFrame = nullptr;
            return frame;
        },
        [](TVojFrame *Frame, const TModuleScreenArgs &Args, TNotifyEvent DoClose) {
            static_cast<TSysOpFrame *>(Frame)->ShowFrame(Args.Caption, std::move(DoClose), 0, SysOpStr(), 0xFFFFFF00,
                                                         false);
        });
}
