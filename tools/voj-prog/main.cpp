#include "VojProgRunner.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TProgRunOptions options;
    QString error;
    if (!ParseProgRunOptions(app.arguments().mid(1), options, error)) {
        std::fprintf(stderr,
                     "%s\nvoj-prog PROGRAM.prg [-o OUT.htm] [--person KEY | --birth \"YYYY-MM-DD HH:MM\" "
                     "--sex 0|1] [--lang tw|cn|jp|en_]\n",
                     qPrintable(error));
        return 2;
    }
    QString out, err;
    const int rc = RunProgram(options, out, err);
    std::fputs(err.toUtf8().constData(), stderr);
    std::fputs(out.toUtf8().constData(), stdout);
    // The run is over and its page written; what is left of the process is
    // the platform's teardown, which would first load the whole font
    // configuration only to free it again. The streams are flushed and the
    // process ends here instead.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(rc);
}
