#include "shell/dialogs/VojDialogLayout.h"

#include <QLabel>
#include <QVBoxLayout>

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
    if (Top)
        layout->addWidget(Top, 1);
    if (Bottom)
        layout->addWidget(Bottom, 0);
}
