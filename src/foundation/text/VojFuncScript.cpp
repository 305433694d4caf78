/*
 * Splits, searches and rewrites script text, with results depending on the arguments alone.
 * SplitParamStr makes one pass that tracks quotes and parentheses and sends each finished piece
 * through FinishItem. Several functions build on a simpler one: IndexOfVarName strips the mark
 * with TrimDollarMark before it searches, GetTextLine picks from SplitTextLines, and RemoveBraces
 * repeats RemoveInnerBraces. MatchWildcard upper-cases both texts and leaves the work to the
 * recursive MatchFrom.
 */
#include "foundation/text/VojFuncScript.h"

#include "foundation/text/VojFunc.h"

namespace {

QString FinishItem(const QString &Item, bool RemoveQuotes)
{
    // Trimming comes first because the quotes stand at the item's ends only once the outer blanks
    // are gone.
    const QString trimmed = TrimLowChars(Item);
    return RemoveQuotes ? TrimQuotes(trimmed) : trimmed;
}

bool MatchFrom(const QString &Mask, qsizetype m, const QString &Text, qsizetype t)
{
    while (m < Mask.size() && t < Text.size()) {
        const QChar c = Mask.at(m);
        if (c == u'?') {
            ++m;
            ++t;
        } else if (c == u'*') {
            ++m;
            // The rest of the mask is tried at each later position until it fits. For "A*C" and
            // "ABBC" the remaining "C" fails at both "B"s and fits at the last character.
            while (!MatchFrom(Mask, m, Text, t) && t < Text.size())
                ++t;
        } else if (Text.at(t) == c) {
            ++m;
            ++t;
        } else {
            // Ends the loop with an ordinary mask character still unread, so both tests below fail
            // and the result is false.
            t = Text.size();
        }
    }
    const bool maskDone = m == Mask.size();
    const bool textDone = t == Text.size();
    // A single "*" left over matches the empty rest, so "AB*" accepts "AB".
    return (maskDone && textDone) || (Mask.size() - m == 1 && Mask.at(m) == u'*');
}

} // namespace

QStringList SplitParamStr(const QString &Text, const QString &Separator, bool RemoveQuotes)
{
    QStringList result;
    if (Text.isEmpty() || Separator.isEmpty())
        return result;
    int opened = 0;
    int closed = 0;
    bool inQuotes = false;
    QString item;
    qsizetype p = 0;
    while (p < Text.size()) {
        const QChar c = Text.at(p);
        if (c == u'\'')
            inQuotes = !inQuotes;
        if (!inQuotes) {
            if (c == u'(')
                ++opened;
            else if (c == u')')
                ++closed;
        }
        // With "," as Separator, "a,f(b,c),d" gives "a", "f(b,c)" and "d": inside the call opened
        // is one ahead of closed, so that comma is kept as text.
        if (!inQuotes && opened == closed && QStringView(Text).mid(p).startsWith(Separator)) {
            result << FinishItem(item, RemoveQuotes);
            item.clear();
            p += Separator.size();
        } else {
            item += c;
            ++p;
        }
    }
    // The last piece is added even when empty, so "a," gives two items.
    result << FinishItem(item, RemoveQuotes);
    return result;
}

int IndexOfStr(const QStringList &Items, const QString &S)
{
    return int(Items.indexOf(S));
}

bool TrimDollarMark(QString &Name)
{
    if (!Name.endsWith(u'$'))
        return false;
    Name.chop(1);
    return true;
}

int IndexOfVarName(const QStringList &Names, const QString &Name, bool &HadMark)
{
    HadMark = false;
    if (Name.isEmpty())
        return -1;
    // TrimDollarMark changes its argument, so it works on a copy.
    QString bare = Name;
    HadMark = TrimDollarMark(bare);
    return IndexOfStr(Names, bare);
}

QString StringsToArrayText(const QStringList &List)
{
    if (List.isEmpty())
        return QStringLiteral("-1");
    QString out = QStringLiteral("['");
    for (qsizetype i = 0; i < List.size(); ++i) {
        if (i > 0)
            out += QStringLiteral("','");
        QString item = List.at(i);
        out += item.replace(u'\'', u'"');
    }
    out += QStringLiteral("']");
    return out;
}

QString IntArrayToStr(const QList<int> &Values, int Last)
{
    QString out;
    const qsizetype last = qMin<qsizetype>(Last, Values.size() - 1);
    for (qsizetype i = 0; i <= last; ++i) {
        if (i > 0)
            out += u',';
        out += QString::number(Values.at(i));
    }
    return out;
}

QStringList SplitTextLines(const QString &Text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines << Text.mid(start, i - start);
        // Skips the LF of a CR LF pair, which would otherwise count as a second break and add an
        // empty line.
        if (c == u'\r' && i + 1 < Text.size() && Text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < Text.size())
        lines << Text.mid(start);
    return lines;
}

QString GetTextLine(const QString &Text, int N)
{
    return N < 0 ? QString() : SplitTextLines(Text).value(N);
}

QString RemoveInnerBraces(const QString &Text)
{
    const qsizetype c = Text.indexOf(u'}');
    if (c < 0)
        return Text;
    // Searching backwards from the first "}" finds its nearest "{". In "a{b{c}d}e" this removes
    // "{c}", and the next pass in RemoveBraces leaves "ae".
    const qsizetype o = Text.lastIndexOf(u'{', c);
    if (o < 0)
        return Text;
    QString out = Text;
    return out.remove(o, c - o + 1);
}

QString RemoveBraces(const QString &Text)
{
    QString s = Text;
    while (s.contains(u'{')) {
        const QString next = RemoveInnerBraces(s);
        // An unchanged size means no group is left to close; without this exit "a{b" would loop
        // forever.
        if (next.size() == s.size())
            break;
        s = next;
    }
    return TrimLowChars(s);
}

bool MatchWildcard(const QString &Mask, const QString &Text)
{
    return MatchFrom(Mask.toUpper(), 0, Text.toUpper(), 0);
}
