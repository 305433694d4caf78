/*
 * Builds the birth-data dialog and moves a person record between its widgets and the record of a
 * private engine. ShowFrame fills that record, InsertMomentInput puts in the date or the pillar
 * input, and OpToForm then shows the values, so the input must be in place before OpToForm runs.
 * FormToOp reads the widgets back, and OkButtonClick copies the result to the core. NowEdit is set
 * while code fills widgets, which keeps the change handlers from writing half-filled values back.
 * FindStop tells a running date search to end.
 */
#include "screens/personal/FrmBir.h"

#include "screens/chart/FrmFG4s.h"
#include "screens/chart/FrmLL.h"
#include "screens/personal/FrmMyBg.h"
#include "screens/personal/FrmMyFGs.h"
#include "screens/chart/VojScreenToast.h"
#include "screens/chart/VojScreenWidgets.h"

#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMessageDlg.h"
#include "shell/dialogs/VojDialogLayout.h"
#include "shell/dialogs/FrmPhotoEdit.h"
#include "shell/dialogs/FrmTree.h"
#include "shell/dialogs/VojSelectToolBars.h"
#include "shell/frames/VojInterfaceStyle.h"
#include "shell/html/FrmDates.h"
#include "shell/html/VojFrameBars.h"

#include "calendar/zone/VojTimeZone.h"
#include "core/soft/VojSoft.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QEvent>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBoundaryFinder>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

TBirFrame::TBirFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("BirFrame"), TFrameShowType::RatioMax1, 320, 504, AOwner),
      VojFateTemp(std::make_unique<TVojFate>(nullptr, CoreSoft && CoreSoft->VojDB ? CoreSoft->VojDB.get() : nullptr)),
      VojTimeZone1(std::make_unique<TVojTimeZone>())
{
    DialogPanel->setFocusPolicy(Qt::StrongFocus);
    // Charts computed here follow the current chart options; the options
    // keep governing this engine's own date.
    if (CoreSoft && CoreSoft->VojFate)
        static_cast<TVojFateOpFields &>(*VojFateTemp->VojFateOp) =
            static_cast<const TVojFateOpFields &>(*CoreSoft->VojFate->VojFateOp);

    const TDialogTopBar top = NewDialogTopBar(DialogPanel);
    TopToolBar = top.Bar;
    CancelButton = top.CancelButton;
    OkButton = top.OkButton;
    CaptionLabel = top.CaptionLabel;
    TagButton = TopToolBar->AddLeft(QStringLiteral("TagButton"), QStringLiteral("☰"));
    TimeZoneButton = TopToolBar->AddLeft(QStringLiteral("TimeZoneButton"), QStringLiteral("時區"));
    CameraButton = TopToolBar->AddLeft(QStringLiteral("CameraButton"), QStringLiteral("相片"));

    // Only an empty holder at first: InsertMomentInput puts the date panel or the pillar panel
    // into its layout.
    ScaledLayout = new QWidget(DialogPanel);
    ScaledLayout->setObjectName(QStringLiteral("ScaledLayout"));
    auto *moment = new QVBoxLayout(ScaledLayout);
    moment->setContentsMargins(0, 0, 0, 0);
    FGToDateListView = new QListWidget(DialogPanel);
    FGToDateListView->setObjectName(QStringLiteral("FGToDateListView"));
    FGToDateListView->hide();
    ApplyLightListTheme(FGToDateListView, ListThemeYellow);
    BirLayout2 = new QWidget(DialogPanel);
    BirLayout2->setObjectName(QStringLiteral("BirLayout2"));
    ChangeInputButton = new QPushButton(BirLayout2);
    ChangeInputButton->setObjectName(QStringLiteral("ChangeInputButton"));
    auto *change = new QHBoxLayout(BirLayout2);
    change->setContentsMargins(8, 0, 8, 0);
    change->addWidget(ChangeInputButton);

    auto *layout = new QVBoxLayout(DialogPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(TopToolBar);
    layout->addWidget(BuildNameLine());
    layout->addWidget(ScaledLayout, 1);
    layout->addWidget(BuildSearchPanel());
    layout->addWidget(FGToDateListView, 1);
    layout->addWidget(BuildSettingsLine());
    layout->addWidget(BirLayout2);

    // Hidden boxes that serve as drop-down lists under their buttons.
    MyBgDuCB = new QComboBox(DialogPanel);
    MyBgDuCB->setObjectName(QStringLiteral("MyBgDuCB"));
    MyBgDuCB->hide();
    ImageCB = new QComboBox(DialogPanel);
    ImageCB->setObjectName(QStringLiteral("ImageCB"));
    ImageCB->hide();

    connect(OkButton, &QToolButton::clicked, this, &TBirFrame::OkButtonClick);
    connect(CancelButton, &QToolButton::clicked, this, [this] { CancelButtonClick(CancelButton); });
    connect(ChangeInputButton, &QPushButton::clicked, this, [this] { CancelButtonClick(ChangeInputButton); });
    connect(TagButton, &QToolButton::clicked, this, &TBirFrame::TagButtonClick);
    connect(TimeZoneButton, &QToolButton::clicked, this, &TBirFrame::TimeZoneButtonClick);
    connect(CameraButton, &QToolButton::clicked, this, &TBirFrame::CameraButtonClick);
    connect(MyBgDuButton, &QPushButton::clicked, this, &TBirFrame::MyBgDuButtonClick);
    connect(MyBgDuCB, &QComboBox::currentIndexChanged, this, &TBirFrame::MyBgDuCBChange);
    // Unlike currentIndexChanged, activated comes only from a user's choice and comes again for
    // the same entry, so a photo action can be repeated.
    connect(ImageCB, &QComboBox::activated, this, &TBirFrame::ImageCBChange);
    connect(HourGoodChk, &QCheckBox::toggled, this, &TBirFrame::HourGoodChkChange);
    connect(SetMyBgSUSButton, &QPushButton::clicked, this, &TBirFrame::SetMyBgSUSButtonClick);
    connect(FGToDateButton, &QPushButton::clicked, this, &TBirFrame::FGToDateButtonClick);
    connect(FindStopButton, &QPushButton::clicked, this, &TBirFrame::FindStopButtonClick);
    connect(FGToDateListView, &QListWidget::itemClicked, this, &TBirFrame::FGToDateListViewItemClick);
    // A click on the backdrop takes the keyboard focus away from the field being edited and gives
    // it to the panel.
    connect(BackRectangle, &TBackRectangle::Clicked, DialogPanel, [this] { DialogPanel->setFocus(); });
    BackButton = CancelButton;
    TranslateFrame();

    // Lists filled after the translation, which reads item texts as simplified.
    SurNameCB->addItem(Translate(QStringLiteral("SurName1")));
    for (int i = 2; i <= 9; ++i)
        SurNameCB->addItem(Translate(QStringLiteral("SurNameN")).replace(QLatin1String("%s"), QString::number(i)));
    FillYearBox(YearStartCB);
    FillYearBox(YearEndCB);
    // Kept after TranslateFrame, so it is the translated caption. RefreshCaptions puts it into a
    // longer text on the same button; reading the button again later would nest the texts.
    SetMyBgSUSCaption = SetMyBgSUSButton->text();
    // Item 0 is the automatic age and item n + 1 is age n, so the index is MyBgDU + 1: -1 gives
    // item 0, age 0 item 1 and age 13 item 14.
    MyBgDuCB->addItem(Translate(QStringLiteral("Auto")));
    for (int age = 0; age <= 13; ++age)
        MyBgDuCB->addItem(Translate(QStringLiteral("AgeYears")).replace(QLatin1String("%s"), QString::number(age)));
}

TBirFrame::~TBirFrame()
{
    // A running search must end before the record it reads goes.
    FindStop = true;
    if (SearchWatcher) {
        // Cut off first, so that the end of the search cannot call back into a frame that is being
        // destroyed.
        SearchWatcher->disconnect(this);
        SearchWatcher->waitForFinished();
    }
    // The date panel is a child widget and is deleted only by the base class, after the members of
    // this class. By then the engine holding the date is gone, so the pointer is cleared here.
    if (DatesFrame)
        DatesFrame->VojDate_ = nullptr;
}

namespace {

// The end of each character a reader sees (an emoji, a letter with its
// accents, a flag), not of each UTF-16 unit.
QList<int> CharacterEnds(const QString &Text)
{
    QList<int> ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, Text);
    // toNextBoundary gives -1 past the end, so an empty text gives an empty list. An "e" with a
    // combining accent followed by "b" gives the ends 2 and 3: two characters in three units.
    while (finder.toNextBoundary() > 0)
        ends << finder.position();
    return ends;
}

} // namespace

QWidget *TBirFrame::BuildNameLine()
{
    auto *line = new QWidget(DialogPanel);
    line->setObjectName(QStringLiteral("BirLayout"));
    NameEdit = new QLineEdit(line);
    NameEdit->setObjectName(QStringLiteral("NameEdit"));
    NameEdit->setPlaceholderText(QStringLiteral("輸入姓名"));
    UseColourEmoji(NameEdit);
    NameLengthLabel = new QLabel(line);
    NameLengthLabel->setObjectName(QStringLiteral("NameLengthLabel"));
    // While OpToForm fills the field only the count is refreshed; the limit applies to what the
    // user types or pastes.
    connect(NameEdit, &QLineEdit::textChanged, this, [this] {
        if (!NowEdit)
            KeepNameWithinLimit();
        ShowNameLength();
    });
    SexSB0 = new QToolButton(line);
    SexSB0->setObjectName(QStringLiteral("SexSB0"));
    SexSB0->setText(QStringLiteral("女"));
    SexSB1 = new QToolButton(line);
    SexSB1->setObjectName(QStringLiteral("SexSB1"));
    SexSB1->setText(QStringLiteral("男"));
    auto *group = new QButtonGroup(line);
    for (QToolButton *button : {SexSB0, SexSB1}) {
        button->setCheckable(true);
        group->addButton(button);
    }
    // With an exclusive group one button goes out when the other is checked, so FormToOp needs to
    // look at SexSB0 alone.
    group->setExclusive(true);
    SurNameCB = new QComboBox(line);
    SurNameCB->setObjectName(QStringLiteral("SurNameCB"));
    SurNameCB->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The name and its count on a row of their own, wide enough for the
    // longest name; the sex and the surname kind below.
    auto *rows = new QVBoxLayout(line);
    rows->setContentsMargins(8, 0, 8, 0);
    rows->setSpacing(4);
    auto *row = new QHBoxLayout;
    row->addWidget(NameEdit, 1);
    row->addWidget(NameLengthLabel);
    rows->addLayout(row);
    auto *choices = new QHBoxLayout;
    choices->addWidget(SexSB0);
    choices->addWidget(SexSB1);
    choices->addWidget(SurNameCB);
    choices->addStretch(1);
    rows->addLayout(choices);
    // Connected to clicked, not toggled: when OpToForm checks a button, the remembered last sex
    // must not change.
    connect(SexSB0, &QToolButton::clicked, this, [this] { SexClick(0); });
    connect(SexSB1, &QToolButton::clicked, this, [this] { SexClick(1); });
    return line;
}

QWidget *TBirFrame::BuildSearchPanel()
{
    FGToDateRectangle = new QWidget(DialogPanel);
    FGToDateRectangle->setObjectName(QStringLiteral("FGToDateRectangle"));
    YearStartCB = new QComboBox(FGToDateRectangle);
    YearStartCB->setObjectName(QStringLiteral("YearStartCB"));
    YearEndCB = new QComboBox(FGToDateRectangle);
    YearEndCB->setObjectName(QStringLiteral("YearEndCB"));
    FGToDateButton = new QPushButton(QStringLiteral("干支搜尋日期"), FGToDateRectangle);
    FGToDateButton->setObjectName(QStringLiteral("FGToDateButton"));
    FindStopButton = new QPushButton(QStringLiteral("中止"), FGToDateRectangle);
    FindStopButton->setObjectName(QStringLiteral("FindStopButton"));
    FindStopButton->hide();
    ProgressBar1 = new QProgressBar(FGToDateRectangle);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    auto *panel = new QVBoxLayout(FGToDateRectangle);
    panel->setContentsMargins(8, 0, 8, 0);
    auto *row = new QHBoxLayout;
    row->addWidget(NewNamedLabel(FGToDateRectangle, QStringLiteral("YearStartLabel"), QStringLiteral("起年")));
    row->addWidget(YearStartCB);
    row->addWidget(NewNamedLabel(FGToDateRectangle, QStringLiteral("YearEndLabel"), QStringLiteral("終年")));
    row->addWidget(YearEndCB);
    row->addWidget(FGToDateButton, 1);
    row->addWidget(FindStopButton, 1);
    panel->addLayout(row);
    panel->addWidget(ProgressBar1);
    return FGToDateRectangle;
}

QWidget *TBirFrame::BuildSettingsLine()
{
    auto *line = new QWidget(DialogPanel);
    line->setObjectName(QStringLiteral("BirLayout1"));
    SetMyBgSUSButton = new QPushButton(QStringLiteral("訂喜用"), line);
    SetMyBgSUSButton->setObjectName(QStringLiteral("SetMyBgSUSButton"));
    MyBgDuButton = new QPushButton(line);
    MyBgDuButton->setObjectName(QStringLiteral("MyBgDuButton"));
    HourGoodChk = new QCheckBox(QStringLiteral("吉時"), line);
    HourGoodChk->setObjectName(QStringLiteral("HourGoodChk"));
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(8, 0, 8, 0);
    row->addWidget(SetMyBgSUSButton);
    row->addWidget(MyBgDuButton);
    row->addWidget(HourGoodChk);
    return line;
}

// The items are 1 and then the full hundreds from 100 to 3000, as plain numbers. InsertMomentInput
// finds a stored year by this text, so another format would make it miss.
void TBirFrame::FillYearBox(QComboBox *Box)
{
    Box->addItem(QStringLiteral("1"));
    for (int year = 100; year <= 3000; year += 100)
        Box->addItem(QString::number(year));
}

// The order matters: the record is filled first, then UseFG is set so that the caller's choice
// stands, then the matching input is put in, and only then can OpToForm use that input.
void TBirFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, bool IsNew1, bool UseFG)
{
    AttachFrame(Caption1);
    FinishShow(std::move(DoClose1));
    IsNew = IsNew1;
    // Stays false unless the dialog is closed with ChangeInputButton.
    ChangeInput = false;
    BirLayout2->setVisible(IsNew);
    TMyData &data = *VojFateTemp->MyData;
    if (IsNew) {
        data.Init();
        // The button names the other way of input, the one it switches to: the date when pillars
        // are shown, the pillars when a date is shown.
        ChangeInputButton->setText(Translate(UseFG ? QStringLiteral("BirInputDate") : QStringLiteral("BirInputUseFG")));
    } else if (CoreSoft) {
        data.Assign(CoreSoft->MyData());
    }
    data.UseFG = UseFG;
    InsertMomentInput(UseFG);
    FGToDateListView->hide();
    TimeZoneButton->setVisible(!UseFG);
    OpToForm();
    NameEdit->setFocus();
}

// Swaps the input inside ScaledLayout. Each panel is made at its first use and kept, so both are
// first taken out and hidden, and then the wanted one is added again. The search panel goes with
// the pillars only.
void TBirFrame::InsertMomentInput(bool UseFG)
{
    QLayout *moment = ScaledLayout->layout();
    for (QWidget *input : {static_cast<QWidget *>(MyFGsFrame), static_cast<QWidget *>(DatesFrame)})
        if (input) {
            moment->removeWidget(input);
            input->hide();
        }
    TMyData &data = *VojFateTemp->MyData;
    if (UseFG) {
        if (!MyFGsFrame) {
            MyFGsFrame = new TMyFGsFrame(ScaledLayout);
            MyFGsFrame->FG4sFrame->OnFGChange = [this](QObject *) { FGChange(); };
            const TSysOp *op = CoreSoft ? CoreSoft->SysOp.get() : nullptr;
            // A year is selected only if the list has it: a stored 1900 is found, while 1950, or 0
            // when there are no settings, takes the fallback. This runs only when the pillar panel
            // is made, so a later choice by the user stays.
            const auto select = [](QComboBox *Box, int Year, const QString &Fallback) {
                const int at = Box->findText(QString::number(Year));
                Box->setCurrentIndex(at >= 0 ? at : Box->findText(Fallback));
            };
            select(YearStartCB, op ? op->FindYearStart : 0, QStringLiteral("1900"));
            select(YearEndCB, op ? op->FindYearEnd : 0, QStringLiteral("2100"));
        }
        moment->addWidget(MyFGsFrame);
        MyFGsFrame->show();
        // Pillar input has no automatic start age here; a record without a fixed one begins at 1,
        // as FormToOp also decides.
        if (data.MyBgDU < 0)
            data.MyBgDU = 1;
        FGToDateRectangle->show();
    } else {
        if (!DatesFrame) {
            DatesFrame = new TDatesFrame(ScaledLayout);
            DatesFrame->ShowMessage = [this](const QString &Text) { MessageBoxShow(Text); };
            DatesFrame->SysOp = CoreSoft ? CoreSoft->SysOp.get() : nullptr;
            // The frame watches the date panel's size, so that eventFilter can widen the dialog
            // when the panel grows.
            DatesFrame->installEventFilter(this);
        } else {
            DatesFrame->InitHour();
        }
        DatesFrame->HourMode = CoreSoft ? CoreSoft->NowHourMode() : 0;
        DatesFrame->TodaySB->hide();
        moment->addWidget(DatesFrame);
        DatesFrame->show();
        FGToDateRectangle->hide();
    }
}

// Shows the record in the widgets. NowEdit must be set before the first widget changes and cleared
// after the last, because setText, setChecked and setCurrentIndex fire the same signals as the
// user's input. The panel for the record's UseFG must already exist.
void TBirFrame::OpToForm()
{
    NowEdit = true;
    TMyData &data = *VojFateTemp->MyData;
    // A longer name stored before keeps all its characters.
    NameLimit = std::max<int>(NameMaxLength, int(CharacterEnds(data.NameSrc).size()));
    NameEdit->setText(data.NameSrc);
    // Room for the whole prompt in the interface's language, beside the
    // surname list.
    NameEdit->setMinimumWidth(NameEdit->fontMetrics().horizontalAdvance(NameEdit->placeholderText()) + 16);
    ShowNameLength();
    // The record counts from 1 to 9 and the list from 0 to 8; a value outside the range takes the
    // nearest end.
    SurNameCB->setCurrentIndex(std::clamp(data.SurName, 1, 9) - 1);
    (data.Sex != 0 ? SexSB1 : SexSB0)->setChecked(true);
    HourGoodChk->setChecked(data.HourGood);
    if (data.UseFG) {
        MyFGsFrame->SetMyData(&data);
        MyFGsFrame->OpToForm();
    } else {
        // The panel gets the address of the record's own date, which is why FormToOp copies no
        // date back from it.
        DatesFrame->VojDate_ = &data.FateDate();
        DatesFrame->OpToForm();
        DatesFrame->HourCB->setVisible(!data.HourGood);
    }
    // A start age beyond the list shows as the last item: 20 would be index 21 and is held at 14.
    MyBgDuCB->setCurrentIndex(std::clamp(data.MyBgDU + 1, 0, MyBgDuCB->count() - 1));
    RefreshCaptions();
    NowEdit = false;
}

void TBirFrame::ShowNameLength()
{
    NameLengthLabel->setText(
        Translate(QStringLiteral("NameLength")).arg(CharacterEnds(NameEdit->text()).size()).arg(NameLimit));
}

void TBirFrame::KeepNameWithinLimit()
{
    // Counted as the reader counts: a typed or pasted name is cut after its
    // NameLimit-th character, never inside one.
    const QList<int> ends = CharacterEnds(NameEdit->text());
    // This also ends the nested call: the setText below fires textChanged again, and the cut name
    // is then within the limit.
    if (ends.size() <= NameLimit)
        return;
    const int cursor = NameEdit->cursorPosition();
    // The list holds positions in UTF-16 units. With a limit of 20, ends[19] is where the 20th
    // character stops, which is 40 when each of the 20 is an emoji of two units.
    const int keep = ends[NameLimit - 1];
    NameEdit->setText(NameEdit->text().left(keep));
    // setText moves the cursor to the end, so it is put back where it was, or at the cut if it
    // stood beyond it.
    NameEdit->setCursorPosition(std::min(cursor, keep));
}

// Reads the widgets into the private record and settles the start age. A fixed age is kept as
// chosen. An automatic one becomes 1 for pillars and the computed age for a good-hour date, and
// stays -1 for a date with a known hour.
void TBirFrame::FormToOp()
{
    TMyData &data = *VojFateTemp->MyData;
    data.NameSrc = NameEdit->text();
    data.SurName = SurNameCB->currentIndex() + 1;
    data.Sex = SexSB0->isChecked() ? 0 : 1;
    data.HourGood = HourGoodChk->isChecked();
    if (data.UseFG) {
        // A pillar record carries its month and day in MonthGv and DayGv; they are copied into the
        // date here.
        data.FateDate().SetMonth_(data.MonthGv);
        data.FateDate().SetDay_(data.DayGv);
    }
    data.MyBgDU = MyBgDuCB->currentIndex() - 1;
    if (data.MyBgDU >= 0)
        return;
    if (data.UseFG) {
        data.MyBgDU = 1;
    } else if (data.HourGood) {
        // Changing the list calls MyBgDuCBChange, which enters FormToOp again; with an age now
        // fixed, that inner run returns early. The age is read back from the list because the
        // index was held to its range: 5 selects item 6 and gives 5, while 16 ends as 13.
        SetMyBgDuIndex(ComputedLuckAge() + 1);
        data.MyBgDU = MyBgDuCB->currentIndex() - 1;
        PersonalToast(Translate(QStringLiteral("HourGoodBigAge")));
    }
}

void TBirFrame::RefreshCaptions()
{
    const TMyData &data = *VojFateTemp->MyData;
    // One entry of 0 or more, or a layout that is not empty, is enough to count as set; negative
    // entries stand for nothing chosen.
    const bool set = std::any_of(data.MyBgSUS.begin(), data.MyBgSUS.end(), [](int r) { return r >= 0; }) ||
                     !data.MyBgLayout.isEmpty();
    SetMyBgSUSButton->setText(Translate(set ? QStringLiteral("SUSSet") : QStringLiteral("SUSNone"))
                                  .replace(QLatin1String("%s"), SetMyBgSUSCaption));
    MyBgDuButton->setText(
        data.MyBgDU < 0
            ? Translate(QStringLiteral("MyBgDuNo"))
            : Translate(QStringLiteral("MyBgDu")).replace(QStringLiteral("%d"), QString::number(data.MyBgDU)));
}

// The widgets are read first, since the core receives a copy of the whole private record. Without
// a core object the dialog still closes with mrOk.
void TBirFrame::OkButtonClick()
{
    FormToOp();
    if (CoreSoft)
        CoreSoft->MyData().Assign(*VojFateTemp->MyData);
    CloseFrame(mrOk);
}

// Both buttons close with mrCancel and copy nothing; ChangeInput tells the caller whether the user
// wanted the other way of input instead.
void TBirFrame::CancelButtonClick(QObject *Sender)
{
    ChangeInput = Sender == ChangeInputButton;
    CloseFrame(mrCancel);
}

void TBirFrame::CloseWrapUp()
{
    // This only tells the search to stop and does not wait for it; the destructor does the
    // waiting.
    FindStop = true;
    DialogPanel->setFocus();
}

void TBirFrame::FrameResize()
{
    TVojFrame::FrameResize();
    KeepNameLineWhole();
    WidenForDates();
    // The two drop-down boxes are in no layout and are placed by hand at their buttons. This comes
    // last because the steps before it can move the buttons.
    ImageCB->setGeometry(CameraButton->mapTo(DialogPanel, QPoint(0, 0)).x(), 0, 160, CameraButton->height());
    MyBgDuCB->setGeometry(MyBgDuButton->mapTo(DialogPanel, QPoint(0, 0)).x(),
                          MyBgDuButton->mapTo(DialogPanel, QPoint(0, 0)).y(), 160, MyBgDuButton->height());
}

void TBirFrame::changeEvent(QEvent *Event)
{
    TVojFrame::changeEvent(Event);
    // The boxes below take the new font or style only after this frame
    // hears of it: the line is laid out again once they have.
    if (Event->type() == QEvent::FontChange || Event->type() == QEvent::StyleChange)
        QMetaObject::invokeMethod(this, &TBirFrame::KeepNameLineWhole, Qt::QueuedConnection);
}

void TBirFrame::KeepNameLineWhole()
{
    // After a change of font or style the name line's boxes draw taller than
    // the line's last layout kept room for (the surname list's above all),
    // and the line would cut the list at its foot: the line takes the
    // heights its widgets ask for now.
    if (QLayout *line = SurNameCB->parentWidget()->layout(); line && DialogPanel->layout()) {
        // Drops the sizes the line's layout has cached, so that it asks its widgets for their
        // heights again.
        line->invalidate();
        DialogPanel->layout()->activate();
    }
}

void TBirFrame::WidenForDates()
{
    // The date panel widens for hour names with their clock ranges; the
    // dialog takes that width, as far as the window allows.
    if (!DatesFrame || !DatesFrame->isVisibleTo(DialogPanel))
        return;
    // The frame's width is the upper bound: a date panel that needs 360 in a frame of 340 gives
    // 340. The dialog is only ever widened here; a panel already wide enough is left alone.
    const int need = std::min(DatesFrame->minimumWidth(), width());
    if (DialogPanel->width() >= need)
        return;
    DialogPanel->resize(need, DialogPanel->height());
    // The width has changed, so the panel is placed again.
    PlaceDialogPanel(DialogPanel);
}

// Widening the dialog can resize the date panel and bring a further Resize event here. That ends
// by itself, because WidenForDates returns once the width is reached. The event is passed on in
// either case.
bool TBirFrame::eventFilter(QObject *Watched, QEvent *Event)
{
    // The date panel grows when its hour list refits, also after a style or
    // font arrives.
    if (Watched == DatesFrame && Event->type() == QEvent::Resize)
        WidenForDates();
    return TVojFrame::eventFilter(Watched, Event);
}

void TBirFrame::MessageBoxShow(const QString &Text)
{
    // The box is released through DeferRelease because this callback comes from the box itself,
    // which is still closing at that moment.
    MessageBoxFrame.Ensure()->ShowFrame(
        Text, [this](QObject *) { MessageBoxFrame.DeferRelease(this); }, 140);
}
