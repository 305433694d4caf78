// The chart screen's date-adjust and reference-stem bars, what their saves
// store, and the first-use guide.
#include "PersonalFixture.h"

#include "screens/chart/FrmBgTG.h"
#include "screens/personal/FrmBir.h"
#include "screens/chart/FrmDateAdj.h"
#include "screens/personal/FrmMpFate.h"
#include "screens/chart/VojRemindOverlay.h"

#include "shell/dialogs/FrmMenu.h"
#include "shell/dialogs/FrmTree.h"
#include "shell/html/VojFrameBars.h"
#include "shell/html/VojPlatformDialogs.h"

#include "calendar/date/VojDate.h"
#include "controls/paint/VojCustomPaint.h"
#include "controls/style/VojCalloutRectangle.h"
#include "controls/style/VojTreeViewHelper.h"
#include "core/db/VojDB.h"
#include "core/db/VojDBSoft.h"
#include "calendar/date/VojDateFunc.h"
#include "core/settings/VojSysOp.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "engines/fate/VojFateOp.h"
#include "foundation/lang/VojLangWords.h"
#include "support/Pictures.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// Drives the chart screen with its floating bars and first-use guide on a four-pillar record set
// to 4 February 1984, 23:30. A test sets the record and options in soft first, then calls Show to
// build the frame, clicks through the bars, dialogs or guide, and compares the record, the row
// count, the toasts and grabbed pictures. The frame works on the same record in soft, so each side
// sees what the other changes. Yes/no questions go to a handler that logs them in questions and
// replies with answer.
class MpFateBarsTest : public PersonalTest
{
protected:
    void SetUp() override
    {
        PersonalTest::SetUp();
        soft->NowVojSoft = 1;
        soft->MyData().NameSrc = QStringLiteral("陳大文");
        soft->MyData().FateDate().SetVojDate(1, 1984, 2, 4, 23, 30, 0, 0);
        // The handler captures this fixture, so TearDown has to install an empty set again;
        // otherwise a later question would call into a destroyed object. It reads answer when
        // asked, so a test can change the reply between two clicks.
        SetPlatformDialogs({nullptr,
                            [this](const QString &Text, bool) {
                                questions << Text;
                                return answer;
                            },
                            nullptr});
    }
    void TearDown() override
    {
        // The frame goes first, while the handlers and the base fixture's objects it works with
        // are still there.
        frame.reset();
        SetPlatformDialogs({});
        PersonalTest::TearDown();
    }
    void Show(bool Stored)
    {
        // Set before the frame is built and shown: with false the chart is a quick one, which
        // opens its birth entry by itself unless the guide comes first. On a second call the new
        // frame is built before the assignment destroys the old one, so pointers into the old
        // frame end here.
        soft->UseBirDB = Stored;
        frame = std::make_unique<TMpFateFrame>();
        frame->ShowFrame("", [](QObject *) {});
        QCoreApplication::processEvents();
    }
    int Rows() const { return soft->VojDB->BirRecordCount(); }
    TDateAdjFrame &Bar() const { return *frame->DateAdjFrame; }
    // Answers the group question with the group tagged Group (0: none).
    void ChooseGroup(int Group)
    {
        // A failed ASSERT leaves only this helper, not the calling test, which goes on to its own
        // checks.
        ASSERT_TRUE(frame->TreeFrame && frame->TreeFrame->IsAttached());
        QTreeWidget *tree = frame->TreeFrame->TreeView1;
        // Without this, a group already selected when the tree opens would be taken for the
        // answer, and 0 could not stand for no group.
        tree->clearSelection();
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if (Group > 0 && ItemTag(*it) == Group)
                tree->setCurrentItem(*it);
        frame->TreeFrame->OkButtonClick();
        WaitForRelease();
    }
    std::unique_ptr<TMpFateFrame> frame;
    QStringList questions;
    bool answer = true;
};

TEST_F(MpFateBarsTest, TheBirthEntryTickOnAQuickChartStoresNothingOnlyTheBarsSaveDoes)
{
    // Replaces the record from SetUp with an empty one that has no row yet, so a Key above 0 can
    // only come from a save made below.
    soft->MyData().Init();
    Show(false);
    const int before = Rows();
    // In the first round the entry may already be open, as a quick chart opens it by itself; later
    // rounds open it with the button. Five ticks would show up as extra rows if each one stored
    // something.
    for (int i = 0; i < 5; ++i) {
        if (!frame->BirFrame || !frame->BirFrame->IsAttached())
            frame->BirButtonClick();
        ASSERT_TRUE(frame->BirFrame->IsAttached());
        frame->BirFrame->OkButton->click();
        WaitForRelease();
    }
    EXPECT_EQ(Rows(), before) << "a tick only redraws the chart";
    EXPECT_LE(soft->MyData().Key, 0);

    // An unsaved chart: both hour buttons, "BirSave", no "原生日".
    frame->ShowDateAdjFrame(true);
    EXPECT_TRUE(Bar().isVisible());
    EXPECT_EQ(Bar().SaveSB->text(), Translate("BirSave"));
    EXPECT_TRUE(Bar().SrcBirSB->isHidden());
    EXPECT_FALSE(Bar().IncHourSB->isHidden());
    EXPECT_FALSE(Bar().DecHourSB->isHidden());
    testpics::Save(frame.get(), "chart-date-bar");

    // The save has three ways out, tried in turn: No ends it before the group tree opens, Yes
    // without a group gives a toast and stores nothing, and Yes with group 1 adds exactly one row.
    answer = false;
    Bar().SaveSB->click();
    // The list starts empty and is compared whole, so this also proves that the click asked only
    // once.
    EXPECT_EQ(questions, QStringList{Translate("BirNewDlg")});
    EXPECT_FALSE(frame->TreeFrame && frame->TreeFrame->IsAttached()) << "No asks for no group";
    answer = true;
    Bar().SaveSB->click();
    ChooseGroup(0);
    EXPECT_TRUE(Toasts().contains(Translate("NoSelBirGroup")));
    EXPECT_EQ(Rows(), before) << "no group, nothing stored";
    Bar().SaveSB->click();
    ChooseGroup(1);
    EXPECT_EQ(Rows(), before + 1);
    EXPECT_GT(soft->MyData().Key, 0) << "the screen holds the new row's key";
}

TEST_F(MpFateBarsTest, StepsMoveTheMomentAndRedrawTheChart)
{
    Show(false);
    // Zi-hour rule 1 (late Zi counts as the next day) steps whole double
    // hours; rule 0 visits the late and the early Zi hour one by one.
    struct TStep
    {
        // Goes into BgHourMode. With 1, 23:30 on 4 February moves two hours on to 01:30 on the
        // 5th; with 0 it moves one hour to 00:30, while 21:30 moves two hours to 23:30. Going back
        // from 00:30 on 1 March 1984 gives 22:30 on 29 February, a leap day.
        int ZiRule;
        int Y, M, D, H, Min;
        QToolButton *TDateAdjFrame::*Button;
        int EY, EM, ED, EH;
    } steps[] = {
        {1, 1984, 2, 4, 23, 30, &TDateAdjFrame::IncHourSB, 1984, 2, 5, 1},
        {1, 1984, 3, 1, 0, 30, &TDateAdjFrame::DecHourSB, 1984, 2, 29, 22},
        {0, 1984, 2, 4, 23, 30, &TDateAdjFrame::IncHourSB, 1984, 2, 5, 0},
        {0, 1984, 2, 4, 21, 30, &TDateAdjFrame::IncHourSB, 1984, 2, 4, 23},
        {1, 1984, 2, 29, 12, 30, &TDateAdjFrame::IncDaySB, 1984, 3, 1, 12},
        {1, 1984, 1, 1, 12, 30, &TDateAdjFrame::DecDaySB, 1983, 12, 31, 12},
        {1, 1984, 5, 10, 12, 30, &TDateAdjFrame::IncMonthSB, 1984, 6, 10, 12},
        {1, 1984, 5, 10, 12, 30, &TDateAdjFrame::DecYearSB, 1983, 5, 10, 12},
    };
    frame->ShowDateAdjFrame(true);
    // Every sign of the step buttons is one their font draws.
    for (QToolButton *b : {Bar().DecYearSB, Bar().IncYearSB, Bar().DecHourSB, Bar().IncHourSB}) {
        const QFontMetrics metrics(b->font());
        for (const QChar c : b->text())
            EXPECT_TRUE(metrics.inFont(c)) << b->objectName().toStdString() << " U+" << std::hex << int(c.unicode());
    }
    for (const TStep &s : steps) {
        soft->VojFate->VojFateOp->BgHourMode = s.ZiRule;
        TVojDate &date = soft->MyData().FateDate();
        date.SetVojDate(1, s.Y, s.M, s.D, s.H, s.Min, 0, 0);
        // The chart is recomputed and redrawn for this row's start before its picture is taken.
        // Otherwise the picture would still show the previous row's moment, and the inequality
        // below could hold without the click redrawing anything.
        soft->AccFate();
        frame->RefreshMp();
        const QImage before = frame->NowMp->grab().toImage();
        (Bar().*s.Button)->click();
        // The minute is compared with the starting minute, since no step may change it.
        EXPECT_EQ(QList<int>({date.Year(), date.Month(), date.Day(), date.Hour(), date.Minute()}),
                  QList<int>({s.EY, s.EM, s.ED, s.EH, s.Min}))
            << (Bar().*s.Button)->objectName().toStdString();
        EXPECT_NE(frame->NowMp->grab().toImage(), before) << "the chart follows the moment";
    }
    Bar().TodaySB->click();
    // The values count days, so 0.01 allows about 14 minutes between the click and this reading of
    // the clock.
    EXPECT_NEAR(soft->MyData().FateDate().InputDateTime(), GetNowDayNumber(), 0.01);
    EXPECT_TRUE(Toasts().contains(Translate("TodayOk")));
    // A resize or a menu hides the bar.
    frame->resize(frame->width() + 20, frame->height());
    EXPECT_FALSE(Bar().isVisible());
}

TEST_F(MpFateBarsTest, OriginalBirthRestoresTheLastSavedMomentAlsoAfterAResave)
{
    soft->UseBirDB = false;
    frame = std::make_unique<TMpFateFrame>();
    // The save needs no shown screen. It gives the record a row and a key, so that Show(true)
    // below opens it as a stored one; the rows are counted after it, because a resave must not add
    // another.
    ASSERT_TRUE(frame->SaveMyData());
    const int key = soft->MyData().Key;
    const int rows = Rows();
    Show(true);
    frame->ShowDateAdjFrame(true);
    EXPECT_EQ(Bar().SaveSB->text(), Translate("BirResave"));
    EXPECT_FALSE(Bar().SrcBirSB->isHidden());
    // A reference into the shared record: it follows every click below without being fetched
    // again.
    TVojDate &date = soft->MyData().FateDate();
    const double shown = date.InputDateTime();
    Bar().IncYearSB->click();
    Bar().SrcBirSB->click();
    EXPECT_NEAR(date.InputDateTime(), shown, 1e-9);
    EXPECT_TRUE(Toasts().contains(Translate("SrcBirthday")));

    Bar().IncDaySB->click();
    // One day after shown. The refused save must leave shown as the moment to go back to.
    const double saved = date.InputDateTime();
    answer = false;
    Bar().SaveSB->click();
    Bar().SrcBirSB->click();
    EXPECT_NEAR(date.InputDateTime(), shown, 1e-9) << "No stored nothing";
    // The restore went back to shown, so one more day lands on the same moment as saved; that is
    // why the later checks can compare with saved.
    Bar().IncDaySB->click();
    answer = true;
    Bar().SaveSB->click();
    EXPECT_EQ(questions.last(), Translate("BirResaveDlg"));
    EXPECT_EQ(Rows(), rows) << "a resave writes the record's own row";
    EXPECT_EQ(soft->MyData().Key, key);
    Bar().IncMonthSB->click();
    Bar().SrcBirSB->click();
    EXPECT_NEAR(date.InputDateTime(), saved, 1e-9) << "the saved moment comes back";
    // The stored moment is the one saved.
    TSQLiteQueryPtr query;
    ASSERT_TRUE(RunSQL(soft->VojDB->VojBirDB(), query, QStringLiteral("SELECT * FROM Bir WHERE iKey=:iKey"),
                       {{QStringLiteral("iKey"), key}}));
    ASSERT_TRUE(HasQueryRecords(query.get()));
    // The row is read into a separate record, so the comparison tests what the database holds and
    // not what the screen still has in memory.
    TMyData stored;
    soft->DBToMyData(*query, stored, false);
    EXPECT_NEAR(stored.FateDate().InputDateTime(), saved, 1e-6);
}

TEST_F(MpFateBarsTest, AStoredAuspiciousHourRecordHasNoHourButtons)
{
    soft->MyData().HourGood = true;
    Show(true);
    frame->ShowDateAdjFrame(true);
    EXPECT_TRUE(Bar().IncHourSB->isHidden());
    EXPECT_TRUE(Bar().DecHourSB->isHidden());
    // The same record opened as a quick chart has its hour button again: HourGood hides the
    // buttons only together with a stored record.
    Show(false);
    frame->ShowDateAdjFrame(true);
    EXPECT_FALSE(Bar().IncHourSB->isHidden());
}

TEST_F(MpFateBarsTest, ReferenceStemBarSetsTheStemKeepsItAndResets)
{
    Show(true);
    frame->ShowBgTGFrame(true);
    TBgTGFrame &bar = *frame->BgTGFrame;
    EXPECT_TRUE(bar.ResetSB->isChecked());
    // The picture without a chosen stem. It must differ once a stem is pressed and come back pixel
    // for pixel after the reset.
    const QImage dayMaster = frame->NowMp->grab().toImage();
    bar.BgTGSB[3]->click(); // 丙
    EXPECT_EQ(bar.BgTGSB[3]->text(), "丙");
    // The button's index is the value stored: button 3 bears 丙, the third stem, and sets 3. The
    // reset button sets -1 for no chosen stem.
    EXPECT_EQ(soft->VojFate->BgTG, 3);
    EXPECT_NE(frame->NowMp->grab().toImage(), dayMaster) << "the chart takes the new reference";
    testpics::Save(frame.get(), "chart-stem-bar");
    bar.hide();
    // setChecked sends no clicked signal, so the stored stem stays 3 and reopening has to set the
    // buttons from it.
    bar.BgTGSB[0]->setChecked(true); // whatever the buttons show meanwhile
    frame->ShowBgTGFrame(true);
    EXPECT_TRUE(bar.BgTGSB[3]->isChecked()) << "reopening presses the stem chosen before";
    bar.ResetSB->click();
    EXPECT_EQ(soft->VojFate->BgTG, -1);
    EXPECT_EQ(frame->NowMp->grab().toImage(), dayMaster);
    // The lowest slider position still leaves an opacity of 0.2, so the bar cannot fade out of
    // sight.
    bar.OpacityTrackBar->setValue(bar.OpacityTrackBar->minimum());
    EXPECT_DOUBLE_EQ(bar.CalloutOpacityValue(), 0.2);
    // Both bars show every button whole: none reaches past its content
    // area (a style's layout margins used to cut the last column).
    frame->ShowDateAdjFrame(true);
    for (TVojFloatBar *floatBar : {static_cast<TVojFloatBar *>(&bar), static_cast<TVojFloatBar *>(&Bar())}) {
        SCOPED_TRACE(floatBar->objectName().toStdString());
        // A button's geometry is in its parent's coordinates, so comparing it with this rectangle
        // holds while the buttons are direct children of the content area.
        const QRect area = floatBar->ContentLayout->rect();
        for (const QToolButton *b : floatBar->ContentLayout->findChildren<QToolButton *>())
            EXPECT_TRUE(area.contains(b->geometry()))
                << b->objectName().toStdString() << " outside " << area.width() << "x" << area.height();
    }
    // A dark interface style shows each text colour inverted.
    EXPECT_EQ(TVojFloatBar::InverseColor(0xFF008000), 0xFFFF7FFFu);
}

// The detailed timeline runs below the screen's foot and scrolls: the bars
// point at the foot of what shows of it, not at the chart's own foot off
// the screen, where they could be neither seen nor used.
TEST_F(MpFateBarsTest, BothBarsShowOverAChartTallerThanTheScreen)
{
    Show(true);
    // The four-pillar module is already current, so its button opens the menu instead of switching
    // modules.
    frame->BgMpSB->click();
    ASSERT_TRUE(frame->MenuFrame && frame->MenuFrame->IsAttached());
    frame->MenuFrame->MenuListViewItemClickEx(TMpFateFrame::mmBgMpHi, false);
    WaitForRelease();
    QCoreApplication::processEvents();
    ASSERT_TRUE(frame->NowMp);
    ASSERT_GT(frame->NowMp->height(), frame->MpLayout->height()) << "the timeline is to be taller than its room";
    // Takes a pointer to the id's member, not its value, because the id is read only after the
    // click has opened the menu.
    const auto open = [this](int TMpFateFrame::*Item) {
        frame->BgMpSB->click();
        ASSERT_TRUE(frame->MenuFrame && frame->MenuFrame->IsAttached());
        frame->MenuFrame->MenuListViewItemClickEx(frame.get()->*Item, false);
        WaitForRelease();
    };
    open(&TMpFateFrame::BgTGMenuID);
    ASSERT_TRUE(frame->BgTGFrame && frame->BgTGFrame->isVisible());
    open(&TMpFateFrame::BirAdjMenuID);
    ASSERT_TRUE(frame->DateAdjFrame && frame->DateAdjFrame->isVisible());
    // The visible chart area and each bubble are both mapped into the frame's coordinates, since
    // rectangles of different parents could not be compared.
    const QRect room(frame->MpLayout->mapTo(frame.get(), QPoint(0, 0)), frame->MpLayout->size());
    for (TVojFloatBar *bar :
         {static_cast<TVojFloatBar *>(frame->BgTGFrame), static_cast<TVojFloatBar *>(frame->DateAdjFrame)}) {
        SCOPED_TRACE(bar->objectName().toStdString());
        const QRect bubble(bar->CalloutRectangle->mapTo(frame.get(), QPoint(0, 0)), bar->CalloutRectangle->size());
        EXPECT_TRUE(room.contains(bubble))
            << bubble.y() << "+" << bubble.height() << " in " << room.y() << "+" << room.height();
    }
    testpics::Save(frame.get(), "chart-date-bar-over-the-timeline");
}

TEST_F(MpFateBarsTest, GuideWalksItsStepsThenEndsForGoodAndOpensBirthEntry)
{
    // The flag's index is the module's number, and it must be set before Show, which decides
    // whether the guide appears.
    soft->SysOp->Remind[1] = true;
    soft->MyData().Init();
    Show(false);
    TRemindOverlay &guide = *frame->RemindRectangle;
    ASSERT_TRUE(guide.isVisible());
    EXPECT_TRUE(guide.Blinking());
    EXPECT_FALSE(frame->BirFrame && frame->BirFrame->IsAttached()) << "the guide comes first";
    const QRectF buttons(frame->MpButtonScrollBox->mapTo(frame.get(), QPoint()), frame->MpButtonScrollBox->size());
    EXPECT_EQ(guide.Hole(), buttons);
    EXPECT_EQ(guide.Caption(), Translate("RemindMpMenu"));
    EXPECT_FALSE(guide.DimPath().contains(buttons.center())) << "the target shows through";
    EXPECT_TRUE(guide.DimPath().contains(QPointF(2, frame->height() - 2)));
    EXPECT_GE(guide.LabelRect().left(), 0);
    EXPECT_LE(guide.LabelRect().right(), guide.width()) << "the caption is whole on the screen";
    testpics::Save(frame.get(), "guide-step0");
    // The first tap moves the guide from the button bar to the chart and the second one ends it;
    // neither has to hit the hole.
    QTest::mouseClick(&guide, Qt::LeftButton, {}, QPoint(5, frame->height() / 2));
    EXPECT_TRUE(guide.HoleIsCircle());
    EXPECT_EQ(guide.Caption(), Translate("RemindMp"));
    const QRectF chart(frame->MpLayout->mapTo(frame.get(), QPoint()), frame->MpLayout->size());
    EXPECT_TRUE(chart.contains(guide.Hole()));
    EXPECT_LE(guide.LabelRect().bottom(), guide.Hole().top());
    EXPECT_GE(guide.LabelRect().left(), 0);
    EXPECT_LE(guide.LabelRect().right(), guide.width()) << "the second caption is whole too";
    testpics::Save(frame.get(), "guide-step1");
    QTest::mouseClick(&guide, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(guide.isVisible());
    EXPECT_FALSE(soft->SysOp->Remind[1]);
    EXPECT_TRUE(frame->BirFrame && frame->BirFrame->IsAttached()) << "the last tap opens birth-data entry";
    // A fresh settings object read from the file shows that the flag was written, not just cleared
    // in memory.
    TSysOp reread;
    reread.LoadFromFile(TSysOp::SysOpSectPathFile(soft->SysOp->MpOpSectSrn));
    EXPECT_FALSE(reread.Remind[1]) << "the ended guide is saved";
    frame->BirFrame->CancelButton->click();
    WaitForRelease();
    frame->Show_(true);
    EXPECT_FALSE(guide.isVisible()) << "shown once only";
}

TEST_F(MpFateBarsTest, GuideDismissedWithEscCountsAsSeen)
{
    soft->SysOp->Remind[1] = true;
    Show(true);
    TRemindOverlay &guide = *frame->RemindRectangle;
    ASSERT_TRUE(guide.isVisible());
    // Esc, passed by reference. The handler sets it to 0 to mark it as used, so the same key does
    // not go on to close the chart.
    int key = 27;
    QChar ch;
    frame->FrameKeyUp(frame.get(), key, ch, {});
    EXPECT_EQ(key, 0);
    EXPECT_FALSE(guide.isVisible());
    EXPECT_TRUE(frame->IsAttached()) << "Esc leaves the guide, not the chart";
    EXPECT_FALSE(soft->SysOp->Remind[1]);
    TSysOp reread;
    reread.LoadFromFile(TSysOp::SysOpSectPathFile(soft->SysOp->MpOpSectSrn));
    EXPECT_FALSE(reread.Remind[1]);
    frame->Show_(true);
    EXPECT_FALSE(guide.isVisible()) << "it does not come back";
}

TEST_F(MpFateBarsTest, StarPalaceGuideHolesTheTopLeftPalaceAlsoAfterAResize)
{
    soft->SysOp->Remind[3] = true;
    soft->NowVojSoft = 3;
    Show(true);
    TRemindOverlay &guide = *frame->RemindRectangle;
    // Moves the guide on from its first step to the one that points at a palace.
    frame->RemindRectangleClick();
    EXPECT_EQ(guide.Caption(), Translate("RemindGon1"));
    // Worked out anew at each call, because the resize changes the chart area. The chart is a grid
    // of four by four, so an area of 400 by 600 gives a top-left palace of 100 by 150.
    const auto palace = [&] {
        const QRectF b(frame->MpLayout->mapTo(frame.get(), QPoint()), frame->MpLayout->size());
        return QRectF(b.left(), b.top(), b.width() / 4, b.height() / 4);
    };
    EXPECT_EQ(guide.Hole(), palace());
    form->resize(500, 700);
    frame->resize(500, 700);
    // Lets the resize and layout events run, so that the hole is compared with the area's new
    // place.
    QTest::qWait(50);
    EXPECT_EQ(guide.Hole(), palace());
    EXPECT_TRUE(guide.isVisible());
}

} // namespace
