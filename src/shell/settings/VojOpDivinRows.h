#pragma once
// The rows of the cast modules' options that the settings screen and the
// chart screen's option page both list, with the same choices: each value
// named by what the chart draws, the input offers or the rule is. Each page
// keeps its own caption. Widget-free.
#include <QString>

// The descriptor line of option Key ("ShowBitMode", "TgDgMode" ...) under
// Caption; empty for an option not listed here.
QString DivinOpRow(const QString &Key, const QString &Caption);
