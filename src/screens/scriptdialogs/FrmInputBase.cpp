#include "screens/scriptdialogs/FrmInputBase.h"

#include "shell/html/VojFrameBars.h"

#include <QBoxLayout>
#include <QToolButton>

TInputFrameBase::TInputFrameBase(const QString &Name, float Width, float Height, QWidget *AOwner)
    : TVojFrame(Name, TFrameShowType::FixSize, Width, Height, AOwner)
{
    DialogPanel->resize(int(Width), int(Height));
    TopToolBar = new TTopToolBar(DialogPanel);
    CaptionLabel = TopToolBar->CaptionLabel;
    TopToolBar->AddCancelOk(CancelButton, OkButton);
    BackButton = CancelButton;
    client_ = new TClientArea(DialogPanel);
    StackFramePanel(DialogPanel, TopToolBar, client_);
    connect(OkButton, &QToolButton::clicked, this, &TInputFrameBase::OkButtonClick);
    connect(CancelButton, &QToolButton::clicked, this, &TInputFrameBase::CancelButtonClick);
}

void TInputFrameBase::SetBottomBar(QWidget *Bar)
{
    if (auto *column = qobject_cast<QBoxLayout *>(DialogPanel->layout()))
        column->addWidget(Bar);
}

void TInputFrameBase::ShowInput(const QString &Caption1, TNotifyEvent DoClose1)
{
    // A frame is kept for the next question, perhaps after the style was
    // changed: its marks take the colours of the bar as it is now.
    TTopToolBar::MarkCancel(CancelButton);
    TTopToolBar::MarkOk(OkButton);
    AttachFrame(Caption1);
    FinishShow(std::move(DoClose1));
}
