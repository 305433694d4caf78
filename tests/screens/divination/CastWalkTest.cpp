// A new user's round through the six cast modules on the real main form
// with the program's own screens: each module opened from the module list,
// the cast date stepped, a view chosen from the screen menu, the cast stored
// under a person and opened again from that person's chart records.
#include "screens/divination/FrmEditDivin.h"
#include "screens/divination/FrmEditSSS.h"
#include "screens/divination/FrmMpDivin.h"
#include "screens/personal/FrmMpFate.h"
#include "screens/chart/VojRemindOverlay.h"
#include "screens/chart/VojCastPicker.h"
#include "screens/divination/VojDivinModules.h"
#include "screens/personal/ProgramScreens.h"
#include "app/VojScreensRegistry.h"
#include "screens/records/FrmBirDB.h"
#include "screens/records/FrmBirsDB.h"
#include "screens/selday/FrmMonth.h"

#include "shell/dialogs/FrmMenu.h"
#include "shell/html/FrmDates.h"
#include "shell/frames/VojFrameManager.h"
#include "shell/main/FrmAgree.h"
#include "shell/main/VojMainForm.h"
#include "shell/main/VojModuleListView.h"
#include "shell/main/VojModuleScreens.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "calendar/stems/VojFateFunc.h"
#include "charts/divin/VojMpDivin.h"
#include "calendar/zone/VojTimeZone.h"
#include "controls/style/VojImageDM.h"
#include "core/db/VojDB.h"
#include "core/db/VojDBSoft.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/divin/VojMyDivin.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojClock.h"
#include "foundation/xml/VojXML.h"
#include "charts/calendar/VojCalendarMonth.h"
#include "foundation/widgets/VojKeyboard.h"
#include "support/ContrastWalk.h"
#include "support/PictureChecks.h"
#include "support/EnglishForms.h"
#include "support/MainFormStart.h"
#include "support/Pictures.h"
#include "support/TestEnv.h"
#include "support/TextFit.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QInputDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QTest>
#include <QTimeZone>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

using K = TModuleScreenKind;

// One module of the round: the screen menu position of the view chosen,
// how the date is stepped on the screen and which button stores the cast
// (none: the module stores its casts from the chart records).
struct TWalkModule
{
    int Module;
    const char *Name;
    int ViewItem;
    QToolButton *TMpDivinFrame::*Flow; // opens the date callout, or null
    QToolButton *TMpDivinFrame::*Step; // steps the date at once, or null
    QToolButton *TMpDivinFrame::*Save; // null: stored from the chart records
    int CastWay;                       // the cast menu's time item, -1 for none
};

class CastWalkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        programscreens::Start();
        form = programscreens::ShowAgreedForm(QSize(900, 760));
        ASSERT_TRUE(form);
        TMyData person;
        person.NameSrc = QStringLiteral("陳大文");
        person.Sex = 1;
        person.FateDate().SetVojDate(1, 1984, 2, 4, 23, 30, 0, 0);
        personKey = CoreSoft->VojDB->MyDataToDB(person, true, 1);
        ASSERT_GT(personKey, 0);
    }
    void TearDown() override
    {
        form.reset();
        SetCastPersonPicker({});
        programscreens::Stop();
    }

    void Tap(int Module, bool Quick) { ASSERT_TRUE(programscreens::TapModule(*form, Module, Quick)) << Module; }
    // Taps through the first-use guide when it shows.
    static void PassGuide(TMpDivinFrame &Cast)
    {
        for (int i = 0; i < 10 && !Cast.RemindRectangle->isHidden(); ++i)
            Cast.RemindRectangleClick();
        EXPECT_TRUE(Cast.RemindRectangle->isHidden());
    }
    // Chooses position Item of the cast menu (opening it when it is not up)
    // and confirms the record form that follows.
    void CastByMenu(TMpDivinFrame &Cast, int Item)
    {
        if (!(Cast.MenuFrame && Cast.MenuFrame->IsAttached()))
            Cast.GetButton->click();
        ASSERT_TRUE(Cast.MenuFrame && Cast.MenuFrame->IsAttached());
        Cast.MenuFrame->MenuListViewItemClickEx(Item, false);
        ConfirmCastForm();
    }
    void ConfirmCastForm()
    {
        TEditDivinFrame *edit = nullptr;
        ASSERT_TRUE(WaitUntil([&] {
            for (TEditDivinFrame *f : form->findChildren<TEditDivinFrame *>())
                if (FrameShowing(f))
                    edit = f;
            return edit != nullptr;
        }));
        edit->OkButton->click();
        WaitUntil([] { return false; }, 100);
    }
    // The person picker that storing a new cast shows: our person is chosen.
    void PickPerson()
    {
        TBirDBFrame *picker = nullptr;
        ASSERT_TRUE(WaitUntil([&] {
            for (TBirDBFrame *f : form->findChildren<TBirDBFrame *>())
                if (f->OnlySelBir && FrameShowing(f))
                    picker = f;
            return picker != nullptr;
        }));
        ASSERT_TRUE(picker->SelectBirByKey(personKey));
        picker->OpenSelectedBir();
    }
    // Opens the person's chart records of Module from the module list.
    TBirsDBFrame *OpenChartRecords(int Module)
    {
        Tap(Module, false);
        auto *browser = static_cast<TBirDBFrame *>(form->ModuleScreenFrame(K::BirDB));
        if (!FrameShowing(browser) || !browser->SelectBirByKey(personKey))
            return nullptr;
        browser->OpenSelectedBir();
        TBirsDBFrame *records = browser->BirsDBFrame.Frame();
        return FrameShowing(records) ? records : nullptr;
    }
    void LeaveRecords()
    {
        auto *browser = static_cast<TBirDBFrame *>(form->ModuleScreenFrame(K::BirDB));
        if (TBirsDBFrame *records = browser->BirsDBFrame.Frame(); FrameShowing(records))
            records->CancelButtonClick();
        WaitUntil([] { return false; }, 100);
        if (FrameShowing(browser))
            browser->CancelButtonClick();
        WalkWaitForRelease();
    }
    static void WalkWaitForRelease() { QTest::qWait(400); }
    int StoredCount(int Module) const
    {
        TSQLiteQueryPtr query;
        RunSQL(CoreSoft->VojDB->VojBirDB(), query,
               QStringLiteral("SELECT COUNT(*) FROM %1 WHERE iBirKey=:k").arg(ModuleBirsTable(Module)),
               {{QStringLiteral("k"), personKey}});
        return HasQueryRecords(query.get()) ? int(query->AsInteger(0)) : -1;
    }

    std::unique_ptr<TMainForm> form;
    int personKey = -1;
};

TEST_F(CastWalkTest, EachCastModuleFromTheModuleListToThePersonsChartRecordsAndBack)
{
    const TWalkModule modules[] = {
        {2, "qimen", 2, nullptr, &TMpDivinFrame::CMDJIncHourSB, &TMpDivinFrame::CMDJSaveSB, -1},
        {5, "sixline", 0, nullptr, nullptr, nullptr, 2},
        {11, "gold", 0, &TMpDivinFrame::GoldFlowSB, nullptr, &TMpDivinFrame::GoldSaveSB, -1},
        {12, "sixren", 0, &TMpDivinFrame::SixzFlowSB, nullptr, &TMpDivinFrame::SixzSaveSB, -1},
        {15, "plum", 2, nullptr, nullptr, nullptr, 4},
        {16, "xuangua", 1, nullptr, &TMpDivinFrame::CMDJIncHourSB, &TMpDivinFrame::CMDJSaveSB, -1},
    };
    for (const TWalkModule &m : modules) {
        SCOPED_TRACE(m.Name);
        // A quick cast on the present moment.
        Tap(m.Module, true);
        auto *cast = static_cast<TMpDivinFrame *>(form->ModuleScreenFrame(K::MpDivin));
        ASSERT_TRUE(FrameShowing(cast));
        ASSERT_FALSE(CoreSoft->UseBirDB);
        PassGuide(*cast);
        if (m.CastWay >= 0)
            CastByMenu(*cast, m.CastWay);

        // The date one step on, by the toolbar or the date callout.
        TVojDate &date = *ModuleCastDate(*CoreSoft, m.Module);
        const double before = date.DateTime();
        if (m.Step) {
            (cast->*m.Step)->click();
            EXPECT_GT(date.DateTime(), before);
        } else if (m.Flow) {
            (cast->*m.Flow)->click();
            ASSERT_FALSE(cast->FlowBackRectangle->isHidden());
            cast->FlowCalloutRectangle->findChild<QToolButton *>(QStringLiteral("IncDaySB"))->click();
            EXPECT_NEAR(date.DateTime() - before, 1.0, 1e-6);
            QTest::mouseClick(cast->FlowBackRectangle, Qt::LeftButton, {}, QPoint(3, 3));
            EXPECT_TRUE(cast->FlowBackRectangle->isHidden());
        }
        const double stepped = date.DateTime();

        // Another view from the screen menu.
        cast->MpButton->click();
        ASSERT_TRUE(cast->MenuFrame && cast->MenuFrame->IsAttached());
        cast->MenuFrame->MenuListViewItemClickEx(m.ViewItem, false);
        EXPECT_EQ(CoreSoft->SysOp->LastMp[m.Module], m.ViewItem);
        ASSERT_NE(cast->NowMp, nullptr);
        EXPECT_TRUE(cast->HtPanel1->isHidden());
        WaitUntil([] { return false; }, 100);
        testpics::Save(form.get(), QStringLiteral("cast-%1").arg(QLatin1String(m.Name)));

        const QString subject = QStringLiteral("走一遍 %1").arg(m.Module);
        TBirsDBFrame *records = nullptr;
        if (m.Save) {
            // Stored from the screen: the subject line, then the person.
            (cast->*m.Save)->click();
            auto *query = cast->findChild<QInputDialog *>(QStringLiteral("ItemTextQuery"));
            ASSERT_NE(query, nullptr);
            query->setTextValue(subject);
            query->accept();
            PickPerson();
            EXPECT_TRUE(FrameShowing(cast));
            EXPECT_FALSE(cast->DialogPanel->isHidden());
            EXPECT_EQ(StoredCount(m.Module), 1);
            cast->CancelButtonClick();
            WalkWaitForRelease();
            EXPECT_FALSE(form->SoftLayout->isHidden());
            records = OpenChartRecords(m.Module);
            ASSERT_NE(records, nullptr);
        } else {
            // Stored from the person's chart records: the add menu's time cast.
            cast->CancelButtonClick();
            WalkWaitForRelease();
            records = OpenChartRecords(m.Module);
            ASSERT_NE(records, nullptr);
            EXPECT_EQ(records->DBListView->count(), 0);
            records->DBMenuButtonClick();
            ASSERT_TRUE(records->MenuFrame && records->MenuFrame->IsAttached());
            records->MenuFrame->MenuListViewItemClickEx(m.CastWay, false);
            ConfirmCastForm();
            EXPECT_EQ(StoredCount(m.Module), 1);
            // The stored cast opened at once; back to the list.
            auto *opened = static_cast<TMpDivinFrame *>(records->ChartFrame.data());
            ASSERT_TRUE(FrameShowing(opened));
            PassGuide(*opened);
            opened->CancelButtonClick();
            WalkWaitForRelease();
        }

        // Opened again from the person's chart records: the stored cast.
        ASSERT_EQ(records->DBListView->count(), 1);
        records->OpenChartRecord(records->DBListView->item(0));
        auto *stored = static_cast<TMpDivinFrame *>(records->ChartFrame.data());
        ASSERT_TRUE(FrameShowing(stored));
        EXPECT_TRUE(CoreSoft->UseBirDB);
        EXPECT_TRUE(stored->GetButton->isHidden());
        EXPECT_EQ(stored->CMDJSaveSB->text(), Translate(QStringLiteral("BirResave")));
        EXPECT_GT(ModuleCastRecord(*CoreSoft, m.Module)->Key, 0);
        if (m.Save) {
            EXPECT_EQ(ModuleCastRecord(*CoreSoft, m.Module)->ItemText, subject);
            EXPECT_NEAR(ModuleCastDate(*CoreSoft, m.Module)->DateTime(), stepped, 1.0 / 1440);
        }
        EXPECT_NE(stored->NowMp, nullptr);
        testpics::Save(form.get(), QStringLiteral("cast-%1-stored").arg(QLatin1String(m.Name)));
        stored->CancelButtonClick();
        WalkWaitForRelease();
        LeaveRecords();
        EXPECT_FALSE(form->SoftLayout->isHidden());
    }
}

// A quick cast is of the present moment, whatever the engine held before:
// Qi Men a day picked in the month calendar, the others an earlier moment
// (the program's start, an earlier cast).
TEST_F(CastWalkTest, EveryQuickCastStartsAtThePresentMoment)
{
    const QDateTime now(QDate(2031, 11, 2), QTime(23, 45), QTimeZone("America/New_York"));
    VojClock::TFixedNow fixed(now);
    CoreSoft->SysOp->Remind.fill(false);
    // The day picked in the month calendar goes to the Qi Men cast.
    Tap(30, false);
    auto *month = static_cast<TMonthFrame *>(form->ModuleScreenFrame(K::Month));
    ASSERT_TRUE(FrameShowing(month));
    month->VojCalendar1->SetSelectDateTime(EncodeDayNumber(2020, 3, 14));
    month->CancelButtonClick();
    WalkWaitForRelease();
    ASSERT_EQ(int(ModuleCastDate(*CoreSoft, 2)->InputDateTime()), int(EncodeDayNumber(2020, 3, 14)));
    for (const int m : {5, 11, 12, 15, 16})
        ModuleCastDate(*CoreSoft, m)->SetInputDateTime(EncodeDayNumber(1999, 1, 1) + 0.5);
    for (const int m : {2, 5, 11, 12, 15, 16}) {
        SCOPED_TRACE(m);
        Tap(m, true);
        auto *cast = static_cast<TMpDivinFrame *>(form->ModuleScreenFrame(K::MpDivin));
        ASSERT_TRUE(FrameShowing(cast));
        EXPECT_NEAR(ModuleCastDate(*CoreSoft, m)->InputDateTime(), DateTimeToDayNumber(now), 1.0 / 1440);
        cast->CancelButtonClick();
        WalkWaitForRelease();
    }
}

// A new board cast for a stored person, from the person's chart records,
// starts with that person's sex in its form.
TEST_F(CastWalkTest, ANewQiMenCastForAStoredPersonStartsWithThePersonsSex)
{
    CoreSoft->SysOp->Remind.fill(false);
    TMyData woman;
    woman.NameSrc = QStringLiteral("林美玲");
    woman.Sex = 0;
    woman.FateDate().SetVojDate(1, 1990, 7, 1, 8, 0, 0, 0);
    const int womanKey = CoreSoft->VojDB->MyDataToDB(woman, true, 1);
    const std::pair<int, bool> people[] = {{personKey, true}, {womanKey, false}, {personKey, true}};
    const int man = personKey;
    for (const auto &[key, male] : people) {
        SCOPED_TRACE(key);
        personKey = key;
        TBirsDBFrame *records = OpenChartRecords(2);
        ASSERT_NE(records, nullptr);
        records->DBMenuButtonClick();
        ASSERT_TRUE(records->MenuFrame && records->MenuFrame->IsAttached());
        records->MenuFrame->MenuListViewItemClickEx(0, false);
        TEditSSSFrame *edit = nullptr;
        ASSERT_TRUE(WaitUntil([&] {
            for (TEditSSSFrame *f : form->findChildren<TEditSSSFrame *>())
                if (FrameShowing(f))
                    edit = f;
            return edit != nullptr;
        }));
        EXPECT_EQ(edit->SexSB1->isChecked(), male);
        EXPECT_EQ(edit->SexSB0->isChecked(), !male);
        edit->CancelButton->click();
        WalkWaitForRelease();
        LeaveRecords();
    }
    personKey = man;
}

// The main form and two charts on a small screen in both delivered styles:
// the window within the screen's free area, each screen whole inside it,
// for a person to look at.
TEST_F(CastWalkTest, PicturesOnASmallScreenInBothStyles)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QString &style : contrastwalk::DeliveredStyles) {
        SCOPED_TRACE(style.toStdString());
        form.reset();
        WaitUntil([] { return false; }, 50);
        ResetUserFolder();
        const contrastwalk::TDeliveredStyle delivered(style);
        ASSERT_TRUE(delivered.Loaded);
        // The last run's window filled the screen's width: this start fits it
        // with its frame.
        TVojXMLDocument place;
        place.LoadFromString(QStringLiteral("<?xml version=\"1.0\"?><Pos><MainForm Left=\"0\" Top=\"0\" "
                                            "Width=\"%1\" Height=\"600\" WindowState=\"0\"/></Pos>")
                                 .arg(area.width()));
        ASSERT_TRUE(place.SaveToFile(UserFolder() + QStringLiteral("VojSoft.pos")));
        form = std::make_unique<TMainForm>();
        CoreSoft->SysOp->LangID = LangTW;
        CoreSoft->SysOp->SoftAgree.fill(form->TodayDayNumber());
        CoreSoft->SysOp->Remind.fill(false);
        ASSERT_TRUE(ShowMainForm(*form, QSize(800, 600)));
        QTest::qWait(100);
        EXPECT_TRUE(form->isMaximized());
        EXPECT_EQ(form->frameGeometry().width(), area.width());
        const QRect window = form->frameGeometry();
        EXPECT_TRUE(area.contains(window)) << window.x() << "," << window.y() << " " << window.width() << "x"
                                           << window.height() << " in " << area.width() << "x" << area.height();
        testpics::Save(form.get(), QStringLiteral("small-screen-main-%1").arg(style));
        const std::pair<int, K> charts[] = {{1, K::MpFate}, {2, K::MpDivin}};
        for (const auto &[module, kind] : charts) {
            Tap(module, true);
            TVojFrame *screen = form->ModuleScreenFrame(kind);
            ASSERT_TRUE(FrameShowing(screen)) << module;
            WaitUntil([] { return false; }, 200);
            EXPECT_TRUE(form->rect().contains(QRect(screen->mapTo(form.get(), QPoint(0, 0)), screen->size())))
                << module;
            testpics::Save(form.get(), QStringLiteral("small-screen-chart%1-%2").arg(module).arg(style));
            if (kind == K::MpFate)
                static_cast<TMpFateFrame *>(screen)->CancelButtonClick();
            else
                static_cast<TMpDivinFrame *>(screen)->CancelButtonClick();
            WalkWaitForRelease();
            EXPECT_FALSE(FrameShowing(screen)) << module;
        }
    }
}

// The main form and the natal chart of a person past a hundred, as a new
// user meets them at 800x600 and 1366x768 in both styles and languages:
// every text of the main form whole, the chart inside the window, pictures
// for a person to look at.
TEST_F(CastWalkTest, TheMainFormAndANatalChartAtTwoSizesInBothStylesAndLanguages)
{
    const VojClock::TFixedNow fixed(QDateTime(QDate(2026, 12, 25), QTime(15, 43), QTimeZone("Asia/Taipei")));
    const QStringList exempt{QStringLiteral("DateLayout"), QStringLiteral("SoftListView"), QStringLiteral("FoLabel1")};
    QStringList cut;
    for (const QSize size : {QSize(800, 600), QSize(1366, 768)}) {
        contrastwalk::ForEachStyleAndLanguage([&](const QString &Tag) {
            const QString name = QStringLiteral("%1-%2x%3").arg(Tag).arg(size.width()).arg(size.height());
            SCOPED_TRACE(name.toStdString());
            form.reset();
            WaitUntil([] { return false; }, 50);
            ResetUserFolder();
            form = std::make_unique<TMainForm>();
            CoreSoft->SysOp->LangID = Tag.endsWith(QLatin1String("-en")) ? LangEN : LangTW;
            CoreSoft->SysOp->SoftAgree.fill(form->TodayDayNumber());
            CoreSoft->SysOp->Remind.fill(false);
            ASSERT_TRUE(ShowMainForm(*form, size));
            QTest::qWait(100);
            for (const QString &line : textfit::CutTexts(form.get(), exempt))
                cut << name + QStringLiteral(": ") + line;
            // No pictograph (a stray 🐉) among the form's texts, the almanac
            // head's drawn ones included.
            QStringList texts = englishforms::TreeTexts(form.get());
            for (TVojCustomPaint *block : form->findChildren<TVojCustomPaint *>())
                if (block->isVisible())
                    texts << picturecheck::Texts(picturecheck::DrawnTexts(*block));
            for (const QString &text : texts)
                for (const char32_t c : text.toUcs4())
                    if (c >= 0x1F000)
                        cut << name + QStringLiteral(": a pictograph in \"%1\"").arg(text);
            // A person born in 1920: the luck row reaches past a hundred.
            TMyData elder;
            elder.NameSrc = QStringLiteral("林百歲");
            elder.Sex = 1;
            elder.FateDate().SetVojDate(1, 1920, 3, 10, 9, 0, 0, 0);
            personKey = CoreSoft->VojDB->MyDataToDB(elder, true, 1);
            ASSERT_GT(personKey, 0);
            Tap(1, false);
            auto *browser = static_cast<TBirDBFrame *>(form->ModuleScreenFrame(K::BirDB));
            ASSERT_TRUE(FrameShowing(browser));
            ASSERT_TRUE(browser->SelectBirByKey(personKey));
            browser->OpenSelectedBir();
            TMpFateFrame *chart = browser->MpFateFrame.Frame();
            ASSERT_TRUE(FrameShowing(chart));
            WaitUntil([] { return false; }, 200);
            EXPECT_TRUE(form->rect().contains(QRect(chart->mapTo(form.get(), QPoint(0, 0)), chart->size())));
            testpics::Save(form.get(), QStringLiteral("new-user-natal-") + name);
            chart->CancelButtonClick();
            WalkWaitForRelease();
            LeaveRecords();
        });
    }
    EXPECT_TRUE(cut.isEmpty()) << englishforms::Lines(cut);
}

} // namespace

// A time cast made for another hour than the present one, the way a user
// makes it: the hour typed on the time page's keypad. The dialog shows the
// hour set, the chart names the moment its hexagram was made for beside the
// cast date, and the person's list shows that moment whole.
TEST_F(CastWalkTest, ATimeCastForAnotherHourShowsThatMomentInTheDialogTheChartAndTheList)
{
    const VojClock::TFixedNow fixed(QDateTime(QDate(2026, 12, 25), QTime(13, 4), QTimeZone("Asia/Taipei")));
    CoreSoft->SysOp->Remind.fill(false);
    const struct
    {
        int Module;
        int TimeItem; // of the cast menu and of the list's add menu
        const char *Name;
    } casts[] = {{5, 2, "sixline"}, {15, 4, "plum"}};
    const auto openedForm = [&] {
        TEditDivinFrame *edit = nullptr;
        WaitUntil([&] {
            for (TEditDivinFrame *f : form->findChildren<TEditDivinFrame *>())
                if (FrameShowing(f))
                    edit = f;
            return edit != nullptr;
        });
        return edit;
    };
    // Types the hour on the keypad and checks the dialog shows it.
    const auto castForOneOClock = [&](TEditDivinFrame &Edit, const QString &Name) {
        Edit.ItemEdit->setText(QStringLiteral("Hr1"));
        auto *dates = Edit.findChild<TDatesFrame *>();
        ASSERT_TRUE(dates && dates->isVisible());
        // The page starts at the present moment.
        EXPECT_EQ(QStringList({dates->DayLabel->text(), dates->HourLabel->text(), dates->MinuteLabel->text()}),
                  QStringList({QStringLiteral("25"), QStringLiteral("13"), QStringLiteral("4")}));
        dates->SB[1]->click();
        dates->HourSB->click();
        EXPECT_EQ(dates->HourLabel->text(), QStringLiteral("1"));
        EXPECT_EQ(dates->MinuteLabel->text(), QStringLiteral("4"));
        EXPECT_EQ(dates->HourCB->currentIndex(), GetHourCBIndex(1, dates->HourMode));
        testpics::Save(form.get(), Name);
        Edit.OkButton->click();
        WalkWaitForRelease();
    };
    // In the delivered style's font, as a user sees the rows.
    const contrastwalk::TDeliveredStyle delivered(QStringLiteral("Light"));
    for (const bool english : {false, true}) {
        std::optional<englishforms::TEnglishScope> scope;
        // A new start, its screens made in the language of the round.
        form.reset();
        WalkWaitForRelease();
        form = programscreens::ShowAgreedForm(QSize(900, 760));
        ASSERT_TRUE(form);
        CoreSoft->SysOp->Remind.fill(false);
        if (english) {
            scope.emplace();
            GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
            CoreSoft->SysOp->LangID = LangEN;
        }
        for (const auto &c : casts) {
            const QString name = QStringLiteral("%1%2").arg(QLatin1String(c.Name), english ? "-en" : "");
            SCOPED_TRACE(name.toStdString());
            // A quick cast from the module list: the chart.
            Tap(c.Module, true);
            auto *cast = static_cast<TMpDivinFrame *>(form->ModuleScreenFrame(K::MpDivin));
            ASSERT_TRUE(FrameShowing(cast));
            ASSERT_TRUE(cast->MenuFrame && cast->MenuFrame->IsAttached());
            cast->MenuFrame->MenuListViewItemClickEx(c.TimeItem, false);
            TEditDivinFrame *edit = openedForm();
            ASSERT_TRUE(edit);
            castForOneOClock(*edit, QStringLiteral("time-cast-hour1-dialog-") + name);
            const TCustomMyDivin &record = *static_cast<const TCustomMyDivin *>(ModuleCastRecord(*CoreSoft, c.Module));
            ASSERT_EQ(record.GetDivinDate().Hour(), 1);
            ASSERT_EQ(record.DivinDate().Hour(), 13);
            auto *chart = dynamic_cast<TVojMpDivin *>(cast->NowMp);
            ASSERT_TRUE(chart);
            WaitUntil([] { return false; }, 100);
            const QList<picturecheck::TDrawnText> drawn = picturecheck::DrawnTexts(*chart);
            const QString moment = CoreSoft->SysOp->ShowDateYMD1(record.GetDivinDate().DateTime(), true, false);
            EXPECT_TRUE(picturecheck::Shows(drawn, moment)) << moment.toStdString() << " in\n"
                                                            << picturecheck::Lines(picturecheck::Texts(drawn));
            EXPECT_TRUE(picturecheck::Outside(drawn).isEmpty()) << picturecheck::Lines(picturecheck::Outside(drawn));
            testpics::Save(form.get(), QStringLiteral("time-cast-hour1-chart-") + name);
            cast->CancelButtonClick();
            WalkWaitForRelease();

            // Stored from the person's chart records: the list's row.
            TBirsDBFrame *records = OpenChartRecords(c.Module);
            ASSERT_NE(records, nullptr);
            records->DBMenuButtonClick();
            ASSERT_TRUE(records->MenuFrame && records->MenuFrame->IsAttached());
            records->MenuFrame->MenuListViewItemClickEx(c.TimeItem, false);
            edit = openedForm();
            ASSERT_TRUE(edit);
            castForOneOClock(*edit, QStringLiteral("time-cast-hour1-add-") + name);
            if (auto *opened = static_cast<TMpDivinFrame *>(records->ChartFrame.data()); FrameShowing(opened)) {
                PassGuide(*opened);
                opened->CancelButtonClick();
                WalkWaitForRelease();
            }
            ASSERT_GE(records->DBListView->count(), 1);
            QListWidgetItem *row = records->DBListView->item(0);
            const QStringList lines = row->text().split(u'\n');
            ASSERT_EQ(lines.size(), 3) << row->text().toStdString();
            EXPECT_EQ(lines[0], QStringLiteral("Hr1"));
            EXPECT_TRUE(lines[2].endsWith(QStringLiteral(": 25/12/2026(01:04)"))) << lines[2].toStdString();
            // Each line whole in its row.
            const QRect rect = records->DBListView->visualItemRect(row);
            const QFontMetrics metrics(records->DBListView->font());
            const int textLeft = records->DBListView->iconSize().width() + 8;
            constexpr int padding = 2 * 4; // the rows' padding above and below
            EXPECT_GE(rect.height(), lines.size() * metrics.lineSpacing() + padding)
                << rect.height() << " for lines of " << metrics.lineSpacing();
            for (const QString &line : lines)
                EXPECT_LE(metrics.horizontalAdvance(line), rect.width() - textLeft) << line.toStdString();
            testpics::Save(form.get(), QStringLiteral("time-cast-hour1-list-") + name);
            LeaveRecords();
        }
    }
}
