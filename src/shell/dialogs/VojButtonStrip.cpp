/*
 * Keeps a dialog's keyboard handling within its row of buttons. ShownButtons decides which buttons
 * take part and in what order, and FocusedButton, Tab movement and Return all build on it.
 * TakeFocus and GiveFocusBack form a pair around the time the dialog shows, sharing the remembered
 * widget.
 */
#include "shell/dialogs/VojButtonStrip.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

void TDialogButton::paintEvent(QPaintEvent *Event)
{
    // The base paints first so that the ring lies on top of the button.
    QPushButton::paintEvent(Event);
    if (!hasFocus())
        return;
    // The platform style marks a focused button faintly or not at all, and
    // the dialog's buttons are what the keyboard works on.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
    painter.setBrush(Qt::NoBrush);
    // The inset is half the pen's width of 3, so the stroke stays inside the widget: on a 100-wide
    // button it is centred on 1.5 and 98.5 and covers 0 to 100.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
}

TButtonStrip::TButtonStrip(QWidget *Parent, int Height) : QWidget(Parent)
{
    setObjectName(QStringLiteral("ButtonLayout"));
    setFixedHeight(Height);
}

QPushButton *TButtonStrip::AddButton(const QString &Name, const QString &Text, int Left, int Width, int Top)
{
    auto *button = new TDialogButton(Text, this);
    button->setObjectName(Name);
    button->setFocusPolicy(Qt::StrongFocus);
    // In a strip 64 high the default gives (64 - 48) / 2 = 8.
    const int top = Top >= 0 ? Top : (height() - ButtonHeight) / 2;
    button->setGeometry(Left, top, Width, ButtonHeight);
    return button;
}

void TButtonStrip::PlaceButton(QPushButton *Button, int Left, int Width)
{
    Button->setGeometry(Left, Button->y(), Width, ButtonHeight);
}

QList<QPushButton *> TButtonStrip::ShownButtons() const
{
    QList<QPushButton *> shown;
    // isVisibleTo asks only about the button's own state within the strip, so the list is right
    // even before the dialog is shown.
    for (QPushButton *b : findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
        if (b->isVisibleTo(this) && b->isEnabled() && (b->focusPolicy() & Qt::TabFocus))
            shown.append(b);
    // Children come in creation order, which need not match their places.
    std::sort(shown.begin(), shown.end(), [](const QPushButton *a, const QPushButton *b) { return a->x() < b->x(); });
    return shown;
}

QPushButton *TButtonStrip::FocusedButton() const
{
    for (QPushButton *b : ShownButtons())
        if (b->hasFocus())
            return b;
    return nullptr;
}

void TButtonStrip::TakeFocus(QPushButton *Default)
{
    QWidget *focus = QApplication::focusWidget();
    // Focus already inside the strip is not recorded, so a repeated TakeFocus keeps the outside
    // widget found earlier.
    if (focus && !isAncestorOf(focus))
        focusBefore_ = focus;
    if (Default)
        Default->setFocus(Qt::TabFocusReason);
}

void TButtonStrip::GiveFocusBack()
{
    // The QPointer turns null if the widget was deleted meanwhile.
    if (focusBefore_ && focusBefore_->isVisible() && focusBefore_->isEnabled())
        focusBefore_->setFocus(Qt::OtherFocusReason);
    focusBefore_.clear();
}

void TButtonStrip::ReturnKeyClick(int &Key, QPushButton *Default) const
{
    if (Key != 13)
        return;
    QPushButton *button = FocusedButton();
    if (!button)
        button = Default;
    if (!button)
        return;
    Key = 0;
    button->click();
}

bool TButtonStrip::focusNextPrevChild(bool Next)
{
    const QList<QPushButton *> shown = ShownButtons();
    if (shown.isEmpty())
        return QWidget::focusNextPrevChild(Next);
    const qsizetype at = shown.indexOf(FocusedButton());
    const qsizetype count = shown.size();
    // With no button focused, at is -1 and the first one is taken. Adding count - 1 steps back
    // without going negative: of three buttons, Backtab from 0 gives (0 + 2) % 3 = 2.
    const qsizetype to = at < 0 ? 0 : (at + (Next ? 1 : count - 1)) % count;
    shown.at(to)->setFocus(Next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
