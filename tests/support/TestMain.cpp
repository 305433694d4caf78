// Test entry point: a QApplication on the offscreen platform so that fonts,
// images, widgets and the web view work without a display.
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
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    // The web view's renderer refuses its sandbox as root (CI runs as root).
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
