// The personal chart screen's script list: the explanation button opens the
// module's scripts, whose choice becomes the user view's program.
#include "screens/personal/FrmMpFate.h"

#include "script/interpreter/VojProg.h"
#include "screens/scripts/FrmProgList.h"
#include "screens/scripts/VojProgListData.h"
#include "shell/html/FrmHtmlView.h"

#include "core/modules/VojSoftConsts.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/VojLangWords.h"
#include "shell/html/VojShowPage.h"
#include "shell/dialogs/VojSaveErrorText.h"

#include <QTextBrowser>

void TMpFateFrame::ProgListFrameShow(bool SelMode1)
{
    if (!CoreSoft)
        return;
    ShowScriptList(ChartProgPatterns(CoreSoft->SysOp->LangID, CoreSoft->NowVojSoft), ChartProgExcludes(), SelMode1);
}

void TMpFateFrame::ScriptListClosed(TProgListFrame &List)
{
    ShowMpBirList();
    TSysOp &op = *CoreSoft->SysOp;
    const int module = CoreSoft->NowVojSoft;
    op.LastProg[module] = List.LastProg;
    if (List.ModalResult == mrOk) {
        op.UserMp[module] = List.ProgPathFile;
        if (ModuleButton(module))
            SetModuleView(module, UserView(module));
        SaveScreenChoice();
        ShowMp();
    } else if (op.UserMp[module].isEmpty() && ModuleView(module) == UserView(module)) {
        // Left without a choice: a user view without a program goes back
        // to the first chart.
        SetModuleView(module, 0);
        ShowMp();
    }
}
