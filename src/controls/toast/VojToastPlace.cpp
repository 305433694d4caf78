#include "controls/toast/VojToastPlace.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include <array>

namespace {

// The part of W a toast must leave free, in W's own coordinates; empty
// when W is no control or shows nothing.
QRect ControlArea(const QWidget *W)
{
    if (qobject_cast<const QAbstractButton *>(W) || qobject_cast<const QLineEdit *>(W) ||
        qobject_cast<const QComboBox *>(W) || qobject_cast<const QAbstractSpinBox *>(W) ||
        qobject_cast<const QAbstractSlider *>(W))
        return W->rect();
    if (auto *label = qobject_cast<const QLabel *>(W)) {
        if (!label->pixmap().isNull())
            return label->contentsRect();
        if (label->text().trimmed().isEmpty())
            return {};
        // Its words, where its alignment puts them (a hint may fill a list).
        const int wrap = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
        return label->fontMetrics().boundingRect(label->contentsRect(), int(label->alignment()) | wrap, label->text());
    }
    if (auto *memo = qobject_cast<const QPlainTextEdit *>(W))
        return memo->toPlainText().isEmpty() ? QRect() : W->rect();
    if (auto *memo = qobject_cast<const QTextEdit *>(W))
        return memo->document()->isEmpty() ? QRect() : W->rect();
    if (auto *view = qobject_cast<const QAbstractItemView *>(W)) {
        // The rows, not the empty room below them.
        const QAbstractItemModel *model = view->model();
        const int rows = model ? model->rowCount(view->rootIndex()) : 0;
        if (rows == 0)
            return {};
        const QRect last = view->visualRect(model->index(rows - 1, 0, view->rootIndex()));
        QRect area = view->viewport()->rect();
        if (last.isValid() && last.bottom() < area.bottom())
            area.setBottom(last.bottom());
        return QRect(view->viewport()->mapTo(W, area.topLeft()), area.size());
    }
    return {};
}

// Whether W is what the user sees at its centre (no frame laid over it).
bool OnTop(QWidget *W)
{
    QWidget *window = W->window();
    const QPoint centre = W->mapTo(window, W->rect().center());
    QWidget *top = window->childAt(centre);
    return top && (top == W || W->isAncestorOf(top) || top->isAncestorOf(W));
}

} // namespace

QRectF ToastBoxRect(const QSizeF &ParentSize, const QSizeF &Box, TTextAlign Place)
{
    // The box is centred in the parent less a margin of eight tenths of the
    // free height, below it (Leading) or above it (Trailing).
    const double free = 0.8 * (ParentSize.height() - Box.height());
    double top = 0, bottom = 0;
    if (Place == TTextAlign::Leading)
        bottom = free;
    else if (Place == TTextAlign::Trailing)
        top = free;
    const double area = ParentSize.height() - top - bottom;
    return QRectF((ParentSize.width() - Box.width()) / 2, top + (area - Box.height()) / 2, Box.width(), Box.height());
}

int ToastCoveredControls(QWidget *Parent, const QSizeF &Box, TTextAlign Place)
{
    const QRect box = ToastBoxRect(Parent->size(), Box, Place).toAlignedRect();
    QWidget *window = Parent->window();
    int covered = 0;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        const QRect area = ControlArea(w);
        if (area.isEmpty())
            continue;
        const QRect onParent(w->mapTo(window, area.topLeft()) - Parent->mapTo(window, QPoint(0, 0)), area.size());
        if (onParent.intersects(box) && OnTop(w))
            ++covered;
    }
    return covered;
}

TTextAlign ClearToastPlace(QWidget *Parent, const QSizeF &Box)
{
    constexpr std::array places{TTextAlign::Center, TTextAlign::Trailing, TTextAlign::Leading};
    TTextAlign best = places.front();
    int fewest = -1;
    for (TTextAlign place : places) {
        const int covered = ToastCoveredControls(Parent, Box, place);
        if (covered == 0)
            return place;
        if (fewest < 0 || covered < fewest) {
            fewest = covered;
            best = place;
        }
    }
    return best;
}
