#include "screens/house/VojHouseScreens.h"

#include "screens/house/FrmHouse.h"

#include "shell/main/VojModuleScreens.h"

#include "core/soft/VojSoft.h"

void RegisterHouseScreens()
{
    RegisterModuleScreen(
        TModuleScreenKind::House, [](QWidget *Owner) -> TVojFrame * { return new THouseFrame(Owner); },
        [](TVojFrame *Frame, const TModuleScreenArgs &Args, TNotifyEvent DoClose) {
            // A house opened from the module list is a new one: it has no
            // row, so no memo may reach the row of an earlier house.
            if (CoreSoft && CoreSoft->VojHouse && !CoreSoft->UseBirDB)
                CoreSoft->VojHouse->MyHouse().Key = 0;
            static_cast<THouseFrame *>(Frame)->ShowFrame(Args.Caption, std::move(DoClose));
        });
}
