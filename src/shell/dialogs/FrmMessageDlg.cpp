/*
 * Asks a question and closes with a result of its own for each button: mrOk, mrCancel, mrYes or
 * mrNo. The four buttons are created once and reused; PlaceButtons shows the set a question needs,
 * and DefaultButton picks from the shown ones. ShowFrame therefore has to place the buttons before
 * it gives one the focus, and CloseWrapUp gives the focus back.
 */
#include "shell/dialogs/FrmMessageDlg.h"

#include "shell/dialogs/VojButtonStrip.h"
#include "shell/dialogs/VojDialogLayout.h"

#include "foundation/lang/VojLangWords.h"

#include <QLabel>
#include <QPushButton>

#include <vector>

namespace {

// One entry of a button set, with its position and width in pixels inside the strip.
struct TButtonPlace
{
    QPushButton *Button;
    int Left;
    int Width;
};

} // namespace

TMessageDlgFrame::TMessageDlgFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("MessageDlgFrame"), TFrameShowType::FixSize, 320, 480, AOwner)
{
    DialogPanel->resize(300, 140);
    CaptionLabel = NewCaptionLabel(DialogPanel, 15);
    ButtonLayout = new TButtonStrip(DialogPanel, 64);
    CancelButton = ButtonLayout->AddButton(QStringLiteral("CancelButton"), QStringLiteral("取消"), 45);
    OkButton = ButtonLayout->AddButton(QStringLiteral("OkButton"), QStringLiteral("確定"), 155);
    YesButton = ButtonLayout->AddButton(QStringLiteral("YesButton"), QStringLiteral("是"), 45);
    NoButton = ButtonLayout->AddButton(QStringLiteral("NoButton"), QStringLiteral("否"), 155);
    // The frame starts out as an OK and Cancel question, so that is what shows if the first set
    // asked for is not a known one.
    YesButton->hide();
    NoButton->hide();
    StackPanel(DialogPanel, CaptionLabel, ButtonLayout);
    connect(OkButton, &QPushButton::clicked, this, &TMessageDlgFrame::OkButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &TMessageDlgFrame::CancelButtonClick);
    connect(YesButton, &QPushButton::clicked, this, &TMessageDlgFrame::YesButtonClick);
    connect(NoButton, &QPushButton::clicked, this, &TMessageDlgFrame::NoButtonClick);
    connect(BackRectangle, &TBackRectangle::Clicked, this, &TMessageDlgFrame::CancelButtonClick);
    BackButton = CancelButton;
    TranslateFrame();
}

void TMessageDlgFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, TMsgDlgButtons Buttons1, float Height1,
                                 float)
{
    AttachFrame(Caption1);
    DialogPanel->resize(DialogPanel->width(), FittedPanelHeight(DialogPanel, CaptionLabel, ButtonLayout, int(Height1)));
    YesButton->setText(Translate(QStringLiteral("Yes")));
    NoButton->setText(Translate(QStringLiteral("No")));
    OkButton->setText(Translate(QStringLiteral("OK")));
    CancelButton->setText(Translate(QStringLiteral("Cancel")));
    PlaceButtons(Buttons1);
    FinishShow(std::move(DoClose1));
    ButtonLayout->TakeFocus(DefaultButton());
}

QPushButton *TMessageDlgFrame::DefaultButton() const
{
    // With Yes, No and Cancel shown the result is Yes. The empty list is tested because front()
    // must not be called on it.
    const QList<QPushButton *> shown = ButtonLayout->ShownButtons();
    for (QPushButton *b : {OkButton, YesButton})
        if (shown.contains(b))
            return b;
    return shown.isEmpty() ? nullptr : shown.front();
}

void TMessageDlgFrame::FrameKeyUp(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift)
{
    ButtonLayout->ReturnKeyClick(Key, DefaultButton());
    TVojFrame::FrameKeyUp(Sender, Key, KeyChar, Shift);
}

void TMessageDlgFrame::CloseWrapUp()
{
    ButtonLayout->GiveFocusBack();
}

void TMessageDlgFrame::PlaceButtons(TMsgDlgButtons Buttons1)
{
    std::vector<TButtonPlace> places;
    // Sets must match exactly: OK with Cancel is 4 + 8 = 12, Yes with No is 3, and Yes, No and
    // Cancel is 11. OK alone is 4, matches none and returns before a button is hidden or moved.
    // Pairs cover 45 to 145 and 155 to 255 of the 300 wide panel; three buttons are 80 wide with
    // gaps of 10.
    if (Buttons1 == (mbOK | mbCancel))
        places = {{CancelButton, 45, 100}, {OkButton, 155, 100}};
    else if (Buttons1 == (mbYes | mbNo))
        places = {{NoButton, 45, 100}, {YesButton, 155, 100}};
    else if (Buttons1 == (mbYes | mbNo | mbCancel))
        places = {{YesButton, 20, 80}, {NoButton, 110, 80}, {CancelButton, 200, 80}};
    else
        return;
    // Clears the set of the previous question; otherwise a Cancel shown earlier would stay behind
    // the Yes and No pair.
    for (QPushButton *b : {CancelButton, OkButton, YesButton, NoButton})
        b->hide();
    for (const TButtonPlace &p : places) {
        TButtonStrip::PlaceButton(p.Button, p.Left, p.Width);
        p.Button->show();
    }
}

void TMessageDlgFrame::OkButtonClick()
{
    CloseFrame(mrOk);
}
void TMessageDlgFrame::CancelButtonClick()
{
    CloseFrame(mrCancel);
}
void TMessageDlgFrame::YesButtonClick()
{
    CloseFrame(mrYes);
}
void TMessageDlgFrame::NoButtonClick()
{
    CloseFrame(mrNo);
}
