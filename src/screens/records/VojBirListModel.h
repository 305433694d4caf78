#pragma once
// The items of the birth-record list as a model, and the painting of one
// item: its picture (sex icon or photo) on the left, the name, and three
// right-aligned detail lines in grey, blue and red (their complements in the
// dark style), with a tick box in front in tick mode.
#include "screens/records/VojBirList.h"

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QStyledItemDelegate>

#include <array>
#include <vector>

class TBirListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum : int { KeyRole = Qt::UserRole + 1, SexRole, GroupRole };

    explicit TBirListModel(QObject *Parent = nullptr);

    int rowCount(const QModelIndex &Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &Index, int Role) const override;
    bool setData(const QModelIndex &Index, const QVariant &Value, int Role) override;
    Qt::ItemFlags flags(const QModelIndex &Index) const override;

    // Replaces all items (Clear) or appends them. Ticks belong to records,
    // not rows: a record ticked under one search stays ticked while another
    // search hides it, and is ticked again when it is listed again.
    void SetItems(std::vector<TBirItem> Items, bool Clear);
    void RemoveRow(int Row);
    const TBirItem &Item(int Row) const { return FItems.at(size_t(Row)); }
    int Count() const { return int(FItems.size()); }
    // Row of the item whose key is Key; -1 when not listed.
    int RowOfKey(int Key) const;
    void SetDetail3(int Row, const QString &Text);

    // Entering or leaving tick mode starts with nothing ticked.
    void SetTickMode(bool On);
    bool TickMode() const { return FTickMode; }
    // On ticks every listed record (records ticked earlier stay ticked);
    // off unticks every record, listed or not.
    void TickAll(bool On);
    bool IsTicked(int Row) const;
    // Every ticked record, also those the present search does not list.
    int TickedCount() const;
    // Keys of the ticked records: the listed ones in list order, then the
    // others in the order they were ticked.
    QList<int> TickedKeys() const;

private:
    void SetTicked(int Key, bool On);

    std::vector<TBirItem> FItems;
    std::vector<int> FTicked; // keys, in the order they were ticked
    QSet<int> FTickedSet;     // the same keys, for the look-up of a row
    bool FTickMode = false;
};

class TBirItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit TBirItemDelegate(QObject *Parent = nullptr) : QStyledItemDelegate(Parent) {}

    void paint(QPainter *Painter, const QStyleOptionViewItem &Option, const QModelIndex &Index) const override;
    QSize sizeHint(const QStyleOptionViewItem &Option, const QModelIndex &Index) const override;

    // Image 30 x 44 items, or 50 x 60 with large photos (ShowBirPhoto 2).
    void SetItemLayout(int ShowBirPhoto, bool TickMode);
    int ImageWidth() const { return FImageWidth; }
    int ItemHeight() const { return FItemHeight; }
    std::array<QImage, 4> SexBitmap; // female, male, and both listed through the tag
    bool StyleLight = true;

private:
    int FImageWidth = 30;
    int FItemHeight = 44;
    int FNameLeft = 30;
};

// The four sex pictures: a round badge with the sign, the tag-listed two in
// outline only.
std::array<QImage, 4> MakeSexBitmaps(int Size);
