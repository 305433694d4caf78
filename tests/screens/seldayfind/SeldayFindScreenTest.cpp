// The auspicious-date search screen in the personal screens' test world: the
// conditions it hands a run, the run on its worker (the shared engine left as
// it was), the result rows, stop, copy, a tapped row opening the embedded day
// page beside the results or under the drawer, the introduction over the
// people tab and the compass as seat entry.
#include "screens/personal/PersonalFixture.h"
#include "screens/chart/VojSearchTexts.h"
#include "support/ContrastWalk.h"
#include "support/TextFit.h"
#include "support/EnglishForms.h"

#include "screens/house/FrmCompass.h"
#include "screens/selday/FrmSelday.h"
#include "screens/selday/FrmSeldayFind.h"
#include "screens/selday/VojSeldayFindRegistry.h"
#include "screens/selday/VojSeldayFindRun.h"
#include "screens/selday/VojSeldayPage.h"

#include "shell/dialogs/FrmMenu.h"
#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmProgress.h"
#include "shell/html/VojFrameBars.h"
#include "shell/main/VojModuleScreens.h"

#include "calendar/date/VojDate.h"
#include "charts/calendar/VojDateLayout.h"
#include "calendar/date/VojDateFunc.h"
#include "engines/selday/VojSelday.h"
#include "core/settings/VojSysOp.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "support/Pictures.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>

namespace {

class SeldayFindScreenTest : public PersonalTest
{
protected:
    void TearDown() override
    {
        ClearModuleScreens();
        PersonalTest::TearDown();
    }
    static void Tick(QListWidget *List, const std::function<bool(QListWidgetItem *)> &Which)
    {
        for (int i = 0; i < List->count(); ++i)
            if (Which(List->item(i)))
                List->item(i)->setCheckState(Qt::Checked);
    }
    static void TickActivity(TSeldayFindFrame &F, int n)
    {
        Tick(F.SelUseListView, [n](QListWidgetItem *I) {
            return (I->flags() & Qt::ItemIsUserCheckable) && I->data(Qt::UserRole).toInt() == n;
        });
    }
    static void TickYear(TSeldayFindFrame &F, int Year)
    {
        F.YearListView->item(Year - 1800)->setCheckState(Qt::Checked);
    }
    static bool WaitRun(TSeldayFindFrame &F)
    {
        return QTest::qWaitFor([&] { return !F.Run->Running() && F.DateListView->isVisible(); }, 60000);
    }
    // The frame and the form it shows on, W x H.
    void Size(TSeldayFindFrame &F, int W, int H)
    {
        form->resize(W, H);
        F.setGeometry(0, 0, W, H);
        QCoreApplication::processEvents();
    }
    // A month's search for 祭祀 and a person born 1980, in test mode.
    static void RunWithPerson(TSeldayFindFrame &F)
    {
        F.StartDate->SetVojDate(1, 2026, 2, 1, 0, 0, 0, 0);
        F.EndDate->SetVojDate(1, 2026, 3, 1, 0, 0, 0, 0);
        TickActivity(F, 2);
        TickYear(F, 1980);
        F.TestChk->setChecked(true);
        F.FindButtonClick();
    }
    static QListWidgetItem *FirstHourRow(TSeldayFindFrame &F)
    {
        for (int i = 0; i < F.DateListView->count(); ++i)
            if (F.DateListView->item(i)->data(TSeldayFindFrame::RowHourRole).toBool())
                return F.DateListView->item(i);
        return nullptr;
    }
    static QString Verification(QListWidgetItem *Row)
    {
        return SeldayTestBlock(Row->data(TSeldayFindFrame::RowTestRole).toString(), SeldayCurrentPageStyle());
    }
    static QWidget *Shade(TSeldayFindFrame &F) { return F.findChild<QWidget *>(QStringLiteral("SeldayFindShade")); }
};

TEST_F(SeldayFindScreenTest, ListsSummariesAndTheSnapshot)
{
    soft->SysOp->LastMultiDocShow = 0; // the people part, not the introduction
    TSeldayFindFrame frame(form.get());
    frame.ShowFrame(QString(), [](QObject *) {});
    // Eight group headers above the 154 activities, seven weekdays ticked, 401 years.
    EXPECT_EQ(frame.SelUseListView->count(), 154 + 8);
    EXPECT_EQ(frame.SelUseListView->item(0)->flags() & Qt::ItemIsUserCheckable, 0);
    EXPECT_EQ(frame.SelUseListView->item(2)->data(Qt::UserRole).toInt(), 1);
    EXPECT_EQ(frame.SelUseListView->item(3)->flags() & Qt::ItemIsUserCheckable, 0); // 祭祀篇 after 1
    EXPECT_EQ(frame.SelUseListView->item(3)->text(), Term::SelUseGroup.value(1));
    EXPECT_EQ(frame.WeekListView->count(), 7);
    EXPECT_EQ(frame.YearListView->count(), 401);
    EXPECT_EQ(frame.YearListView->item(180)->text(), QStringLiteral("1980 庚申 年"));

    // Nothing ticked: no run, the message instead.
    frame.FindButtonClick();
    EXPECT_FALSE(frame.ResultsMode());
    ASSERT_TRUE(frame.MessageBoxFrame);
    EXPECT_TRUE(frame.MessageBoxFrame->IsAttached());

    TickActivity(frame, 52); // 嫁娶
    TickActivity(frame, 2);  // 祭祀
    TickYear(frame, 1980);
    TickYear(frame, 1985);
    EXPECT_EQ(frame.SelUseNo, (std::vector<int>{2, 52}));
    EXPECT_TRUE(frame.SelMemo->toPlainText().startsWith(QStringLiteral("已選用事:祭祀.嫁娶.")));
    EXPECT_EQ(frame.SeldayTabControl->tabText(0), QStringLiteral("用事 (2)"));
    EXPECT_EQ(frame.UserYear, (std::vector<int>{1980, 1985}));
    EXPECT_TRUE(frame.MultiMemo->toPlainText().startsWith(QStringLiteral("已選（2 人）：\n1980 庚申 年")));
    frame.SetSeat(400, true);
    frame.AndOrRB1->setChecked(true);
    frame.WeekListView->item(0)->setCheckState(Qt::Unchecked);
    const TSeldayFindConditions c = frame.Conditions();
    EXPECT_FALSE(c.AndAll);
    EXPECT_EQ(c.HouseSeat4, 0); // 400° is in the north quarter
    EXPECT_DOUBLE_EQ(frame.SeatAngle, 400);
    EXPECT_FALSE(c.Weekdays[0]);
    EXPECT_EQ(c.UserFG, (std::vector<int>{SeldayFind::YearFG(1980), SeldayFind::YearFG(1985)}));
    EXPECT_EQ(c.LastDay - c.FirstDay, 30);
    frame.SetSeat(40, false);
    EXPECT_TRUE(frame.AngleChk->text().endsWith(QStringLiteral(" 40.0°")));

    // Range moves: ➕月 starts on the old last day, ➖月 goes back 30 days.
    const double last = std::floor(frame.EndDate->InputDateTime());
    frame.IncMonthButtonClick(true);
    EXPECT_EQ(std::floor(frame.StartDate->InputDateTime()), last);
    EXPECT_EQ(std::floor(frame.EndDate->InputDateTime()), last + 30);
    frame.IncMonthButtonClick(false);
    EXPECT_EQ(std::floor(frame.StartDate->InputDateTime()), last - 30);
    frame.TestChk->setChecked(true);
    testpics::Save(&frame, QStringLiteral("SeldayFindConditions"));
    frame.SeldayTabControl->setCurrentIndex(1);
    testpics::Save(&frame, QStringLiteral("SeldayFindPeople"));
}

TEST_F(SeldayFindScreenTest, TheResultsReadInBothStylesAndLanguages)
{
    QStringList faint;
    contrastwalk::ForEachStyleAndLanguage([&](const QString &Tag) {
        TSeldayFindFrame frame(form.get());
        frame.ShowFrame(QString(), [](QObject *) {});
        Size(frame, 420, 760);
        RunWithPerson(frame);
        ASSERT_TRUE(WaitRun(frame));
        // A chosen result reads on the selection as well; every result's
        // two lines have their room.
        ASSERT_GT(frame.DateListView->count(), 0);
        frame.DateListView->setCurrentRow(0);
        const int line = frame.DateListView->fontMetrics().height() + 2;
        for (int row = 0; row < frame.DateListView->count(); ++row)
            if (const int h = frame.DateListView->visualItemRect(frame.DateListView->item(row)).height();
                !frame.DateListView->item(row)->data(TSeldayFindFrame::RowHourRole).toBool() && h < 2 * line + 4)
                faint << Tag + QStringLiteral(" row %1 cut: %2 high for two lines of %3").arg(row).arg(h).arg(line);
        for (const QString &line : contrastwalk::Faint(&frame))
            faint << Tag + QStringLiteral(": ") + line;
        // Whole as well: "Find" and "Close search" on the bar.
        for (const QString &line : textfit::CutTexts(&frame))
            faint << Tag + QStringLiteral(" cut: ") + line;
        // A day row's date line ends in the weekday in the screen's language.
        const QString day = frame.DateListView->item(0)->data(TSeldayFindFrame::RowYearRole).toString();
        EXPECT_EQ(englishforms::HasHan(day), Tag.endsWith(QLatin1String("-tw"))) << day.toStdString();
        testpics::Save(&frame, QStringLiteral("dateSearch-") + Tag);
    });
    faint.removeDuplicates();
    EXPECT_TRUE(faint.isEmpty()) << englishforms::Lines(faint.mid(0, 60));
}

// "Close search" keeps its red readable on every face its button shows,
// the bar's and the lighter face of a pressed or hovered button alike.
TEST_F(SeldayFindScreenTest, CloseSearchReadsOnTheFacesOfItsButton)
{
    QStringList faint;
    contrastwalk::ForEachStyleAndLanguage([&](const QString &Tag) {
        if (!Tag.endsWith(QLatin1String("-en")))
            return;
        TSeldayFindFrame frame(form.get());
        frame.ShowFrame(QString(), [](QObject *) {});
        Size(frame, 1366, 768);
        RunWithPerson(frame);
        ASSERT_TRUE(WaitRun(frame));
        QToolButton *close = frame.SelUseButton;
        ASSERT_FALSE(close->isHidden());
        for (const bool down : {false, true}) {
            close->setDown(down);
            for (const QString &line : contrastwalk::Faint(&frame))
                if (line.startsWith(QLatin1String("SelUseButton")))
                    faint << Tag + (down ? QStringLiteral(" pressed: ") : QStringLiteral(": ")) + line;
            testpics::Save(&frame, QStringLiteral("dateSearch-close-") + Tag + (down ? "-pressed" : ""));
        }
    });
    EXPECT_TRUE(faint.isEmpty()) << englishforms::Lines(faint);
}

TEST_F(SeldayFindScreenTest, RunOnTheWorkerLeavesTheSharedEngineAndOpensTheDayPage)
{
    TVojDate &shared = *soft->VojSelday->SeldayDate;
    shared.SetUseDateType(TUseDateType::Zone);
    shared.SetVojDate(1, 2021, 3, 4, 5, 6, 0, 0);
    const double moment = shared.InputDateTime();

    TSeldayFindFrame frame(form.get());
    int closes = 0;
    frame.ShowFrame(QString(), [&closes](QObject *) { ++closes; });
    frame.resize(400, 640);
    frame.StartDate->SetVojDate(1, 2026, 3, 1, 0, 0, 0, 0);
    frame.EndDate->SetVojDate(1, 2026, 2, 1, 0, 0, 0, 0); // exchanged before the run
    TickActivity(frame, 2);
    TickYear(frame, 1980);
    frame.TestChk->setChecked(true);
    frame.FindButtonClick();
    ASSERT_TRUE(frame.ResultsMode());
    EXPECT_LT(frame.StartDate->InputDateTime(), frame.EndDate->InputDateTime());
    EXPECT_FALSE(frame.DateRangePanel->isEnabled());
    ASSERT_TRUE(WaitRun(frame));
    EXPECT_TRUE(frame.DateRangePanel->isEnabled());
    ASSERT_GT(frame.DateListView->count(), 2);
    EXPECT_EQ(shared.UseDateType(), TUseDateType::Zone);
    EXPECT_EQ(shared.InputDateTime(), moment);
    EXPECT_TRUE(frame.SelMemo1->toPlainText().startsWith(QStringLiteral("下列驗算內容有凶者勿取：\n")));
    EXPECT_EQ(frame.DateListView->item(0)->data(TSeldayFindFrame::RowTagRole).toInt(), SeldayFind::DayRowTag);
    EXPECT_EQ(
        frame.CopyText().count('\n'), frame.DateListView->count() * 2 - [&] {
            int h = 0;
            for (int i = 0; i < frame.DateListView->count(); ++i)
                h += frame.DateListView->item(i)->data(TSeldayFindFrame::RowHourRole).toBool();
            return h;
        }());
    testpics::Save(&frame, QStringLiteral("SeldayFindResults"));
    frame.DateListShareClick();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), frame.CopyText());

    // A day row with people chosen asks for an hour; no day page yet.
    frame.DateListViewItemClick(frame.DateListView->item(0));
    EXPECT_TRUE(Toasts().contains(QStringLiteral("請選擇日期下方的時辰！")));
    EXPECT_FALSE(frame.SeldayFrame);

    // On this narrow frame the search is a drawer: an hour row closes it
    // and the page is built once it has gone, with the row's check.
    ASSERT_TRUE(frame.DrawerMode());
    EXPECT_TRUE(frame.MultiView1->isVisible());
    QListWidgetItem *hour = frame.DateListView->item(1);
    ASSERT_TRUE(hour->data(TSeldayFindFrame::RowHourRole).toBool());
    frame.DateListViewItemClick(hour);
    ASSERT_TRUE(frame.SeldayFrame);
    EXPECT_FALSE(frame.MultiView1->isVisible());
    EXPECT_EQ(frame.SeldayFrame->parentWidget(), frame.SeldayLayout);
    const double hourMoment = hour->data(TSeldayFindFrame::RowMomentRole).toDouble();
    EXPECT_EQ(shared.InputDateTime(), hourMoment);
    EXPECT_FALSE(frame.SeldayFrame->PageText().contains(QStringLiteral("BackRed.png")));
    QCoreApplication::processEvents();
    ASSERT_FALSE(hour->data(TSeldayFindFrame::RowTestRole).toString().isEmpty());
    EXPECT_TRUE(frame.SeldayFrame->PageText().contains(Verification(hour)));
    EXPECT_FALSE(frame.ToolBar1->isVisible());
    testpics::Save(&frame, QStringLiteral("SeldayFindDrawerClosed"));

    // The page's back button is the search button now: it opens the drawer.
    ASSERT_EQ(frame.MasterButton(), frame.SeldayFrame->CancelButton);
    EXPECT_TRUE(frame.SeldayFrame->CancelButton->isVisible());
    frame.SeldayFrame->CancelButton->click();
    EXPECT_TRUE(frame.MultiView1->isVisible());
    EXPECT_EQ(closes, 0);

    // A day row on the open page asks there for an hour as well.
    frame.DateListViewItemClick(frame.DateListView->item(0));
    EXPECT_TRUE(frame.SeldayFrame->PageText().contains(QStringLiteral("<body background=")));
    EXPECT_TRUE(frame.SeldayFrame->PageText().contains(QStringLiteral("請選擇日期下方的時辰！")));
    EXPECT_FALSE(frame.SeldayFrame->PageText().contains(QStringLiteral("吉神")));

    // Closing the drawer by the dimmed page builds the page again with the
    // tapped row's check; once the page moved to another day, without it.
    ASSERT_TRUE(Shade(frame) && Shade(frame)->isVisible());
    QTest::mouseClick(Shade(frame), Qt::LeftButton, {}, QPoint(Shade(frame)->width() - 5, 100));
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame.MultiView1->isVisible());
    EXPECT_TRUE(frame.SeldayFrame->PageText().contains(Verification(hour)));
    frame.SeldayFrame->IncDayButton->click();
    EXPECT_FALSE(frame.SeldayFrame->PageText().contains(QStringLiteral("驗算：")));
    frame.ShowMaster();
    frame.HideMaster();
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame.SeldayFrame->PageText().contains(QStringLiteral("驗算：")));

    // Back leaves the results for the conditions; back again closes the
    // screen, hiding the day page until the next tap.
    frame.ShowMaster();
    frame.CancelButtonClick();
    EXPECT_FALSE(frame.ResultsMode());
    EXPECT_TRUE(frame.SeldayTabControl->isVisible());
    frame.CancelButtonClick();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(frame.SeldayFrame->isVisibleTo(&frame));
    EXPECT_TRUE(frame.ToolBar1->isVisibleTo(&frame));
    EXPECT_EQ(frame.MasterButton(), frame.FindButton1);
}

TEST_F(SeldayFindScreenTest, OnAWideFrameTheResultsStayBesideTheDayPage)
{
    TSeldayFindFrame frame(form.get());
    frame.ShowFrame(QString(), [](QObject *) {});
    Size(frame, 1400, 900);
    EXPECT_FALSE(frame.DrawerMode());
    EXPECT_FALSE(frame.FindButton1->isVisible()); // a docked panel has no master button
    RunWithPerson(frame);
    ASSERT_TRUE(WaitRun(frame));
    QListWidgetItem *hour = FirstHourRow(frame);
    ASSERT_NE(hour, nullptr);
    frame.DateListViewItemClick(hour);
    ASSERT_TRUE(frame.SeldayFrame);
    // Built at once, the panel left open beside it.
    EXPECT_TRUE(frame.SeldayFrame->PageText().contains(Verification(hour)));
    EXPECT_TRUE(frame.MultiView1->isVisible());
    EXPECT_EQ(frame.MultiView1->geometry(), QRect(0, 0, TSeldayFindFrame::MultiViewWidth, 900));
    EXPECT_EQ(frame.SeldayLayout->geometry(),
              QRect(TSeldayFindFrame::MultiViewWidth, 0, 1400 - TSeldayFindFrame::MultiViewWidth, 900));
    EXPECT_FALSE(frame.SeldayFrame->CancelButton->isVisible());
    // The page is wider than tall: its date panel fills its band.
    EXPECT_FALSE(frame.SeldayFrame->VojDateLayout->Ratio());
    EXPECT_EQ(frame.SeldayFrame->VojDateLayout->height(), frame.SeldayFrame->DateHost->height());
    testpics::Save(&frame, QStringLiteral("SeldayFind1400x900"));

    Size(frame, 1024, 768);
    EXPECT_FALSE(frame.DrawerMode());
    EXPECT_EQ(frame.SeldayLayout->width(), 1024 - TSeldayFindFrame::MultiViewWidth);
    testpics::Save(&frame, QStringLiteral("SeldayFind1024x768"));

    // Narrowed below twice the panel's width it becomes a drawer, opened.
    Size(frame, 700, 768);
    EXPECT_TRUE(frame.DrawerMode());
    EXPECT_TRUE(frame.MultiView1->isVisible());
    EXPECT_TRUE(frame.SeldayFrame->CancelButton->isVisible());
    testpics::Save(&frame, QStringLiteral("SeldayFindDrawerOpen"));
}

TEST_F(SeldayFindScreenTest, TheIntroductionCoversThePeopleTabUntilAgreed)
{
    soft->SysOp->LastMultiDocShow = 1;
    TSeldayFindFrame frame(form.get());
    frame.ShowFrame(QString(), [](QObject *) {});
    EXPECT_TRUE(frame.MultiDocLayout->isVisibleTo(frame.MultiTab));
    EXPECT_TRUE(frame.HtPanel1->document()->isEmpty());
    frame.SeldayTabControl->setCurrentIndex(1);
    EXPECT_TRUE(frame.HtPanel1->toPlainText().contains(Translate(QStringLiteral("SelMultiDoc2"))));
    EXPECT_TRUE(frame.MultiDocLayout->isVisible());
    testpics::Save(&frame, QStringLiteral("SeldayFindIntroduction"));

    frame.MultiStartButton->click();
    EXPECT_FALSE(frame.MultiDocLayout->isVisible());
    EXPECT_TRUE(frame.YearListView->isVisible());
    // Agreed for good: kept in the settings file and at the next showing.
    soft->SysOp->LastMultiDocShow = 1;
    soft->SysOp->OpLoad(false);
    EXPECT_EQ(soft->SysOp->LastMultiDocShow, 0);
    frame.ShowFrame(QString(), [](QObject *) {});
    EXPECT_FALSE(frame.MultiDocLayout->isVisible());
}

// The agreement to the introduction goes to the settings file; when that
// cannot be written the screen says so, naming the file, and the people tab
// stays open for this run.
TEST_F(SeldayFindScreenTest, AnAgreementToTheIntroductionThatCannotBeSavedIsTold)
{
    soft->SysOp->LastMultiDocShow = 1;
    RegisterSeldayFindScreen();
    const TModuleScreenEntry *entry = FindModuleScreen(TModuleScreenKind::SeldayFind);
    ASSERT_NE(entry, nullptr);
    std::unique_ptr<TVojFrame> opened(entry->Create(form.get()));
    auto *frame = static_cast<TSeldayFindFrame *>(opened.get());
    entry->Show(frame, {QString(), 4, 0}, [](QObject *) {});
    frame->SeldayTabControl->setCurrentIndex(1);
    ASSERT_TRUE(frame->MultiDocLayout->isVisible());
    const QString settings = TSysOp::SysOpSectPathFile(soft->SysOp->MpOpSectSrn);
    QFile::remove(settings);
    ASSERT_TRUE(QDir().mkpath(settings));
    frame->MultiStartButton->click();
    EXPECT_FALSE(frame->MultiDocLayout->isVisible());
    EXPECT_EQ(soft->SysOp->LastMultiDocShow, 0);
    EXPECT_EQ(SaveFailureToasts(settings), 1) << Toasts().join(u'|').toStdString();
    ASSERT_TRUE(QDir(settings).removeRecursively());
}

TEST_F(SeldayFindScreenTest, TheCompassEntryOfTheSeatMenuSetsTheSeat)
{
    soft->SysOp->LastMultiDocShow = 0;
    TSeldayFindFrame frame(form.get());
    frame.ShowFrame(QString(), [](QObject *) {});
    frame.SeldayTabControl->setCurrentIndex(1);
    frame.AngleSBClick();
    ASSERT_TRUE(frame.MenuFrame);
    EXPECT_EQ(frame.MenuFrame->MenuCount, 5);
    testpics::Save(frame.window(), QStringLiteral("SeldayFindSeatMenu"));
    frame.MenuFrame->MenuListViewItemClickEx(4, false);
    ASSERT_TRUE(frame.CompassFrame);
    EXPECT_TRUE(frame.CompassFrame->IsAttached());
    EXPECT_FALSE(frame.DialogPanel->isVisible()); // the compass alone shows

    frame.CompassFrame->TypedAngle(false, QStringLiteral("123.5"));
    frame.CompassFrame->OkButton->click();
    EXPECT_TRUE(frame.DialogPanel->isVisible());
    EXPECT_DOUBLE_EQ(frame.SeatAngle, 123.5);
    EXPECT_TRUE(frame.AngleChk->isChecked());
    EXPECT_TRUE(frame.AngleChk->text().endsWith(QStringLiteral(" 123.5°")));

    // Cancel keeps the seat.
    frame.SeatMenuClose(4);
    frame.CompassFrame->TypedAngle(false, QStringLiteral("200"));
    frame.CompassFrame->CancelButton->click();
    EXPECT_TRUE(frame.DialogPanel->isVisible());
    EXPECT_DOUBLE_EQ(frame.SeatAngle, 123.5);
}

TEST_F(SeldayFindScreenTest, TheSeatListsOpenOverTheSeatButtonAndGoWithTheirDropDown)
{
    soft->SysOp->LastMultiDocShow = 0;
    TSeldayFindFrame frame(form.get());
    frame.ShowFrame(QString(), [](QObject *) {});
    frame.SeldayTabControl->setCurrentIndex(1);
    const QRect button = frame.AngleSB->geometry();
    const QRect chk = frame.NoSueyPohChk->geometry();
    frame.SeatMenuClose(1); // the 24 mountains
    EXPECT_FALSE(frame.SeatCB->isHidden());
    EXPECT_EQ(frame.SeatCB->geometry(), button);
    EXPECT_EQ(frame.SeatCB->count(), 24);
    testpics::Save(frame.window(), QStringLiteral("SeldayFindSeatList"));
    // Leaving the list without a choice leaves the seat and the page as
    // they were.
    frame.SeatCB->hidePopup();
    EXPECT_TRUE(frame.SeatCB->isHidden());
    EXPECT_EQ(frame.NoSueyPohChk->geometry(), chk);
    EXPECT_FALSE(frame.AngleChk->isChecked());
    // A mountain chosen: its centre is the seat.
    frame.SeatMenuClose(1);
    frame.SeatCB->activated(1); // 子
    EXPECT_TRUE(frame.SeatCB->isHidden());
    EXPECT_DOUBLE_EQ(frame.SeatAngle, 0);
    EXPECT_TRUE(frame.AngleChk->isChecked());
}

TEST_F(SeldayFindScreenTest, StopBeforeAnyHitShowsNotFound)
{
    TSeldayFindFrame frame(form.get());
    frame.ShowFrame(QString(), [](QObject *) {});
    frame.StartDate->SetVojDate(1, 1900, 1, 1, 0, 0, 0, 0);
    frame.EndDate->SetVojDate(1, 2199, 1, 1, 0, 0, 0, 0);
    // No day suits all activities at once, so a run finds nothing; three
    // centuries would take long, the stop ends it.
    Tick(frame.SelUseListView, [](QListWidgetItem *I) { return bool(I->flags() & Qt::ItemIsUserCheckable); });
    frame.FindButtonClick();
    ASSERT_TRUE(frame.ProgressFrame);
    EXPECT_TRUE(frame.ProgressFrame->IsAttached());
    frame.ProgressFrame->OkButtonClick(); // stop at once
    ASSERT_TRUE(WaitRun(frame));
    EXPECT_EQ(frame.DateListView->count(), 0);
    ASSERT_TRUE(frame.MessageBoxFrame);
    EXPECT_TRUE(frame.MessageBoxFrame->CaptionLabel->text().startsWith(QStringLiteral("找不到符合的日期！")));
}

// The result rows of a search opened as the date-selection module opens it,
// in each language: in English the date, the weekday, the lunar date with
// its leap and after-term marks and the hour rows' word in English, the
// pillars as the chart writes them; in Chinese as the almanac writes it.
TEST_F(SeldayFindScreenTest, TheRowsReadInTheScreensLanguageAroundThePillars)
{
    RegisterSeldayFindScreen();
    const TModuleScreenEntry *entry = FindModuleScreen(TModuleScreenKind::SeldayFind);
    ASSERT_TRUE(entry);
    const struct
    {
        bool English;
        const char *Lunar, *AfterTerm, *HourEnd;
    } cases[] = {
        {false, "農", "（節後） (", "時"},
        {true, "Lunar ", " (after the term) (", " hour"},
    };
    // What a row may hold in Chinese in English: the pillars.
    const QRegularExpression pillars(QStringLiteral("[甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉戌亥]"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.English ? "en" : "tw");
        std::unique_ptr<englishforms::TEnglishScope> scope;
        if (c.English) {
            scope = std::make_unique<englishforms::TEnglishScope>();
            GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
        }
        soft->SysOp->LangID = c.English ? LangEN : LangTW;
        soft->SysOp->LastMultiDocShow = 0;
        std::unique_ptr<TVojFrame> shown(entry->Create(form.get()));
        entry->Show(shown.get(), {QString(), 4, 0}, [](QObject *) {});
        auto &frame = *static_cast<TSeldayFindFrame *>(shown.get());
        Size(frame, 420, 760);
        // Five days round the sectional term 小寒 (5 January 2027), every
        // activity, any of them, one person, in test mode: day rows, a
        // second row after the term, and hour rows.
        frame.StartDate->SetVojDate(1, 2027, 1, 3, 0, 0, 0, 0);
        frame.EndDate->SetVojDate(1, 2027, 1, 7, 0, 0, 0, 0);
        frame.AndOrRB1->setChecked(true);
        Tick(frame.SelUseListView, [](QListWidgetItem *I) { return bool(I->flags() & Qt::ItemIsUserCheckable); });
        TickYear(frame, 1980);
        frame.TestChk->setChecked(true);
        frame.FindButtonClick();
        ASSERT_TRUE(WaitRun(frame));
        ASSERT_GT(frame.DateListView->count(), 5);
        QStringList mixed;
        int afterTerm = 0, hours = 0;
        QListWidgetItem *termRow = nullptr;
        for (int i = 0; i < frame.DateListView->count(); ++i) {
            const QListWidgetItem *row = frame.DateListView->item(i);
            const QString year = row->data(TSeldayFindFrame::RowYearRole).toString();
            const QString lunar = row->data(TSeldayFindFrame::RowYear_Role).toString();
            if (row->data(TSeldayFindFrame::RowHourRole).toBool()) {
                ++hours;
                EXPECT_TRUE(lunar.endsWith(QString::fromUtf8(c.HourEnd))) << lunar.toStdString();
            } else {
                EXPECT_TRUE(lunar.startsWith(QString::fromUtf8(c.Lunar))) << lunar.toStdString();
                if (lunar.contains(QString::fromUtf8(c.AfterTerm))) {
                    ++afterTerm;
                    termRow = frame.DateListView->item(i);
                }
            }
            if (c.English)
                for (const QString &text : {year, QString(lunar).remove(pillars)})
                    if (englishforms::HasHan(text))
                        mixed << text;
        }
        EXPECT_EQ(afterTerm, 1);
        EXPECT_GT(hours, 0);
        EXPECT_TRUE(mixed.isEmpty()) << englishforms::Lines(mixed);
        // The day before the term's second row, and that row.
        if (termRow)
            frame.DateListView->scrollToItem(
                frame.DateListView->item(std::max(0, frame.DateListView->row(termRow) - 8)),
                QAbstractItemView::PositionAtTop);
        testpics::Save(&frame, QStringLiteral("date-search-rows-") + (c.English ? "en" : "tw"));
        frame.CancelButtonClick();
        frame.CancelButtonClick();
        WaitForRelease();
    }
    soft->SysOp->LangID = LangTW;
}

// Stopped part-way, the search says atop its summary the last day it
// searched whole, which no listed row passes; the next run over a new
// range, run whole, drops the line.
TEST_F(SeldayFindScreenTest, AStoppedSearchSaysWhereItStopped)
{
    TSeldayFindFrame frame(form.get());
    frame.ShowFrame(QString(), [](QObject *) {});
    frame.StartDate->SetVojDate(1, 2026, 1, 1, 0, 0, 0, 0);
    frame.EndDate->SetVojDate(1, 2276, 1, 1, 0, 0, 0, 0);
    const double first = std::floor(frame.StartDate->InputDateTime());
    TickActivity(frame, 2);
    frame.FindButtonClick();
    ASSERT_TRUE(frame.ProgressFrame);
    TProgressFrame *progress = frame.ProgressFrame.Frame();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return progress->ProgressBar->value() > progress->ProgressBar->minimum(); }, 60000));
    const QString summary = frame.SelMemo1->toPlainText();
    progress->OkButtonClick();
    ASSERT_TRUE(WaitRun(frame));
    const QString line = frame.SelMemo1->toPlainText().section(QLatin1Char('\n'), 0, 0);
    auto dateText = [](double Day) {
        TWord y, m, d;
        DecodeDayNumber(Day, y, m, d);
        return QLocale().toString(QDate(y, m, d), QLocale::ShortFormat);
    };
    double reached = first - 2;
    for (double d = first - 1; d < first + 91500 && reached < first - 1; ++d)
        if (line == SearchStoppedText(dateText(d)))
            reached = d;
    ASSERT_GE(reached, first + 99) << line.toStdString() << " from " << dateText(first).toStdString();
    EXPECT_EQ(frame.SelMemo1->toPlainText(), line + QLatin1Char('\n') + summary);
    ASSERT_GT(frame.DateListView->count(), 0);
    for (int i = 0; i < frame.DateListView->count(); ++i)
        EXPECT_LE(std::floor(frame.DateListView->item(i)->data(TSeldayFindFrame::RowMomentRole).toDouble()),
                  reached + 1)
            << i;

    frame.IncMonthButtonClick(false); // the 30 days before the start
    ASSERT_TRUE(WaitRun(frame));
    EXPECT_EQ(frame.SelMemo1->toPlainText(), summary);
}

} // namespace
