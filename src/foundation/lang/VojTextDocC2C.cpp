#include "foundation/lang/VojTextDocC2C.h"

#include <QTextCursor>
#include <QTextDocument>

void ConvertDocumentText(QTextDocument *Doc, int Start, int Length,
                         const std::function<QString(const QString &)> &Convert)
{
    if (!Doc || Length <= 0)
        return;
    QTextCursor cursor(Doc);
    cursor.setPosition(Start);
    cursor.setPosition(Start + Length, QTextCursor::KeepAnchor);
    const QString before = cursor.selectedText();
    const QString after = Convert(before);
    if (after.size() != before.size() || after == before)
        return;
    cursor.beginEditBlock();
    for (int i = 0; i < before.size(); ++i) {
        if (before.at(i) == after.at(i))
            continue;
        cursor.setPosition(Start + i);
        cursor.setPosition(Start + i + 1, QTextCursor::KeepAnchor);
        const QTextCharFormat format = cursor.charFormat();
        cursor.insertText(QString(after.at(i)), format);
    }
    cursor.endEditBlock();
}

void ConvertDocumentText(QTextDocument *Doc, const std::function<QString(const QString &)> &Convert)
{
    if (Doc)
        ConvertDocumentText(Doc, 0, Doc->characterCount() - 1, Convert);
}
