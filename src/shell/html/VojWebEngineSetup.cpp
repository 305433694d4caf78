#include "shell/html/VojWebEngineSetup.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <unistd.h>

void PrepareWebEngine()
{
    // Chromium's sandbox refuses to start as root; only then run without it.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}
