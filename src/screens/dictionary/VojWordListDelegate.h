#pragma once
// The rows of the character list: a stroke-count header, or a character
// drawn large with its Pinyin and zhuyin on the first line and its radical
// and traditional and simplified forms on the second.
#include "screens/dictionary/VojWordSearch.h"

#include <QStyledItemDelegate>

class QListWidgetItem;

// Stores Row's texts in Item (the item's text is the character, or the
// header's text).
void SetWordListRow(QListWidgetItem *Item, const TWordListRow &Row);
bool IsWordListHeader(const QListWidgetItem *Item);

class TWordListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *Painter, const QStyleOptionViewItem &Option, const QModelIndex &Index) const override;
    QSize sizeHint(const QStyleOptionViewItem &Option, const QModelIndex &Index) const override;
};
