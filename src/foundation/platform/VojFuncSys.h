#pragma once
// System information for the information page, and the desktop's light or
// dark appearance.
#include <QString>
#include <QtGlobal>

class QScreen;

// Names of the platform kinds (0..5) and processor architectures (0..3).
QString PlatformName(int Kind);
QString ArchitectureName(int Kind);

// The system-information text of the screen that shows Context (the primary
// screen when Context is null): plain lines joined by line feeds, or with
// AsHtml a centred table. Empty when there is no screen.
QString GetSystemInfoHtml(const QScreen *Context, bool AsHtml);

// The desktop's appearance: 0 unspecified, 1 light, 2 dark. Light when the
// platform tells nothing.
quint8 GetSystemTheme();
