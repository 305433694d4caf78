// The Qi Men date search: the moments the conditions select on a real
// engine, the summary and row texts, and the screen: the modes, the range,
// stopping, the worker beside main-thread repaints, and showing a hit on the
// clock the search used.
#include "screens/personal/PersonalFixture.h"

#include "screens/divination/FrmCMDJFind.h"
#include "screens/divination/FrmMpDivin.h"
#include "screens/divination/VojCMDJFindSearch.h"
#include "screens/divination/VojDivinModules.h"
#include "screens/chart/VojSearchTexts.h"
#include "app/VojScreensRegistry.h"
#include "screens/selday/FrmMonth.h"

#include "shell/main/VojModuleScreens.h"
#include "shell/dialogs/FrmMenu.h"

#include "shell/dialogs/FrmProgress.h"
#include "shell/html/VojFrameBars.h"
#include "shell/html/VojPlatformDialogs.h"

#include "calendar/date/VojDate.h"
#include "controls/style/VojStyleManager.h"
#include "support/ContrastWalk.h"
#include "support/DateDialogChecks.h"
#include "support/EnglishForms.h"
#include "support/Pictures.h"
#include "support/TextFit.h"
#include "support/ToastChecks.h"
#include "support/TestEnv.h"
#include "calendar/zone/VojTimeZone.h"
#include "engines/cmdj/VojCMDJ.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/lang/AppLangStr.h"
#include "support/Pictures.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QApplication>
#include <QToolButton>

#include <atomic>
#include <cmath>

namespace {
using G = TCMDJFindGroup;

int ClockHour(double Moment)
{
    return int(std::lround((Moment - std::floor(Moment)) * 24)) % 24;
}

QString ExpectedFile(const char *Name)
{
    QFile file(QStringLiteral(VOJ_DIVIN_EXPECTED_DIR "/%1").arg(QLatin1String(Name)));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("(missing %1)").arg(file.fileName());
    return QString::fromUtf8(file.readAll()).trimmed();
}

class CMDJFindTest : public PersonalTest
{
protected:
    void SetUp() override
    {
        PersonalTest::SetUp();
        soft->SysOp->Remind.fill(false);
        soft->NowVojSoft = 2;
        soft->VojCMDJ->MyCMDJ().CMDJDate().SetVojDate(1, 2024, 6, 10, 9, 0, 0, 0);
        SetPlatformDialogs(
            {[this](const QString &Text) { messages << Text; }, [](const QString &, bool) { return true; }, {}});
    }
    void TearDown() override
    {
        frame.reset();
        SetPlatformDialogs({});
        PersonalTest::TearDown();
    }
    // The hits of C over the days of 2024-06-Day1 .. Day2.
    std::vector<TCMDJFindHit> Run(const TCMDJFindConditions &C, int Day1, int Day2)
    {
        TCMDJFindSearch search(*soft->VojCMDJ);
        std::vector<TCMDJFindHit> hits;
        std::atomic<bool> stop = false;
        search.Run(Day(Day1), Day(Day2), C, stop, [&hits](const TCMDJFindHit &H) { hits.push_back(H); });
        return hits;
    }
    static double Day(int D)
    {
        TVojDate date(false);
        date.SetVojDate(1, 2024, 6, D, 0, 0, 0, 0);
        return std::trunc(date.InputDateTime());
    }
    void OpenFrame()
    {
        frame = std::make_unique<TCMDJFindFrame>();
        frame->ShowFrame(QString(), [](QObject *) {});
        frame->StartDate->SetVojDate(1, 2024, 6, 10, 0, 0, 0, 0);
        frame->EndDate->SetVojDate(1, 2024, 6, 12, 0, 0, 0, 0);
    }
    void WaitForSearch()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !frame->Searching(); }, 120000));
        QCoreApplication::processEvents();
    }
    // The search as the Qi Men chart's menu opens it, the chart on the hour
    // board.
    TCMDJFindFrame *OpenFromTheChartsMenu(TMpDivinFrame &Chart)
    {
        soft->SysOp->LastMp[2] = 3;
        AccModule(*soft, 2);
        Chart.ShowFrame(QString(), [](QObject *) {});
        Chart.MenuFrameShow(Chart.MpButton);
        Chart.MenuFrame->MenuIndex = Chart.CMDJFindMenuID;
        Chart.MenuFrameClose();
        QCoreApplication::processEvents();
        return Chart.CMDJFindFrame.Frame();
    }
    std::unique_ptr<TCMDJFindFrame> frame;
    QStringList messages;
};

TEST_F(CMDJFindTest, DefaultsListTheFiveDaytimeDoubleHoursOfEveryDay)
{
    const std::vector<TCMDJFindHit> hits = Run(TCMDJFindConditions::Defaults(), 10, 13);
    ASSERT_EQ(hits.size(), 20u);
    for (std::size_t i = 0; i < hits.size(); ++i) {
        EXPECT_EQ(ClockHour(hits[i].Moment), 8 + 2 * int(i % 5)) << i;
        EXPECT_EQ(std::trunc(hits[i].Moment), Day(10) + double(i / 5)) << i;
        EXPECT_TRUE(hits[i].Lunar.endsWith(QStringLiteral("):時盤"))) << hits[i].Lunar.toStdString();
        EXPECT_EQ(hits[i].Board, 3);
    }
    // Reversed bounds search the same days.
    TCMDJFindSearch search(*soft->VojCMDJ);
    std::atomic<bool> stop = false;
    int reversed = 0;
    search.Run(Day(13), Day(10), TCMDJFindConditions::Defaults(), stop, [&](const TCMDJFindHit &) { ++reversed; });
    EXPECT_EQ(reversed, 20);
}

TEST_F(CMDJFindTest, EachConditionKeepsOnlyTheMomentsThatMeetIt)
{
    // Hour stem 甲 alone on the hour board: the moments whose hour pillar is 甲.
    TCMDJFindConditions stemOnly;
    stemOnly.Group(G::CMDJType)[3] = true;
    stemOnly.Group(G::HourTG)[1] = true;
    TVojDate check(false);
    const std::vector<TCMDJFindHit> stems = Run(stemOnly, 10, 19);
    EXPECT_FALSE(stems.empty());
    for (const TCMDJFindHit &h : stems) {
        check.SetInputDateTime(h.Moment);
        EXPECT_EQ(check.P4[PillarHour].TG(), 1) << h.Lunar.toStdString();
    }
    EXPECT_FALSE(CMDJFindSummary(stemOnly).contains(QStringLiteral("日干")));

    // Two boards, both required: every row names both.
    TCMDJFindConditions both = TCMDJFindConditions::Defaults();
    both.Group(G::CMDJType)[2] = true;
    both.CMDJTypeAnd = true;
    const std::vector<TCMDJFindHit> pairs = Run(both, 10, 11);
    ASSERT_EQ(pairs.size(), 10u);
    for (const TCMDJFindHit &h : pairs)
        EXPECT_TRUE(h.Lunar.endsWith(QStringLiteral(":日時盤"))) << h.Lunar.toStdString();

    // A pattern both wanted and excluded never holds.
    TCMDJFindConditions clash;
    clash.Group(G::CMDJType)[3] = true;
    for (int k = 0; k < TVojCMDJ::PatternCount; ++k)
        clash.Group(G::CMDJLayout)[std::size_t(k)] = clash.Group(G::NotCMDJLayout)[std::size_t(k)] = true;
    EXPECT_TRUE(Run(clash, 10, 14).empty());
}

TEST_F(CMDJFindTest, TheDayVoidExcludesThePalacesOfBothItsBranches)
{
    // A day of the 甲子 decade has the void pair 戌亥, both in 乾.
    TVojCMDJ &engine = *soft->VojCMDJ;
    TVojDate &date = engine.MyCMDJ().CMDJDate();
    date.SetVojDate(1, 2024, 6, 1, 12, 0, 0, 0);
    while (date.P4[PillarDay].FG() < 1 || date.P4[PillarDay].FG() > 10)
        date.IncDay();
    engine.AccCMDJ();
    ASSERT_EQ(engine.Vacant[2], 11);
    EXPECT_EQ(CMDJBranchRing(11), 7);
    EXPECT_EQ(CMDJBranchRing(0), 7);
    struct Case
    {
        int Palace;
        bool Void;
        bool Hit;
    } cases[] = {{7, true, false}, {7, false, true}, {0, true, true}, {6, true, true}};
    for (const Case &c : cases) {
        TCMDJFindConditions cond;
        cond.Group(G::CMDJType)[3] = true;
        cond.Group(G::Seat8)[std::size_t(c.Palace)] = true;
        cond.Group(G::SpaceDie)[2] = c.Void;
        std::vector<int> boards;
        int last = -1;
        EXPECT_EQ(CMDJFindMatch(engine, cond, boards, last), c.Hit) << c.Palace << c.Void;
    }
}

TEST_F(CMDJFindTest, RowAndSummaryTexts)
{
    TVojDate date(false);
    date.SetVojDate(1, 2024, 6, 11, 12, 0, 0, 0); // lunar 2024, fifth month, sixth day
    EXPECT_EQ(CMDJFindLunarText(date, {2, 3}), QStringLiteral("農2024/5/6(午):日時盤"));
    EXPECT_EQ(CMDJFindSummary(TCMDJFindConditions::Defaults()), ExpectedFile("cmdj-find-summary.txt"));
}

// A row's lunar line in each language: Chinese as the domain writes it, and
// in English the words, hour and boards in English, a leap month marked.
TEST_F(CMDJFindTest, RowLunarLinesReadInTheInterfacesLanguage)
{
    const struct
    {
        int Year, Month, Day, Hour;
        std::vector<int> Boards;
        const char *Chinese, *English;
    } cases[] = {
        {2024, 6, 11, 12, {2, 3}, "農2024/5/6(午):日時盤", "Lunar 2024/5/6 (Wu): Day chart, Hour chart"},
        {2023, 4, 1, 8, {3}, "農2023/閏2/11(辰):時盤", "Lunar 2023/leap 2/11 (Chen): Hour chart"},
        {2024, 2, 10, 16, {0, 1}, "農2024/1/1(申):年月盤", "Lunar 2024/1/1 (Shen): Year chart, Month chart"},
    };
    for (const bool english : {false, true}) {
        std::unique_ptr<englishforms::TEnglishScope> scope;
        if (english)
            scope = std::make_unique<englishforms::TEnglishScope>();
        for (const auto &c : cases) {
            TVojDate date(false);
            date.SetVojDate(1, c.Year, c.Month, c.Day, c.Hour, 0, 0, 0);
            EXPECT_EQ(CMDJFindLunarText(date, c.Boards, TCMDJFindRowWords::OfInterface()),
                      QString::fromUtf8(english ? c.English : c.Chinese));
        }
    }
}

// The rows of a search run from the screen in English: the date, the
// weekday, the lunar date and the boards in English alone.
TEST_F(CMDJFindTest, InEnglishTheScreensRowsReadInEnglish)
{
    englishforms::TEnglishScope english;
    GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    OpenFrame();
    frame->resize(360, 640);
    frame->show();
    frame->FindButtonClick();
    WaitForSearch();
    ASSERT_EQ(frame->DateListView->count(), 15);
    QStringList chinese;
    for (int i = 0; i < frame->DateListView->count(); ++i)
        if (englishforms::HasHan(frame->DateListView->item(i)->text()))
            chinese << frame->DateListView->item(i)->text();
    EXPECT_TRUE(chinese.isEmpty()) << englishforms::Lines(chinese);
    EXPECT_EQ(frame->DateListView->item(0)->text().section(u'\n', 1),
              QStringLiteral("Lunar 2024/5/5 (Chen): Hour chart"));
    // The summary names the boards as the rows do.
    EXPECT_EQ(frame->MsgMemo->toPlainText(),
              QStringLiteral("【Boards】:Hour chart.Any\n【Hour branch】:Chen.Si.Wu.Wei.Shen."));
    testpics::Save(frame.get(), QStringLiteral("cmdj-find-rows-english"));
}

TEST_F(CMDJFindTest, ScreenModesRangeAndNoBoard)
{
    OpenFrame();
    // No board chosen: the message, no search, still the conditions mode.
    frame->SetChosen(G::CMDJType, 3, false);
    frame->FindButtonClick();
    EXPECT_EQ(messages, QStringList(Translate(QStringLiteral("NoChk"))));
    EXPECT_FALSE(frame->FindButton->isHidden());
    EXPECT_TRUE(frame->MsgMemo->toPlainText().isEmpty());
    EXPECT_FALSE(frame->Searching());

    // The defaults again, a start after the end: searched from the earlier.
    frame->SetDefaultConditions();
    testpics::Save(frame.get(), QStringLiteral("cmdj-find-conditions"));
    frame->StartDate->SetVojDate(1, 2024, 6, 12, 0, 0, 0, 0);
    frame->EndDate->SetVojDate(1, 2024, 6, 10, 0, 0, 0, 0);
    frame->FindButtonClick();
    WaitForSearch();
    EXPECT_EQ(frame->StartDate->Day(), 10);
    EXPECT_EQ(frame->EndDate->Day(), 12);
    EXPECT_EQ(frame->DateListView->count(), 15);
    EXPECT_TRUE(frame->FindButton->isHidden());
    EXPECT_FALSE(frame->FindStopButton->isHidden());
    EXPECT_EQ(frame->MsgMemo->toPlainText(), ExpectedFile("cmdj-find-summary.txt"));
    EXPECT_EQ(frame->DateFindStrB.count(QLatin1Char('\n')), 30);
    testpics::Save(frame.get(), QStringLiteral("cmdj-find-results"));

    // Back leaves the results for the conditions first.
    frame->CancelButton->click();
    EXPECT_FALSE(frame->FindButton->isHidden());
    EXPECT_TRUE(frame->DateListLayout->isHidden());
}

// The start-date dialog of the Qi Men search reads its calendar type, its
// year rows and its hour list from the settings and the module; a lunar
// date typed there becomes the search's start.
TEST_F(CMDJFindTest, TheStartDateDialogTakesALunarDate)
{
    OpenFrame();
    datedialog::PrepareSettings(soft->VojCMDJ->MyCMDJ().CMDJDate());
    soft->IsStyleLight = true; // the light style the test world's form shows, as the main form finds it
    frame->StartDateButton->click();
    ASSERT_TRUE(frame->InputDateFrame && frame->InputDateFrame->IsAttached());
    TInputDateFrame &input = *frame->InputDateFrame.Frame();
    datedialog::TypeLunarDate(input, form.get(), QStringLiteral("date-dialog-qimen-find"), messages);
    input.OkButton->click();
    datedialog::ExpectTypedDate(*frame->StartDate);
}

// In both languages and styles, with the conditions and with the hits (the
// close button showing), at a laptop's size and on a phone's: every text
// whole and clear of its button's edges (the conditions scroll: only the
// bar's buttons must show whole), and the close button's red readable.
// Buttons of a screen's bar that lie over one another or past the screen's
// edges: fixed widths the bar cannot hold side by side.
QStringList OverlappingButtons(QWidget *Bar, QWidget *Screen)
{
    QStringList lines;
    QList<QAbstractButton *> shown;
    for (QAbstractButton *button : Bar->findChildren<QAbstractButton *>())
        if (button->isVisibleTo(Bar))
            shown << button;
    for (int i = 0; i < shown.size(); ++i) {
        const QRect onScreen(shown[i]->mapTo(Screen, QPoint(0, 0)), shown[i]->size());
        if (!Screen->rect().contains(onScreen))
            lines << shown[i]->objectName() + QStringLiteral(" reaches past the screen");
        for (int j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                lines << shown[i]->objectName() + QStringLiteral(" lies over ") + shown[j]->objectName();
    }
    return lines;
}

TEST_F(CMDJFindTest, EveryTextShowsWholeInBothModes)
{
    QStringList cut;
    const auto notWhole = [this] { return textfit::CutTexts(frame.get()) + textfit::ClippedTexts(frame->TopToolBar); };
    contrastwalk::ForEachStyleAndLanguage([&](const QString &Tag) {
        for (const QSize size : {QSize(1366, 768), QSize(360, 640)}) {
            OpenFrame();
            frame->resize(size);
            frame->show();
            QCoreApplication::processEvents();
            for (const QString &line : notWhole())
                cut << Tag + QStringLiteral(" conditions: ") + line;
            frame->FindButtonClick();
            WaitForSearch();
            if (size.width() < 400)
                testpics::Save(frame.get(), QStringLiteral("cmdj-find-results-") + Tag);
            for (const QString &line : notWhole())
                cut << Tag + QStringLiteral(" results: ") + line;
            // The close button's red reads on its own face.
            for (const QString &line : contrastwalk::Faint(frame.get()))
                if (line.startsWith(QStringLiteral("FindStopButton")))
                    cut << Tag + QStringLiteral(" faint: ") + line;
            // A hit's board: its bar keeps the search's word beside the
            // module's menu and the analysis button.
            frame->DateListViewItemClickEx(0);
            QCoreApplication::processEvents();
            if (frame->ChartFrame) {
                for (const QString &line : textfit::CutTexts(frame->ChartFrame->TopToolBar) +
                                               textfit::ClippedTexts(frame->ChartFrame->TopToolBar) +
                                               OverlappingButtons(frame->ChartFrame->TopToolBar, frame->ChartFrame))
                    cut << Tag + QStringLiteral(" board: ") + line;
                if (size.width() < 400)
                    testpics::Save(frame.get(), QStringLiteral("cmdj-find-board-") + Tag);
            }
            frame.reset();
        }
    });
    cut.removeDuplicates();
    EXPECT_TRUE(cut.isEmpty()) << englishforms::Lines(cut);
}

// In traditional Chinese every condition button reads its term as the term
// table writes it, though the form's texts pass the script conversion: the
// 丑 hour is no 醜, 天后-style names keep their 后.
TEST_F(CMDJFindTest, ConditionButtonsReadTheTermsAsTheTableWritesThem)
{
    ASSERT_EQ(GlobalLang->LangID(), LangTW);
    OpenFrame();
    for (int g = 0; g < CMDJFindGroupCount; ++g) {
        const TCMDJFindGroupInfo info = CMDJFindGroupInfo(TCMDJFindGroup(g));
        const std::vector<QToolButton *> &buttons = frame->GroupButtons[std::size_t(g)];
        ASSERT_EQ(buttons.size(), std::size_t(info.Texts.size())) << info.Name;
        for (std::size_t i = 0; i < buttons.size(); ++i)
            EXPECT_EQ(buttons[i]->text(), info.Texts[qsizetype(i)]) << info.Name << " " << i;
    }
    QToolButton *ox = frame->GroupButtons[std::size_t(G::HourDG)][2];
    EXPECT_EQ(ox->text(), QString::fromUtf8("丑"));
    frame->Expanders[std::size_t(G::CMDJType)]->setChecked(false);
    frame->Expanders[std::size_t(G::Seat8)]->setChecked(false);
    QCoreApplication::processEvents();
    frame->VertScrollBox1->ensureWidgetVisible(ox);
    testpics::Save(frame.get(), QStringLiteral("h84/cmdj-find-hours-traditional"));
}

TEST_F(CMDJFindTest, OnAShortScreenTheSummaryAndTheHitsShareTheResultArea)
{
    OpenFrame();
    frame->resize(360, 330);
    frame->show();
    frame->FindButtonClick();
    WaitForSearch();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !frame->ResizeTimer->isActive(); }, 2000));
    QCoreApplication::processEvents();
    EXPECT_LT(frame->MsgMemo->height(), 90);
    EXPECT_NEAR(frame->MsgMemo->height(), frame->DateListView->height(), 2);
    testpics::Save(frame.get(), QStringLiteral("cmdj-find-short-results"));

    frame->resize(360, 900);
    QCoreApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !frame->ResizeTimer->isActive(); }, 2000));
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->MsgMemo->height(), 90);
    EXPECT_GT(frame->DateListView->height(), 90);
}

TEST_F(CMDJFindTest, AChosenConditionStandsOutFromAnUnchosenOneInBothStyles)
{
    for (const char *style : {"Android.fsf", "Light.fsf"}) {
        TStyleManager::LoadActiveStyle(testenv::SourceDir() + QStringLiteral("/data/style/") + style);
        OpenFrame();
        frame->resize(360, 640);
        frame->show();
        frame->SetChosen(G::CMDJDoor, 0, true);
        frame->SetChosen(G::CMDJDoor, 1, false);
        QCoreApplication::processEvents();
        const auto &doors = frame->GroupButtons[std::size_t(G::CMDJDoor)];
        const QImage chosen = doors[0]->grab().toImage(), plain = doors[1]->grab().toImage();
        // The commonest colours of the two faces and of their texts differ
        // by far more than a shade.
        const auto distance = [](QColor A, QColor B) {
            return std::abs(A.red() - B.red()) + std::abs(A.green() - B.green()) + std::abs(A.blue() - B.blue());
        };
        const QColor textChosen = doors[0]->palette().color(QPalette::ButtonText);
        const QColor textPlain = doors[1]->palette().color(QPalette::ButtonText);
        const QColor faceChosen = chosen.pixelColor(2, chosen.height() / 2);
        const QColor facePlain = plain.pixelColor(2, plain.height() / 2);
        EXPECT_GT(distance(textChosen, textPlain) + distance(faceChosen, facePlain), 120) << style;
        testpics::Save(frame.get(), QStringLiteral("cmdj-find-chosen-%1").arg(QLatin1String(style)));
        frame.reset();
        TStyleManager::SetActiveStyle(nullptr);
        QApplication::setPalette(QPalette());
    }
}

TEST_F(CMDJFindTest, StopKeepsTheRowsFound)
{
    OpenFrame();
    frame->EndDate->SetVojDate(1, 2030, 6, 12, 0, 0, 0, 0);
    frame->FindButtonClick();
    // The user sees the first rows between two turns of the event loop and
    // stops there: one turn at a time, as the screen runs while a person
    // looks at it, even on one slow core where the search finds thousands
    // before the screen gets its turn.
    QElapsedTimer waited;
    waited.start();
    while (frame->DateListView->count() == 0 && waited.elapsed() < 60000) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    ASSERT_GT(frame->DateListView->count(), 0);
    frame->ProgressFrame.Frame()->OkButtonClick();
    WaitForSearch();
    const int rows = frame->DateListView->count();
    EXPECT_GT(rows, 0);
    EXPECT_LT(rows, 5 * 2000);
    EXPECT_FALSE(frame->DateListView->isHidden());
    EXPECT_TRUE(messages.isEmpty());
}

// The board of a tapped hit is the board that matched, also where the cast
// normally reads its moment in true solar time (a place two hours west of
// its zone's meridian: 08:00 there is a 卯 hour in true solar time).
TEST_F(CMDJFindTest, AHitShowsTheBoardThatMatchedAndRepaintsBesideTheWorker)
{
    TVojTimeZone zone;
    ASSERT_TRUE(zone.SetID(QStringLiteral("Asia/Shanghai")));
    zone.Location().Longitude().SetValue(87.6);
    TVojDate &cast = soft->VojCMDJ->MyCMDJ().CMDJDate();
    TVojTimeZone *shared = cast.VojTimeZone();
    cast.SetVojTimeZone(&zone);
    cast.DateOp.SetUseTrueSunTime(1);
    cast.SetUseDateType(TUseDateType::TrueSun);
    cast.Refresh();
    OpenFrame();
    frame->resize(800, 700);
    frame->FindButtonClick();
    WaitForSearch();
    ASSERT_EQ(frame->DateListView->count(), 15);
    const double moment = frame->DateListView->item(0)->data(Qt::UserRole).toDouble();
    frame->DateListViewItemClickEx(0);
    ASSERT_NE(frame->ChartFrame, nullptr);
    EXPECT_EQ(cast.P4[PillarHour].DG(), 5); // 辰
    TCMDJFindSearch replay(*soft->VojCMDJ);
    replay.Engine().MyCMDJ().CMDJDate().SetInputDateTime(moment);
    replay.Engine().AccCMDJ();
    EXPECT_EQ(soft->VojCMDJ->TP[3], replay.Engine().TP[3]);
    EXPECT_EQ(soft->VojCMDJ->Door[3], replay.Engine().Door[3]);
    // The board fills the room beside the drawer, and its master button
    // names the search.
    QCoreApplication::processEvents();
    EXPECT_GE(frame->ChartFrame->height(), frame->MainLayout->height() - 2);
    EXPECT_EQ(frame->ChartFrame->CancelButton->text(), QStringLiteral("⌕"));
    EXPECT_EQ(frame->ChartFrame->CancelButton->toolTip(), QStringLiteral("奇門搜尋"));
    EXPECT_TRUE(textfit::CutTexts(frame->ChartFrame->TopToolBar).isEmpty())
        << textfit::CutTexts(frame->ChartFrame->TopToolBar).join(QLatin1Char('\n')).toStdString();
    testpics::Save(frame.get(), QStringLiteral("cmdj-find-hit"));

    // A second search while the shown chart recomputes and repaints on the
    // main thread (the ThreadSanitizer build checks they share nothing).
    frame->EndDate->SetVojDate(1, 2024, 8, 10, 0, 0, 0, 0);
    int repaints = 0;
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, [&] {
        frame->ChartFrame->AccMp();
        if (soft->ForegroundUpdate)
            soft->ForegroundUpdate();
        frame->repaint();
        ++repaints;
    });
    repaint.start(5);
    frame->StartSearch();
    EXPECT_TRUE(frame->Searching());
    WaitForSearch();
    repaint.stop();
    EXPECT_GT(repaints, 0);
    EXPECT_EQ(frame->DateListView->count(), 5 * 62);
    cast.SetVojTimeZone(shared);
}
// The search, the day page and the month calendar are reachable: the main
// form's kinds are registered, and the Qi Men chart screen opens the search
// from its menu and the month calendar from its month button.
TEST_F(CMDJFindTest, TheScreensAreReachable)
{
    RegisterScreens();
    for (TModuleScreenKind kind : {TModuleScreenKind::QimenFind, TModuleScreenKind::DayPage, TModuleScreenKind::Month})
        EXPECT_NE(FindModuleScreen(kind), nullptr) << int(kind);
    soft->SysOp->LastMp[2] = 3;
    AccModule(*soft, 2);
    TMpDivinFrame chart;
    chart.ShowFrame(QString(), [](QObject *) {});
    chart.MenuFrameShow(chart.MpButton);
    ASSERT_GE(chart.CMDJFindMenuID, 0);
    chart.MenuFrame->MenuIndex = chart.CMDJFindMenuID;
    chart.MenuFrameClose();
    ASSERT_TRUE(chart.CMDJFindFrame);
    EXPECT_TRUE(chart.CMDJFindFrame->IsAttached());
    EXPECT_TRUE(chart.DialogPanel->isHidden());
    chart.CMDJFindFrame->CancelButton->click();
    EXPECT_FALSE(chart.DialogPanel->isHidden());
    WaitForRelease();
    chart.CMDJMonthSB->click();
    ASSERT_TRUE(chart.MonthFrame);
    EXPECT_TRUE(chart.MonthFrame->IsAttached());
    EXPECT_EQ(chart.MonthFrame->VojDate_, &soft->VojCMDJ->MyCMDJ().CMDJDate());
    chart.MonthFrame->CancelButton->click();
    WaitForRelease();
    EXPECT_FALSE(chart.MonthFrame->IsAttached());
}
// On a laptop's screen in English, opened from the Qi Men chart's menu:
// every condition button shows its whole word inside the drawer, and every
// result row fits beside the list's scroll bar, in both styles.
TEST_F(CMDJFindTest, OnALaptopInEnglishTheButtonsAndRowsShowWhole)
{
    RegisterScreens();
    form->resize(1366, 768);
    QStringList cut;
    contrastwalk::ForEachStyleAndLanguage([&](const QString &Tag) {
        if (!Tag.endsWith(QLatin1String("-en")))
            return;
        TMpDivinFrame chart;
        TCMDJFindFrame *find = OpenFromTheChartsMenu(chart);
        ASSERT_TRUE(find);
        QWidget *viewport = find->VertScrollBox1->viewport();
        for (const auto &group : find->GroupButtons)
            for (QToolButton *b : group) {
                if (!b || b->isHidden())
                    continue;
                const QRect at(b->mapTo(viewport, QPoint(0, 0)), b->size());
                if (b->width() < b->sizeHint().width() || at.right() >= viewport->width())
                    cut << Tag + QStringLiteral(" button ") + b->text();
            }
        testpics::Save(form.get(), QStringLiteral("cmdj-find-laptop-conditions-") + Tag);
        find->StartDate->SetVojDate(1, 2024, 6, 10, 0, 0, 0, 0);
        find->EndDate->SetVojDate(1, 2024, 6, 12, 0, 0, 0, 0);
        find->FindButtonClick();
        ASSERT_TRUE(QTest::qWaitFor([find] { return !find->Searching(); }, 120000));
        WaitForRelease(); // the progress frame's close
        const QFontMetrics metrics(find->DateListView->font());
        const int room = find->DateListView->viewport()->width();
        for (int i = 0; i < find->DateListView->count(); ++i)
            for (const QString &line : find->DateListView->item(i)->text().split(u'\n'))
                if (metrics.horizontalAdvance(line) > room)
                    cut << Tag + QStringLiteral(" row ") + line;
        testpics::Save(form.get(), QStringLiteral("cmdj-find-laptop-results-") + Tag);
        find->CancelButton->click();
        find->CancelButton->click();
        WaitForRelease();
    });
    cut.removeDuplicates();
    EXPECT_TRUE(cut.isEmpty()) << englishforms::Lines(cut);
}
// Opened from the Qi Men chart's menu in English, a choice reads the same on
// its button and in the summary: palaces, stems and branches by their
// English names on both ("Qian", "Bing", "Chen"), stars, doors and spirits
// as the board writes them on both.
TEST_F(CMDJFindTest, InEnglishEachChoiceReadsAlikeOnItsButtonAndInTheSummary)
{
    RegisterScreens();
    englishforms::TEnglishScope english;
    GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    soft->SysOp->LangID = LangEN;
    form->resize(1366, 768);
    TMpDivinFrame chart;
    TCMDJFindFrame *find = OpenFromTheChartsMenu(chart);
    ASSERT_TRUE(find);
    const auto button = [find](G Group, int Index) {
        return find->GroupButtons[std::size_t(Group)][std::size_t(Index)];
    };
    // The named groups read in English alone; the others as the board does.
    QStringList chinese;
    for (const G g : {G::Seat8, G::TP, G::DP, G::HourDG, G::DayTG, G::HourTG})
        for (QToolButton *b : find->GroupButtons[std::size_t(g)])
            if (englishforms::HasHan(b->text()))
                chinese << b->text();
    EXPECT_TRUE(chinese.isEmpty()) << englishforms::Lines(chinese);
    EXPECT_EQ(button(G::Seat8, 7)->text(), QStringLiteral("Qian"));
    EXPECT_EQ(button(G::Seat8, 0)->text(), QStringLiteral("Kan"));
    EXPECT_EQ(button(G::TP, 3)->text(), QStringLiteral("Bing"));
    EXPECT_EQ(button(G::HourDG, 5)->text(), QStringLiteral("Chen"));
    EXPECT_EQ(button(G::CMDJStar9, 1)->text(), Term::CMDJStar9.value(1));
    EXPECT_EQ(button(G::CMDJDoor, 0)->text(), Term::CMDJDoor.value(0));
    // Chosen by a tap each, as a finger would.
    const struct
    {
        G Group;
        int Index;
    } taps[] = {{G::Seat8, 7}, {G::TP, 3}, {G::CMDJDoor, 1}};
    for (const auto &tap : taps) {
        find->Expanders[std::size_t(tap.Group)]->setChecked(true);
        QToolButton *b = button(tap.Group, tap.Index);
        find->VertScrollBox1->ensureWidgetVisible(b);
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_TRUE(find->IsChosen(tap.Group, tap.Index)) << b->text().toStdString();
    }
    find->VertScrollBox1->verticalScrollBar()->setValue(0);
    testpics::Save(form.get(), QStringLiteral("cmdj-find-conditions-english"));
    find->StartDate->SetVojDate(1, 2024, 6, 1, 0, 0, 0, 0);
    find->EndDate->SetVojDate(1, 2024, 6, 30, 0, 0, 0, 0);
    find->FindButton->click();
    ASSERT_TRUE(QTest::qWaitFor([find] { return !find->Searching(); }, 120000));
    WaitForRelease();
    const QStringList lines = find->MsgMemo->toPlainText().split(u'\n');
    const auto line = [&lines](const QString &Caption) {
        for (const QString &l : lines)
            if (l.startsWith(QStringLiteral("【") + Caption + QStringLiteral("】:")))
                return l.section(QStringLiteral("】:"), 1);
        return QString();
    };
    EXPECT_EQ(line(QStringLiteral("Palaces")), button(G::Seat8, 7)->text() + QStringLiteral(".Any"));
    EXPECT_EQ(line(QStringLiteral("Heaven plate")), button(G::TP, 3)->text() + QLatin1Char('.'));
    EXPECT_EQ(line(QStringLiteral("Eight doors")), button(G::CMDJDoor, 1)->text() + QLatin1Char('.'));
    EXPECT_EQ(line(QStringLiteral("Hour branch")), QStringLiteral("Chen.Si.Wu.Wei.Shen."));
    EXPECT_EQ(lines.size(), 5) << find->MsgMemo->toPlainText().toStdString();
    testpics::Save(form.get(), QStringLiteral("cmdj-find-summary-english"));
    find->CancelButton->click();
    find->CancelButton->click();
    WaitForRelease();
    soft->SysOp->LangID = LangTW;
}

} // namespace

namespace {

// A search the user stops, opened from the Qi Men chart's menu: the summary
// says on its first line up to which day the rows go, and every day up to
// it has all its rows listed (the defaults hold five moments on every day);
// the next run over a new range drops the line.
TEST_F(CMDJFindTest, AStoppedSearchSaysUpToWhichDayItsRowsGo)
{
    RegisterScreens();
    TMpDivinFrame chart;
    TCMDJFindFrame *find = OpenFromTheChartsMenu(chart);
    ASSERT_TRUE(find);
    find->StartDate->SetVojDate(1, 2024, 6, 10, 0, 0, 0, 0);
    find->EndDate->SetVojDate(1, 2124, 6, 10, 0, 0, 0, 0);
    const double first = std::trunc(find->StartDate->InputDateTime());
    find->FindButtonClick();
    const QString conditions = find->MsgMemo->toPlainText();
    QElapsedTimer waited;
    waited.start();
    while (find->DateListView->count() == 0 && waited.elapsed() < 60000) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    ASSERT_GT(find->DateListView->count(), 0);
    find->ProgressFrame.Frame()->OkButtonClick();
    ASSERT_TRUE(QTest::qWaitFor([find] { return !find->Searching(); }, 120000));
    QCoreApplication::processEvents();
    const QString summary = find->MsgMemo->toPlainText();
    const QString line = summary.section(QLatin1Char('\n'), 0, 0);
    // The day the line names, found among the days of the range.
    double reached = first - 1;
    for (double d = first - 1; d < first + 36525; ++d)
        if (line == SearchStoppedText(soft->SysOp->ShowDateYMD1(d, false, true))) {
            reached = d;
            break;
        }
    ASSERT_EQ(line, SearchStoppedText(soft->SysOp->ShowDateYMD1(reached, false, true))) << line.toStdString();
    int upTo = 0;
    for (int i = 0; i < find->DateListView->count(); ++i)
        upTo += std::floor(find->DateListView->item(i)->data(Qt::UserRole).toDouble()) <= reached ? 1 : 0;
    EXPECT_EQ(upTo, 5 * int(reached - first + 1));
    EXPECT_EQ(summary, line + QLatin1Char('\n') + conditions);

    // A whole run says nothing of stopping.
    find->EndDate->SetVojDate(1, 2024, 6, 12, 0, 0, 0, 0);
    find->StartDate->SetVojDate(1, 2024, 6, 10, 0, 0, 0, 0);
    find->IncMonthButton->click();
    ASSERT_TRUE(QTest::qWaitFor([find] { return !find->Searching(); }, 120000));
    QCoreApplication::processEvents();
    EXPECT_EQ(find->DateListView->count(), 5 * 31);
    EXPECT_EQ(find->MsgMemo->toPlainText(), conditions);
    find->CancelButton->click();
    find->CancelButton->click();
    WaitForRelease();
}

// The Qi Men search's first showing says that it set today's date, as it
// does, and says it over the board, where it hides none of the conditions
// or range buttons: at a small screen's and at a laptop's size, in both
// styles and both languages, opened from the Qi Men chart's menu.
TEST_F(CMDJFindTest, TheTodayToastOfTheFirstShowingCoversNoCondition)
{
    RegisterScreens();
    QStringList covered;
    for (const QSize size : {QSize(800, 600), QSize(1366, 768)}) {
        form->resize(size);
        contrastwalk::ForEachStyleAndLanguage([&](const QString &Tag) {
            TMpDivinFrame chart;
            TCMDJFindFrame *find = OpenFromTheChartsMenu(chart);
            ASSERT_TRUE(find);
            const QString where = QStringLiteral("%1 %2x%3: ").arg(Tag).arg(size.width()).arg(size.height());
            EXPECT_TRUE(toastchecks::Texts(form.get()).contains(Translate(QStringLiteral("TodayOk"))))
                << where.toStdString();
            for (const QString &line : toastchecks::Covered(form.get()))
                covered << where + line;
            if (size.width() == 800)
                testpics::Save(form.get(), QStringLiteral("toast-qimen-search-today-") + Tag);
            find->CancelButton->click();
            WaitForRelease(); // the frame and the toast on it go with the chart
        });
    }
    EXPECT_TRUE(covered.isEmpty()) << covered.join(QLatin1Char('\n')).toStdString();
}

} // namespace
