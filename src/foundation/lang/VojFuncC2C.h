#pragma once
// Conversion between traditional and simplified Chinese characters, one
// UTF-16 code unit at a time, over the basic CJK block U+4E00..U+9FA5 (a
// direct table lookup per character). Code units outside the block, and so
// surrogate pairs of the extension blocks, pass unchanged; the result always
// has the length of the input. Pure functions, safe from any thread.
#include <QChar>
#include <QString>

// The simplified form of a traditional character, else C itself.
QChar SimplifiedChar(QChar C);
// The traditional form of a simplified character, else C itself.
QChar TraditionalChar(QChar C);

QString ConvertToSimplified(const QString &Text);
QString ConvertToTraditional(const QString &Text);

// Converts to simplified when Text holds more traditional characters than
// simplified ones, else (including a tie) to traditional.
QString SwapC2C(const QString &Text);
