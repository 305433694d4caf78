#include "screens/scripts/VojScriptScreens.h"

#include "screens/scripts/FrmProgDownload.h"
#include "screens/scripts/FrmProgList.h"
#include "screens/scripts/VojModuleScript.h"
#include "screens/scripts/VojProgListData.h"
#include "screens/scripts/VojScriptPlatform.h"

#include "shell/main/VojModuleScreens.h"

#include "screens/scriptdialogs/VojScriptDialogs.h"

#include "script/bindings/VojProgBindings.h"

#include "core/modules/VojSoftConsts.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"

#include <cstddef>

namespace {

bool HasLastProg(const TSysOp &Op, int Module)
{
    return Module >= 0 && std::size_t(Module) < Op.LastProg.size();
}

QString ModuleLastProg(const TSysOp &Op, int Module)
{
    return HasLastProg(Op, Module) ? Op.LastProg[std::size_t(Module)] : QString();
}

void SetModuleLastProg(TSysOp &Op, int Module, const QString &Folder)
{
    if (HasLastProg(Op, Module))
        Op.LastProg[std::size_t(Module)] = Folder;
}

} // namespace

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
            const TSysOp *op = CoreSoft ? CoreSoft->SysOp.get() : nullptr;
            const int lang = op ? op->LangID : 0;
            const QString folder = ProgLangFolder(lang, GetModuleFolder(Args.Module)) + GetModuleFolder(Args.Module);
            auto *list = static_cast<TProgListFrame *>(Frame);
            // The list opens on the module's last chosen script folder and
            // keeps the one chosen now. A list that runs scripts closes only
            // through Back, so the choice is kept at every close.
            const QString last = op ? ModuleLastProg(*op, Args.Module) : QString();
            auto close = [list, module = Args.Module, DoClose = std::move(DoClose)](QObject *Sender) {
                if (CoreSoft && CoreSoft->SysOp)
                    SetModuleLastProg(*CoreSoft->SysOp, module, list->LastProg);
                if (DoClose)
                    DoClose(Sender);
            };
            list->ShowFrame(Args.Caption, std::move(close), {folder}, {}, last, false);
            // An empty list, or a module whose own program is missing, says
            // where programs come from.
            if (Args.Param == ProgListNoScript || !list->HasPrograms())
                list->ShowNoScriptMessage();
        });
    RegisterModuleScreen(
        TModuleScreenKind::ProgDownload, [](QWidget *Owner) -> TVojFrame * { return new TProgDownloadFrame(Owner); },
        [](TVojFrame *Frame, const TModuleScreenArgs &Args, TNotifyEvent DoClose) {
            static_cast<TProgDownloadFrame *>(Frame)->ShowFrame(Args.Caption, std::move(DoClose));
        });
    // The main form's script modules run through one interpreter of their
    // own, kept for the program's life.
    RegisterModuleScriptStart([](const QString &Caption, const QString &Name, TModuleScriptShow Show) {
        static TModuleScriptRun run;
        if (!CoreSoft)
            return true;
        const QString file = ModuleScriptFile(CoreSoft->SysOp->LangID, CoreSoft->NowVojSoft, Name);
        if (file.isEmpty())
            return false;
        run.Start(CoreSoft, Caption, file, Name, std::move(Show));
        return true;
    });
}
