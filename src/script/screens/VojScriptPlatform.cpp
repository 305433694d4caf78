#include "script/screens/VojScriptPlatform.h"

#include "shell/html/VojPlatformDialogs.h"

#include "foundation/widgets/AppWaitIndicator.h"

#include <QCoreApplication>
#include <QKeyEvent>

void TShellProgPlatform::ShowMessage(const QString &Text)
{
    PlatformMessage(Text);
}

bool TShellProgPlatform::Confirm(const QString &Text)
{
    return PlatformConfirm(Text, false);
}

namespace {

// Watches the events that run between a program's items: Esc is the
// request to stop the program, and reaches no screen.
class TScriptStopKey : public QObject
{
public:
    bool Asked = false;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(Event)->key() == Qt::Key_Escape) {
            Asked = true;
            return true;
        }
        return QObject::eventFilter(Watched, Event);
    }
};

TScriptStopKey &StopKey()
{
    static TScriptStopKey key;
    return key;
}

} // namespace

void TShellProgPlatform::ProcessEvents()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    app->installEventFilter(&StopKey());
    QCoreApplication::processEvents();
    app->removeEventFilter(&StopKey());
}

bool TShellProgPlatform::TakeStopRequest()
{
    const bool asked = StopKey().Asked;
    StopKey().Asked = false;
    return asked;
}

void InstallScriptPlatform()
{
    static TShellProgPlatform platform;
    TProgPlatform::Set(&platform);
}

void TShellProgPlatform::HideBusy()
{
    HideWaitIndicator();
}
