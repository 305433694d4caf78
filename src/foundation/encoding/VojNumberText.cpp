#include "foundation/encoding/VojNumberText.h"

#include <QByteArray>
#include <QLocale>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

int HexDigit(QChar C)
{
    const char16_t c = C.unicode();
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Hexadecimal digits only, at least one, at most 32 bits of value.
bool ParseHex(QStringView S, quint32 &Value)
{
    if (S.isEmpty())
        return false;
    quint64 v = 0;
    for (QChar c : S) {
        const int d = HexDigit(c);
        if (d < 0)
            return false;
        v = v * 16 + quint64(d);
        if (v > 0xFFFFFFFFu)
            return false;
    }
    Value = quint32(v);
    return true;
}

bool ParseDecimal(QStringView S, bool Negative, int &Value)
{
    if (S.isEmpty())
        return false;
    const qint64 limit = Negative ? qint64(std::numeric_limits<int>::max()) + 1 : std::numeric_limits<int>::max();
    qint64 v = 0;
    for (QChar c : S) {
        if (c < u'0' || c > u'9')
            return false;
        v = v * 10 + (c.unicode() - '0');
        if (v > limit)
            return false;
    }
    Value = int(Negative ? -v : v);
    return true;
}

} // namespace

int StrToIntDef(QStringView S, int Default)
{
    qsizetype i = 0;
    while (i < S.size() && S[i] == u' ')
        ++i;
    bool negative = false;
    if (i < S.size() && (S[i] == u'-' || S[i] == u'+'))
        negative = S[i++] == u'-';
    const QStringView rest = S.sliced(i);
    int value = 0;
    if (rest.startsWith(u'$') || rest.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        quint32 hex = 0;
        if (!ParseHex(rest.sliced(rest.startsWith(u'$') ? 1 : 2), hex))
            return Default;
        value = int(hex);
        return negative ? int(0u - quint32(value)) : value;
    }
    return ParseDecimal(rest, negative, value) ? value : Default;
}

double StrToFloatDef(QStringView S, double Default)
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(S.trimmed(), &ok);
    return ok ? value : Default;
}

QString FloatToStr(double Value)
{
    if (std::isnan(Value))
        return QStringLiteral("NAN");
    if (std::isinf(Value))
        return Value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (Value == 0)
        return QStringLiteral("0");
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(Value)); // d.dddddddddddddde[+-]XX
    QByteArray digits(buf, 1);
    digits.append(buf + 2, 14);
    const int exponent = std::atoi(buf + 17);
    while (digits.size() > 1 && digits.endsWith('0'))
        digits.chop(1);

    QByteArray out = Value < 0 ? "-" : "";
    if (exponent < -5 || exponent >= 15) {
        out += digits.left(1);
        if (digits.size() > 1)
            out += '.' + digits.mid(1);
        out += 'E' + QByteArray::number(exponent);
    } else if (exponent < 0) {
        out += "0." + QByteArray(-exponent - 1, '0') + digits;
    } else {
        const QByteArray whole = digits.left(exponent + 1);
        out += whole + QByteArray(exponent + 1 - whole.size(), '0');
        if (digits.size() > exponent + 1)
            out += '.' + digits.mid(exponent + 1);
    }
    return QString::fromLatin1(out);
}

int HexToInt(const QString &S)
{
    quint32 value = 0;
    return ParseHex(S.startsWith(u'$') ? QStringView(S).sliced(1) : QStringView(S), value) ? int(value) : 0;
}
