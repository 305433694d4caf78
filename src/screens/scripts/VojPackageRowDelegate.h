#pragma once
// The rows of the package list: the name at the leading edge and the
// version (with "installed" when it is) at the trailing edge; a long name is
// cut before it reaches the version.
#include <QStyledItemDelegate>

class TPackageRowDelegate : public QStyledItemDelegate
{
public:
    // The role that holds a row's trailing text.
    static constexpr int DetailRole = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *Painter, const QStyleOptionViewItem &Option, const QModelIndex &Index) const override;
};
