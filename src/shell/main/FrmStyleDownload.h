#pragma once
// The interface-style download screen: the styles the program's web service
// lists, each with its preview picture, the current one selected. OK makes
// the chosen style current, downloading and unpacking its package into the
// user's style folder when it is not there yet; "解除安裝" removes an
// installed style file after a question.
#include "shell/main/FrmDownloadList.h"
#include "shell/frames/VojFrameField.h"

#include "shell/main/VojStylePackage.h"

#include <QImage>
#include <QList>
#include <QPointer>

#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QNetworkReply;
class QPushButton;
class QSplitter;
class QTreeWidget;
class TMessageBoxFrame;
class TMessageDlgFrame;

// The preview pictures of one list load. Deleting it abandons the loads
// still running, so none reaches a picture that is gone.
class TStylePreviews : public QObject
{
    Q_OBJECT
public:
    explicit TStylePreviews(int Count) : Images(size_t(Count)) {}
    std::vector<QImage> Images;
};

class TStyleDownloadFrame : public TDownloadListFrame
{
    Q_OBJECT
public:
    explicit TStyleDownloadFrame(QWidget *AOwner = nullptr);
    ~TStyleDownloadFrame() override;

    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1);
    void LoadStyleList();
    void OkButtonClick() override;
    void CancelButtonClick() override;
    void DelSBClick();
    void StyleListViewItemClickEx();
    void MainLayoutResize();
    void NetHTTPClient1RequestCompleted();

    QList<TStyleRow> Rows; // one per list row
    int SelectedRow() const;
    // The detail text of row Index as the list shows it.
    QString RowDetail(int Index) const;

    QWidget *MainLayout = nullptr;
    QLineEdit *SearchEdit = nullptr;
    QTreeWidget *StyleListView = nullptr;
    QSplitter *Splitter1 = nullptr;
    QWidget *PreviewLayout = nullptr;
    QLabel *PreviewLabel = nullptr;
    QLabel *PreviewImage = nullptr;
    QPushButton *DelSB = nullptr;
    QString StyleFilePath;
    bool IsClose = false;

    TFrameField<TMessageBoxFrame> MessageBoxFrame;
    TFrameField<TMessageDlgFrame> MessageDlgFrame;
    void MessageBoxFrameShow(const QString &Caption1, bool IsClose1);

protected:
    void resizeEvent(QResizeEvent *Event) override;
    void CloseWrapUp() override;

private:
    QList<TStyleRow> OfferedStyles(bool &Fetched);
    void AddRow(const TStyleRow &Row, const QString &Current);
    // Loads the style and saves the settings; false, after saying so, when
    // the settings could not be written.
    bool ApplyStyle(const QString &Path);
    void MessageDlgFrameClose();
    // Removes the style file of row Row; says so when it stays.
    void RemoveRowStyle(int Row);
    // The row's detail: its size, led by "（Installed）" when it is here.
    static QString RowSizeText(const TStyleRow &Row);
    void FilterRows(const QString &Text);
    QList<TStyleRow> LastOffered; // the rows of the last list the site gave
    QPointer<QNetworkReply> Reply;
    QPointer<TStylePreviews> Previews;
    bool BulkUpdate = false;
};
