#include "foundation/widgets/TransliterateAction.h"

#include "foundation/lang/VojFuncC2C.h"
#include "foundation/lang/VojTextDocC2C.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// Converts the selection in place (each character keeps its format) and
// gives back the same selection, anchor and caret where they were.
QTextCursor TransliterateSelection(const QTextCursor &cursor)
{
    const int anchor = cursor.anchor(), position = cursor.position();
    const int start = cursor.selectionStart();
    ConvertDocumentText(cursor.document(), start, cursor.selectionEnd() - start, SwapC2C);
    QTextCursor result(cursor.document());
    result.setPosition(anchor);
    result.setPosition(position, QTextCursor::KeepAnchor);
    return result;
}

template <class TextEdit>
void TransliterateTextEdit(TextEdit *edit)
{
    if (!edit || edit->isReadOnly() || !edit->textCursor().hasSelection())
        return;
    edit->setTextCursor(TransliterateSelection(edit->textCursor()));
}

void RunFor(QWidget *widget)
{
    if (auto *line = qobject_cast<QLineEdit *>(widget))
        TransliterateChinese(line);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
        TransliterateChinese(plain);
    else if (auto *rich = qobject_cast<QTextEdit *>(widget))
        TransliterateChinese(rich);
}

QMenu *StandardMenu(QWidget *widget)
{
    if (auto *line = qobject_cast<QLineEdit *>(widget))
        return line->createStandardContextMenu();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
        return plain->createStandardContextMenu();
    if (auto *rich = qobject_cast<QTextEdit *>(widget))
        return rich->createStandardContextMenu();
    return nullptr;
}

} // namespace

void TransliterateChinese(QLineEdit *Edit)
{
    if (!Edit || Edit->isReadOnly() || !Edit->hasSelectedText())
        return;
    const int start = Edit->selectionStart();
    const QString selected = Edit->selectedText();
    // insert() replaces the selection and keeps the edit's undo history.
    Edit->insert(SwapC2C(selected));
    Edit->setSelection(start, int(selected.size()));
}

void TransliterateChinese(QPlainTextEdit *Edit)
{
    TransliterateTextEdit(Edit);
}

void TransliterateChinese(QTextEdit *Edit)
{
    TransliterateTextEdit(Edit);
}

void InstallTransliterateAction(QWidget *Edit)
{
    if (!qobject_cast<QLineEdit *>(Edit) && !qobject_cast<QPlainTextEdit *>(Edit) && !qobject_cast<QTextEdit *>(Edit))
        return;
    auto *action = new QAction(QStringLiteral("繁簡轉換"), Edit);
    action->setObjectName(QStringLiteral("TransliterateChinese"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    action->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(action, &QAction::triggered, Edit, [Edit] { RunFor(Edit); });
    Edit->addAction(action);
    Edit->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(Edit, &QWidget::customContextMenuRequested, Edit, [Edit, action](const QPoint &pos) {
        QMenu *menu = StandardMenu(Edit);
        menu->addSeparator();
        menu->addAction(action);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // A scroll area reports the position in its viewport's coordinates.
        auto *area = qobject_cast<QAbstractScrollArea *>(Edit);
        menu->popup((area ? area->viewport() : Edit)->mapToGlobal(pos));
    });
}
