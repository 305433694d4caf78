#include "foundation/widgets/VojLangWidgetTexts.h"

#include "foundation/lang/VojLangExtraTexts.h"

#include <QComboBox>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// The tab widget whose page is Page: pages are children of the tab
// widget's internal stack.
QTabWidget *TabWidgetOfPage(QWidget *Page)
{
    auto *stack = Page ? qobject_cast<QStackedWidget *>(Page->parent()) : nullptr;
    return stack ? qobject_cast<QTabWidget *>(stack->parent()) : nullptr;
}

// Qt answers an empty text for a page that has left its tab widget and
// ignores setting one.
QList<TLangExtraText> TabPageTexts(QObject *Object)
{
    auto *page = qobject_cast<QWidget *>(Object);
    QTabWidget *tabs = TabWidgetOfPage(page);
    if (!tabs || tabs->indexOf(page) < 0)
        return {};
    QPointer<QTabWidget> guard(tabs);
    return {{QStringLiteral("Text"), [guard, page] { return guard ? guard->tabText(guard->indexOf(page)) : QString(); },
             [guard, page](const QString &text) {
                 if (guard)
                     guard->setTabText(guard->indexOf(page), text);
             }}};
}

// The items of a combo box, one line each (the "Lines" of a list). Writing
// renames the items in order and keeps their data and the choice; lines
// beyond the item count are ignored.
QList<TLangExtraText> ComboItemTexts(QObject *Object)
{
    auto *box = qobject_cast<QComboBox *>(Object);
    if (!box || box->count() == 0 || box->isEditable())
        return {};
    QPointer<QComboBox> guard(box);
    return {{QStringLiteral("Lines"),
             [guard] {
                 QStringList lines;
                 for (int i = 0; guard && i < guard->count(); ++i)
                     lines.append(guard->itemText(i));
                 return lines.join(QLatin1Char('\n'));
             },
             [guard](const QString &text) {
                 const QStringList lines = text.split(QLatin1Char('\n'));
                 for (int i = 0; guard && i < guard->count() && i < lines.size(); ++i)
                     guard->setItemText(i, lines[i]);
             }}};
}

QList<TLangExtraText> WidgetTexts(QObject *Object)
{
    QList<TLangExtraText> texts = TabPageTexts(Object);
    texts.append(ComboItemTexts(Object));
    return texts;
}

} // namespace

void InstallLangWidgetTexts()
{
    SetLangExtraTextSource(WidgetTexts);
}
