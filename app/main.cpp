#include "ModuleStartup.h"
#include "foundation/platform/VojClock.h"

#include "foundation/platform/VojSaveFile.h"
#include "foundation/widgets/TransliterateAction.h"
#include "foundation/widgets/VojLangWidgetTexts.h"
#include "foundation/widgets/VojSavePanel.h"

#include "controls/compass/VojCompassModel.h"
#include "controls/style/VojContrastStyle.h"
#include "controls/style/VojImageDM.h"
#include "app/VojScreensRegistry.h"
#include "shell/frames/VojFrameManager.h"
#include "shell/html/VojWebEngineSetup.h"
#include "shell/main/VojMainForm.h"
#include "shell/main/VojShellScreens.h"
#include "shell/settings/VojSettingsScreen.h"
#include "shell/start/VojStartUpCopy.h"

#include <QApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

#include <exception>
#include <memory>

int main(int argc, char **argv)
{
    // A write past a file-size limit fails and is reported like a full disk.
    IgnoreFileSizeSignal();
    // The delivered files reach the user's folder before anything else runs.
    StartUpCopy();
    PrepareWebEngine();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VojSoft"));
    QApplication::setApplicationVersion(QStringLiteral(VOJ_VERSION));
    InstallContrastStyle();

    ModuleStartup modules;
    InstallSavePanel();
    InstallLangWidgetTexts();
    InstallTransliterateActions();
    InitFrameManager();
    // The shared picture lists, before the main form.
    InitImageDM();
    // The screens above the shell make themselves known to the main form.
    RegisterScreens();
    RegisterSettingsScreen();
    RegisterShellScreens();
    // The core object's compass model comes from the controls layer.
    RegisterCompassModel();

    int result = 1;
    {
        std::unique_ptr<TMainForm> form;
        try {
            form = std::make_unique<TMainForm>();
        } catch (const std::exception &Error) {
            // A record database or settings file that cannot be opened: say so
            // and stop before anything is written.
            QMessageBox::critical(nullptr, QStringLiteral("VojSoft"), QString::fromUtf8(Error.what()));
            return 1;
        }
        // The start-up measurement (bench/startup-time.sh): the wall clock in
        // milliseconds once the main screen shows, then the program ends.
        if (qEnvironmentVariableIsSet("VOJ_STARTUP_PROBE")) {
            QObject::connect(form.get(), &TMainForm::MainScreenShown, form.get(), [&form] {
                std::printf("shown %lld\n", static_cast<long long>(VojClock::NowUtc().toMSecsSinceEpoch()));
                std::fflush(stdout);
                QTimer::singleShot(0, form.get(), &QWidget::close);
            });
        }
        form->show();
        result = app.exec();
    }
    DoneImageDM();
    DoneFrameManager();
    return result;
}
