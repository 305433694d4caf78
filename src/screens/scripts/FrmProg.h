#pragma once
// The writing frame: the items of a program in a tree beside two editors,
// the command line of the chosen item above its explanatory text. Only its
// layout, font scale and OK/Cancel are defined; the list screen keeps the
// button that opens it hidden.
#include "shell/frames/VojFrame.h"

class QGridLayout;
class QPlainTextEdit;
class QSplitter;
class QToolButton;
class QTreeWidget;
class TTopToolBar;

class TProgFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TProgFrame(QWidget *AOwner = nullptr);

    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1);
    void OkButtonClick();
    void CancelButtonClick();
    // A tap on either editor asks for the on-screen keyboard, unless it
    // shows already.
    void ProgMemoClick(QPlainTextEdit *Memo);

    float DefFontSize = 0;
    TTopToolBar *TopToolBar = nullptr;
    QToolButton *CancelButton = nullptr;
    QToolButton *MemoCopyButton = nullptr;
    QToolButton *OkButton = nullptr;
    QToolButton *ProgUpSB = nullptr, *ProgDownSB = nullptr, *ProgLeftSB = nullptr, *ProgRightSB = nullptr;
    QGridLayout *ProgToolLayout = nullptr;
    QTreeWidget *ProgTreeView = nullptr;
    QPlainTextEdit *ProgMemo = nullptr;
    QPlainTextEdit *DocMemo = nullptr;

protected:
    void FrameResize() override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void ArrangeArrowButtons(int Width);
};
