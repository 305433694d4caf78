#pragma once
// The settings every chart text obeys. They are written at start-up and when
// the settings are loaded or applied (main thread) and only read otherwise.
#include "foundation/graphics/VojCanvasTypes.h"

// Every font size derived from a cell block is multiplied by it (0.95).
extern double TextFontRatio;
// Applied to the canvas before chart text is drawn while UseTextFontFamily
// is on ("微軟正黑體"; where it is not installed the canvas falls back to
// the default chart family).
extern QString TextFontFamily;
extern bool UseTextFontFamily;
// The family TextFontFamily starts with; settings that name no chart font
// come back to it.
const QString &DefaultTextFontFamily();
// The outlined (halo) pass behind texts; off.
extern bool HaloText;
// White at 60 % opacity, thickness 5, round caps and joins.
extern TStrokeBrush HaloStroke;

// Module start-up: puts the settings above to their defaults. Shut-down
// clears TextFontFamily.
void InitGraphicsSettings();
void DoneGraphicsSettings();
