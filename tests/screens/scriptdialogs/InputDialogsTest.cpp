// The input frames of running programs: what each shows of a question and
// answers after OK, the options menu's rows, and a run that waits on a
// frame over the main form and goes on after its OK.
#include "foundation/platform/VojClock.h"
#include "calendar/date/VojDateFunc.h"
#include "calendar/stems/VojFateFunc.h"
#include "calendar/zone/VojTimeZone.h"
#include "charts/calendar/VojCalendarFG.h"
#include "charts/calendar/VojCalendarMonth.h"
#include "controls/compass/VojCompass.h"
#include "controls/objects/VojDivinGrid.h"
#include "controls/objects/VojSwitch.h"
#include "controls/style/VojStyleManager.h"
#include "controls/style/VojTreeViewHelper.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/lang/TermTable.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/widgets/VojKeyboard.h"
#include "screens/scriptdialogs/FrmInputDates.h"
#include "screens/scriptdialogs/FrmInputForm.h"
#include "screens/scriptdialogs/FrmInputMenu.h"
#include "screens/scriptdialogs/FrmInputSimple.h"
#include "screens/scriptdialogs/VojScriptDialogs.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgValue.h"
#include "shell/frames/VojFrameHost.h"
#include "shell/frames/VojFrameTimer.h"
#include "shell/html/VojFrameBars.h"
#include "support/ModulesEnvironment.h"
#include "support/ContrastWalk.h"
#include "support/Pictures.h"
#include "support/TreeLook.h"

#include <QFile>

#include "support/Pictures.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethod>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

[[maybe_unused]] ::testing::Environment *const Env = ::testing::AddGlobalTestEnvironment(new TModulesEnvironment);

class InputDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DefaultTimeZone->Init();
        InitGraphicsSettings();
        InitKeyboard();
        form = std::make_unique<QWidget>();
        form->resize(360, 640);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        host = new TFrameHost(form.get());
        SetMainFrameHost(host);
        timer = std::make_unique<TFrameTimer>();
        SetFrameTimer(timer.get());
        soft = std::make_unique<TVojSoft>(1, false);
    }
    void TearDown() override
    {
        TProgDialogService::Set(nullptr);
        soft.reset();
        timer.reset();
        form.reset();
        DoneKeyboard();
    }
    // Shows Frame at its designed size and saves a picture of it.
    static void ShowAndSave(QWidget *Frame, const QString &Name, QSize Size = QSize(320, 480))
    {
        Frame->resize(Size);
        Frame->show();
        testpics::Save(Frame, Name);
    }

    std::unique_ptr<QWidget> form;
    TFrameHost *host = nullptr;
    std::unique_ptr<TFrameTimer> timer;
    std::unique_ptr<TVojSoft> soft;
};

TEST_F(InputDialogsTest, StemAndBranchPickerKeepsAPairAndAnswersByKind)
{
    TInputFGFrame frame;
    struct Case
    {
        int Kind, Value, StemRow, BranchRow, Answer;
    } cases[] = {
        {2, 1, 1, 1, 1},    // 甲子
        {2, 60, 0, 0, 0},   // 癸亥, answered as 0
        {0, 7, 7, 7, 7},    // stems only
        {1, 11, 1, 11, 11}, // branches only
        {2, -4, 0, 0, 0},   // none selected: the first rows
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Value);
        TProgInput in;
        in.Kind = c.Kind;
        in.Index = c.Value;
        frame.Init(in);
        EXPECT_EQ(frame.TGListView->currentRow(), c.StemRow);
        EXPECT_EQ(frame.DGListView->currentRow(), c.BranchRow);
        EXPECT_EQ(frame.TGListView->isHidden(), c.Kind == 1);
        EXPECT_EQ(frame.DGListView->isHidden(), c.Kind == 0);
        frame.Read(in);
        EXPECT_EQ(in.Index, c.Answer);
    }
    TProgInput in;
    in.Kind = 2;
    in.Index = 1; // 甲子
    frame.Init(in);
    frame.TGListView->setCurrentRow(2); // 乙 with 子: the branch moves to 丑
    EXPECT_EQ(frame.DGListView->currentRow(), 2);
    frame.Read(in);
    EXPECT_EQ(in.Index, GetPillarNumber(2, 2));
    frame.DGListView->setCurrentRow(11); // 戌 with 乙: the stem moves to 丙
    EXPECT_EQ(frame.TGListView->currentRow(), 3);
    ShowAndSave(&frame, QStringLiteral("InputFGFrame"));
}

TEST_F(InputDialogsTest, HexagramCompassTextAndListAnswers)
{
    TInputDivinFrame divin;
    TProgInput in;
    divin.Init(in); // nothing given: the first cell
    divin.VojDivinGrid1->DivinIndex = 8;
    divin.Read(in);
    EXPECT_EQ(in.Up, 1);
    EXPECT_EQ(in.Down, 2);
    EXPECT_EQ(Term::Divin64.value(in.Divin), QStringLiteral("天澤履"));
    divin.VojDivinGrid1->DivinIndex = 2; // row 0, column 2
    divin.Read(in);
    EXPECT_EQ(in.Up, 3);
    EXPECT_EQ(in.Down, 1);
    EXPECT_EQ(Term::Divin64.value(in.Divin), QStringLiteral("火天大有"));
    ShowAndSave(&divin, QStringLiteral("InputDivinFrame"));

    TInputCompassFrame compass;
    in.Angle = 30;
    in.RingFile = QStringLiteral("/nonexistent/ring.CMP"); // leaves the built-in luopan
    compass.Init(in);
    EXPECT_EQ(compass.CaptionLabel->text(), QStringLiteral("坐30.00° 向210.00°"));
    compass.VojCompass1->SetAngle(200); // as a turn by the user, which fires the change event
    compass.VojCompass1->OnChange(compass.VojCompass1);
    EXPECT_EQ(compass.CaptionLabel->text(), QStringLiteral("坐200.00° 向20.00°"));
    compass.Read(in);
    EXPECT_DOUBLE_EQ(in.Angle, 200);
    ShowAndSave(&compass, QStringLiteral("InputCompassFrame"));

    TInputMemoFrame memo;
    in.Caption = QStringLiteral("備註");
    in.Text = QStringLiteral("it's\nline two");
    memo.Init(in);
    memo.TextMemo->appendPlainText(QStringLiteral("three"));
    memo.Read(in);
    EXPECT_EQ(in.Text, QStringLiteral("it's\nline two\nthree"));
    ShowAndSave(&memo, QStringLiteral("InputMemoFrame"));

    TInputListFrame list;
    in.Caption = QStringLiteral("選擇");
    in.Choices = {QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")};
    for (const auto &[start, answer] : {std::pair{1, 1}, std::pair{-1, -1}, std::pair{7, -1}}) {
        in.Index = start;
        list.Init(in);
        list.Read(in);
        EXPECT_EQ(in.Index, answer) << start;
    }
    in.Index = 1;
    list.Init(in);
    ShowAndSave(&list, QStringLiteral("InputListFrame"));

    // The question's yellow is a light style's scheme; a dark style keeps
    // its own list colours, which its light text stays readable on.
    const QColor yellow = QColor::fromRgba(in.ListColor);
    for (const bool light : {true, false}) {
        soft->IsStyleLight = light;
        TInputListFrame styled(nullptr, soft.get());
        styled.Init(in);
        EXPECT_EQ(styled.MenuListView->palette().color(QPalette::Base) == yellow, light) << light;
        ShowAndSave(&styled, light ? QStringLiteral("InputListFrameLight") : QStringLiteral("InputListFrameDark"));
    }
}

TEST_F(InputDialogsTest, FlowFrameShowsTheKindsGroupsAndDefaultsToHourPositions)
{
    TInputFlowFrame frame(soft.get());
    TProgInput in;
    in.Kind = 0;
    in.Flow = {1, 2020, 2022, 2021, 3, 4, 2024, 2, 6, 31, 2021, 8, 9, 10, 11};
    frame.Init(in);
    TProgInput out;
    frame.Read(out);
    std::array<int, 15> expected = in.Flow;
    expected[9] = 29; // 2024-02 has 29 days: the end day is narrowed
    EXPECT_EQ(out.Flow, expected);
    ShowAndSave(&frame, QStringLiteral("InputFlowFrame"), QSize(320, 600));

    for (const auto &[kind, month, day, hour] :
         {std::tuple{1, false, false, false}, std::tuple{2, true, false, false}, std::tuple{3, true, true, false}}) {
        in.Kind = kind;
        frame.Init(in);
        EXPECT_EQ(!frame.MonthGroup->isHidden(), month) << kind;
        EXPECT_EQ(!frame.DayGroup->isHidden(), day) << kind;
        EXPECT_EQ(!frame.HourGroup->isHidden(), hour) << kind;
    }

    frame.Edits[1]->setValue(2030); // an end year never lies before its start
    EXPECT_GE(frame.Edits[2]->value(), 2030);

    // "預設值" on 2024-03-05 at 14:20: the solar calendar, the years 2024 to
    // 2026, this month and day, and the hour's position in the hour list.
    const VojClock::TFixedNow now(QDateTime(QDate(2024, 3, 5), QTime(14, 20)));
    frame.DefButtonClick();
    frame.Read(out);
    const int position = GetHourCBIndex(14, soft->NowHourMode());
    const std::array<int, 15> defaults = {1, 2024, 2026, 2024, 3, 3, 2024, 3, 5, 5, 2024, 3, 5, position, position};
    EXPECT_EQ(out.Flow, defaults);
}

// The day boxes end at the month's length in the calendar shown: February
// 2023 has 28 solar days, while the lunar second month of 2023, without
// the leap second month after it, has 30 and the first month 29.
TEST_F(InputDialogsTest, FlowDayLimitsFollowTheCalendarShown)
{
    TInputFlowFrame frame(soft.get());
    TProgInput in;
    in.Kind = 0;
    in.Flow = {1, 2023, 2023, 2023, 1, 12, 2023, 2, 31, 31, 2023, 2, 31, 0, 0};
    frame.Init(in);
    TProgInput out;
    frame.Read(out);
    EXPECT_EQ(out.Flow[8], 28);
    EXPECT_EQ(out.Flow[9], 28);
    EXPECT_EQ(out.Flow[12], 28);
    const struct
    {
        bool Lunar;
        int Month, Days;
    } cases[] = {{true, 2, 30}, {true, 1, 29}, {false, 1, 31}, {false, 2, 28}, {true, 12, 30}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.Lunar ? "lunar " : "solar ") << c.Month);
        (c.Lunar ? frame.DateType->DateTypeSB0 : frame.DateType->DateTypeSB1)->click();
        frame.Edits[7]->setValue(c.Month);
        frame.Edits[11]->setValue(c.Month);
        frame.UpdateDayLimits();
        EXPECT_EQ(frame.Edits[8]->maximum(), c.Days);
        EXPECT_EQ(frame.Edits[9]->maximum(), c.Days);
        EXPECT_EQ(frame.Edits[12]->maximum(), c.Days);
        frame.Edits[9]->setValue(31); // a day beyond the month is lowered to its last
        EXPECT_EQ(frame.Edits[9]->value(), c.Days);
    }
}

TEST_F(InputDialogsTest, MonthAndDateRangeFrames)
{
    const VojClock::TFixedNow fixed(QDateTime(QDate(2026, 9, 28), QTime(8, 15)));
    TInputMonthFrame month(soft.get());
    TProgInput in;
    in.DateType = 1;
    in.Year = 2024, in.Month = 5, in.Day = 17, in.Hour = 9;
    month.Init(in);
    EXPECT_TRUE(month.CaptionLabel->text().startsWith(QStringLiteral("2024")));
    EXPECT_TRUE(month.CaptionLabel->text().endsWith(QStringLiteral("5月")));
    TProgInput out;
    month.Read(out);
    EXPECT_EQ(std::tuple(out.Year, out.Month, out.Day, out.Hour), std::tuple(2024, 5, 17, 9));
    ShowAndSave(&month, QStringLiteral("InputMonthFrame"));

    TInputDateRangeFrame range(soft.get());
    in.Kind = 3; // solar with hours
    const double today = std::floor(GetNowDayNumber());
    in.Start = today + 100.5;
    in.End = today + 0.25;
    range.Init(in);
    EXPECT_FALSE(range.HourGroup->isHidden());
    range.Read(out);
    EXPECT_EQ(out.DateType, 1);
    EXPECT_LT(out.Start, out.End); // the dates are ordered
    EXPECT_NEAR(out.End - out.Start, 100.25, 1.0 / 24);
    // Given end first, the range is shown in order.
    EXPECT_EQ(range.YearEdit[0]->value(), VojClock::Now().date().year());
    EXPECT_EQ(range.YearEdit[1]->value(), VojClock::Now().date().addDays(100).year());
    range.FastSetPopupBoxChange(2); // two months
    range.Read(out);
    EXPECT_NEAR(out.End - out.Start, 60, 1e-6);
    ShowAndSave(&range, QStringLiteral("InputDateRangeFrame"), QSize(320, 640));
}

// The month dialog a program opens picks a day and an hour: both date
// labels under the calendar name the hour, and follow a new one.
TEST_F(InputDialogsTest, TheMonthDialogsDateLabelsCarryTheHour)
{
    TScriptDialogService service;
    TProgDialogService::Set(&service);
    TVojProg prog(soft.get());
    prog.LoadFromText(QStringLiteral("設定:y=2024\n設定:m=5\n設定:d=17\n設定:h=9\n設定:l=0\n"
                                     "輸入:陽曆日期='陽',y,m,d,h,l\n"));
    prog.ProgRun(QString(), true);
    ASSERT_TRUE(prog.NowInput());
    auto *month = qobject_cast<TInputMonthFrame *>(service.ShownFrame());
    ASSERT_NE(month, nullptr);
    EXPECT_TRUE(month->DateLabel1->text().contains(QStringLiteral("17 日")));
    EXPECT_TRUE(month->DateLabel1->text().endsWith(QStringLiteral(" 09 時")))
        << month->DateLabel1->text().toStdString();
    EXPECT_TRUE(month->DateLabel0->text().endsWith(QStringLiteral(" 09 時")))
        << month->DateLabel0->text().toStdString();
    testpics::Save(form.get(), QStringLiteral("input-month-hour"));

    // Another hour from the list: the labels name it.
    month->HourPopupBox->setCurrentIndex(month->HourPopupBox->count() - 1);
    TProgInput out;
    month->Read(out);
    ASSERT_NE(out.Hour, 9);
    const QString hour = QStringLiteral(" %1 時").arg(out.Hour, 2, 10, QLatin1Char('0'));
    EXPECT_TRUE(month->DateLabel0->text().endsWith(hour)) << month->DateLabel0->text().toStdString();
    EXPECT_TRUE(month->DateLabel1->text().endsWith(hour)) << month->DateLabel1->text().toStdString();
    month->CancelButton->click();
}

TEST_F(InputDialogsTest, AReversedRangeIsShownInOrderAndTouchingTheStartKeepsTheEnd)
{
    TInputDateRangeFrame range(soft.get());
    TProgInput in;
    in.Kind = 1; // solar dates
    in.Start = EncodeDayNumber(2027, 3, 5);
    in.End = EncodeDayNumber(2026, 12, 20);
    range.Init(in);
    EXPECT_EQ(std::tuple(range.YearEdit[0]->value(), range.MonthEdit[0]->value(), range.DayEdit[0]->value()),
              std::tuple(2026, 12, 20));
    EXPECT_EQ(std::tuple(range.YearEdit[1]->value(), range.MonthEdit[1]->value(), range.DayEdit[1]->value()),
              std::tuple(2027, 3, 5));
    range.DayEdit[0]->setValue(21);
    TProgInput out;
    range.Read(out);
    EXPECT_DOUBLE_EQ(out.Start, EncodeDayNumber(2026, 12, 21));
    EXPECT_DOUBLE_EQ(out.End, EncodeDayNumber(2027, 3, 5));
}

// The quick settings of the date range, and the leap box shown only for a
// lunar month that has a leap twin (2023 has a leap second month).
TEST_F(InputDialogsTest, DateRangePresetsAndLeapBoxes)
{
    TInputDateRangeFrame range(soft.get());
    TProgInput in;
    in.Kind = 1; // solar dates
    in.Start = EncodeDayNumber(2024, 5, 10);
    in.End = EncodeDayNumber(2024, 6, 1);
    range.Init(in);
    const struct
    {
        int Preset;
        double Start, End;
    } presets[] = {
        {0, EncodeDayNumber(2024, 1, 1), EncodeDayNumber(2024, 12, 31)},    // 整年
        {3, EncodeDayNumber(2024, 1, 1), EncodeDayNumber(2024, 1, 1) + 90}, // 三個月 from the start
        {1, EncodeDayNumber(2024, 1, 1), EncodeDayNumber(2024, 1, 31)},     // 一個月
    };
    for (const auto &p : presets) {
        SCOPED_TRACE(p.Preset);
        range.FastSetPopupBoxChange(p.Preset);
        TProgInput out;
        range.Read(out);
        EXPECT_DOUBLE_EQ(out.Start, p.Start);
        EXPECT_DOUBLE_EQ(out.End, p.End);
        EXPECT_EQ(range.FastSetPopupBox->currentIndex(), p.Preset);
    }
    EXPECT_TRUE(range.EMChk[0]->isHidden()); // solar: never

    in.Kind = 0; // lunar dates
    const struct
    {
        int Year, Month;
        bool Leap;
    } months[] = {{2023, 2, true}, {2023, 3, false}, {2024, 2, false}, {2025, 6, true}};
    for (const auto &m : months) {
        SCOPED_TRACE(testing::Message() << m.Year << "/" << m.Month);
        range.Init(in);
        range.YearEdit[0]->setValue(m.Year);
        range.MonthEdit[0]->setValue(m.Month);
        range.DayEdit[0]->setValue(5);
        EXPECT_EQ(!range.EMChk[0]->isHidden(), m.Leap);
    }
}

// The month calendar's five buttons move a year or a month, or to today;
// the caption names the year with its animal and the month.
TEST_F(InputDialogsTest, MonthCalendarButtonsMoveByYearMonthAndToToday)
{
    const VojClock::TFixedNow now(QDateTime(QDate(2031, 11, 2), QTime(10, 0)));
    TInputMonthFrame month(soft.get());
    TProgInput in;
    in.DateType = 1;
    in.Year = 2024, in.Month = 5, in.Day = 17, in.Hour = 9;
    month.Init(in);
    EXPECT_EQ(month.CaptionLabel->text(), QStringLiteral("2024龍年5月"));
    const struct
    {
        const char *Button;
        int Year, Month;
        const char *Caption;
    } steps[] = {
        {"DecYearButton", 2023, 5, "2023兔年5月"},  {"DecMonthButton", 2023, 4, "2023兔年4月"},
        {"IncMonthButton", 2023, 5, "2023兔年5月"}, {"IncYearButton", 2024, 5, "2024龍年5月"},
        {"TodayButton", 2031, 11, "2031豬年11月"},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.Button);
        auto *button = month.findChild<QToolButton *>(QString::fromLatin1(step.Button));
        ASSERT_NE(button, nullptr);
        button->click();
        TProgInput out;
        month.Read(out);
        EXPECT_EQ(std::pair(out.Year, out.Month), std::pair(step.Year, step.Month));
        EXPECT_EQ(month.CaptionLabel->text(), QString::fromUtf8(step.Caption));
    }
}

TEST_F(InputDialogsTest, FlowHourSettingsOutsideTheListReadBackAsTheNearestEntry)
{
    TInputFlowFrame frame(soft.get());
    TProgInput in;
    in.Kind = 0;
    in.Flow = {1, 2020, 2022, 2021, 3, 4, 2024, 2, 6, 28, 2021, 8, 9, -1, 99};
    frame.Init(in);
    TProgInput out;
    frame.Read(out);
    EXPECT_EQ(out.Flow[13], 0);
    EXPECT_EQ(out.Flow[14], frame.HourEndPopupBox->count() - 1);
}

TEST_F(InputDialogsTest, MenuRowsShowValuesAndAnswerEveryKind)
{
    TProgMenu menu;
    const auto add = [&](int Style, const char *Text, const char *Var, QVariant Def, QVariant Value,
                         const char *Parent = "") {
        TMenuItemData item;
        item.StyleID = Style;
        item.Text = QString::fromUtf8(Text);
        item.VarName = QString::fromLatin1(Var);
        item.ParentVarName = QString::fromLatin1(Parent);
        item.DefValue = Def;
        item.Value = Value;
        item.Min = 0, item.Max = 10, item.Increment = 0.5;
        item.LineStr = QStringLiteral("紅\n綠\n藍");
        menu.AddMenuItem(item);
    };
    add(0, "選項", "head", QVariant(), QVariant());
    add(3, "勾選", "ck", 1, 0, "head");
    add(4, "圓點甲", "ra", 1, 1, "head");
    add(4, "圓點乙", "rb", 0, 0, "head");
    add(5, "開關", "sw", 0, 1, "head");
    add(6, "文字", "tx", QStringLiteral("預設"), QStringLiteral("it's"), "head");
    add(7, "數值", "nu", 2.5, 7.5, "head");
    add(10, "選單", "po", 0, 2, "head");
    // A menu kept in a file shows its items' values as they stand.
    menu.MenuFile = QStringLiteral("saved.mnu");
    // The display command's size and row height.
    menu.Width = 300, menu.Height = 400, menu.RowHeight = 50;
    TInputMenuFrame frame;
    TProgInput in;
    in.Caption = QStringLiteral("設定");
    in.Menu = &menu;
    frame.Init(in);
    EXPECT_EQ(frame.DialogPanel->size(), QSize(300, 400));
    ASSERT_EQ(frame.MenuTreeView->topLevelItemCount(), 1);
    QTreeWidgetItem *head = frame.MenuTreeView->topLevelItem(0);
    EXPECT_EQ(head->sizeHint(0).height(), 50);
    EXPECT_EQ(head->child(0)->sizeHint(0).height(), 50);
    ASSERT_EQ(head->childCount(), 7);
    const auto control = [&](int Child, const char *Name) {
        return frame.MenuTreeView->itemWidget(head->child(Child), 0)->findChild<QWidget *>(QString::fromLatin1(Name));
    };
    EXPECT_FALSE(static_cast<QCheckBox *>(control(0, "Check1"))->isChecked()); // the value, not the default
    EXPECT_EQ(static_cast<QLineEdit *>(control(4, "Edit1"))->text(), QStringLiteral("it's"));
    EXPECT_EQ(static_cast<QComboBox *>(control(6, "PopupBox1"))->currentIndex(), 2);
    ShowAndSave(&frame, QStringLiteral("InputMenuFrame"));
    // Every row lies on the light grey of the program's tree rows, beside
    // its words and in its expander part alike.
    const QImage rows = frame.MenuTreeView->viewport()->grab().toImage();
    for (QTreeWidgetItem *row : {head, head->child(0), head->child(3)}) {
        const QRect at = frame.MenuTreeView->visualItemRect(row);
        for (const QPoint p : {QPoint(at.right() - 4, at.center().y()), QPoint(3, at.center().y())})
            EXPECT_EQ(rows.pixel(p), QColor::fromRgba(TreeFrameGray).rgb())
                << row->text(0).toStdString() << " " << p.x();
    }
    // The bottom bar's buttons, from the left, and the toggles' widths.
    const std::pair<QPushButton *, int> buttons[] = {
        {frame.SelAllButton, 65}, {frame.UnSelAllButton, 65}, {frame.DefButton, 90}};
    int left = -1;
    for (const auto &[button, width] : buttons) {
        EXPECT_EQ(button->width(), width) << qPrintable(button->objectName());
        EXPECT_GT(button->x(), left) << qPrintable(button->objectName());
        left = button->x();
    }
    EXPECT_EQ(control(0, "Check1")->width(), 40);
    EXPECT_EQ(control(1, "Radio1")->width(), 40);
    EXPECT_EQ(control(3, "Switch1")->width(), 66);
    // Each level of the tree sets its rows 30 further in (the expander part).
    EXPECT_EQ(frame.MenuTreeView->visualItemRect(head->child(0)).x() - frame.MenuTreeView->visualItemRect(head).x(),
              30);

    static_cast<QAbstractButton *>(control(2, "Radio1"))->click(); // the second radio of the group
    static_cast<QLineEdit *>(control(4, "Edit1"))->setText(QStringLiteral("new"));
    frame.Read(in);
    EXPECT_FALSE(TProgMenu::IsOn(menu.Items[2].Value));
    EXPECT_TRUE(TProgMenu::IsOn(menu.Items[3].Value));
    EXPECT_EQ(menu.Items[5].Value.toString(), QStringLiteral("new"));
    EXPECT_DOUBLE_EQ(menu.Items[6].Value.toDouble(), 7.5);

    frame.SelAll(false);
    for (int i : {1, 2, 3, 4})
        EXPECT_FALSE(TProgMenu::IsOn(menu.Items[size_t(i)].Value)) << i;
    EXPECT_EQ(menu.Items[5].Value.toString(), QStringLiteral("new")); // texts untouched
    frame.DefButtonClick();
    EXPECT_TRUE(TProgMenu::IsOn(menu.Items[1].Value));
    EXPECT_EQ(menu.Items[5].Value.toString(), QStringLiteral("預設"));

    // A size the program gives to a row's font grows with the settings'
    // font scale.
    menu.Items[1].FontText = QStringLiteral("Sans,20,bold");
    for (const auto &[scale, pixels] : {std::pair{1.0f, 20}, std::pair{1.5f, 30}, std::pair{0.8f, 16}}) {
        soft->SysOp->FontScale = scale;
        TInputMenuFrame scaled(nullptr, soft.get());
        scaled.Init(in);
        const QWidget *row = scaled.MenuTreeView->itemWidget(scaled.MenuTreeView->topLevelItem(0)->child(0), 0);
        const QFont label = row->findChild<QLabel *>(QStringLiteral("Label"))->font();
        EXPECT_EQ(label.pixelSize(), pixels) << scale;
        EXPECT_TRUE(label.bold()) << scale;
    }
}

// The menu's tree of rows takes the program's tree look in the light style,
// as every tree does, and keeps the style's own in the dark one.
TEST_F(InputDialogsTest, TheMenuTreeHasTheTreeLookInTheLightStyle)
{
    TProgMenu menu;
    TMenuItemData item;
    item.StyleID = 3;
    item.Text = QStringLiteral("項目");
    item.VarName = QStringLiteral("v");
    menu.AddMenuItem(item);
    TProgInput in;
    in.Caption = QStringLiteral("選項");
    in.Menu = &menu;
    for (const bool light : {false, true}) {
        soft->IsStyleLight = light;
        TInputMenuFrame frame(nullptr, soft.get());
        frame.ShowInput(in.Caption, [](QObject *) {});
        frame.Init(in);
        ShowAndSave(&frame, light ? QStringLiteral("InputMenuFrameLight") : QStringLiteral("InputMenuFrameDark"));
        EXPECT_EQ(treelook::ShowsLightTreeLook(frame.MenuTreeView), light);
    }
}

// A menu without a file starts at its defaults whatever values it was given,
// and its page shrinks above the on-screen keyboard and grows back after.
TEST_F(InputDialogsTest, MenuWithoutAFileShowsItsDefaultsAndMakesRoomForTheKeyboard)
{
    TProgMenu menu;
    for (int i = 0; i < 12; ++i) {
        TMenuItemData item;
        item.StyleID = i % 2 ? 6 : 3;
        item.Text = QStringLiteral("項目%1").arg(i);
        item.VarName = QStringLiteral("v%1").arg(i);
        item.DefValue = i % 2 ? QVariant(QStringLiteral("預設")) : QVariant(1);
        item.Value = i % 2 ? QVariant(QStringLiteral("現值")) : QVariant(0);
        menu.AddMenuItem(item);
    }
    TInputMenuFrame frame;
    TProgInput in;
    in.Caption = QStringLiteral("選項");
    in.Menu = &menu;
    frame.ShowInput(in.Caption, [](QObject *) {});
    frame.Init(in);
    EXPECT_TRUE(TProgMenu::IsOn(menu.Items[0].Value));
    EXPECT_EQ(menu.Items[1].Value.toString(), QStringLiteral("預設"));
    QTreeWidgetItem *row = frame.MenuTreeView->topLevelItem(11);
    auto *edit = frame.MenuTreeView->itemWidget(row, 0)->findChild<QLineEdit *>(QStringLiteral("Edit1"));
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->text(), QStringLiteral("預設"));

    QWidget *panel = frame.findChild<QWidget *>(QStringLiteral("DialogPanel"));
    ASSERT_TRUE(panel);
    QCoreApplication::processEvents();
    const QRect before = panel->geometry();
    QApplication::setActiveWindow(form.get());
    frame.MenuTreeView->setCurrentItem(row);
    edit->setFocus();
    ASSERT_EQ(form->focusWidget(), edit);
    GlobalVKStateHandler->KeyboardShown(QRectF(0, 380, 360, 260));
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->mapTo(form.get(), QPoint(0, 0)).y() + panel->height(), 380) << "the page ends at the keyboard";
    const QRect shown(
        frame.MenuTreeView->viewport()->mapTo(form.get(), frame.MenuTreeView->visualItemRect(row).topLeft()),
        frame.MenuTreeView->visualItemRect(row).size());
    EXPECT_LE(shown.bottom(), 380) << "the focused row stays in sight";
    testpics::Save(form->grab().toImage(), QStringLiteral("InputMenuFrameKeyboard"));
    GlobalVKStateHandler->KeyboardHidden();
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->geometry(), before);
    frame.CancelButtonClick();
}

// One program's frames live across a change of style: the frame asked for
// again is the one kept, and its marks read on the bar of the new style.
TEST_F(InputDialogsTest, AKeptFrameTakesTheMarksOfTheStyleInForce)
{
    TScriptDialogService service;
    TProgDialogService::Set(&service);
    QPointer<TInputFrameBase> first;
    for (const QString &style : contrastwalk::DeliveredStyles) {
        SCOPED_TRACE(style.toStdString());
        const contrastwalk::TDeliveredStyle delivered(style);
        ASSERT_TRUE(delivered.Loaded);
        soft->IsStyleLight = style == QLatin1String("Light");
        TVojProg prog(soft.get());
        prog.LoadFromText(QStringLiteral("輸入:選單1='選擇',c,'甲','乙'\n"));
        prog.ProgRun(QString(), true);
        ASSERT_TRUE(prog.NowInput());
        TInputFrameBase *frame = service.ShownFrame();
        ASSERT_NE(frame, nullptr);
        if (!first)
            first = frame;
        EXPECT_EQ(frame, first.data()) << "the frame is kept for the next question";
        QCoreApplication::processEvents();
        testpics::Save(form.get(), QStringLiteral("input-kept-%1").arg(style));
        EXPECT_EQ(contrastwalk::Faint(form.get()).join(u'\n').toStdString(), "");
        frame->CancelButton->click();
    }
    soft->IsStyleLight = false;
}

TEST_F(InputDialogsTest, WaitingRunGoesOnAfterTheFramesOk)
{
    TScriptDialogService service;
    TProgDialogService::Set(&service);
    auto prog = std::make_unique<TVojProg>(soft.get());
    int ends = 0;
    prog->OnProgEnd = [&](TVojProg *) { ++ends; };
    prog->LoadFromText(QStringLiteral("設定:z=0\nbefore|\n輸入:選單1='選擇',c,'甲','乙','丙'\n c=#{c}#|\n"
                                      "輸入:HTML='記',m\n m=#{m}#\n"));
    prog->ProgRun(QString(), true);
    ASSERT_TRUE(prog->NowInput());
    auto *list = qobject_cast<TInputListFrame *>(service.ShownFrame());
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->IsAttached());
    ShowAndSave(form.get(), QStringLiteral("InputListFrameOverMainForm"), form->size());
    list->MenuListView->setCurrentRow(1);
    list->OkButton->click();
    EXPECT_FALSE(list->IsAttached());
    auto *memo = qobject_cast<TInputMemoFrame *>(service.ShownFrame());
    ASSERT_NE(memo, nullptr);
    memo->TextMemo->setPlainText(QStringLiteral("it's"));
    memo->OkButton->click();
    EXPECT_FALSE(prog->NowInput());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(prog->ProgError.ID, 0);
    EXPECT_EQ(prog->DocResult, QStringLiteral("before|c=1|m=it\"s"));

    // A program gone while its frame shows: the answer is dropped.
    prog->ProgRun(QString(), true);
    ASSERT_TRUE(prog->NowInput());
    QPointer<TInputFrameBase> shown = service.ShownFrame();
    prog.reset();
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->IsAttached()); // taken off the form with its program
    shown->CancelButton->click();
    EXPECT_EQ(ends, 1);
}

// Every question of a program opens its own frame over the main form, the
// way a run from the script list asks it, and the frame's OK stores the
// answer in the program's variables.
TEST_F(InputDialogsTest, EachQuestionOpensItsFrameOverTheMainForm)
{
    TScriptDialogService service;
    TProgDialogService::Set(&service);
    const QString fgCaption = QStringLiteral("柱");
    const struct
    {
        const char *Name;
        const char *Program;
        std::function<void(TInputFrameBase *)> Answer;
        QString Page;
    } cases[] = {
        {"InputFGFrameOverMainForm", "設定:p=1\n輸入:干支='柱',p\n p=#{p}#\n",
         [&](TInputFrameBase *F) {
             auto *fg = qobject_cast<TInputFGFrame *>(F);
             ASSERT_NE(fg, nullptr);
             EXPECT_EQ(fg->CaptionLabel->text(), fgCaption);
             EXPECT_EQ(fg->TGListView->currentRow(), 1); // 甲子
             fg->DGListView->setCurrentRow(3);           // 寅 goes with 甲
         },
         QStringLiteral("p=51")},
        {"InputCompassFrameOverMainForm", "設定:a=30\n輸入:羅盤='盤','',a\n a=#{a}#\n",
         [](TInputFrameBase *F) {
             auto *compass = qobject_cast<TInputCompassFrame *>(F);
             ASSERT_NE(compass, nullptr);
             EXPECT_EQ(compass->CaptionLabel->text(), QStringLiteral("坐30.00° 向210.00°"));
             compass->VojCompass1->SetAngle(135);
             compass->VojCompass1->OnChange(compass->VojCompass1);
             EXPECT_EQ(compass->CaptionLabel->text(), QStringLiteral("坐135.00° 向315.00°"));
         },
         QStringLiteral("a=135")},
        {"InputDivinFrameOverMainForm", "輸入:卦象='卦',u,d,g\n #{u}#,#{d}#,#{g}#\n",
         [](TInputFrameBase *F) {
             auto *divin = qobject_cast<TInputDivinFrame *>(F);
             ASSERT_NE(divin, nullptr);
             divin->VojDivinGrid1->DivinIndex = 8;
         },
         QStringLiteral("1,2,") + QString::number(Term::Divin64.indexOf(QStringLiteral("天澤履")))},
        {"InputMonthFrameOverMainForm",
         "設定:y=2024\n設定:m=5\n設定:d=17\n設定:h=9\n設定:l=0\n輸入:陽曆日期='陽',y,m,d,h,l\n #{y}#/#{m}#/#{d}# #{h}#\n",
         [](TInputFrameBase *F) {
             auto *month = qobject_cast<TInputMonthFrame *>(F);
             ASSERT_NE(month, nullptr);
             EXPECT_TRUE(month->CaptionLabel->text().startsWith(QStringLiteral("2024")));
             EXPECT_TRUE(month->CaptionLabel->text().endsWith(QStringLiteral("5月")));
         },
         QStringLiteral("2024/5/17 9")},
        {"InputFlowFrameOverMainForm", "輸入:流年='流年'\n #{流年起年}#-#{流年終點}#\n",
         [](TInputFrameBase *F) {
             auto *flow = qobject_cast<TInputFlowFrame *>(F);
             ASSERT_NE(flow, nullptr);
             EXPECT_TRUE(flow->MonthGroup->isHidden()); // years only
             flow->Edits[2]->setValue(2032);
             flow->Edits[1]->setValue(2030);
         },
         QStringLiteral("2030-2032")},
        {"InputLunarMonthFrameOverMainForm",
         "設定:y=2023\n設定:m=2\n設定:d=10\n設定:h=9\n設定:l=1\n輸入:陰曆日期='陰',y,m,d,h,l\n "
         "#{y}#/#{m}#/#{d}#,#{l}#\n",
         [](TInputFrameBase *F) { ASSERT_NE(qobject_cast<TInputMonthFrame *>(F), nullptr); },
         QStringLiteral("2023/2/10,1")},
        {"InputDateRangeFrameOverMainForm", "輸入:陽曆範圍='範圍',s,e\n #{行運曆法}#,#{e-s}#\n",
         [](TInputFrameBase *F) {
             auto *range = qobject_cast<TInputDateRangeFrame *>(F);
             ASSERT_NE(range, nullptr);
             range->YearEdit[0]->setValue(2024);
             range->FastSetPopupBox->setCurrentIndex(0);
             emit range->FastSetPopupBox->activated(0); // the whole year, as a choice from the list
         },
         Term::DateType.value(1) + QStringLiteral(",365")},
        {"InputTreeMenuFrameOverMainForm",
         "輸入:選單='選項',m,'V流年','  O男命','  o女命'\n #{m[0]}##{m[1]}##{m[2]}#,#{m}#\n",
         [](TInputFrameBase *F) {
             auto *menu = qobject_cast<TInputMenuFrame *>(F);
             ASSERT_NE(menu, nullptr);
             QTreeWidgetItem *head = menu->MenuTreeView->topLevelItem(0);
             ASSERT_TRUE(head && head->childCount() == 2);
             auto *radio = menu->MenuTreeView->itemWidget(head->child(1), 0)->findChild<QRadioButton *>();
             ASSERT_NE(radio, nullptr);
             radio->click();
         },
         QStringLiteral("101,2")},
        {"InputMemoListFrameOverMainForm", "輸入:多行字串='行',a\n #{a}#:#{a[2]}#\n",
         [](TInputFrameBase *F) {
             auto *memo = qobject_cast<TInputMemoFrame *>(F);
             ASSERT_NE(memo, nullptr);
             memo->TextMemo->setPlainText(QStringLiteral("甲\n乙\n丙"));
         },
         QStringLiteral("2:丙")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        TVojProg prog(soft.get());
        prog.LoadFromText(QString::fromUtf8(c.Program));
        prog.ProgRun(QString(), true);
        ASSERT_TRUE(prog.NowInput());
        TInputFrameBase *frame = service.ShownFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->IsAttached());
        c.Answer(frame);
        ShowAndSave(form.get(), QString::fromUtf8(c.Name), form->size());
        frame->OkButton->click();
        EXPECT_FALSE(prog.NowInput());
        EXPECT_EQ(prog.ProgError.ID, 0) << prog.ProgError.Report().toStdString();
        EXPECT_EQ(prog.DocResult.trimmed(), c.Page);
    }
}

// A ring file that cannot be read ends the program with the command's
// error, as the modal form does; no compass question is left on the form
// for an answer nobody takes.
TEST_F(InputDialogsTest, ADamagedRingFileLeavesNoQuestionBehind)
{
    TScriptDialogService service;
    TProgDialogService::Set(&service);
    const QString ring = UserFolder() + QStringLiteral("damaged.CMP");
    {
        // The compass files' own form (UTF-16 with its byte-order mark), cut
        // off inside an element.
        QFile file(ring);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QString cut =
            QStringLiteral("\uFEFF<?xml version=\"1.0\"?>\n<Compass LayerCount=\"1\">\n<Layer0 Size=\"5\"\n");
        file.write(reinterpret_cast<const char *>(cut.utf16()), cut.size() * 2);
    }
    TVojProg prog(soft.get());
    prog.LoadFromText(QStringLiteral("設定:a=30\n輸入:羅盤='盤','%1',a\n a=#{a}#\n").arg(ring));
    prog.ProgRun(QString(), true);
    EXPECT_FALSE(prog.NowInput());
    EXPECT_NE(prog.ProgError.ID, 0);
    EXPECT_EQ(service.ShownFrame(), nullptr);
    for (const TInputCompassFrame *frame : form->findChildren<TInputCompassFrame *>())
        EXPECT_FALSE(frame->IsAttached() && frame->isVisible());
}

// A tapped row of a choice answers at once, as OK does.
TEST_F(InputDialogsTest, ATappedChoiceAnswersAsOk)
{
    TScriptDialogService service;
    TProgDialogService::Set(&service);
    TVojProg prog(soft.get());
    prog.LoadFromText(QStringLiteral("輸入:選單1='選擇',c,'甲','乙','丙'\n c=#{c}#\n"));
    prog.ProgRun(QString(), true);
    ASSERT_TRUE(prog.NowInput());
    auto *list = qobject_cast<TInputListFrame *>(service.ShownFrame());
    ASSERT_NE(list, nullptr);
    QListWidgetItem *row = list->MenuListView->item(2);
    QTest::mouseClick(list->MenuListView->viewport(), Qt::LeftButton, {},
                      list->MenuListView->visualItemRect(row).center());
    EXPECT_FALSE(prog.NowInput());
    EXPECT_FALSE(list->IsAttached());
    EXPECT_EQ(prog.DocResult.trimmed(), QStringLiteral("c=2"));
}

// A tap on the text question's editor asks for the on-screen keyboard
// (which gives the editor the focus), unless the keyboard shows already.
TEST_F(InputDialogsTest, TheTextQuestionAsksForTheKeyboard)
{
    ASSERT_NE(GlobalVKStateHandler, nullptr);
    TInputMemoFrame memo(form.get());
    TProgInput in;
    memo.Init(in);
    memo.resize(320, 480);
    memo.show();
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "keyboard up" : "keyboard down");
        GlobalVKStateHandler->SetIsKeyboardShow(shown);
        memo.CancelButton->setFocus();
        QTest::mouseRelease(memo.TextMemo->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_EQ(memo.TextMemo->hasFocus(), !shown);
    }
    GlobalVKStateHandler->SetIsKeyboardShow(false);
}

TEST_F(InputDialogsTest, ModalFormAnswersAndCancels)
{
    TScriptDialogService service;
    TProgDialogService::Set(&service);
    TVojProg prog(soft.get());
    prog.UseInputFrame = false;
    // The form that opens is answered from the event loop it runs.
    const auto answerWith = [&](bool Ok, int Row) {
        QTimer::singleShot(0, [this, Ok, Row] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto *frame = dialog->findChild<TInputListFrame *>();
            ASSERT_NE(frame, nullptr);
            frame->MenuListView->setCurrentRow(Row);
            dialog->resize(320, 460);
            ShowAndSave(dialog, QStringLiteral("InputFormModal"), dialog->size());
            (Ok ? frame->OkButton : frame->CancelButton)->click();
        });
    };
    prog.LoadFromText(QStringLiteral("輸入:選單1='選擇',c,'甲','乙','丙'\n c=#{c}#\n 否則:\n  cancelled\n"));
    answerWith(true, 2);
    prog.ProgRun(QString(), true);
    EXPECT_FALSE(prog.NowInput());
    EXPECT_EQ(prog.DocResult, QStringLiteral("c=2"));
    answerWith(false, 1);
    prog.ProgRun(QString(), true);
    EXPECT_EQ(prog.DocResult, QStringLiteral("cancelled"));
    EXPECT_EQ(ProgValue::ToText(prog.Vars().value(QStringLiteral("c"))), QStringLiteral("2")); // Cancel stores nothing
}

TEST_F(InputDialogsTest, SelectAllTicksEveryRadioOfAGroupUntilOneIsClicked)
{
    TProgMenu menu;
    const auto add = [&](int Style, const char *Text, const char *Var, const char *Parent, QVariant Value) {
        TMenuItemData item;
        item.StyleID = Style;
        item.Text = QString::fromUtf8(Text);
        item.VarName = QString::fromLatin1(Var);
        item.ParentVarName = QString::fromLatin1(Parent);
        item.DefValue = Value;
        item.Value = Value;
        menu.AddMenuItem(item);
    };
    add(0, "流年", "g", "", QVariant());
    add(4, "甲", "ra", "g", 0);
    add(4, "乙", "rb", "g", 1);
    add(4, "丙", "rc", "g", 0);
    add(3, "勾選", "ck", "g", 0);
    add(5, "開關", "sw", "", 0);
    add(4, "另組", "rx", "", 0);
    add(6, "文字", "tx", "", QStringLiteral("keep"));
    TInputMenuFrame frame;
    TProgInput in;
    in.Menu = &menu;
    frame.Init(in);
    ASSERT_EQ(frame.MenuTreeView->topLevelItemCount(), 4);
    ASSERT_EQ(frame.MenuTreeView->topLevelItem(0)->childCount(), 4);
    // The toggle of each item, in the order of the items (the rows are
    // made anew by "全選" and "全消").
    std::vector<QAbstractButton *> toggles;
    const auto collect = [&] {
        toggles.assign(menu.Items.size(), nullptr);
        QTreeWidgetItem *head = frame.MenuTreeView->topLevelItem(0);
        const auto toggle = [&](QTreeWidgetItem *Row) {
            const QList<QAbstractButton *> found =
                frame.MenuTreeView->itemWidget(Row, 0)->findChildren<QAbstractButton *>(
                    QRegularExpression(QStringLiteral("^(Check1|Radio1|Switch1)$")));
            return found.isEmpty() ? nullptr : found.first();
        };
        for (int i = 0; i < 4; ++i)
            toggles[size_t(i + 1)] = toggle(head->child(i));
        for (int i = 1; i <= 2; ++i)
            toggles[size_t(i + 4)] = toggle(frame.MenuTreeView->topLevelItem(i));
    };
    const auto checked = [&] {
        std::vector<bool> on;
        for (QAbstractButton *b : toggles)
            on.push_back(b && b->isChecked());
        return on;
    };
    const auto values = [&] {
        std::vector<bool> on;
        for (const TMenuItemData &item : menu.Items)
            on.push_back(item.StyleID >= 1 && item.StyleID <= 5 && TProgMenu::IsOn(item.Value));
        return on;
    };
    const std::vector<bool> all{false, true, true, true, true, true, true, false};
    const std::vector<bool> none(menu.Items.size(), false);

    frame.SelAllButton->click();
    collect();
    EXPECT_EQ(checked(), all); // the three radios of one group are all ticked
    ShowAndSave(&frame, QStringLiteral("InputMenuFrameSelectAll"));
    frame.Read(in);
    EXPECT_EQ(values(), all); // and OK answers 1 for each of them
    EXPECT_EQ(menu.Items[7].Value.toString(), QStringLiteral("keep"));

    // A click makes one the group's only choice; the other group stays.
    toggles[3]->click();
    const std::vector<bool> third{false, false, false, true, true, true, true, false};
    EXPECT_EQ(checked(), third);
    EXPECT_EQ(values(), third);
    toggles[3]->click(); // the chosen one again: still chosen
    EXPECT_EQ(checked(), third);
    frame.Read(in);
    EXPECT_EQ(values(), third);

    frame.UnSelAllButton->click();
    collect();
    EXPECT_EQ(checked(), none);
    EXPECT_EQ(values(), none);
    EXPECT_EQ(menu.Items[7].Value.toString(), QStringLiteral("keep"));
    // With none chosen, a click chooses one.
    toggles[1]->click();
    EXPECT_EQ(checked(), (std::vector<bool>{false, true, false, false, false, false, false, false}));
}

// A program's own caption colours reach its menu's rows in each delivered
// style, kept in their hue and readable on the rows' grey (a light colour
// deepened), and its switch row is drawn as a switch that turns on a tap.
TEST_F(InputDialogsTest, MenuRowsTakeTheProgramsColoursInEveryStyle)
{
    const QColor grey = QColor::fromRgba(TreeFrameGray);
    // The most distinct ink in Rect of Picture: the pixel that stands out
    // most from the row's grey.
    const auto ink = [&](const QImage &Picture, const QRect &Rect) {
        QColor best = grey;
        for (int y = Rect.top(); y <= Rect.bottom(); ++y)
            for (int x = Rect.left(); x <= Rect.right(); ++x) {
                const QColor c = Picture.pixelColor(x, y);
                if (ContrastRatio(c, grey) > ContrastRatio(best, grey))
                    best = c;
            }
        return best;
    };
    for (const QString &style : contrastwalk::DeliveredStyles) {
        SCOPED_TRACE(style.toStdString());
        const contrastwalk::TDeliveredStyle delivered(style);
        ASSERT_TRUE(delivered.Loaded);
        TScriptDialogService service; // its frames made in this style
        TProgDialogService::Set(&service);
        TVojProg prog(soft.get());
        prog.LoadFromText(
            QStringLiteral("選單:清除\n選單:標題字型='',22,'Blue','bold'\n選單:項目字型='',18,'Orange',''\n"
                           "選單:標題='命盤選項',1,,head\n選單:勾選='顯示流年',1,head,ck,1\n"
                           "選單:圓點='男命',1,head,ra,1\n選單:圓點='女命',1,head,rb,0\n"
                           "選單:開關='詳細說明',1,head,sw,0\n"
                           "選單:顯示='設定',320,480,44,160,''\n設定:z=1\nck=#{ck}#,sw=#{sw}#\n"));
        prog.ProgRun(QString(), true);
        ASSERT_TRUE(prog.NowInput());
        auto *frame = qobject_cast<TInputMenuFrame *>(service.ShownFrame());
        ASSERT_NE(frame, nullptr);
        QCoreApplication::processEvents();
        QTreeWidgetItem *head = frame->MenuTreeView->topLevelItem(0);
        ASSERT_TRUE(head);
        ASSERT_EQ(head->childCount(), 4);
        const auto part = [&](QTreeWidgetItem *Row, const char *Name) {
            return frame->MenuTreeView->itemWidget(Row, 0)->findChild<QWidget *>(QString::fromLatin1(Name));
        };
        const QImage shown = form->grab().toImage();
        testpics::Save(shown, QStringLiteral("script-menu-") + style);
        EXPECT_EQ(contrastwalk::Faint(form.get()).join(u'\n').toStdString(), "");
        const auto inkOf = [&](QTreeWidgetItem *Row) {
            const QWidget *label = part(Row, "Label");
            return ink(shown, QRect(label->mapTo(form.get(), QPoint(0, 0)), label->size()));
        };
        const struct
        {
            QTreeWidgetItem *Row;
            QColor Colour;
        } rows[] = {{head, QColor(Qt::blue)},
                    {head->child(0), QColor(0xFF, 0xA5, 0x00)},
                    {head->child(3), QColor(0xFF, 0xA5, 0x00)}};
        for (const auto &r : rows) {
            const QColor got = inkOf(r.Row);
            SCOPED_TRACE(got.name().toStdString());
            EXPECT_GE(ContrastRatio(got, grey), 4.0);
            EXPECT_GT(got.hslSaturationF(), 0.4f);
            EXPECT_LT(std::abs(got.hslHue() - r.Colour.hslHue()), 15);
        }
        auto *sw = qobject_cast<TVojSwitch *>(part(head->child(3), "Switch1"));
        ASSERT_NE(sw, nullptr) << "the switch row holds a switch";
        EXPECT_EQ(sw->width(), 66);
        // The switch: its knob moves to the right end on a tap, and the
        // track shows the state in a colour that stands out from the grey.
        const QRectF off = sw->KnobRect();
        const QColor offTrack = sw->TrackColor();
        QTest::mouseClick(sw, Qt::LeftButton, {}, sw->rect().center());
        EXPECT_TRUE(sw->isChecked());
        EXPECT_GT(sw->KnobRect().left(), off.right() - 1);
        EXPECT_NE(sw->TrackColor(), offTrack);
        for (const QColor &track : {offTrack, sw->TrackColor()})
            EXPECT_GE(ContrastRatio(track, grey), 3.0) << track.name().toStdString();
        const QImage knob = sw->grab().toImage();
        EXPECT_EQ(knob.pixelColor(sw->KnobRect().center().toPoint()), QColor(Qt::white));
        frame->OkButton->click();
        EXPECT_FALSE(prog.NowInput());
        EXPECT_EQ(prog.DocResult.trimmed(), QStringLiteral("ck=1,sw=1"));
    }
}

// Every frame a program's question opens reads in each delivered style: no
// text on it is too faint for the ground it is drawn on.
TEST_F(InputDialogsTest, EveryQuestionsFrameReadsInEveryStyle)
{
    const struct
    {
        const char *Name;
        const char *Program;
    } questions[] = {
        {"pillar", "輸入:干支='柱',p\n"},
        {"text", "輸入:HTML='記',m\n"},
        {"hexagram", "輸入:卦象='卦',u,d,g\n"},
        {"choice", "輸入:選單1='選擇',c,'甲','乙'\n"},
        {"flow", "輸入:行運='流年'\n"},
        {"month", "輸入:陽曆日期='陽',y,m,d,h\n"},
        {"range", "輸入:陰曆範圍年月日時='範圍',s,e\n"},
        {"tree", "輸入:選單='選項',m,'V流年','  O男命','  o女命'\n"},
    };
    for (const QString &style : contrastwalk::DeliveredStyles) {
        const contrastwalk::TDeliveredStyle delivered(style);
        ASSERT_TRUE(delivered.Loaded);
        soft->IsStyleLight = style == QLatin1String("Light");
        // The frames made in this style (a frame keeps the colours of the
        // style it was made in).
        TScriptDialogService service;
        TProgDialogService::Set(&service);
        for (const auto &q : questions) {
            SCOPED_TRACE(style.toStdString() + ' ' + q.Name);
            TVojProg prog(soft.get());
            prog.LoadFromText(QString::fromUtf8(q.Program));
            prog.ProgRun(QString(), true);
            ASSERT_TRUE(prog.NowInput());
            TInputFrameBase *frame = service.ShownFrame();
            ASSERT_NE(frame, nullptr);
            QCoreApplication::processEvents();
            testpics::Save(form.get(), QStringLiteral("input-%1-%2").arg(style, QString::fromLatin1(q.Name)));
            EXPECT_EQ(contrastwalk::Faint(form.get()).join(u'\n').toStdString(), "");
            frame->CancelButton->click();
        }
    }
    soft->IsStyleLight = false;
}

TEST_F(InputDialogsTest, MonthFrameShowsThePillarStripOnATapOfTheBar)
{
    TInputMonthFrame month(soft.get());
    TProgInput in;
    in.DateType = 1;
    in.Year = 2024, in.Month = 5, in.Day = 17, in.Hour = 9;
    month.Init(in);
    month.resize(320, 480);
    month.show();
    QCoreApplication::processEvents();
    TVojCalendarFG *strip = month.VojCalendarFG1;
    EXPECT_TRUE(strip->isHidden());
    EXPECT_EQ(strip->VojDate_, month.VojCalendar1->VojDate.get());

    QTest::mouseClick(month.TopToolBar, Qt::LeftButton, {}, month.TopToolBar->rect().center());
    QCoreApplication::processEvents();
    ASSERT_FALSE(strip->isHidden());
    // At the right edge of the top band, beside the bar and the date labels.
    const QRect band(month.TopLayout->mapTo(month.DialogPanel, QPoint(0, 0)), month.TopLayout->size());
    const QRect onPanel(strip->mapTo(month.DialogPanel, QPoint(0, 0)), strip->size());
    EXPECT_EQ(band.top(), 0);
    EXPECT_EQ(onPanel.right(), month.DialogPanel->width() - 1);
    EXPECT_EQ(onPanel.top(), band.top());
    EXPECT_EQ(onPanel.height(), band.height());
    EXPECT_GE(band.bottom(), month.DateLabel1->mapTo(month.DialogPanel, QPoint(0, month.DateLabel1->height())).y() - 1);
    EXPECT_LE(month.TopToolBar->mapTo(month.DialogPanel, QPoint(month.TopToolBar->width(), 0)).x(), onPanel.left());
    const auto colours = [](const QImage &Image) {
        QSet<QRgb> seen;
        for (int y = 0; y < Image.height(); y += 2)
            for (int x = 0; x < Image.width(); x += 2)
                seen.insert(Image.pixel(x, y));
        return seen.size();
    };
    const QImage may = strip->grab().toImage();
    EXPECT_GT(colours(may), 3); // the pillars are drawn
    ShowAndSave(&month, QStringLiteral("InputMonthFramePillars"));

    // The strip follows the calendar: another month shows other pillars.
    month.findChild<QToolButton *>(QStringLiteral("IncMonthButton"))->click();
    QCoreApplication::processEvents();
    EXPECT_NE(strip->grab().toImage(), may);

    // The bar's buttons keep their taps; a second tap on the bar hides it.
    QTest::mouseClick(month.TopToolBar, Qt::LeftButton, {}, month.TopToolBar->rect().center());
    EXPECT_TRUE(strip->isHidden());
}

TEST_F(InputDialogsTest, ControlUnderTheFramesHidesWhileTheyShow)
{
    TScriptDialogService service;
    TProgDialogService::Set(&service);
    auto *under = new QWidget(form.get());
    under->show();
    auto prog = std::make_unique<TVojProg>(soft.get());
    prog->InputShowHideObj_ = under;
    prog->LoadFromText(QStringLiteral("輸入:選單1='選擇',c,'甲','乙'\n c=#{c}#|\n輸入:HTML='記',m\n m=#{m}#\n"));
    prog->ProgRun(QString(), true);
    ASSERT_NE(service.ShownFrame(), nullptr);
    EXPECT_TRUE(under->isHidden());
    service.ShownFrame()->OkButton->click(); // the next question follows
    ASSERT_TRUE(prog->NowInput());
    EXPECT_TRUE(under->isHidden());
    service.ShownFrame()->OkButton->click();
    EXPECT_FALSE(prog->NowInput());
    EXPECT_FALSE(under->isHidden());

    // Cancel: the run goes on to the second question, whose Cancel ends it.
    prog->ProgRun(QString(), true);
    EXPECT_TRUE(under->isHidden());
    service.ShownFrame()->CancelButton->click();
    ASSERT_TRUE(prog->NowInput());
    EXPECT_TRUE(under->isHidden());
    service.ShownFrame()->CancelButton->click();
    EXPECT_FALSE(prog->NowInput());
    EXPECT_FALSE(under->isHidden());

    // The program gone while its frame shows.
    prog->ProgRun(QString(), true);
    EXPECT_TRUE(under->isHidden());
    prog.reset();
    EXPECT_FALSE(under->isHidden());

    // What the screen had hidden itself stays hidden.
    prog = std::make_unique<TVojProg>(soft.get());
    prog->InputShowHideObj_ = under;
    prog->LoadFromText(QStringLiteral("輸入:選單1='選擇',c,'甲','乙'\n c=#{c}#\n"));
    under->hide();
    prog->ProgRun(QString(), true);
    ASSERT_NE(service.ShownFrame(), nullptr);
    service.ShownFrame()->OkButton->click();
    EXPECT_TRUE(under->isHidden());
}

TEST_F(InputDialogsTest, ModalFormScrollsTheFocusedControlAboveTheKeyboard)
{
    const VojClock::TFixedNow fixed(QDateTime(QDate(2026, 9, 28), QTime(8, 15)));
    TInputDateRangeFrame frame(soft.get());
    TProgInput in;
    in.Kind = 3;
    in.Start = std::floor(GetNowDayNumber());
    in.End = in.Start + 30;
    frame.Init(in);
    TInputForm dialog;
    dialog.PlaceFrame(&frame, frame.ScrollsOnForm());
    dialog.resize(320, 460);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QCoreApplication::processEvents();
    const auto bottom = [&](QWidget *W) { return W->mapTo(&dialog, QPoint(0, W->height())).y(); };
    // A control in the lower half of the form, and one near the top.
    QWidget *low = nullptr;
    for (QWidget *w : {static_cast<QWidget *>(frame.DayEdit[1]), static_cast<QWidget *>(frame.DayEdit[0]),
                       static_cast<QWidget *>(frame.MonthEdit[1])})
        if (!low && bottom(w) > 250 && bottom(w) < 440)
            low = w;
    ASSERT_NE(low, nullptr) << bottom(frame.DayEdit[1]);
    QWidget *high = frame.YearEdit[0];
    const int lowBottom = bottom(low), highBottom = bottom(high);
    const int frameHeight = frame.height();
    const QRectF keyboard(0, lowBottom - 30, 320, 460 - (lowBottom - 30));
    ASSERT_LT(highBottom, keyboard.top());

    low->setFocus();
    dialog.FormVirtualKeyboardShown(keyboard);
    EXPECT_TRUE(dialog.NeedOffset());
    EXPECT_EQ(bottom(low), int(keyboard.top()) - TInputForm::KeyboardGap);
    EXPECT_EQ(frame.height(), frameHeight); // the frame moves, it does not stretch
    QImage shot = dialog.grab().toImage();
    {
        QPainter p(&shot);
        p.fillRect(keyboard, QColor(40, 40, 40, 150)); // where the keyboard would be
    }
    testpics::Save(shot, QStringLiteral("InputFormAboveKeyboard"));

    // A control the keyboard leaves free needs no move; the covered one again.
    high->setFocus();
    dialog.FormFocusChanged();
    EXPECT_FALSE(dialog.NeedOffset());
    EXPECT_EQ(bottom(high), highBottom);
    low->setFocus();
    dialog.FormFocusChanged();
    EXPECT_EQ(bottom(low), int(keyboard.top()) - TInputForm::KeyboardGap);

    // The input method reports no keyboard (there is none here): the part
    // goes back to its top.
    emit QGuiApplication::inputMethod()->keyboardRectangleChanged();
    EXPECT_TRUE(dialog.KBBounds().isEmpty());
    EXPECT_FALSE(dialog.NeedOffset());
    EXPECT_EQ(bottom(low), lowBottom);
    dialog.TakeFrame();
    EXPECT_EQ(frame.parent(), nullptr);
}

} // namespace
