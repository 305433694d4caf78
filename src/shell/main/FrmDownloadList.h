#pragma once
// The frame the download screens (the script packages and the interface
// styles) are built on: the top bar with its caption and the cancel and OK
// buttons, the progress bar, the button row under the list, the list's
// address, and the network client whose package requests follow the
// program's rules (a transfer that stalls fails; a redirect never leads to
// a less safe scheme).
#include "shell/frames/VojFrame.h"

#include <QString>

#include <initializer_list>
#include <memory>
#include <utility>

class QHBoxLayout;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QToolButton;
class QVBoxLayout;
class TTopToolBar;

class TDownloadListFrame : public TVojFrame
{
    Q_OBJECT
public:
    ~TDownloadListFrame() override;

    virtual void OkButtonClick() = 0;
    virtual void CancelButtonClick() = 0;

    // A request for the package at Url; the reply is the caller's.
    QNetworkReply *GetPackage(const QString &Url);
    // Whether Reply brought its body (no error, status 200).
    static bool ReplyOk(const QNetworkReply &Reply);

    // The list's address; filled from the deployment at showing when empty.
    QString ListUrl;
    // Milliseconds a transfer may stall before it counts as failed.
    int TransferTimeoutMs = 60000;

    TTopToolBar *TopToolBar = nullptr;
    QToolButton *OkButton = nullptr;
    QToolButton *CancelButton = nullptr;
    QProgressBar *ProgressBar1 = nullptr;

protected:
    // The top bar with Caption and the cancel and OK buttons.
    TDownloadListFrame(const QString &Name, const QString &Caption, QWidget *AOwner);

    // ProgressBar1, Height high, without text.
    void AddProgressBar(int Height);
    // The row of buttons under the list ("ToolBar"); Row is its layout.
    QWidget *NewButtonRow(QHBoxLayout *&Row);
    // The panel's column: each widget with its stretch, top to bottom.
    void LayOutPanel(std::initializer_list<std::pair<QWidget *, int>> Column);

    std::unique_ptr<QNetworkAccessManager> Client;
};
