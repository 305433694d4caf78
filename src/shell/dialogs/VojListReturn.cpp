/*
 * Watches a list's key presses through an event filter and hands the current row to a callback on
 * Return or Enter.
 */
#include "shell/dialogs/VojListReturn.h"

#include <QKeyEvent>
#include <QListWidget>

namespace {

class TReturnFilter : public QObject
{
public:
    // The list is the filter's parent, so the filter is deleted with it and needs no other owner.
    TReturnFilter(QListWidget *List, std::function<void(int)> Take) : QObject(List), list_(List), take_(std::move(Take))
    {
    }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Watched != list_ || Event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(Event);
        const bool confirm = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Enter on the numeric keypad carries KeypadModifier, which is therefore ignored;
        // Shift+Return passes through.
        if (!confirm || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || !list_->currentItem())
            return false;
        take_(list_->currentRow());
        return true;
    }

private:
    QListWidget *list_;
    std::function<void(int)> take_;
};

} // namespace

void TakeRowOnReturn(QListWidget *List, std::function<void(int)> Take)
{
    List->installEventFilter(new TReturnFilter(List, std::move(Take)));
}
