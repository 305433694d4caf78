// The personal chart screen: its view table, chart replacement without
// leaks, the time-zone toast, the candidate file, the memo, storing the
// record entered in birth-data entry through the date bar and reopening it after a restart, and the
// paper proportions of the chart picture.
#include "PersonalFixture.h"

#include "screens/personal/FrmBir.h"
#include "screens/chart/FrmDateAdj.h"
#include "screens/personal/FrmMpFate.h"
#include "screens/personal/FrmMyGv.h"
#include "app/VojScreensRegistry.h"
#include "shell/main/VojModuleScreens.h"
#include "screens/personal/VojDragScroll.h"
#include "screens/chart/VojRemindOverlay.h"
#include "screens/records/FrmBirDB.h"
#include "screens/records/VojBirListModel.h"
#include "screens/scripts/FrmProgList.h"
#include "shell/main/VojInvertEffect.h"
#include "shell/html/VojFrameBars.h"

#include "shell/dialogs/FrmListView.h"
#include "shell/dialogs/FrmMenu.h"
#include "shell/dialogs/FrmTree.h"
#include "shell/html/VojPlatformDialogs.h"
#include "controls/style/VojTreeViewHelper.h"
#include "shell/dialogs/FrmMessageBox.h"
#include "shell/html/FrmDates.h"
#include "shell/html/FrmMemo.h"
#include "shell/settings/FrmSysOp.h"

#include "calendar/zone/VojTimeZone.h"
#include "charts/star/VojMpGv.h"
#include "charts/timeline/VojMpBg.h"
#include "charts/timeline/VojMpBgHi.h"
#include "charts/timeline/VojMpBgYear60.h"
#include "controls/paint/VojTouchPaint.h"

#include <typeindex>
#include <typeinfo>
#include "core/db/VojDB.h"
#include "core/db/VojDBSoft.h"
#include "core/db/VojDBText.h"
#include "core/settings/VojSysOp.h"
#include "engines/fate/VojFate.h"
#include "engines/fate/VojFateOp.h"
#include "foundation/platform/VojFolders.h"
#include "support/ContrastWalk.h"
#include "support/Pictures.h"
#include "foundation/widgets/TransliterateAction.h"
#include "support/WindowKeys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QLocale>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QWheelEvent>
#include <QMouseEvent>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>

namespace {

// The chart controls laid into the chart area, straight or in its scroll box.
QList<TVojCustomPaint *> ChartsIn(const QWidget *Area, const QScrollArea *Box)
{
    QList<TVojCustomPaint *> charts = Area->findChildren<TVojCustomPaint *>(Qt::FindDirectChildrenOnly);
    if (Box)
        charts += Box->viewport()->findChildren<TVojCustomPaint *>(Qt::FindDirectChildrenOnly);
    return charts;
}

class MpFateFrameTest : public PersonalTest
{
protected:
    void SetUp() override
    {
        PersonalTest::SetUp();
        soft->NowVojSoft = 1;
        soft->UseBirDB = true; // opened as from the records: no birth-data entry by itself
        TMyData &data = soft->MyData();
        data.NameSrc = QStringLiteral("陳大文");
        data.FateDate().SetVojDate(1, 1984, 2, 4, 23, 30, 0, 0);
        frame = std::make_unique<TMpFateFrame>();
    }
    void TearDown() override
    {
        if (opened) {
            opened.reset();
            ClearModuleScreens();
        }
        frame.reset();
        PersonalTest::TearDown();
    }
    // The screen of the four-pillar module as the program opens it, through
    // its registered opener; its closes are counted in openedCloses.
    TMpFateFrame *OpenAsTheProgramDoes()
    {
        ClearModuleScreens();
        RegisterScreens();
        const TModuleScreenEntry *entry = FindModuleScreen(TModuleScreenKind::MpFate);
        if (!entry)
            return nullptr;
        opened.reset(entry->Create(form.get()));
        entry->Show(opened.get(), {QString(), 1, 0}, [this](QObject *) { ++openedCloses; });
        return qobject_cast<TMpFateFrame *>(opened.get());
    }
    void Show()
    {
        frame->ShowFrame("", [this](QObject *) { ++closes; });
    }
    // The chart controls laid into the chart area.
    QList<TVojCustomPaint *> Charts() const { return ChartsIn(frame->MpLayout, frame->MpScrollBox); }
    QString MessageShown() const
    {
        return frame->MessageBoxFrame && frame->MessageBoxFrame->IsAttached()
                   ? frame->MessageBoxFrame->CaptionLabel->text()
                   : QString();
    }
    // Stores the current record as a new row; its key.
    int StoreRecord()
    {
        EXPECT_TRUE(frame->SaveMyData());
        return soft->MyData().Key;
    }
    std::unique_ptr<TMpFateFrame> frame;
    int closes = 0;
    std::unique_ptr<TVojFrame> opened;
    int openedCloses = 0;
};

TEST_F(MpFateFrameTest, ViewsBuildTheirChartsAndViewsNotYetThereAnswerNotOpen)
{
    // Each view of the four-pillar module and the control it builds.
    struct Case
    {
        int view;
        std::type_index type;
    };
    const Case cases[] = {{0, typeid(TVojMpBg)},     {1, typeid(TVojMpBgV)},      {2, typeid(TVojMpBgHi)},
                          {3, typeid(TVojMpBgFlow)}, {4, typeid(TVojMpBgYear60)}, {5, typeid(TVojMpBgSS12)}};
    for (const Case &c : cases) {
        soft->SysOp->LastMp[1] = c.view;
        frame->ShowMp();
        ASSERT_EQ(Charts().size(), 1) << c.view;
        TVojCustomPaint &chart = *Charts().front();
        EXPECT_EQ(std::type_index(typeid(chart)), c.type) << c.view;
        EXPECT_EQ(soft->SysOp->LastMp[1], c.view);
    }
    // The user view without a program opens the script list to choose
    // one; leaving it without a choice goes back to the first view.
    soft->SysOp->LastMp[1] = TMpFateFrame::mmBgUser;
    soft->SysOp->UserMp[1].clear();
    frame->ShowMp();
    EXPECT_TRUE(Charts().isEmpty());
    ASSERT_TRUE(frame->ProgListFrame);
    EXPECT_TRUE(frame->ProgListFrame->SelectionMode);
    frame->ProgListFrame->CancelButtonClick();
    EXPECT_EQ(soft->SysOp->LastMp[1], 0);
    ASSERT_EQ(Charts().size(), 1);
    EXPECT_EQ(dynamic_cast<TVojMpBgV *>(Charts().front()), nullptr);

    Show();
    EXPECT_TRUE(frame->BirButton->isHidden());
    EXPECT_TRUE(frame->BgMpSB->isChecked());
    // The naming module has its chart.
    frame->NameMpSB->click();
    EXPECT_EQ(soft->NowVojSoft, 6);
    EXPECT_TRUE(frame->NameMpSB->isChecked());
    EXPECT_FALSE(frame->BgMpSB->isChecked());
    EXPECT_TRUE(MessageShown().isEmpty());
    // Clicked again it opens the chart's menu and stays the one pressed.
    frame->NameMpSB->click();
    EXPECT_TRUE(frame->NameMpSB->isChecked());
    EXPECT_FALSE(frame->BgMpSB->isChecked() || frame->GvMpSB->isChecked());
}

TEST_F(MpFateFrameTest, StarPalaceViewsBuildTheStarChartInTheirView)
{
    Show();
    frame->GvMpSB->click();
    EXPECT_EQ(soft->NowVojSoft, 3);
    EXPECT_TRUE(frame->GvMpSB->isChecked());
    struct Case
    {
        int view;
        bool flow, in1, bg5;
    };
    const Case cases[] = {{TMpFateFrame::mmGvMp, false, false, false},
                          {TMpFateFrame::mmGvMpFlow, true, false, false},
                          {TMpFateFrame::mmGvMp3in1, false, true, false},
                          {TMpFateFrame::mmGvBg5, false, false, true}};
    for (const Case &c : cases) {
        soft->SysOp->LastMp[3] = c.view;
        frame->ShowMp();
        ASSERT_EQ(Charts().size(), 1) << c.view;
        auto *chart = dynamic_cast<TVojMpGv *>(Charts().front());
        ASSERT_NE(chart, nullptr) << c.view;
        EXPECT_EQ(chart->GvMpFlow, c.flow);
        EXPECT_EQ(chart->GvMp3in1, c.in1);
        EXPECT_EQ(chart->GvBg5, c.bg5);
        EXPECT_EQ(chart->Tag, 1) << "the tool bar shows";
        EXPECT_FALSE(chart->ShowBitmap.isNull());
        EXPECT_EQ(soft->SysOp->LastMp[3], c.view);
        if (c.view == TMpFateFrame::mmGvMp)
            testpics::Save(form.get(), "screens-personal-star-natal");
        if (c.view == TMpFateFrame::mmGvMp3in1)
            testpics::Save(form.get(), "screens-personal-star-3in1");
    }
    // The menu lists the four views and the user view after them.
    soft->SysOp->LastMp[3] = TMpFateFrame::mmGvMp;
    frame->ShowMp();
    frame->GvMpSB->click();
    ASSERT_TRUE(frame->MenuFrame && frame->MenuFrame->IsAttached());
    EXPECT_EQ(frame->MenuFrame->MenuAry.mid(0, 5),
              (QStringList{"紫微命盤", "紫微流年盤", "紫微三合一盤", "紫微八字合盤", "捷徑"}));
    frame->MenuFrame->MenuListViewItemClickEx(TMpFateFrame::mmGvMpFlow, false);
    EXPECT_EQ(soft->SysOp->LastMp[3], TMpFateFrame::mmGvMpFlow);
    ASSERT_NE(dynamic_cast<TVojMpGv *>(Charts().front()), nullptr);
    EXPECT_TRUE(dynamic_cast<TVojMpGv *>(Charts().front())->GvMpFlow);
    testpics::Save(form.get(), "screens-personal-star-flow");
    // The user view without a program asks for one; left without a
    // choice, the module goes back to the natal chart.
    soft->SysOp->LastMp[3] = TMpFateFrame::mmGvUser;
    soft->SysOp->UserMp[3].clear();
    frame->ShowMp();
    ASSERT_TRUE(frame->ProgListFrame);
    EXPECT_TRUE(frame->ProgListFrame->SelectionMode);
    frame->ProgListFrame->CancelButtonClick();
    EXPECT_EQ(soft->SysOp->LastMp[3], TMpFateFrame::mmGvMp);
}

// The options entry of every module menu opens that module's option page
// over the screen, and its OK recomputes and redraws the chart; the star
// module's menu also toggles the full star list and opens the per-person
// star settings.
TEST_F(MpFateFrameTest, ModuleMenusOpenTheModulesOptionPageAndTheStarFunctions)
{
    soft->SysOp->LangID = 0; // the settings in the interface's language
    Show();
    struct Case
    {
        int module;
        QToolButton *TMpFateFrame::*button;
        const char *row; // a key only that module's page holds
    };
    const Case cases[] = {{1, &TMpFateFrame::BgMpSB, "BgWeightMode"}, {3, &TMpFateFrame::GvMpSB, "Def.Gv"}};
    for (const Case &c : cases) {
        if (soft->NowVojSoft != c.module)
            (frame.get()->*c.button)->click();
        WaitForRelease();
        (frame.get()->*c.button)->click();
        ASSERT_TRUE(frame->MenuFrame && frame->MenuFrame->IsAttached()) << c.module;
        QPointer<TVojCustomPaint> before = Charts().value(0);
        frame->MenuFrame->MenuListViewItemClickEx(frame->OpMenuID, false);
        ASSERT_TRUE(frame->SysOpFrame && frame->SysOpFrame->IsAttached()) << c.module;
        EXPECT_EQ(frame->SysOpFrame->OpVojSoft, c.module);
        EXPECT_GE(frame->SysOpFrame->RowOf(QLatin1String(c.row)), 0) << c.module;
        EXPECT_TRUE(frame->DialogPanel->isHidden());
        testpics::Save(form.get(), c.module == 1 ? "screens-personal-options-bazi" : "screens-personal-options-star");
        frame->SysOpFrame->OkButtonClick();
        EXPECT_FALSE(frame->DialogPanel->isHidden());
        ASSERT_EQ(Charts().size(), 1);
        EXPECT_NE(Charts().front(), before.data()) << "the chart is built again";
    }

    // The entry's button lists the option sections; a section chosen with
    // its button becomes the current one and opens its page, without it the
    // screen only says which section is in force.
    for (const bool onButton : {true, false}) {
        WaitForRelease();
        frame->GvMpSB->click();
        frame->MenuFrame->MenuListViewButtonClick(frame->OpMenuID); // the entry's button, then its tap
        frame->MenuFrame->MenuListViewItemClickEx(frame->OpMenuID, true);
        ASSERT_TRUE(frame->ListViewFrame && frame->ListViewFrame->IsAttached());
        TListViewFrame &sections = *frame->ListViewFrame.Frame();
        if (onButton)
            testpics::Save(form.get(), "screens-personal-option-sections");
        sections.ListView1->setCurrentRow(1);
        if (onButton)
            sections.ListView1ButtonClick(1);
        sections.ListView1ItemClickEx(1, onButton);
        EXPECT_EQ(soft->SysOp->MpOpSectSrn, 1);
        EXPECT_EQ(frame->SysOpFrame && frame->SysOpFrame->IsAttached(), onButton);
        if (onButton)
            frame->SysOpFrame->CancelButtonClick();
        else
            EXPECT_FALSE(Toasts().isEmpty());
    }

    // The star module's functions: the full star list turns over and back,
    // the Zhongzhou item opens the per-person star settings.
    WaitForRelease();
    frame->GvMpSB->click();
    const QStringList items = frame->MenuFrame->MenuAry;
    testpics::Save(form.get(), "screens-personal-star-menu");
    EXPECT_EQ(items.value(frame->GvMpShowFullMenuID), "顯示完整星曜");
    EXPECT_EQ(items.value(frame->GvMpZZMenuID), "紫微中州派");
    TVojFateOp &fateOp = *soft->VojFate->VojFateOp;
    // 0 and 1 alternate; the screen-size choice (2) turns to all stars.
    const std::pair<int, int> turns[] = {{1, 0}, {0, 1}, {2, 1}};
    for (const auto &[before, after] : turns) {
        fateOp.ShowFull = TFateByte(before);
        frame->MenuFrame->MenuListViewItemClickEx(frame->GvMpShowFullMenuID, false);
        EXPECT_EQ(fateOp.ShowFull, after) << before;
        WaitForRelease();
        frame->GvMpSB->click();
    }
    frame->MenuFrame->MenuListViewItemClickEx(frame->GvMpZZMenuID, false);
    ASSERT_TRUE(frame->MyGvFrame && frame->MyGvFrame->IsAttached());
    EXPECT_EQ(frame->MyGvFrame->VojFate_, soft->VojFate.get());
    frame->MyGvFrame->CancelButtonClick();

    // The four-pillar menu has neither star item.
    WaitForRelease();
    frame->BgMpSB->click();
    WaitForRelease();
    frame->BgMpSB->click();
    EXPECT_EQ(frame->GvMpShowFullMenuID, -999);
    EXPECT_EQ(frame->GvMpZZMenuID, -999);
}

// A chosen good hour has no explanation scripts on the star chart; the
// other modules keep the button.
TEST_F(MpFateFrameTest, GoodHourStarChartHidesTheExplanationButton)
{
    soft->MyData().HourGood = true;
    Show();
    EXPECT_FALSE(frame->DocButton->isHidden());
    frame->GvMpSB->click();
    EXPECT_TRUE(frame->DocButton->isHidden());
    testpics::Save(form.get(), "screens-personal-star-goodhour");
    soft->MyData().HourGood = false;
    frame->ShowMp();
    EXPECT_FALSE(frame->DocButton->isHidden());
}

TEST_F(MpFateFrameTest, StarPalaceFlowViewOfAPillarRecordFallsBackToTheNatalChart)
{
    soft->NowVojSoft = 3;
    soft->SysOp->LastMp[3] = TMpFateFrame::mmGvMpFlow;
    soft->MyData().UseFG = true;
    soft->MyData().MyP4 = soft->MyData().FateDate().P4;
    Show();
    EXPECT_EQ(MessageShown(), "自訂四柱無法使用流年盤！");
    EXPECT_EQ(soft->SysOp->LastMp[3], TMpFateFrame::mmGvMp);
    auto *chart = dynamic_cast<TVojMpGv *>(Charts().value(0));
    ASSERT_NE(chart, nullptr);
    EXPECT_FALSE(chart->GvMpFlow);
}

TEST_F(MpFateFrameTest, StarPalaceCentreTapTogglesTheToolBarAndPalaceTapEnlarges)
{
    soft->NowVojSoft = 3;
    soft->SysOp->LastMp[3] = TMpFateFrame::mmGvMp;
    Show();
    auto *chart = dynamic_cast<TVojMpGv *>(Charts().value(0));
    ASSERT_NE(chart, nullptr);
    ASSERT_FALSE(frame->TopToolBar->isHidden());
    const auto tap = [&](int Area) {
        QTest::mouseClick(chart, Qt::LeftButton, {}, chart->SelGonRect[Area].center().toPoint());
    };
    tap(12);
    EXPECT_TRUE(frame->TopToolBar->isHidden()) << "the chart takes more of the screen";
    EXPECT_EQ(chart->CenterGon, TVojMpGv::CenterTapped);
    EXPECT_EQ(chart->Tag, 0);
    tap(12);
    EXPECT_FALSE(frame->TopToolBar->isHidden());
    tap(13);
    EXPECT_TRUE(MessageShown().isEmpty()) << "the header runs the help program; without one nothing shows";
    tap(4);
    EXPECT_EQ(chart->CenterGon, 4);
    EXPECT_FALSE(frame->TopToolBar->isHidden()) << "a palace tap leaves the bar";
    EXPECT_EQ(chart->GonTextBox[12].FindTag(4 + 500).Text, "卯") << "the chart was rebuilt with the palace enlarged";
    testpics::Save(form.get(), "screens-personal-star-enlarged");
}

TEST_F(MpFateFrameTest, MenuSwitchesViewsStoresThemAndNeverKeepsMoreThanOneChart)
{
    Show();
    QPointer<TVojCustomPaint> first = Charts().front();
    frame->BgMpSB->click(); // the pressed module button opens the menu
    ASSERT_TRUE(frame->MenuFrame);
    EXPECT_TRUE(frame->MenuFrame->IsAttached());
    EXPECT_EQ(frame->MenuFrame->MenuAry.mid(0, 2), (QStringList{"八字命盤", "八字直式命盤"}));
    frame->MenuFrame->MenuListViewItemClickEx(1, false);
    EXPECT_EQ(soft->SysOp->LastMp[1], 1);
    QPointer<TVojCustomPaint> second = Charts().front();
    ASSERT_EQ(Charts().size(), 1);
    EXPECT_NE(first, second);
    // A second switch at once: still one chart in the area, and the first
    // replaced control does not wait for a timer that no longer serves it.
    soft->SysOp->LastMp[1] = 0;
    frame->ShowMp();
    EXPECT_EQ(Charts().size(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_FALSE(second.isNull());
    QTest::qWait(1200);
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(Charts().size(), 1);
    EXPECT_EQ(frame->FreeMp, nullptr);

    // The user view's item selects the user view, which asks for its
    // program first.
    frame->BgMpSB->click();
    WaitForRelease();
    frame->BgMpSB->click();
    soft->SysOp->UserMp[1].clear();
    frame->MenuFrame->MenuListViewItemClickEx(frame->UserMenuID, false);
    EXPECT_EQ(soft->SysOp->LastMp[1], TMpFateFrame::mmBgUser);
    ASSERT_TRUE(frame->ProgListFrame);
    EXPECT_TRUE(frame->ProgListFrame->SelectionMode);
    EXPECT_TRUE(frame->ProgListFrame->isVisible());
}

TEST_F(MpFateFrameTest, LuckPeriodTapSwitchesToTheDetailedTimelineAfterTheTapsEvent)
{
    Show();
    auto *chart = dynamic_cast<TVojMpBg *>(Charts().front());
    ASSERT_NE(chart, nullptr);
    QPointer<TVojCustomPaint> tapped = chart;
    chart->OnVojMpBgBigsClick()(chart->VojMpBgBigs1);
    // Inside the chart's event nothing is replaced.
    EXPECT_EQ(Charts().front(), tapped.data());
    // The queued switch alone (posted calls, no timers).
    QCoreApplication::sendPostedEvents(frame.get(), QEvent::MetaCall);
    EXPECT_EQ(soft->SysOp->LastMp[1], TMpFateFrame::mmBgMpHi);
    ASSERT_EQ(Charts().size(), 1);
    EXPECT_NE(dynamic_cast<TVojMpBgHi *>(Charts().front()), nullptr);
    EXPECT_FALSE(tapped.isNull()); // freed by the timer, not at once
    EXPECT_EQ(frame->FreeMp.data(), tapped.data());
    testpics::Save(form.get(), "screens-personal-chart-timeline");
}

TEST_F(MpFateFrameTest, ClockOtherThanTheZoneClockShowsTheRedToastAtEveryShowing)
{
    Show();
    EXPECT_TRUE(Toasts().isEmpty());
    frame->Detach();
    soft->MyData().FateDate().SetUseDateType(TUseDateType::TrueSun);
    Show();
    ASSERT_EQ(Toasts().size(), 1);
    EXPECT_EQ(Toasts().front(), "開啟「時區地點」調整時間\n請點盤上日期看詳細內容");
}

TEST_F(MpFateFrameTest, CandidateFileIsReadWithAPointWhateverTheLocaleAndMarksTheRecordsMoment)
{
    const QLocale kept;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Show();
    EXPECT_TRUE(frame->MpBirListPathFile.startsWith(TempFolder()));
    const double now = soft->MyData().FateDate().DateTime();
    QFile file(frame->MpBirListPathFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        QStringLiteral("%1,earlier\n%2,this one\n%3,later\n")
            .arg(QString::number(now - 1.5, 'f', 6), QString::number(now, 'f', 6), QString::number(now + 2.25, 'f', 6))
            .toUtf8());
    file.close();
    frame->ShowMp();
    EXPECT_FALSE(frame->MpBirListSB->isHidden());
    frame->MpBirListSB->click();
    ASSERT_TRUE(frame->MenuFrame && frame->MenuFrame->IsAttached());
    EXPECT_EQ(frame->MenuFrame->MenuAry.size(), 3);
    ASSERT_EQ(frame->MpBirListDateAry.size(), 3);
    EXPECT_NEAR(frame->MpBirListDateAry[0], now - 1.5, 1e-6);
    EXPECT_NEAR(frame->MpBirListDateAry[2], now + 2.25, 1e-6);
    frame->MenuFrame->MenuListViewItemClickEx(2, false);
    EXPECT_NEAR(soft->MyData().FateDate().InputDateTime(), now + 2.25, 1e-6);
    EXPECT_TRUE(QFile::exists(frame->MpBirListPathFile)); // until the screen closes
    frame->CancelButton->click();
    EXPECT_FALSE(QFile::exists(frame->MpBirListPathFile));
    EXPECT_EQ(closes, 1);
    QLocale::setDefault(kept);
}

TEST_F(MpFateFrameTest, MemoWithQuotesAndSemicolonIsStoredUnchangedAndANoRowSaveFails)
{
    Show();
    const int key = StoreRecord();
    ASSERT_GT(key, 0);
    const QString text = QStringLiteral("it's; DROP TABLE Bir; -- 「備註」");
    soft->SysOp->MemoEdit = 1; // plain text editor
    frame->MemoFrameShow(0);
    ASSERT_TRUE(frame->MemoFrame);
    frame->MemoFrame->TextMemo->setPlainText(text);
    frame->MemoFrame->OkButtonClick();
    EXPECT_EQ(soft->MyData().Memo, QStringList{text});
    TSQLiteQueryPtr query;
    ASSERT_TRUE(RunSQL(soft->VojDB->VojBirDB(), query, QStringLiteral("SELECT tMemo FROM Bir WHERE iKey=:iKey"),
                       {{QStringLiteral("iKey"), key}}));
    ASSERT_TRUE(HasQueryRecords(query.get()));
    EXPECT_EQ(TextToStrings(query->AsString(QStringLiteral("tMemo"))), QStringList{text});
    EXPECT_TRUE(MessageShown().isEmpty());

    // A record without a row: nothing is changed, and that is a failure.
    soft->MyData().Key = key + 1000;
    WaitForRelease();
    frame->MemoFrameShow(1);
    frame->MemoFrame->OkButtonClick();
    EXPECT_EQ(MessageShown(), "儲存檔案錯誤！");
    EXPECT_FALSE(frame->SaveMyData());
}

// A chart not stored yet has no row to write its notes into: they wait in
// the record, without a failure, and go into the row the record is saved as.
TEST_F(MpFateFrameTest, NotesOfAChartNotStoredYetWaitForItsRow)
{
    soft->UseBirDB = false;
    soft->MyData().Init();
    Show();
    ASSERT_EQ(soft->MyData().Key, 0);
    if (frame->BirFrame && frame->BirFrame->IsAttached())
        frame->BirFrame->CancelButtonClick(nullptr);
    WaitForRelease();
    soft->SysOp->MemoEdit = 1; // plain text editor
    const QString text = QStringLiteral("a note; 「記事」");
    frame->MemoFrameShow(2);
    ASSERT_TRUE(frame->MemoFrame);
    frame->MemoFrame->TextMemo->setPlainText(text);
    frame->MemoFrame->OkButtonClick();
    EXPECT_TRUE(MessageShown().isEmpty()) << MessageShown().toStdString();
    EXPECT_EQ(soft->MyData().Note, QStringList{text});
    ASSERT_TRUE(frame->SaveMyData());
    const int key = soft->MyData().Key;
    ASSERT_GT(key, 0);
    TSQLiteQueryPtr query;
    ASSERT_TRUE(RunSQL(soft->VojDB->VojBirDB(), query, QStringLiteral("SELECT tNote FROM Bir WHERE iKey=:iKey"),
                       {{QStringLiteral("iKey"), key}}));
    ASSERT_TRUE(HasQueryRecords(query.get()));
    EXPECT_EQ(TextToStrings(query->AsString(QStringLiteral("tNote"))), QStringList{text});
}

// Every text field of the screen's dialogs converts its selection between
// the two scripts on its key and from its context menu, as the program's
// start installs it: the name of birth-data entry, the memo's rich-text
// editor and its plain-text editor.
TEST_F(MpFateFrameTest, TextFieldsOfItsDialogsConvertTheirSelection)
{
    InstallTransliterateActions();
    soft->UseBirDB = false;
    soft->MyData().Init();
    Show();
    ASSERT_TRUE(frame->BirFrame && frame->BirFrame->IsAttached());
    QLineEdit *name = frame->BirFrame.Frame()->NameEdit;
    name->setText(QStringLiteral("林學習"));
    name->setFocus();
    name->setSelection(1, 2);
    QTest::keyClick(name, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(name->text(), QStringLiteral("林学习"));
    EXPECT_EQ(name->selectionStart(), 1);
    EXPECT_EQ(name->selectedText(), QStringLiteral("学习"));
    testpics::Save(form.get(), "foundation-widgets-transliterate-name-edit");
    // The context menu holds it after the standard entries, in the
    // interface's language.
    emit name->customContextMenuRequested(QPoint(4, 4));
    QMenu *menu = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *m = qobject_cast<QMenu *>(w); m && m->isVisible())
            menu = m;
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->actions().isEmpty());
    QAction *last = menu->actions().constLast();
    EXPECT_EQ(last->text(), QStringLiteral("繁簡轉換"));
    QStringList entries;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            entries << action->text().section(u'\t', 0, 0);
    // The platform's entries speak the interface's language too.
    EXPECT_TRUE(entries.contains(QStringLiteral("復原")) && entries.contains(QStringLiteral("重做")) &&
                entries.contains(QStringLiteral("剪下")) && entries.contains(QStringLiteral("複製")) &&
                entries.contains(QStringLiteral("貼上")) && entries.contains(QStringLiteral("刪除")) &&
                entries.contains(QStringLiteral("全選")))
        << entries.join(u'|').toStdString();
    EXPECT_TRUE(last->isEnabled());
    testpics::Save(menu, "foundation-widgets-transliterate-menu");
    last->trigger();
    menu->close();
    EXPECT_EQ(name->text(), QStringLiteral("林學習"));
    frame->BirFrame->CancelButton->click();
    WaitForRelease();

    for (const int editor : {0, 1}) {
        soft->SysOp->MemoEdit = editor;
        frame->MemoFrameShow(0);
        ASSERT_TRUE(frame->MemoFrame && frame->MemoFrame->IsAttached()) << editor;
        QWidget *edit = editor == 0 ? static_cast<QWidget *>(frame->MemoFrame->HtmlEditor1)
                                    : static_cast<QWidget *>(frame->MemoFrame->TextMemo);
        QTextDocument *document = editor == 0 ? frame->MemoFrame->HtmlEditor1->document()
                                              : frame->MemoFrame->TextMemo->document();
        document->setPlainText(QStringLiteral("備註：頭髮"));
        QTextCursor cursor(document);
        cursor.setPosition(3);
        cursor.setPosition(5, QTextCursor::KeepAnchor);
        if (editor == 0)
            frame->MemoFrame->HtmlEditor1->setTextCursor(cursor);
        else
            frame->MemoFrame->TextMemo->setTextCursor(cursor);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(document->toPlainText(), QStringLiteral("備註：头发")) << editor;
        frame->MemoFrame->CancelButtonClick();
        WaitForRelease();
    }
}

// The Esc that closes the memo list closes only the list; the screen,
// opened as the program opens it, stays until the next Esc.
TEST_F(MpFateFrameTest, EscOnTheMemoListClosesOnlyTheList)
{
    TMpFateFrame *screen = OpenAsTheProgramDoes();
    ASSERT_NE(screen, nullptr);
    screen->BgMpSB->click(); // the current view's button opens the screen's menu
    ASSERT_TRUE(screen->MenuFrame && screen->MenuFrame->IsAttached());
    screen->MenuFrame->MenuListViewItemClickEx(screen->MemoMenuID, false);
    WaitForRelease();
    QWidget *list = screen->MemoCB->view()->window();
    ASSERT_TRUE(list->isVisible());
    testkeys::Click(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(openedCloses, 0);
    EXPECT_TRUE(screen->IsAttached() && screen->isVisible());
    EXPECT_FALSE(screen->MemoFrame && screen->MemoFrame->IsAttached());
    testpics::Save(form.get(), QStringLiteral("keys-memo-list-closed-by-esc"));
    testkeys::Click(form.get(), Qt::Key_Escape);
    EXPECT_EQ(openedCloses, 1);
    WaitForRelease();
}

// The screen's choices go to the settings file as they are made; when it
// cannot be written each says so, naming the file, and the choice stays:
// the guide's end, a view chosen from the menu, and the close.
TEST_F(MpFateFrameTest, ChoicesThatCannotBeSavedAreToldAndKept)
{
    soft->SysOp->Remind[1] = true;
    TMpFateFrame *screen = OpenAsTheProgramDoes();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->RemindRectangle->isVisible());
    // A folder where the settings file should be: no write can take its place.
    const QString settings = TSysOp::SysOpSectPathFile(soft->SysOp->MpOpSectSrn);
    QFile::remove(settings);
    ASSERT_TRUE(QDir().mkpath(settings));
    const auto toldTimes = [this, &settings] { return SaveFailureToasts(settings); };

    testkeys::Click(form.get(), Qt::Key_Escape); // over the guide: the guide ends, seen
    EXPECT_FALSE(screen->RemindRectangle->isVisible());
    EXPECT_FALSE(soft->SysOp->Remind[1]);
    EXPECT_EQ(toldTimes(), 1) << Toasts().join(u'|').toStdString();

    screen->BgMpSB->click();
    ASSERT_TRUE(screen->MenuFrame && screen->MenuFrame->IsAttached());
    screen->MenuFrame->MenuListViewItemClickEx(1, false);
    WaitForRelease();
    EXPECT_EQ(soft->SysOp->LastMp[1], 1) << "shown all the same";
    EXPECT_EQ(toldTimes(), 2) << Toasts().join(u'|').toStdString();
    testpics::Save(form.get(), QStringLiteral("mpfate-choice-save-failed"));

    testkeys::Click(form.get(), Qt::Key_Escape);
    EXPECT_EQ(openedCloses, 1);
    EXPECT_EQ(toldTimes(), 3) << Toasts().join(u'|').toStdString();
    WaitForRelease();
    ASSERT_TRUE(QDir(settings).removeRecursively());
}

TEST_F(MpFateFrameTest, BirthEntryThenSaveStoresTheRecordAndItReopensIdenticallyAfterARestart)
{
    soft->UseBirDB = false;
    soft->MyData().Init();
    Show();
    ASSERT_TRUE(frame->BirFrame && frame->BirFrame->IsAttached()); // opens by itself
    TBirFrame *bir = frame->BirFrame.Frame();
    bir->NameEdit->setText("林美玲");
    bir->SexSB0->click();
    TVojDate &date = bir->VojFateTemp->MyData->FateDate();
    date.SetVojDate(1, 1984, 2, 4, 23, 30, 0, 0);
    bir->VojFateTemp->MyData->FateDateTimeZone().SetID("Asia/Taipei");
    bir->OkButton->click();
    EXPECT_LE(soft->MyData().Key, 0) << "the tick only redraws";
    // The date bar's save stores it, in the group chosen.
    SetPlatformDialogs({nullptr, [](const QString &, bool) { return true; }, nullptr});
    frame->ShowDateAdjFrame(true);
    frame->DateAdjFrame->SaveSB->click();
    ASSERT_TRUE(frame->TreeFrame && frame->TreeFrame->IsAttached());
    for (QTreeWidgetItemIterator it(frame->TreeFrame->TreeView1); *it; ++it)
        if (ItemTag(*it) == 1)
            frame->TreeFrame->TreeView1->setCurrentItem(*it);
    frame->TreeFrame->OkButtonClick();
    SetPlatformDialogs({});
    WaitForRelease();
    const int key = soft->MyData().Key;
    ASSERT_GT(key, 0);
    EXPECT_TRUE(MessageShown().isEmpty());
    const QImage before = Charts().front()->grab().toImage();
    const QString xml = soft->MyData().GetDataXML();
    const double moment = soft->MyData().FateDate().InputDateTime();

    // A new program: a fresh core object on the same user folder.
    frame.reset();
    CoreSoft = nullptr;
    soft.reset();
    soft = std::make_unique<TVojSoft>(1, true);
    CoreSoft = soft.get();
    // As a user does: the natal module's records, the name searched, the
    // record tapped.
    soft->NowVojSoft = 1;
    soft->UseBirDB = true;
    soft->SysOp->LastBirGroup = 1;
    TBirDBFrame browser(form.get());
    browser.ShowFrame("八字:資料管理", [](QObject *) {});
    browser.SearchEdit->setText("林美");
    ASSERT_EQ(browser.BirListModel->Count(), 1);
    const QRect row = browser.BirListView->visualRect(browser.BirListModel->index(0));
    QTest::mouseClick(browser.BirListView->viewport(), Qt::LeftButton, {}, row.center());
    ASSERT_TRUE(browser.MpFateFrame && browser.MpFateFrame->IsAttached());
    EXPECT_EQ(soft->MyData().Key, key);
    EXPECT_EQ(soft->MyData().NameSrc, "林美玲");
    EXPECT_EQ(soft->MyData().Sex, 0);
    EXPECT_EQ(soft->MyData().GetDataXML(), xml);
    EXPECT_NEAR(soft->MyData().FateDate().InputDateTime(), moment, 1e-9);
    const QList<TVojCustomPaint *> charts = ChartsIn(browser.MpFateFrame->MpLayout, browser.MpFateFrame->MpScrollBox);
    ASSERT_EQ(charts.size(), 1);
    EXPECT_EQ(charts.front()->grab().toImage(), before);
}

// In a 1024x768 window the timelines and life tables are taller than the
// chart area: the wheel moves them down to their bottom row; the natal chart
// still fits the area and does not scroll.
TEST_F(MpFateFrameTest, TallViewsScrollByTheWheelDownToTheChartsBottom)
{
    form->resize(1024, 768);
    Show();
    // A wheel turn over the chart: the chart leaves it (so the window system
    // passes it on to the scroll box under it), and the scroll box moves.
    const auto wheelDown = [](QWidget *Chart, QWidget *Area) {
        const QPointF at(Area->width() / 2.0, Area->height() / 2.0);
        for (QWidget *target : {Chart, Area}) {
            QWheelEvent wheel(at, Area->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            wheel.ignore();
            QCoreApplication::sendEvent(target, &wheel);
            if (target == Chart) {
                EXPECT_FALSE(wheel.isAccepted()) << "the chart keeps the wheel to itself";
            }
        }
    };
    const struct
    {
        int View;
        const char *Picture;
    } tall[] = {{TMpFateFrame::mmBgMpHi, "advanced"},
                {TMpFateFrame::mmBgMpFlow, "flow"},
                {TMpFateFrame::mmBgMpYear60, "sixty-year"},
                {TMpFateFrame::mmBgMpSS12, "twelve-stage"}};
    for (const auto &c : tall) {
        soft->SysOp->LastMp[1] = c.View;
        frame->ShowMp();
        QCoreApplication::processEvents();
        ASSERT_EQ(Charts().size(), 1) << c.View;
        TVojCustomPaint *chart = Charts().front();
        ASSERT_TRUE(frame->MpScrollBox && frame->MpScrollBox->isVisible()) << c.View;
        QWidget *view = frame->MpScrollBox->viewport();
        ASSERT_GT(chart->height(), view->height()) << c.View;
        QScrollBar *bar = frame->MpScrollBox->verticalScrollBar();
        EXPECT_EQ(bar->value(), 0) << c.View;
        wheelDown(chart, view);
        EXPECT_GT(bar->value(), 0) << c.View << ": the wheel over the chart moves it";
        for (int i = 0; i < 100 && bar->value() < bar->maximum(); ++i)
            wheelDown(chart, view);
        EXPECT_EQ(chart->mapTo(view, QPoint(0, chart->height())).y(), view->height())
            << c.View << ": the bottom row is reached";
        testpics::Save(form.get(), QStringLiteral("chart-screen-%1-1024x768-bottom").arg(c.Picture));
    }
    soft->SysOp->LastMp[1] = TMpFateFrame::mmBgMp;
    frame->ShowMp();
    ASSERT_EQ(Charts().size(), 1);
    EXPECT_EQ(Charts().front()->parentWidget(), frame->MpLayout);
    EXPECT_TRUE(frame->MpScrollBox->isHidden());
}

// A left-button event at Global (screen position) sent to Target, as the
// window system delivers it: through the event filters.
static void SendChartMouse(QWidget *Target, QEvent::Type Type, QPoint Global, Qt::MouseButtons Held)
{
    const Qt::MouseButton button = Type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(Type, QPointF(Target->mapFromGlobal(Global)), QPointF(Global), button, Held, Qt::NoModifier);
    QCoreApplication::sendEvent(Target, &event);
}

// The first tappable cell of Chart well inside the visible part of View: a
// block whose press at its middle shows its mark (the press is then ended).
static TVojTouchPaint *TappableChartBlock(TVojCustomPaint *Chart, QWidget *View)
{
    QList<TVojTouchPaint *> blocks = Chart->findChildren<TVojTouchPaint *>();
    if (auto *self = qobject_cast<TVojTouchPaint *>(Chart))
        blocks.prepend(self);
    for (TVojTouchPaint *block : blocks) {
        const QPoint middle = block->mapTo(View, block->rect().center());
        if (!block->isVisible() || !View->rect().adjusted(0, 80, 0, -80).contains(middle))
            continue;
        const QPoint at = block->mapToGlobal(block->rect().center());
        SendChartMouse(block, QEvent::MouseButtonPress, at, Qt::LeftButton);
        const bool marked = !block->SelRectangle->isHidden();
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(block, &leave);
        SendChartMouse(block, QEvent::MouseButtonRelease, at, Qt::NoButton);
        if (marked)
            return block;
    }
    return nullptr;
}

// On the tall views a mouse drag up or down moves the chart with the
// pointer and taps nothing; a tap, a press that moves a little and a
// sideways drag stay the chart's: they select as before and scroll nothing.
TEST_F(MpFateFrameTest, TallViewsScrollByAVerticalDragAndSelectByATap)
{
    form->resize(1024, 768);
    Show();
    for (const int view : {int(TMpFateFrame::mmBgMpHi), int(TMpFateFrame::mmBgMpFlow), int(TMpFateFrame::mmBgMpYear60),
                           int(TMpFateFrame::mmBgMpSS12)}) {
        SCOPED_TRACE(view);
        soft->SysOp->LastMp[1] = view;
        frame->ShowMp();
        QCoreApplication::processEvents();
        ASSERT_EQ(Charts().size(), 1);
        ASSERT_TRUE(frame->MpScrollBox && frame->MpScrollBox->isVisible());
        QScrollBar *bar = frame->MpScrollBox->verticalScrollBar();
        const int drag = std::min(60, bar->maximum());
        ASSERT_GT(drag, QApplication::startDragDistance() * 2);
        TVojTouchPaint *block = TappableChartBlock(Charts().front(), frame->MpScrollBox->viewport());
        ASSERT_TRUE(block);
        int taps = 0;
        const TNotifyEvent kept = block->OnSelClick;
        // Counted only: what the chart makes of a tap (a view switch) is not
        // at stake here. Some blocks tell of a tap twice, before and after
        // they change.
        block->OnSelClick = [&taps](QObject *) { ++taps; };
        const QPoint start = block->mapToGlobal(block->rect().center());
        const auto gesture = [&](QList<QPoint> Moves) {
            SendChartMouse(block, QEvent::MouseButtonPress, start, Qt::LeftButton);
            for (const QPoint &move : Moves)
                SendChartMouse(block, QEvent::MouseMove, start + move, Qt::LeftButton);
            SendChartMouse(block, QEvent::MouseButtonRelease, start + (Moves.isEmpty() ? QPoint() : Moves.last()),
                           Qt::NoButton);
        };
        enum TTaps { Taps, NoTap, ChartDecides }; // a sideways drag may leave the cell
        const struct
        {
            const char *What;
            QList<QPoint> Moves;
            TTaps Tap;
            int From, To;
        } cases[] = {
            {"tap", {}, Taps, 0, 0},
            {"small move", {{2, -3}}, Taps, 0, 0},
            {"sideways drag", {{8, -2}, {30, -6}}, ChartDecides, 0, 0},
            {"drag up", {{1, -4}, {2, -drag / 2}, {2, -drag}}, NoTap, 0, drag},
            {"drag back down", {{0, drag / 2}, {0, drag}}, NoTap, drag, 0},
        };
        for (const auto &c : cases) {
            const int before = taps;
            bar->setValue(c.From);
            gesture(c.Moves);
            if (c.Tap == Taps) {
                EXPECT_GT(taps, before) << c.What;
            } else if (c.Tap == NoTap) {
                EXPECT_EQ(taps, before) << c.What;
            }
            EXPECT_EQ(bar->value(), c.To) << c.What;
            EXPECT_FALSE(frame->MpDragScroll->Scrolling()) << c.What;
            QCoreApplication::processEvents();
        }
        // While the drag scrolls, the press is over: no mark on the chart.
        bar->setValue(0);
        SendChartMouse(block, QEvent::MouseButtonPress, start, Qt::LeftButton);
        EXPECT_FALSE(block->SelRectangle->isHidden());
        SendChartMouse(block, QEvent::MouseMove, start + QPoint(0, -drag), Qt::LeftButton);
        EXPECT_TRUE(frame->MpDragScroll->Scrolling());
        EXPECT_TRUE(block->SelRectangle->isHidden());
        EXPECT_FALSE(block->IsMouseDown);
        testpics::Save(form.get(), QStringLiteral("chart-view%1-dragged-1024x768").arg(view));
        SendChartMouse(block, QEvent::MouseButtonRelease, start + QPoint(0, -drag), Qt::NoButton);
        block->OnSelClick = kept;
    }
}

TEST_F(MpFateFrameTest, DarkModeInvertsTheChartAreaAndPicturesKeepThePapersProportions)
{
    soft->SysOp->MpColorMode = 1;
    Show();
    EXPECT_TRUE(frame->MpInvertEffect->isEnabled());
    soft->SysOp->MpColorMode = 0;
    soft->ForegroundUpdate();
    EXPECT_FALSE(frame->MpInvertEffect->isEnabled());
    EXPECT_EQ(TMpFateFrame::PaperPictureSize(QSize(800, 500), 1), QSize(707, 500));
    EXPECT_EQ(TMpFateFrame::PaperPictureSize(QSize(500, 800), 1), QSize(500, 707));
    EXPECT_EQ(TMpFateFrame::PaperPictureSize(QSize(800, 500), 0), QSize(800, 500));
    const QImage picture = frame->ChartPicture();
    EXPECT_FALSE(picture.isNull());
    testpics::Save(form.get(), "screens-personal-chart-screen");
}

} // namespace

namespace {

// On a laptop's screen the chart's last row keeps clear of the window's
// edge: the window's bottom rows under the chart hold nothing drawn.
TEST_F(MpFateFrameTest, TheChartsLastRowKeepsClearOfTheWindowsEdge)
{
    form->resize(1366, 768);
    form->show();
    contrastwalk::ForEachStyleAndLanguage([&](const QString &Tag) {
        frame = std::make_unique<TMpFateFrame>(form.get());
        soft->SysOp->LastMp[1] = 0;
        Show();
        QCoreApplication::processEvents();
        ASSERT_EQ(Charts().size(), 1);
        const QImage shot = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        testpics::Save(shot, QStringLiteral("mpfate-1366x768-") + Tag);
        // One colour across the rows just above the bottom edge, inside the
        // frame's own border and rounded corners.
        const int bottom = shot.height() - 2;
        QSet<QRgb> colours;
        for (int y = bottom - 2; y <= bottom; ++y)
            for (int x = 8; x < shot.width() - 8; ++x)
                colours.insert(shot.pixel(x, y));
        EXPECT_EQ(colours.size(), 1) << Tag.toStdString() << ": the chart reaches the window's bottom edge";
        frame.reset();
        WaitForRelease();
    });
}

} // namespace
