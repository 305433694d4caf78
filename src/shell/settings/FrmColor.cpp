#include "shell/settings/FrmColor.h"

#include <QListWidget>
#include <QPainter>
#include <QVBoxLayout>

namespace {
constexpr int CustomRole = Qt::UserRole + 1; // the row of a colour that has no name
}

TColorFrame::TColorFrame(QWidget *AOwner) : TOpDialogFrame(QStringLiteral("ColorFrame"), AOwner)
{
    ColorListBox1 = new QListWidget(Body);
    ColorListBox1->setObjectName(QStringLiteral("ColorListBox1"));
    ColorListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ColorListBox1->setIconSize(QSize(40, 24));
    for (const QString &name : QColor::colorNames())
        AddColorRow(name, QColor::fromString(name).rgba());
    auto *layout = new QVBoxLayout(Body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ColorListBox1);
}

void TColorFrame::AddColorRow(const QString &Name, std::uint32_t Color, int Row)
{
    QPixmap swatch(40, 24);
    swatch.fill(Qt::transparent);
    QPainter p(&swatch);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x7B, 0x7B, 0x7B));
    p.setBrush(QColor::fromRgba(Color));
    p.drawRoundedRect(QRectF(0.5, 0.5, 39, 23), 4, 4);
    p.end();
    auto *item = new QListWidgetItem(QIcon(swatch), Name);
    item->setData(Qt::UserRole, Color);
    item->setSizeHint(QSize(0, 36));
    if (Row < 0)
        ColorListBox1->addItem(item);
    else
        ColorListBox1->insertItem(Row, item);
}

void TColorFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, std::uint32_t Color1)
{
    Open(Caption1, std::move(DoClose1));
    shown_ = Color1;
    if (QListWidgetItem *first = ColorListBox1->item(0); first && first->data(CustomRole).toBool())
        delete ColorListBox1->takeItem(0);
    int row = -1;
    for (int i = 0; i < ColorListBox1->count() && row < 0; ++i)
        if (ColorListBox1->item(i)->data(Qt::UserRole).toUInt() == Color1)
            row = i;
    if (row < 0) {
        AddColorRow(QColor::fromRgba(Color1).name(QColor::HexArgb), Color1, 0);
        ColorListBox1->item(0)->setData(CustomRole, true);
        row = 0;
    }
    SelectRow(ColorListBox1, row);
    ColorListBox1->scrollToItem(ColorListBox1->item(row), QAbstractItemView::PositionAtTop);
}

std::uint32_t TColorFrame::SelectedColor() const
{
    const int row = SelectedRow(ColorListBox1);
    return row < 0 ? shown_ : ColorListBox1->item(row)->data(Qt::UserRole).toUInt();
}
