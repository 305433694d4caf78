#pragma once
// The dialog that takes the four pillars of a cast directly. It edits the
// pillars it is handed in place, so the owner hands it its working copy's.
#include "shell/frames/VojFrame.h"

#include "calendar/date/VojDateTypes.h"

class QToolButton;
class TFG4sFrame;
class TTopToolBar;

class TInputFG4Frame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TInputFG4Frame(QWidget *AOwner = nullptr);
    ~TInputFG4Frame() override;

    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, TPillar4 &Pillar4_);
    void OkButtonClick();
    void CancelButtonClick();
    void FrameKeyUp(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift) override;

    TTopToolBar *TopToolBar = nullptr;
    QToolButton *OkButton = nullptr;
    QToolButton *CancelButton = nullptr;
    QWidget *FGRectangle = nullptr;
    TFG4sFrame *FG4sFrame = nullptr;
};
