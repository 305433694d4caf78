// What the browser hands to scripts: the module scripts of the analysis
// modules, the multi-person analyses over the ticked persons, and the
// backup screen that carries exported and imported persons.
#include "screens/records/FrmBirDB.h"
#include "screens/records/FrmBackup.h"

#include "screens/scripts/FrmProgList.h"
#include "screens/scripts/VojModuleScript.h"
#include "screens/scripts/VojProgListData.h"

#include "shell/html/VojShowPage.h"

#include "core/modules/VojSoftConsts.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/VojLangWords.h"

void TBirDBFrame::ProgListFrameShow()
{
    if (!CoreSoft)
        return;
    // The multi-person analyses live in their own folder beside the shared
    // module's programs; they read the persons the pair analysis loaded.
    const QString folder = GetModuleFolder(0) + QStringLiteral(".multi");
    ShowProgFolder(Translate(QStringLiteral("ProgList")), ProgLangFolder(CoreSoft->SysOp->LangID, folder) + folder);
}

void TBirDBFrame::ShowProgFolder(const QString &Caption, const QString &Folder)
{
    ProgListFrame.Ensure(parentWidget())
        ->ShowFrame(
            Caption,
            [this](QObject *) {
                DialogPanel->show();
                ProgListFrame.DeferRelease(this);
            },
            {Folder}, {}, QString(), false);
    DialogPanel->hide();
}

void TBirDBFrame::RunModuleScript(const QString &Caption, const QString &Name)
{
    if (!CoreSoft)
        return;
    if (!ModuleScript)
        ModuleScript = std::make_unique<TModuleScriptRun>();
    const QString file = ModuleScriptFile(CoreSoft->SysOp->LangID, CoreSoft->NowVojSoft, Name);
    if (file.isEmpty()) {
        // The module's script list says the program is missing and holds
        // the download.
        const QString folder = GetModuleFolder(CoreSoft->NowVojSoft);
        ShowProgFolder(Caption, ProgLangFolder(CoreSoft->SysOp->LangID, folder) + folder);
        ProgListFrame->ShowNoScriptMessage();
        return;
    }
    ModuleScript->Start(CoreSoft, Caption, file, Name, [this](const QString &C, const QString &F, const QString &P) {
        if (!P.isEmpty())
            HtmlViewFrameShow(C, F, P);
    });
}

void TBirDBFrame::HtmlViewFrameShow(const QString &Caption1, const QString &FileName, const QString &Content)
{
    ShowPageOver(HtmlViewFrame, parentWidget(), this, DialogPanel, {Caption1, FileName, Content, true});
}

void TBirDBFrame::BackupFrameShow(TBackupType Type)
{
    BackupFrame.Ensure(parentWidget())->ShowFrame([this](QObject *S) { BackupFrameClose(S); }, Type);
    DialogPanel->hide();
}

void TBirDBFrame::BackupFrameClose(QObject *)
{
    DialogPanel->show();
    const bool imported = BackupFrame->ModalResult == mrOk && BackupFrame->BackupType == TBackupType::Import;
    BackupFrame.DeferRelease(this);
    // The backup screen fetched the export file; its persons join the
    // selected group.
    if (imported)
        ImportBirs();
}
