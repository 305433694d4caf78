#pragma once
// The bottom tool bar of the selection dialogs and its text buttons; the
// top bar is the frames' shared TTopToolBar.
#include <QWidget>

class QPushButton;

inline constexpr int SelToolBarHeight = 48;

// A bottom tool bar, SelToolBarHeight high, named SelToolBar.
QWidget *NewSelToolBar(QWidget *Parent);
// A text button of a tool bar.
QPushButton *NewBarButton(QWidget *Parent, const QString &Name, const QString &Text);
