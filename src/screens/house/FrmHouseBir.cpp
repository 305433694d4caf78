/*
 * A dialog edits one person's name, sex and birth in MyDataTemp, a record the frame owns. Each
 * showing rebuilds the year list and loads the form from that record, so the record has to be
 * filled before ShowFrame. Accepting writes the form back and closes with mrOk; cancelling closes
 * with mrCancel and skips that step. NowEdit is set while code fills the widgets, so that
 * YearChanged records only a year picked afterwards.
 */
#include "screens/house/FrmHouseBir.h"

#include "screens/house/VojHouseViews.h"

#include "shell/frames/VojInterfaceStyle.h"
#include "shell/html/FrmDates.h"
#include "shell/html/VojFrameBars.h"

#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "foundation/widgets/AppWaitIndicator.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

THouseBirFrame::THouseBirFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("HouseBirFrame"), TFrameShowType::RatioMax1, 320, 480, AOwner),
      MyDataTemp(std::make_unique<TMyData>())
{
    auto *bar = new TTopToolBar(DialogPanel);
    CaptionLabel = bar->CaptionLabel;
    bar->AddCancelOk(CancelButton, OkButton);
    auto *nameRow = new QWidget(DialogPanel);
    nameRow->setObjectName(QStringLiteral("NameLayout"));
    auto *name = new QHBoxLayout(nameRow);
    name->setContentsMargins(6, 4, 6, 4);
    auto *nameLabel = new QLabel(QStringLiteral("姓名"), nameRow);
    nameLabel->setObjectName(QStringLiteral("NameLabel"));
    NameEdit = new QLineEdit(nameRow);
    NameEdit->setObjectName(QStringLiteral("NameEdit"));
    NameEdit->setPlaceholderText(QStringLiteral("輸入姓名"));
    SexSB0 = new QToolButton(nameRow);
    SexSB0->setObjectName(QStringLiteral("SexSB0"));
    SexSB0->setText(QStringLiteral("女"));
    SexSB1 = new QToolButton(nameRow);
    SexSB1->setObjectName(QStringLiteral("SexSB1"));
    SexSB1->setText(QStringLiteral("男"));
    // A button group is exclusive by default, so checking one sex unchecks the other and
    // FormToMyData needs to read only SexSB0.
    auto *sex = new QButtonGroup(this);
    for (QToolButton *button : {SexSB0, SexSB1}) {
        button->setCheckable(true);
        button->setMinimumSize(40, 32);
        sex->addButton(button);
    }
    name->addWidget(nameLabel);
    name->addWidget(NameEdit, 1);
    name->addWidget(SexSB0);
    name->addWidget(SexSB1);

    BirTabControl = new QTabWidget(DialogPanel);
    BirTabControl->setObjectName(QStringLiteral("BirTabControl"));
    // Created without a parent; addTab below hands the page to the tab widget, which then owns it.
    YearTab = new QWidget;
    YearTab->setObjectName(QStringLiteral("YearTab"));
    auto *years = new QVBoxLayout(YearTab);
    years->setContentsMargins(0, 0, 0, 0);
    YearListView = new QListWidget(YearTab);
    YearListView->setObjectName(QStringLiteral("YearListView"));
    years->addWidget(YearListView);
    DateTab = new QWidget;
    DateTab->setObjectName(QStringLiteral("DateTab"));
    auto *dates = new QVBoxLayout(DateTab);
    dates->setContentsMargins(0, 0, 0, 0);
    DatesFrame = new TDatesFrame(DateTab);
    DatesFrame->TodaySB->hide();
    dates->addWidget(DatesFrame);
    BirTabControl->addTab(YearTab, QStringLiteral("出生年次"));
    BirTabControl->addTab(DateTab, QStringLiteral("出生日期"));

    auto *layout = new QVBoxLayout(DialogPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(nameRow);
    layout->addWidget(BirTabControl, 1);
    connect(OkButton, &QToolButton::clicked, this, &THouseBirFrame::OkButtonClick);
    connect(CancelButton, &QToolButton::clicked, this, &THouseBirFrame::CancelButtonClick);
    // The signal also fires when code clears the list or sets its row, hence the NowEdit test:
    // without it, loading a record would count as a pick and OK could overwrite the birth month.
    connect(YearListView, &QListWidget::currentRowChanged, this, [this] {
        if (!NowEdit)
            YearChanged = true;
    });
    BackButton = CancelButton;
    TranslateFrame();
}

// Defined here, where VojMyData.h is included, because unique_ptr needs the complete TMyData type
// to delete it.
THouseBirFrame::~THouseBirFrame() = default;

void THouseBirFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1)
{
    AttachFrame(Caption1);
    HideWaitIndicator();
    ApplyLightListTheme(YearListView, 0xFFFFFF00);
    // Has to run before MyDataToForm, which selects a row and needs the rows to exist.
    FillYearList();
    MyDataToForm();
    FinishShow(std::move(DoClose1));
    YearListView->setFocus();
    NameEdit->setFocus();
}

void THouseBirFrame::FillYearList()
{
    const bool taiwan = CoreSoft && CoreSoft->SysOp->TaiwanYear;
    NowEdit = true;
    YearListView->clear();
    // Rows run in year order without gaps, so a row number is the year less HouseYearFirst:
    // HouseYearFirst + 5 sits in row 5. MyDataToForm and FormToMyData both rely on this, so
    // sorting or filtering the list would break them.
    for (int y = HouseYearFirst; y <= HouseYearLast; ++y) {
        auto *item = new QListWidgetItem(HouseYearText(y, taiwan) + QLatin1Char('\n') + HouseYearDetail(y));
        item->setData(Qt::UserRole, y);
        YearListView->addItem(item);
    }
    NowEdit = false;
}

void THouseBirFrame::MyDataToForm()
{
    NowEdit = true;
    NameEdit->setText(MyDataTemp->NameSrc);
    (MyDataTemp->Sex != 0 ? SexSB1 : SexSB0)->setChecked(true);
    TVojDate &date = MyDataTemp->FateDate();
    YearListView->setCurrentRow(int(date.Year_()) - HouseYearFirst);
    DatesFrame->InitHour();
    // Points at the date inside MyDataTemp, not at a copy, so it is set again on each showing,
    // before OpToForm.
    DatesFrame->VojDate_ = &date;
    DatesFrame->OpToForm();
    // A year-only person (its year pillar the same with and without the
    // solar-term boundary) opens on the year tab.
    const bool yearOnly = date.P4[0].FG() == date.NoJHP4[0].FG();
    BirTabControl->setCurrentWidget(yearOnly ? YearTab : DateTab);
    YearChanged = false;
    NowEdit = false;
}

void THouseBirFrame::FormToMyData()
{
    MyDataTemp->NameSrc = NameEdit->text();
    // Stores 0 for 女 and 1 for 男; any other nonzero value loaded from the record comes back as 1.
    MyDataTemp->Sex = SexSB0->isChecked() ? 0 : 1;
    // Only a year picked on this showing rewrites the birth date; a person
    // whose name alone was edited keeps the month and day it had.
    if (BirTabControl->currentWidget() == YearTab && YearChanged && YearListView->currentRow() >= 0) {
        TVojDate &date = MyDataTemp->FateDate();
        // Reverses the row mapping: row 5 gives HouseYearFirst + 5.
        date.SetYear_(YearListView->currentRow() + HouseYearFirst);
        // Month 6 lies far from the turn of the year in early February, so the year pillar is the
        // same with or without the solar-term boundary, which is what MyDataToForm tests to open
        // the year tab.
        date.SetMonth_(6);
    }
}

void THouseBirFrame::OkButtonClick()
{
    // The record is updated before CloseFrame reports mrOk.
    FormToMyData();
    DialogPanel->setFocus();
    CloseFrame(mrOk);
}

void THouseBirFrame::CancelButtonClick()
{
    DialogPanel->setFocus();
    CloseFrame(mrCancel);
}
