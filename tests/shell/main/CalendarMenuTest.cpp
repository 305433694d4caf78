// The calendar module's menu: each entry opens its screen (through the
// kinds the layers above register) or its dialog, "今天日期" and a typed
// date move the module's date before the day page opens, and the menu
// stands beside its background in a wide window.
#include "MainFormFixture.h"

#include "shell/dialogs/FrmMessageBox.h"
#include "shell/html/FrmDates.h"
#include "shell/html/FrmInputDate.h"
#include "shell/main/FrmMenuA08.h"
#include "shell/main/VojShellScreens.h"
#include "shell/settings/FrmSysOp.h"

#include "calendar/date/VojDate.h"
#include "charts/calendar/VojDateLayout.h"
#include "shell/html/VojFrameBars.h"
#include "calendar/date/VojDateFunc.h"
#include "controls/style/VojStyleManager.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "shell/main/VojModuleListView.h"
#include "engines/selday/VojSelday.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojClock.h"
#include "foundation/widgets/AppWaitIndicator.h"
#include "support/ContrastWalk.h"
#include "support/DateDialogChecks.h"
#include "support/Pictures.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QTime>
#include <QPushButton>
#include <QLabel>
#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QToolButton>

namespace {

class CalendarMenuTest : public MainFormTest
{
protected:
    TMenuA08Frame *OpenMenu()
    {
        if (!menu) {
            menu = new TMenuA08Frame(form.get());
            menu->Module = 4;
        }
        menu->ShowFrame(QString(), [this](QObject *) { ++closed; });
        QCoreApplication::processEvents();
        return menu;
    }
    QListWidgetItem *Row(int Tag) const
    {
        for (int i = 0; i < menu->MenuListView->count(); ++i)
            if (menu->MenuListView->item(i)->data(Qt::UserRole + 1).toInt() == Tag)
                return menu->MenuListView->item(i);
        return nullptr;
    }
    void Tap(int Tag) { menu->MenuListViewItemClick(Row(Tag)); }
    void LeaveScreen(TModuleScreenKind Kind)
    {
        static_cast<TProbeScreen *>(menu->Screen(Kind))->Leave();
        WaitForRelease();
    }
    TVojDate &Date() const { return *CoreSoft->VojSelday->SeldayDate; }

    TMenuA08Frame *menu = nullptr;
    int closed = 0;
};

TEST_F(CalendarMenuTest, EntriesOpenTheirScreensAndHeadersNothing)
{
    RegisterProbeScreens();
    RegisterShellScreens();
    StartForm();
    OpenMenu();
    ASSERT_EQ(menu->MenuListView->count(), 9);
    testpics::Save(form.get(), QStringLiteral("calendar-menu"));
    using K = TModuleScreenKind;
    const struct
    {
        int Tag;
        K Kind;
        const char *Caption;
    } rows[] = {
        {TMenuA08Frame::mnMonth, K::Month, ""},
        {TMenuA08Frame::mnSelday, K::DayPage, ""},
        {TMenuA08Frame::mnFindSelday, K::SeldayFind, ""},
        {TMenuA08Frame::mnSeldayProg, K::ProgList, "解析項目"},
    };
    for (const auto &row : rows) {
        shown.clear();
        Tap(row.Tag);
        ASSERT_EQ(shown.size(), 1u) << row.Tag;
        EXPECT_EQ(shown[0].Kind, row.Kind) << row.Tag;
        EXPECT_EQ(shown[0].Args.Module, 4) << row.Tag;
        EXPECT_EQ(shown[0].Args.Caption, QString::fromUtf8(row.Caption)) << row.Tag;
        EXPECT_TRUE(menu->DialogPanel->isHidden()) << "the menu hides under its screen";
        LeaveScreen(row.Kind);
        EXPECT_FALSE(menu->DialogPanel->isHidden()) << row.Tag;
    }
    // The options open the settings screen on the module's own page.
    Tap(TMenuA08Frame::mnSysOp);
    ASSERT_TRUE(Attached(menu->SysOpFrame.Frame()));
    EXPECT_EQ(menu->SysOpFrame->OpVojSoft, 4);
    menu->SysOpFrame->CancelButtonClick();
    WaitForRelease();
    EXPECT_FALSE(menu->DialogPanel->isHidden());
    // Headers answer nothing and show no busy indicator.
    shown.clear();
    HideWaitIndicator();
    for (int i : {0, 4}) {
        menu->MenuListViewItemClick(menu->MenuListView->item(i));
        EXPECT_TRUE(!GlobalWaitImage || GlobalWaitImage->isHidden()) << i;
    }
    EXPECT_TRUE(shown.empty());
    menu->CancelButtonClick();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(menu->ModalResult, mrCancel);
}

TEST_F(CalendarMenuTest, TodayAndATypedDateMoveTheModulesDateBeforeTheDayPage)
{
    RegisterProbeScreens();
    RegisterShellScreens();
    StartForm();
    OpenMenu();
    Date().SetVojDate(1, 2001, 5, 6, 7, 8, 0, 0);
    shown.clear();
    Tap(TMenuA08Frame::mnToday);
    EXPECT_NEAR(Date().InputDateTime(), GetNowDayNumber(), 0.01);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Kind, TModuleScreenKind::DayPage);
    LeaveScreen(TModuleScreenKind::DayPage);

    // Cancel leaves the date and opens nothing; OK takes the typed date.
    Date().SetVojDate(1, 2001, 5, 6, 7, 8, 0, 0);
    const double before = Date().InputDateTime();
    shown.clear();
    Tap(TMenuA08Frame::mnInputDate);
    ASSERT_TRUE(Attached(menu->InputDateFrame.Frame()));
    EXPECT_EQ(menu->InputDateFrame->CaptionLabel->text(), "輸入日期");
    menu->InputDateFrame->InputVojDate->SetVojDate(1, 2030, 1, 2, 3, 4, 0, 0);
    menu->InputDateFrame->CancelButtonClick();
    WaitForRelease();
    EXPECT_NEAR(Date().InputDateTime(), before, 1e-9);
    EXPECT_TRUE(shown.empty());
    Tap(TMenuA08Frame::mnInputDate);
    TInputDateFrame *input = menu->InputDateFrame.Frame();
    input->InputVojDate->SetVojDate(1, 2030, 1, 2, 3, 4, 0, 0);
    input->DatesFrame->OpToForm();
    input->OkButtonClick();
    EXPECT_EQ(QList<int>({Date().Year(), Date().Month(), Date().Day()}), QList<int>({2030, 1, 2}));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Kind, TModuleScreenKind::DayPage);
}

// The menu's 輸入日期 opens the date dialog on the settings' calendar type
// and year rows and the module's hour list; a lunar date typed there becomes
// the module's date.
TEST_F(CalendarMenuTest, TheDateDialogTakesALunarDate)
{
    RegisterProbeScreens();
    RegisterShellScreens();
    StartForm();
    CoreSoft->NowVojSoft = 4; // as opening the calendar module sets it
    OpenMenu();
    datedialog::PrepareSettings(Date());
    Tap(TMenuA08Frame::mnInputDate);
    TInputDateFrame *input = menu->InputDateFrame.Frame();
    ASSERT_TRUE(Attached(input));
    datedialog::TypeLunarDate(*input, form.get(), QStringLiteral("date-dialog-calendar-menu"), messages);
    input->OkButton->click();
    datedialog::ExpectTypedDate(Date());
}

TEST_F(CalendarMenuTest, AKindNotYetThereAnswersNotOpenAndAWideWindowShowsTheBackground)
{
    ClearModuleScreens();
    RegisterShellScreens();
    StartForm({}, {900, 500});
    OpenMenu();
    Tap(TMenuA08Frame::mnSelday);
    ASSERT_TRUE(Attached(menu->MessageBoxFrame.Frame()));
    EXPECT_EQ(menu->MessageBoxFrame->CaptionLabel->text(), Translate("NoOpen"));
    menu->MessageBoxFrame->OkButton->click();
    WaitForRelease();
    EXPECT_NEAR(menu->MenuListView->width(), 0.3 * menu->width(), 1.0);
    EXPECT_TRUE(menu->BackImage->isVisible());
    EXPECT_TRUE(menu->VojDateLayout->isVisible());
    EXPECT_GE(menu->MenuListView->mapTo(menu, QPoint()).y(), menu->TopToolBar->height());
    testpics::Save(form.get(), QStringLiteral("calendar-menu-wide"));
    form->resize(400, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(menu->MenuListView->width(), menu->MainLayout->width());
    EXPECT_FALSE(menu->BackImage->isVisible());
    EXPECT_GE(menu->MenuListView->mapTo(menu, QPoint()).y(),
              menu->VojDateLayout->mapTo(menu, QPoint()).y() + menu->VojDateLayout->height())
        << "the list starts under the date header";
}

TEST_F(CalendarMenuTest, TheMenuReadsInBothStylesAndLanguages)
{
    // The light style paints the list red: its rows and headers read on it.
    const VojClock::TFixedNow fixed(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
    RegisterShellScreens();
    StartForm();
    QStringList faint;
    contrastwalk::ForEachStyleAndLanguage([&](const QString &Tag) {
        if (menu) {
            // Closed, and released with the form: each style builds its own.
            menu->CancelButtonClick();
            WaitForRelease();
            menu = nullptr;
        }
        OpenMenu();
        menu->MenuListView->setCurrentRow(1);
        // The rows hold their words alone: the quarters of a row, measured
        // for what a list's own painting adds, would take a header's edge
        // line for words.
        for (const QString &line : contrastwalk::Faint(menu))
            if (!line.contains(QStringLiteral(" part ")))
                faint << Tag + QStringLiteral(": ") + line;
        testpics::Save(form.get(), QStringLiteral("calendar-menu-") + Tag);
    });
    EXPECT_TRUE(faint.isEmpty()) << faint.join(QLatin1Char('\n')).toStdString();
}

// The entries' pictures are dark marks on a clear ground: on the dark
// style's list they must be lightened as far as a picture needs (3:1), as
// the pop-up menu's mark is, or they cannot be seen.
TEST_F(CalendarMenuTest, TheEntriesPicturesStandOutFromTheListInBothStyles)
{
    RegisterShellScreens();
    StartForm([](TMainForm &Form) { CoreSoft->SysOp->SoftAgree[0] = Form.TodayDayNumber(); });
    for (const QString &style : contrastwalk::DeliveredStyles) {
        SCOPED_TRACE(style.toStdString());
        const contrastwalk::TDeliveredStyle delivered(style);
        ASSERT_TRUE(delivered.Loaded);
        // Date selection through its records: the module's own menu.
        form->SoftListView->TapRow(RowOf(4), false);
        auto *shown = qobject_cast<TMenuA08Frame *>(form->ModuleScreenFrame(TModuleScreenKind::MenuA08));
        ASSERT_TRUE(shown && Attached(shown));
        // The ground as the list paints it, right of an entry's words.
        QCoreApplication::processEvents(); // the style's list colours reach the list
        const QImage shot = shown->MenuListView->viewport()->grab().toImage();
        int entries = 0;
        for (int i = 0; i < shown->MenuListView->count(); ++i) {
            const QListWidgetItem *item = shown->MenuListView->item(i);
            if (item->data(Qt::UserRole + 1).toInt() < 0)
                continue;
            ++entries;
            const QRect rect = shown->MenuListView->visualItemRect(item);
            const QColor ground = shot.pixelColor(rect.right() - 3, rect.center().y());
            const QImage picture = item->icon().pixmap(48, 48).toImage().convertToFormat(QImage::Format_ARGB32);
            ASSERT_FALSE(picture.isNull()) << item->text().toStdString();
            // The mark's ink: its most opaque pixel.
            QRgb ink = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (qAlpha(picture.pixel(x, y)) > qAlpha(ink))
                        ink = picture.pixel(x, y);
            EXPECT_GE(ContrastRatio(QColor::fromRgb(ink), ground), 3.0)
                << item->text().toStdString() << " " << QColor::fromRgb(ink).name().toStdString() << " on "
                << ground.name().toStdString();
        }
        EXPECT_EQ(entries, 7);
        testpics::Save(form.get(), QStringLiteral("calendar-menu-marks-") + style);
        shown->CancelButtonClick();
        WaitForRelease();
    }
}

} // namespace
