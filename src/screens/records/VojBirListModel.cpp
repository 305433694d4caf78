/*
 * Holds the rows of the birth-record list with their ticks, paints one row, and draws the four sex
 * pictures. SetItems fills the rows, and the delegate takes the whole item from the model through
 * Item(), because data() offers only the name, key, icon, group and tick. Ticks are kept by record
 * key in a vector, for the order, and in a set, for the look-up; the two must change together.
 * SetItemLayout has to be called with the model's tick mode before painting, since the text
 * position depends on both.
 */
#include "screens/records/VojBirListModel.h"

#include <QPainter>
#include <algorithm>
#include <QPainterPath>

TBirListModel::TBirListModel(QObject *Parent) : QAbstractListModel(Parent) {}

int TBirListModel::rowCount(const QModelIndex &Parent) const
{
    return Parent.isValid() ? 0 : int(FItems.size());
}

QVariant TBirListModel::data(const QModelIndex &Index, int Role) const
{
    if (!Index.isValid() || Index.row() >= Count())
        return {};
    const TBirItem &item = FItems[size_t(Index.row())];
    switch (Role) {
    case Qt::DisplayRole: return item.Name;
    case KeyRole: return item.Key;
    case SexRole: return item.Icon;
    case GroupRole: return item.Group;
    case Qt::CheckStateRole:
        // Outside tick mode the role gives an invalid QVariant, which views take as "no check
        // box", not as unticked.
        return FTickMode ? QVariant(IsTicked(Index.row()) ? Qt::Checked : Qt::Unchecked) : QVariant();
    default: return {};
    }
}

bool TBirListModel::setData(const QModelIndex &Index, const QVariant &Value, int Role)
{
    if (Role != Qt::CheckStateRole || !FTickMode || !Index.isValid() || Index.row() >= Count())
        return false;
    // The value must equal Qt::Checked, so a partly checked state counts as unticked.
    SetTicked(FItems[size_t(Index.row())].Key, Value.toInt() == Qt::Checked);
    emit dataChanged(Index, Index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags TBirListModel::flags(const QModelIndex &Index) const
{
    Qt::ItemFlags flags = QAbstractListModel::flags(Index);
    // The delegate inherits Qt's click handling, which asks for this flag before it calls setData.
    if (FTickMode)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

void TBirListModel::SetItems(std::vector<TBirItem> Items, bool Clear)
{
    // A reset makes attached views drop their selection and current row; the ticks are left alone.
    if (Clear) {
        beginResetModel();
        FItems = std::move(Items);
        endResetModel();
        return;
    }
    // An empty append must stop here: the last row announced below would lie before the first,
    // which beginInsertRows does not allow.
    if (Items.empty())
        return;
    // Both ends are inclusive: 3 items appended to 200 are announced as rows 200 to 202.
    beginInsertRows(QModelIndex(), Count(), Count() + int(Items.size()) - 1);
    for (TBirItem &item : Items)
        FItems.push_back(std::move(item));
    endInsertRows();
}

void TBirListModel::RemoveRow(int Row)
{
    if (Row < 0 || Row >= Count())
        return;
    beginRemoveRows(QModelIndex(), Row, Row);
    FItems.erase(FItems.begin() + Row);
    endRemoveRows();
}

int TBirListModel::RowOfKey(int Key) const
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].Key == Key)
            return int(i);
    return -1;
}

void TBirListModel::SetDetail3(int Row, const QString &Text)
{
    if (Row < 0 || Row >= Count())
        return;
    FItems[size_t(Row)].Detail3 = Text;
    // No roles are named, so views take the whole row as changed and repaint it; data() has no
    // role for Detail3.
    emit dataChanged(index(Row), index(Row));
}

void TBirListModel::SetTickMode(bool On)
{
    // Every row gains or loses its box and its checkable flag, hence a reset and not a change of
    // single rows.
    beginResetModel();
    FTickMode = On;
    FTicked.clear();
    FTickedSet.clear();
    endResetModel();
}

void TBirListModel::TickAll(bool On)
{
    if (On) {
        // Going through SetTicked lets records already ticked keep their place in the tick order.
        for (const TBirItem &item : FItems)
            SetTicked(item.Key, true);
    } else {
        FTicked.clear();
        FTickedSet.clear();
    }
    if (!FItems.empty())
        emit dataChanged(index(0), index(Count() - 1), {Qt::CheckStateRole});
}

void TBirListModel::SetTicked(int Key, bool On)
{
    // This keeps a key from entering the vector twice, and it ensures that the find below meets
    // the key: erasing at end() would be undefined.
    if (On == FTickedSet.contains(Key))
        return;
    if (On) {
        FTicked.push_back(Key);
        FTickedSet.insert(Key);
    } else {
        FTicked.erase(std::find(FTicked.begin(), FTicked.end(), Key));
        FTickedSet.remove(Key);
    }
}

bool TBirListModel::IsTicked(int Row) const
{
    if (Row < 0 || Row >= Count())
        return false;
    return FTickedSet.contains(FItems[size_t(Row)].Key);
}

int TBirListModel::TickedCount() const
{
    return int(FTicked.size());
}

void TBirItemDelegate::SetItemLayout(int ShowBirPhoto, bool TickMode)
{
    FImageWidth = ShowBirPhoto == 2 ? 50 : 30;
    FItemHeight = ShowBirPhoto == 2 ? 60 : 44;
    // In tick mode paint takes the 10 off again, so the text starts 4 pixels right of the image
    // column: 40 - 10 + 4 = 34 for a 30-pixel image.
    FNameLeft = FImageWidth + (TickMode ? 10 : 0);
}

QSize TBirItemDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // As wide as the view gives: the texts are laid out inside the row.
    return QSize(1, FItemHeight);
}

void TBirItemDelegate::paint(QPainter *Painter, const QStyleOptionViewItem &Option, const QModelIndex &Index) const
{
    // The view must use the list model directly; through a proxy model the cast gives null and
    // nothing is painted.
    const auto *model = qobject_cast<const TBirListModel *>(Index.model());
    if (!model)
        return;
    const TBirItem &item = model->Item(Index.row());
    Painter->save();
    QRect r = Option.rect;
    if (Option.state & QStyle::State_Selected) {
        // A light wash, so that the coloured names stay readable.
        QColor wash = Option.palette.color(QPalette::Highlight);
        wash.setAlpha(70);
        Painter->fillRect(r, wash);
    }
    Painter->setPen(QColor::fromRgba(0x40808080));
    Painter->drawLine(r.bottomLeft(), r.bottomRight());
    if (model->TickMode()) {
        const bool ticked = Index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        const QRect box(r.left() + 4, r.center().y() - 8, 16, 16);
        Painter->setPen(Option.palette.color(QPalette::Text));
        Painter->drawRect(box);
        if (ticked)
            Painter->drawText(box, Qt::AlignCenter, QStringLiteral("✓"));
        // Everything after this is laid out from the moved left edge, so image and texts shift by
        // 24 together.
        r.setLeft(r.left() + 24);
    }
    // A square with a margin of 2 on the tighter side: 30 x 44 gives side 26, placed 2 from the
    // left and 9 from the top.
    const int side = std::min(FImageWidth - 4, r.height() - 4);
    const QRect image(r.left() + (FImageWidth - side) / 2, r.top() + (r.height() - side) / 2, side, side);
    const QImage &picture = item.Photo.isNull() ? SexBitmap[size_t(std::clamp(item.Icon, 0, 3))] : item.Photo;
    Painter->setRenderHint(QPainter::SmoothPixmapTransform);
    Painter->drawImage(image, picture);
    QFont font = Option.font;
    const QRect text = r.adjusted(FNameLeft - (model->TickMode() ? 10 : 0) + 4, 0, -6, 0);
    Painter->setFont(font);
    Painter->setPen(QColor::fromRgba(BirNameColor(item.Icon, StyleLight)));
    const QString details[] = {item.Detail1, item.Detail2, item.Detail3};
    int widest = 0;
    QFont small = font;
    // A font sized in pixels reports a point size of -1; the small font is then 9 points.
    small.setPointSizeF(font.pointSizeF() > 0 ? font.pointSizeF() * 0.8 : 9);
    const QFontMetrics smallMetrics(small);
    for (const QString &d : details)
        widest = std::max(widest, smallMetrics.horizontalAdvance(d));
    // The name gives way to the widest detail line, but by no more than half the width: of 200
    // pixels, a detail of 60 leaves it 134 and one of 150 leaves it 100.
    const QRect nameRect = text.adjusted(0, 0, -std::min(widest + 6, text.width() / 2), 0);
    Painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(font).elidedText(item.Name, Qt::ElideRight, nameRect.width()));
    Painter->setFont(small);
    const int lineHeight = r.height() / 3;
    // An empty detail keeps its third of the row free, so the others do not move up.
    for (int i = 0; i < 3; ++i) {
        if (details[i].isEmpty())
            continue;
        Painter->setPen(QColor::fromRgba(BirDetailColor(i + 1, StyleLight)));
        const QRect line(text.left(), r.top() + i * lineHeight, text.width(), lineHeight);
        Painter->drawText(line, Qt::AlignRight | Qt::AlignVCenter, details[i]);
    }
    Painter->restore();
}

std::array<QImage, 4> MakeSexBitmaps(int Size)
{
    std::array<QImage, 4> pictures;
    for (int i = 0; i < 4; ++i) {
        QImage picture(Size, Size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // The index has the meaning of TBirItem::Icon: odd is male, and 2 and 3 are the outlined
        // pair.
        const QColor colour = QColor::fromRgba(i % 2 == 1 ? 0xFF3F6FD8 : 0xFFD84F6F);
        const QRectF circle(1, 1, Size - 2, Size - 2);
        if (i < 2) {
            painter.setBrush(colour);
            painter.setPen(Qt::NoPen);
        } else {
            painter.setBrush(Qt::NoBrush);
            // The outline grows with the picture but never gets thinner than 1.5: size 30 gives
            // 2.5, size 12 gives 1.5.
            painter.setPen(QPen(colour, std::max(1.5, Size / 12.0)));
        }
        painter.drawEllipse(circle);
        QFont font;
        font.setPixelSize(int(Size * 0.6));
        painter.setFont(font);
        painter.setPen(i < 2 ? QColor(Qt::white) : colour);
        painter.drawText(circle, Qt::AlignCenter, i % 2 == 1 ? QStringLiteral("♂") : QStringLiteral("♀"));
        // Painting ends before the image is copied into the array, so the copy can share the
        // finished pixels.
        painter.end();
        pictures[size_t(i)] = picture;
    }
    return pictures;
}

QList<int> TBirListModel::TickedKeys() const
{
    QList<int> keys;
    // Collects the keys already given out, so a key listed twice is returned once and the second
    // pass adds only the rest. With rows 7, 3, 9 and ticks made in the order 5, 9, 7 the result is
    // 7, 9, 5.
    QSet<int> listed;
    for (const TBirItem &item : FItems) {
        if (FTickedSet.contains(item.Key) && !listed.contains(item.Key)) {
            keys << item.Key;
            listed.insert(item.Key);
        }
    }
    for (const int key : FTicked)
        if (!listed.contains(key))
            keys << key;
    return keys;
}
