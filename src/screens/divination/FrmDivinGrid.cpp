/*
 * Runs a dialog around the hexagram table that takes a pair of trigrams and gives back the pair
 * picked. The caller sets DivinUp and DivinDown before ShowFrame, which passes them to the table,
 * and reads them again in the close callback when ModalResult is mrOk. The two fields are written
 * back in FormToOp, which runs on OK alone, so cancelling leaves the pair as it came in.
 */
#include "screens/divination/FrmDivinGrid.h"

#include "screens/divination/VojDivinInput.h"

#include "shell/html/VojFrameBars.h"
#include "shell/main/VojInvertEffect.h"

#include "controls/objects/VojDivinGrid.h"
#include "core/soft/VojSoft.h"

#include <QToolButton>

TDivinGridFrame::TDivinGridFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("DivinGridFrame"), TFrameShowType::RatioMax1, 320, 455, AOwner)
{
    TopToolBar = new TTopToolBar(DialogPanel);
    CaptionLabel = TopToolBar->CaptionLabel;
    // Has to run before the connects below: both button pointers are null until then.
    TopToolBar->AddCancelOk(CancelButton, OkButton);
    auto *client = new TClientArea(DialogPanel);
    client->setObjectName(QStringLiteral("ScaledLayout"));
    VojDivinGrid1 = new TVojDivinGrid(client);
    VojDivinGrid1->setObjectName(QStringLiteral("VojDivinGrid1"));
    MpInvertEffect = new TInvertEffect(VojDivinGrid1);
    MpInvertEffect->setEnabled(false);
    VojDivinGrid1->setGraphicsEffect(MpInvertEffect);
    StackFramePanel(DialogPanel, TopToolBar, client);
    BackButton = CancelButton;
    connect(OkButton, &QToolButton::clicked, this, &TDivinGridFrame::OkButtonClick);
    connect(CancelButton, &QToolButton::clicked, this, &TDivinGridFrame::CancelButtonClick);
    TranslateFrame();
}

void TDivinGridFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1)
{
    AttachFrame(Caption1);
    // Set at each showing, so a change of colour mode takes effect the next time the table opens.
    MpInvertEffect->setEnabled(CoreSoft && CoreSoft->SysOp->NowMpColorMode() == 1);
    OpToForm();
    FinishShow(std::move(DoClose1));
}

void TDivinGridFrame::OpToForm()
{
    VojDivinGrid1->SetDivin(DivinUp, DivinDown, -1);
    VojDivinGrid1->ShowUpdate();
}

void TDivinGridFrame::FormToOp()
{
    // Turns the table's single cell index into the two trigrams.
    TableCellTrigrams(VojDivinGrid1->DivinIndex, DivinUp, DivinDown);
}

void TDivinGridFrame::OkButtonClick()
{
    FormToOp();
    CloseFrame(mrOk);
}

void TDivinGridFrame::CancelButtonClick()
{
    CloseFrame(mrCancel);
}

void TDivinGridFrame::FrameKeyUp(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift)
{
    // Back and Escape act on the cancel button; other keys go to the base frame.
    if (Key == vkHardwareBack || Key == vkEscape)
        BackKeyClick(CancelButton, Key, true);
    else
        TVojFrame::FrameKeyUp(Sender, Key, KeyChar, Shift);
}
