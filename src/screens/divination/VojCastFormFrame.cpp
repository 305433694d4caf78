#include "screens/divination/VojCastFormFrame.h"

#include "screens/divination/VojKeyboardEdit.h"

#include "screens/chart/FrmLL.h"

#include "shell/dialogs/FrmMessageBox.h"
#include "shell/html/FrmDates.h"
#include "shell/html/FrmMemo.h"
#include "shell/html/VojFrameBars.h"

#include "calendar/date/VojDate.h"
#include "calendar/zone/VojTimeZone.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojCastRecord.h"
#include "foundation/lang/VojLangWords.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TCastFormFrame::TCastFormFrame(const QString &Name, float Height, QWidget *AOwner)
    : TVojFrame(Name, TFrameShowType::RatioMax1, 320, Height, AOwner)
{
    DialogPanel->setFocusPolicy(Qt::StrongFocus);
    DialogPanel->setProperty("Tag", 101);
    TopToolBar = new TTopToolBar(DialogPanel);
    CaptionLabel = TopToolBar->CaptionLabel;
    CaptionLabel->setText(QStringLiteral("輸入"));
    TopToolBar->AddCancelOk(CancelButton, OkButton);
    TimeZoneButton = TopToolBar->AddRight(QStringLiteral("TimeZoneButton"), QStringLiteral("時區"));
    // A tap leaves the focus in the field being typed; Tab still reaches
    // the tool bar, so the keyboard can confirm the cast, not only cancel it.
    for (QToolButton *button : {OkButton, CancelButton, TimeZoneButton})
        SetKeyboardButton(button);
    ScaledLayout = new QWidget(DialogPanel);
    ScaledLayout->setObjectName(QStringLiteral("ScaledLayout"));
    PageColumn = new QVBoxLayout(ScaledLayout);
    PageColumn->setContentsMargins(0, 0, 0, 0);
    PageColumn->setSpacing(0);
    DataLayout = new QWidget(ScaledLayout);
    DataLayout->setObjectName(QStringLiteral("DataLayout"));
    PageColumn->addWidget(DataLayout, 0, Qt::AlignHCenter | Qt::AlignTop);
    PageColumn->addStretch(1);
    ItemEdit = new TKeyboardLineEdit(DataLayout);
    ItemEdit->setObjectName(QStringLiteral("ItemEdit"));
    ItemEdit->setPlaceholderText(QStringLiteral("輸入事由"));
    MemoButton = new QPushButton(QStringLiteral("備註"), DataLayout);
    MemoButton->setObjectName(QStringLiteral("MemoButton"));
    SetKeyboardButton(MemoButton);
    StackFramePanel(DialogPanel, TopToolBar, ScaledLayout);
    BackButton = CancelButton;
    connect(OkButton, &QToolButton::clicked, this, &TCastFormFrame::OkButtonClick);
    connect(CancelButton, &QToolButton::clicked, this, &TCastFormFrame::CancelButtonClick);
    connect(TimeZoneButton, &QToolButton::clicked, this, &TCastFormFrame::TimeZoneButtonClick);
    connect(MemoButton, &QPushButton::clicked, this, &TCastFormFrame::MemoFrameShow);
    connect(BackRectangle, &TBackRectangle::Clicked, this, &TCastFormFrame::BackRectangleClick);
}

TCastFormFrame::~TCastFormFrame()
{
    if (DatesFrame)
        DatesFrame->VojDate_ = nullptr;
}

void TCastFormFrame::ClearPages()
{
    for (int i = PageColumn->count() - 1; i >= 0; --i) {
        QWidget *page = PageColumn->itemAt(i)->widget();
        if (page && page != DataLayout) {
            PageColumn->removeWidget(page);
            page->hide();
        }
    }
}

int TCastFormFrame::AddPage(QWidget *Page)
{
    // Pages stand in their order below DataLayout, above the closing stretch.
    PageColumn->insertWidget(PageColumn->count() - 1, Page, 0, Qt::AlignHCenter | Qt::AlignTop);
    Page->setFixedSize(Page->size());
    Page->show();
    return Page->height();
}

int TCastFormFrame::ShowDatesPage(TVojDate &Date)
{
    if (!DatesFrame)
        DatesFrame = new TDatesFrame(ScaledLayout);
    // The hour list is filled in the current hour mode, which its entries'
    // positions follow (13 entries with the late 子 hour, or 12 branches).
    DatesFrame->InitHour();
    DatesFrame->LightStyle = !CoreSoft || CoreSoft->IsStyleLight;
    DatesFrame->VojDate_ = &Date;
    return AddPage(DatesFrame);
}

void TCastFormFrame::SizeToPages(int Extra)
{
    const float height = float(TopToolBar->height() + DataLayout->height() + Extra);
    FrameShowData.Height = height;
    DialogPanel->setMinimumHeight(0);
    FrameResize();
}

void TCastFormFrame::OkButtonClick()
{
    if (FormToOp())
        CloseFrame(mrOk);
}

void TCastFormFrame::CancelButtonClick()
{
    CloseFrame(mrCancel);
}

void TCastFormFrame::BackRectangleClick()
{
    DialogPanel->setFocus();
}

void TCastFormFrame::FrameKeyUp(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift)
{
    if (Key == vkHardwareBack || Key == vkEscape)
        BackKeyClick(CancelButton, Key, true);
    else
        TVojFrame::FrameKeyUp(Sender, Key, KeyChar, Shift);
}

void TCastFormFrame::MemoFrameShow()
{
    TMyCastRecord *record = WorkRecord();
    if (!record || !CoreSoft)
        return;
    MemoFrame.Ensure()->ShowFrame(
        Translate(QStringLiteral("Memo")), [this](QObject *) { MemoFrameClose(); }, CoreSoft->SysOp->IsHtmlEdit(),
        record->Memo.join(QLatin1Char('\n')), CoreSoft->SysOp->HtmlViewScale);
}

void TCastFormFrame::MemoFrameClose()
{
    TMemoFrame *frame = MemoFrame.Frame();
    MemoFrame.DeferRelease(this);
    TMyCastRecord *record = WorkRecord();
    if (frame && record && frame->ModalResult == mrOk)
        record->Memo = frame->ResultText().split(QLatin1Char('\n'));
}

void TCastFormFrame::TimeZoneButtonClick()
{
    TMyCastRecord *record = WorkRecord();
    if (!record)
        return;
    if (!VojTimeZone1)
        VojTimeZone1 = std::make_unique<TVojTimeZone>();
    record->SaveToVojTimeZone(*VojTimeZone1);
    TLLFrame *frame = LLFrame.Ensure();
    frame->UseTimeZoneChk->setChecked(record->UseTimeZone);
    frame->ShowFrame(
        Translate(QStringLiteral("BirTimeZone")), [this](QObject *) { LLFrameClose(); }, VojTimeZone1.get(), true);
}

void TCastFormFrame::LLFrameClose()
{
    TLLFrame *frame = LLFrame.Frame();
    LLFrame.DeferRelease(this);
    TMyCastRecord *record = WorkRecord();
    if (!frame || !record || frame->ModalResult != mrOk)
        return;
    record->UseTimeZone = frame->UseTimeZoneChk->isChecked();
    record->LoadFromVojTimeZone(*VojTimeZone1);
}

void TCastFormFrame::MessageBoxFrameShow(const QString &Caption1)
{
    MessageBoxFrame.Ensure()->ShowFrame(
        Caption1, [this](QObject *) { MessageBoxFrame.DeferRelease(this); }, 140);
}
