/*
 * Stacks a bar over a single stop button in a fixed-size panel. The button, Back and Esc share one
 * path: CloseFrame with mrOk restores the earlier key handler and then calls the owner's.
 */
#include "shell/dialogs/FrmProgress.h"

#include "shell/dialogs/VojButtonStrip.h"
#include "shell/dialogs/VojDialogLayout.h"

#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TProgressFrame::TProgressFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("ProgressFrame"), TFrameShowType::FixSize, 320, 480, AOwner)
{
    DialogPanel->resize(300, 100);
    DialogPanel->SetFillColor(QColor(0xDC, 0xDC, 0xDC)); // Gainsboro
    DialogPanel->SetRadius(0);
    auto *barBox = new QWidget(DialogPanel);
    ProgressBar = new QProgressBar(barBox);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setOrientation(Qt::Horizontal);
    ProgressBar->setTextVisible(false);
    auto *barLayout = new QVBoxLayout(barBox);
    barLayout->setContentsMargins(5, 5, 5, 5);
    barLayout->addWidget(ProgressBar);
    ButtonLayout = new TButtonStrip(DialogPanel, 64);
    // A left edge of 100 centres the 100-wide button in the 300-wide panel: (300 - 100) / 2.
    OkButton = ButtonLayout->AddButton(QStringLiteral("OkButton"), QStringLiteral("中止"), 100);
    StackPanel(DialogPanel, barBox, ButtonLayout);
    connect(OkButton, &QPushButton::clicked, this, &TProgressFrame::OkButtonClick);
    BackButton = OkButton;
    // Back clicks the button even while the on-screen keyboard shows.
    BackKeyboardTest = false;
    TranslateFrame();
}

void TProgressFrame::ShowFrame(TNotifyEvent DoClose1)
{
    // An empty caption makes AttachFrame skip the caption label.
    AttachFrame(QString());
    FinishShow(std::move(DoClose1));
}

void TProgressFrame::OkButtonClick()
{
    CloseFrame(mrOk);
}
