#pragma once
// What the toasts showing on a window lie over: every button, entry, list
// row and label with words that the user sees (on top, not under a frame)
// and that a toast's box overlaps, one line each with the toast's words.
#include "controls/toast/VojToastParts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

namespace toastchecks {

// The part of W the user reads or works, in W's coordinates; empty for
// anything else.
inline QRect ReadArea(const QWidget *W)
{
    if (qobject_cast<const QAbstractButton *>(W) || qobject_cast<const QLineEdit *>(W))
        return W->rect();
    if (auto *label = qobject_cast<const QLabel *>(W)) {
        if (label->text().trimmed().isEmpty())
            return {};
        // Where its words are: a hint's label may fill a whole list.
        return label->fontMetrics().boundingRect(
            label->rect(), int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0), label->text());
    }
    if (auto *view = qobject_cast<const QAbstractItemView *>(W)) {
        QRect rows;
        const QAbstractItemModel *model = view->model();
        for (int r = 0; model && r < model->rowCount(view->rootIndex()); ++r)
            rows |= view->visualRect(model->index(r, 0, view->rootIndex())) & view->viewport()->rect();
        return rows.isEmpty() ? QRect() : QRect(view->viewport()->mapTo(W, rows.topLeft()), rows.size());
    }
    return {};
}

inline QStringList Covered(QWidget *Window)
{
    QStringList lines;
    for (const TVojToastBox *box : Window->findChildren<TVojToastBox *>()) {
        if (!box->isVisible())
            continue;
        const QRect at(box->mapTo(Window, QPoint(0, 0)), box->size());
        QString words;
        if (const auto *text = box->findChild<TVojToastText *>())
            words = text->Text();
        for (QWidget *w : Window->findChildren<QWidget *>()) {
            const QRect area = w->isVisible() ? ReadArea(w) : QRect();
            if (area.isEmpty() || w->testAttribute(Qt::WA_TransparentForMouseEvents))
                continue;
            const QRect onWindow(w->mapTo(Window, area.topLeft()), area.size());
            QWidget *top = Window->childAt(w->mapTo(Window, w->rect().center()));
            const bool seen = top && (top == w || w->isAncestorOf(top) || top->isAncestorOf(w));
            if (seen && onWindow.intersects(at))
                lines << QStringLiteral("\"%1\" over %2 (%3)")
                             .arg(words, w->objectName(), QString::fromLatin1(w->metaObject()->className()));
        }
    }
    return lines;
}

// The words of the toasts showing on Window.
inline QStringList Texts(QWidget *Window)
{
    QStringList texts;
    for (const TVojToastText *t : Window->findChildren<TVojToastText *>())
        texts << t->Text();
    return texts;
}

} // namespace toastchecks
