#include "screens/scripts/VojScriptPlatform.h"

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

// The user's input, and the closing of a window.
bool IsUserAction(QEvent::Type Type)
{
    switch (Type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
    case QEvent::Close: return true;
    default: return false;
    }
}

// Watches the events that run between a program's items: Esc is the
// request to stop the program, and reaches no screen. While a query is in
// a step (HoldInput), the user's other actions are dropped: whatever
// it started could reach the database in the middle of the step.
class TScriptStopKey : public QObject
{
public:
    bool Asked = false;
    bool HoldInput = false;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(Event)->key() == Qt::Key_Escape) {
            Asked = true;
            return true;
        }
        if (HoldInput && IsUserAction(Event->type()))
            return true;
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
    RunEvents(false);
}

void TShellProgPlatform::ProcessEventsInQuery()
{
    RunEvents(true);
}

void TShellProgPlatform::RunEvents(bool HoldInput)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    StopKey().HoldInput = HoldInput;
    app->installEventFilter(&StopKey());
    QCoreApplication::processEvents();
    app->removeEventFilter(&StopKey());
    StopKey().HoldInput = false;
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

void TShellProgPlatform::ShowBusy()
{
    ShowWaitIndicator();
}
