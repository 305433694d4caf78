#include "script/screens/VojScriptScreens.h"

#include "script/screens/FrmProgDownload.h"
#include "script/screens/FrmProgList.h"
#include "script/screens/VojModuleScript.h"
#include "script/screens/VojProgListData.h"
#include "script/screens/VojScriptPlatform.h"

#include "shell/main/VojModuleScreens.h"

#include "script/dialogs/VojScriptDialogs.h"

#include "script/bindings/VojProgBindings.h"

#include "core/modules/VojSoftConsts.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"

void RegisterScriptScreens()
{
    InstallScriptPlatform();
    // Questions of running programs show as frames over the main form.
    InstallScriptDialogs();
    // The program's scripts read the charts and records of the core object.
    RegisterProgBindings();
    RegisterModuleScreen(
        TModuleScreenKind::ProgList, [](QWidget *Owner) -> TVojFrame * { return new TProgListFrame(Owner); },
        [](TVojFrame *Frame, const TModuleScreenArgs &Args, TNotifyEvent DoClose) {
            const int lang = CoreSoft && CoreSoft->SysOp ? CoreSoft->SysOp->LangID : 0;
            const QString folder = ProgLangFolder(lang) + GetModuleFolder(Args.Module);
            static_cast<TProgListFrame *>(Frame)->ShowFrame(Args.Caption, std::move(DoClose), {folder}, {},
                                                            QString(), false);
        });
    RegisterModuleScreen(
        TModuleScreenKind::ProgDownload,
        [](QWidget *Owner) -> TVojFrame * { return new TProgDownloadFrame(Owner); },
        [](TVojFrame *Frame, const TModuleScreenArgs &Args, TNotifyEvent DoClose) {
            static_cast<TProgDownloadFrame *>(Frame)->ShowFrame(Args.Caption, std::move(DoClose));
        });
    // The main form's script modules run through one interpreter of their
    // own, kept for the program's life.
    RegisterModuleScriptStart([](const QString &Caption, const QString &Name, TModuleScriptShow Show) {
        static TModuleScriptRun run;
        if (!CoreSoft)
            return;
        const QString file = ModuleScriptFile(CoreSoft->SysOp->LangID, CoreSoft->NowVojSoft, Name);
        run.Start(CoreSoft, Caption, file, Name, std::move(Show));
    });
}

