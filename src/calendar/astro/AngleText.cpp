#include "calendar/astro/AngleText.h"

#include "calendar/astro/AstroTime.h"

#include <cmath>

QString angleToText(bool hours, int n, double x)
{
    QString sign = QStringLiteral(" ");
    if (x < 0) {
        x = -x;
        sign = QStringLiteral("-");
    }
    const char *marks[3] = {"°", "'", "\""};
    if (hours) {
        x = x * 12 / kPi;
        marks[0] = "h ";
        marks[1] = "m";
        marks[2] = "s";
    } else {
        x = x * 180 / kPi;
    }
    double a = std::floor(x);
    x = (x - a) * 60;
    double b = std::floor(x);
    x = (x - b) * 60;
    double c = std::floor(x);
    const double f = std::pow(10.0, n);
    double q = std::floor((x - c) * f + 0.5);
    if (q >= f) {
        q -= f;
        c += 1;
    }
    if (c > 59) {
        c -= 60;
        b += 1;
    }
    if (b > 59) {
        b -= 60;
        a += 1;
    }
    QString text = sign + QString::asprintf("%3d%s%.2d%s%.2d", static_cast<int>(a), marks[0], static_cast<int>(b),
                                            marks[1], static_cast<int>(c));
    if (n > 0)
        text += QString::asprintf(".%0*lld%s", n, static_cast<long long>(q), marks[2]);
    return text;
}

QString angleToText2(bool hours, double angle)
{
    return angleToText(hours, 2, angle);
}

QString angleToDegMin(double angle)
{
    const QString sign = angle < 0 ? QStringLiteral("-") : QStringLiteral("+");
    const double x = std::fabs(angle) * 180 / kPi;
    int a = static_cast<int>(std::floor(x));
    int b = static_cast<int>(std::floor((x - a) * 60 + 0.5));
    if (b > 59) {
        b -= 60;
        a += 1;
    }
    return sign + QString::asprintf("%3d°%.2d'", a, b);
}

QString secondsToText(int n, int style, double x)
{
    QString sign;
    if (x < 0) {
        x = -x;
        sign = QStringLiteral("-");
    }
    const double m = std::floor(x / 60);
    const QString minutes = QString::number(static_cast<long long>(m));
    const QString seconds = QString::number(x - 60 * m, 'f', n);
    switch (style) {
    case 1: return sign + minutes + QStringLiteral("分") + seconds + QStringLiteral("秒");
    case 2: return sign + minutes + QStringLiteral("m") + seconds + QStringLiteral("s");
    default: return sign + minutes + QStringLiteral("'") + seconds + QStringLiteral("\"");
    }
}
