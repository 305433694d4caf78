#include "foundation/widgets/TransliterateAction.h"

#include "foundation/lang/VojFuncC2C.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/lang/VojTextDocC2C.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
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

const QString ActionName = QStringLiteral("TransliterateChinese");

bool IsTextEditor(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget) ||
           qobject_cast<const QTextEdit *>(widget);
}

// Whether the action would change something: an editable widget with a
// selection.
bool CanRun(QWidget *widget)
{
    if (auto *line = qobject_cast<QLineEdit *>(widget))
        return !line->isReadOnly() && line->hasSelectedText();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
        return !plain->isReadOnly() && plain->textCursor().hasSelection();
    if (auto *rich = qobject_cast<QTextEdit *>(widget))
        return !rich->isReadOnly() && rich->textCursor().hasSelection();
    return false;
}

// Gives each text editor the action as it is first polished.
class TTransliterateInstaller : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Event->type() == QEvent::Polish && Watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(Watched);
            if (IsTextEditor(widget) && !qobject_cast<QAbstractSpinBox *>(widget->parentWidget()))
                InstallTransliterateAction(widget);
        }
        return QObject::eventFilter(Watched, Event);
    }
};

QMenu *PlatformMenu(QWidget *widget)
{
    if (auto *line = qobject_cast<QLineEdit *>(widget))
        return line->createStandardContextMenu();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
        return plain->createStandardContextMenu();
    if (auto *rich = qobject_cast<QTextEdit *>(widget))
        return rich->createStandardContextMenu();
    return nullptr;
}

// The platform's edit menu with its entries in the words of the interface's
// language; each keeps its key, written after a tab. The entries are known
// by their texts as the platform gives them (its own source texts, in the
// translation it has loaded, if any).
QMenu *StandardMenu(QWidget *widget)
{
    static const struct
    {
        const char *source, *word;
    } words[] = {{"&Undo", "undo"},          {"&Redo", "redo"},   {"Cu&t", "cut"},
                 {"&Copy", "copy"},          {"&Paste", "paste"}, {"Delete", "delete"},
                 {"Select All", "selectall"}};
    const char *context = qobject_cast<QLineEdit *>(widget) ? "QLineEdit" : "QWidgetTextControl";
    QMenu *menu = PlatformMenu(widget);
    for (QAction *action : menu->actions()) {
        const QString text = action->text();
        const qsizetype tab = text.indexOf(u'\t');
        for (const auto &w : words)
            if (text.left(tab) == QCoreApplication::translate(context, w.source))
                action->setText(Translate(QString::fromLatin1(w.word)) + (tab < 0 ? QString() : text.mid(tab)));
    }
    return menu;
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
    if (!IsTextEditor(Edit) || Edit->findChild<QAction *>(ActionName, Qt::FindDirectChildrenOnly))
        return;
    auto *action = new QAction(Translate(ActionName), Edit);
    action->setObjectName(ActionName);
    // Its caption comes from the word table when the menu opens: no form's
    // translation file carries it.
    MarkRunTimeText(action);
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    action->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(action, &QAction::triggered, Edit, [Edit] { RunFor(Edit); });
    Edit->addAction(action);
    // A widget with a menu of its own keeps it; the key still works.
    if (Edit->contextMenuPolicy() != Qt::DefaultContextMenu)
        return;
    Edit->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(Edit, &QWidget::customContextMenuRequested, Edit, [Edit, action](const QPoint &pos) {
        QMenu *menu = StandardMenu(Edit);
        menu->addSeparator();
        // The caption in the language of the moment the menu opens.
        action->setText(Translate(ActionName));
        action->setEnabled(CanRun(Edit));
        menu->addAction(action);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // A scroll area reports the position in its viewport's coordinates.
        auto *area = qobject_cast<QAbstractScrollArea *>(Edit);
        menu->popup((area ? area->viewport() : Edit)->mapToGlobal(pos));
    });
}

void InstallTransliterateActions()
{
    // One installer for the application object, whoever calls this again.
    static QPointer<TTransliterateInstaller> installer;
    if (installer)
        return;
    installer = new TTransliterateInstaller(qApp);
    qApp->installEventFilter(installer);
}
