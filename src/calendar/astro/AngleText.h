#pragma once

#include <QString>

// Texts in which the engine's reports show angles and seconds.

// Sign (blank or "-"), "%3d" degrees or hours, then minutes and seconds with
// n decimals: 12.3456 degrees, n = 2 gives " 12°20'44.16\"".
QString angleToText(bool hours, int n, double angle);
QString angleToText2(bool hours, double angle);
// "+" or "-", "%3d" degrees, "°", "%0.2d" minutes, "'".
QString angleToDegMin(double angle);
// Minutes and seconds with n decimals: style 0 m'ss", 1 m分ss秒, 2 mmss s.
QString secondsToText(int n, int style, double seconds);
