// The keypad date panel and the date dialog: typing, the calendar switch,
// the leap-month box, refused impossible dates and the Republic-of-China
// year.
#include "shell/frames/FrameHostFixture.h"

#include "shell/html/FrmDates.h"
#include "shell/html/FrmInputDate.h"
#include "shell/html/VojFrameBars.h"
#include "shell/frames/VojInterfaceStyle.h"
#include "support/TestEnv.h"
#include "foundation/lang/AppLangStr.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateEra.h"
#include "calendar/date/VojDateGlobals.h"
#include "controls/style/VojStyleAdjust.h"
#include "controls/style/VojStyleManager.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "foundation/graphics/VojBitmapHelper.h"
#include "shell/html/VojPlatformDialogs.h"
#include "support/Pictures.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// The panel as the program makes it: a core object is the current one, and
// the panel takes its settings and hour mode from it; messages show in the
// platform's message dialog, which the test answers.
class DatesFrameTest : public FrameHostTest
{
protected:
    void SetUp() override
    {
        FrameHostTest::SetUp();
        soft = std::make_unique<TVojSoft>(0, true);
        CoreSoft = soft.get();
        op = soft->SysOp.get();
        soft->IsStyleLight = true; // the delivered light style, as the main form finds it
        SetPlatformDialogs({[this](const QString &Text) { messages << Text; }, {}, {}});
        panel = std::make_unique<TDatesFrame>();
        date.SetVojDate(1, 2024, 3, 10, 12, 30, 0, 0);
        panel->VojDate_ = &date;
    }
    void TearDown() override
    {
        panel.reset();
        SetPlatformDialogs({});
        CoreSoft = nullptr;
        soft.reset();
        FrameHostTest::TearDown();
    }

    // The hour mode of the current module's calendar options.
    void SetModuleHourMode(int Mode) { soft->MyData().FateDate().DateOp.SetHourMode(std::uint16_t(Mode)); }

    // Types the digits of Number, then taps Field.
    void Enter(const QString &Number, QToolButton *Field)
    {
        for (QChar C : Number)
            panel->SB[C.digitValue()]->click();
        Field->click();
    }

    std::unique_ptr<TVojSoft> soft;
    TSysOp *op = nullptr;
    TVojDate date;
    std::unique_ptr<TDatesFrame> panel;
    QStringList messages;
};

} // namespace

TEST_F(DatesFrameTest, RepublicYearAndCommonEraYear)
{
    op->TaiwanYear = true;
    op->LastInputDateType = 1;
    panel->OpToForm();
    EXPECT_FALSE(panel->YearTWLayout->isHidden());
    EXPECT_EQ(panel->YearLayout->y(), 0);
    EXPECT_EQ(panel->YearTWLabel->text(), "113");

    Enter("100", panel->YearTWSB);
    EXPECT_EQ(date.Year(), 2011);
    EXPECT_EQ(panel->YearTWLabel->text(), "100");
    EXPECT_TRUE(panel->NumEdit->text().isEmpty());
    Enter("113", panel->YearTWSB);
    EXPECT_EQ(date.Year(), 2024);
    EXPECT_EQ(panel->YearLabel->text(), "2024");

    op->TaiwanYear = false;
    panel->OpToForm();
    EXPECT_TRUE(panel->YearTWLayout->isHidden());
    EXPECT_EQ(panel->YearLayout->y(), 50);
}

TEST_F(DatesFrameTest, EraMessageOnlyForAYearOfADynasty)
{
    TVojLang lang;
    GlobalEra = new TVojEra(&lang); // owned by the manager
    op->LastInputDateType = 1;
    panel->OpToForm();
    Enter("1700", panel->YearSB);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("1700"));
    EXPECT_TRUE(messages[0].contains("清")) << messages[0].toStdString();
    EXPECT_FALSE(messages[0].contains("%s"));
    EXPECT_EQ(date.Year(), 1700);
    Enter("2024", panel->YearSB);
    EXPECT_EQ(messages.size(), 1);
    GlobalEra = nullptr;
}

// The platform's own dialogs name their buttons in the interface's
// language, as the text above them is: the era note of the year button, and
// the two kinds of question.
TEST_F(DatesFrameTest, ThePlatformDialogsNameTheirButtonsInTheInterfacesLanguage)
{
    ASSERT_TRUE(GlobalLang);
    GlobalLang->SetLangID(LangTW);
    TVojLang lang;
    GlobalEra = new TVojEra(&lang); // owned by the manager
    SetPlatformDialogs({});
    // Reads the buttons of the dialog once it shows, then answers with the
    // first of them.
    QStringList buttons;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !box->isVisible())
                continue;
            poll.stop();
            for (QAbstractButton *b : box->buttons())
                buttons << b->text();
            buttons.sort();
            box->buttons().constFirst()->click();
            return;
        }
    });
    const auto shown = [&](const std::function<void()> &Open) {
        buttons.clear();
        poll.start();
        Open();
        poll.stop();
        return buttons;
    };
    op->LastInputDateType = 1;
    panel->OpToForm();
    EXPECT_EQ(shown([&] { Enter("1700", panel->YearSB); }), QStringList{QStringLiteral("確定")});
    QStringList yesNo{QStringLiteral("否"), QStringLiteral("是")},
        okCancel{QStringLiteral("取消"), QStringLiteral("確定")};
    yesNo.sort();
    okCancel.sort();
    EXPECT_EQ(shown([] { PlatformConfirm(QStringLiteral("是否新增此筆生日資料？"), true); }), yesNo);
    EXPECT_EQ(shown([] { PlatformConfirm(QStringLiteral("檔案 a.pdf 已存在，是否覆蓋？"), false); }), okCancel);
    GlobalEra = nullptr;
}

TEST_F(DatesFrameTest, KeypadTakesFourDigitsAndClearEmptiesIt)
{
    panel->OpToForm();
    for (int D : {1, 9, 9, 0, 5})
        panel->SB[D]->click();
    EXPECT_EQ(panel->NumEdit->text(), "1990");
    panel->ClearSB->click();
    EXPECT_TRUE(panel->NumEdit->text().isEmpty());
    panel->MonthSB->click(); // empty display: nothing changes
    EXPECT_EQ(date.Month(), 3);
}

TEST_F(DatesFrameTest, CalendarSwitchReadsTheShownNumbersInTheOtherCalendar)
{
    op->LastInputDateType = 0;
    date.SetVojDate(0, 1990, 5, 10, 12, 0, 0, 0); // lunar 1990-05-10
    panel->OpToForm();
    EXPECT_TRUE(panel->DateTypeSB0->isChecked());
    EXPECT_EQ(panel->MonthLabel->text(), "5");
    panel->DateTypeSB1->click();
    EXPECT_EQ(op->LastInputDateType, 1);
    EXPECT_EQ(date.Year(), 1990);
    EXPECT_EQ(date.Month(), 5);
    EXPECT_EQ(date.Day(), 10);
    EXPECT_TRUE(panel->DateTypeSB1->isChecked());
    EXPECT_EQ(panel->DayLabel->styleSheet(), "color: #0000ff");
    EXPECT_EQ(panel->YearTWLabel->styleSheet(), "color: #ff0000");
}

TEST_F(DatesFrameTest, LeapMonthIsEnteredReadBackAndOnlyOfferedWhereItExists)
{
    op->LastInputDateType = 0;
    panel->OpToForm();
    Enter("2023", panel->YearSB);
    Enter("2", panel->MonthSB);
    Enter("10", panel->DaySB);
    EXPECT_FALSE(panel->EMonthChk->isHidden()); // 2023 has a leap second month
    panel->EMonthChk->click();
    EXPECT_EQ(date.EMonth(), 1);
    // The leap second month of 2023 began on 22 March.
    EXPECT_EQ(date.Year(), 2023);
    EXPECT_EQ(date.Month(), 3);
    EXPECT_EQ(date.Day(), 31);
    EXPECT_TRUE(panel->EMonthChk->isChecked());
    EXPECT_EQ(panel->DayLabel->styleSheet(), "color: #a52a2a");

    Enter("3", panel->MonthSB); // no leap third month
    EXPECT_TRUE(panel->EMonthChk->isHidden());
    panel->DateTypeSB1->click();
    EXPECT_TRUE(panel->EMonthChk->isHidden()); // never in solar mode
}

TEST_F(DatesFrameTest, ImpossibleNumbersAreRefusedWithTheFieldsRange)
{
    // Each row: the date shown (lunar or solar), what is typed into which
    // field, and the message; no message means the number is taken.
    struct Case
    {
        int DateType, Year, Month, Day;
        const char *Typed;
        QToolButton *TDatesFrame::*Field;
        const char *Message;
    };
    const char *day28 = "這個月的日須在 1 至 28 之間！", *day29 = "這個月的日須在 1 至 29 之間！";
    const char *month = "月份須在 1 至 12 之間！", *hour = "時須在 0 至 23 之間！", *minute = "分須在 0 至 59 之間！";
    const Case cases[] = {
        {1, 2023, 2, 10, "30", &TDatesFrame::DaySB, day28},
        {1, 2024, 2, 10, "30", &TDatesFrame::DaySB, day29},
        {1, 2024, 2, 10, "29", &TDatesFrame::DaySB, nullptr},
        {1, 2024, 4, 10, "31", &TDatesFrame::DaySB, "這個月的日須在 1 至 30 之間！"},
        {1, 2024, 3, 10, "0", &TDatesFrame::DaySB, "這個月的日須在 1 至 31 之間！"},
        {1, 2024, 3, 10, "13", &TDatesFrame::MonthSB, month},
        {1, 2024, 3, 10, "0", &TDatesFrame::MonthSB, month},
        {1, 2024, 3, 10, "25", &TDatesFrame::HourSB, hour},
        {1, 2024, 3, 10, "24", &TDatesFrame::HourSB, hour},
        {1, 2024, 3, 10, "23", &TDatesFrame::HourSB, nullptr},
        {1, 2024, 3, 10, "61", &TDatesFrame::MinuteSB, minute},
        {1, 2024, 3, 10, "60", &TDatesFrame::MinuteSB, minute},
        {1, 2024, 3, 10, "59", &TDatesFrame::MinuteSB, nullptr},
        // A month or year that leaves the shown day without a date.
        {1, 2024, 1, 31, "2", &TDatesFrame::MonthSB, day29},
        {1, 2024, 2, 29, "2023", &TDatesFrame::YearSB, day28},
        {1, 2024, 2, 29, "2028", &TDatesFrame::YearSB, nullptr},
        // Lunar months of 29 and 30 days (2024: 正月 29, 二月 30).
        {0, 2024, 1, 10, "30", &TDatesFrame::DaySB, day29},
        {0, 2024, 2, 10, "30", &TDatesFrame::DaySB, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.Typed) + " into " + ((*panel).*c.Field)->objectName().toStdString());
        op->LastInputDateType = c.DateType;
        date.SetVojDate(c.DateType, c.Year, c.Month, c.Day, 12, 30, 0, 0);
        panel->OpToForm();
        const double before = date.InputDateTime();
        const QStringList labels{panel->YearLabel->text(), panel->MonthLabel->text(), panel->DayLabel->text(),
                                 panel->HourLabel->text(), panel->MinuteLabel->text()};
        messages.clear();
        Enter(QString::fromLatin1(c.Typed), (*panel).*c.Field);
        EXPECT_TRUE(panel->NumEdit->text().isEmpty());
        if (!c.Message) {
            EXPECT_TRUE(messages.isEmpty()) << messages.join(u' ').toStdString();
            EXPECT_NE(date.InputDateTime(), before); // taken, as typed
            continue;
        }
        EXPECT_EQ(messages, QStringList{QString::fromUtf8(c.Message)});
        EXPECT_EQ(date.InputDateTime(), before);
        EXPECT_EQ(QStringList({panel->YearLabel->text(), panel->MonthLabel->text(), panel->DayLabel->text(),
                               panel->HourLabel->text(), panel->MinuteLabel->text()}),
                  labels);
    }
}

TEST_F(DatesFrameTest, ACalendarSwitchToADayThatDoesNotExistIsTakenBack)
{
    op->LastInputDateType = 0;
    date.SetVojDate(0, 2024, 2, 30, 12, 0, 0, 0); // lunar 2024-02-30
    panel->OpToForm();
    const double before = date.InputDateTime();
    panel->DateTypeSB1->click(); // solar 30 February
    EXPECT_EQ(messages, QStringList{QString::fromUtf8("這個月的日須在 1 至 29 之間！")});
    EXPECT_TRUE(panel->DateTypeSB0->isChecked());
    EXPECT_EQ(op->LastInputDateType, 0);
    EXPECT_EQ(date.InputDateTime(), before);
    Enter("10", panel->DaySB);
    panel->DateTypeSB1->click(); // solar 10 February exists
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(op->LastInputDateType, 1);
    EXPECT_EQ(date.Month(), 2);
    EXPECT_EQ(date.Day(), 10);
}

TEST_F(DatesFrameTest, HourListAndDarkStyle)
{
    SetModuleHourMode(0);
    panel->InitHour();
    op->LastInputDateType = 1;
    panel->OpToForm();
    ASSERT_EQ(panel->HourCB->count(), 13);
    EXPECT_EQ(panel->HourCB->currentIndex(), 6); // 12:30 is the horse hour
    panel->HourCB->setCurrentIndex(12);          // the late rat hour
    EXPECT_EQ(date.Hour(), 23);
    EXPECT_EQ(panel->HourLabel->text(), "23");

    panel->LightStyle = false;
    panel->OpToForm();
    EXPECT_EQ(panel->YearTWLabel->styleSheet(), "color: #00ffff");
    EXPECT_EQ(panel->DayLabel->styleSheet(), "color: #ffff00");
}

// The closed list shows its entry whole: every hour name with its clock
// range fits the list's text field, in both hour modes and after a larger
// font came (a style loaded once the panel was filled), and the list lies
// inside the panel, which says how wide it has become.
TEST_F(DatesFrameTest, HourListIsAsWideAsItsLongestEntry)
{
    const QFont font = QApplication::font();
    QFont large = font;
    large.setPixelSize(22);
    const struct
    {
        int Mode;
        bool Large;
    } cases[] = {{0, false}, {1, false}, {0, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Large ? "large font" : "default font");
        const int mode = c.Mode;
        SetModuleHourMode(mode);
        panel->InitHour();
        if (c.Large) {
            QApplication::setFont(large);
            QCoreApplication::processEvents();
            ASSERT_EQ(panel->HourCB->font().pixelSize(), 22);
        }
        QStyleOptionComboBox option;
        option.initFrom(panel->HourCB);
        const QRect field = panel->HourCB->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                                   QStyle::SC_ComboBoxEditField, panel->HourCB);
        const QFontMetrics metrics(panel->HourCB->font());
        ASSERT_GE(panel->HourCB->count(), 12);
        for (int i = 0; i < panel->HourCB->count(); ++i)
            EXPECT_LE(metrics.horizontalAdvance(panel->HourCB->itemText(i)), field.width())
                << mode << " " << panel->HourCB->itemText(i).toStdString();
        const QRect list(panel->HourCB->mapTo(panel.get(), QPoint(0, 0)), panel->HourCB->size());
        EXPECT_TRUE(panel->rect().contains(list)) << list.right();
        EXPECT_GT(panel->minimumWidth(), list.right());
        EXPECT_EQ(panel->HourCB->height(), 44);
    }
    QApplication::setFont(font);
    QCoreApplication::processEvents();
}

// In every delivered style the numbers stand out from the panel by 3:1 at
// least, in the solar and the lunar colours, with the style the program's
// own (the dark one inverts the designed colours). Measured on the picture:
// the label pixel farthest from the panel's background.
TEST_F(DatesFrameTest, NumbersStandOutInEveryDeliveredStyle)
{
    const QPalette palette = QApplication::palette();
    const QFont font = QApplication::font();
    SetInterfaceStyleLight(std::nullopt);
    const QDir styles(testenv::SourceDir() + QStringLiteral("/data/style"));
    const QStringList files = styles.entryList({QStringLiteral("*.fsf")});
    ASSERT_GE(files.size(), 2);
    op->TaiwanYear = true;
    for (const QString &file : files) {
        ASSERT_TRUE(TStyleManager::LoadActiveStyle(styles.filePath(file)));
        // The light flag as the main form sets it after loading a style.
        soft->IsStyleLight = IsLightColor(TAlphaColor(GetListViewBackgroundColor()));
        // The new palette reaches the existing panel through posted events.
        QCoreApplication::processEvents();
        for (const int type : {0, 1}) {
            op->LastInputDateType = type;
            panel->OpToForm();
            const QImage picture = panel->grab().toImage();
            const double scale = double(picture.width()) / panel->width();
            const QColor back = panel->palette().color(QPalette::Window);
            for (const QLabel *label : {panel->YearTWLabel, panel->YearLabel, panel->MonthLabel, panel->DayLabel,
                                        panel->HourLabel, panel->MinuteLabel}) {
                const QRect at(label->mapTo(panel.get(), QPoint(0, 0)) * scale, label->size() * scale);
                double most = 1;
                for (int y = at.top(); y <= at.bottom(); ++y)
                    for (int x = at.left(); x <= at.right(); ++x)
                        most = std::max(most, ContrastRatio(QColor(picture.pixel(x, y)), back));
                EXPECT_GE(most, 3.0) << file.toStdString() << (type == 0 ? " lunar " : " solar ")
                                     << label->objectName().toStdString() << ": " << label->styleSheet().toStdString()
                                     << " on " << back.name().toStdString();
            }
            testpics::Save(picture, QStringLiteral("date-panel-%1-%2")
                                        .arg(QFileInfo(file).baseName(),
                                             type == 0 ? QStringLiteral("lunar") : QStringLiteral("solar")));
        }
    }
    TStyleManager::SetActiveStyle(nullptr);
    QApplication::setPalette(palette);
    QApplication::setFont(font);
}

TEST_F(DatesFrameTest, DialogEditsACopyAndRestoresItsClock)
{
    op->LastInputDateType = 1;
    TInputDateFrame Dialog;
    date.SetUseDateType(TUseDateType::TrueSun);
    int Result = 0;
    Dialog.ShowFrame(
        "輸入日期", [&](QObject *) { Result = Dialog.ModalResult; }, date);
    QCoreApplication::processEvents();
    // On a phone-sized window the dialog is as high as its bar and keypad,
    // though the long hour list makes it wider than designed.
    EXPECT_GE(Dialog.DialogPanel->height(), Dialog.TopToolBar->height() + Dialog.DatesFrame->height());
    const QWidget *zero = Dialog.DatesFrame->SB[0];
    EXPECT_LE(zero->mapTo(Dialog.DialogPanel, QPoint(0, zero->height())).y(), Dialog.DialogPanel->height());
    EXPECT_EQ(Dialog.InputVojDate->UseDateType(), TUseDateType::Input);
    EXPECT_EQ(Dialog.DatesFrame->YearLabel->text(), "2024");
    for (QChar C : QString("1999"))
        Dialog.DatesFrame->SB[C.digitValue()]->click();
    Dialog.DatesFrame->YearSB->click();
    ClickKey(Qt::Key_Escape);
    EXPECT_EQ(Result, mrCancel);
    EXPECT_EQ(date.Year(), 2024); // the owner's date is untouched
    EXPECT_EQ(Dialog.InputVojDate->UseDateType(), TUseDateType::TrueSun);

    Dialog.ShowFrame(
        QString(), [&](QObject *) { Result = Dialog.ModalResult; }, date);
    for (QChar C : QString("1999"))
        Dialog.DatesFrame->SB[C.digitValue()]->click();
    Dialog.DatesFrame->YearSB->click();
    Dialog.OkButton->click();
    EXPECT_EQ(Result, mrOk);
    EXPECT_EQ(Dialog.InputVojDate->Year(), 1999);
    testpics::Save(&Dialog, QStringLiteral("input-date"));
}
