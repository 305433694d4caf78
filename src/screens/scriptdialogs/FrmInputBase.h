#pragma once
// What every input frame of a running program shares: a tool bar with the
// caption between a red Cancel and a green OK button, and a client area.
// A frame shows the question it is given (Init) and, after OK, writes the
// answer back into it (Read). The same frame is laid over the main form
// while a run waits, or sits on the modal input form.
#include "shell/frames/VojFrame.h"

class QToolButton;
class TTopToolBar;
class TClientArea;
struct TProgInput;

class TInputFrameBase : public TVojFrame
{
    Q_OBJECT
public:
    TInputFrameBase(const QString &Name, float Width, float Height, QWidget *AOwner = nullptr);

    virtual void Init(const TProgInput &Input) = 0;
    virtual void Read(TProgInput &Input) const = 0;

    // Whether the frame sits in the scrolling part of the modal input form
    // (the long list forms), so that it can move above the on-screen
    // keyboard; the others fill the form.
    virtual bool ScrollsOnForm() const { return false; }

    // Lays the frame over the main form; DoClose1 runs at OK or Cancel.
    void ShowInput(const QString &Caption1, TNotifyEvent DoClose1);

    void OkButtonClick() { CloseFrame(mrOk); }
    void CancelButtonClick() { CloseFrame(mrCancel); }

    TTopToolBar *TopToolBar = nullptr;
    QToolButton *CancelButton = nullptr;
    QToolButton *OkButton = nullptr;

protected:
    // The area below the tool bar that the kind fills; BottomBar (optional)
    // sits under it.
    QWidget *Client() const { return client_; }
    void SetBottomBar(QWidget *Bar);

private:
    QWidget *client_ = nullptr; // a TClientArea
};
