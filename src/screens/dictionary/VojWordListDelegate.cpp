/*
 * Stores the fields of a character row in a list item's data roles and paints them from there.
 * SetWordListRow fills the roles, and the delegate reads them back through the model index for
 * both size and drawing, so it keeps no state of its own. The header flag decides between a short
 * bold caption and a taller row with one large character and two lines of text.
 */
#include "screens/dictionary/VojWordListDelegate.h"

#include "controls/style/VojStyleManager.h"

#include <QApplication>
#include <QListWidgetItem>
#include <QPainter>

namespace {

// The character or header text itself travels in the item's normal text; these roles start above
// Qt::UserRole so that they do not clash with Qt's own.
enum : int {
    HeaderRole = Qt::UserRole + 1,
    PinyinRole,
    RadicalRole,
    CCRole,
    PhoneticRole,
};

constexpr int HeaderHeight = 26;
constexpr int ItemHeight = 56;

} // namespace

void SetWordListRow(QListWidgetItem *Item, const TWordListRow &Row)
{
    Item->setText(Row.Word);
    Item->setData(HeaderRole, Row.Header);
    Item->setData(PinyinRole, Row.Pinyin);
    Item->setData(RadicalRole, Row.Radical);
    Item->setData(CCRole, Row.CC);
    Item->setData(PhoneticRole, Row.Phonetic);
    // Without the selectable flag a stroke header cannot be selected, while it still draws as
    // enabled.
    if (Row.Header)
        Item->setFlags(Qt::ItemIsEnabled);
}

bool IsWordListHeader(const QListWidgetItem *Item)
{
    return Item->data(HeaderRole).toBool();
}

QSize TWordListDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &Index) const
{
    // The height must follow the same header flag as paint, which fits its layout to the rectangle
    // it is given.
    return QSize(0, Index.data(HeaderRole).toBool() ? HeaderHeight : ItemHeight);
}

void TWordListDelegate::paint(QPainter *Painter, const QStyleOptionViewItem &Option, const QModelIndex &Index) const
{
    // Both ways out of this method call restore(), so pen and font changes do not leak into the
    // next row.
    Painter->save();
    const QRect r = Option.rect;
    const QPalette &pal = Option.palette;
    if (Index.data(HeaderRole).toBool()) {
        // A stroke header in the style's button colours, which read on each
        // other in every style (white on the mid grey did not).
        Painter->fillRect(r, pal.color(QPalette::Button));
        Painter->setPen(pal.color(QPalette::ButtonText));
        QFont font = Option.font;
        font.setBold(true);
        Painter->setFont(font);
        Painter->drawText(r.adjusted(10, 0, -10, 0), Qt::AlignVCenter | Qt::AlignLeft, Index.data().toString());
        Painter->restore();
        return;
    }
    const bool selected = Option.state & QStyle::State_Selected;
    Painter->fillRect(r, selected ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base));
    const QColor text = selected ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text);
    Painter->setPen(text);
    QFont big = Option.font;
    big.setPixelSize(34);
    Painter->setFont(big);
    const QRect wordRect(r.left() + 6, r.top(), 48, r.height());
    Painter->drawText(wordRect, Qt::AlignCenter, Index.data().toString());
    // The texts start 48 + 14 = 62 pixels from the row's left, 8 past the end of the character's
    // box. A row 56 high leaves 56 - 8 = 48, so each line gets 24.
    const QRect lines = r.adjusted(wordRect.width() + 14, 4, -8, -4);
    const int half = lines.height() / 2;
    QFont line = Option.font;
    line.setPixelSize(15);
    Painter->setFont(line);
    const QString first = Index.data(PinyinRole).toString() + QStringLiteral("   ") +
                          Index.data(PhoneticRole).toString();
    Painter->drawText(QRect(lines.left(), lines.top(), lines.width(), half), Qt::AlignVCenter | Qt::AlignLeft, first);
    line.setPixelSize(13);
    Painter->setFont(line);
    // The second line quieter than the first, yet readable on the list.
    Painter->setPen(selected ? text
                             : ReadableOn(BlendOver(pal.color(QPalette::PlaceholderText), pal.color(QPalette::Base)),
                                          pal.color(QPalette::Base)));
    const QString second = Index.data(RadicalRole).toString() + QStringLiteral("   ") + Index.data(CCRole).toString();
    // The second line takes what the first left over, so an odd height loses no pixel.
    Painter->drawText(QRect(lines.left(), lines.top() + half, lines.width(), lines.height() - half),
                      Qt::AlignVCenter | Qt::AlignLeft, second);
    Painter->setPen(pal.color(QPalette::Midlight));
    Painter->drawLine(r.bottomLeft(), r.bottomRight());
    Painter->restore();
}
