#pragma once
// The bottom tool bar of the selection dialogs and its text buttons; the
// top bar is the frames' shared TTopToolBar.
#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;
class TTopToolBar;

inline constexpr int SelToolBarHeight = 48;

// A bottom tool bar, SelToolBarHeight high, named SelToolBar.
QWidget *NewSelToolBar(QWidget *Parent);
// A text button of a tool bar.
QPushButton *NewBarButton(QWidget *Parent, const QString &Name, const QString &Text);

// The top bar of a selection dialog: cancel ("ㄨ") on the left, the caption,
// OK ("✓") on the right.
struct TDialogTopBar
{
    TTopToolBar *Bar = nullptr;
    QToolButton *CancelButton = nullptr;
    QToolButton *OkButton = nullptr;
    QLabel *CaptionLabel = nullptr;
};
TDialogTopBar NewDialogTopBar(QWidget *Panel);

// The "全選" and "全消" buttons of a selection bar.
struct TSelectAllButtons
{
    QPushButton *SelAllButton = nullptr;
    QPushButton *UnSelAllButton = nullptr;
};
TSelectAllButtons NewSelectAllButtons(QWidget *Bar);
