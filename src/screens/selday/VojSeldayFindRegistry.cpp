/*
 * Registers the search frame under its screen kind; the show callback casts back to the type the
 * create callback made, so both must agree.
 */
#include "screens/selday/VojSeldayFindRegistry.h"

#include "screens/selday/FrmSeldayFind.h"

#include "shell/main/VojModuleScreens.h"

void RegisterSeldayFindScreen()
{
    RegisterModuleScreen(
        TModuleScreenKind::SeldayFind, [](QWidget *Owner) -> TVojFrame * { return new TSeldayFindFrame(Owner); },
        [](TVojFrame *Frame, const TModuleScreenArgs &Args, TNotifyEvent DoClose) {
            static_cast<TSeldayFindFrame *>(Frame)->ShowFrame(Args.Caption, std::move(DoClose));
        });
}
