/*
 * Shows four pillars in an editing frame and closes with mrOk or mrCancel. ShowFrame hands the
 * caller's pillars to FG4sFrame and fills its widgets from them; the OK handler copies nothing
 * back, so the pillars must outlive their use by the dialog.
 */
#include "screens/divination/FrmInputFG4.h"

#include "screens/chart/FrmFG4s.h"

#include "shell/html/VojFrameBars.h"

#include <QToolButton>

TInputFG4Frame::TInputFG4Frame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("InputFG4Frame"), TFrameShowType::RatioMax1, 320, 220, AOwner)
{
    TopToolBar = new TTopToolBar(DialogPanel);
    CaptionLabel = TopToolBar->CaptionLabel;
    TopToolBar->AddCancelOk(CancelButton, OkButton);
    FGRectangle = new QWidget(DialogPanel);
    FGRectangle->setObjectName(QStringLiteral("FGRectangle"));
    FG4sFrame = new TFG4sFrame(FGRectangle);
    FG4sFrame->move(5, 20);
    StackFramePanel(DialogPanel, TopToolBar, FGRectangle);
    BackButton = CancelButton;
    connect(OkButton, &QToolButton::clicked, this, &TInputFG4Frame::OkButtonClick);
    connect(CancelButton, &QToolButton::clicked, this, &TInputFG4Frame::CancelButtonClick);
    TranslateFrame();
}

TInputFG4Frame::~TInputFG4Frame()
{
    // The child frame is destroyed after this body, by the QWidget base. Clearing its pointers
    // first keeps its teardown away from pillars that belong to the caller.
    FG4sFrame->Pillar4_.fill(nullptr);
}

void TInputFG4Frame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, TPillar4 &Pillar4_)
{
    AttachFrame(Caption1);
    FG4sFrame->SetPillars(Pillar4_);
    FG4sFrame->OpToForm();
    FinishShow(std::move(DoClose1));
}

void TInputFG4Frame::OkButtonClick()
{
    CloseFrame(mrOk);
}

void TInputFG4Frame::CancelButtonClick()
{
    CloseFrame(mrCancel);
}

void TInputFG4Frame::FrameKeyUp(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift)
{
    // Back and Escape are routed to the Cancel button; the base class gets the other keys.
    if (Key == vkHardwareBack || Key == vkEscape)
        BackKeyClick(CancelButton, Key, true);
    else
        TVojFrame::FrameKeyUp(Sender, Key, KeyChar, Shift);
}
