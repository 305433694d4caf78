#include "shell/dialogs/VojButtonStrip.h"

#include <QPushButton>

TButtonStrip::TButtonStrip(QWidget *Parent, int Height) : QWidget(Parent)
{
    setObjectName(QStringLiteral("ButtonLayout"));
    setFixedHeight(Height);
}

QPushButton *TButtonStrip::AddButton(const QString &Name, const QString &Text, int Left, int Width, int Top)
{
    auto *button = new QPushButton(Text, this);
    button->setObjectName(Name);
    const int top = Top >= 0 ? Top : (height() - ButtonHeight) / 2;
    button->setGeometry(Left, top, Width, ButtonHeight);
    return button;
}

void TButtonStrip::PlaceButton(QPushButton *Button, int Left, int Width)
{
    Button->setGeometry(Left, Button->y(), Width, ButtonHeight);
}
