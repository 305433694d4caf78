#include "shell/main/FrmAgree.h"

#include "shell/html/VojFrameBars.h"
#include "shell/html/VojWebPage.h"
#include "shell/main/VojTextFile.h"

#include "foundation/platform/VojFolders.h"

#include <QLabel>
#include <QToolButton>
#include <QUrl>
#include <QWebEngineView>

TAgreeFrame::TAgreeFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("AgreeFrame"), TFrameShowType::Margin, 320, 455, AOwner)
{
    TopToolBar = new TTopToolBar(DialogPanel);
    CaptionLabel = TopToolBar->CaptionLabel;
    CaptionLabel->setText(QStringLiteral("重要聲明"));
    CancelButton = TopToolBar->AddLeft(QStringLiteral("CancelButton"), QStringLiteral("不同意"), 90);
    OkButton = TopToolBar->AddRight(QStringLiteral("OkButton"), QStringLiteral("同意"), 90);
    TTopToolBar::TintCancel(CancelButton, CancelButton->text());
    TTopToolBar::TintOk(OkButton, OkButton->text());
    Client = new TClientArea(DialogPanel);
    StackFramePanel(DialogPanel, TopToolBar, Client);
    connect(OkButton, &QToolButton::clicked, this, &TAgreeFrame::OkButtonClick);
    connect(CancelButton, &QToolButton::clicked, this, &TAgreeFrame::CancelButtonClick);
    BackButton = CancelButton;
    BackKeyboardTest = true;
    TranslateFrame();
}

void TAgreeFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, const QString &Content)
{
    AttachFrame(Caption1);
    FinishShow(std::move(DoClose1));
    show();
    raise();
    if (!WebBrowser1) {
        WebBrowser1 = new QWebEngineView(Client);
        WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
        // The page may not read or lead to the user's other files.
        WebBrowser1->setPage(new TVojWebPage(WebBrowser1));
    }
    WebBrowser1->show();
    // The page goes only to this run's private folder.
    const QString file = TempFolder() + QStringLiteral("agree.htm");
    pageFile_ = SaveUtf8File(file, Content) ? file : QString();
    if (pageFile_.isEmpty())
        WebBrowser1->setHtml(Content);
    else
        WebBrowser1->load(QUrl::fromLocalFile(pageFile_));
}

void TAgreeFrame::OkButtonClick()
{
    CloseFrame(mrOk);
}

void TAgreeFrame::CancelButtonClick()
{
    CloseFrame(mrCancel);
}

void TAgreeFrame::CloseWrapUp()
{
    hide();
}
