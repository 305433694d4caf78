#include "VojProgRunner.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TProgRunOptions options;
    QString error;
    if (!ParseProgRunOptions(app.arguments().mid(1), options, error)) {
        std::fprintf(stderr, "%s\nvoj-prog PROGRAM.prg [-o OUT.htm] [--person KEY | --birth \"YYYY-MM-DD HH:MM\" "
                             "--sex 0|1]\n",
                     qPrintable(error));
        return 2;
    }
    QString out, err;
    const int rc = RunProgram(options, out, err);
    std::fputs(err.toUtf8().constData(), stderr);
    std::fputs(out.toUtf8().constData(), stdout);
    return rc;
}
