#include "script/screens/VojScriptPlatform.h"

#include "shell/html/VojPlatformDialogs.h"

#include "foundation/widgets/AppWaitIndicator.h"

#include <QCoreApplication>

void TShellProgPlatform::ShowMessage(const QString &Text)
{
    PlatformMessage(Text);
}

bool TShellProgPlatform::Confirm(const QString &Text)
{
    return PlatformConfirm(Text, false);
}

void TShellProgPlatform::ProcessEvents()
{
    QCoreApplication::processEvents();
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
