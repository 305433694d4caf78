#pragma once
// The statement page: HTML composed by its owner, shown in a web view with
// an agree and a disagree button. The page is written to the program's
// private temporary folder ("agree.htm") at every showing. OK (agree) closes
// with result 1, Cancel, Back and Esc (disagree) with 2; the frame then
// hides itself and stays attached until its owner's release step.
#include "shell/frames/VojFrame.h"

class QToolButton;
class QWebEngineView;
class TClientArea;
class TTopToolBar;

class TAgreeFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TAgreeFrame(QWidget *AOwner = nullptr);

    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, const QString &Content);
    void OkButtonClick();
    void CancelButtonClick();

    // The file the last page was written to (empty when it could not be).
    const QString &PageFile() const { return pageFile_; }

    TTopToolBar *TopToolBar = nullptr;
    QToolButton *OkButton = nullptr;
    QToolButton *CancelButton = nullptr;
    TClientArea *Client = nullptr;
    QWebEngineView *WebBrowser1 = nullptr; // created on first use

protected:
    void CloseWrapUp() override;

private:
    QString pageFile_;
};
