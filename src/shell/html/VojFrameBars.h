#pragma once
// The parts of the full-screen frames: a 48-high tool bar with a caption
// between left and right tool buttons, and a client area whose children all
// fill it (the later ones above the earlier).
#include <QWidget>

class QLabel;
class QHBoxLayout;
class QToolButton;

class TTopToolBar : public QWidget
{
    Q_OBJECT
public:
    explicit TTopToolBar(QWidget *Parent, int Height = 48);

    QLabel *CaptionLabel = nullptr;
    // Tool buttons of Size x Size (0: the bar's height), from the left edge
    // inwards or from the right edge inwards.
    QToolButton *AddLeft(const QString &Name, const QString &Text, int Size = 0);
    QToolButton *AddRight(const QString &Name, const QString &Text, int Size = 0);
    // Any other control on the right, inwards of what is there.
    void AddRightWidget(QWidget *Widget);
    // The dialogs' pair: a red "ㄨ" CancelButton on the left, a green "✓"
    // OkButton on the right.
    void AddCancelOk(QToolButton *&Cancel, QToolButton *&Ok);
    // Red "ㄨ" and green "✓" buttons of the dialogs.
    static void MarkCancel(QToolButton *Button);
    static void MarkOk(QToolButton *Button);
    // The cancel and OK colours on a worded button, in the bar's own font.
    static void TintCancel(QToolButton *Button, const QString &Text);
    static void TintOk(QToolButton *Button, const QString &Text);
    static void FitWordedButton(QToolButton *Button, const QString &Text);

private:
    QToolButton *NewButton(const QString &Name, const QString &Text, int Size);
    QHBoxLayout *left_ = nullptr;
    QHBoxLayout *right_ = nullptr;
};

class TClientArea : public QWidget
{
    Q_OBJECT
public:
    explicit TClientArea(QWidget *Parent);

protected:
    void resizeEvent(QResizeEvent *Event) override;
    void childEvent(QChildEvent *Event) override;

private:
    void FillChildren();
};

// Lays Panel out as Bar over Client (over Bottom, when given).
void StackFramePanel(QWidget *Panel, QWidget *Bar, QWidget *Client, QWidget *Bottom = nullptr);
