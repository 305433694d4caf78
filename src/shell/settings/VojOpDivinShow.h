#pragma once
// The display options of the six-line and plum-blossom charts and the
// coin-cast input, as the settings screen and the chart screen's option
// page both list them: each value is named by what the chart draws (or the
// input offers) for it. Widget-free.
#include <QString>

// The descriptor line of display option Key ("ShowBitMode", "ShowTG",
// "ShowIntimateMode", "ShowAnimailMode", "GetDivin6Type") under Caption;
// empty for any other key.
QString DivinShowRow(const QString &Key, const QString &Caption);
