#pragma once
// The bottom strip of a small dialog: buttons placed by their left edge
// and width, 48 high, at a given distance from the strip's top (centred
// when none is given).
//
// The keyboard stays inside the strip while its dialog shows: Tab, Backtab
// and the arrow keys move the focus from button to button (left to right,
// round), the focused button wears a ring in the style's highlight colour,
// and Return takes the focused button (ReturnKeyClick).
#include <QPointer>
#include <QPushButton>
#include <QWidget>

class TDialogButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *Event) override;
};

class TButtonStrip : public QWidget
{
    Q_OBJECT
public:
    TButtonStrip(QWidget *Parent, int Height);

    // A new button of the strip, named Name, with the designed Text.
    QPushButton *AddButton(const QString &Name, const QString &Text, int Left, int Width = 100, int Top = -1);
    // Moves Button to (Left, its top) with Width.
    static void PlaceButton(QPushButton *Button, int Left, int Width);

    // The shown buttons, left to right.
    QList<QPushButton *> ShownButtons() const;
    // The shown button that has the focus, or null.
    QPushButton *FocusedButton() const;
    // Gives Default the focus, remembering where the focus was before.
    void TakeFocus(QPushButton *Default);
    // Gives the focus back to where TakeFocus found it, when that is still
    // shown.
    void GiveFocusBack();
    // Return (code 13): consumes the key and clicks the focused button, or
    // Default when none of the strip has the focus. Other keys pass.
    void ReturnKeyClick(int &Key, QPushButton *Default) const;

    static constexpr int ButtonHeight = 48;

protected:
    bool focusNextPrevChild(bool Next) override;

private:
    QPointer<QWidget> focusBefore_;
};
