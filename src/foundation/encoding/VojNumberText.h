#pragma once
// Numbers as the program's stored files write them: decimal and hexadecimal
// integers, decimals with "." as separator, independent of the locale.
#include <QString>
#include <QStringView>

// Integer text as stored files hold it: leading blanks, a sign, then decimal
// digits, or hexadecimal after "$" or "0x" (up to 32 bits, wrapping to
// negative). Default for anything else, trailing characters included.
int StrToIntDef(QStringView S, int Default);
// Decimal text with "." as separator and an optional exponent; Default when
// it is not a number.
double StrToFloatDef(QStringView S, double Default);
// General form with 15 significant digits, "." as separator, scientific
// ("1E-6", "1.5E20") only below 0.00001 or beyond 15 integer digits.
QString FloatToStr(double Value);

// Hexadecimal digits with or without a leading "$"; 0 when empty or invalid.
int HexToInt(const QString &S);
