// The chart screen's programs: the explanation button's script list, and
// the user view that runs the program chosen for the module.
#include "PersonalFixture.h"

#include "screens/personal/FrmMpFate.h"
#include "app/VojScreensRegistry.h"
#include "script/interpreter/VojProg.h"
#include "screens/scripts/FrmProgList.h"
#include "screens/scripts/VojProgListData.h"
#include "shell/html/FrmHtmlView.h"
#include "shell/html/VojPageZoom.h"
#include "shell/html/VojPlatformDialogs.h"

#include "core/modules/VojSoftConsts.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "shell/main/VojModuleScreens.h"
#include "charts/timeline/VojMpBg.h"
#include "charts/timeline/VojMpBgHi.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/platform/VojFolders.h"
#include "support/Pictures.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QTest>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolButton>
#include <QWheelEvent>

namespace {

// Fixture that puts one real program file in the user's folder for module 1 and opens the chart
// screen on that module. The word "explained" in the program's text is the marker the tests look
// for: finding it on a page proves the program ran.
class MpFateProgTest : public PersonalTest
{
protected:
    void SetUp() override
    {
        PersonalTest::SetUp();
        soft->NowVojSoft = 1;
        soft->UseBirDB = true;
        // The folder below is built from LangIDNames[0], so the language set here and that index
        // have to change together; otherwise the program would lie under another language than the
        // one in use.
        soft->SysOp->LangID = 0;
        soft->MyData().FateDate().SetVojDate(1, 1984, 2, 4, 23, 30, 0, 0);
        const QString dir = UserProgFolder() + LangIDNames[0] + QStringLiteral("/a01/");
        QDir().mkpath(dir);
        program = dir + QStringLiteral("命盤說明.prg");
        TVojProg writer(nullptr);
        writer.LoadFromText(QStringLiteral("標題:命盤說明\n<h1>命盤說明</h1><p>explained</p>\n"));
        // A copy left by an earlier run goes first, so the save below starts with no file at that
        // path.
        QFile::remove(program);
        // A failure here ends SetUp before the frame is made; gtest then skips the test body but
        // still runs TearDown, where resetting an empty pointer does no harm.
        ASSERT_TRUE(writer.SaveToFile(program, false));
        frame = std::make_unique<TMpFateFrame>(form.get());
        frame->ShowFrame(QString(), [this](QObject *) {});
    }
    void TearDown() override
    {
        // The frame was built on the base fixture's form, so it goes while the base's objects
        // still stand.
        frame.reset();
        PersonalTest::TearDown();
    }
    // Finds the fixture's program by the end of the row's text, so whatever the list puts before
    // the title does not matter. The program list must have been opened first, because the rows
    // are read from ProgListFrame; -1 means no row matched.
    int ProgramRow() const
    {
        QListWidget *list = frame->ProgListFrame->ProgListView;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().endsWith(QStringLiteral("命盤說明")))
                return i;
        return -1;
    }
    std::unique_ptr<TMpFateFrame> frame;
    QString program;
};

TEST_F(MpFateProgTest, TheExplanationButtonListsTheModulesProgramsAndRunsTheChosenOne)
{
    frame->DocButton->click();
    ASSERT_TRUE(frame->ProgListFrame);
    TProgListFrame *list = frame->ProgListFrame.Frame();
    EXPECT_TRUE(list->isVisible());
    // Opened from this button the list is for reading: a tapped row runs at once and its page
    // shows in the list's own HtmlViewFrame, not in the chart screen's panel.
    EXPECT_FALSE(list->SelectionMode);
    EXPECT_TRUE(frame->DialogPanel->isHidden());
    const int row = ProgramRow();
    ASSERT_GE(row, 0);
    // Set before the row runs, so that the name is in the record by the time the page proposes a
    // file name.
    soft->MyData().NameSrc = QStringLiteral("王小明");
    list->ProgListViewItemClickEx(row);
    ASSERT_TRUE(list->HtmlViewFrame && list->HtmlViewFrame->isVisible());
    EXPECT_TRUE(list->HtmlViewFrame->HtmlText.contains(QStringLiteral("explained")));
    // The page's PDF is proposed under the person's name; cancelling writes nothing.
    QString proposed;
    SetPlatformDialogs({nullptr, nullptr, [&proposed](const QString &Name, const QString &, const QString &) {
                            proposed = Name;
                            return QString();
                        }});
    list->HtmlViewFrame->PDFButton->click();
    SetPlatformDialogs({});
    EXPECT_EQ(proposed, QStringLiteral("王小明"));
    list->HtmlViewFrame->CancelButtonClick();
    list->CancelButtonClick();
    EXPECT_FALSE(frame->DialogPanel->isHidden());
    // LastProg has one slot per module, and SetUp chose module 1. The check for a non-empty value
    // after it keeps this comparison from passing on two empty strings.
    EXPECT_EQ(soft->SysOp->LastProg[1], list->LastProg);
    EXPECT_FALSE(list->LastProg.isEmpty());
}

TEST_F(MpFateProgTest, TheUserViewRunsTheProgramChosenForItInPlaceOfAChart)
{
    // True opens the list for choosing: a tapped row is stored as the module's user view, by its
    // full path, and LastMp moves to that view.
    frame->ProgListFrameShow(true);
    const int row = ProgramRow();
    ASSERT_GE(row, 0);
    frame->ProgListFrame->ProgListViewItemClickEx(row);
    EXPECT_EQ(soft->SysOp->UserMp[1], program);
    EXPECT_EQ(soft->SysOp->LastMp[1], TMpFateFrame::mmBgUser);
    // The user view has no chart widget; the program's page in HtPanel1 takes its place, so code
    // that uses NowMp must expect null here.
    EXPECT_EQ(frame->NowMp, nullptr);
    EXPECT_TRUE(frame->HtPanel1->isVisible());
    EXPECT_TRUE(frame->HtPanel1->toPlainText().contains(QStringLiteral("explained")));
    // The program knows it runs as a chart view.
    EXPECT_TRUE(frame->VojProg1->Vars().contains(QStringLiteral("Prog")));
    testpics::Save(form.get(), QStringLiteral("mpfate-user-view"));
    // Showing again reruns it.
    frame->HtPanel1->clear();
    // The panel was cleared just before, so the marker word can come back only through a new run.
    frame->RefreshMp();
    EXPECT_TRUE(frame->HtPanel1->toPlainText().contains(QStringLiteral("explained")));
    // Another person opened while the program cannot run shows no page of
    // the person before.
    {
        // The inner block ends the file object's life, which flushes and closes the file before
        // the screen reads the same path again.
        QFile broken(program);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("no program");
    }
    soft->MyData().NameSrc = QStringLiteral("李四");
    frame->ShowFrame(QString(), [](QObject *) {});
    EXPECT_FALSE(frame->HtPanel1->toPlainText().contains(QStringLiteral("explained")));
}

// The user view's page zooms as a page does: Ctrl with the wheel or the
// trackpad's pinch scale its text, never past 0.1 or 100 times; the plain
// wheel only scrolls; a long tap puts it back at its own size.
TEST_F(MpFateProgTest, TheUserViewsPageZoomsWithinItsRangeAndALongTapResetsIt)
{
    frame->ProgListFrameShow(true);
    frame->ProgListFrame->ProgListViewItemClickEx(ProgramRow());
    QTextBrowser *page = frame->HtPanel1;
    ASSERT_TRUE(page->isVisible());
    TPageZoom *zoom = TPageZoom::Of(page);
    ASSERT_NE(zoom, nullptr);
    // Events go to the viewport, since in a Qt scroll area that is the widget that receives the
    // wheel and the mouse.
    QWidget *view = page->viewport();
    const QPointF at(view->width() / 2.0, view->height() / 2.0);
    // Taken before any zooming, as the base for both font size checks below.
    const double ownSize = page->font().pointSizeF();
    // Qt counts 120 units of angle for one notch of a common wheel, so wheel(2, ...) sends a
    // single event with a delta of 240.
    const auto wheel = [&](int Notches, Qt::KeyboardModifiers Keys) {
        QWheelEvent event(at, view->mapToGlobal(at), QPoint(), QPoint(0, 120 * Notches), Qt::NoButton, Keys,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view, &event);
    };
    // Value is the change in scale for this one step, not the total: -0.5 halves the scale and 1
    // doubles it.
    const auto pinch = [&](double Value) {
        QNativeGestureEvent event(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2, at, at,
                                  view->mapToGlobal(at), Value, QPointF());
        QCoreApplication::sendEvent(view, &event);
    };
    wheel(1, Qt::NoModifier);
    EXPECT_DOUBLE_EQ(zoom->Scale(), 1) << "the plain wheel scrolls";
    // One notch scales by 1.25, so two give 1.25 * 1.25 = 1.5625, even though they arrive in one
    // event.
    wheel(2, Qt::ControlModifier);
    EXPECT_NEAR(zoom->Scale(), 1.5625, 1e-9);
    EXPECT_NEAR(page->font().pointSizeF(), ownSize * 1.5625, 0.01) << "the page's text grows with it";
    // Forty more notches would multiply the scale by several thousand, far past the upper limit,
    // so it has to stop exactly there.
    wheel(40, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(zoom->Scale(), TPageZoom::MaxScale);
    // Halving from 100 reaches the lower limit of 0.1 at the tenth pinch (100 / 1024 is about
    // 0.098); the other thirty check that the scale stays there.
    for (int i = 0; i < 40; ++i)
        pinch(-0.5);
    EXPECT_DOUBLE_EQ(zoom->Scale(), TPageZoom::MinScale);
    // One doubling step gives 0.1 * 2 = 0.2 at once, which shows that the pinches beyond the limit
    // were not saved up.
    pinch(1);
    EXPECT_NEAR(zoom->Scale(), 0.2, 1e-9);

    QTest::mousePress(view, Qt::LeftButton, {}, at.toPoint());
    // The button is held without moving, and qWait keeps the event loop running so that a
    // long-press timer can fire before the release.
    QTest::qWait(1200);
    QTest::mouseRelease(view, Qt::LeftButton, {}, at.toPoint());
    EXPECT_DOUBLE_EQ(zoom->Scale(), 1) << "a long tap: back to the page's own size";
    EXPECT_NEAR(page->font().pointSizeF(), ownSize, 0.01);
}

// A natal module other than the three (seven governors, western astrology,
// the readings), opened as the module list opens it, shows its user view
// only: its own program, no chart and no module button pressed; a module
// button still switches to its chart.
TEST_F(MpFateProgTest, AScriptNatalModuleShowsItsUserViewOnly)
{
    // The fixture's own screen is closed first, because this test opens a second one through the
    // module registry.
    frame->CancelButtonClick();
    WaitForRelease();
    const int module = 14;
    const QString dir = UserProgFolder() + LangIDNames[0] + QLatin1Char('/') + GetModuleFolder(module) +
                        QLatin1Char('/');
    QDir().mkpath(dir);
    const QString own = dir + QStringLiteral("星盤.prg");
    TVojProg writer(nullptr);
    writer.LoadFromText(QStringLiteral("標題:星盤\n<p>western chart</p>\n"));
    ASSERT_TRUE(writer.SaveToFile(own, false));
    soft->NowVojSoft = module;
    // With no stored choice the screen has nothing to run, which is what makes it open the program
    // list by itself.
    soft->SysOp->UserMp[module].clear();

    // Emptied before registering, so the entry found below comes from RegisterScreens, and emptied
    // again at the end so the registrations do not outlast the test.
    ClearModuleScreens();
    RegisterScreens();
    const TModuleScreenEntry *entry = FindModuleScreen(TModuleScreenKind::MpFate);
    ASSERT_NE(entry, nullptr);
    std::unique_ptr<TVojFrame> opened(entry->Create(form.get()));
    auto *screen = qobject_cast<TMpFateFrame *>(opened.get());
    ASSERT_NE(screen, nullptr);
    entry->Show(screen, {QString(), module, 0}, [](QObject *) {});
    EXPECT_EQ(soft->NowVojSoft, module);
    EXPECT_EQ(screen->NowMp, nullptr);
    for (QToolButton *button : {screen->BgMpSB, screen->GvMpSB, screen->NameMpSB})
        EXPECT_FALSE(button->isChecked()) << button->objectName().toStdString();
    // No program chosen yet: the list of the module's programs asks for one.
    ASSERT_TRUE(screen->ProgListFrame && screen->ProgListFrame->isVisible());
    // Here the list opens for choosing, unlike from the explanation button, so the tapped row
    // becomes the module's user view.
    EXPECT_TRUE(screen->ProgListFrame->SelectionMode);
    QListWidget *list = screen->ProgListFrame->ProgListView;
    // ProgramRow() cannot serve here: it searches the fixture's frame, and for another title.
    int row = -1;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().endsWith(QStringLiteral("星盤")))
            row = i;
    ASSERT_GE(row, 0);
    screen->ProgListFrame->ProgListViewItemClickEx(row);
    EXPECT_EQ(soft->SysOp->UserMp[module], own);
    EXPECT_EQ(soft->NowVojSoft, module);
    EXPECT_EQ(screen->NowMp, nullptr);
    EXPECT_TRUE(screen->HtPanel1->toPlainText().contains(QStringLiteral("western chart")));
    WaitForRelease();
    testpics::Save(form.get(), QStringLiteral("mpfate-script-module"));
    // The four-pillar button switches to the four-pillar chart.
    screen->BgMpSB->click();
    // The button changes the module as well as the view: NowVojSoft goes from 14 to 1.
    EXPECT_EQ(soft->NowVojSoft, 1);
    EXPECT_NE(screen->NowMp, nullptr);
    EXPECT_TRUE(screen->BgMpSB->isChecked());
    screen->CancelButtonClick();
    ClearModuleScreens();
}

// The four-pillar charts' birth-date block and the day master's block open
// the help programs of the common folder over the screen, under their
// words; the detailed timeline's birth-date block does too.
TEST_F(MpFateProgTest, BirthDateAndDayMasterTapsShowTheHelpPrograms)
{
    const QString dir = ProgFolder() + LangIDNames[0] + QLatin1Char('/') + GetModuleFolder(0) + QLatin1Char('/');
    // Both programs are held in named variables so that they last for the whole test, as the taps
    // down to the last line run them.
    const TScopedProgram info(soft.get(), dir + QStringLiteral("BgInfo.prg"),
                              QStringLiteral("設定:p=1\nbirth block help\n"));
    const TScopedProgram gods(soft.get(), dir + QStringLiteral("BgTgVal.prg"),
                              QStringLiteral("設定:p=1\nday master help\n"));
    ASSERT_TRUE(info.Saved && gods.Saved);
    const auto shows = [this](const TNotifyEvent &Tap, QObject *Block, const char *Word, const char *Text) {
        // An ASSERT inside the lambda leaves the lambda, not the test, so later taps are still
        // tried after a failure.
        ASSERT_TRUE(Tap);
        Tap(Block);
        // The page is looked at only once the program reports that it has stopped.
        ASSERT_TRUE(QTest::qWaitFor([this] { return frame->VojProg1->ProgStop; }));
        EXPECT_EQ(frame->ProgCaption, Translate(QLatin1String(Word)));
        ASSERT_TRUE(frame->HtmlViewFrame && frame->HtmlViewFrame->IsAttached()) << Word;
        EXPECT_TRUE(frame->HtmlViewFrame->HtmlText.contains(QLatin1String(Text))) << Word;
        // Closed and released after each tap, so the next check cannot pass on the page of the tap
        // before.
        frame->HtmlViewFrame->CancelButtonClick();
        WaitForRelease();
    };
    for (const int view : {int(TMpFateFrame::mmBgMp), int(TMpFateFrame::mmBgMpV)}) {
        // ShowMp takes the view to draw from LastMp, so the value is set first; the chart pointer
        // is then fetched anew for each view.
        soft->SysOp->LastMp[1] = view;
        frame->ShowMp();
        auto *chart = dynamic_cast<TVojMpBg *>(frame->NowMp);
        ASSERT_NE(chart, nullptr) << view;
        // The handler is called directly with the block as its sender, so this covers what a tap
        // does and not how the mouse event reaches the block.
        shows(chart->OnVojMpDateBirClick(), chart->VojMpDateBir1, "BgInfo", "birth block help");
        shows(chart->OnVojMpBgDayWonClick(), chart->VojMpBgDayWon1, "BgTgVal", "day master help");
    }
    soft->SysOp->LastMp[1] = TMpFateFrame::mmBgMpHi;
    frame->ShowMp();
    auto *timeline = dynamic_cast<TVojMpBgTimeline *>(frame->NowMp);
    ASSERT_NE(timeline, nullptr);
    shows(timeline->OnVojMpDateBirClick(), timeline->VojMpDateBir1, "BgInfo", "birth block help");
}

} // namespace
