#include "shell/html/FrmInputDate.h"

#include "shell/html/FrmDates.h"
#include "shell/html/VojFrameBars.h"

#include "calendar/date/VojDate.h"

#include <QToolButton>

#include <algorithm>

TInputDateFrame::TInputDateFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("InputDateFrame"), TFrameShowType::RatioMax1, 320, 356, AOwner),
      InputVojDate(std::make_unique<TVojDate>(false))
{
    TopToolBar = new TTopToolBar(DialogPanel);
    CaptionLabel = TopToolBar->CaptionLabel;
    TopToolBar->AddCancelOk(CancelButton, OkButton);
    auto *Client = new QWidget(DialogPanel);
    DatesFrame = new TDatesFrame(Client);
    // The dialog is designed as wide as its panel, which a long hour list
    // widens.
    FrameShowData.Width = std::max(FrameShowData.Width, float(DatesFrame->minimumWidth()));
    StackFramePanel(DialogPanel, TopToolBar, Client);
    connect(OkButton, &QToolButton::clicked, this, &TInputDateFrame::OkButtonClick);
    connect(CancelButton, &QToolButton::clicked, this, &TInputDateFrame::CancelButtonClick);
    TranslateFrame();
}

TInputDateFrame::~TInputDateFrame()
{
    DatesFrame->VojDate_ = nullptr;
}

void TInputDateFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, const TVojDate &VojDate1)
{
    AttachFrame(Caption1);
    FinishShow(std::move(DoClose1));
    InputVojDate->Assign(VojDate1);
    // The panel shows and edits the typed moment, not a clock derived from it.
    LastUseDateType = InputVojDate->UseDateType();
    InputVojDate->SetUseDateType(TUseDateType::Input);
    DatesFrame->InitHour();
    DatesFrame->VojDate_ = InputVojDate.get();
    DatesFrame->OpToForm();
}

void TInputDateFrame::OkButtonClick()
{
    DatesFrame->FormToOp();
    CloseFrame(mrOk);
}

void TInputDateFrame::CancelButtonClick() { CloseFrame(mrCancel); }

void TInputDateFrame::CloseWrapUp()
{
    InputVojDate->SetUseDateType(LastUseDateType);
}

void TInputDateFrame::FrameKeyUp(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift)
{
    if (Key == vkHardwareBack || Key == vkEscape)
        BackKeyClick(CancelButton, Key, true);
    else
        TVojFrame::FrameKeyUp(Sender, Key, KeyChar, Shift);
}
