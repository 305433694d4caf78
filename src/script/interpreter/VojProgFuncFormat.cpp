// The three format built-ins (整數格式, 浮點格式, 字串格式). Script text never
// reaches a printf-style routine: the format is parsed here and must hold
// exactly one conversion %[-][width][.prec]type, with literal text (and
// "%%" for a percent sign) around it. The type must suit the function: d u
// x X for integers, f e g for reals, s for texts. Defaults: %f and %e keep
// two and fifteen digits, %x writes upper-case digits, %d with a precision
// pads with zeros to that many digits.
#include "script/interpreter/VojProgFunc.h"

#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgValue.h"

#include <cmath>

namespace {

struct TConversion
{
    qsizetype Start = -1; // position of the "%"
    qsizetype End = -1;   // position after the type letter
    bool Left = false;
    int Width = 0;
    int Prec = -1;
    QChar Type;
};

[[noreturn]] void Refuse()
{
    throw EProgEvalError("format");
}

int ReadNumber(const QString &F, qsizetype &I)
{
    int n = 0;
    while (I < F.size() && F[I].unicode() >= '0' && F[I].unicode() <= '9') {
        n = n * 10 + (F[I].unicode() - '0');
        if (n > 1000)
            Refuse();
        ++I;
    }
    return n;
}

TConversion ReadConversion(const QString &F, qsizetype Start)
{
    TConversion c;
    c.Start = Start;
    qsizetype i = Start + 1;
    if (i < F.size() && F[i] == u'-') {
        c.Left = true;
        ++i;
    }
    c.Width = ReadNumber(F, i);
    if (i < F.size() && F[i] == u'.') {
        ++i;
        c.Prec = ReadNumber(F, i);
    }
    if (i >= F.size() || !QStringLiteral("duxXfegs").contains(F[i]))
        Refuse(); // among others "*" widths and the memory-writing %n
    c.Type = F[i];
    c.End = i + 1;
    return c;
}

// The one conversion of F; "%%" stays literal.
TConversion FindConversion(const QString &F)
{
    TConversion found;
    for (qsizetype i = 0; i < F.size(); ++i) {
        if (F[i] != u'%')
            continue;
        if (i + 1 < F.size() && F[i + 1] == u'%') {
            ++i;
            continue;
        }
        if (found.Start >= 0)
            Refuse();
        found = ReadConversion(F, i);
        i = found.End - 1;
    }
    if (found.Start < 0)
        Refuse();
    return found;
}

QString Literal(const QString &Text)
{
    QString s = Text;
    return s.replace(QStringLiteral("%%"), QStringLiteral("%"));
}

QString IntText(const TConversion &C, const QVariant &V)
{
    const qint64 n = ProgValue::ToInt(V);
    QString digits;
    switch (C.Type.unicode()) {
    case 'x':
    case 'X': digits = QString::number(quint32(n), 16).toUpper(); break;
    case 'u': digits = QString::number(quint32(n)); break;
    default: digits = QString::number(n < 0 ? -n : n);
    }
    if (C.Prec > digits.size())
        digits = QString(C.Prec - digits.size(), u'0') + digits;
    return (C.Type == u'd' && n < 0) ? u'-' + digits : digits;
}

QString ExponentText(double X, int Prec)
{
    QString s = QString::number(X, 'e', std::max(Prec, 1) - 1).toUpper();
    const qsizetype e = s.indexOf(u'E');
    const QString exp = s.mid(e + 2);
    return s.left(e + 2) + QString(std::max<qsizetype>(0, 3 - exp.size()), u'0') + exp;
}

QString RealText(const TConversion &C, const QVariant &V)
{
    const double x = ProgValue::ToDouble(V);
    if (!std::isfinite(x))
        return QString::number(x);
    switch (C.Type.unicode()) {
    case 'f': return QString::number(x, 'f', C.Prec < 0 ? 2 : C.Prec);
    case 'e': return ExponentText(x, C.Prec < 0 ? 15 : C.Prec);
    default: return QString::number(x, 'g', C.Prec < 0 ? 15 : std::max(C.Prec, 1)).toUpper();
    }
}

QString Converted(const TConversion &C, int Code, const QVariant &V)
{
    const bool integer = QStringLiteral("duxX").contains(C.Type);
    const bool real = QStringLiteral("feg").contains(C.Type);
    if ((Code == 124 && !integer) || (Code == 125 && !real) || (Code == 126 && C.Type != u's'))
        Refuse();
    if (integer)
        return IntText(C, V);
    if (real)
        return RealText(C, V);
    const QString s = ProgValue::ToText(V);
    return C.Prec >= 0 ? s.left(C.Prec) : s;
}

QVariant FormatValue(TVojProg &, int Code, const TProgArgs &Args)
{
    if (Args.Count() != 2)
        return QString();
    const QString f = Args.Str(0);
    const TConversion c = FindConversion(f);
    QString body = Converted(c, Code, Args.At(1));
    if (body.size() < c.Width) {
        const QString pad(c.Width - body.size(), u' ');
        body = c.Left ? body + pad : pad + body;
    }
    return Literal(f.left(c.Start)) + body + Literal(f.mid(c.End));
}

} // namespace

void RegisterProgFormatFuncs(TProgRegistry &Registry)
{
    RegisterProgFuncs(Registry, {124, 125, 126}, FormatValue);
}
