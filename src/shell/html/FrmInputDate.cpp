#include "shell/html/FrmInputDate.h"

#include "shell/html/FrmDates.h"
#include "shell/html/VojFrameBars.h"
#include "shell/frames/VojFrameShowData.h"

#include "calendar/date/VojDate.h"

#include <QEvent>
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
    Client->installEventFilter(this);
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
    CentrePanel(); // the hour list of this module may have widened the panel
    DatesFrame->VojDate_ = InputVojDate.get();
    DatesFrame->OpToForm();
}

void TInputDateFrame::OkButtonClick()
{
    DatesFrame->FormToOp();
    CloseFrame(mrOk);
}

void TInputDateFrame::CancelButtonClick()
{
    CloseFrame(mrCancel);
}

void TInputDateFrame::CloseWrapUp()
{
    InputVojDate->SetUseDateType(LastUseDateType);
}

void TInputDateFrame::FrameResize()
{
    TVojFrame::FrameResize();
    // The layout keeps the designed proportions, which a panel widened by a
    // long hour list makes flatter: in a narrow window the dialog would
    // come out lower than the keypad. It keeps at least the panel's height,
    // as far as the window allows.
    const int need = TopToolBar->height() + DatesFrame->height();
    if (DialogPanel->height() < need) {
        DialogPanel->resize(DialogPanel->width(), std::min(need, height()));
        PlaceDialogPanel(DialogPanel);
    }
}

bool TInputDateFrame::eventFilter(QObject *Watched, QEvent *Event)
{
    // A dialog grown with a large window keeps the panel at its designed
    // size in the middle of the room below the bar, not in its top corner.
    if (Event->type() == QEvent::Resize && Watched == DatesFrame->parentWidget())
        CentrePanel();
    return TVojFrame::eventFilter(Watched, Event);
}

void TInputDateFrame::CentrePanel()
{
    const QWidget *Client = DatesFrame->parentWidget();
    DatesFrame->move(std::max(0, (Client->width() - DatesFrame->width()) / 2),
                     std::max(0, (Client->height() - DatesFrame->height()) / 2));
}

void TInputDateFrame::FrameKeyUp(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift)
{
    if (Key == vkHardwareBack || Key == vkEscape)
        BackKeyClick(CancelButton, Key, true);
    else
        TVojFrame::FrameKeyUp(Sender, Key, KeyChar, Shift);
}
