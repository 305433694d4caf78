#pragma once
// The short notices of the shared dialogs: a toast on the background
// colour #D9000000 over the active form.
#include <QString>

void ShowFrameToast(const QString &Text);
