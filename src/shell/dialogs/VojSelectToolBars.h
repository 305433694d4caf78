#pragma once
// The tool bars of the selection dialogs: the top bar with the cancel
// button ("ㄨ", red) on the left, the caption in the middle and the OK
// button ("✓", green) on the right; the bottom bar holds the selection
// buttons of the dialog.
#include <QWidget>

class QLabel;
class QPushButton;

class TTopToolBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int BarHeight = 48;
    static constexpr int ButtonWidth = 48;

    explicit TTopToolBar(QWidget *Parent);

    QPushButton *CancelButton = nullptr;
    QLabel *CaptionLabel = nullptr;
    QPushButton *OkButton = nullptr;

    // Gives the caption a right margin (the OK button's width when it is
    // hidden, so that the caption stays centred).
    void SetCaptionRightMargin(int Margin);

protected:
    void resizeEvent(QResizeEvent *Event) override;

private:
    void Place();
    int captionRight_ = 0;
};

// A bottom tool bar, BarHeight high, named SelToolBar.
QWidget *NewSelToolBar(QWidget *Parent);
// A text button of a tool bar.
QPushButton *NewBarButton(QWidget *Parent, const QString &Name, const QString &Text);
