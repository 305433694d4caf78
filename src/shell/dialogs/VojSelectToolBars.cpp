#include "shell/dialogs/VojSelectToolBars.h"

#include <QLabel>
#include <QPushButton>

TTopToolBar::TTopToolBar(QWidget *Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("TopToolBar"));
    setFixedHeight(BarHeight);
    CancelButton = NewBarButton(this, QStringLiteral("CancelButton"), QStringLiteral("ㄨ"));
    CancelButton->setStyleSheet(QStringLiteral("color: #E53935; font-weight: bold;"));
    OkButton = NewBarButton(this, QStringLiteral("OkButton"), QStringLiteral("✓"));
    OkButton->setStyleSheet(QStringLiteral("color: #2E9D3A; font-weight: bold;"));
    CaptionLabel = new QLabel(this);
    CaptionLabel->setObjectName(QStringLiteral("CaptionLabel"));
    CaptionLabel->setAlignment(Qt::AlignCenter);
}

void TTopToolBar::SetCaptionRightMargin(int Margin)
{
    captionRight_ = Margin;
    Place();
}

void TTopToolBar::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    Place();
}

void TTopToolBar::Place()
{
    const int w = width();
    CancelButton->setGeometry(0, 0, ButtonWidth, BarHeight);
    OkButton->setGeometry(w - ButtonWidth, 0, ButtonWidth, BarHeight);
    const int right = OkButton->isVisibleTo(this) ? ButtonWidth : captionRight_;
    CaptionLabel->setGeometry(ButtonWidth, 0, std::max(0, w - ButtonWidth - right), BarHeight);
}

QWidget *NewSelToolBar(QWidget *Parent)
{
    auto *bar = new QWidget(Parent);
    bar->setObjectName(QStringLiteral("SelToolBar"));
    bar->setFixedHeight(TTopToolBar::BarHeight);
    return bar;
}

QPushButton *NewBarButton(QWidget *Parent, const QString &Name, const QString &Text)
{
    auto *button = new QPushButton(Text, Parent);
    button->setObjectName(Name);
    button->setFlat(true);
    return button;
}
