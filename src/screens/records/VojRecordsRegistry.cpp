#include "screens/records/VojRecordsRegistry.h"

#include "screens/records/FrmBackup.h"
#include "screens/records/FrmBirDB.h"

#include "shell/main/VojModuleScreens.h"

void RegisterRecordScreens()
{
    RegisterModuleScreen(
        TModuleScreenKind::BirDB, [](QWidget *Owner) -> TVojFrame * { return new TBirDBFrame(Owner); },
        [](TVojFrame *Frame, const TModuleScreenArgs &Args, TNotifyEvent DoClose) {
            auto *browser = static_cast<TBirDBFrame *>(Frame);
            browser->OnlySelBir = false;
            browser->ShowFrame(Args.Caption, std::move(DoClose));
        });
    RegisterModuleScreen(
        TModuleScreenKind::Backup, [](QWidget *Owner) -> TVojFrame * { return new TBackupFrame(Owner); },
        [](TVojFrame *Frame, const TModuleScreenArgs &Args, TNotifyEvent DoClose) {
            static_cast<TBackupFrame *>(Frame)->ShowFrame(std::move(DoClose), TBackupType(Args.Param));
        });
}
