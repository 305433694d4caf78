/*
 * Paints a row in two passes: the style draws the item with its name shortened, then the detail
 * text is drawn right-aligned in the room left free. Rows without a detail text get the standard
 * painting.
 */
#include "screens/scripts/VojPackageRowDelegate.h"

#include <QApplication>
#include <QPainter>

void TPackageRowDelegate::paint(QPainter *Painter, const QStyleOptionViewItem &Option, const QModelIndex &Index) const
{
    const QString detail = Index.data(DetailRole).toString();
    if (detail.isEmpty()) {
        QStyledItemDelegate::paint(Painter, Option, Index);
        return;
    }
    QStyleOptionViewItem opt = Option;
    // Fills in the row's text, font and state, which the measuring below depends on.
    initStyleOption(&opt, Index);
    QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    // The 8 extra pixels are the 4 kept free at the right edge and 4 between the texts. With a
    // text area of 200 and a detail of 60, the name gets 132.
    const int detailWidth = opt.fontMetrics.horizontalAdvance(detail) + 8;
    opt.text = opt.fontMetrics.elidedText(opt.text, Qt::ElideRight, qMax(0, textRect.width() - detailWidth));
    style->drawControl(QStyle::CE_ItemViewItem, &opt, Painter, opt.widget);
    const bool selected = opt.state & QStyle::State_Selected;
    Painter->save();
    // The style colours only what it draws itself, so the detail must pick the selected colour on
    // its own.
    Painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    Painter->setFont(opt.font);
    Painter->drawText(textRect.adjusted(0, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, detail);
    Painter->restore();
}
