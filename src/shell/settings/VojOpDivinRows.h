#pragma once
// The rows of the cast modules' options that the settings screen and the
// chart screen's option page both list, with the same choices: each value
// named by what the chart draws, the input offers or the rule is. Each page
// keeps its own caption. Widget-free.
#include <QString>

// The descriptor line of the row Name under Caption: an option's key
// ("ShowBitMode", "TgDgMode" ...), or for Divin3Mode, which the six-line and
// the plum casts take apart, "Divin3Mode six-line" and "Divin3Mode plum".
// Empty for a row not listed here.
QString DivinOpRow(const QString &Name, const QString &Caption);
