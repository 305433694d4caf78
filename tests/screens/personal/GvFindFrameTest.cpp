// The star-palace date finder screen and the condition builder: the range
// and its moves, the condition's joins, the empty condition, a search whose
// hits the engine confirms (moments kept as numbers, the record as it was),
// nothing found, and the builder's lists and phrases.
#include "foundation/platform/VojClock.h"
#include "foundation/lang/VojLangWords.h"
#include "PersonalFixture.h"

#include "screens/personal/FrmGvFind.h"
#include "screens/personal/FrmProgGv.h"
#include "screens/personal/VojGvFindTask.h"
#include "screens/chart/VojSearchTexts.h"

#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmProgress.h"
#include "shell/html/FrmDates.h"
#include "shell/html/FrmInputDate.h"
#include "shell/html/FrmMemo.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/TermTable.h"
#include "script/bindings/VojProgBindings.h"
#include "support/ContrastWalk.h"
#include "support/EnglishForms.h"
#include "support/Pictures.h"

#include <QComboBox>

#include <algorithm>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class GvFindFrameTest : public PersonalTest
{
protected:
    void SetUp() override
    {
        PersonalTest::SetUp();
        RegisterProgBindings(); // as the program does at start
        soft->MyData().FateDate().SetVojDate(1, 1984, 2, 4, 23, 30, 0, 0);
        soft->AccFate();
        finder = std::make_unique<TGvFindFrame>();
    }
    void TearDown() override
    {
        finder.reset();
        PersonalTest::TearDown();
    }
    void Show()
    {
        finder->ShowFrame(QString(), [](QObject *) {});
    }
    void WaitForSearch()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !finder->Searching(); }, 60000));
        QCoreApplication::processEvents();
    }
    // Builds a phrase in the builder (source palace item, star item) and accepts it.
    void AddPhrase(int Join, int Palace, int Star)
    {
        AddPhrase(Join, [&](TProgGvFrame &B) {
            B.SrcGonCB->setCurrentIndex(Palace);
            B.StarCB->setCurrentIndex(Star);
        });
    }
    void AddPhrase(int Join, const std::function<void(TProgGvFrame &)> &Choose)
    {
        (Join == 1 ? finder->AddProgAndButton : finder->AddProgOrButton)->click();
        TProgGvFrame *b = finder->ProgGvFrame.Frame();
        ASSERT_NE(b, nullptr);
        Choose(*b);
        b->OkButtonClick();
        WaitForRelease();
    }
    // Today is 2026-12-19 at noon: the typed start of 2031 lies after the
    // default end.
    VojClock::TFixedNow clock{QDateTime(QDate(2026, 12, 19), QTime(12, 0))};
    double now = std::floor(GetNowDayNumber()) + 0.5; // noon of today
    std::unique_ptr<TGvFindFrame> finder;
};

TEST_F(GvFindFrameTest, TheStopButtonsRedReadsOnItsFaceInBothStyles)
{
    // The red "Close search" of a running search, on the button's own face
    // (a dark style's face is lighter than its bar).
    QStringList faint;
    contrastwalk::ForEachStyleAndLanguage([&](const QString &Tag) {
        finder = std::make_unique<TGvFindFrame>();
        Show();
        finder->FindStopButton->show();
        ASSERT_TRUE(finder->FindStopButton->isVisible());
        const QList<contrastwalk::TText> texts = contrastwalk::Texts(finder.get());
        EXPECT_TRUE(std::any_of(texts.cbegin(), texts.cend(), [](const contrastwalk::TText &T) {
            return T.Where.startsWith(QStringLiteral("FindStopButton"));
        })) << "measured";
        for (const QString &line : contrastwalk::Faint(finder.get()))
            if (line.startsWith(QStringLiteral("FindStopButton")))
                faint << Tag + QStringLiteral(": ") + line;
        testpics::Save(finder.get(), QStringLiteral("gv-find-stop-") + Tag);
    });
    EXPECT_TRUE(faint.isEmpty()) << faint.join(QLatin1Char('\n')).toStdString();
}

TEST_F(GvFindFrameTest, RangeResetsOnEachShowMovesByThirtyDaysAndSwaps)
{
    Show();
    EXPECT_DOUBLE_EQ(finder->StartDate->DateTime(), now);
    EXPECT_DOUBLE_EQ(finder->EndDate->DateTime(), now + 30);
    finder->IncMonthButtonClick(true);
    EXPECT_DOUBLE_EQ(finder->StartDate->DateTime(), now + 30);
    EXPECT_DOUBLE_EQ(finder->EndDate->DateTime(), now + 60);
    finder->IncMonthButtonClick(false);
    EXPECT_DOUBLE_EQ(finder->StartDate->DateTime(), now);
    // A start after the end is swapped.
    finder->StartDate->SetInputDateTime(now + 90);
    finder->ApplyRange();
    EXPECT_DOUBLE_EQ(finder->StartDate->DateTime(), now + 30);
    EXPECT_DOUBLE_EQ(finder->EndDate->DateTime(), now + 90);
    // The next show starts again from today.
    now += 5;
    VojClock::SetNow(VojClock::Now().addDays(5));
    finder->CancelButtonClick();
    WaitForRelease();
    Show();
    EXPECT_DOUBLE_EQ(finder->StartDate->DateTime(), now);
    EXPECT_DOUBLE_EQ(finder->EndDate->DateTime(), now + 30);
}

TEST_F(GvFindFrameTest, TheRangeIsADrawerOnANarrowScreenAndDockedOnAWideOne)
{
    // The form's own key handler is back once the finder has closed.
    int formKeys = 0;
    host->SetOnKeyUp([&formKeys](QObject *, int &, QChar &, Qt::KeyboardModifiers) { ++formKeys; });
    int closes = 0;
    finder->ShowFrame(QString(), [&closes](QObject *) { ++closes; });
    form->resize(360, 640);
    QCoreApplication::processEvents();
    ASSERT_TRUE(finder->DrawerMode());
    EXPECT_TRUE(finder->MultiView1->isHidden());
    EXPECT_FALSE(finder->ToolBar1->isHidden());
    finder->FindButton1->click();
    EXPECT_FALSE(finder->MultiView1->isHidden());
    EXPECT_EQ(finder->MultiView1->x(), 0);
    EXPECT_GE(finder->MultiView1->y(), finder->ToolBar1->mapTo(finder->DialogPanel, QPoint(0, 0)).y());
    testpics::Save(form.get(), QStringLiteral("gvfind-drawer-open"));
    finder->FindButton1->click();
    EXPECT_TRUE(finder->MultiView1->isHidden());

    form->resize(1000, 700);
    QCoreApplication::processEvents();
    EXPECT_FALSE(finder->DrawerMode());
    EXPECT_FALSE(finder->MultiView1->isHidden());
    EXPECT_TRUE(finder->ToolBar1->isHidden());
    // Docked on the left of the conditions.
    EXPECT_LT(finder->MultiView1->mapTo(finder->DialogPanel, QPoint(0, 0)).x() + finder->MultiView1->width(),
              finder->FindModeLayout->mapTo(finder->DialogPanel, QPoint(0, 0)).x() + 1);
    testpics::Save(form.get(), QStringLiteral("gvfind-docked"));
    // Narrow again: a closed drawer.
    form->resize(360, 640);
    QCoreApplication::processEvents();
    EXPECT_TRUE(finder->DrawerMode());
    EXPECT_TRUE(finder->MultiView1->isHidden());

    int key = vkEscape;
    QChar ch;
    host->OnKeyUp()(nullptr, key, ch, Qt::NoModifier); // Esc goes to the finder, which closes
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(formKeys, 0);
    key = vkEscape;
    host->OnKeyUp()(nullptr, key, ch, Qt::NoModifier);
    EXPECT_EQ(formKeys, 1);
}

TEST_F(GvFindFrameTest, PhrasesJoinWrapAndNegate)
{
    Show();
    // Wrapping an empty condition does nothing.
    finder->AddNotButton->click();
    finder->AddParenButton->click();
    EXPECT_TRUE(finder->Condition().isEmpty());
    const QString a = Term::Gon[1] + QStringLiteral("宮") + Term::ProgGvHave[1] + Term::Change4[0];
    const QString b = Term::Gon[2] + QStringLiteral("宮") + Term::ProgGvHave[1] + Term::Star[0];
    AddPhrase(1, 1, 0);
    EXPECT_EQ(finder->Condition(), QLatin1Char('(') + a + QLatin1Char(')'));
    AddPhrase(1, 2, 4);
    EXPECT_EQ(finder->Condition(), QStringLiteral("(%1).且.(%2)").arg(a, b));
    finder->AddParenButton->click();
    EXPECT_EQ(finder->Condition(), QStringLiteral("((%1).且.(%2))").arg(a, b));
    AddPhrase(0, 1, 0);
    EXPECT_EQ(finder->Condition(), QStringLiteral("((%1).且.(%2)).或.(%1)").arg(a, b));
    finder->AddNotButton->click();
    EXPECT_EQ(finder->Condition(), QStringLiteral("不是(((%1).且.(%2)).或.(%1))").arg(a, b));
    EXPECT_TRUE(finder->ProgMemo->text().endsWith(finder->Condition()));
    // Each mode keeps its own condition; clearing asks first.
    finder->FindModeRB[1]->click();
    EXPECT_TRUE(finder->Condition().isEmpty());
    finder->FindModeRB[0]->click();
    finder->Confirm = [](const QString &) { return false; };
    finder->ClearProgButton->click();
    EXPECT_FALSE(finder->Condition().isEmpty());
    finder->Confirm = [](const QString &) { return true; };
    finder->ClearProgButton->click();
    EXPECT_TRUE(finder->Condition().isEmpty());
}

TEST_F(GvFindFrameTest, EmptyConditionOnlySaysSo)
{
    Show();
    finder->FindButton->click();
    EXPECT_TRUE(Toasts().contains(QStringLiteral("請先加入條件！")));
    EXPECT_FALSE(finder->Searching());
    EXPECT_FALSE(finder->FindButton->isHidden());
    EXPECT_TRUE(finder->DateListLayout->isHidden());
}

TEST_F(GvFindFrameTest, BirthSearchFindsTheEngineMomentsAndLeavesTheRecord)
{
    TMyData &person = soft->MyData();
    person.FateDate().SetUseDateType(TUseDateType::Zone);
    const double birth = person.FateDate().DateTime();
    // The life master star at the range's first moment, and where the engine has it.
    TVojDate &d = person.FateDate();
    const double start = std::floor(now);
    QList<double> expected;
    int star = -1;
    {
        TVojDate saved(false);
        saved.Assign(d);
        d.SetUseDateType(TUseDateType::Input);
        for (int i = 0; i < TGvFindTask::StepCount(now, now + 30); ++i) {
            d.SetInputDateTime(start + i * TGvFindTask::StepDays);
            soft->AccFate();
            if (i == 0)
                star = soft->VojFate->MainMas;
            if (soft->VojFate->MainMas == star)
                expected << start + i * TGvFindTask::StepDays;
        }
        d.Assign(saved);
        soft->AccFate();
    }
    ASSERT_EQ(person.FateDate().UseDateType(), TUseDateType::Zone);
    Show();
    finder->FindModeRB[1]->click();
    finder->Condition() = QStringLiteral("紫微.命主=%1").arg(star);
    finder->FindButton->click();
    EXPECT_TRUE(finder->Searching());
    EXPECT_TRUE(finder->FindButton->isHidden());
    WaitForSearch();
    EXPECT_EQ(finder->Hits, expected);
    ASSERT_EQ(finder->DateListView->count(), expected.size());
    EXPECT_DOUBLE_EQ(finder->DateListView->item(0)->data(Qt::UserRole + 1).toDouble(), expected.front());
    EXPECT_DOUBLE_EQ(person.FateDate().DateTime(), birth);
    EXPECT_EQ(person.FateDate().UseDateType(), TUseDateType::Zone);
    WaitForRelease(); // the closed progress frame leaves
    testpics::Save(form.get(), "screens-personal-gvfind-results");
    // A tapped hit shows its chart; closing gives the record its moment back.
    QTest::mouseClick(finder->DateListView->viewport(), Qt::LeftButton, {},
                      finder->DateListView->visualItemRect(finder->DateListView->item(0)).center());
    ASSERT_NE(finder->ResultScreen, nullptr);
    EXPECT_FALSE(finder->MainLayout->isHidden());
    testpics::Save(form.get(), "screens-personal-gvfind-chart");
    finder->CancelButtonClick(); // leaves the result view
    EXPECT_FALSE(finder->FindButton->isHidden());
    finder->CancelButtonClick(); // closes
    EXPECT_DOUBLE_EQ(person.FateDate().DateTime(), birth);
    EXPECT_EQ(person.FateDate().UseDateType(), TUseDateType::Zone);

    // A condition that never holds finds nothing and says so.
    WaitForRelease();
    Show();
    finder->FindModeRB[1]->click();
    finder->Condition() = QStringLiteral("紫微.命主=99");
    finder->FindButton->click();
    WaitForSearch();
    EXPECT_EQ(finder->DateListView->count(), 0);
    ASSERT_TRUE(finder->MessageBoxFrame && finder->MessageBoxFrame->IsAttached());
    EXPECT_EQ(finder->MessageBoxFrame->CaptionLabel->text(), Translate(QStringLiteral("SelUseNotFound")));
    testpics::Save(form.get(), "screens-personal-gvfind-nothing");
    finder->MessageBoxFrame->OkButtonClick();
    WaitForRelease();
    EXPECT_FALSE(finder->MessageBoxFrame->IsAttached());
}

// A hit's lunar line as the domain writes it, and in English alone: the
// words, the leap mark and the hour's branch.
TEST_F(GvFindFrameTest, HitLunarLinesReadInTheInterfacesLanguage)
{
    const struct
    {
        int Year, Month, Day, Hour;
        const char *Chinese, *English;
    } cases[] = {
        {2024, 6, 11, 12, "農2024/5/6(午)", "Lunar 2024/5/6 (Wu)"},
        {2023, 4, 1, 8, "農2023/閏2/11(辰)", "Lunar 2023/leap 2/11 (Chen)"},
    };
    for (const bool english : {false, true}) {
        std::unique_ptr<englishforms::TEnglishScope> scope;
        if (english)
            scope = std::make_unique<englishforms::TEnglishScope>();
        for (const auto &c : cases) {
            TVojDate date(false);
            date.SetVojDate(1, c.Year, c.Month, c.Day, c.Hour, 0, 0, 0);
            const QString line = finder->HitLunarLine(date.DateTime()).replace(u'-', u'/');
            EXPECT_EQ(line, QString::fromUtf8(english ? c.English : c.Chinese));
            EXPECT_EQ(englishforms::HasHan(finder->HitLine(date.DateTime())), !english) << english;
        }
    }
}

// A flow search with a condition made in the builder finds exactly the
// moments at which the engine puts one of the two flow stars in the life palace.
TEST_F(GvFindFrameTest, FlowSearchWithBuilderPhrasesFindsTheEngineMoments)
{
    const int lucun = 4 + int(Term::Star.indexOf(QStringLiteral("祿存")));
    const int wenchang = 4 + int(Term::Star.indexOf(QStringLiteral("文昌")));
    Show();
    for (const auto &[join, level, star] : {std::tuple{1, 6, lucun}, std::tuple{0, 7, wenchang}})
        AddPhrase(join, [level = level, star = star](TProgGvFrame &B) {
            B.SrcGonCB->setCurrentIndex(1); // 命宮
            B.StarCB->setCurrentIndex(star);
            B.StarFlowCB->setCurrentIndex(level);
        });
    EXPECT_EQ(finder->Condition(), QStringLiteral("(命宮有:流日祿存).或.(命宮有:流時文昌)"));
    testpics::Save(form.get(), "screens-personal-gvfind-condition");
    const double start = std::floor(now), end = start + 5;
    finder->StartDate->SetInputDateTime(start);
    finder->EndDate->SetInputDateTime(end);

    // The walk, straight on the engine.
    TVojDate &flow = soft->VojFate->FlowDate();
    TVojDate saved(false);
    saved.Assign(flow);
    flow.SetUseDateType(TUseDateType::Input);
    QList<double> expected;
    const int steps = TGvFindTask::StepCount(start, end);
    for (int i = 0; i < steps; ++i) {
        const double moment = start + i * TGvFindTask::StepDays;
        flow.SetInputDateTime(moment);
        soft->AccFate();
        const TVojFate &f = *soft->VojFate;
        const int life = f.Main[0];
        if (f.FlowStar[6][0] == life || f.FlowStar[7][5] == life)
            expected << moment;
    }
    flow.Assign(saved);
    soft->AccFate();
    ASSERT_FALSE(expected.isEmpty());
    ASSERT_LT(expected.size(), steps);

    finder->FindButton->click();
    WaitForSearch();
    EXPECT_EQ(finder->Hits, expected);
    EXPECT_DOUBLE_EQ(soft->VojFate->FlowDate().InputDateTime(), saved.InputDateTime());
}

// A condition the interpreter cannot read says so instead of "nothing found".
TEST_F(GvFindFrameTest, AConditionThatFailsToRunIsReportedAndStopsTheWalk)
{
    Show();
    finder->Condition() = QStringLiteral("(命宮有:紫微");
    finder->FindButton->click();
    WaitForSearch();
    EXPECT_TRUE(finder->Hits.isEmpty());
    EXPECT_FALSE(finder->MessageBoxFrame && finder->MessageBoxFrame->IsAttached());
    EXPECT_TRUE(finder->MsgMemo->text().contains(Term::ProgError.value(5))) << finder->MsgMemo->text().toStdString();
}

TEST_F(GvFindFrameTest, DateButtonsTakeTheTypedDayAndDefaultAsks)
{
    Show();
    const double end = finder->EndDate->DateTime();
    finder->StartDateButton->click();
    ASSERT_TRUE(finder->InputDateFrame && finder->InputDateFrame->IsAttached());
    EXPECT_EQ(finder->InputDateFrame->CaptionLabel->text(), Translate(QStringLiteral("StartDate")));
    EXPECT_NEAR(finder->InputDateFrame->InputVojDate->InputDateTime(), now, 1e-6);
    finder->InputDateFrame->InputVojDate->SetVojDate(1, 2031, 3, 5, 0, 0, 0, 0);
    finder->InputDateFrame->DatesFrame->OpToForm(); // as if typed on the keypad
    finder->InputDateFrame->OkButtonClick();
    EXPECT_EQ(finder->StartDate->Year(), 2031);
    EXPECT_EQ(finder->StartDate->Month(), 3);
    EXPECT_EQ(finder->StartDate->Day(), 5);
    EXPECT_DOUBLE_EQ(finder->EndDate->DateTime(), end); // no 30-day window
    EXPECT_EQ(finder->StartDateButton->text(), QLocale().toString(QDate(2031, 3, 5), QLocale::ShortFormat));
    // Cancel on the end date changes nothing.
    WaitForRelease();
    finder->EndDateButton->click();
    ASSERT_TRUE(finder->InputDateFrame->IsAttached());
    EXPECT_EQ(finder->InputDateFrame->CaptionLabel->text(), Translate(QStringLiteral("EndDate")));
    testpics::Save(form.get(), "screens-personal-gvfind-enddate");
    finder->InputDateFrame->InputVojDate->SetVojDate(1, 2040, 1, 1, 0, 0, 0, 0);
    finder->InputDateFrame->CancelButtonClick();
    EXPECT_DOUBLE_EQ(finder->EndDate->DateTime(), end);
    // The reversed range is swapped when the search applies it.
    finder->ApplyRange();
    EXPECT_DOUBLE_EQ(finder->StartDate->DateTime(), end);
    EXPECT_EQ(finder->EndDate->Year(), 2031);

    // The default button asks first; yes is today and 30 days on.
    finder->Confirm = [](const QString &) { return false; };
    finder->DefButtonClick();
    EXPECT_DOUBLE_EQ(finder->StartDate->DateTime(), end);
    QString asked;
    finder->Confirm = [&](const QString &Q) {
        asked = Q;
        return true;
    };
    finder->DefButtonClick();
    EXPECT_EQ(asked, Translate(QStringLiteral("DefDlg")));
    EXPECT_DOUBLE_EQ(finder->StartDate->DateTime(), now);
    EXPECT_DOUBLE_EQ(finder->EndDate->DateTime(), now + 30);
    EXPECT_TRUE(Toasts().contains(Translate(QStringLiteral("TodayOk"))));
}

TEST_F(GvFindFrameTest, TheConditionIsEditedAsOneLineOfPlainText)
{
    soft->SysOp->MemoEdit = 0; // HTML editing for notes
    soft->SysOp->HtmlViewScale = 1.5f;
    Show();
    AddPhrase(1, 1, 4);
    const QString built = finder->Condition();
    finder->EditProgButton->click();
    TMemoFrame *memo = finder->MemoFrame.Frame();
    ASSERT_TRUE(memo && memo->IsAttached());
    EXPECT_EQ(memo->CaptionLabel->text(), Translate(QStringLiteral("Criteria")));
    EXPECT_FALSE(memo->UseHtmlEdit);
    EXPECT_EQ(memo->TextMemo->toPlainText(), built);
    EXPECT_EQ(memo->TextMemo->font().pixelSize(), 30); // the text scale reaches the criteria too
    testpics::Save(form.get(), "screens-personal-gvfind-memo");
    // Cancel keeps the condition.
    memo->TextMemo->setPlainText(QStringLiteral("x"));
    memo->CancelButtonClick();
    EXPECT_EQ(finder->Condition(), built);
    // OK takes the text; a line break would start a program line of its own.
    WaitForRelease();
    finder->EditProgButton->click();
    memo->TextMemo->setPlainText(built + QStringLiteral("\n.或.\n(身宮有:天府)\n"));
    memo->OkButtonClick();
    EXPECT_EQ(finder->Condition(), built + QStringLiteral(".或.(身宮有:天府)"));
    EXPECT_TRUE(finder->ProgMemo->text().endsWith(finder->Condition()));
}

TEST_F(GvFindFrameTest, BuilderListsAndPhrases)
{
    TProgGvFrame builder;
    builder.ShowFrame(
        QString(), [](QObject *) {}, 0);
    EXPECT_EQ(builder.StarCB->count(), 4 + 96);
    EXPECT_EQ(builder.SrcGonCB->count(), 25);
    // Entering or clashing: only the four transformations.
    builder.StarCB->setCurrentIndex(20);
    builder.InCB->setCurrentIndex(1);
    EXPECT_EQ(builder.StarCB->count(), 4);
    EXPECT_EQ(builder.StarCB->currentIndex(), 0);
    EXPECT_FALSE(builder.DesGonCB->isHidden());
    builder.DesGonCB->setCurrentIndex(2);
    EXPECT_EQ(builder.ProgStr, Term::Gon[0] + QStringLiteral("宮") + Term::ProgGvHave[1] + Term::Change4[0] +
                                   QStringLiteral("入") + Term::Gon[2] + QStringLiteral("宮"));
    builder.InCB->setCurrentIndex(0);
    EXPECT_EQ(builder.StarCB->count(), 100);
    // A flow level on a star that cannot carry one is undone with a toast.
    builder.StarFlowCB->setCurrentIndex(4);
    builder.StarCB->setCurrentIndex(4 + 0); // 紫微
    EXPECT_EQ(builder.StarFlowCB->currentIndex(), 0);
    EXPECT_TRUE(Toasts().contains(QStringLiteral("請先設定流年星曜！")));
    builder.StarFlowCB->setCurrentIndex(4);
    builder.StarCB->setCurrentIndex(4 + 14); // 祿存 may carry one
    EXPECT_EQ(builder.StarFlowCB->currentIndex(), 4);
    EXPECT_TRUE(builder.ProgStr.contains(Term::Flow[4] + Term::Star[14]));
    testpics::Save(&builder, "screens-personal-proggv");
    builder.CancelButtonClick();
    // A birth search: no flow level anywhere in the phrase.
    TProgGvFrame natal;
    natal.ShowFrame(
        QString(), [](QObject *) {}, 1);
    EXPECT_TRUE(natal.SrcFlowCB->isHidden());
    natal.SrcFlowCB->setCurrentIndex(4);
    natal.BuildProg();
    EXPECT_FALSE(natal.ProgStr.contains(Term::Flow[4]));
    natal.CancelButtonClick();
}

// The builder as the finder opens it, in each search mode: choosing to enter
// or clash shows the destination, hides the star's flow level (set back to
// natal) and offers the destination's flow level only where flows may be
// chosen; going back to none keeps the transformation chosen.
TEST_F(GvFindFrameTest, TheEnterOrClashSwitchShowsTheDestinationInEachMode)
{
    Show();
    const struct
    {
        int Mode;
        bool Flows;
    } cases[] = {{0, true}, {1, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Mode);
        finder->FindModeRB[c.Mode]->click();
        finder->AddProgAndButton->click();
        TProgGvFrame *b = finder->ProgGvFrame.Frame();
        ASSERT_TRUE(b && b->IsAttached());
        auto destinationShown = [b](bool Shown) {
            for (QWidget *w : {static_cast<QWidget *>(b->DesGonCB), static_cast<QWidget *>(b->DesGonsCB),
                               static_cast<QWidget *>(b->SrcLabel), static_cast<QWidget *>(b->DesRectangle)})
                EXPECT_EQ(!w->isHidden(), Shown) << w->objectName().toStdString();
        };
        destinationShown(false);
        EXPECT_EQ(!b->StarFlowCB->isHidden(), c.Flows);
        EXPECT_TRUE(b->DesFlowCB->isHidden());
        b->StarCB->setCurrentIndex(2); // 化科
        if (c.Flows)
            b->StarFlowCB->setCurrentIndex(4);
        for (const int in : {1, 2}) {
            b->InCB->setCurrentIndex(in);
            destinationShown(true);
            EXPECT_TRUE(b->StarFlowCB->isHidden());
            EXPECT_EQ(b->StarFlowCB->currentIndex(), 0);
            EXPECT_EQ(!b->DesFlowCB->isHidden(), c.Flows);
            EXPECT_EQ(b->StarCB->count(), 4);
            EXPECT_EQ(b->StarCB->currentIndex(), 2);
            EXPECT_TRUE(b->ProgStr.endsWith(b->InCB->currentText() + b->DesGonCB->currentText())) << in;
        }
        b->InCB->setCurrentIndex(0);
        destinationShown(false);
        EXPECT_EQ(!b->StarFlowCB->isHidden(), c.Flows);
        EXPECT_EQ(b->StarCB->count(), 100);
        EXPECT_EQ(b->StarCB->currentIndex(), 2);
        EXPECT_EQ(b->ProgStr, b->SrcGonCB->currentText() + Term::ProgGvHave[1] + Term::Change4[2]);
        b->CancelButtonClick();
        WaitForRelease();
    }
}

// Stopped part-way, the finder says below its criteria the last moment it
// tested; a search run whole afterwards shows the criteria alone.
TEST_F(GvFindFrameTest, AStoppedWalkSaysTheLastMomentItTested)
{
    Show();
    finder->FindModeRB[1]->click();
    finder->Condition() = QStringLiteral("紫微.命主=99"); // never holds
    finder->StartDate->SetInputDateTime(now);
    finder->EndDate->SetInputDateTime(now + 3000);
    finder->FindButton->click();
    const QString criteria = finder->MsgMemo->text();
    TProgressFrame *progress = finder->ProgressFrame.Frame();
    ASSERT_TRUE(progress);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return progress->ProgressBar->value() > progress->ProgressBar->minimum(); }, 60000));
    progress->OkButtonClick();
    WaitForSearch();
    const QString said = finder->MsgMemo->text();
    ASSERT_TRUE(said.startsWith(criteria + QLatin1Char('\n'))) << said.toStdString();
    const QString line = said.mid(criteria.size() + 1);
    // The moment named is one of the walk's steps past the first progress.
    const double start = std::floor(now);
    int step = -1;
    for (int i = TGvFindTask::ProgressEvery - 1; i < TGvFindTask::StepCount(now, now + 3000) && step < 0; ++i)
        if (line == SearchStoppedText(soft->SysOp->ShowDateYMD1(start + i * TGvFindTask::StepDays, true, false)))
            step = i;
    EXPECT_GE(step, 0) << line.toStdString();
    if (finder->MessageBoxFrame && finder->MessageBoxFrame->IsAttached())
        finder->MessageBoxFrame->OkButtonClick();
    WaitForRelease();

    finder->EndDate->SetInputDateTime(now + 1);
    finder->ApplyRange(); // the results show: a new walk over the new range
    WaitForSearch();
    EXPECT_EQ(finder->MsgMemo->text(), criteria);
}

} // namespace
