// Test entry point: a QApplication on the offscreen platform so that fonts,
// images, widgets and the web view work without a display.
#include "foundation/platform/VojClock.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <unistd.h>

// The web engine's own Chromium code frees some objects through a base of
// another size, which AddressSanitizer reports as a type mismatch on the
// first page load; that check is off, every other one stays on. Options given
// in ASAN_OPTIONS still take precedence.
extern "C" const char *__asan_default_options()
{
    return "new_delete_type_mismatch=0";
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // The web view's renderer refuses its sandbox as root (CI runs as root).
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // The program's clock stands still at one moment for every test, so that
    // nothing a test sees depends on the day it runs; a test that means
    // another moment fixes it itself (VojClock::TFixedNow). The zone stays
    // the machine's: CI runs the suite once more under another day and zone.
    VojClock::SetNow(QDateTime(testenv::FixedToday(), QTime(15, 0)));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
