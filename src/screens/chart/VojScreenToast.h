#pragma once
// The toast a screen shows in passing.
#include "foundation/graphics/VojCanvas.h"

#include <QString>

// A toast on the frames' background colour, or on Color when not 0.
void PersonalToast(const QString &Text, TAlphaColor Color = 0);
