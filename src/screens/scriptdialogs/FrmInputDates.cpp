/*
 * Builds three input frames on TInputFrameBase: flow ranges, a single date on a month calendar,
 * and a date range. Init copies the question into the controls and Read copies the answer out. The
 * flow frame keeps its state in the controls alone, while the other two keep theirs in TVojDate
 * objects and refresh the controls from them. Filling a control from code fires the same signals
 * as the user's input, so those two frames raise NowEdit meanwhile and their handlers return
 * early.
 */
#include "screens/scriptdialogs/FrmInputDates.h"

#include "controls/style/VojStyleManager.h"
#include "foundation/platform/VojClock.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateLunar.h"
#include "calendar/stems/VojFateFunc.h"
#include "charts/calendar/VojCalendarFG.h"
#include "charts/calendar/VojCalendarMonth.h"
#include "controls/toast/VojToast.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "script/interpreter/VojProgInput.h"
#include "shell/html/VojFrameBars.h"
#include "foundation/platform/VojClock.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

QSpinBox *NewNumberBox(QWidget *Parent, const QString &Name, int Min, int Max)
{
    auto *box = new QSpinBox(Parent);
    box->setObjectName(Name);
    box->setRange(Min, Max);
    box->setMinimumHeight(30);
    return box;
}

QGroupBox *NewGroup(QWidget *Parent, QVBoxLayout *Column, const QString &Name, const QString &Title)
{
    auto *group = new QGroupBox(Title, Parent);
    group->setObjectName(Name);
    // A layout made with a widget as its parent installs itself there; AddRow relies on this when
    // it casts the group's layout to QFormLayout.
    new QFormLayout(group);
    Column->addWidget(group);
    return group;
}

QLabel *AddRow(QGroupBox *Group, const QString &Name, const QString &Text, QWidget *Field)
{
    auto *label = new QLabel(Text, Group);
    label->setObjectName(Name);
    static_cast<QFormLayout *>(Group->layout())->addRow(label, Field);
    return label;
}

// Fills Box with the hour entries of the hour mode now in force, which the
// settings may have changed since the box was last filled.
void FillHourBox(QComboBox *Box, const TVojSoft *Soft)
{
    QStringList hours;
    FillHourItems(hours, Soft ? Soft->NowHourMode() : 0, true, false);
    // Clearing and refilling changes the current entry, which would otherwise reach the change
    // handlers as if the user had picked an hour. Afterwards the old choice is gone, so callers
    // that refill a box select the entry again.
    const QSignalBlocker quiet(Box);
    Box->clear();
    Box->addItems(hours);
}

QComboBox *NewHourBox(QWidget *Parent, const QString &Name, const TVojSoft *Soft)
{
    auto *box = new QComboBox(Parent);
    box->setObjectName(Name);
    FillHourBox(box, Soft);
    return box;
}

// Selects the entry at Position, or the nearest one when the stored value
// is no position in the list: the dialog never reads back "no hour".
void SelectNearestHour(QComboBox *Box, int Position)
{
    // With 13 entries, position -1 selects entry 0 and position 20 selects entry 12. An empty list
    // is left alone, since clamp needs an upper bound not below the lower one.
    if (Box->count() > 0)
        Box->setCurrentIndex(std::clamp(Position, 0, Box->count() - 1));
}

// Positions in an hour box mean something only together with the mode the box was filled with.
// FillHourBox falls back to 0 without a TVojSoft in the same way, and the two must stay alike or
// an entry would be converted to the wrong hour.
int HourMode(const TVojSoft *Soft)
{
    return Soft ? Soft->NowHourMode() : 0;
}

// A scrolling column inside Client for the long list forms.
QVBoxLayout *ScrollColumn(QWidget *Client, QWidget *&Content)
{
    // The scroll area resizes Content to its own width, so the groups fill the frame and only the
    // overflow scrolls. Callers use Content as the parent of their groups and the returned column
    // to stack them.
    auto *scroll = new QScrollArea(Client);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    Content = new QWidget(scroll);
    scroll->setWidget(Content);
    auto *column = new QVBoxLayout(Content);
    column->setContentsMargins(6, 6, 6, 6);
    return column;
}

int MonthLength(int DateType, int Year, int Month)
{
    if (DateType == 0)
        return DaysPerMonth_(Year, Month, 0);
    // An invalid date would report 0 days, so the month is held to 1 to 12 first. February 2024
    // gives 29, February 2023 gives 28.
    return QDate(Year, qBound(1, Month, 12), 1).daysInMonth();
}

} // namespace

// ---------------------------------------------------------------- calendar kind row

TDateTypeRow::TDateTypeRow(QWidget *Parent) : QWidget(Parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    DateTypeSB0 = new QRadioButton(QStringLiteral("農曆"), this);
    DateTypeSB0->setObjectName(QStringLiteral("DateTypeSB0"));
    DateTypeSB1 = new QRadioButton(QStringLiteral("陽曆"), this);
    DateTypeSB1->setObjectName(QStringLiteral("DateTypeSB1"));
    auto *group = new QButtonGroup(this);
    group->addButton(DateTypeSB0);
    group->addButton(DateTypeSB1);
    row->addWidget(DateTypeSB0);
    row->addWidget(DateTypeSB1);
    // Only one button is connected: the two exclude each other, so a switch in either direction
    // toggles this one once, and connecting both would emit Changed twice.
    connect(DateTypeSB0, &QRadioButton::toggled, this, &TDateTypeRow::Changed);
}

int TDateTypeRow::DateType() const
{
    // Until a button has been checked, this reads as 1.
    return DateTypeSB0->isChecked() ? 0 : 1;
}

// Changed follows only if the first button really changes state. Setting the kind already in force
// emits nothing, so code that needs a refresh calls it directly, as OpToForm and the Init of the
// date range frame do.
void TDateTypeRow::SetDateType(int Value)
{
    (Value == 0 ? DateTypeSB0 : DateTypeSB1)->setChecked(true);
}

// ---------------------------------------------------------------- flow ranges

TInputFlowFrame::TInputFlowFrame(TVojSoft *VojSoft1, QWidget *AOwner)
    : TInputFrameBase(QStringLiteral("InputFlowFrame"), 320, 600, AOwner), VojSoft_(VojSoft1)
{
    QWidget *content = nullptr;
    QVBoxLayout *column = ScrollColumn(Client(), content);
    QGroupBox *main = NewGroup(content, column, QStringLiteral("MainGroup"), QStringLiteral("範圍"));
    DateType = new TDateTypeRow(main);
    AddRow(main, QStringLiteral("DateTypeItem"), QStringLiteral("曆別"), DateType);
    auto *def = new QPushButton(QStringLiteral("預設值"), main);
    def->setObjectName(QStringLiteral("DefButton"));
    AddRow(main, QStringLiteral("FastSetItem"), QStringLiteral("快速設定"), def);
    struct Row
    {
        // Field is the index in both Edits and the Flow array of the question. Flow[0] holds the
        // calendar kind and Flow[13] and Flow[14] the hour entries, which have controls of their
        // own.
        int Field;
        const char *Name, *Label;
        int Min, Max;
    };
    const Row rows[] = {
        {1, "YearStartEdit", "起點", 1, 3000},     {2, "YearEndEdit", "終點", 1, 3000},
        {3, "MonthYearEdit", "流月起年", 1, 3000}, {4, "MonthStartEdit", "起點", 1, 12},
        {5, "MonthEndEdit", "終點", 1, 12},        {6, "DayYearEdit", "流日起年", 1, 3000},
        {7, "DayMonthEdit", "流日起月", 1, 12},    {8, "DayStartEdit", "起點", 1, 31},
        {9, "DayEndEdit", "終點", 1, 31},          {10, "HourYearEdit", "流時起年", 1, 3000},
        {11, "HourMonthEdit", "流時起月", 1, 12},  {12, "HourDayEdit", "流時起日", 1, 31},
    };
    QGroupBox *year = NewGroup(content, column, QStringLiteral("YearGroup"), QStringLiteral("流年"));
    MonthGroup = NewGroup(content, column, QStringLiteral("MonthGroup"), QStringLiteral("流月"));
    DayGroup = NewGroup(content, column, QStringLiteral("DayGroup"), QStringLiteral("流日"));
    HourGroup = NewGroup(content, column, QStringLiteral("HourGroup"), QStringLiteral("流時"));
    for (const Row &r : rows) {
        // Fields 1 and 2 go to the year group, 3 to 5 to the month group, 6 to 9 to the day group
        // and 10 to 12 to the hour group. A row with a new number has to fit these bounds.
        QGroupBox *g = r.Field <= 2 ? year : r.Field <= 5 ? MonthGroup : r.Field <= 9 ? DayGroup : HourGroup;
        const QString name = QString::fromLatin1(r.Name);
        Edits[size_t(r.Field)] = NewNumberBox(g, name, r.Min, r.Max);
        // The label's object name comes from the box's name: YearStartEdit gives YearStartItem.
        AddRow(g, QString(name).replace(QStringLiteral("Edit"), QStringLiteral("Item")), QString::fromUtf8(r.Label),
               Edits[size_t(r.Field)]);
    }
    HourStartPopupBox = NewHourBox(HourGroup, QStringLiteral("HourStartPopupBox"), VojSoft_);
    HourEndPopupBox = NewHourBox(HourGroup, QStringLiteral("HourEndPopupBox"), VojSoft_);
    AddRow(HourGroup, QStringLiteral("HourItem1"), QStringLiteral("起點"), HourStartPopupBox);
    AddRow(HourGroup, QStringLiteral("HourItem2"), QStringLiteral("終點"), HourEndPopupBox);
    column->addStretch(1);

    // An end never lies before its start.
    for (const auto &[start, end] : {std::pair{1, 2}, std::pair{4, 5}, std::pair{8, 9}}) {
        QSpinBox *e = Edits[size_t(end)];
        // Raising the minimum also pulls a smaller value up: with an end of 3, moving the start to
        // 5 makes the end 5. Moving the start back down lowers the limit but leaves the end at 5.
        connect(Edits[size_t(start)], &QSpinBox::valueChanged, e, [e](int v) { e->setMinimum(v); });
    }
    // Fields 6 and 7 are the year and month that the day range counts in, 10 and 11 those of the
    // starting day of the hours; a change in any of them can alter the length of the month.
    for (int f : {6, 7, 10, 11})
        connect(Edits[size_t(f)], &QSpinBox::valueChanged, this, &TInputFlowFrame::UpdateDayLimits);
    connect(DateType, &TDateTypeRow::Changed, this, &TInputFlowFrame::UpdateDayLimits);
    connect(def, &QPushButton::clicked, this, &TInputFlowFrame::DefButtonClick);
    TranslateFrame();
}

// The ascending order matters. A start is written before its end, so the end meets the right
// minimum, and each year and month come before their days, so the change handlers have already
// fitted the day limits. The closing UpdateDayLimits covers values equal to those shown, for which
// no signal fires.
void TInputFlowFrame::OpToForm(const std::array<int, 15> &Flow)
{
    DateType->SetDateType(Flow[0]);
    for (size_t i = 1; i <= 12; ++i)
        Edits[i]->setValue(Flow[i]);
    SelectNearestHour(HourStartPopupBox, Flow[13]);
    SelectNearestHour(HourEndPopupBox, Flow[14]);
    UpdateDayLimits();
}

void TInputFlowFrame::Init(const TProgInput &Input)
{
    if (CaptionLabel)
        CaptionLabel->setText(Input.Caption);
    const int kind = Input.Kind;
    // Kind 0 shows all groups, 1 the years alone, 2 years and months, 3 years, months and days.
    // Hidden groups are still filled here and read back by Read, so their values pass through the
    // dialog.
    MonthGroup->setVisible(kind != 1);
    DayGroup->setVisible(kind == 0 || kind == 3);
    HourGroup->setVisible(kind == 0);
    OpToForm(Input.Flow);
}

void TInputFlowFrame::Read(TProgInput &Input) const
{
    Input.Flow[0] = DateType->DateType();
    for (size_t i = 1; i <= 12; ++i)
        Input.Flow[i] = Edits[i]->value();
    Input.Flow[13] = HourStartPopupBox->currentIndex();
    Input.Flow[14] = HourEndPopupBox->currentIndex();
}

// Lowering a maximum cuts a larger day down to it, and the day does not come back by itself: in
// the solar calendar, going from January to February 2023 turns 31 into 28, and returning to
// January leaves 28.
void TInputFlowFrame::UpdateDayLimits()
{
    const int dt = DateType->DateType();
    const int days = MonthLength(dt, Edits[6]->value(), Edits[7]->value());
    Edits[8]->setMaximum(days);
    Edits[9]->setMaximum(days);
    Edits[12]->setMaximum(MonthLength(dt, Edits[10]->value(), Edits[11]->value()));
}

void TInputFlowFrame::DefButtonClick()
{
    // A local settings object works out the defaults, so the button changes the form and not the
    // settings held by VojSoft_.
    TSysOp op;
    const QDateTime now = VojClock::Now();
    op.InitFlow(now);
    // The settings keep positions in the hour lists, not clock hours.
    const int hour = GetHourCBIndex(now.time().hour(), HourMode(VojSoft_));
    // The list follows the Flow indexes 0 to 14 exactly; start and end hour are both the entry of
    // the present hour.
    OpToForm({op.DateType, op.YearStart, op.YearEnd, op.MonthYear, op.MonthStart, op.MonthEnd, op.DayYear, op.DayMonth,
              op.DayStart, op.DayEnd, op.HourYear, op.HourMonth, op.HourDay, hour, hour});
}

// ---------------------------------------------------------------- month calendar

TInputMonthFrame::TInputMonthFrame(TVojSoft *VojSoft1, QWidget *AOwner)
    : TInputFrameBase(QStringLiteral("InputMonthFrame"), 320, 480, AOwner), VojSoft_(VojSoft1)
{
    // The top band: the tool bar, the navigation buttons and the two date
    // labels in a column, with the pillar strip of the date beside them at
    // the right edge (hidden until the tool bar is tapped).
    auto *panel = qobject_cast<QBoxLayout *>(DialogPanel->layout());
    // The base constructor has stacked the bar directly in the panel, so it is taken out of that
    // layout before it moves into the band that replaces it at the top.
    panel->removeWidget(TopToolBar);
    TopLayout = new QWidget(DialogPanel);
    TopLayout->setObjectName(QStringLiteral("TopLayout"));
    panel->insertWidget(0, TopLayout);
    auto *band = new QHBoxLayout(TopLayout);
    band->setContentsMargins(0, 0, 0, 0);
    band->setSpacing(0);
    auto *tools = new QWidget(TopLayout);
    tools->setObjectName(QStringLiteral("ToolLayout"));
    auto *column = new QVBoxLayout(tools);
    column->setContentsMargins(0, 0, 0, 2);
    column->setSpacing(2);
    TopToolBar->setParent(tools);
    column->addWidget(TopToolBar);
    // The bar's mouse events are watched from here; eventFilter turns a tap on it into
    // TopToolBarClick.
    TopToolBar->installEventFilter(this);
    band->addWidget(tools, 1);
    VojCalendarFG1 = new TVojCalendarFG(TopLayout, VojSoft_);
    VojCalendarFG1->setObjectName(QStringLiteral("VojCalendarFG1"));
    VojCalendarFG1->hide();
    band->addWidget(VojCalendarFG1);

    auto *adj = new QWidget(tools);
    adj->setObjectName(QStringLiteral("AdjLayout"));
    auto *buttons = new QHBoxLayout(adj);
    buttons->setContentsMargins(5, 0, 5, 0);
    VojCalendar1 = new TVojCalendarMonth(Client());
    VojCalendar1->setObjectName(QStringLiteral("VojCalendar1"));
    // The strip works on the calendar's own date object, which the calendar owns. Nothing has to
    // be copied after a change of date; the strip just needs a ShowUpdate, and the pointer is good
    // only as long as the calendar keeps that object.
    VojCalendarFG1->VojDate_ = VojCalendar1->VojDate.get();
    const std::pair<const char *, const char *> navigation[] = {{"DecYearButton", "<<"},
                                                                {"DecMonthButton", "<"},
                                                                {"TodayButton", "今日"},
                                                                {"IncMonthButton", ">"},
                                                                {"IncYearButton", ">>"}};
    for (const auto &[name, text] : navigation) {
        auto *b = new QToolButton(adj);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(QString::fromUtf8(text));
        b->setMinimumHeight(36);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        buttons->addWidget(b);
        // The handler keeps its own copy of the name, as the loop variables are gone by the time a
        // button is clicked. It picks the action by this name, so renaming a button here without
        // the comparison below would make it act as the today button.
        const QString n = b->objectName();
        connect(b, &QToolButton::clicked, this, [this, n] {
            if (n == u"DecYearButton")
                VojCalendar1->DecYear();
            else if (n == u"DecMonthButton")
                VojCalendar1->DecMonth();
            else if (n == u"IncMonthButton")
                VojCalendar1->IncMonth();
            else if (n == u"IncYearButton")
                VojCalendar1->IncYear();
            else {
                VojCalendar1->Today();
                ShowToast(Translate(QStringLiteral("TodayOk")), 0xFF006400);
            }
            ShowMonthDate();
        });
    }
    column->addWidget(adj);
    DateLabel0 = new QLabel(tools);
    DateLabel0->setObjectName(QStringLiteral("DateLabel0"));
    // Brown and blue, made readable on the style's ground.
    DateLabel0->setStyleSheet(
        QStringLiteral("color: %1").arg(ReadableTextColor(DateLabel0, QColor(0xA5, 0x2A, 0x2A)).name()));
    DateLabel1 = new QLabel(tools);
    DateLabel1->setObjectName(QStringLiteral("DateLabel1"));
    DateLabel1->setStyleSheet(QStringLiteral("color: %1").arg(ReadableTextColor(DateLabel1, Qt::blue).name()));
    HourPopupBox = NewHourBox(tools, QStringLiteral("HourPopupBox"), VojSoft_);
    auto *labels = new QHBoxLayout;
    auto *texts = new QVBoxLayout;
    texts->addWidget(DateLabel0);
    texts->addWidget(DateLabel1);
    labels->addLayout(texts, 1);
    labels->addWidget(HourPopupBox);
    column->addLayout(labels);
    VojCalendar1->SetStartOfWeek(VojSoft_ ? VojSoft_->SysOp->StartOfWeek : 0);
    VojCalendar1->SetShowMoon(false);
    VojCalendar1->SetSatFontColor(0xFF008000);
    VojCalendar1->SetSunFontColor(0xFFFF0000);
    VojCalendar1->OnDateSelected = [this](QObject *) { ShowMonthDate(); };
    connect(HourPopupBox, &QComboBox::currentIndexChanged, this, [this](int Entry) {
        // ShowMonthDate sets this box itself. Without the flag, that would write the hour back
        // into the date and start a second refresh from within the first.
        if (NowEdit || Entry < 0)
            return;
        VojCalendar1->VojDate->SetHour(GetHourOfHourCB(Entry, HourMode(VojSoft_)));
        ShowMonthDate();
    });
    TranslateFrame();
}

void TInputMonthFrame::Init(const TProgInput &Input)
{
    NowEdit = true;
    FillHourBox(HourPopupBox, VojSoft_);
    NowEdit = false;
    // Remembered for Read, which answers in the calendar the question was asked in; this frame
    // offers no switch between the two.
    DateType_ = Input.DateType;
    TVojDate &d = *VojCalendar1->VojDate;
    d.SetVojDate(Input.DateType, Input.Year, Input.Month, Input.Day, Input.Hour, 0, 0, Input.EMonth);
    // The whole part of the value counts days, so floor leaves the day without its time: 2.75
    // becomes 2.
    VojCalendar1->SetSelectDateTime(std::floor(d.InputDateTime()));
    ShowMonthDate();
}

// The one refresh for all controls of this frame, run after Init, a navigation button, a picked
// day or a picked hour. It reads the calendar's date and sets the caption, both labels, the hour
// box and the calendar, with NowEdit raised so that the hour box does not answer back.
void TInputMonthFrame::ShowMonthDate()
{
    NowEdit = true;
    const TVojDate &d = *VojCalendar1->VojDate;
    if (CaptionLabel)
        CaptionLabel->setText(QString::number(d.Year()) + Term::Bir12.value(d.Bir12) + Term::DateLabel.value(0) +
                              QString::number(d.Month()) + Term::DateLabel.value(1));
    if (VojSoft_) {
        const TSysOp &op = *VojSoft_->SysOp;
        // The dialog picks an hour as well: both labels end with it, in the
        // unit words of the date ("2024 年 05 月 17 日 07 時").
        const QString hour = QStringLiteral(" %1 ").arg(d.Hour(), 2, 10, QLatin1Char('0')) + Term::DateLabel.value(3);
        DateLabel0->setText(u' ' + op.ShowDateType(d.Year_(), 0) + u' ' + op.ShowDate(d, 0, true, op.TaiwanYear) +
                            hour);
        DateLabel1->setText(u' ' + op.ShowDateType(d.Year(), 1) + u' ' + op.ShowDate(d, 1, true, op.TaiwanYear) + hour);
    }
    HourPopupBox->setCurrentIndex(GetHourCBIndex(d.Hour(), HourMode(VojSoft_)));
    VojCalendar1->ShowUpdate();
    // A hidden strip is skipped and catches up when TopToolBarClick shows it. isHidden asks
    // whether the strip itself was hidden, whereas isVisible would also be false while the whole
    // frame is not on screen.
    if (!VojCalendarFG1->isHidden())
        VojCalendarFG1->ShowUpdate();
    NowEdit = false;
}

void TInputMonthFrame::TopToolBarClick()
{
    VojCalendarFG1->setVisible(VojCalendarFG1->isHidden());
    if (!VojCalendarFG1->isHidden())
        VojCalendarFG1->ShowUpdate();
}

bool TInputMonthFrame::eventFilter(QObject *Watched, QEvent *Event)
{
    // A tap on the bar itself (its buttons keep their own taps).
    if (Watched == TopToolBar && Event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(Event);
        if (mouse->button() == Qt::LeftButton && TopToolBar->rect().contains(mouse->position().toPoint()))
            TopToolBarClick();
    }
    return TInputFrameBase::eventFilter(Watched, Event);
}

void TInputMonthFrame::resizeEvent(QResizeEvent *Event)
{
    // The strip's width follows the frame's: 320 gives 71.04, rounded to 71.
    TInputFrameBase::resizeEvent(Event);
    // As wide as the strip of the chart screens' date band.
    VojCalendarFG1->setFixedWidth(int(std::lround(width() * 0.222)));
}

void TInputMonthFrame::Read(TProgInput &Input) const
{
    const TVojDate &d = *VojCalendar1->VojDate;
    Input.DateType = DateType_;
    // The getters with a trailing underscore return the lunar parts and the plain ones the solar
    // parts. The leap month mark has a meaning only in the lunar calendar and is 0 otherwise.
    const bool lunar = DateType_ == 0;
    Input.Year = lunar ? d.Year_() : d.Year();
    Input.Month = lunar ? d.Month_() : d.Month();
    Input.Day = lunar ? d.Day_() : d.Day();
    Input.Hour = d.Hour();
    Input.EMonth = lunar ? d.EMonth() : 0;
}

// ---------------------------------------------------------------- date range

TInputDateRangeFrame::TInputDateRangeFrame(TVojSoft *VojSoft1, QWidget *AOwner)
    : TInputFrameBase(QStringLiteral("InputDateRangeFrame"), 320, 600, AOwner),
      VojDate1(std::make_unique<TVojDate>(false)), VojDate2(std::make_unique<TVojDate>(false)), VojSoft_(VojSoft1)
{
    QWidget *content = nullptr;
    QVBoxLayout *column = ScrollColumn(Client(), content);
    QGroupBox *main = NewGroup(content, column, QStringLiteral("MainGroup"), QStringLiteral("範圍"));
    DateType = new TDateTypeRow(main);
    AddRow(main, QStringLiteral("DateTypeItem"), QStringLiteral("曆別"), DateType);
    FastSetPopupBox = new QComboBox(main);
    FastSetPopupBox->setObjectName(QStringLiteral("FastSetPopupBox"));
    FastSetPopupBox->addItems({QStringLiteral("整年"), QStringLiteral("一個月"), QStringLiteral("二個月"),
                               QStringLiteral("三個月"), QStringLiteral("四個月"), QStringLiteral("五個月"),
                               QStringLiteral("六個月")});
    AddRow(main, QStringLiteral("FastSetItem"), QStringLiteral("快速設定"), FastSetPopupBox);
    QGroupBox *year = NewGroup(content, column, QStringLiteral("YearGroup"), QStringLiteral("年"));
    QGroupBox *month = NewGroup(content, column, QStringLiteral("MonthGroup"), QStringLiteral("月"));
    QGroupBox *day = NewGroup(content, column, QStringLiteral("DayGroup"), QStringLiteral("日"));
    HourGroup = NewGroup(content, column, QStringLiteral("HourGroup"), QStringLiteral("時"));
    const QString ends[] = {QStringLiteral("起點"), QStringLiteral("終點")};
    // Index 0 is the start and index 1 the end in all these arrays, while the object names count
    // from 1, so YearEdit[0] is named YearEdit1.
    for (size_t i = 0; i < 2; ++i) {
        const QString n = QString::number(i + 1);
        YearEdit[i] = NewNumberBox(year, QStringLiteral("YearEdit") + n, 1, 3000);
        AddRow(year, QStringLiteral("YearItem") + n, ends[i], YearEdit[i]);
        auto *monthRow = new QWidget(month);
        auto *monthLine = new QHBoxLayout(monthRow);
        monthLine->setContentsMargins(0, 0, 0, 0);
        MonthEdit[i] = NewNumberBox(monthRow, QStringLiteral("MonthEdit") + n, 1, 12);
        EMChk[i] = new QCheckBox(QStringLiteral("閏月"), monthRow);
        EMChk[i]->setObjectName(QStringLiteral("EMChk") + n);
        monthLine->addWidget(MonthEdit[i], 1);
        monthLine->addWidget(EMChk[i]);
        AddRow(month, QStringLiteral("MonthItem") + n, ends[i], monthRow);
        DayEdit[i] = NewNumberBox(day, QStringLiteral("DayEdit") + n, 1, 31);
        AddRow(day, QStringLiteral("DayItem") + n, ends[i], DayEdit[i]);
        HourPopupBox[i] = NewHourBox(HourGroup, QStringLiteral("HourPopupBox") + n, VojSoft_);
        AddRow(HourGroup, QStringLiteral("HourItem") + n, ends[i], HourPopupBox[i]);
        // Whatever the user edits, FormToDateRange rebuilds both dates from the whole form, so the
        // dates are up to date by the time OK calls for Read.
        for (QSpinBox *box : {YearEdit[i], MonthEdit[i], DayEdit[i]})
            connect(box, &QSpinBox::valueChanged, this, &TInputDateRangeFrame::FormToDateRange);
        connect(EMChk[i], &QCheckBox::toggled, this, &TInputDateRangeFrame::FormToDateRange);
        connect(HourPopupBox[i], &QComboBox::currentIndexChanged, this, &TInputDateRangeFrame::FormToDateRange);
    }
    column->addStretch(1);
    // Only the user's change of the start year holds the end year up to it:
    // while the form is filled, a minimum set from the start row would
    // change the end date it is about to show.
    connect(YearEdit[0], &QSpinBox::valueChanged, YearEdit[1], [this](int v) {
        if (!NowEdit)
            YearEdit[1]->setMinimum(v);
    });
    // A change of calendar keeps the two dates and merely writes them anew in the other calendar's
    // year, month and day. The quick choice is cleared, since a whole year in one calendar is not
    // one in the other.
    connect(DateType, &TDateTypeRow::Changed, this, [this] {
        DateRangeToForm();
        FastSetPopupBox->setCurrentIndex(-1);
    });
    // The activated signal comes from the user's choice alone, not from setCurrentIndex, so the
    // code can clear or restore the entry without applying a preset.
    connect(FastSetPopupBox, &QComboBox::activated, this, &TInputDateRangeFrame::FastSetPopupBoxChange);
    TranslateFrame();
}

// Defined here, where TVojDate is a complete type, as the unique_ptr members need to delete their
// dates.
TInputDateRangeFrame::~TInputDateRangeFrame() = default;

void TInputDateRangeFrame::Init(const TProgInput &Input)
{
    NowEdit = true;
    if (CaptionLabel)
        CaptionLabel->setText(Input.Caption);
    // Kind carries two answers: from 2 up the hours are shown, and its remainder by 2 is the
    // calendar. Kind 0 is lunar and 1 solar without hours, 2 lunar and 3 solar with them.
    HourGroup->setVisible(Input.Kind >= 2);
    // If this switches the calendar, DateRangeToForm runs at once with the previous dates and
    // lowers NowEdit at its end. The refill below blocks its own signals, and the call at the end
    // of Init shows the new dates.
    DateType->SetDateType(Input.Kind % 2);
    FastSetPopupBox->setCurrentIndex(-1);
    for (QComboBox *box : HourPopupBox)
        FillHourBox(box, VojSoft_);
    // A range given end first is shown in order, as OK would give it back.
    VojDate1->SetInputDateTime(qMin(Input.Start, Input.End));
    VojDate2->SetInputDateTime(qMax(Input.Start, Input.End));
    NowEdit = false;
    DateRangeToForm();
}

void TInputDateRangeFrame::DateRangeToForm()
{
    // Each setValue below would otherwise call FormToDateRange, which would build dates from a
    // half-filled form and overwrite the very dates being shown.
    NowEdit = true;
    const bool lunar = DateType->DateType() == 0;
    const TVojDate *dates[] = {VojDate1.get(), VojDate2.get()};
    // The minimum left from an earlier start year is dropped first. If it stood at 2020, an end
    // year of 2010 would be shown as 2020.
    YearEdit[1]->setMinimum(YearEdit[0]->minimum());
    for (size_t i = 0; i < 2; ++i) {
        const TVojDate &d = *dates[i];
        YearEdit[i]->setValue(lunar ? d.Year_() : d.Year());
        MonthEdit[i]->setValue(lunar ? d.Month_() : d.Month());
        DayEdit[i]->setValue(lunar ? d.Day_() : d.Day());
        EMChk[i]->setChecked(lunar && d.EMonth() == 1);
        HourPopupBox[i]->setCurrentIndex(GetHourCBIndex(d.Hour(), HourMode(VojSoft_)));
    }
    UpdateLeapChecks();
    NowEdit = false;
}

// The reverse of DateRangeToForm: both dates are set from the boxes in the calendar now chosen. An
// hour box with nothing selected counts as its first entry. An edit by hand also clears the quick
// choice, since the range may no longer match it.
void TInputDateRangeFrame::FormToDateRange()
{
    if (NowEdit)
        return;
    const int dt = DateType->DateType();
    TVojDate *dates[] = {VojDate1.get(), VojDate2.get()};
    for (size_t i = 0; i < 2; ++i)
        dates[i]->SetVojDate(dt, YearEdit[i]->value(), MonthEdit[i]->value(), DayEdit[i]->value(),
                             GetHourOfHourCB(qMax(0, HourPopupBox[i]->currentIndex()), HourMode(VojSoft_)), 0, 0,
                             EMChk[i]->isChecked() ? 1 : 0);
    UpdateLeapChecks();
    FastSetPopupBox->setCurrentIndex(-1);
}

// A leap month box appears only in the lunar calendar and only where the date's lunar month has a
// leap twin in that year. It looks at the dates, not the boxes, so they must be set before this is
// called.
void TInputDateRangeFrame::UpdateLeapChecks()
{
    const bool lunar = DateType->DateType() == 0;
    const TVojDate *dates[] = {VojDate1.get(), VojDate2.get()};
    for (size_t i = 0; i < 2; ++i)
        EMChk[i]->setVisible(lunar && IsEMonth(dates[i]->Year_(), dates[i]->Month_()));
}

void TInputDateRangeFrame::FastSetPopupBoxChange(int Index)
{
    if (Index < 0)
        return;
    const int dt = DateType->DateType();
    if (Index == 0) {
        VojDate1->SetVojDate(dt, YearEdit[0]->value(), 1, 1, 0, 0, 0, 0);
        // The end is found as the day before the first day of the next year, which needs no
        // knowledge of how long the last month is in either calendar. In the solar calendar 2024
        // gives 1 January to 31 December 2024.
        VojDate2->SetVojDate(dt, YearEdit[0]->value() + 1, 1, 1, 0, 0, 0, 0);
        VojDate2->SetInputDateTime(VojDate2->InputDateTime() - 1);
    } else {
        // A month here is a flat 30 days counted from the start date, so entry 1 from 1 January
        // 2024 ends on 31 January and entry 2 lies 60 days after the start.
        VojDate2->SetInputDateTime(VojDate1->InputDateTime() + 30.0 * Index);
    }
    // The dates are set directly and the form follows, the opposite direction to an edit by hand.
    DateRangeToForm();
    FastSetPopupBox->setCurrentIndex(Index);
}

void TInputDateRangeFrame::Read(TProgInput &Input) const
{
    Input.DateType = DateType->DateType();
    // The answer comes from the date objects, not the boxes. The form holds just the years in
    // order, so within one year the end month can lie before the start; taking the smaller and
    // larger value gives Start and End in order even then.
    const double a = VojDate1->InputDateTime(), b = VojDate2->InputDateTime();
    Input.Start = qMin(a, b);
    Input.End = qMax(a, b);
}
