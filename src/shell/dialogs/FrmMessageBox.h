#pragma once
// The one-button message frame: a message and OK. OK, a tap outside the
// panel, Back and Esc (even while the on-screen keyboard shows) all close it
// with result 1. The OK button has the focus, and Return takes it.
#include "shell/frames/VojFrame.h"

class QPushButton;
class TButtonStrip;

class TMessageBoxFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TMessageBoxFrame(QWidget *AOwner = nullptr);

    // Shows the message Caption1 in a panel Height1 high.
    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, float Height1 = 140);

    void OkButtonClick();
    void FrameKeyUp(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift) override;

    TButtonStrip *ButtonLayout = nullptr;
    QPushButton *OkButton = nullptr;

protected:
    void CloseWrapUp() override;
};
