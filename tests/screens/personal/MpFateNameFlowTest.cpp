// The personal chart screen's naming module (the name chart in the stored
// kind, taps that store it, the entry buttons), the flow strip's two dialog
// buttons, and the per-person star settings with what they store.
#include "PersonalFixture.h"

#include "screens/personal/FrmInputComp.h"
#include "screens/personal/FrmGvFind.h"
#include "screens/personal/FrmMpFate.h"
#include "screens/personal/FrmMyGv.h"
#include "screens/personal/FrmProgGv.h"
#include "screens/personal/VojGvFindTask.h"
#include "screens/chart/VojSearchTexts.h"

#include "shell/dialogs/FrmMenu.h"
#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmProgress.h"
#include "shell/html/FrmDates.h"
#include "shell/html/FrmInputDate.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "charts/name/VojMpName.h"
#include "charts/star/FrmGvFlow.h"
#include "charts/star/VojMpGv.h"
#include "core/db/VojDB.h"
#include "core/db/VojDBSoft.h"
#include "core/db/VojDBText.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojClock.h"
#include "script/bindings/VojProgBindings.h"
#include "support/EnglishForms.h"
#include "support/Pictures.h"

#include <QCheckBox>
#include <QDateTime>
#include <QPointer>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

class MpFateNameFlow : public PersonalTest
{
protected:
    void SetUp() override
    {
        PersonalTest::SetUp();
        soft->UseBirDB = true;
        TMyData &data = soft->MyData();
        data.NameSrc = QStringLiteral("陳大文");
        data.FateDate().SetVojDate(1, 1984, 2, 4, 23, 30, 0, 0);
        frame = std::make_unique<TMpFateFrame>();
    }
    void TearDown() override
    {
        frame.reset();
        PersonalTest::TearDown();
    }
    void Show()
    {
        frame->ShowFrame("", [](QObject *) {});
    }
    template <class C>
    C *Chart() const
    {
        const auto charts = frame->MpLayout->findChildren<TVojCustomPaint *>(Qt::FindDirectChildrenOnly);
        return charts.size() == 1 ? dynamic_cast<C *>(charts.front()) : nullptr;
    }
    // A text column (tData unless named) of the stored row Key.
    QString StoredData(int Key, const QString &Column = QStringLiteral("tData"))
    {
        TSQLiteQueryPtr query;
        EXPECT_TRUE(RunSQL(soft->VojDB->VojBirDB(), query,
                           QStringLiteral("SELECT %1 FROM Bir WHERE iKey=:iKey").arg(Column),
                           {{QStringLiteral("iKey"), Key}}));
        return query && HasQueryRecords(query.get()) ? query->AsString(Column) : QString();
    }
    std::unique_ptr<TMpFateFrame> frame;
};

TEST_F(MpFateNameFlow, NamingModuleOpensTheNameChartInItsStoredKind)
{
    // Opening the module straight from the module list keeps module 6.
    soft->NowVojSoft = 6;
    struct Case
    {
        int View;
        TNameMpType Kind;
    };
    const Case cases[] = {{TMpFateFrame::mmNameMp, TNameMpType::Name},
                          {TMpFateFrame::mmNameMpTenStar, TNameMpType::TenStar},
                          {TMpFateFrame::mmNameMpBir12, TNameMpType::Bir12},
                          {TMpFateFrame::mmCompMp, TNameMpType::Comp}};
    for (const Case &c : cases) {
        soft->SysOp->LastMp[6] = c.View;
        Show();
        EXPECT_EQ(soft->NowVojSoft, 6);
        EXPECT_TRUE(frame->NameMpSB->isChecked());
        auto *chart = Chart<TVojMpName>();
        ASSERT_NE(chart, nullptr) << c.View;
        EXPECT_EQ(chart->NameMpType, c.Kind);
        if (c.Kind == TNameMpType::Comp)
            testpics::Save(form.get(), "screens-personal-company");
        else if (c.Kind == TNameMpType::Name)
            testpics::Save(form.get(), "screens-personal-name");
    }
    // The menu offers the four kinds.
    frame->NameMpSB->click();
    ASSERT_TRUE(frame->MenuFrame && frame->MenuFrame->IsAttached());
    EXPECT_EQ(frame->MenuFrame->MenuAry.mid(0, 4), (QStringList{"姓名命盤", "姓名十神", "姓名生肖", "公司命名"}));
    frame->MenuFrame->MenuListViewItemClickEx(TMpFateFrame::mmNameMpTenStar, false);
    EXPECT_EQ(soft->SysOp->LastMp[6], TMpFateFrame::mmNameMpTenStar);
    ASSERT_NE(Chart<TVojMpName>(), nullptr);
    EXPECT_EQ(Chart<TVojMpName>()->NameMpType, TNameMpType::TenStar);
}

TEST_F(MpFateNameFlow, BodyTapStoresTheNextKindAndEntryButtonsShowOverEmptyCharts)
{
    soft->NowVojSoft = 6;
    soft->SysOp->LastMp[6] = TMpFateFrame::mmNameMp;
    Show();
    auto *chart = Chart<TVojMpName>();
    ASSERT_NE(chart, nullptr);
    soft->VojFate->NameLayout.NameAll = 0;
    soft->VojFate->CompLayout.CompAll = 0;
    frame->ShowInputButtons();
    EXPECT_FALSE(frame->InputNameButton->isHidden());
    EXPECT_TRUE(frame->InputCompButton->isHidden());
    const QPoint body = chart->SelRect[1].center().toPoint();
    for (int expected : {1, 2, 3, 0}) {
        QTest::mouseClick(chart, Qt::LeftButton, {}, body);
        EXPECT_EQ(soft->SysOp->LastMp[6], expected);
    }
    // Three taps reach the company kind: its entry button replaces the name's.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(chart, Qt::LeftButton, {}, body);
    EXPECT_EQ(chart->NameMpType, TNameMpType::Comp);
    EXPECT_TRUE(frame->InputNameButton->isHidden());
    EXPECT_FALSE(frame->InputCompButton->isHidden());
    // A longer word (the English one) widens the button instead of being cut.
    frame->InputCompButton->setText(QStringLiteral("Enter the company"));
    frame->ShowInputButtons();
    EXPECT_GE(frame->InputCompButton->width(),
              frame->InputCompButton->fontMetrics().horizontalAdvance(frame->InputCompButton->text()) + 12);
    EXPECT_EQ(frame->InputCompButton->height(), 60);
    // A header tap stores nothing.
    QTest::mouseClick(chart, Qt::LeftButton, {}, chart->SelRect[0].center().toPoint());
    EXPECT_EQ(soft->SysOp->LastMp[6], TMpFateFrame::mmCompMp);
}

TEST_F(MpFateNameFlow, EntryButtonsTakeANameAndACompanyIntoTheRecordAndTheChart)
{
    soft->NowVojSoft = 6;
    soft->SysOp->LastMp[6] = TMpFateFrame::mmNameMpTenStar;
    soft->MyData().NameSrc.clear();
    soft->MyData().CompanySrc.clear();
    soft->MyData().CompanySubSrc.clear();
    Show();
    frame->SaveMyData();
    const int key = soft->MyData().Key;
    ASSERT_GT(key, 0);
    BirChanged = false;
    ASSERT_EQ(soft->VojFate->NameLayout.NameAll, 0);
    ASSERT_FALSE(frame->InputNameButton->isHidden());
    testpics::Save(form.get(), "screens-personal-name-empty");

    // Dismissed or blank: nothing changes.
    for (const auto &[answer, ok] :
         {std::pair{QStringLiteral("陳大文"), false}, std::pair{QStringLiteral("  "), true}}) {
        frame->NameQuery = [&, a = answer, o = ok](const QString &Caption, QString &Value) {
            EXPECT_EQ(Caption, Translate(QStringLiteral("InputName")));
            Value = a;
            return o;
        };
        frame->InputNameButton->click();
        EXPECT_TRUE(soft->MyData().NameSrc.isEmpty());
        EXPECT_FALSE(frame->InputNameButton->isHidden());
    }
    EXPECT_FALSE(BirChanged);
    // A name: trimmed into the record and its row, analysed, shown in the name kind.
    frame->NameQuery = [](const QString &, QString &Value) {
        Value = QStringLiteral(" 陳大文 ");
        return true;
    };
    frame->InputNameButton->click();
    EXPECT_EQ(soft->MyData().NameSrc, QStringLiteral("陳大文"));
    EXPECT_EQ(StoredData(key, QStringLiteral("tName")), QStringLiteral("陳大文"));
    EXPECT_TRUE(BirChanged);
    EXPECT_GT(soft->VojFate->NameLayout.NameAll, 0);
    EXPECT_EQ(soft->SysOp->LastMp[6], TMpFateFrame::mmNameMp);
    ASSERT_NE(Chart<TVojMpName>(), nullptr);
    EXPECT_EQ(Chart<TVojMpName>()->NameMpType, TNameMpType::Name);
    EXPECT_TRUE(frame->InputNameButton->isHidden());
    testpics::Save(form.get(), "screens-personal-name-entered");

    // The company kind without a company: its button opens the dialog on the record's names.
    frame->SetModuleView(6, TMpFateFrame::mmCompMp);
    frame->ShowMp();
    ASSERT_FALSE(frame->InputCompButton->isHidden());
    frame->InputCompButton->click();
    TInputCompFrame *dialog = frame->InputCompFrame.Frame();
    ASSERT_TRUE(dialog && dialog->IsAttached());
    EXPECT_TRUE(dialog->CompanyEdit->text().isEmpty());
    dialog->CompanyEdit->setText(QStringLiteral("大同"));
    dialog->CompanySubEdit->setText(QStringLiteral("有限公司"));
    testpics::Save(form.get(), "screens-personal-company-input");
    dialog->CancelButtonClick();
    EXPECT_TRUE(soft->MyData().CompanySrc.isEmpty());
    EXPECT_FALSE(frame->InputCompButton->isHidden());
    WaitForRelease();
    frame->InputCompButton->click();
    dialog->CompanyEdit->setText(QStringLiteral("大同"));
    dialog->CompanySubEdit->setText(QStringLiteral("有限公司"));
    dialog->OkButtonClick();
    EXPECT_EQ(soft->MyData().CompanySrc, QStringLiteral("大同"));
    EXPECT_EQ(StoredData(key, QStringLiteral("tCompany")), QStringLiteral("大同"));
    EXPECT_EQ(StoredData(key, QStringLiteral("tCompanySub")), QStringLiteral("有限公司"));
    EXPECT_GT(soft->VojFate->CompLayout.CompAll, 0);
    EXPECT_EQ(soft->SysOp->LastMp[6], TMpFateFrame::mmCompMp);
    EXPECT_TRUE(frame->InputCompButton->isHidden());
    WaitForRelease(); // the dialog leaves
    testpics::Save(form.get(), "screens-personal-company-entered");

    // The module menu edits the company of any record; it opens on the stored names.
    frame->NameMpSB->click();
    ASSERT_TRUE(frame->MenuFrame && frame->MenuFrame->IsAttached());
    const int edit = int(frame->MenuFrame->MenuAry.indexOf(Translate(QStringLiteral("CompEdit"))));
    ASSERT_GE(edit, 0);
    frame->MenuFrame->MenuListViewItemClickEx(edit, false);
    ASSERT_TRUE(dialog->IsAttached());
    EXPECT_EQ(dialog->CompanyEdit->text(), QStringLiteral("大同"));
    EXPECT_EQ(dialog->CompanySubEdit->text(), QStringLiteral("有限公司"));
    dialog->CancelButtonClick();
}

TEST_F(MpFateNameFlow, ThreeInOneStarViewCarriesTheNameBlock)
{
    soft->NowVojSoft = 3;
    soft->SysOp->LastMp[3] = TMpFateFrame::mmGvMp3in1;
    soft->MyData().NameSrc = QStringLiteral("陳05 03 04");
    Show();
    ASSERT_NE(Chart<TVojMpGv>(), nullptr);
    testpics::Save(form.get(), "screens-personal-star-3in1-name");
}

TEST_F(MpFateNameFlow, FlowStripButtonsOpenTheirFrames)
{
    soft->NowVojSoft = 3;
    soft->SysOp->LastMp[3] = TMpFateFrame::mmGvMpFlow;
    Show();
    auto *chart = Chart<TVojMpGv>();
    ASSERT_NE(chart, nullptr);
    TGvFlowFrame &strip = *chart->GvFlowFrame;
    int changes = 0;
    const auto redraw = strip.OnChanged;
    strip.OnChanged = [&](QObject *S) {
        ++changes;
        if (redraw)
            redraw(S);
    };

    strip.MenuSB->click();
    ASSERT_TRUE(frame->GvMenuFrame && frame->GvMenuFrame->IsAttached());
    EXPECT_EQ(frame->GvMenuFrame->MenuAry.mid(0, 3), (QStringList{"今天日期", "輸入日期", "輸入年齡"}));
    // Today: the flow date moves to now and the strip refreshes.
    soft->VojFate->FlowDate().SetVojDate(1, 2000, 1, 1, 12, 0, 0, 0);
    frame->GvMenuFrame->MenuListViewItemClickEx(0, false);
    EXPECT_NEAR(soft->VojFate->FlowDate().DateTime(), GetNowDayNumber(), 0.01);
    EXPECT_EQ(changes, 1);
    // Enter date: the date input opens on the flow date; OK takes it.
    WaitForRelease();
    strip.MenuSB->click();
    frame->GvMenuFrame->MenuListViewItemClickEx(1, false);
    ASSERT_TRUE(frame->GvInputDateFrame && frame->GvInputDateFrame->IsAttached());
    frame->GvInputDateFrame->InputVojDate->SetVojDate(1, 2030, 6, 1, 10, 0, 0, 0);
    frame->GvInputDateFrame->DatesFrame->OpToForm(); // as if typed on the keypad
    frame->GvInputDateFrame->OkButtonClick();
    EXPECT_EQ(soft->VojFate->FlowDate().Year(), 2030);
    EXPECT_EQ(changes, 2);
    // The age query: a number moves the flow to that age, other text does nothing.
    for (const auto &[answer, moves] :
         {std::pair{QStringLiteral("50"), true}, std::pair{QStringLiteral("五十"), false}}) {
        WaitForRelease();
        soft->VojFate->FlowDate().SetVojDate(1, 2030, 6, 1, 10, 0, 0, 0);
        soft->AccFate();
        frame->GvAgeQuery = [&, a = answer](const QString &, QString &Value) {
            Value = a;
            return true;
        };
        strip.MenuSB->click();
        const int before = changes;
        frame->GvMenuFrame->MenuListViewItemClickEx(2, false);
        EXPECT_EQ(soft->VojFate->Age == 50, moves) << answer.toStdString();
        EXPECT_EQ(changes, before + (moves ? 1 : 0));
    }
    // 訂: the per-person settings open on the record's engine.
    strip.MyGvButton->click();
    ASSERT_TRUE(frame->MyGvFrame && frame->MyGvFrame->IsAttached());
    EXPECT_EQ(frame->MyGvFrame->VojFate_, soft->VojFate.get());
    testpics::Save(form.get(), "screens-personal-mygv");
}

TEST_F(MpFateNameFlow, PersonalStarSettingsStoreBranchesAndCancelWritesNothing)
{
    // Items and stored values of a palace list: 亥 is item 12 and value 0.
    const std::pair<int, int> values[] = {{-1, 0}, {1, 1}, {11, 11}, {0, 12}};
    for (const auto &[value, item] : values) {
        EXPECT_EQ(TMyGvFrame::ItemOfValue(value), item) << value;
        EXPECT_EQ(TMyGvFrame::ValueOfItem(item), value) << item;
    }
    soft->NowVojSoft = 3;
    soft->SysOp->LastMp[3] = TMpFateFrame::mmGvMpFlow;
    Show();
    frame->SaveMyData();
    const int key = soft->MyData().Key;
    ASSERT_GT(key, 0);
    const QString stored = StoredData(key);

    // Cancel with the save box checked: the record and its row stay.
    frame->MyGvFrameShow();
    TMyGvFrame *dlg = frame->MyGvFrame.Frame();
    dlg->MyGvMainCB->setCurrentIndex(12);
    dlg->MyGvZZRB[2]->setChecked(true);
    dlg->BirResaveChk->setChecked(true);
    dlg->CancelButtonClick();
    EXPECT_EQ(soft->MyData().MyGvMain, -1);
    EXPECT_EQ(soft->MyData().MyGvZZ, 0);
    EXPECT_EQ(StoredData(key), stored);
    EXPECT_EQ(dlg->VojFate_, nullptr);

    // OK stores 亥 as 0 and, with the save box, writes the row.
    WaitForRelease();
    frame->MyGvFrameShow();
    EXPECT_EQ(dlg->MyGvMainCB->currentIndex(), 0);
    dlg->MyGvMainCB->setCurrentIndex(12);
    dlg->MyGvBodyCB->setCurrentIndex(3);
    dlg->MyGvZZRB[2]->setChecked(true);
    dlg->MyGvMainStarChk->setChecked(true);
    dlg->BirResaveChk->setChecked(true);
    dlg->OkButtonClick();
    EXPECT_EQ(soft->MyData().MyGvMain, 0);
    EXPECT_EQ(soft->MyData().MyGvBody, 3);
    EXPECT_EQ(soft->MyData().MyGvZZ, 2);
    EXPECT_TRUE(soft->MyData().MyGvMainStar);
    EXPECT_NE(StoredData(key), stored);
    TMyData back;
    back.SetDataXML(StoredData(key));
    EXPECT_EQ(back.MyGvMain, 0);
    // Shown again as item 12.
    WaitForRelease();
    frame->MyGvFrameShow();
    EXPECT_EQ(dlg->MyGvMainCB->currentIndex(), 12);
    EXPECT_TRUE(dlg->MyGvZZRB[2]->isChecked());
    // Defaults go into the record at once.
    dlg->DefButtonClick();
    EXPECT_EQ(soft->MyData().MyGvMain, -1);
    EXPECT_EQ(soft->MyData().MyGvZZ, 0);
    EXPECT_FALSE(soft->MyData().MyGvMainStar);
}

// The star finder as the chart screen's star menu opens it: a tapped hit
// shows the chart screen embedded in the finder, whose flow strip and menus
// work on the hit's moment; the finder's item and, for flows, the date
// bar's item are not offered there; closing gives the record back.
TEST_F(MpFateNameFlow, StarFinderFromTheMenuEmbedsAWorkingChartScreen)
{
    RegisterProgBindings(); // as the program does at start
    VojClock::TFixedNow day(QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC));
    soft->NowVojSoft = 3;
    soft->SysOp->LastMp[3] = TMpFateFrame::mmGvMp;
    Show();
    const double birth = soft->MyData().FateDate().DateTime();
    const int key = soft->MyData().Key;
    frame->GvMpSB->click();
    ASSERT_TRUE(frame->MenuFrame && frame->MenuFrame->IsAttached());
    frame->MenuFrame->MenuListViewItemClickEx(frame->GvFindMenuID, false);
    TGvFindFrame *finder = frame->GvFindFrame.Frame();
    ASSERT_TRUE(finder && finder->IsAttached());

    struct Case
    {
        int mode, findType, view;
        bool dateBar;
    };
    const Case cases[] = {{0, 1, TMpFateFrame::mmGvMpFlow, false}, {1, 2, TMpFateFrame::mmGvMp, true}};
    for (const Case &c : cases) {
        finder->FindModeRB[c.mode]->click();
        finder->Condition() = QStringLiteral("紫微.命主>=0");
        finder->FindButton->click();
        ASSERT_TRUE(QTest::qWaitFor([finder] { return !finder->Searching(); }, 60000));
        QCoreApplication::processEvents();
        WaitForRelease();
        ASSERT_GT(finder->DateListView->count(), 0) << c.mode;
        QTest::mouseClick(finder->DateListView->viewport(), Qt::LeftButton, {},
                          finder->DateListView->visualItemRect(finder->DateListView->item(1)).center());
        TMpFateFrame *shown = finder->ResultScreen;
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(shown->GvFindType, c.findType);
        EXPECT_TRUE(shown->CancelButton->isHidden());
        EXPECT_EQ(soft->SysOp->LastMp[3], c.view);
        auto *chart = dynamic_cast<TVojMpGv *>(shown->NowMp);
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->GvMpFlow, c.mode == 0);
        if (c.mode == 0) {
            // The strip's flow-date menu opens over the embedded screen.
            chart->GvFlowFrame->MenuSB->click();
            ASSERT_TRUE(shown->GvMenuFrame && shown->GvMenuFrame->IsAttached());
            shown->GvMenuFrame->MenuListViewItemClickEx(-1, false);
            testpics::Save(form.get(), "screens-personal-gvfind-embedded-flow");
        } else {
            testpics::Save(form.get(), "screens-personal-gvfind-embedded-birth");
        }
        WaitForRelease();
        shown->GvMpSB->click();
        ASSERT_TRUE(shown->MenuFrame && shown->MenuFrame->IsAttached());
        EXPECT_EQ(shown->GvFindMenuID, -999);
        EXPECT_EQ(shown->BirAdjMenuID >= 0, c.dateBar);
        if (c.dateBar) {
            EXPECT_EQ(shown->MenuFrame->MenuAry.value(shown->BirAdjMenuID), Translate(QStringLiteral("BirAdjSave")));
        }
        shown->MenuFrame->MenuListViewItemClickEx(-1, false);
        WaitForRelease();
        finder->CancelButtonClick(); // back to the conditions
    }
    finder->CancelButtonClick(); // closes the finder
    WaitForRelease();
    EXPECT_DOUBLE_EQ(soft->MyData().FateDate().DateTime(), birth);
    EXPECT_EQ(soft->MyData().Key, key);
    EXPECT_FALSE(frame->DialogPanel->isHidden());
    EXPECT_NE(Chart<TVojMpGv>(), nullptr);
    // The application's return redraws the outer screen, not the finder's.
    ASSERT_TRUE(soft->ForegroundUpdate);
    QPointer<TVojCustomPaint> outer = frame->NowMp;
    soft->ForegroundUpdate();
    EXPECT_EQ(frame->NowMp, outer.data());
}

// A birth search built in the finder's condition builder, as the chart
// screen's star menu opens it, in both interface languages: the rows found are
// the moments at which the engine puts the natal lu transformation in the
// parents palace, a moment left out does not; a search stopped part-way says
// where it stopped and keeps the rows it had found up to there.
TEST_F(MpFateNameFlow, StarFinderBuiltConditionFindsTheEngineMomentsAndAStopKeepsThem)
{
    RegisterProgBindings(); // as the program does at start
    VojClock::TFixedNow day(QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC));
    soft->NowVojSoft = 3;
    soft->SysOp->LastMp[3] = TMpFateFrame::mmGvMp;
    const int parents = int(Term::Gon.indexOf(QStringLiteral("父母")));
    ASSERT_GE(parents, 0);
    // Whether the engine has the natal lu transformation in the parents palace
    // for a chart born at Moment; the record is left as it was.
    TVojDate &birth = soft->MyData().FateDate();
    auto holds = [&](double Moment) {
        TVojDate saved(false);
        saved.Assign(birth);
        birth.SetUseDateType(TUseDateType::Input);
        birth.SetInputDateTime(Moment);
        soft->AccFate();
        const TVojFate &f = *soft->VojFate;
        const int at = f.Star[size_t(f.Change4[0][0])].Gon;
        const bool yes = at >= 0 && f.Gon[0][size_t(at)] == parents;
        birth.Assign(saved);
        soft->AccFate();
        return yes;
    };
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Chinese");
        std::unique_ptr<englishforms::TEnglishScope> scope;
        if (english) {
            scope = std::make_unique<englishforms::TEnglishScope>();
            GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/")); // the delivered forms
        }
        Show();
        frame->GvMpSB->click();
        ASSERT_TRUE(frame->MenuFrame && frame->MenuFrame->IsAttached());
        frame->MenuFrame->MenuListViewItemClickEx(frame->GvFindMenuID, false);
        TGvFindFrame *finder = frame->GvFindFrame.Frame();
        ASSERT_TRUE(finder && finder->IsAttached());
        finder->FindModeRB[1]->click();
        finder->AddProgAndButton->click();
        TProgGvFrame *builder = finder->ProgGvFrame.Frame();
        ASSERT_TRUE(builder && builder->IsAttached());
        builder->SrcGonCB->setCurrentIndex(parents);
        builder->StarCB->setCurrentIndex(0); // 化祿
        builder->OkButtonClick();
        WaitForRelease();
        EXPECT_EQ(finder->Condition(), QStringLiteral("(父母宮有:化祿)"));

        const double from = std::floor(finder->StartDate->DateTime());
        finder->EndDate->SetInputDateTime(from + 75);
        const int steps = TGvFindTask::StepCount(finder->StartDate->DateTime(), from + 75);
        finder->FindButton->click();
        ASSERT_TRUE(QTest::qWaitFor([finder] { return !finder->Searching(); }, 120000));
        QCoreApplication::processEvents();
        WaitForRelease();
        const QList<double> all = finder->Hits;
        ASSERT_GT(all.size(), 4);
        ASSERT_LT(all.size(), steps);
        ASSERT_EQ(finder->DateListView->count(), all.size());
        EXPECT_EQ(finder->MsgMemo->text(), finder->ProgMemo->text()); // ran whole: no stop line
        for (const int row : {0, int(all.size()) / 3, int(all.size()) / 2, int(all.size()) - 1}) {
            const double moment = finder->DateListView->item(row)->data(Qt::UserRole + 1).toDouble();
            EXPECT_TRUE(holds(moment)) << row;
            EXPECT_EQ(englishforms::HasHan(finder->DateListView->item(row)->text()), !english) << row;
        }
        // The first step the walk passed over.
        int skipped = 0;
        while (skipped < steps && all.contains(from + skipped * TGvFindTask::StepDays))
            ++skipped;
        ASSERT_LT(skipped, steps);
        EXPECT_FALSE(holds(from + skipped * TGvFindTask::StepDays));
        testpics::Save(form.get(), english ? "screens-personal-gvfind-built-en" : "screens-personal-gvfind-built-tw");

        // Again, stopped from the progress frame once it has moved.
        finder->FindStopButtonClick(); // back to the conditions
        finder->FindButton->click();
        TProgressFrame *progress = finder->ProgressFrame.Frame();
        ASSERT_TRUE(progress);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return progress->ProgressBar->value() > progress->ProgressBar->minimum() + 5; }, 120000));
        progress->OkButtonClick();
        ASSERT_TRUE(QTest::qWaitFor([finder] { return !finder->Searching(); }, 60000));
        QCoreApplication::processEvents();
        WaitForRelease();
        const QList<double> kept = finder->Hits;
        ASSERT_FALSE(kept.isEmpty());
        ASSERT_LT(kept.size(), all.size());
        EXPECT_EQ(kept, all.mid(0, kept.size()));
        EXPECT_EQ(finder->DateListView->count(), kept.size());
        EXPECT_FALSE(finder->MessageBoxFrame && finder->MessageBoxFrame->IsAttached()); // not "nothing found"
        const QStringList lines = finder->MsgMemo->text().split(QLatin1Char('\n'));
        ASSERT_GE(lines.size(), 2);
        // The stop line names a step at or after the last row kept and before the next hit.
        const QString said = lines.back();
        int at = -1;
        for (int i = 0; i < steps && at < 0; ++i)
            if (said == SearchStoppedText(soft->SysOp->ShowDateYMD1(from + i * TGvFindTask::StepDays, true, false)))
                at = i;
        ASSERT_GE(at, 0) << said.toStdString();
        EXPECT_GE(from + at * TGvFindTask::StepDays, kept.back());
        EXPECT_LT(from + at * TGvFindTask::StepDays, all[kept.size()]);
        EXPECT_EQ(englishforms::HasHan(said), !english) << said.toStdString();
        testpics::Save(form.get(),
                       english ? "screens-personal-gvfind-stopped-en" : "screens-personal-gvfind-stopped-tw");
        finder->FindStopButtonClick();
        finder->CancelButtonClick();
        WaitForRelease();
        frame = std::make_unique<TMpFateFrame>(); // a fresh chart screen for the other language
    }
}

} // namespace
