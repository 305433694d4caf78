#include "shell/html/VojWordFormat.h"

QString FormatWord(const QString &Pattern, const QStringList &Args)
{
    QString out;
    int next = 0;
    for (qsizetype i = 0; i < Pattern.size(); ++i) {
        const QChar c = Pattern.at(i);
        qsizetype j = i + 1;
        while (c == QLatin1Char('%') && j < Pattern.size() &&
               (Pattern.at(j).isDigit() || Pattern.at(j) == QLatin1Char('.')))
            ++j;
        const bool mark = c == QLatin1Char('%') && j < Pattern.size() && QStringLiteral("sdf").contains(Pattern.at(j));
        if (!mark || next >= Args.size()) {
            out += c;
            continue;
        }
        out += Args.at(next++);
        i = j;
    }
    return out;
}
