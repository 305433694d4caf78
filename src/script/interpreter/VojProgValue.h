#pragma once
// Script values: variants holding a Double, a 32-bit integer, a Boolean, a
// text or a date-time, and the arithmetic of the script language on them. A fault (a text
// that spells no number used as a number, a division by zero) throws
// EProgEvalError; the command executor turns it into the run's error.
#include <QString>
#include <QVariant>

#include <stdexcept>
#include <utility>

class EProgEvalError : public std::runtime_error
{
public:
    explicit EProgEvalError(const char *What) : std::runtime_error(What) {}
};

// A text would grow past the bound of a run; thrown before the text is
// built.
class EProgTextTooLong : public EProgEvalError
{
public:
    EProgTextTooLong() : EProgEvalError("text too long") {}
};

// A date-time of the language: a day number (calendar/date/VojDateFunc.h:
// whole days, the time of day as the fraction) that counts as that number
// and prints as its date and time.
struct TProgDateTime
{
    double DayNumber = 0;
};

namespace ProgValue {

// V's type id. Always inline: every operation on values starts here.
Q_ALWAYS_INLINE int TypeOf(const QVariant &V)
{
    return V.typeId();
}

// The T that V holds, read where it is kept; V must hold a T (TypeOf).
template <typename T>
Q_ALWAYS_INLINE const T &Held(const QVariant &V)
{
    return *static_cast<const T *>(V.constData());
}

// The T that V holds, to be changed in place. QVariant::data() first makes
// V the only holder of its value (one shared with other variants is
// copied), so a change reaches no other variant; a text that V shares with
// other texts copies itself on its first change as any QString does. V
// must hold a T.
template <typename T>
Q_ALWAYS_INLINE T &Owned(QVariant &V)
{
    return *static_cast<T *>(V.data());
}

// Throws EProgTextTooLong when a text of Length characters is beyond the
// bound.
void CheckTextLength(qsizetype Length);

inline bool IsText(const QVariant &V)
{
    return TypeOf(V) == QMetaType::QString;
}
bool IsDateTime(const QVariant &V);
// A date-time value of the day number; QVariant's own conversions to a
// number and to a text know it too.
QVariant FromDateTime(double DayNumber);
// "2024/3/5 12:30:00": year, month and day without leading zeros, the time
// to the nearest second, left out at midnight ("2024/3/5"). A day number
// outside the years 1 to 9999 prints as the number.
QString DateTimeText(double DayNumber);
// Whether the whole text reads as a decimal number (sign, digits, point,
// exponent), and its value.
bool TextToNumber(const QString &Text, double &Value);
// "$" followed only by hexadecimal digits.
bool IsHexText(const QString &Text);

// A number in the general form with up to 15 significant digits and no
// trailing zeros (3.0 -> "3"), an integer in decimal, a text as it is, a
// date-time as DateTimeText.
QString ToText(const QVariant &V);
// The text of V without a copy when V holds one; Scratch keeps the text
// made for any other value.
const QString &TextOf(const QVariant &V, QString &Scratch);
// A variant that takes Text over without copying it: a variant of the empty
// text is made without touching a count, and the text then changes places
// with it.
inline QVariant FromText(QString &&Text)
{
    QVariant value{QString()};
    Owned<QString>(value).swap(Text);
    return value;
}
// Throws EProgEvalError for a text that spells no number. A Boolean is -1 or 0.
double ToDouble(const QVariant &V);
// Rounded to the nearest integer, halves to the even neighbour.
int ToInt(const QVariant &V);
// As ToDouble, but false instead of throwing.
bool TryToDouble(const QVariant &V, double &Value);
// Whether the value counts as true in a condition (not zero).
bool IsTrue(const QVariant &V);

// A whole number as the language keeps it: an Int when it fits 32 bits, else
// a Double (no other integer type reaches the arithmetic).
QVariant IntResult(qint64 R);

// "+": texts join; a date-time and a number of days give a date-time.
QVariant Add(const QVariant &A, const QVariant &B);
// A date-time less days is a date-time; two date-times give their days apart.
QVariant Subtract(const QVariant &A, const QVariant &B);
QVariant Multiply(const QVariant &A, const QVariant &B);
QVariant Divide(const QVariant &A, const QVariant &B);
QVariant Power(const QVariant &A, const QVariant &B);
QVariant Modulo(const QVariant &A, const QVariant &B);
QVariant Negate(const QVariant &A);

// Rounding of the language: halves go to the even neighbour.
double RoundHalfEven(double X);

} // namespace ProgValue
