// The auspicious-date search screen in the personal screens' test world: the
// conditions it hands a run, the run on its worker (the shared engine left as
// it was), the result rows, stop, copy, and a tapped row opening the day page.
#include "screens/personal/PersonalFixture.h"

#include "screens/selday/FrmSeldayFind.h"
#include "screens/selday/VojSeldayFindRun.h"

#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmProgress.h"
#include "shell/main/VojModuleScreens.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "engines/selday/VojSelday.h"
#include "foundation/lang/TermTable.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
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
    static void TickYear(TSeldayFindFrame &F, int Year) { F.YearListView->item(Year - 1800)->setCheckState(Qt::Checked); }
    static bool WaitRun(TSeldayFindFrame &F)
    {
        return QTest::qWaitFor([&] { return !F.Run->Running() && F.DateListView->isVisible(); }, 60000);
    }
    static void Picture(QWidget *W, const QString &Name)
    {
        QDir().mkpath(QStringLiteral("/work/pictures/h50"));
        SavePicture(W, QStringLiteral("h50/") + Name);
    }
};

TEST_F(SeldayFindScreenTest, ListsSummariesAndTheSnapshot)
{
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
    Picture(&frame, QStringLiteral("SeldayFindConditions"));
    frame.SeldayTabControl->setCurrentIndex(1);
    Picture(&frame, QStringLiteral("SeldayFindPeople"));
}

TEST_F(SeldayFindScreenTest, RunOnTheWorkerLeavesTheSharedEngineAndOpensTheDayPage)
{
    TVojDate &shared = *soft->VojSelday->SeldayDate;
    shared.SetUseDateType(TUseDateType::Zone);
    shared.SetVojDate(1, 2021, 3, 4, 5, 6, 0, 0);
    const double moment = shared.InputDateTime();

    TSeldayFindFrame frame(form.get());
    frame.ShowFrame(QString(), [](QObject *) {});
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
    EXPECT_EQ(frame.CopyText().count('\n'), frame.DateListView->count() * 2 -
                                                 [&] { int h = 0; for (int i = 0; i < frame.DateListView->count(); ++i)
                                                         h += frame.DateListView->item(i)->data(TSeldayFindFrame::RowHourRole).toBool();
                                                       return h; }());
    Picture(&frame, QStringLiteral("SeldayFindResults"));
    frame.DateListShareClick();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), frame.CopyText());

    // A day row with people chosen asks for an hour; an hour row opens the
    // day page on its moment, which is not built yet: "not open yet".
    frame.DateListViewItemClick(frame.DateListView->item(0));
    EXPECT_TRUE(Toasts().contains(QStringLiteral("請選擇日期下方的時辰！")));
    QListWidgetItem *hour = frame.DateListView->item(1);
    ASSERT_TRUE(hour->data(TSeldayFindFrame::RowHourRole).toBool());
    frame.DateListViewItemClick(hour);
    EXPECT_EQ(frame.MessageBoxFrame->CaptionLabel->text(), QStringLiteral("本功能開發中...尚未開放！"));
    EXPECT_EQ(shared.InputDateTime(), moment);

    // With a day page registered the tap asks for that kind, on the row's
    // moment, and hands the row's verification text over.
    TModuleScreenArgs args;
    QString test;
    ASSERT_TRUE(RegisterModuleScreen(
        TModuleScreenKind::DayPage, [](QWidget *Owner) -> TVojFrame * { return new TMessageBoxFrame(Owner); },
        [&](TVojFrame *Frame, const TModuleScreenArgs &A, TNotifyEvent) {
            args = A;
            test = Frame->property("TestStr").toString();
        }));
    frame.DateListViewItemClick(hour);
    const double hourMoment = hour->data(TSeldayFindFrame::RowMomentRole).toDouble();
    EXPECT_EQ(args.Module, 4);
    EXPECT_EQ(args.Param, int(std::floor(hourMoment)));
    EXPECT_EQ(test, hour->data(TSeldayFindFrame::RowTestRole).toString());
    EXPECT_FALSE(test.isEmpty());
    EXPECT_EQ(shared.InputDateTime(), hourMoment);

    // Back leaves the results for the conditions.
    frame.CancelButtonClick();
    EXPECT_FALSE(frame.ResultsMode());
    EXPECT_TRUE(frame.SeldayTabControl->isVisible());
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

} // namespace
