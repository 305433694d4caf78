#include "shell/html/VojFrameBars.h"

#include "shell/frames/VojElidedLabel.h"
#include "shell/frames/VojInterfaceStyle.h"

#include <QChildEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

TTopToolBar::TTopToolBar(QWidget *Parent, int Height) : QWidget(Parent)
{
    setObjectName(QStringLiteral("TopToolBar"));
    setFixedHeight(Height);
    auto *Row = new QHBoxLayout(this);
    Row->setContentsMargins(0, 0, 0, 0);
    Row->setSpacing(0);
    left_ = new QHBoxLayout;
    right_ = new QHBoxLayout;
    left_->setSpacing(0);
    right_->setSpacing(0);
    CaptionLabel = new TElidedLabel(this);
    CaptionLabel->setObjectName(QStringLiteral("CaptionLabel"));
    CaptionLabel->setAlignment(Qt::AlignCenter);
    Row->addLayout(left_);
    Row->addWidget(CaptionLabel, 1);
    Row->addLayout(right_);
}

QToolButton *TTopToolBar::NewButton(const QString &Name, const QString &Text, int Size)
{
    auto *B = new QToolButton(this);
    B->setObjectName(Name);
    B->setText(Text);
    const int S = Size > 0 ? Size : height();
    B->setFixedSize(S, S);
    B->setAutoRaise(true);
    return B;
}

QToolButton *TTopToolBar::AddLeft(const QString &Name, const QString &Text, int Size)
{
    QToolButton *B = NewButton(Name, Text, Size);
    left_->addWidget(B);
    return B;
}

QToolButton *TTopToolBar::AddRight(const QString &Name, const QString &Text, int Size)
{
    QToolButton *B = NewButton(Name, Text, Size);
    right_->insertWidget(0, B);
    return B;
}

void TTopToolBar::AddRightWidget(QWidget *Widget)
{
    Widget->setParent(this);
    right_->insertWidget(0, Widget);
}

void TTopToolBar::AddCancelOk(QToolButton *&Cancel, QToolButton *&Ok)
{
    Cancel = AddLeft(QStringLiteral("CancelButton"), QString());
    MarkCancel(Cancel);
    Ok = AddRight(QStringLiteral("OkButton"), QString());
    MarkOk(Ok);
}

namespace {
// The red of Cancel and the green of OK, deep on a light bar and light on a
// dark one, so that the marks stand out in either style; the light red stays
// a red (a near-white pink reads as a plain white mark on the dark bar) as
// light as large text needs on the dark style's grey bar.
QString CancelColour()
{
    return InterfaceStyleLight().value_or(true) ? QStringLiteral("#D00000") : QStringLiteral("#FFAAAA");
}
QString OkColour()
{
    return InterfaceStyleLight().value_or(true) ? QStringLiteral("#007A00") : QStringLiteral("#8CE68C");
}
} // namespace

void TTopToolBar::MarkCancel(QToolButton *Button)
{
    Button->setText(QStringLiteral("ㄨ"));
    Button->setStyleSheet(QStringLiteral("color: %1; font-size: 35px;").arg(CancelColour()));
}

void TTopToolBar::MarkOk(QToolButton *Button)
{
    Button->setText(QStringLiteral("✓"));
    Button->setStyleSheet(QStringLiteral("color: %1; font-size: 35px;").arg(OkColour()));
}

// A worded button is as tall as the bar (a square one of a larger size
// would hang below it, its word hidden) and as wide as its word needs.
void TTopToolBar::FitWordedButton(QToolButton *Button, const QString &Text)
{
    Button->setText(Text);
    const int height = Button->parentWidget() ? Button->parentWidget()->height() : Button->height();
    const int width = std::max(Button->width() > height ? Button->width() : height,
                               Button->fontMetrics().horizontalAdvance(Text) + 16);
    Button->setFixedSize(width, height);
}

// Words keep the bar's font: the large mark size cuts anything longer than
// one sign.
void TTopToolBar::TintCancel(QToolButton *Button, const QString &Text)
{
    FitWordedButton(Button, Text);
    Button->setStyleSheet(QStringLiteral("color: %1;").arg(CancelColour()));
}

void TTopToolBar::TintOk(QToolButton *Button, const QString &Text)
{
    FitWordedButton(Button, Text);
    Button->setStyleSheet(QStringLiteral("color: %1;").arg(OkColour()));
}

TClientArea::TClientArea(QWidget *Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("ClientArea"));
}

void TClientArea::FillChildren()
{
    for (QObject *Child : children())
        if (auto *W = qobject_cast<QWidget *>(Child))
            W->setGeometry(rect());
}

void TClientArea::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    FillChildren();
}

void TClientArea::childEvent(QChildEvent *Event)
{
    QWidget::childEvent(Event);
    if (Event->added())
        if (auto *W = qobject_cast<QWidget *>(Event->child()))
            W->setGeometry(rect());
}

void StackFramePanel(QWidget *Panel, QWidget *Bar, QWidget *Client, QWidget *Bottom)
{
    auto *Column = new QVBoxLayout(Panel);
    Column->setContentsMargins(0, 0, 0, 0);
    Column->setSpacing(0);
    Column->addWidget(Bar);
    Column->addWidget(Client, 1);
    if (Bottom)
        Column->addWidget(Bottom);
}
