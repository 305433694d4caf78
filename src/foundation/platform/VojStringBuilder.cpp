/*
 * Edits the caller's QString in place, either cutting its tail or dropping unquoted spaces, and
 * returns the same object so that calls can be chained.
 */
#include "foundation/platform/VojStringBuilder.h"

QString &TStringBuilderHelper::RemoveLast(QString &Builder, int Count)
{
    if (!Builder.isEmpty() && Count > 0)
        Builder.chop(Count);
    return Builder;
}

QString &TStringBuilderHelper::DelSpace(QString &Builder)
{
    bool inSingle = false;
    bool inDouble = false;
    // Kept characters move down to out, which never passes i, so no unread character is
    // overwritten.
    qsizetype out = 0;
    for (qsizetype i = 0; i < Builder.size(); ++i) {
        const QChar c = Builder.at(i);
        if (c == u'\'')
            inSingle = !inSingle;
        else if (c == u'"')
            inDouble = !inDouble;
        else if (c == u' ' && !inSingle && !inDouble)
            continue;
        Builder[out++] = c;
    }
    Builder.truncate(out);
    return Builder;
}
