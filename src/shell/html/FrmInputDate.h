#pragma once
// The dialog that edits one date with the keypad panel. It edits a copy; the
// owner's close handler reads ModalResult and, on OK, InputVojDate.
#include "shell/frames/VojFrame.h"

#include "calendar/date/VojDateTypes.h"

#include <memory>

class QToolButton;
class TDatesFrame;
class TTopToolBar;
class TVojDate;

class TInputDateFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TInputDateFrame(QWidget *AOwner = nullptr);
    ~TInputDateFrame() override;

    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, const TVojDate &VojDate1);

    void OkButtonClick();
    void CancelButtonClick();
    void FrameKeyUp(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift) override;
    void FrameResize() override;

    TUseDateType LastUseDateType = TUseDateType::Input;
    TDatesFrame *DatesFrame = nullptr;
    std::unique_ptr<TVojDate> InputVojDate;
    TTopToolBar *TopToolBar = nullptr;
    QToolButton *OkButton = nullptr;
    QToolButton *CancelButton = nullptr;

protected:
    void CloseWrapUp() override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // Places the panel in the middle of the room below the bar.
    void CentrePanel();
};
