#pragma once
// The package download screen: the packages the program's script service
// offers for the current module, with what is installed; the ticked ones
// download at the same time and install into the user's program folder,
// with the record database closed until the last has finished. Every
// finished transfer (installed, refused, failed, cancelled) counts down;
// the database is reopened and the screen closes in every case, naming the
// packages that were not installed.
#include "shell/main/FrmDownloadList.h"

#include "screens/scripts/VojProgPackage.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <vector>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QNetworkReply;
class QPushButton;
class TProgDownloadFrame;
class TVojXMLDocument;

// One package on its way.
class TDownloadTask
{
public:
    TDownloadTask(TProgDownloadFrame *Parent1, const TProgPackageRow &Row1, const QString &FilePath1);
    ~TDownloadTask();
    void Start();
    void Abort();

    TProgDownloadFrame *Parent;
    TProgPackageRow Row;
    QString FilePath;
    QPointer<QNetworkReply> Reply;
    bool Done = false;
    bool Installed = false;
};

class TProgDownloadFrame : public TDownloadListFrame
{
    Q_OBJECT
public:
    explicit TProgDownloadFrame(QWidget *AOwner = nullptr);
    ~TProgDownloadFrame() override;

    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1);
    void LoadPackageList();
    void OkButtonClick() override;
    void CancelButtonClick() override;
    void SelAllSBClick(QObject *Sender);
    void DelSBClick();
    // Shows the package rows whose name holds Text, and their headers.
    void FilterRows(const QString &Text);

    // The list's address (ListUrl) is the deployment's "Prog/ListUrl", or
    // "https://" + the web host + "Prog/ListPath".
    // The list's signing key (base64 Ed25519 public key), the deployment's
    // "Prog/ListKey"; and where its detached signature is, "Prog/ListSigUrl"
    // or the list's address + ".sig". With a key, a list whose signature
    // does not verify shows nothing to install. Filled at showing when empty.
    QString ListKey;
    QString ListSigUrl;

    int DownloadCount = 0;
    int DownloadPending = 0;
    int Installed = 0;
    QStringList Failed;
    QList<TProgPackageRow> Rows; // one per list row
    std::vector<std::unique_ptr<TDownloadTask>> DownloadList;

    QListWidget *ProgListView = nullptr;
    QLineEdit *SearchEdit = nullptr;
    QPushButton *SelAllSB = nullptr, *UnSelAllSB = nullptr, *DelSB = nullptr;

    // Called by a task when its transfer ended, however it ended.
    void TaskFinished(TDownloadTask *Task);
    void TaskProgress(qint64 Received, qint64 Total);

private:
    void AddRow(const TProgPackageRow &Row, const QString &LangName);
    QList<int> TickedRows() const;
    void NowClose();
    void CloseDownloadFrame();
    void ShowMessageThenClose(const QString &Text);
    QString LangFolderName() const;
    QString ModuleFolder() const;
    // Downloads the list into Doc, verified when a key is configured; false
    // after saying what went wrong.
    bool FetchPackageList(TVojXMLDocument &Doc);
};
