// The record browser as a screen: where a tapped record opens by module,
// the picker mode, the function modes, the edit path into birth entry, and
// pictures of the screen in a portrait and a landscape window.
#include "RecordsFixture.h"
#include "support/Pictures.h"
#include "support/ContrastWalk.h"
#include "support/TestEnv.h"
#include "support/TextFit.h"
#include "support/ToastChecks.h"
#include "support/TreeLook.h"
#include "support/EnglishForms.h"

#include "screens/records/FrmBirDB.h"
#include "screens/records/FrmBirsDB.h"
#include "controls/style/VojControlHelpers.h"
#include "controls/style/VojTreeViewHelper.h"
#include "shell/dialogs/FrmTree.h"
#include "screens/records/FrmBackup.h"
#include "screens/records/VojBirListModel.h"

#include "screens/personal/FrmBir.h"
#include "screens/personal/FrmMpFate.h"
#include "screens/scripts/FrmProgList.h"
#include "shell/dialogs/FrmMenu.h"
#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMessageDlg.h"

#include "core/settings/VojSysOp.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangStr.h"
#include "support/Pictures.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QSet>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVariantAnimation>

#include <utility>

#include "support/WindowKeys.h"

namespace {

class BirDBFrameTest : public RecordsTest
{
protected:
    void Tap(int Row)
    {
        const QRect rect = browser->BirListView->visualRect(browser->BirListModel->index(Row));
        QTest::mouseClick(browser->BirListView->viewport(), Qt::LeftButton, {}, rect.center());
    }
    int Row(const QString &Name) const { return int(ListedNames().indexOf(Name)); }
};

TEST_F(BirDBFrameTest, ARecordOpensInTheScreenOfTheCurrentModule)
{
    using T = TBirDBFrame::TOpenTarget;
    const std::pair<std::vector<int>, T> table[] = {
        {{1, 3, 6}, T::MpFate},
        {{2, 5, 8, 9, 10, 11, 12, 15, 16, 20, 21, 22}, T::BirsDB},
        {{33, 34, 35, 36, 37, 38}, T::Script},
        {{0, 4, 7, 13, 14, 23, 30, 40}, T::None},
    };
    for (const auto &[modules, target] : table)
        for (const int m : modules)
            EXPECT_EQ(TBirDBFrame::OpenTargetOf(m), target) << m;

    AddPerson("陳大文", 2, 1984, 2, 4, 1);
    AddPerson("林美玲", 2, 1990, 7, 1, 0);
    soft->SysOp->LastBirGroup = 2;
    ShowBrowser();
    // Module 4 loads the person but opens nothing.
    soft->NowVojSoft = 4;
    Tap(Row("林美玲"));
    EXPECT_EQ(soft->MyData().NameSrc, "林美玲");
    EXPECT_FALSE(browser->MpFateFrame);
    EXPECT_TRUE(browser->DialogPanel->isVisibleTo(browser.get()));
    // Module 1 shows the chart of the tapped person.
    soft->NowVojSoft = 1;
    Tap(Row("陳大文"));
    EXPECT_EQ(soft->MyData().NameSrc, "陳大文");
    ASSERT_TRUE(browser->MpFateFrame && browser->MpFateFrame->IsAttached());
    EXPECT_TRUE(browser->DialogPanel->isHidden());
    testpics::Save(form.get(), "records-chart-opened");
    // The chart screen writing the record back makes the list reload on close.
    browser->MpFateFrame->SaveMyData();
    EXPECT_TRUE(BirChanged);
    browser->MpFateFrame->CancelButtonClick();
    EXPECT_FALSE(BirChanged);
    EXPECT_FALSE(browser->DialogPanel->isHidden());
    // A cast module lists the person's chart records.
    WaitForRelease();
    soft->NowVojSoft = 2;
    Tap(Row("陳大文"));
    ASSERT_TRUE(browser->BirsDBFrame && browser->BirsDBFrame->IsAttached());
    EXPECT_TRUE(browser->DialogPanel->isHidden());
    browser->BirsDBFrame->CancelButtonClick();
    EXPECT_FALSE(browser->DialogPanel->isHidden());
}

// The order list: the Esc that closes it leaves the browser open; a chosen
// order that cannot be saved is shown all the same and the failure told,
// naming the file.
// A person stored with his moment read through his zone and place: his
// chart, opened from the list, says so in a note that covers no control.
TEST_F(BirDBFrameTest, AZoneAdjustedPersonsChartSaysSoClearOfEveryControl)
{
    form->resize(800, 600);
    const int key = AddPerson("陳大文", 2, 1984, 2, 4, 1);
    Exec("UPDATE Bir SET iUseTimeZone=1, rLongitude=121.5, rLatitude=25.0 WHERE iKey=:k", {{"k", key}});
    soft->SysOp->LastBirGroup = 2;
    ShowBrowser();
    soft->NowVojSoft = 1;
    Tap(Row("陳大文"));
    ASSERT_TRUE(browser->MpFateFrame && browser->MpFateFrame->IsAttached());
    EXPECT_NE(soft->MyData().FateDate().UseDateType(), TUseDateType::Input);
    const QString note = Translate(QStringLiteral("UseTimeZoneOn")) + QLatin1Char('\n') +
                         Translate(QStringLiteral("UseTimeZone1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return toastchecks::Texts(form.get()).contains(note); }, 2000));
    const QStringList covered = toastchecks::Covered(form.get());
    EXPECT_TRUE(covered.isEmpty()) << covered.join(QLatin1Char('\n')).toStdString();
    testpics::Save(form.get(), QStringLiteral("toast-records-chart-zone-note-800x600"));
    browser->MpFateFrame->CancelButtonClick();
}

TEST_F(BirDBFrameTest, TheOrderListClosesAloneOnEscAndAFailedSaveIsTold)
{
    ShowBrowser();
    browser->BirOrderBySB->click();
    QWidget *list = browser->BirOrderByCB->view()->window();
    ASSERT_TRUE(list->isVisible());
    testkeys::Click(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(browser->IsAttached() && browser->isVisible());

    const QString settings = TSysOp::SysOpSectPathFile(soft->SysOp->MpOpSectSrn);
    QFile::remove(settings);
    ASSERT_TRUE(QDir().mkpath(settings));
    const int chosen = (soft->SysOp->LastBirOrderBy + 1) % browser->BirOrderByCB->count();
    browser->BirOrderBySB->click();
    browser->BirOrderByCB->hidePopup();
    emit browser->BirOrderByCB->activated(chosen);
    EXPECT_EQ(soft->SysOp->LastBirOrderBy, chosen);
    EXPECT_EQ(SaveFailureToasts(settings), 1) << Toasts().join(u'|').toStdString();
    ASSERT_TRUE(QDir(settings).removeRecursively());
}

// The order and load-limit lists open with rows grown by the interface font
// scale, as every list the program drops down.
TEST_F(BirDBFrameTest, TheOrderAndLoadListsOpenWithRowsOfTheFontScale)
{
    soft->SysOp->FontScale = 1.2f;
    ShowBrowser();
    for (const auto &[button, list] : {std::pair{browser->BirOrderBySB, browser->BirOrderByCB},
                                       std::pair{browser->BirRecordLoadSB, browser->BirRecordLoadCB}}) {
        button->click();
        ASSERT_TRUE(list->view()->window()->isVisible());
        EXPECT_EQ(DropDownItemHeight(list), 53);
        testpics::SaveSideBySide({testpics::Grab(browser.get()), testpics::Grab(list->view()->window())},
                                 QStringLiteral("records-browser-") + list->objectName());
        list->hidePopup();
    }
}

// A picker hands back the tapped person and opens nothing; a person not yet
// stored is added through "+" and handed back at once.
TEST_F(BirDBFrameTest, PickerModeHandsBackATappedOrANewlyAddedPerson)
{
    const int key = AddPerson("王小明", 3);
    soft->SysOp->LastBirGroup = 3;
    soft->NowVojSoft = 5;
    browser->OnlySelBir = true;
    ShowBrowser();
    EXPECT_TRUE(browser->BirMenuButton->isVisibleTo(browser.get()));
    browser->SetFuncType(TDBFuncType::Del, false); // any mode but tick mode
    Tap(0);
    EXPECT_EQ(browser->ModalResult, mrOk);
    EXPECT_EQ(browser->SelKey, key);
    EXPECT_EQ(browser->SelName, "王小明");
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(browser->MpFateFrame);
    EXPECT_FALSE(browser->MessageDlgFrame);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Bir"), 1);
    WaitForRelease();

    ShowBrowser();
    browser->BirMenuButton->click();
    ASSERT_TRUE(browser->MenuFrame && browser->MenuFrame->IsAttached());
    browser->MenuFrame->MenuListViewItemClickEx(0, false);
    ASSERT_TRUE(browser->BirFrame && browser->BirFrame->IsAttached());
    browser->BirFrame->NameEdit->setText("李新人");
    browser->BirFrame->OkButton->click();
    const int added = Count("SELECT iKey FROM Bir WHERE tName='李新人' AND iGroup=3");
    ASSERT_GT(added, 0);
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(browser->ModalResult, mrOk);
    EXPECT_EQ(browser->SelKey, added);
    EXPECT_EQ(browser->SelName, "李新人");
    EXPECT_FALSE(browser->BirsDBFrame); // handed back, not opened
    EXPECT_EQ(soft->NowVojSoft, 5);
}

TEST_F(BirDBFrameTest, FunctionModesEditAndDeleteTheTappedRecord)
{
    AddPerson("甲一", 2);
    const int fg = AddPerson("乙二", 2);
    Exec("UPDATE Bir SET iUseFG=1 WHERE iKey=:k", {{"k", fg}});
    soft->SysOp->LastBirGroup = 2;
    ShowBrowser();
    EXPECT_TRUE(browser->BirNextFuncSB->isChecked());

    browser->BirEditFuncSB->click();
    EXPECT_EQ(browser->DBFuncType, TDBFuncType::Edit);
    Tap(Row("乙二"));
    ASSERT_TRUE(browser->BirFrame && browser->BirFrame->IsAttached());
    EXPECT_EQ(browser->NowInputType, 13);
    EXPECT_EQ(browser->BirFrame->CaptionLabel->text(), "修改自訂四柱");
    browser->BirFrame->CancelButtonClick(browser->BirFrame->CancelButton);
    EXPECT_EQ(browser->DBFuncType, TDBFuncType::Next); // cancelling returns to the next step
    WaitForRelease();

    browser->BirEditFuncSB->click();
    Tap(Row("甲一"));
    EXPECT_EQ(browser->NowInputType, 11);
    browser->BirFrame->NameEdit->setText("甲一改");
    browser->BirFrame->OkButton->click();
    EXPECT_TRUE(ListedNames().contains("甲一改"));
    EXPECT_EQ(browser->DBFuncType, TDBFuncType::Next);
    ASSERT_TRUE(browser->MpFateFrame && browser->MpFateFrame->IsAttached());
    browser->MpFateFrame->CancelButtonClick();
    WaitForRelease();

    browser->BirDelFuncSB->click();
    Tap(Row("甲一改"));
    ASSERT_TRUE(browser->MessageDlgFrame && browser->MessageDlgFrame->IsAttached());
    EXPECT_EQ(browser->MessageDlgFrame->CaptionLabel->text(), "是否刪除檔案 (甲一改) ?");
    browser->MessageDlgFrame->OkButtonClick();
    EXPECT_EQ(ListedNames(), QStringList{"乙二"});
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Bir"), 1);

    WaitForRelease();
    browser->BirSelFuncSB->click();
    EXPECT_TRUE(browser->BirListModel->TickMode());
    EXPECT_FALSE(browser->BirSelFuncToolBar->isHidden());
    Tap(0); // ticks, opens nothing
    EXPECT_FALSE(browser->MessageDlgFrame->IsAttached());
    browser->BirSelCloseSB->click();
    EXPECT_EQ(browser->DBFuncType, TDBFuncType::Next);
    EXPECT_FALSE(browser->BirListModel->TickMode());
}

// A saved entry opens its own record, also when the search text keeps it
// out of the list (the list's first row is then someone else).
TEST_F(BirDBFrameTest, ASavedEntryOpensItsOwnRecordWhateverTheSearchLists)
{
    struct Case
    {
        int Module;
        bool IsNew;
    };
    const Case table[] = {{1, true}, {2, true}, {1, false}};
    for (const Case &c : table) {
        SCOPED_TRACE(testing::Message() << "module " << c.Module << (c.IsNew ? " new" : " edit"));
        Exec("DELETE FROM Bir");
        browser->InputQuery = [](const QString &, const QString &, std::function<void(const QString &)>) {};
        const int searched = AddPerson("陳志明", 2, 1970, 3, 3, 1);
        AddPerson("林美玲", 2);
        soft->SysOp->LastBirGroup = 2;
        soft->NowVojSoft = c.Module;
        ShowBrowser();
        browser->SearchEdit->setText("陳志明");
        ASSERT_EQ(ListedNames(), QStringList{"陳志明"});
        if (c.IsNew) {
            browser->BirMenuButton->click();
            ASSERT_TRUE(browser->MenuFrame && browser->MenuFrame->IsAttached());
            browser->MenuFrame->MenuListViewItemClickEx(0, false);
        } else {
            browser->BirEditFuncSB->click();
            Tap(0);
        }
        ASSERT_TRUE(browser->BirFrame && browser->BirFrame->IsAttached());
        browser->BirFrame->NameEdit->setText("王新人");
        browser->BirFrame->OkButton->click();
        const int saved = Count("SELECT iKey FROM Bir WHERE tName='王新人'");
        ASSERT_GT(saved, 0);
        EXPECT_EQ(saved == searched, !c.IsNew);
        EXPECT_EQ(soft->MyData().NameSrc, "王新人");
        EXPECT_EQ(soft->MyData().Key, saved);
        EXPECT_EQ(browser->SelKey, saved);
        if (c.Module == 1) {
            ASSERT_TRUE(browser->MpFateFrame && browser->MpFateFrame->IsAttached());
            browser->MpFateFrame->CancelButtonClick();
        } else {
            ASSERT_TRUE(browser->BirsDBFrame && browser->BirsDBFrame->IsAttached());
            EXPECT_EQ(browser->BirsDBFrame->CaptionLabel->text(), "奇門遁甲檔案:王新人");
            browser->BirsDBFrame->CancelButtonClick();
        }
        WaitForRelease();
        browser = std::make_unique<TBirDBFrame>(form.get());
    }
}

TEST_F(BirDBFrameTest, InTheLightStyleTheChosenRowShowsTheFunctionMode)
{
    AddPerson("甲一", 2);
    soft->SysOp->LastBirGroup = 2;
    soft->IsStyleLight = true;
    ShowBrowser();
    const struct
    {
        TDBFuncType Mode;
        TAlphaColor Colour;
    } cases[] = {
        {TDBFuncType::Del, 0xFFFF0000},
        {TDBFuncType::Edit, 0xFF0000FF},
        {TDBFuncType::Next, 0xFFFFFF00},
    };
    for (const auto &c : cases) {
        browser->SetFuncType(c.Mode, false);
        EXPECT_EQ(browser->BirListView->palette().color(QPalette::Highlight), QColor::fromRgba(c.Colour))
            << int(c.Mode);
    }
    browser->SetFuncType(TDBFuncType::Del, false);
    browser->BirListView->setCurrentIndex(browser->BirListModel->index(0));
    testpics::Save(form.get(), QStringLiteral("records-delete-mode-light"));
}

// The group tree takes the program's tree look in the light style, as the
// tree dialog does, and the style's own in the dark one.
TEST_F(BirDBFrameTest, InTheLightStyleTheGroupTreeHasTheTreeLook)
{
    AddPerson("甲一", 2);
    soft->SysOp->LastBirGroup = 2;
    for (const bool light : {false, true}) {
        soft->IsStyleLight = light;
        browser = std::make_unique<TBirDBFrame>(form.get());
        ShowBrowser();
        EXPECT_EQ(treelook::ShowsLightTreeLook(browser->BirGroupTreeView), light);
        if (light) {
            EXPECT_EQ(browser->BirGroupTreeView->palette().color(QPalette::Inactive, QPalette::Highlight).rgba(),
                      TreeLightSelection);
            testpics::Save(form.get(), QStringLiteral("records-browser-light-tree"));
        }
        browser->CancelButtonClick();
        WaitForRelease();
    }
}

TEST_F(BirDBFrameTest, TheModuleInRecordLinesAndCastCaptionsReadsInTheInterfacesLanguage)
{
    // "梅花易數 : 1" in a record line and "六爻卜卦檔案:陳志明" over a person's
    // casts read in English alone in English.
    const struct
    {
        int Module;
        const char *English;
    } rows[] = {{5, "Six Lines"}, {15, "Plum Blossom"}, {2, "Qi Men Dun Jia"}, {8, "Feng shui"}};
    {
        englishforms::TEnglishScope english;
        for (const auto &row : rows) {
            EXPECT_EQ(TBirDBFrame::ModuleRecordTitle(row.Module), QLatin1String(row.English)) << row.Module;
            EXPECT_FALSE(englishforms::HasHan(TBirDBFrame::ModuleRecordTitle(row.Module))) << row.Module;
        }
        // A tap on a person in the six-lines module: the list of the
        // person's casts, captioned with the name and the English art.
        GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
        AddPerson("陳志明", 2, 1984, 2, 4, 1);
        soft->SysOp->LastBirGroup = 2;
        soft->NowVojSoft = 5;
        ShowBrowser();
        Tap(Row("陳志明"));
        ASSERT_TRUE(browser->BirsDBFrame && browser->BirsDBFrame->IsAttached());
        EXPECT_EQ(browser->BirsDBFrame->CaptionLabel->text(), QStringLiteral("Six Lines File: 陳志明"));
        testpics::Save(form.get(), "cast-caption-english");
        browser->BirsDBFrame->CancelButtonClick();
        WaitForRelease();
    }
    EXPECT_EQ(TBirDBFrame::ModuleRecordTitle(5), Term::ModuleNameList.value(5));
}

TEST_F(BirDBFrameTest, PicturesInPortraitAndLandscape)
{
    const char *names[] = {"陳大文", "林美玲", "王小明", "Adam Smith", "丁一", "黃志強"};
    int i = 0;
    for (const char *name : names)
        AddPerson(QString::fromUtf8(name), 2 + i % 2, 1950 + 7 * i, 1 + i, 3 + i, i % 2, {},
                  i == 1 ? "備註：很長的一段說明文字" : ""),
            ++i;
    soft->SysOp->ShowBirDateMode = 1;
    soft->SysOp->LastBirGroup = 1;
    soft->IsStyleLight = true; // the light palette of the offscreen platform
    ShowBrowser();
    // Every text whole in both orientations, and every group tool within
    // reach: none lies under the record pane.
    const auto check = [&](const std::string &Orientation, QWidget *Root) {
        EXPECT_TRUE(textfit::NotWhole(Root).isEmpty()) << Orientation << ":\n" << textfit::NotWholeLines(Root);
        const int pane = browser->BirLayout->mapTo(form.get(), QPoint(0, 0)).x();
        for (QToolButton *tool : browser->BirGroupButtons)
            EXPECT_LE(tool->mapTo(form.get(), QPoint(tool->width(), 0)).x(), pane)
                << Orientation << ": " << tool->objectName().toStdString();
    };
    testpics::Save(form.get(), "records-browser-portrait");
    check("portrait", form.get());
    form->resize(900, 560);
    QTest::qWait(50);
    browser->FrameResize();
    testpics::Save(form.get(), "records-browser-landscape");
    check("landscape", form.get());
    // The group pane at every split the group menu steps through, up to the
    // widest (where the record pane has slid off to the right).
    const auto slide = [&](int Step) {
        browser->SetBirSplitStep(Step);
        ASSERT_TRUE(QTest::qWaitFor([&] { return browser->FloatAnimation1->state() == QAbstractAnimation::Stopped; }));
        QTest::qWait(20);
    };
    for (const int step : {3, 4, 5, 6, 17}) {
        slide(step);
        check("split " + std::to_string(step), browser->BirGroupLayout);
    }
    testpics::Save(form.get(), "records-browser-widest-split");
    slide(2);
    EXPECT_EQ(browser->BirListModel->Count(), 6);
}

// The group menu's width entries slide the record pane to the new split in
// a fifth of a second, bouncing as it settles, rather than jumping there.
TEST_F(BirDBFrameTest, TheRecordPaneSlidesToANewSplit)
{
    AddPerson(QStringLiteral("陳大文"), 2, 1970, 1, 3, 0);
    soft->SysOp->LastBirGroup = 1;
    ShowBrowser();
    const int from = browser->BirLayout->x(), step = browser->BirSplitStep;
    QList<int> seen;
    QElapsedTimer clock;
    QObject::connect(browser->FloatAnimation1, &QVariantAnimation::valueChanged, browser.get(),
                     [&] { seen << browser->BirLayout->x(); });
    browser->BirGroupSB->click();
    ASSERT_TRUE(browser->MenuFrame && browser->MenuFrame->IsAttached());
    clock.start();
    browser->MenuFrame->MenuListViewItemClickEx(2, false); // one step wider
    WaitForRelease();
    EXPECT_EQ(soft->SysOp->LastBirSplitX, float((step + 1) * 48));
    ASSERT_TRUE(QTest::qWaitFor([&] { return browser->FloatAnimation1->state() == QAbstractAnimation::Stopped; }));
    EXPECT_GE(clock.elapsed(), 150);
    const int to = browser->BirLayout->x();
    EXPECT_EQ(to, (step + 1) * 48);
    EXPECT_EQ(browser->FloatAnimation1->easingCurve().type(), QEasingCurve::OutBounce);
    // On the way, positions between the two edges and not only the two ends.
    EXPECT_GE(QSet<int>(seen.begin(), seen.end()).size(), 3);
    for (const int x : seen) {
        EXPECT_GE(x, from);
        EXPECT_LE(x, to);
    }
    EXPECT_EQ(browser->ShadowImage->x(), to - 10);
}

// The painted rows as drawn: each name and each detail line (birth year,
// group, memo) against the ground under it, on plain rows and on the chosen
// row of every function mode, in both delivered styles. The rows are painted
// by the list's own item painter, which the contrast walk does not read.
TEST_F(BirDBFrameTest, RecordRowsReadOnPlainAndChosenRowsInBothStyles)
{
    AddPerson(QStringLiteral("Chen Da Wen"), 2, 1960, 3, 4, 1, {}, QStringLiteral("a note"));
    AddPerson(QStringLiteral("Lin Mei Ling"), 3, 1975, 8, 9, 0, {}, QStringLiteral("another note"));
    soft->SysOp->LastBirGroup = 1;
    soft->SysOp->ShowBirDateMode = 1;
    englishforms::TEnglishScope english;
    GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    soft->SysOp->LangID = LangEN;
    QStringList faint;
    for (const QString &style : contrastwalk::DeliveredStyles) {
        const contrastwalk::TDeliveredStyle delivered(style);
        ASSERT_TRUE(delivered.Loaded);
        browser = std::make_unique<TBirDBFrame>(form.get());
        ShowBrowser();
        for (const TDBFuncType mode : {TDBFuncType::Next, TDBFuncType::Edit, TDBFuncType::Del}) {
            browser->SetFuncType(mode, false);
            browser->BirListView->setCurrentIndex(browser->BirListModel->index(0));
            QTest::qWait(20);
            const QImage picture = browser->BirListView->viewport()->grab().toImage();
            for (int row = 0; row < browser->BirListModel->Count(); ++row) {
                const QRect r = browser->BirListView->visualRect(browser->BirListModel->index(row));
                // The right-hand end of each third holds a detail line; the
                // name stands after the picture at the middle.
                QList<QRect> parts;
                for (int line = 0; line < 3; ++line)
                    parts << QRect(r.right() - 30, r.top() + line * r.height() / 3 + 1, 24, r.height() / 3 - 2);
                parts << QRect(r.left() + 40, r.top() + r.height() / 4, 40, r.height() / 2);
                for (int i = 0; i < parts.size(); ++i) {
                    const QColor ground = contrastwalk::Ground(picture, parts[i]);
                    const QColor ink = contrastwalk::PaintedInk(picture, parts[i], ground);
                    const QString where = QStringLiteral("%1 mode %2 row %3 part %4: %5 on %6")
                                              .arg(style)
                                              .arg(int(mode))
                                              .arg(row)
                                              .arg(i)
                                              .arg(ink.name(), ground.name());
                    if (!ink.isValid())
                        faint << where + QStringLiteral(" (nothing drawn)");
                    else if (contrastwalk::Ratio(ink, ground) < contrastwalk::MinimumRatio)
                        faint << where;
                }
            }
            if (mode == TDBFuncType::Next)
                testpics::Save(form.get(), QStringLiteral("records-list-") + style + QStringLiteral("-en"));
        }
        browser.reset();
    }
    soft->SysOp->LangID = LangTW;
    EXPECT_TRUE(faint.isEmpty()) << englishforms::Lines(faint);
}

// A walk as an English user takes it on a 1366 x 768 window, in both
// delivered styles: the browser with its groups and rows, the group chooser
// of ticked records, a person's chart records, the export screen and the
// personal chart screen, each opened the way the program opens it. No text
// the program writes is Chinese (the persons' names here are English), and
// none is cut. The charts themselves stay Chinese by nature and are not read.
TEST_F(BirDBFrameTest, AnEnglishUserWalksTheRecordScreensWholeAndInEnglish)
{
    AddPerson(QStringLiteral("Chen Da Wen"), 2, 1960, 3, 4, 1, {}, QStringLiteral("a note"));
    AddPerson(QStringLiteral("Lin Mei Ling"), 3, 1975, 8, 9, 0);
    soft->SysOp->LastBirGroup = 1;
    soft->SysOp->ShowBirDateMode = 1;
    englishforms::TEnglishScope english;
    GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    soft->SysOp->LangID = LangEN;
    form->resize(1366, 768);
    QStringList found;
    const auto read = [&](const QString &Where, QWidget *Root, const QStringList &Exempt = {}) {
        QTest::qWait(30);
        for (const QString &line : englishforms::HanTexts(Root, Exempt))
            found << Where + QStringLiteral(": ") + line;
        for (const QString &line : textfit::CutTexts(Root, Exempt))
            found << Where + QStringLiteral(" cut: ") + line;
    };
    const auto rows = [&](const QString &Where, const QStringList &Texts) {
        for (const QString &text : Texts)
            if (englishforms::HasHan(text))
                found << Where + QStringLiteral(" row: ") + text;
    };
    const auto treeTexts = [](QTreeWidget *Tree) {
        QStringList texts;
        for (QTreeWidgetItemIterator it(Tree); *it; ++it)
            texts << ItemShownText(*it);
        return texts;
    };
    for (const QString &style : contrastwalk::DeliveredStyles) {
        const contrastwalk::TDeliveredStyle delivered(style);
        ASSERT_TRUE(delivered.Loaded);
        const QString tag = style + QStringLiteral("-en-1366");
        soft->NowVojSoft = 1;
        browser = std::make_unique<TBirDBFrame>(form.get());
        ShowBrowser();
        read(tag + QStringLiteral(" browser"), form.get());
        rows(tag + QStringLiteral(" groups"), treeTexts(browser->BirGroupTreeView));
        for (int i = 0; i < browser->BirListModel->Count(); ++i) {
            const TBirItem &item = browser->BirListModel->Item(i);
            rows(tag + QStringLiteral(" list"), {item.Detail1, item.Detail2, item.Detail3});
        }
        testpics::Save(form.get(), QStringLiteral("walk-browser-") + tag);

        // Ticked records moved to a group: the group chooser.
        browser->BirSelFuncSB->click();
        browser->BirListModel->TickAll(true);
        browser->BirSelGroupSB->click();
        ASSERT_TRUE(browser->TreeFrame && browser->TreeFrame->IsAttached());
        read(tag + QStringLiteral(" group chooser"), form.get());
        rows(tag + QStringLiteral(" group chooser"), treeTexts(browser->TreeFrame->TreeView1));
        testpics::Save(form.get(), QStringLiteral("walk-group-chooser-") + tag);
        browser->TreeFrame->CancelButtonClick();
        WaitForRelease();

        // The backup screen through a menu entry: in export mode for the
        // ticked records, in import mode for persons from elsewhere.
        const auto backupPage = [&](QToolButton *Button, int Entry, const QString &Name) {
            Button->click();
            ASSERT_TRUE(browser->MenuFrame && browser->MenuFrame->IsAttached());
            read(tag + QLatin1Char(' ') + Name + QStringLiteral(" menu"), form.get());
            browser->MenuFrame->MenuListViewItemClickEx(Entry, false);
            ASSERT_TRUE(browser->BackupFrame && browser->BackupFrame->IsAttached());
            read(tag + QLatin1Char(' ') + Name, form.get());
            testpics::Save(form.get(), QStringLiteral("walk-") + Name + QLatin1Char('-') + tag);
            browser->BackupFrame->CancelButtonClick();
            WaitForRelease();
        };
        backupPage(browser->BirSelMenuButton, 2, QStringLiteral("export"));
        browser->BirSelCloseSB->click();
        backupPage(browser->BirMenuButton, 3, QStringLiteral("import"));

        // A record opened in a module: the page it leads to, read and pictured.
        const auto openIn = [&](int Module, const QString &Person) {
            soft->NowVojSoft = Module;
            Tap(Row(Person));
        };
        const auto look = [&](const QString &Name) {
            read(tag + QLatin1Char(' ') + Name, form.get());
            testpics::Save(form.get(), QStringLiteral("walk-") + Name + QLatin1Char('-') + tag);
        };
        // A person's chart records in a cast module.
        openIn(5, QStringLiteral("Chen Da Wen"));
        ASSERT_TRUE(browser->BirsDBFrame && browser->BirsDBFrame->IsAttached());
        look(QStringLiteral("chart-records"));
        browser->BirsDBFrame->CancelButtonClick();
        WaitForRelease();

        // An analysis module without its program: the module's script list.
        openIn(33, QStringLiteral("Chen Da Wen"));
        ASSERT_TRUE(browser->ProgListFrame && browser->ProgListFrame->IsAttached());
        look(QStringLiteral("script-list"));
        browser->ProgListFrame->MessageBoxFrame->OkButton->click();
        browser->ProgListFrame->CancelButtonClick();
        WaitForRelease();

        // The personal chart screen of a natal module.
        openIn(1, QStringLiteral("Lin Mei Ling"));
        ASSERT_TRUE(browser->MpFateFrame && browser->MpFateFrame->IsAttached());
        look(QStringLiteral("chart-screen"));
        for (QToolButton *view : {browser->MpFateFrame->GvMpSB, browser->MpFateFrame->NameMpSB}) {
            view->click();
            // The star chart's flow strip is a part of the chart, with its
            // level and stem captions in cells of the chart's own grid.
            read(tag + QStringLiteral(" chart screen ") + view->text(), form.get(), {QStringLiteral("GvFlowFrame")});
            testpics::Save(form.get(),
                           QStringLiteral("walk-chart-screen-") + view->objectName() + QLatin1Char('-') + tag);
        }
        browser->MpFateFrame->CancelButtonClick();
        WaitForRelease();
        browser.reset();
    }
    soft->SysOp->LangID = LangTW;
    EXPECT_TRUE(found.isEmpty()) << englishforms::Lines(found);
}

TEST_F(BirDBFrameTest, TheBrowserReadsInBothStylesAndLanguages)
{
    for (int i = 0; i < 4; ++i)
        AddPerson(i == 3 ? QString() : QStringLiteral("陳大文%1").arg(i), 2 + i % 2, 1960 + 9 * i, 1 + i, 3 + i, i % 2);
    soft->SysOp->LastBirGroup = 1;
    QStringList faint;
    contrastwalk::ForEachStyleAndLanguage([&](const QString &Tag) {
        browser = std::make_unique<TBirDBFrame>(form.get());
        ShowBrowser();
        QTest::qWait(30);
        for (const QString &line : contrastwalk::Faint(form.get()))
            faint << Tag + QStringLiteral(": ") + line;
        // Whole as well: the group tools ("Find") and the heads, and not
        // under the record pane at the narrowest split.
        for (const QString &line : textfit::CutTexts(form.get()))
            faint << Tag + QStringLiteral(" cut: ") + line;
        const int pane = browser->BirLayout->mapTo(form.get(), QPoint(0, 0)).x();
        for (const char *name : {"BirGroupLabel", "BirGroupAddSB", "BirGroupFindSB"}) {
            auto *w = browser->findChild<QWidget *>(QLatin1String(name));
            if (w && w->mapTo(form.get(), QPoint(w->width(), 0)).x() > pane)
                faint << Tag + QStringLiteral(" under the record pane: ") + QLatin1String(name);
        }
        if (Tag.endsWith(QLatin1String("-en")) &&
            browser->CaptionLabel->text() != QLatin1String("BaZi (Four Pillars): Records"))
            faint << Tag + QStringLiteral(" caption: ") + browser->CaptionLabel->text();
        testpics::Save(form.get(), QStringLiteral("browser-") + Tag);
    });
    EXPECT_TRUE(faint.isEmpty()) << englishforms::Lines(faint);
}

// Each function mode in each delivered style: the ticked list (its boxes,
// names and details), the chosen mode button and the chosen row read as a
// user sees them, not only the default mode.
TEST_F(BirDBFrameTest, EveryFunctionModeReadsInBothStyles)
{
    AddPerson(QStringLiteral("陳大文"), 2, 1980, 6, 15, 1);
    AddPerson(QStringLiteral("李小芳"), 2, 1975, 3, 4, 0);
    soft->SysOp->LastBirGroup = 2;
    QStringList faint;
    for (const QString &style : contrastwalk::DeliveredStyles) {
        const contrastwalk::TDeliveredStyle delivered(style);
        ASSERT_TRUE(delivered.Loaded) << style.toStdString();
        browser = std::make_unique<TBirDBFrame>(form.get());
        ShowBrowser();
        for (const TDBFuncType mode : {TDBFuncType::Sel, TDBFuncType::Del, TDBFuncType::Edit}) {
            browser->SetFuncType(mode, false);
            if (mode == TDBFuncType::Sel)
                browser->BirListModel->TickAll(true);
            browser->BirListView->setCurrentIndex(browser->BirListModel->index(0));
            QTest::qWait(20);
            const QString tag = style + QStringLiteral(" mode ") + QString::number(int(mode));
            for (const QString &line : contrastwalk::Faint(form.get()))
                faint << tag + QStringLiteral(": ") + line;
            testpics::Save(form.get(), QStringLiteral("records-mode%1-%2").arg(int(mode)).arg(style));
        }
        browser.reset();
    }
    EXPECT_TRUE(faint.isEmpty()) << englishforms::Lines(faint);
}

} // namespace
