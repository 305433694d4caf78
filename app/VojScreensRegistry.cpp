#include "app/VojScreensRegistry.h"

#include "screens/dictionary/VojDictionaryScreens.h"
#include "screens/divination/FrmCMDJFind.h"
#include "screens/divination/FrmMpDivin.h"
#include "screens/divination/VojCastFormsRegistry.h"
#include "screens/house/VojHouseScreens.h"
#include "screens/chart/FrmLL.h"
#include "screens/personal/FrmMpFate.h"
#include "screens/records/VojRecordsRegistry.h"
#include "screens/selday/VojSeldayScreens.h"
#include "screens/selday/VojSeldayFindRegistry.h"

#include "shell/main/VojModuleScreens.h"
#include "screens/scripts/VojScriptScreens.h"

#include "calendar/zone/VojTimeZone.h"

void RegisterScreens()
{
    RegisterScriptScreens();
    RegisterModuleScreen(
        TModuleScreenKind::MpFate, [](QWidget *Owner) -> TVojFrame * { return new TMpFateFrame(Owner); },
        [](TVojFrame *Frame, const TModuleScreenArgs &Args, TNotifyEvent DoClose) {
            static_cast<TMpFateFrame *>(Frame)->ShowFrame(Args.Caption, std::move(DoClose));
        });
    RegisterRecordScreens();
    RegisterDictionaryScreens();
    RegisterCastForms();
    RegisterSeldayScreens();
    RegisterSeldayFindScreen();
    RegisterModuleScreen(
        TModuleScreenKind::MpDivin, [](QWidget *Owner) -> TVojFrame * { return new TMpDivinFrame(Owner); },
        [](TVojFrame *Frame, const TModuleScreenArgs &Args, TNotifyEvent DoClose) {
            static_cast<TMpDivinFrame *>(Frame)->ShowNewOrStored(Args.Caption, std::move(DoClose));
        });
    RegisterHouseScreens();
    RegisterModuleScreen(
        TModuleScreenKind::QimenFind, [](QWidget *Owner) -> TVojFrame * { return new TCMDJFindFrame(Owner); },
        [](TVojFrame *Frame, const TModuleScreenArgs &Args, TNotifyEvent DoClose) {
            static_cast<TCMDJFindFrame *>(Frame)->ShowFrame(Args.Caption, std::move(DoClose));
        });
    // The settings screen edits the calendar time zone with the place picker.
    RegisterModuleScreen(
        TModuleScreenKind::PlaceZone, [](QWidget *Owner) -> TVojFrame * { return new TLLFrame(Owner); },
        [](TVojFrame *Frame, const TModuleScreenArgs &Args, TNotifyEvent DoClose) {
            static_cast<TLLFrame *>(Frame)->ShowFrame(Args.Caption, std::move(DoClose), DefaultTimeZone.get(), false);
        });
}
