#pragma once
// Starting the real main form in a test the way a user's first start does:
// an empty user folder, the form shown at a given size and its first-run
// sequence waited for. The test creates the form and sets what it reads
// before it shows (the registrations, the language, the agreement).
#include "support/TestEnv.h"
#include "shell/frames/VojFrame.h"
#include "shell/main/VojMainForm.h"

#include "controls/formsave/VojFormSave.h"

#include "foundation/platform/VojFolders.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSize>
#include <QTest>

#include <functional>

// Runs the event loop until Done holds or Ms passed; Done's last answer.
inline bool WaitUntil(const std::function<bool()> &Done, int Ms = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!Done()) {
        if (clock.elapsed() > Ms)
            return Done();
        QTest::qWait(10);
    }
    return true;
}

// Whether Frame is shown over the main form.
inline bool FrameShowing(const TVojFrame *Frame)
{
    return Frame && Frame->IsAttached() && Frame->isVisible();
}

// The user folder empty, as before a first start.
inline void ResetUserFolder()
{
    testenv::ResetUserFolder();
}

// Shows Form at Size as a plain window, or where the last start left it
// when its place was stored (as a second start of the program shows it);
// whether its first-run sequence ended in time.
inline bool ShowMainForm(TMainForm &Form, QSize Size)
{
    if (!Form.VojFormSave1->FileExists()) {
        Form.setWindowState(Qt::WindowNoState);
        Form.resize(Size);
    }
    Form.show();
    return WaitUntil([&Form] { return !Form.FirstRun && !Form.FirstRunTimer.isActive(); });
}
