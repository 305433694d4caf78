#pragma once
// The main form's busy indicator. Until the main form registers its
// indicator (and after it clears it), both routines do nothing.
#include "foundation/lang/AppLangStr.h"

#include <QPointer>
#include <QWidget>

// The busy-indicator control of the main form, or null. Not owned here; a
// destroyed control also reads as null.
extern QPointer<QWidget> GlobalWaitImage;

// Shows, enables and raises the indicator when it is hidden (its own flag:
// the indicator counts as shown even while its parent form is not on screen). No counting:
// one HideWaitIndicator hides it whatever the number of calls before.
void ShowWaitIndicator();
// Hides and disables the indicator when it is visible.
void HideWaitIndicator();
