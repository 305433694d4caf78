#include "ModuleStartup.h"

#include "foundation/widgets/VojLangWidgetTexts.h"
#include "foundation/widgets/VojSavePanel.h"

#include "shell/html/VojWebEngineSetup.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char **argv)
{
    PrepareWebEngine();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VojSoft"));
    QApplication::setApplicationVersion(QStringLiteral(VOJ_VERSION));

    ModuleStartup modules;
    InstallSavePanel();
    InstallLangWidgetTexts();

    // The main form arrives with the application shell; until then the
    // program opens an empty main window so that it starts and quits cleanly.
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("VojSoft %1").arg(QStringLiteral(VOJ_VERSION)));
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
