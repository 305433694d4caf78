#pragma once
// The world of the real main form over the program's own screens, as a
// user's first start has it: an empty user folder, the calendar zone, the
// graphics, keyboard, frame and image modules, and every screen registered.
// A test starts it before it creates the form and stops it after the form
// is gone.
#include "app/VojScreensRegistry.h"

#include "shell/frames/VojFrameManager.h"
#include "shell/main/FrmAgree.h"
#include "shell/main/VojMainForm.h"
#include "shell/main/VojModuleListView.h"
#include "shell/main/VojModuleScreens.h"

#include "calendar/zone/VojTimeZone.h"
#include "controls/style/VojImageDM.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/widgets/VojKeyboard.h"
#include "support/MainFormStart.h"

#include <QSize>
#include <QToolButton>

#include <memory>

namespace programscreens {

inline void Start()
{
    ResetUserFolder();
    DefaultTimeZone->Init();
    InitGraphicsSettings();
    InitKeyboard();
    InitFrameManager();
    InitImageDM();
    ClearModuleScreens();
    RegisterScreens();
}

// A main form shown at Size in the language Lang (traditional Chinese
// unless told) with the day's statement accepted; null when its first run
// did not end in time.
inline std::unique_ptr<TMainForm> ShowAgreedForm(QSize Size, int Lang = LangTW)
{
    auto form = std::make_unique<TMainForm>();
    CoreSoft->SysOp->LangID = Lang;
    CoreSoft->SysOp->SoftAgree.fill(form->TodayDayNumber());
    return ShowMainForm(*form, Size) ? std::move(form) : nullptr;
}

// Taps Module's row of the module list (its quick button with Quick), and
// accepts the statement page when it shows; false when the list has no row.
inline bool TapModule(TMainForm &Form, int Module, bool Quick)
{
    int row = -1;
    for (int i = 0; i < Form.SoftListView->count() && row < 0; ++i)
        if (Form.SoftListView->Tag(i) == Module && !Form.SoftListView->IsHeader(i))
            row = i;
    if (row < 0)
        return false;
    Form.SoftListView->TapRow(row, Quick);
    if (FrameShowing(Form.AgreeFrame.Frame()))
        Form.AgreeFrame->OkButton->click();
    return true;
}

// After the form is gone: its deferred releases run, then the modules end.
inline void Stop()
{
    WaitUntil([] { return false; }, 50);
    ClearModuleScreens();
    DoneImageDM();
    DoneFrameManager();
    DoneKeyboard();
}

} // namespace programscreens
