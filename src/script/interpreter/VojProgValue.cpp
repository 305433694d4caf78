#include "script/interpreter/VojProgValue.h"

#include "script/interpreter/VojProgLimits.h"

#include "calendar/date/VojDateFunc.h"

#include <QMetaType>

#include <algorithm>
#include <charconv>

#include <cmath>
#include <limits>

namespace ProgValue {

QVariant IntResult(qint64 R)
{
    if (R >= std::numeric_limits<int>::min() && R <= std::numeric_limits<int>::max())
        return QVariant(int(R));
    return QVariant(double(R));
}

namespace {

bool IsInteger(const QVariant &V)
{
    const int t = TypeOf(V);
    return t == QMetaType::Int || t == QMetaType::Bool;
}

// The values of two Double values, read in place: the common case of a
// loop's sums, which needs none of the conversions below.
bool BothReal(const QVariant &A, const QVariant &B, double &a, double &b)
{
    if (TypeOf(A) != QMetaType::Double || TypeOf(B) != QMetaType::Double)
        return false;
    a = Held<double>(A);
    b = Held<double>(B);
    return true;
}

qint64 ToInt64(const QVariant &V)
{
    if (TypeOf(V) == QMetaType::Int)
        return V.toInt();
    if (TypeOf(V) == QMetaType::Bool)
        return V.toBool() ? -1 : 0;
    const double d = RoundHalfEven(ToDouble(V));
    if (!std::isfinite(d) || std::fabs(d) > 9.2e18)
        throw EProgEvalError("integer overflow");
    return qint64(d);
}

// Day numbers of 1 January 1 and of the day after 31 December 9999.
constexpr double FirstPrintedDay = 0;
constexpr double PastPrintedDays = 3652061;
constexpr qint64 SecondsPerDay = 86400;

double DayNumberOf(const QVariant &V)
{
    return Held<TProgDateTime>(V).DayNumber;
}

// A date-time and a number: the number of the sum or difference, and a
// date-time again unless both were date-times (a span of days).
QVariant DateSum(const QVariant &A, const QVariant &B, double Sign)
{
    const double sum = ToDouble(A) + Sign * ToDouble(B);
    if (IsDateTime(A) && IsDateTime(B))
        return sum;
    return Sign > 0 || IsDateTime(A) ? FromDateTime(sum) : QVariant(sum);
}

} // namespace

bool IsDateTime(const QVariant &V)
{
    return V.metaType() == QMetaType::fromType<TProgDateTime>();
}

QVariant FromDateTime(double DayNumber)
{
    // Qt's own conversions (toDouble, toString) then read it as well.
    static const bool registered = [] {
        QMetaType::registerConverter<TProgDateTime, double>([](const TProgDateTime &T) { return T.DayNumber; });
        QMetaType::registerConverter<TProgDateTime, QString>(
            [](const TProgDateTime &T) { return DateTimeText(T.DayNumber); });
        return true;
    }();
    (void)registered;
    return QVariant::fromValue(TProgDateTime{DayNumber});
}

QString DateTimeText(double DayNumber)
{
    if (!(DayNumber >= FirstPrintedDay && DayNumber < PastPrintedDays))
        return ToText(QVariant(DayNumber));
    double days = std::floor(DayNumber);
    qint64 seconds = qint64(std::llround((DayNumber - days) * SecondsPerDay));
    if (seconds >= SecondsPerDay) {
        days += 1;
        seconds -= SecondsPerDay;
    }
    TWord y = 0, m = 0, d = 0;
    DecodeDayNumber(days, y, m, d);
    QString text = QStringLiteral("%1/%2/%3").arg(y).arg(m).arg(d);
    if (seconds == 0)
        return text;
    return text + QStringLiteral(" %1:%2:%3")
                      .arg(seconds / 3600)
                      .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                      .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

double RoundHalfEven(double X)
{
    return std::nearbyint(X); // the default rounding mode is to nearest, ties to even
}

bool TextToNumber(const QString &Text, double &Value)
{
    const qsizetype n = Text.size();
    if (n == 0)
        return false;
    qsizetype i = 0;
    if (Text[0] == u'+' || Text[0] == u'-')
        ++i;
    qsizetype digits = 0;
    while (i < n && Text[i].isDigit() && Text[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < n && Text[i] == u'.') {
        ++i;
        while (i < n && Text[i].unicode() >= '0' && Text[i].unicode() <= '9') {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (i < n && (Text[i] == u'e' || Text[i] == u'E')) {
        ++i;
        if (i < n && (Text[i] == u'+' || Text[i] == u'-'))
            ++i;
        qsizetype exp = 0;
        while (i < n && Text[i].unicode() >= '0' && Text[i].unicode() <= '9') {
            ++i;
            ++exp;
        }
        if (exp == 0)
            return false;
    }
    if (i != n)
        return false;
    // The text is plain ASCII now; from_chars reads it without a locale.
    char buffer[128];
    const qsizetype start = Text[0] == u'+' ? 1 : 0;
    if (n - start >= qsizetype(sizeof buffer))
        return false;
    for (qsizetype k = start; k < n; ++k)
        buffer[k - start] = char(Text[k].unicode());
    const char *end = buffer + (n - start);
    const auto [ptr, ec] = std::from_chars(buffer, end, Value);
    return ec == std::errc() && ptr == end;
}

bool IsHexText(const QString &Text)
{
    if (Text.size() < 2 || Text[0] != u'$')
        return false;
    for (qsizetype i = 1; i < Text.size(); ++i) {
        const char16_t c = Text[i].unicode();
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

QString ToText(const QVariant &V)
{
    switch (TypeOf(V)) {
    case QMetaType::QString: return Held<QString>(V);
    case QMetaType::Int: return QString::number(Held<int>(V));
    case QMetaType::Bool: return V.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double: {
        const double d = Held<double>(V);
        if (d == 0)
            return QStringLiteral("0");
        return QString::number(d, 'g', 15);
    }
    case QMetaType::UnknownType: return QString();
    default:
        if (IsDateTime(V))
            return DateTimeText(DayNumberOf(V));
        return V.toString();
    }
}

const QString &TextOf(const QVariant &V, QString &Scratch)
{
    if (TypeOf(V) == QMetaType::QString)
        return Held<QString>(V);
    Scratch = ToText(V);
    return Scratch;
}

bool TryToDouble(const QVariant &V, double &Value)
{
    switch (TypeOf(V)) {
    case QMetaType::Double: Value = Held<double>(V); return true;
    case QMetaType::Int: Value = Held<int>(V); return true;
    case QMetaType::Bool: Value = V.toBool() ? -1 : 0; return true;
    case QMetaType::QString: return TextToNumber(V.toString().trimmed(), Value);
    case QMetaType::UnknownType: Value = 0; return true;
    default:
        if (!IsDateTime(V))
            return false;
        Value = DayNumberOf(V);
        return true;
    }
}

double ToDouble(const QVariant &V)
{
    double d = 0;
    if (!TryToDouble(V, d))
        throw EProgEvalError("text is not a number");
    return d;
}

int ToInt(const QVariant &V)
{
    const int type = TypeOf(V);
    if (type == QMetaType::Int)
        return Held<int>(V);
    const double d = RoundHalfEven(type == QMetaType::Double ? Held<double>(V) : ToDouble(V));
    if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()))
        throw EProgEvalError("integer overflow");
    return int(d);
}

bool IsTrue(const QVariant &V)
{
    return ToDouble(V) != 0;
}

void CheckTextLength(qsizetype Length)
{
    if (Length > ProgLimits::MaxTextLength)
        throw EProgTextTooLong();
}

namespace {

// Two texts joined, made in one piece of the right size.
QVariant JoinTexts(const QString &A, const QString &B)
{
    CheckTextLength(A.size() + B.size());
    QString sum(A.size() + B.size(), Qt::Uninitialized);
    std::copy(A.cbegin(), A.cend(), sum.begin());
    std::copy(B.cbegin(), B.cend(), sum.begin() + A.size());
    return FromText(std::move(sum));
}

} // namespace

QVariant Add(const QVariant &A, const QVariant &B)
{
    double x = 0, y = 0;
    if (BothReal(A, B, x, y))
        return x + y;
    const bool textA = IsText(A), textB = IsText(B);
    if (textA && textB)
        return JoinTexts(Held<QString>(A), Held<QString>(B));
    if (textA || textB) {
        QString madeA, madeB;
        return JoinTexts(TextOf(A, madeA), TextOf(B, madeB));
    }
    if (IsDateTime(A) || IsDateTime(B))
        return DateSum(A, B, 1);
    if (IsInteger(A) && IsInteger(B))
        return IntResult(ToInt64(A) + ToInt64(B));
    return ToDouble(A) + ToDouble(B);
}

QVariant Subtract(const QVariant &A, const QVariant &B)
{
    double x = 0, y = 0;
    if (BothReal(A, B, x, y))
        return x - y;
    if (IsDateTime(A) || IsDateTime(B))
        return DateSum(A, B, -1);
    if (IsInteger(A) && IsInteger(B))
        return IntResult(ToInt64(A) - ToInt64(B));
    return ToDouble(A) - ToDouble(B);
}

QVariant Multiply(const QVariant &A, const QVariant &B)
{
    double x = 0, y = 0;
    if (BothReal(A, B, x, y))
        return x * y;
    if (IsInteger(A) && IsInteger(B))
        return IntResult(ToInt64(A) * ToInt64(B));
    return ToDouble(A) * ToDouble(B);
}

QVariant Divide(const QVariant &A, const QVariant &B)
{
    const double b = ToDouble(B);
    if (b == 0)
        throw EProgEvalError("division by zero");
    return ToDouble(A) / b;
}

QVariant Power(const QVariant &A, const QVariant &B)
{
    const double a = ToDouble(A), b = ToDouble(B);
    if (a < 0 && b != std::trunc(b))
        throw EProgEvalError("negative base with a fractional exponent");
    // Zero to a negative power is a division by zero, and a power past the
    // range of a real has no value either: both end the evaluation as the
    // division does, where an infinity would reach the page as a number.
    const double r = std::pow(a, b);
    if (!std::isfinite(r))
        throw EProgEvalError("power without a finite result");
    return r;
}

// Whether the text of V (ToText) holds no decimal point; integers and
// whole numbers below 10^15, written without one, need no text.
bool WrittenWithoutPoint(const QVariant &V)
{
    if (IsInteger(V))
        return true;
    if (TypeOf(V) == QMetaType::Double) {
        const double d = V.toDouble();
        if (d == std::trunc(d) && std::fabs(d) < 1e15)
            return true;
    }
    return !ToText(V).contains(u'.');
}

QVariant Modulo(const QVariant &A, const QVariant &B)
{
    // A left value written without a decimal point takes the integer
    // remainder; otherwise the remainder has the sign of the left value.
    if (WrittenWithoutPoint(A)) {
        const qint64 b = ToInt64(B);
        if (b == 0)
            throw EProgEvalError("division by zero");
        return IntResult(ToInt64(A) % b);
    }
    const double a = ToDouble(A), b = ToDouble(B);
    if (b == 0)
        throw EProgEvalError("division by zero");
    return a - std::trunc(a / b) * b;
}

QVariant Negate(const QVariant &A)
{
    if (IsInteger(A))
        return IntResult(-ToInt64(A));
    return -ToDouble(A);
}

} // namespace ProgValue
