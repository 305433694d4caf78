#include "ModuleStartup.h"

#include "foundation/widgets/VojLangWidgetTexts.h"
#include "foundation/widgets/VojSavePanel.h"

#include "controls/style/VojImageDM.h"
#include "screens/personal/VojScreensRegistry.h"
#include "shell/frames/VojFrameManager.h"
#include "shell/html/VojWebEngineSetup.h"
#include "shell/start/VojStartUpCopy.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char **argv)
{
    // The delivered files reach the user's folder before anything else runs.
    StartUpCopy();
    PrepareWebEngine();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VojSoft"));
    QApplication::setApplicationVersion(QStringLiteral(VOJ_VERSION));

    ModuleStartup modules;
    InstallSavePanel();
    InstallLangWidgetTexts();
    InitFrameManager();
    // The shared picture lists, before the main form.
    InitImageDM();
    // The screens above the shell make themselves known to the main form.
    RegisterScreens();

    // The main form arrives with the application shell; until then the
    // program opens an empty main window so that it starts and quits cleanly.
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("VojSoft %1").arg(QStringLiteral(VOJ_VERSION)));
    window.resize(1024, 768);
    window.show();
    const int result = app.exec();
    DoneImageDM();
    DoneFrameManager();
    return result;
}
