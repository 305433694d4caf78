#include "shell/html/VojWordFormat.h"

QString FormatWord(const QString &Pattern, const QStringList &Args)
{
    QString Out;
    qsizetype From = 0;
    for (const QString &Arg : Args) {
        const qsizetype At = Pattern.indexOf(QLatin1String("%s"), From);
        if (At < 0)
            break;
        Out += Pattern.mid(From, At - From) + Arg;
        From = At + 2;
    }
    return Out + Pattern.mid(From);
}
