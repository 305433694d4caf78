/*
 * Collects one or two masked entries and closes with mrOk or mrCancel, leaving the text in the
 * edits for the owner. The focus drives the on-screen keyboard: ShowFrame puts it in the first
 * entry, while FrameResize and CloseWrapUp move it to the panel. The event filter on both edits
 * catches taps, so that a tap on an entry that already has the focus can bring the keyboard back.
 */
#include "shell/dialogs/FrmPassword.h"

#include "shell/dialogs/VojButtonStrip.h"
#include "shell/dialogs/VojDialogLayout.h"

#include "foundation/widgets/VojKeyboard.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TPasswordFrame::TPasswordFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("PasswordFrame"), TFrameShowType::FixSize, 320, 480, AOwner)
{
    DialogPanel->resize(300, 180);
    // Kept centred above the on-screen keyboard by the keyboard handler.
    DialogPanel->setProperty("Tag", 101);
    // Lets a tap on the bare panel take the focus out of an entry.
    DialogPanel->setFocusPolicy(Qt::StrongFocus);
    CaptionLabel = NewCaptionLabel(DialogPanel, 10);
    CaptionLabel->setText(QStringLiteral("設定密碼"));
    QWidget *row1 =
        NewEntryRow(QStringLiteral("PasswordEdit1"), QStringLiteral("輸入密碼"), PasswordLabel1, PasswordEdit1);
    QWidget *row2 =
        NewEntryRow(QStringLiteral("PasswordEdit2"), QStringLiteral("確認密碼"), PasswordLabel2, PasswordEdit2);
    ButtonLayout = new TButtonStrip(DialogPanel, 75);
    CancelButton = ButtonLayout->AddButton(QStringLiteral("CancelButton"), QStringLiteral("取消"), 45, 100, 15);
    OkButton = ButtonLayout->AddButton(QStringLiteral("OkButton"), QStringLiteral("確定"), 155, 100, 15);
    // A tap on OK or Cancel leaves the focus where it is.
    CancelButton->setFocusPolicy(Qt::NoFocus);
    OkButton->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QVBoxLayout(DialogPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Only the caption has a stretch factor, so it takes the height that the fixed rows and the
    // strip leave over.
    layout->addWidget(CaptionLabel, 1);
    layout->addWidget(row1);
    layout->addWidget(row2);
    layout->addWidget(ButtonLayout);
    connect(OkButton, &QPushButton::clicked, this, &TPasswordFrame::OkButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &TPasswordFrame::CancelButtonClick);
    connect(BackRectangle, &TBackRectangle::Clicked, this, &TPasswordFrame::CancelButtonClick);
    BackButton = CancelButton;
    TranslateFrame();
}

QWidget *TPasswordFrame::NewEntryRow(const QString &Name, const QString &LabelText, QLabel *&Label, QLineEdit *&Edit)
{
    auto *row = new QWidget(DialogPanel);
    row->setFixedHeight(32);
    Label = new QLabel(LabelText, row);
    // PasswordEdit1 gives PasswordLabel1. The replacement works on a copy, so Name is still whole
    // for the edit below.
    Label->setObjectName(QString(Name).replace(QStringLiteral("Edit"), QStringLiteral("Label")));
    Label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label->setGeometry(10, 0, 96, 32);
    Edit = new QLineEdit(row);
    Edit->setObjectName(Name);
    Edit->setEchoMode(QLineEdit::Password);
    // The call replaces all the hints at once, so hidden text has to be named along with digits.
    // Hints steer the on-screen keyboard and do not filter what a hardware keyboard types.
    Edit->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhHiddenText | Qt::ImhSensitiveData);
    Edit->installEventFilter(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(110, 0, 20, 0);
    layout->addWidget(Edit);
    return row;
}

void TPasswordFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, int PasswordType1)
{
    AttachFrame(Caption1);
    PasswordType = PasswordType1;
    // Emptied at the start of a showing and not in CloseWrapUp, because the owner still has to
    // read the entries when the frame closes.
    PasswordEdit1->clear();
    PasswordEdit2->clear();
    // Hides the whole row, so that the label goes with its edit.
    PasswordEdit2->parentWidget()->setVisible(PasswordType != 1);
    FinishShow(std::move(DoClose1));
    // After the layout pass, which parks the focus on the panel.
    PasswordEdit1->setFocus();
}

void TPasswordFrame::FrameResize()
{
    // The focus leaves the entry before the base frame lays out again. A showing has to set it
    // afterwards, as ShowFrame does.
    DialogPanel->setFocus();
    TVojFrame::FrameResize();
}

void TPasswordFrame::FrameKeyUp(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift)
{
    // The buttons never take the focus, so Return always means OK.
    ButtonLayout->ReturnKeyClick(Key, OkButton);
    TVojFrame::FrameKeyUp(Sender, Key, KeyChar, Shift);
}

void TPasswordFrame::CloseWrapUp()
{
    // Ends the entry's editing and lets the on-screen keyboard close.
    DialogPanel->setFocus();
}

void TPasswordFrame::OkButtonClick()
{
    CloseFrame(mrOk);
}
void TPasswordFrame::CancelButtonClick()
{
    CloseFrame(mrCancel);
}

void TPasswordFrame::PasswordEdit1Click(QLineEdit *Edit)
{
    // Without a state handler the keyboard counts as not showing, so it is asked for.
    if (!GlobalVKStateHandler || !GlobalVKStateHandler->IsKeyboardShow())
        ShowVKeyboard(Edit);
}

bool TPasswordFrame::eventFilter(QObject *Watched, QEvent *Event)
{
    // The tap is only observed: the event goes on to the base filter below. The cast holds because
    // Watched is one of the two edits.
    if (Event->type() == QEvent::MouseButtonRelease && (Watched == PasswordEdit1 || Watched == PasswordEdit2))
        PasswordEdit1Click(static_cast<QLineEdit *>(Watched));
    return TVojFrame::eventFilter(Watched, Event);
}
