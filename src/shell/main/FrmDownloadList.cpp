#include "shell/main/FrmDownloadList.h"

#include "shell/html/VojFrameBars.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

TDownloadListFrame::TDownloadListFrame(const QString &Name, const QString &Caption, QWidget *AOwner)
    : TVojFrame(Name, TFrameShowType::Margin, 320, 455, AOwner), Client(std::make_unique<QNetworkAccessManager>())
{
    TopToolBar = new TTopToolBar(DialogPanel);
    CaptionLabel = TopToolBar->CaptionLabel;
    CaptionLabel->setText(Caption);
    TopToolBar->AddCancelOk(CancelButton, OkButton);
    connect(OkButton, &QToolButton::clicked, this, [this] { OkButtonClick(); });
    connect(CancelButton, &QToolButton::clicked, this, [this] { CancelButtonClick(); });
    BackButton = CancelButton;
}

TDownloadListFrame::~TDownloadListFrame() = default;

void TDownloadListFrame::AddProgressBar(int Height)
{
    ProgressBar1 = new QProgressBar(DialogPanel);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setFixedHeight(Height);
    ProgressBar1->setTextVisible(false);
}

QWidget *TDownloadListFrame::NewButtonRow(QHBoxLayout *&Row)
{
    auto *toolBar = new QWidget(DialogPanel);
    toolBar->setObjectName(QStringLiteral("ToolBar"));
    Row = new QHBoxLayout(toolBar);
    Row->setContentsMargins(6, 2, 6, 2);
    return toolBar;
}

void TDownloadListFrame::LayOutPanel(std::initializer_list<std::pair<QWidget *, int>> Column)
{
    auto *layout = new QVBoxLayout(DialogPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const auto &[widget, stretch] : Column)
        layout->addWidget(widget, stretch);
}

QNetworkReply *TDownloadListFrame::GetPackage(const QString &Url)
{
    QNetworkRequest request{QUrl(Url)};
    request.setTransferTimeout(TransferTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    return Client->get(request);
}

bool TDownloadListFrame::ReplyOk(const QNetworkReply &Reply)
{
    return Reply.error() == QNetworkReply::NoError &&
           Reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
}
