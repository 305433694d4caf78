#pragma once
// The progress frame: covers the screen while a background task runs. The
// owner sets ProgressBar's maximum and value (from a worker only through a
// blocking call onto the main thread); the stop button, Back and Esc close
// the frame with result 1, and the owner's close handler stops the task.
#include "shell/frames/VojFrame.h"

class QProgressBar;
class QPushButton;
class TButtonStrip;

class TProgressFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TProgressFrame(QWidget *AOwner = nullptr);

    void ShowFrame(TNotifyEvent DoClose1);

    void OkButtonClick();

    QProgressBar *ProgressBar = nullptr;
    TButtonStrip *ButtonLayout = nullptr;
    QPushButton *OkButton = nullptr; // the stop button
};
