#include "screens/divination/VojPageColors.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPalette>

void MarkListEntries(QComboBox *List, unsigned Argb)
{
    if (!List)
        return;
    const QColor color = QColor::fromRgba(Argb);
    for (int i = 0; i < List->count(); ++i)
        List->setItemData(i, color, Qt::ForegroundRole);
    QPalette palette = List->palette();
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    List->setPalette(palette);
}

QColor ListEntryColor(const QComboBox *List, int Index)
{
    return List ? List->itemData(Index, Qt::ForegroundRole).value<QColor>() : QColor();
}

void MarkEditText(QLineEdit *Edit, unsigned Argb)
{
    if (!Edit)
        return;
    QPalette palette = Edit->palette();
    palette.setColor(QPalette::Text, QColor::fromRgba(Argb));
    Edit->setPalette(palette);
}

QColor EditTextColor(const QLineEdit *Edit)
{
    return Edit ? Edit->palette().color(QPalette::Text) : QColor();
}
