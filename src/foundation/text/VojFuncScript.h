#pragma once
// Text helpers shared by the script language and the backup screens:
// argument splitting that respects quotes and parentheses, name tables with
// the "$" mark of text-typed names, script array texts, lines, brace groups
// and wildcard masks. Free functions without state.
#include <QList>
#include <QString>
#include <QStringList>

// Splits Text at every Separator that stands outside single quotes and after
// as many ")" as "(" (counted outside quotes, never reset). Items are trimmed
// of characters up to U+0020 and, with RemoveQuotes, unquoted. Separator
// must not be empty.
QStringList SplitParamStr(const QString &Text, const QString &Separator, bool RemoveQuotes);

// Zero-based index of the first item equal to S (case-sensitive), -1 if none.
int IndexOfStr(const QStringList &Items, const QString &S);

// Removes a trailing "$" from Name and tells whether it was there.
bool TrimDollarMark(QString &Name);

// Index of Name without its "$" mark in Names; HadMark tells whether the mark
// was there. An empty Name gives -1 and HadMark false.
int IndexOfVarName(const QStringList &Names, const QString &Name, bool &HadMark);

// "['a','b']" with single quotes inside items written as double quotes;
// "-1" for an empty list.
QString StringsToArrayText(const QStringList &List);

// Values[0..Last] joined with ","; empty when Last is negative. Last is
// clamped to the array so that a wrong caller cannot read past its end.
QString IntArrayToStr(const QList<int> &Values, int Last);

// The lines of Text split at CR LF, LF or CR; a final line break adds no
// line (as a string list reads a text).
QStringList SplitTextLines(const QString &Text);

// Line N (zero-based) of Text split at CR LF, LF or CR; empty outside.
QString GetTextLine(const QString &Text, int N);

// Removes the innermost brace group that ends at the first "}".
QString RemoveInnerBraces(const QString &Text);

// Removes all brace groups, inner ones first, then trims.
QString RemoveBraces(const QString &Text);

// Case-insensitive match of Text against Mask with "?" and "*".
bool MatchWildcard(const QString &Mask, const QString &Text);
