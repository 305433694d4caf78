#pragma once
// The bottom strip of a small dialog: buttons placed by their left edge
// and width, 48 high, at a given distance from the strip's top (centred
// when none is given).
#include <QWidget>

class QPushButton;

class TButtonStrip : public QWidget
{
    Q_OBJECT
public:
    TButtonStrip(QWidget *Parent, int Height);

    // A new button of the strip, named Name, with the designed Text.
    QPushButton *AddButton(const QString &Name, const QString &Text, int Left, int Width = 100, int Top = -1);
    // Moves Button to (Left, its top) with Width.
    static void PlaceButton(QPushButton *Button, int Left, int Width);

    static constexpr int ButtonHeight = 48;
};
