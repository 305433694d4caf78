#include "shell/dialogs/VojSelectToolBars.h"

#include <QPushButton>

QWidget *NewSelToolBar(QWidget *Parent)
{
    auto *bar = new QWidget(Parent);
    bar->setObjectName(QStringLiteral("SelToolBar"));
    bar->setFixedHeight(SelToolBarHeight);
    return bar;
}

QPushButton *NewBarButton(QWidget *Parent, const QString &Name, const QString &Text)
{
    auto *button = new QPushButton(Text, Parent);
    button->setObjectName(Name);
    button->setFlat(true);
    return button;
}
