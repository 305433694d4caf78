/*
 * Wraps items into rows in a single routine, Arrange: heightForWidth runs it to measure and
 * setGeometry runs it to place, so the measured height and the actual rows agree. The minimum and
 * preferred sizes are computed apart from it, but skip empty items in the same way. The layout
 * owns the items in items_.
 */
#include "foundation/widgets/VojFlowLayout.h"

#include <QWidget>

#include <algorithm>

TVojFlowLayout::TVojFlowLayout(QWidget *Parent, int Spacing) : QLayout(Parent)
{
    setSpacing(Spacing);
}

TVojFlowLayout::~TVojFlowLayout()
{
    // takeAt gives null once the list is empty, which ends the loop.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void TVojFlowLayout::addItem(QLayoutItem *Item)
{
    items_.append(Item);
}

int TVojFlowLayout::count() const
{
    return int(items_.size());
}

QLayoutItem *TVojFlowLayout::itemAt(int Index) const
{
    // value() gives null for an index out of range, which tells Qt's layout code that the items
    // have ended.
    return items_.value(Index);
}

QLayoutItem *TVojFlowLayout::takeAt(int Index)
{
    return Index >= 0 && Index < items_.size() ? items_.takeAt(Index) : nullptr;
}

Qt::Orientations TVojFlowLayout::expandingDirections() const
{
    return {};
}

bool TVojFlowLayout::hasHeightForWidth() const
{
    return true;
}

int TVojFlowLayout::heightForWidth(int Width) const
{
    return Arrange(QRect(0, 0, Width, 0), false);
}

QSize TVojFlowLayout::minimumSize() const
{
    // As narrow as its widest item: the rest wraps.
    QSize size;
    for (const QLayoutItem *item : items_)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize TVojFlowLayout::sizeHint() const
{
    // All in one row.
    int width = 0, height = 0, shown = 0;
    for (const QLayoutItem *item : items_) {
        if (item->isEmpty())
            continue;
        width += item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
        ++shown;
    }
    const QMargins m = contentsMargins();
    return {width + std::max(0, shown - 1) * spacing() + m.left() + m.right(), height + m.top() + m.bottom()};
}

void TVojFlowLayout::setGeometry(const QRect &Rect)
{
    QLayout::setGeometry(Rect);
    Arrange(Rect, true);
}

int TVojFlowLayout::Arrange(const QRect &Rect, bool Apply) const
{
    const QRect room = Rect.marginsRemoved(contentsMargins());
    int x = room.x(), y = room.y(), rowHeight = 0;
    for (QLayoutItem *item : items_) {
        if (item->isEmpty())
            continue;
        const QSize size = item->sizeHint().expandedTo(item->minimumSize());
        // The first item of a row never wraps, so one wider than the room overruns it.
        // QRect::right() is x + width - 1, hence the + 1: in a room 100 wide from x 0, an item at
        // 60 fits with width 40 and wraps with 41.
        if (x > room.x() && x + size.width() > room.right() + 1) {
            x = room.x();
            y += rowHeight + spacing();
            rowHeight = 0;
        }
        if (Apply)
            item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + spacing();
        rowHeight = std::max(rowHeight, size.height());
    }
    const QMargins m = contentsMargins();
    // Rows 20 and 30 high with spacing 2 and no margins leave y at 22, giving 52.
    return y + rowHeight - Rect.y() + m.bottom();
}
