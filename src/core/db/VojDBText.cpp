/*
 * Joins a string list into one text and splits such a text again.
 */
#include "core/db/VojDBText.h"

QString StringsToText(const QStringList &List)
{
    QString text;
    for (const QString &item : List) {
        text += item;
        text += u'\n';
    }
    return text;
}

QStringList TextToStrings(const QString &Text)
{
    QString text = Text;
    // CR LF goes first, or it would become two line feeds.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    if (text.isEmpty())
        return {};
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}
