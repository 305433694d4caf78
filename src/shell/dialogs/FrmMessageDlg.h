#pragma once
// The question frame: a question with one of three button sets. A tap
// outside the panel, Back and Esc answer Cancel (2), also in the Yes/No set;
// while the on-screen keyboard shows, Back and Esc only close the keyboard.
// The answer that goes on (OK, else Yes) has the focus when it shows; Tab
// and the arrows move it among the buttons and Return takes the focused one.
#include "shell/frames/VojFrame.h"

class QPushButton;
class TButtonStrip;

// The message-dialog buttons a question offers.
enum TMsgDlgBtn : unsigned { mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8 };
using TMsgDlgButtons = unsigned;

class TMessageDlgFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TMessageDlgFrame(QWidget *AOwner = nullptr);

    // Shows the question Caption1 in a panel Height1 high with the buttons
    // of Buttons1: OK+Cancel, Yes+No or Yes+No+Cancel; any other set keeps
    // the buttons as they were last placed. Radius1 changes nothing.
    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, TMsgDlgButtons Buttons1, float Height1 = 140,
                   float Radius1 = 0);

    void OkButtonClick();
    void CancelButtonClick();
    void YesButtonClick();
    void NoButtonClick();
    void FrameKeyUp(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift) override;
    // The button Return takes when none has the focus: OK, else Yes, else
    // the first shown.
    QPushButton *DefaultButton() const;

    TButtonStrip *ButtonLayout = nullptr;
    QPushButton *CancelButton = nullptr;
    QPushButton *OkButton = nullptr;
    QPushButton *YesButton = nullptr;
    QPushButton *NoButton = nullptr;

protected:
    void CloseWrapUp() override;

private:
    void PlaceButtons(TMsgDlgButtons Buttons1);
};
