/*
 * Cuts, counts, reverses, trims, splits and joins texts without keeping any state. Functions that
 * deal in characters walk the text with NextCharCode, which moves a UTF-16 position past one unit
 * or one pair; CharSpans records these steps so that CopyChars and ReverseStr can copy whole
 * characters. ReplaceCharAt, the trimming functions and the splitting ones work on single units,
 * so the two kinds of index differ once a text holds pairs. StringsToNbspText writes what
 * NbspTextToStrings reads back through SplitDelimitedText.
 */
#include "foundation/text/VojFunc.h"

#include <algorithm>
#include <utility>

namespace {

bool IsLowChar(QChar c)
{
    return c.unicode() <= 0x20;
}

// Undoes NextCharCode: a code of 0x10000 or more holds two units, the leading one in the upper 16
// bits, so 0xD83DDE00 is written as D83D, then DE00.
void AppendCharCode(QString &Out, TCharCode Code)
{
    if (Code < 0x10000) {
        Out.append(QChar(char16_t(Code)));
        return;
    }
    Out.append(QChar(char16_t(Code >> 16)));
    Out.append(QChar(char16_t(Code & 0xFFFF)));
}

// The text's characters as UTF-16 slices [begin, end), one per character code.
struct TCharSpan
{
    qsizetype Begin;
    qsizetype End;
};

QList<TCharSpan> CharSpans(const QString &Text)
{
    QList<TCharSpan> spans;
    spans.reserve(Text.size());
    qsizetype pos = 0;
    while (pos < Text.size()) {
        const qsizetype begin = pos;
        NextCharCode(Text, pos);
        spans.append({begin, pos});
    }
    return spans;
}

// A quoted item of the non-strict delimited-text parse: Pos stands on the
// opening quote; a doubled quote inside is one quote; an unterminated item
// runs to the end. Pos ends after the closing quote.
QString ExtractQuoted(const QString &Text, qsizetype &Pos, QChar Quote)
{
    QString item;
    ++Pos;
    while (Pos < Text.size()) {
        const QChar c = Text.at(Pos++);
        if (c != Quote) {
            item.append(c);
            continue;
        }
        // Pos already stands behind c here, so this looks at the following unit: the text 'a''b'
        // gives a'b, while a quote followed by anything else closes the item.
        if (Pos < Text.size() && Text.at(Pos) == Quote) {
            item.append(Quote);
            ++Pos;
            continue;
        }
        break;
    }
    return item;
}

void SkipLowChars(const QString &Text, qsizetype &Pos)
{
    // A NUL ends the parse like the end of the text.
    while (Pos < Text.size() && Text.at(Pos).unicode() >= 1 && IsLowChar(Text.at(Pos)))
        ++Pos;
}

} // namespace

TCharCodes StrToCharCodes(const QString &Text)
{
    TCharCodes codes;
    codes.reserve(Text.size());
    qsizetype pos = 0;
    while (pos < Text.size())
        codes.append(NextCharCode(Text, pos));
    return codes;
}

QString CharCodeToStr(TCharCode Code)
{
    QString out;
    AppendCharCode(out, Code);
    return out;
}

QString CharCodesToStr(const TCharCodes &Codes)
{
    QString out;
    out.reserve(Codes.size() * 2);
    for (TCharCode code : Codes)
        AppendCharCode(out, code);
    return out;
}

int GetCharCount(const QString &Text)
{
    int count = 0;
    qsizetype pos = 0;
    while (pos < Text.size()) {
        NextCharCode(Text, pos);
        ++count;
    }
    return count;
}

// Walks from the start on each call, so reading a whole text this way takes quadratic time;
// StrToCharCodes decodes it in one pass.
TCharCode GetCharCode(const QString &Text, int Index)
{
    if (Index < 0)
        return 0;
    qsizetype pos = 0;
    for (int i = 0; pos < Text.size(); ++i) {
        const TCharCode code = NextCharCode(Text, pos);
        if (i == Index)
            return code;
    }
    return 0;
}

QString CopyChars(const QString &Text, int Start, int Count)
{
    if (Text.isEmpty())
        return {};
    // Characters are units unless the text holds a surrogate pair; only
    // then are the units of each character listed.
    const bool pairs =
        std::any_of(Text.cbegin(), Text.cend(), [](QChar c) { return c.unicode() >= 0xD800 && c.unicode() <= 0xDFFE; });
    const QList<TCharSpan> spans = pairs ? CharSpans(Text) : QList<TCharSpan>();
    const qsizetype n = pairs ? spans.size() : Text.size();
    qsizetype last = qsizetype(Start) + Count - 1;
    // A last index below 0 or past the text means up to the end: "abcde" with Start 3 and Count 10
    // has last 12, which becomes 4 and gives "de"; Start 0 with Count 0 has last -1 and gives the
    // whole text.
    if (last < 0 || last >= n)
        last = n - 1;
    const qsizetype first = qMax<qsizetype>(Start, 0);
    if (first > last)
        return {};
    if (!pairs)
        return Text.mid(first, last - first + 1);
    return Text.mid(spans[first].Begin, spans[last].End - spans[first].Begin);
}

QString LeftChars(const QString &Text, quint16 Count)
{
    return CopyChars(Text, 0, Count);
}

QString RightChars(const QString &Text, quint16 Count)
{
    return CopyChars(Text, GetCharCount(Text) - Count, Count);
}

TCharCodes ReverseCharCodes(const TCharCodes &Codes)
{
    return TCharCodes(Codes.crbegin(), Codes.crend());
}

QString ReverseStr(const QString &Text)
{
    const QList<TCharSpan> spans = CharSpans(Text);
    QString out;
    out.reserve(Text.size());
    for (auto it = spans.crbegin(); it != spans.crend(); ++it)
        out.append(QStringView(Text).sliced(it->Begin, it->End - it->Begin));
    return out;
}

QString JoinChars(const QString &Text, const QString &Separator)
{
    QString out;
    out.reserve(Text.size() * (1 + Separator.size()));
    qsizetype pos = 0;
    while (pos < Text.size()) {
        if (pos > 0)
            out.append(Separator);
        const qsizetype begin = pos;
        NextCharCode(Text, pos);
        out.append(QStringView(Text).sliced(begin, pos - begin));
    }
    return out;
}

QString CharsToLines(const QString &Text)
{
    return JoinChars(Text, QStringLiteral("\n"));
}

QString ReplaceCharAt(const QString &Text, int Index, QChar Ch)
{
    QString out = Text;
    if (Index >= 0 && Index < out.size())
        out.remove(Index, 1);
    // The bound uses the length after the removal: "abc" with Index 2 is "ab" by now and Ch goes
    // in at 2, the end; Index 9 removed nothing and is cut to 3.
    out.insert(qBound<qsizetype>(0, qsizetype(Index), out.size()), Ch);
    return out;
}

int GetDigitAtSlow(const QString &Text, int Index)
{
    // Index counts characters here and must not be negative, since GetCharCode would give 0 and
    // the result would be -48; GetDigitAt returns before calling for such an index.
    return Index < GetCharCount(Text) ? int(GetCharCode(Text, Index)) - '0' : 0;
}

int GetDigitPos(const QString &Text, int Value)
{
    const TCharCode wanted = quint16('0' + Value);
    qsizetype pos = 0;
    for (int position = 1; pos < Text.size(); ++position)
        if (NextCharCode(Text, pos) == wanted)
            return position;
    return 0;
}

void SwapInt(int &A, int &B)
{
    std::swap(A, B);
}

void SwapFloat(double &A, double &B)
{
    std::swap(A, B);
}

QString TrimLowChars(const QString &Text)
{
    qsizetype begin = 0;
    qsizetype end = Text.size();
    while (begin < end && IsLowChar(Text.at(begin)))
        ++begin;
    while (end > begin && IsLowChar(Text.at(end - 1)))
        --end;
    if (begin == 0 && end == Text.size())
        return Text;
    return Text.mid(begin, end - begin);
}

QString TrimQuotes(const QString &Text)
{
    const QString trimmed = TrimLowChars(Text);
    // A lone quote both starts and ends the text, so the size is tested before cutting. Blanks
    // inside the quotes stay, and doubled quotes are not reduced.
    if (trimmed.startsWith(u'\'') && trimmed.endsWith(u'\''))
        return trimmed.size() <= 2 ? QString() : trimmed.mid(1, trimmed.size() - 2);
    return trimmed;
}

QStringView TrimLowCharsView(QStringView Text)
{
    while (!Text.isEmpty() && IsLowChar(Text.front()))
        Text = Text.sliced(1);
    while (!Text.isEmpty() && IsLowChar(Text.back()))
        Text.chop(1);
    return Text;
}

// The views point into the characters behind Text, so these must outlive the returned list.
QList<QStringView> SplitCommaViews(QStringView Text, bool RemoveQuotes)
{
    QList<QStringView> items;
    if (Text.isEmpty())
        return items;
    items.reserve(Text.count(u',') + 1);
    auto store = [&](qsizetype begin, qsizetype end) {
        QStringView item = TrimLowCharsView(Text.sliced(begin, end - begin));
        if (RemoveQuotes && item.startsWith(u'\'') && item.endsWith(u'\''))
            item = item.size() <= 2 ? QStringView() : item.sliced(1, item.size() - 2);
        items.append(item);
    };
    bool quoted = false;
    qsizetype begin = 0;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text.at(i);
        if (c == u'\'') {
            // A doubled quote flips the state twice and so changes nothing for later commas. The
            // text a,'b,c',d gives a, 'b,c' and d; after an unclosed quote the rest is one item.
            quoted = !quoted;
        } else if (c == u',' && !quoted) {
            store(begin, i);
            begin = i + 1;
        }
    }
    store(begin, Text.size());
    return items;
}

QStringList SplitCommaList(const QString &Text, bool RemoveQuotes)
{
    // The items are cut and trimmed in place and copied once.
    const QList<QStringView> views = SplitCommaViews(Text, RemoveQuotes);
    QStringList items;
    items.reserve(views.size());
    for (const QStringView item : views)
        items.append(item.toString());
    return items;
}

// An item that the reader would split, trim or unquote is written in single
// quotes with its own quotes doubled, so that every list reads back whole.
QString StringsToNbspText(const QStringList &List)
{
    QString out;
    for (qsizetype i = 0; i < List.size(); ++i) {
        if (i > 0)
            out.append(u',');
        QString item = List.at(i);
        // Done before the test below, so a blank alone does not force quotes: the items "a b",
        // "it's" and "" become a&nbsp;b,'it''s',''. Writing '' keeps a list of one empty item
        // apart from an empty list, which gives an empty text.
        item.replace(u' ', QStringLiteral("&nbsp;"));
        const bool plain = !item.isEmpty() && std::none_of(item.cbegin(), item.cend(), [](QChar c) {
            return IsLowChar(c) || c == u',' || c == u'\'';
        });
        if (plain)
            out.append(item);
        else
            out.append(u'\'' + item.replace(u'\'', QStringLiteral("''")) + u'\'');
    }
    return out;
}

QStringList SplitDelimitedText(const QString &Text, QChar Quote, QChar Delimiter)
{
    QStringList list;
    const auto atEnd = [&](qsizetype p) { return p >= Text.size() || Text.at(p).unicode() == 0; };
    qsizetype pos = 0;
    SkipLowChars(Text, pos);
    // Each turn moves pos on: it stands on a quote, a delimiter or an item's first unit, and after
    // an empty unquoted item the delimiter is passed. So "a,,b" gives a, an empty item and b, and
    // "a b" gives two items.
    while (!atEnd(pos)) {
        QString item;
        if (Text.at(pos) == Quote) {
            item = ExtractQuoted(Text, pos, Quote);
        } else {
            const qsizetype begin = pos;
            while (!atEnd(pos) && !IsLowChar(Text.at(pos)) && Text.at(pos) != Delimiter)
                ++pos;
            item = Text.mid(begin, pos - begin);
        }
        list.append(item);
        SkipLowChars(Text, pos);
        if (!atEnd(pos) && Text.at(pos) == Delimiter) {
            // Looks at the unit directly after the delimiter, before blanks are skipped: "a," adds
            // an empty item, "a, " does not.
            if (atEnd(pos + 1))
                list.append(QString());
            ++pos;
            SkipLowChars(Text, pos);
        }
    }
    return list;
}

void NbspTextToStrings(const QString &Text, QStringList &List)
{
    // Splitting comes first; were the entities turned into spaces before it, an unquoted item
    // would break apart at each of them.
    List = SplitDelimitedText(Text, u'\'', u',');
    for (QString &item : List)
        item.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "))
            .replace(QStringLiteral("&#160;"), QStringLiteral(" "));
}

QString RemoveSpaces(const QString &Text)
{
    QString out = Text;
    out.remove(u' ');
    return out;
}
