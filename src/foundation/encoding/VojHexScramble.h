#pragma once
// The string scrambler of stored names and script texts: each UTF-16 unit
// mixed with a key and written as hexadecimal digits.
#include <QString>

// Each UTF-16 unit of S as ((unit - 1) xor key unit), at least Width upper
// case hex digits; never an all-zero group. Empty when S or Key is empty.
QString ScrambleHexStr(const QString &S, const QString &Key, int Width);
QString UnscrambleHexStr(const QString &H, const QString &Key, int Width);
