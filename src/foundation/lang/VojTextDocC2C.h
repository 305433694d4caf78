#pragma once
// Script conversion inside a rich-text document: every character of a range
// that the conversion changes is replaced in place and keeps its own format.
#include <QString>

#include <functional>

class QTextDocument;

// Converts the characters [Start, Start + Length) of Doc with Convert, which
// must keep the length of its input (the character converters do); block
// separators pass as U+2029. One undo step.
void ConvertDocumentText(QTextDocument *Doc, int Start, int Length,
                         const std::function<QString(const QString &)> &Convert);

// The same over the whole document.
void ConvertDocumentText(QTextDocument *Doc, const std::function<QString(const QString &)> &Convert);
