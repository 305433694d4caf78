// The star-palace date finder screen and the condition builder: the range
// and its moves, the condition's joins, the empty condition, a search whose
// hits the engine confirms (moments kept as numbers, the record as it was),
// nothing found, and the builder's lists and phrases.
#include "foundation/lang/VojLangWords.h"
#include "PersonalFixture.h"

#include "screens/personal/FrmGvFind.h"
#include "screens/personal/FrmProgGv.h"
#include "screens/personal/VojGvFindTask.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/TermTable.h"
#include "script/bindings/VojProgBindings.h"

#include <QComboBox>
#include <QLabel>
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
        finder->NowClock = [this] { return now; };
    }
    void TearDown() override
    {
        finder.reset();
        PersonalTest::TearDown();
    }
    void Show() { finder->ShowFrame(QString(), [](QObject *) {}); }
    void WaitForSearch()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !finder->Searching(); }, 60000));
        QCoreApplication::processEvents();
    }
    // Builds a phrase in the builder (source palace item, star item) and accepts it.
    void AddPhrase(int Join, int Palace, int Star)
    {
        (Join == 1 ? finder->AddProgAndButton : finder->AddProgOrButton)->click();
        TProgGvFrame *b = finder->ProgGvFrame.Frame();
        ASSERT_NE(b, nullptr);
        b->SrcGonCB->setCurrentIndex(Palace);
        b->StarCB->setCurrentIndex(Star);
        b->OkButtonClick();
        WaitForRelease();
    }
    double now = std::floor(GetNowDayNumber()) + 0.5; // noon of today
    std::unique_ptr<TGvFindFrame> finder;
};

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
    finder->CancelButtonClick();
    WaitForRelease();
    Show();
    EXPECT_DOUBLE_EQ(finder->StartDate->DateTime(), now);
    EXPECT_DOUBLE_EQ(finder->EndDate->DateTime(), now + 30);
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
    SavePicture(form.get(), "screens-personal-gvfind-results");
    // A tapped hit shows its chart; closing gives the record its moment back.
    QTest::mouseClick(finder->DateListView->viewport(), Qt::LeftButton, {},
                      finder->DateListView->visualItemRect(finder->DateListView->item(0)).center());
    ASSERT_NE(finder->ResultChart, nullptr);
    EXPECT_FALSE(finder->MainLayout->isHidden());
    SavePicture(form.get(), "screens-personal-gvfind-chart");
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
    EXPECT_TRUE(Toasts().contains(Translate(QStringLiteral("SelUseNotFound"))));
}

TEST_F(GvFindFrameTest, BuilderListsAndPhrases)
{
    TProgGvFrame builder;
    builder.ShowFrame(QString(), [](QObject *) {}, 0);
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
    SavePicture(&builder, "screens-personal-proggv");
    builder.CancelButtonClick();
    // A birth search: no flow level anywhere in the phrase.
    TProgGvFrame natal;
    natal.ShowFrame(QString(), [](QObject *) {}, 1);
    EXPECT_TRUE(natal.SrcFlowCB->isHidden());
    natal.SrcFlowCB->setCurrentIndex(4);
    natal.BuildProg();
    EXPECT_FALSE(natal.ProgStr.contains(Term::Flow[4]));
    natal.CancelButtonClick();
}

} // namespace
