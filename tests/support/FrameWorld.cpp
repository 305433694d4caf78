/*
 * The fixture resets the program's settings, then shows a window and publishes a frame host, timer
 * and core through globals, and at the end frees them in reverse.
 */
#include "support/FrameWorld.h"
#include "support/TestEnv.h"

#include "calendar/zone/VojTimeZone.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/widgets/VojKeyboard.h"

#include <QCoreApplication>
#include <QDir>

void FrameWorldTest::PrepareWorld()
{
    testenv::ResetUserFolder();
    DefaultTimeZone->Init();
    InitGraphicsSettings();
    InitKeyboard();
    // The screens start in traditional Chinese, whatever language a test
    // before left the program's texts in.
    if (GlobalLang)
        GlobalLang->SetLangID(LangTW);
}

void FrameWorldTest::ShowWorld(QSize FormSize, int SoftMode, bool Activate)
{
    form = std::make_unique<QWidget>();
    form->resize(FormSize);
    form->show();
    if (Activate)
        form->activateWindow();
    // A failed assertion returns from here at once, before the host, timer and core are made.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    host = new TFrameHost(form.get());
    SetMainFrameHost(host);
    timer = std::make_unique<TFrameTimer>();
    SetFrameTimer(timer.get());
    soft = std::make_unique<TVojSoft>(SoftMode, true);
    CoreSoft = soft.get();
}

void FrameWorldTest::EndWorld()
{
    // Cleared before its object goes, so that nothing run during the teardown finds a dangling
    // pointer.
    CoreSoft = nullptr;
    soft.reset();
    timer.reset();
    form.reset();
    DoneKeyboard();
}
