#include "shell/html/VojWebEngineSetup.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>
#include <unistd.h>

namespace {

constexpr char ChromiumFlags[] = "QTWEBENGINE_CHROMIUM_FLAGS";

} // namespace

void PrepareWebEngine()
{
    QByteArray flags = qgetenv(ChromiumFlags);
    // Chromium's sandbox refuses to start as root; only then run without it,
    // asked for as Chromium's own flag, which the engine takes without a
    // line on the terminal.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX") && !flags.contains("--no-sandbox"))
        flags += " --no-sandbox";
    // Chromium's log lines (a GPU process's passing errors among them) are
    // for its developers, not for a user's terminal; a level the user sets
    // is kept.
    if (!flags.contains("--log-level"))
        flags += " --log-level=3";
    qputenv(ChromiumFlags, flags.trimmed());
    // Qt WebEngine reports its GL and start-up settings on every start; only
    // its warnings belong on the terminal. QT_LOGGING_RULES still overrides.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webengine*.debug=false\nqt.webengine*.info=false"));
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}
