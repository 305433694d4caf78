/*
 * Makes the labels of small dialogs, stacks their panels and works out how tall a panel must be
 * for a caption that wraps.
 */
#include "shell/dialogs/VojDialogLayout.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

QLabel *NewCaptionLabel(QWidget *Panel, int Margin)
{
    auto *label = new QLabel(Panel);
    label->setObjectName(QStringLiteral("CaptionLabel"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setContentsMargins(Margin, 0, Margin, 0);
    return label;
}

QLabel *NewNamedLabel(QWidget *Parent, const QString &Name, const QString &Text)
{
    auto *label = new QLabel(Text, Parent);
    label->setObjectName(Name);
    return label;
}

void StackPanel(QWidget *Panel, QWidget *Top, QWidget *Bottom)
{
    auto *layout = new QVBoxLayout(Panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Top takes all spare height; Bottom keeps its own.
    if (Top)
        layout->addWidget(Top, 1);
    if (Bottom)
        layout->addWidget(Bottom, 0);
}

int FittedPanelHeight(const QWidget *Panel, QLabel *Caption, const QWidget *Bottom, int Height)
{
    // A line's room above and below the words, as the designed heights keep.
    Caption->ensurePolished();
    const int room = Caption->fontMetrics().height();
    // A strip without a layout has no useful size hint, so its fixed height counts through
    // minimumHeight.
    const int bottom = Bottom ? std::max(Bottom->minimumHeight(), Bottom->sizeHint().height()) : 0;
    const int need = Caption->heightForWidth(Panel->width()) + room + bottom;
    const QWidget *parent = Panel->parentWidget();
    // Taking at least Height keeps the upper bound from falling below the lower. With Height 150,
    // a parent 400 high and room 20, the limit is 360: a need of 420 gives 360, one of 100 gives
    // 150.
    const int most = parent ? std::max(Height, parent->height() - 2 * room) : need;
    return std::clamp(need, Height, most);
}
