#pragma once
// General text helpers of the lowest layer: character-by-character work on
// texts whose rare characters are UTF-16 surrogate pairs, small integer
// tables kept as digit strings, cycle wrap-around, comma lists with single
// quotes, and list texts with non-breaking spaces. Free functions, no state.
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

// One value per character as the text helpers count characters: a UTF-16
// unit outside D800..DFFE is its own code; a unit inside that range starts a
// pair, and the code is (unit << 16) | next unit. Not the Unicode scalar value.
using TCharCode = quint32;
using TCharCodes = QList<TCharCode>;

// Decodes the character code at UTF-16 position Pos and advances Pos past it.
// Pos must lie inside Text. A leading unit at the end pairs with 0.
inline TCharCode NextCharCode(const QString &Text, qsizetype &Pos)
{
    const char16_t unit = Text.at(Pos++).unicode();
    if (unit < 0xD800 || unit > 0xDFFE)
        return unit;
    const char16_t low = Pos < Text.size() ? Text.at(Pos++).unicode() : 0;
    return (TCharCode(unit) << 16) | low;
}

// Character codes (surrogate pairs count as one character).
TCharCodes StrToCharCodes(const QString &Text);
QString CharCodeToStr(TCharCode Code);
QString CharCodesToStr(const TCharCodes &Codes);
int GetCharCount(const QString &Text);
TCharCode GetCharCode(const QString &Text, int Index);
QString CopyChars(const QString &Text, int Start, int Count);
QString LeftChars(const QString &Text, quint16 Count);
QString RightChars(const QString &Text, quint16 Count);
TCharCodes ReverseCharCodes(const TCharCodes &Codes);
QString ReverseStr(const QString &Text);
QString JoinChars(const QString &Text, const QString &Separator);
QString CharsToLines(const QString &Text);
// Index is a zero-based UTF-16 index: the unit there is replaced by Ch; an
// index outside the text deletes nothing and inserts Ch at the nearer end.
QString ReplaceCharAt(const QString &Text, int Index, QChar Ch);

// Digit strings: entry i is the code of the character at zero-based
// position i minus '0' (":" is 10, "/" is -1); out of range gives 0.
// Digit tables are ASCII, so the common case reads the unit directly.
int GetDigitAtSlow(const QString &Text, int Index);
inline int GetDigitAt(const QString &Text, int Index)
{
    if (Index < 0 || Index >= Text.size())
        return 0;
    const QChar *units = Text.constData();
    for (int i = 0; i <= Index; ++i)
        if (units[i].unicode() >= 0xD800 && units[i].unicode() <= 0xDFFE)
            return GetDigitAtSlow(Text, Index);
    return int(units[Index].unicode()) - '0';
}
// One-based character position of the first character whose code is
// '0' + Value (as a 16-bit number); 0 when absent.
int GetDigitPos(const QString &Text, int Value);

// Position 1..Count of a cycle code; the remainder truncates toward zero,
// so values at or below -Count give 0 or less. Count must be positive.
inline int WrapIndex(int Count, int Value)
{
    return ((Count + Value - 1) % Count) + 1;
}
void SwapInt(int &A, int &B);
void SwapFloat(double &A, double &B);

// Lists and plain text.
// Items separated by commas outside single quotes, each trimmed of
// characters up to U+0020 (and of its quotes when RemoveQuotes); always
// (commas outside quotes) + 1 entries for a non-empty text.
QStringList SplitCommaList(const QString &Text, bool RemoveQuotes);
// The same items as views into Text (a null view for an item that was only
// its quotes).
QList<QStringView> SplitCommaViews(QStringView Text, bool RemoveQuotes);
QString TrimQuotes(const QString &Text);
// Trims characters up to U+0020 at both ends (not Unicode white space).
QString TrimLowChars(const QString &Text);
QStringView TrimLowCharsView(QStringView Text);
// Items separated by Delimiter or by runs of characters up to U+0020; an
// item opening with Quote runs to its closing quote (doubled inside), so it
// keeps delimiters and blanks; a trailing delimiter adds an empty item.
QStringList SplitDelimitedText(const QString &Text, QChar Quote, QChar Delimiter);
QString StringsToNbspText(const QStringList &List);
void NbspTextToStrings(const QString &Text, QStringList &List);
QString RemoveSpaces(const QString &Text);
