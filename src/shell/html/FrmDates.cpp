/*
 * Builds a keypad panel whose labels are the working copy of a date. Digits collect in a display,
 * and a field button checks them together with the other shown fields before writing its label.
 * Accepted entries from the field buttons, calendar buttons, leap box and hour list then go
 * through FormToOp into the owner's date and return through OpToForm; the Today button changes the
 * date directly and only redraws. The calendar choice lives in the settings, not in the panel, and
 * NowEdit keeps the panel's own changes to the hour list from being taken as input.
 */
#include "shell/html/FrmDates.h"

#include "shell/html/VojPlatformDialogs.h"
#include "shell/html/VojWordFormat.h"
#include "shell/frames/VojInterfaceStyle.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateEra.h"
#include "calendar/date/VojDateGlobals.h"
#include "calendar/date/VojDateLunar.h"
#include "calendar/stems/VojFateFunc.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/AppLangStr.h"
#include "controls/toast/VojToast.h"
#include "foundation/lang/VojLangWords.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace {

constexpr int RocOffset = -1911;
// The pieces of the hour row add up to the panel, 160 + 100 + 60 = 320, so these values have to
// change together.
constexpr int PanelWidth = 320, FieldsLeft = 160, HourListLeft = 100, HourListWidth = 60, RowHeight = 44;
constexpr unsigned Red = 0xFFFF0000, Blue = 0xFF0000FF, Brown = 0xFFA52A2A;
constexpr unsigned TodayToastColor = 0xFF006400;

QToolButton *NewButton(QWidget *Parent, const QString &Name, const QString &Text, QRect Geometry)
{
    auto *B = new QToolButton(Parent);
    B->setObjectName(Name);
    B->setText(Text);
    B->setGeometry(Geometry);
    B->setFocusPolicy(Qt::NoFocus);
    return B;
}

} // namespace

TDatesFrame::TDatesFrame(QWidget *Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("DatesFrame"));
    resize(320, 309);
    DatesLayout = new QWidget(this);
    DatesLayout->setObjectName(QStringLiteral("DatesLayout"));
    DatesLayout->setGeometry(0, 5, 320, 298);
    DatesLayout->setFocusPolicy(Qt::StrongFocus);
    BuildKeypad();
    BuildFields();
    if (GlobalLang)
        GlobalLang->Translate(this);
    // Comes last because it needs the combo box from BuildFields; the hour entries are added after
    // the translation pass and do not go through it.
    InitHour();
}

TDatesFrame::~TDatesFrame()
{
    VojDate_ = nullptr;
}

void TDatesFrame::BuildKeypad()
{
    NumEdit = new QLineEdit(DatesLayout);
    NumEdit->setObjectName(QStringLiteral("NumEdit"));
    NumEdit->setGeometry(5, 0, 145, 40);
    NumEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    NumEdit->setReadOnly(true);
    NumEdit->setFocusPolicy(Qt::NoFocus);
    // Digits reach the display only through DigitClick, so FieldClick converts at most four of
    // them and toInt cannot overflow.
    NumEdit->setAttribute(Qt::WA_TransparentForMouseEvents);
    NumEdit->setPlaceholderText(QStringLiteral("按數字,再點右方"));

    DateTypeSB0 = NewButton(DatesLayout, QStringLiteral("DateTypeSB0"), QStringLiteral("農曆"), {5, 50, 70, 40});
    DateTypeSB1 = NewButton(DatesLayout, QStringLiteral("DateTypeSB1"), QStringLiteral("陽曆"), {80, 50, 70, 40});
    auto *Group = new QButtonGroup(this);
    for (QToolButton *B : {DateTypeSB0, DateTypeSB1}) {
        B->setCheckable(true);
        Group->addButton(B);
        connect(B, &QToolButton::clicked, this, [this, B] { DateTypeClick(B); });
    }
    Group->setExclusive(true);

    // Calculator order: 7 8 9, 4 5 6, 1 2 3, then 0 beside Clear.
    for (int Digit = 0; Digit <= 9; ++Digit) {
        // Digit 5 gets row 2 - 4 / 3 = 1 and column 4 % 3 = 1, which puts it at x 55, y 150; 0
        // goes to row 3, at x 5, y 250.
        const int Row = Digit == 0 ? 3 : 2 - (Digit - 1) / 3;
        const int Col = Digit == 0 ? 0 : (Digit - 1) % 3;
        SB[Digit] = NewButton(DatesLayout, QStringLiteral("SB%1").arg(Digit), QString::number(Digit),
                              {5 + Col * 50, 100 + Row * 50, 45, 48});
        connect(SB[Digit], &QToolButton::clicked, this, [this, Digit] { DigitClick(SB[Digit]); });
    }
    ClearSB = NewButton(DatesLayout, QStringLiteral("ClearSB"), QStringLiteral("清除"), {55, 250, 95, 48});
    connect(ClearSB, &QToolButton::clicked, this, &TDatesFrame::ClearSBClick);
}

// Hands the new button back through the reference and the value label as the result. The label's
// name is the button's with its last two characters replaced, YearSB giving YearLabel, so Name
// must end in a two-character suffix.
QLabel *TDatesFrame::FieldRow(QWidget *Row, QToolButton *&Button, const QString &Name, const QString &Text,
                              int ButtonWidth)
{
    Button = NewButton(Row, Name, Text, {0, 0, ButtonWidth, 44});
    QToolButton *B = Button;
    connect(B, &QToolButton::clicked, this, [this, B] { FieldClick(B); });
    auto *Label = new QLabel(Row);
    Label->setObjectName(Name.left(Name.size() - 2) + QStringLiteral("Label"));
    Label->setGeometry(ButtonWidth + 2, 0, 60, 44);
    Label->setAlignment(Qt::AlignCenter);
    QFont F = Label->font();
    F.setPixelSize(20);
    Label->setFont(F);
    return Label;
}

void TDatesFrame::BuildFields()
{
    auto NewRow = [this](const QString &Name, int Y) {
        auto *Row = new QWidget(DatesLayout);
        Row->setObjectName(Name);
        Row->setGeometry(FieldsLeft, Y, PanelWidth - FieldsLeft, RowHeight);
        return Row;
    };
    YearLayout = NewRow(QStringLiteral("YearLayout"), 0);
    YearTWLayout = NewRow(QStringLiteral("YearTWLayout"), 50);
    YearLabel = FieldRow(YearLayout, YearSB, QStringLiteral("YearSB"), QStringLiteral("公元年 >"), 90);
    YearTWLabel = FieldRow(YearTWLayout, YearTWSB, QStringLiteral("YearTWSB"), QStringLiteral("民國年 >"), 90);

    QWidget *MonthRow = NewRow(QStringLiteral("MonthLayout"), 100);
    MonthLabel = FieldRow(MonthRow, MonthSB, QStringLiteral("MonthSB"), QStringLiteral("月 >"), 45);
    // The label starts at 47, so at 50 wide it ends at 97, clear of the box at 100; FieldRow's 60
    // would reach 107.
    MonthLabel->setFixedWidth(50);
    EMonthChk = new QCheckBox(QStringLiteral("閏"), MonthRow);
    EMonthChk->setObjectName(QStringLiteral("EMonthChk"));
    EMonthChk->setGeometry(100, 0, 60, 44);
    connect(EMonthChk, &QCheckBox::clicked, this, &TDatesFrame::EMonthChkChange);

    QWidget *DayRow = NewRow(QStringLiteral("DayLayout"), 150);
    DayLabel = FieldRow(DayRow, DaySB, QStringLiteral("DaySB"), QStringLiteral("日 >"), 45);
    DayLabel->setFixedWidth(50);
    TodaySB = NewButton(DayRow, QStringLiteral("TodaySB"), QStringLiteral("今日"), {100, 0, 60, 44});
    connect(TodaySB, &QToolButton::clicked, this, &TDatesFrame::TodaySBClick);

    QWidget *HourRow = NewRow(QStringLiteral("HourLayout"), 200);
    HourLabel = FieldRow(HourRow, HourSB, QStringLiteral("HourSB"), QStringLiteral("時 >"), 45);
    HourLabel->setFixedWidth(50);
    HourCB = new QComboBox(HourRow);
    HourCB->setObjectName(QStringLiteral("HourCB"));
    HourCB->setGeometry(HourListLeft, 0, HourListWidth, RowHeight);
    connect(HourCB, &QComboBox::currentIndexChanged, this, &TDatesFrame::HourCBChange);

    QWidget *MinuteRow = NewRow(QStringLiteral("MinuteLayout"), 250);
    MinuteLabel = FieldRow(MinuteRow, MinuteSB, QStringLiteral("MinuteSB"), QStringLiteral("分 >"), 45);
    MinuteLabel->setFixedWidth(50);
}

void TDatesFrame::changeEvent(QEvent *Event)
{
    QWidget::changeEvent(Event);
    // A style or font loaded after the list was filled changes its width.
    if (HourCB && (Event->type() == QEvent::FontChange || Event->type() == QEvent::StyleChange))
        FitHourList();
}

void TDatesFrame::InitHour()
{
    // The hour mode can change with the current module between showings.
    if (CoreSoft)
        HourMode = CoreSoft->NowHourMode();
    // Clearing and refilling move the current index, which would otherwise reach HourCBChange as a
    // picked hour and overwrite the hour field.
    NowEdit = true;
    HourCB->clear();
    QStringList Items;
    FillHourItems(Items, HourMode, true, true);
    HourCB->addItems(Items);
    NowEdit = false;
    FitHourList();
}

void TDatesFrame::FitHourList()
{
    // An hour name with its clock range ("酉時 (17~19)") is wider than the
    // designed list: the list takes what its longest entry needs, and its
    // row and the panel grow to the right to hold it.
    const QFontMetrics metrics(HourCB->font());
    int text = 0;
    for (int i = 0; i < HourCB->count(); ++i)
        text = std::max(text, metrics.horizontalAdvance(HourCB->itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(HourCB);
    const QSize need =
        HourCB->style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(text, metrics.height()), HourCB);
    // A list needing 90 pixels makes the panel 160 + 100 + 90 = 350 wide; one needing 60 or less
    // leaves it at 320.
    const int list = std::max(HourListWidth, need.width());
    HourCB->resize(list, RowHeight);
    HourCB->parentWidget()->resize(HourListLeft + list, RowHeight);
    const int width = std::max(PanelWidth, FieldsLeft + HourListLeft + list);
    DatesLayout->resize(width, DatesLayout->height());
    setMinimumWidth(width);
    resize(std::max(width, this->width()), height());
}

void TDatesFrame::DigitClick(QToolButton *Button)
{
    HourCB->setFocus();
    if (NumEdit->text().size() <= 3)
        NumEdit->setText(NumEdit->text() + Button->text());
}

void TDatesFrame::ClearSBClick()
{
    HourCB->setFocus();
    NumEdit->clear();
}

void TDatesFrame::FieldClick(QToolButton *Button)
{
    HourCB->setFocus();
    const QString Typed = NumEdit->text();
    if (Typed.isEmpty())
        return;
    // The year is tested first because RangeRefusal does not check it, yet passes it on to the
    // month-length functions.
    if (Button == YearTWSB || Button == YearSB) {
        const int year = Button == YearTWSB ? ConvertEraToYear(Typed.toInt(), RocOffset) : Typed.toInt();
        if (year < VojDateMinYear || year > VojDateMaxYear) {
            // A year the calendar cannot take is refused, never silently moved.
            NumEdit->clear();
            ShowRangeMessage();
            return;
        }
    }
    // An impossible date (30 February, hour 25) is refused with the field's
    // range; the fields keep what they held, nothing is moved silently.
    TFields fields = ShownFields();
    // The number replaces one field of a copy, so the whole resulting date is judged: with solar
    // 31 March shown, typing month 4 is refused because April has 30 days.
    const int typed = Typed.toInt();
    if (Button == YearTWSB)
        fields.Year = ConvertEraToYear(typed, RocOffset);
    else if (Button == YearSB)
        fields.Year = typed;
    else if (Button == MonthSB)
        fields.Month = typed;
    else if (Button == DaySB)
        fields.Day = typed;
    else if (Button == HourSB)
        fields.Hour = typed;
    else if (Button == MinuteSB)
        fields.Minute = typed;
    if (const QString refusal = RangeRefusal(fields); !refusal.isEmpty()) {
        NumEdit->clear();
        ShowPanelMessage(refusal);
        return;
    }
    if (Button == YearTWSB) {
        // ShownFields and FormToOp read the year only from the common-era label, so the converted
        // year goes there; OpToForm refreshes the Republic of China label.
        YearLabel->setText(QString::number(fields.Year));
    } else if (Button == YearSB) {
        YearLabel->setText(Typed);
        ShowEraMessage(typed);
    } else if (Button == MonthSB) {
        MonthLabel->setText(Typed);
    } else if (Button == DaySB) {
        DayLabel->setText(Typed);
    } else if (Button == HourSB) {
        HourLabel->setText(Typed);
    } else if (Button == MinuteSB) {
        MinuteLabel->setText(Typed);
    }
    // FormToOp has to come first: OpToForm fills the labels from the date and would replace the
    // new entry with the old value.
    FormToOp();
    OpToForm();
}

TDatesFrame::TFields TDatesFrame::ShownFields() const
{
    // An empty label reads as 0, so before OpToForm has shown a date the month or day is out of
    // range and RangeRefusal turns the entry down.
    TFields F;
    F.Lunar = DateTypeSB0->isChecked();
    F.Leap = EMonthChk->isChecked();
    F.Year = YearLabel->text().toInt();
    F.Month = MonthLabel->text().toInt();
    F.Day = DayLabel->text().toInt();
    F.Hour = HourLabel->text().toInt();
    F.Minute = MinuteLabel->text().toInt();
    return F;
}

QString TDatesFrame::RangeRefusal(const TFields &F)
{
    // Testing the month first means the month-length calls below only get 1 to 12. For solar 30
    // February 2023 the limit becomes 28, and the day message carries that number. The year is
    // left to the caller.
    if (F.Month < 1 || F.Month > 12)
        return Translate(QStringLiteral("MonthRange"));
    int days = 31;
    // The leap mark counts only if that year has this month as a leap month; otherwise the
    // ordinary month's length applies.
    if (F.Lunar)
        days = DaysPerMonth_(F.Year, F.Month, F.Leap && IsEMonth(F.Year, F.Month) ? 1 : 0);
    else if (F.Year != 1582 || F.Month != 10) // the reform month keeps its numbers to 31
        days = DaysPerMonth(F.Year, F.Month);
    if (F.Day < 1 || F.Day > days)
        return Translate(QStringLiteral("DayRange")).arg(days);
    if (F.Hour < 0 || F.Hour > 23)
        return Translate(QStringLiteral("HourRange"));
    if (F.Minute < 0 || F.Minute > 59)
        return Translate(QStringLiteral("MinuteRange"));
    return {};
}

void TDatesFrame::ShowRangeMessage()
{
    ShowPanelMessage(Translate(QStringLiteral("YearRange")).arg(VojDateMinYear).arg(VojDateMaxYear));
}

void TDatesFrame::ShowPanelMessage(const QString &Text)
{
    if (ShowMessage)
        ShowMessage(Text);
    else
        PlatformMessage(Text);
}

void TDatesFrame::ShowEraMessage(int Year)
{
    if (!GlobalEra)
        return;
    const TEraData Reign = GlobalEra->EraFind(1, Year);
    if (Reign.Era.isEmpty())
        return;
    ShowPanelMessage(FormatWord(Translate(QStringLiteral("EraMsg")), {QString::number(Year), Reign.Era}));
}

// The button group has already moved the check mark when this runs, while LastInputDateType still
// holds the previous calendar. ShownFields therefore tests the new choice and IsLunar can restore
// the old one, so the setting must not be written before the check. The numbers are reread, not
// converted: lunar 3/5 is taken as solar 3/5.
void TDatesFrame::DateTypeClick(QToolButton *)
{
    HourCB->setFocus();
    // The shown numbers read in the other calendar may name no day (lunar
    // 2/30 as a solar date): the switch is then taken back.
    if (const QString refusal = RangeRefusal(ShownFields()); !refusal.isEmpty()) {
        (IsLunar() ? DateTypeSB0 : DateTypeSB1)->setChecked(true);
        ShowPanelMessage(refusal);
        return;
    }
    // Must precede OpToForm, which takes the calendar from this setting and not from the buttons.
    if (TSysOp *op = Settings())
        op->LastInputDateType = DateTypeSB0->isChecked() ? 0 : 1;
    FormToOp();
    OpToForm();
}

void TDatesFrame::EMonthChkChange()
{
    HourCB->setFocus();
    // Day 30 of a month whose leap month is shorter is refused likewise.
    if (const QString refusal = RangeRefusal(ShownFields()); !refusal.isEmpty()) {
        // The handler hangs on clicked, which setChecked does not emit, so taking the mark back
        // does not call it again.
        EMonthChk->setChecked(!EMonthChk->isChecked());
        ShowPanelMessage(refusal);
        return;
    }
    FormToOp();
    OpToForm();
}

void TDatesFrame::HourCBChange(int Index)
{
    // OpToForm and InitHour move the list with NowEdit set; an index below 0 means that no entry
    // is chosen.
    if (NowEdit || Index < 0)
        return;
    HourLabel->setText(QString::number(GetHourOfHourCB(Index, HourMode)));
    FormToOp();
    OpToForm();
}

void TDatesFrame::TodaySBClick()
{
    HourCB->setFocus();
    if (!VojDate_)
        return;
    // FormToOp is left out on this path, as it would write the old labels over the new date.
    VojDate_->Today();
    ShowToast(Translate(QStringLiteral("TodayOk")), TodayToastColor);
    OpToForm();
}

TSysOp *TDatesFrame::Settings() const
{
    if (SysOp)
        return SysOp;
    return CoreSoft ? CoreSoft->SysOp.get() : nullptr;
}

bool TDatesFrame::IsLunar() const
{
    const TSysOp *op = Settings();
    return op && op->LastInputDateType == 0;
}

void TDatesFrame::FormToOp()
{
    // The first argument uses the coding of LastInputDateType, 0 for lunar and 1 for solar.
    // Without a date the labels keep the entry and only the number display is cleared.
    if (VojDate_) {
        VojDate_->SetVojDate(DateTypeSB0->isChecked() ? 0 : 1, YearLabel->text().toInt(), MonthLabel->text().toInt(),
                             DayLabel->text().toInt(), HourLabel->text().toInt(), MinuteLabel->text().toInt(), 0,
                             EMonthChk->isChecked() ? 1 : 0);
    }
    NumEdit->clear();
}

unsigned TDatesFrame::StyleColor(unsigned Argb) const
{
    // The dark style shows each colour inverted, alpha kept: blue and brown
    // would hardly show on a dark panel.
    const bool light = LightStyle ? *LightStyle : InterfaceStyleLight().value_or(true);
    // Blue 0xFF0000FF becomes yellow 0xFFFFFF00, and brown 0xFFA52A2A becomes 0xFF5AD5D5.
    return light ? Argb : (Argb & 0xFF000000u) | (~Argb & 0x00FFFFFFu);
}

void TDatesFrame::SetLabel(QLabel *Label, int Value, unsigned Color)
{
    Label->setText(QString::number(Value));
    // Padding to six digits keeps leading zeros, so blue is written #0000ff and not #ff; the mask
    // drops the alpha byte.
    Label->setStyleSheet(QStringLiteral("color: #%1").arg(StyleColor(Color) & 0xFFFFFFu, 6, 16, QLatin1Char('0')));
}

void TDatesFrame::OpToForm()
{
    const TSysOp *op = Settings();
    const bool TaiwanYear = op && op->TaiwanYear;
    YearTWLayout->setVisible(TaiwanYear);
    // Without the Republic of China row the year row takes its place at 50, so no gap opens above
    // the month. This comes before the null test, so the rows settle even without a date.
    YearLayout->move(YearLayout->x(), TaiwanYear ? 0 : 50);
    YearTWLayout->move(YearTWLayout->x(), 50);
    if (!VojDate_)
        return;
    // The panel shows the clock as entered. A date worked in local mean or
    // true solar time holds the converted clock in its fields; shown here it
    // would come back as the input and shift the moment at every save.
    std::unique_ptr<TVojDate> entered;
    const TVojDate *Date = VojDate_;
    if (VojDate_->UseDateType() == TUseDateType::Local || VojDate_->UseDateType() == TUseDateType::TrueSun) {
        // The mode is changed on a copy, so the owner's date keeps its own. Date then points at
        // that copy, which has to live until the last label is filled.
        entered = std::make_unique<TVojDate>(*VojDate_, false);
        entered->SetUseDateType(TUseDateType::Input);
        Date = entered.get();
    }
    const bool Lunar = IsLunar();
    (Lunar ? DateTypeSB0 : DateTypeSB1)->setChecked(true);
    const int Year = Lunar ? Date->Year_() : Date->Year();
    const unsigned FieldColor = Lunar ? Brown : Blue;
    SetLabel(YearTWLabel, ConvertYearToEra(Year, RocOffset), Red);
    SetLabel(YearLabel, Year, FieldColor);
    SetLabel(MonthLabel, Lunar ? Date->Month_() : Date->Month(), FieldColor);
    SetLabel(DayLabel, Lunar ? Date->Day_() : Date->Day(), FieldColor);
    SetLabel(HourLabel, Date->Hour(), FieldColor);
    // A solar date both clears and hides the box, so a leap mark left from a lunar date does not
    // enter the next FormToOp.
    EMonthChk->setChecked(Lunar && Date->EMonth() == 1);
    EMonthChk->setVisible(Lunar && IsEMonth(Date->Year_(), Date->Month_()));
    // Without the flag, moving the list would call HourCBChange, which writes the date and calls
    // OpToForm again.
    NowEdit = true;
    HourCB->setCurrentIndex(GetHourCBIndex(Date->Hour(), HourMode));
    NowEdit = false;
    MinuteLabel->setText(QString::number(Date->Minute()));
}
