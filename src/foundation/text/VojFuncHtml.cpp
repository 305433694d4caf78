/*
 * Converts between HTML and plain text, lays text out vertically, and rewrites characters and
 * numbers through the Term lists. For vertical output each character passes through
 * ToVerticalChar, which finds it in one list and takes the character at the same place of a second
 * one; ToVerticalHtml then sets line breaks itself, while TextToHtmlTable has VerticalCells gather
 * the lines into table cells. The numeral functions pick entries of a list by digit, and a missing
 * entry adds nothing to the result.
 */
#include "foundation/text/VojFuncHtml.h"

#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFunc.h"
#include "foundation/text/VojHtmlParser.h"

#include <QStringList>

#include <limits>

namespace {

// Entry I of a term list, or an empty text when a loaded list is shorter
// than the built-in one.
QString TermAt(const QStringList &List, qsizetype I)
{
    return List.value(I);
}

// The character at character position Pos of Entry, or empty past its end.
QString CharAt(const QString &Entry, qsizetype Pos)
{
    qsizetype p = 0;
    for (qsizetype k = 0; p < Entry.size(); ++k) {
        const TCharCode code = NextCharCode(Entry, p);
        if (k == Pos)
            return CharCodeToStr(code);
    }
    return {};
}

// Maps S through the first entry of From that holds it to the same position
// of the entry of To at the same index.
QString MapBracket(const QString &S, const QStringList &From, const QStringList &To)
{
    // An empty S would be found at position 0 of the first entry and come back as a bracket.
    if (S.isEmpty())
        return S;
    for (qsizetype i = 0; i < From.size(); ++i) {
        const qsizetype unit = From.at(i).indexOf(S);
        if (unit < 0)
            continue;
        // indexOf counts UTF-16 units, but To is read by character, so the text before the hit is
        // counted in characters: a hit at unit 2 behind one pair is position 1.
        const QString mapped = CharAt(TermAt(To, i), GetCharCount(From.at(i).left(unit)));
        return mapped.isEmpty() ? S : mapped;
    }
    return S;
}

QString MapEachChar(const QString &Text, QString (*Map)(const QString &))
{
    QString out;
    out.reserve(Text.size());
    qsizetype p = 0;
    while (p < Text.size())
        out += Map(CharCodeToStr(NextCharCode(Text, p)));
    return out;
}

bool IsAsciiDigit(const QString &S)
{
    return S.size() == 1 && S.at(0) >= u'0' && S.at(0) <= u'9';
}

QString HtmlCell(const QString &Content, const QString &CellStyle)
{
    if (CellStyle.isEmpty())
        return QStringLiteral("<td>") + Content + QStringLiteral("</td>");
    if (CellStyle.toUpper().contains(QStringLiteral("<FONT")))
        return QStringLiteral("<td>") + CellStyle + Content + QStringLiteral("</font></td>");
    return QStringLiteral("<td class=\"%1\">%2</td>").arg(CellStyle, Content);
}

// The cells of TextToHtmlTable in text order (at least one, maybe empty).
QStringList VerticalCells(const QString &Text, int PerCell)
{
    const int limit = PerCell <= 0 ? std::numeric_limits<int>::max() : PerCell;
    QStringList cells{QString()};
    QString previous;
    int lines = 1;
    qsizetype p = 0;
    while (p < Text.size()) {
        const bool first = p == 0;
        const QString ch = ToVerticalChar(CharCodeToStr(NextCharCode(Text, p)));
        // Neighbouring ASCII digits share a line, so a number stays together. With PerCell 2,
        // "abc" puts a and b in the first cell; c raises lines to 3 and opens the second.
        if (!first && !(IsAsciiDigit(ch) && IsAsciiDigit(previous))) {
            if (++lines > limit) {
                lines = 1;
                cells << QString();
            } else {
                cells.last() += QStringLiteral("<br>");
            }
        }
        cells.last() += ch;
        previous = ch;
    }
    return cells;
}

// The numeral list of the Chinese numeral helpers.
const QStringList &NumeralList(bool Alt)
{
    return Alt ? Term::BigNumC1 : Term::BigNumC;
}

// Every decimal digit of N through List; the minus sign is dropped.
QString DigitsThrough(int N, const QStringList &List)
{
    QString out;
    for (const QChar c : QString::number(N)) {
        if (c.isDigit())
            out += TermAt(List, c.digitValue());
    }
    return out;
}

} // namespace

QString HtmlToText(const QString &Html, int Mode)
{
    if (!Html.contains(u'<'))
        return Html;
    QString source = Html;
    source.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    source.replace(QStringLiteral("&#160;"), QStringLiteral(" "));
    THtmlParser parser;
    parser.SetText(source);
    parser.Execute();
    // The chosen ending follows every run, the last one too; Mode 2 writes a backslash and an n,
    // not a line break.
    const QString end = Mode == 1 ? QStringLiteral("\n") : Mode == 2 ? QStringLiteral("\\n") : QString();
    QString out;
    out.reserve(source.size());
    for (const auto &item : parser.Parse()) {
        const auto *run = dynamic_cast<const THtmlText *>(item.get());
        // The text of a style element is CSS, not content. A run may have no Tag, hence the test
        // before its name is read.
        if (!run || (run->Tag && run->Tag->FName.compare(u"style", Qt::CaseInsensitive) == 0))
            continue;
        out += run->FLine;
        out += end;
    }
    return out;
}

QString ToVerticalChar(const QString &S)
{
    return MapBracket(S, Term::IncludeH, Term::IncludeV);
}

QString ToHorizontalChar(const QString &S)
{
    return MapBracket(S, Term::IncludeV, Term::IncludeH);
}

QString ToVerticalForms(const QString &Text)
{
    return MapEachChar(Text, ToVerticalChar);
}

QString ToHorizontalForms(const QString &Text)
{
    return MapEachChar(Text, ToHorizontalChar);
}

QString ToVerticalHtml(const QString &Text)
{
    const QString br = QStringLiteral("<br>");
    const TCharCodes codes = StrToCharCodes(Text);
    QString out;
    out.reserve(Text.size() * 5);
    for (qsizetype k = 0; k < codes.size(); ++k) {
        const TCharCode code = codes.at(k);
        // A run of codes below 256 stays on one line, closed here when a wide character follows;
        // each wide character but a final one ends its own line below. The letters a and b, an
        // ideograph and c give ab, break, ideograph, break, c.
        if (k > 0 && codes.at(k - 1) < 256 && code > 256)
            out += br;
        out += ToVerticalChar(CharCodeToStr(code));
        if (k < codes.size() - 1 && code > 256)
            out += br;
    }
    return out;
}

QString TextToHtmlTable(const QString &Text, int PerCell, int Columns, const QString &CellStyle, bool AsTable,
                        int Padding)
{
    if (Text.isEmpty() && Columns <= 0)
        return {};
    const QStringList cells = VerticalCells(Text, PerCell);
    qsizetype last = cells.size() - 1;
    if (Columns > 0 && last >= Columns)
        last = Columns - 1;

    QString out;
    const QString filler = QStringLiteral("<td>") + Term::Space + QStringLiteral("</td>");
    // Fillers come first and cells run from last to first, so the text starts in the rightmost
    // column: Columns 3 and two cells give last 1, one filler (3 - 1 - 1), then cell 1 and cell 0.
    // With Columns 0 the filler count is negative and none is written.
    for (qsizetype i = Columns - last - 1; i > 0; --i)
        out += filler;
    for (qsizetype i = last; i >= 0; --i)
        out += HtmlCell(cells.at(i), CellStyle);
    if (!AsTable)
        return out;
    return QStringLiteral("<table cellpadding=\"%1\" cellspacing=\"0\" valign=\"top\">"
                          "<tr align=\"center\" valign=\"top\">")
               .arg(Padding) +
           out + QStringLiteral("</tr></table>");
}

QString IntToChineseNum(int N, bool Alt)
{
    const QStringList &list = NumeralList(Alt);
    if (N < 0)
        return QString::number(N);
    if (N <= 10)
        return TermAt(list, N);
    // 15 is written as ten, 5 without a leading one; 35 as 3, ten, 5 and 40 as 4, ten. From 100 on
    // only digits remain, 105 being 1, 0, 5.
    if (N < 20)
        return TermAt(list, 10) + TermAt(list, N % 10);
    if (N < 100)
        return TermAt(list, N / 10) + TermAt(list, 10) + (N % 10 ? TermAt(list, N % 10) : QString());
    return DigitsThrough(N, list);
}

QString IntToChineseDigits(int N, bool Alt)
{
    const QStringList &list = NumeralList(Alt);
    // Only 10 to 19 use the ten entry; 25 is 2, 5 here, where IntToChineseNum writes 2, ten, 5.
    if (N == 10)
        return TermAt(list, 10);
    if (N > 10 && N < 20)
        return TermAt(list, 10) + TermAt(list, N % 10);
    return DigitsThrough(N, list);
}

QString IntToFullWidthDigits(int N)
{
    return DigitsThrough(N, Term::Num0);
}

QString ToFullWidth(const QString &Text)
{
    // The full-width Latin letters are U+FF21.. and U+FF41.., in order.
    QString out;
    out.reserve(Text.size());
    // Characters other than ASCII letters and digits are left out of the result, so the hyphen of
    // "A-1" disappears.
    for (const QChar c : Text) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9')
            out += TermAt(Term::Num0, u - u'0');
        else if (u >= u'A' && u <= u'Z')
            out += QChar(char16_t(0xFF21 + (u - u'A')));
        else if (u >= u'a' && u <= u'z')
            out += QChar(char16_t(0xFF41 + (u - u'a')));
    }
    return out;
}

QString PhoneticToKeys(const QString &Text)
{
    static const QString keys = QStringLiteral("1QAZ2WSXEDCRFV5TGBYHNUJM8IK,9OL.0P;/-7634");
    const QStringList &symbols = Term::Phonetic;
    // Each index of keys holds the key for the symbol at that index of Term::Phonetic, so both
    // must keep their order; the shorter one limits the search, and a character not found passes
    // unchanged.
    const qsizetype used = qMin(symbols.size(), keys.size());
    QString out;
    out.reserve(Text.size());
    for (const QChar c : Text) {
        qsizetype k = 0;
        while (k < used && symbols.at(k) != c)
            ++k;
        out += k < used ? keys.at(k) : c;
    }
    return out;
}

QString CssFontFamily(const QString &Name)
{
    QString name;
    name.reserve(Name.size());
    // Dropped are characters that could end a quoted CSS name, a declaration or the tag around it;
    // blanks and commas stay.
    for (const QChar c : Name)
        if (!QStringLiteral("\"'\\<>{};").contains(c) && c.category() != QChar::Other_Control &&
            c != QChar::LineSeparator && c != QChar::ParagraphSeparator)
            name += c;
    return name;
}
