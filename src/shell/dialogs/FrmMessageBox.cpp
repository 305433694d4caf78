/*
 * Shows a message that has a single answer: the button and a tap outside both end in
 * OkButtonClick, and so in mrOk. ShowFrame attaches the frame, fits the panel to the caption,
 * finishes the showing and only then takes the focus, which CloseWrapUp gives back.
 */
#include "shell/dialogs/FrmMessageBox.h"

#include "shell/dialogs/VojButtonStrip.h"
#include "shell/dialogs/VojDialogLayout.h"

#include "foundation/lang/VojLangWords.h"

#include <QLabel>
#include <QPushButton>

TMessageBoxFrame::TMessageBoxFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("MessageBoxFrame"), TFrameShowType::FixSize, 320, 480, AOwner)
{
    DialogPanel->resize(300, 140);
    CaptionLabel = NewCaptionLabel(DialogPanel, 5);
    ButtonLayout = new TButtonStrip(DialogPanel, 64);
    OkButton = ButtonLayout->AddButton(QStringLiteral("OkButton"), QStringLiteral("確定"), 100);
    StackPanel(DialogPanel, CaptionLabel, ButtonLayout);
    connect(OkButton, &QPushButton::clicked, this, &TMessageBoxFrame::OkButtonClick);
    connect(BackRectangle, &TBackRectangle::Clicked, this, &TMessageBoxFrame::OkButtonClick);
    BackButton = OkButton;
    BackKeyboardTest = false;
    TranslateFrame();
}

void TMessageBoxFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, float Height1)
{
    AttachFrame(Caption1);
    // Only the height is fitted; the width stays the 300 set by the constructor. A fractional
    // Height1 is cut, so 140.7 counts as 140.
    DialogPanel->resize(DialogPanel->width(), FittedPanelHeight(DialogPanel, CaptionLabel, ButtonLayout, int(Height1)));
    OkButton->setText(Translate(QStringLiteral("OK")));
    FinishShow(std::move(DoClose1));
    ButtonLayout->TakeFocus(OkButton);
}

void TMessageBoxFrame::FrameKeyUp(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift)
{
    // The strip gets the key before the base frame does, with OK as the button for Return.
    ButtonLayout->ReturnKeyClick(Key, OkButton);
    TVojFrame::FrameKeyUp(Sender, Key, KeyChar, Shift);
}

void TMessageBoxFrame::CloseWrapUp()
{
    ButtonLayout->GiveFocusBack();
}

void TMessageBoxFrame::OkButtonClick()
{
    CloseFrame(mrOk);
}
