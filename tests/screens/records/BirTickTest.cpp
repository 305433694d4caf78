// The browser's actions on ticked records (delete with the chart records,
// move to a group with the count reported, pair analysis), its menus in
// their fixed order, and pictures of the tick mode, its menu, the item menu
// and the group chooser.
#include "RecordsFixture.h"

#include "screens/records/VojBirListModel.h"

#include "screens/scripts/FrmProgList.h"

#include "shell/dialogs/FrmMenu.h"
#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMessageDlg.h"
#include "shell/dialogs/FrmTree.h"

#include "controls/style/VojTreeViewHelper.h"
#include "core/db/VojDB.h"
#include "core/db/VojDBBirExport.h"
#include "core/soft/VojSoft.h"
#include "core/modules/VojSoftConsts.h"
#include "engines/base/VojMyData.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojFolders.h"
#include "support/Pictures.h"

#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Each test drives the browser the way a user would, through its buttons, menus and dialogs, then
// checks the outcome in the database, the message box or the list model. The helpers here prepare
// chart rows, set ticks by record key and read back what the browser shows.
class BirTickTest : public RecordsTest
{
protected:
    // Sets ticks through the model's check-state role instead of the mouse, so a test need not
    // know where a record is sorted. The keys must be in the list at that moment, because the row
    // comes from RowOfKey. Ticks add up over several calls; a call does not clear earlier ones.
    void Tick(const QList<int> &Keys)
    {
        for (const int key : Keys)
            browser->BirListModel->setData(browser->BirListModel->index(browser->BirListModel->RowOfKey(key)),
                                           Qt::Checked, Qt::CheckStateRole);
    }
    // A person with a Qi Men record, its attachment and an attachment of
    // the person itself.
    int AddPersonWithCharts(const QString &Name, int Group)
    {
        // The person comes first because its key goes into the chart record and the person's
        // attachment below.
        const int key = AddPerson(Name, Group);
        Exec("INSERT INTO BirCMDJ (iBirKey, tItem) VALUES (:k, 'q')", {{"k", key}});
        // The attachment hangs on the highest iKey in BirCMDJ, meaning the row inserted just
        // before, so this must directly follow that insert.
        Exec("INSERT INTO BirCMDJAttach (iCMDJKey, tItem) VALUES ((SELECT max(iKey) FROM BirCMDJ), 'a')");
        Exec("INSERT INTO BirAttach (iBirKey, tItem) VALUES (:k, 'p')", {{"k", key}});
        return key;
    }
    // Adds the person's BirCMDJ rows to its BirAttach rows, so a person from AddPersonWithCharts
    // gives 1 + 1 = 2. Rows in BirCMDJAttach carry no person key and are not included; tests count
    // that table separately. The single arg() fills both %1 markers.
    int ChartRowsOf(int Key)
    {
        return Count(QStringLiteral("SELECT (SELECT count(*) FROM BirCMDJ WHERE iBirKey=%1) + "
                                    "(SELECT count(*) FROM BirAttach WHERE iBirKey=%1)")
                         .arg(Key));
    }
    // Gives an empty string when no message box is attached, so a test expecting a text fails on
    // the comparison instead of crashing on a missing frame.
    QString MessageText() const
    {
        return browser->MessageBoxFrame && browser->MessageBoxFrame->IsAttached()
                   ? browser->MessageBoxFrame->CaptionLabel->text()
                   : QString();
    }
    // Does not ask whether the menu is still attached, so read it right after opening a menu.
    QStringList MenuTexts() const { return browser->MenuFrame ? browser->MenuFrame->MenuAry : QStringList(); }
};

// Covers both ways of deleting, the ticked records in tick mode and a single record in delete
// mode. After each, the rows of the deleted persons must be gone from all three chart tables while
// those of the others stay.
TEST_F(BirTickTest, DeletingRecordsTakesTheirChartRecordsAlong)
{
    const int one = AddPersonWithCharts("甲", 2), two = AddPersonWithCharts("乙", 2),
              three = AddPersonWithCharts("丙", 2);
    soft->SysOp->LastBirGroup = 2;
    ShowBrowser();
    // Proves that the chart rows exist to begin with; otherwise the zero counts after the deletion
    // would show nothing.
    ASSERT_EQ(ChartRowsOf(one), 2);
    browser->BirSelFuncSB->click();
    // Nothing ticked: the user is told, and nothing is asked.
    browser->BirSelDelSB->click();
    EXPECT_EQ(MessageText(), "尚未勾選檔案！");
    // No confirmation dialog has been opened yet in this test, so the frame itself must still be
    // missing, not merely detached.
    EXPECT_FALSE(browser->MessageDlgFrame);
    WaitForRelease();

    Tick({one, three});
    browser->BirSelDelSB->click();
    ASSERT_TRUE(browser->MessageDlgFrame && browser->MessageDlgFrame->IsAttached());
    EXPECT_EQ(browser->MessageDlgFrame->CaptionLabel->text(), "是否刪除複選的 2 筆資料？");
    browser->MessageDlgFrame->OkButtonClick();
    EXPECT_EQ(ListedNames(), QStringList{"乙"});
    EXPECT_EQ(browser->DBFuncType, TDBFuncType::Sel); // tick mode stays
    EXPECT_EQ(browser->BirListModel->TickedCount(), 0);
    EXPECT_EQ(ChartRowsOf(one), 0);
    EXPECT_EQ(ChartRowsOf(three), 0);
    // Three persons brought one such row each and two persons are gone, so 3 - 2 = 1. Leftovers of
    // a deleted chart record would show up only in this total, since ChartRowsOf does not look at
    // this table.
    EXPECT_EQ(Count("SELECT count(*) FROM BirCMDJAttach"), 1);
    EXPECT_EQ(ChartRowsOf(two), 2);
    WaitForRelease();

    // One record through the delete mode: its rows go too.
    browser->BirDelFuncSB->click();
    // Only the second person is left, so row 0 is that record. In delete mode, opening a record
    // asks for confirmation instead of showing it.
    browser->BirListView->setCurrentIndex(browser->BirListModel->index(0));
    browser->OpenSelectedBir(browser->BirListView);
    ASSERT_TRUE(browser->MessageDlgFrame->IsAttached());
    browser->MessageDlgFrame->OkButtonClick();
    EXPECT_EQ(Count("SELECT count(*) FROM Bir"), 0);
    EXPECT_EQ(ChartRowsOf(two), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM BirCMDJAttach"), 0);
}

// The reported number has to come from the rows really changed: six records are ticked, one is
// deleted directly in the database, and the message must say five.
TEST_F(BirTickTest, MovingTickedRecordsReportsTheNumberActuallyMoved)
{
    QList<int> keys;
    for (int i = 0; i < 6; ++i)
        keys << AddPerson(QStringLiteral("移%1").arg(i), 3);
    // Stays unticked in the same group, to show that the move touches ticked records only.
    const int stays = AddPerson("留", 3);
    soft->SysOp->LastBirGroup = 3;
    ShowBrowser();
    browser->BirSelFuncSB->click();
    Tick(keys);
    // One ticked record vanished behind the list's back: it is not counted.
    Exec("DELETE FROM Bir WHERE iKey=:k", {{"k", keys.takeLast()}});

    // takeLast() has also shortened keys to five, but the list was not reloaded, so the browser
    // still holds a tick for the deleted record.
    browser->BirSelGroupSB->click();
    TTreeFrame *tree = browser->TreeFrame.Frame();
    ASSERT_TRUE(tree && tree->IsAttached());
    EXPECT_EQ(tree->CaptionLabel->text(), "轉換生日類別");
    EXPECT_TRUE(browser->DialogPanel->isHidden());
    testpics::Save(form.get(), "records-move-group-tree");
    // Without a chosen group nothing moves.
    tree->TreeView1->setCurrentItem(nullptr);
    tree->OkButtonClick();
    // Five ticked records that still exist plus the unticked one are all still in group 3.
    EXPECT_EQ(Count("SELECT count(*) FROM Bir WHERE iGroup=3"), 6);
    WaitForRelease();

    browser->BirSelGroupSB->click();
    // The frame is fetched anew because the tree was closed and WaitForRelease ran in between; the
    // earlier pointer must not be relied on.
    tree = browser->TreeFrame.Frame();
    // The item's tag is the group number that ends up in iGroup, here 1, which the message names
    // 「全部」.
    tree->TreeView1->setCurrentItem(ItemByTag(tree->TreeView1, 1));
    tree->OkButtonClick();
    EXPECT_EQ(MessageText(), "成功轉換 5 筆生日資料到\n「全部」類別");
    testpics::Save(form.get(), "records-moved-message");
    EXPECT_EQ(Count("SELECT count(*) FROM Bir WHERE iGroup=1"), 5);
    EXPECT_EQ(Count(QStringLiteral("SELECT iGroup FROM Bir WHERE iKey=%1").arg(stays)), 3);
    EXPECT_EQ(browser->DBFuncType, TDBFuncType::Sel);
    EXPECT_EQ(browser->BirListModel->TickedCount(), 0);
    // The browser still shows group 3, where only the unticked record is left.
    EXPECT_EQ(ListedNames(), QStringList{"留"});
}

TEST_F(BirTickTest, AMoveWithAFailingRecordSaysSoAndStillCountsTheOthers)
{
    QList<int> keys;
    for (int i = 0; i < 3; ++i)
        keys << AddPerson(QStringLiteral("移%1").arg(i), 3);
    // The trigger refuses the group change for one record only. It is the middle of the three, so
    // the move has to carry on past a failure to reach the last one. ABORT undoes just the failing
    // statement, and a TEMP trigger lives no longer than its database connection.
    Exec(QStringLiteral("CREATE TEMP TRIGGER RefuseOne BEFORE UPDATE OF iGroup ON Bir WHEN old.iKey=%1 "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END")
             .arg(keys[1]));
    soft->SysOp->LastBirGroup = 3;
    ShowBrowser();
    browser->BirSelFuncSB->click();
    Tick(keys);
    browser->BirSelGroupSB->click();
    TTreeFrame *tree = browser->TreeFrame.Frame();
    ASSERT_TRUE(tree && tree->IsAttached());
    tree->TreeView1->setCurrentItem(ItemByTag(tree->TreeView1, 1));
    tree->OkButtonClick();
    // The error text comes first, then the count on its own line: three ticked, one refused, two
    // moved.
    EXPECT_EQ(MessageText(), Translate("DBSaveError") + "\n成功轉換 2 筆生日資料到\n「全部」類別");
    EXPECT_EQ(Count(QStringLiteral("SELECT iGroup FROM Bir WHERE iKey=%1").arg(keys[1])), 3);
    EXPECT_EQ(Count("SELECT count(*) FROM Bir WHERE iGroup=1"), 2);
}

TEST_F(BirTickTest, PairAnalysisLoadsTheTickedPersonsInListOrder)
{
    const int a = AddPerson("丁", 2, 1970), b = AddPerson("丙", 2, 1980), c = AddPerson("乙", 2, 1990);
    AddPerson("甲", 2);
    soft->SysOp->LastBirGroup = 2;
    ShowBrowser();
    browser->BirSelFuncSB->click();
    EXPECT_FALSE(browser->BirSelMenuButton->isHidden());
    Tick({a});
    // Calls the handler directly with the menu's number and the entry's index; entry 0 of the tick
    // menu is the pair analysis.
    browser->ActionMenuClose(2, 0);
    EXPECT_EQ(MessageText(), "尚未勾選檔案！"); // a pair needs two
    WaitForRelease();
    // The first person's tick is still set, so these two bring the total to three.
    Tick({b, c});
    browser->ActionMenuClose(2, 0);
    QStringList loaded;
    for (const auto &person : soft->MyDataList)
        loaded << person->NameSrc;
    QStringList listed;
    // Dropping the unticked person from the displayed names leaves the expected order. It is taken
    // from the list itself, so the test does not depend on how the list sorts.
    for (const QString &name : ListedNames())
        if (name != "甲")
            listed << name;
    EXPECT_EQ(loaded, listed);
    ASSERT_EQ(soft->MyDataList.size(), 3u);
    // The script list of the multi-person analyses takes them over.
    EXPECT_TRUE(browser->ProgListFrame && browser->ProgListFrame->IsAttached());
}

TEST_F(BirTickTest, MenusHoldTheirEntriesInOrder)
{
    const int key = AddPerson("陳", 4);
    // The list shows group 1 while the person belongs to group 4; that difference is what puts the
    // jump entry into the item menu further down.
    soft->SysOp->LastBirGroup = 1;
    ShowBrowser();
    browser->BirMenuButton->click();
    EXPECT_EQ(MenuTexts(), (QStringList{"輸入日期", "自訂四柱日期", "-功能", "匯入部份生日"}));
    EXPECT_EQ(browser->MenuFrame->Tag, 1);
    testpics::Save(form.get(), "records-plus-menu");
    // Index -1 stands for no entry, so the menu goes away without starting anything.
    browser->MenuFrame->MenuListViewItemClickEx(-1, false);
    WaitForRelease();

    // A tap on the item's picture opens the item menu.
    const QRect rect = browser->BirListView->visualRect(browser->BirListModel->index(0));
    // Four pixels in from the row's left edge lands on the picture, not on the text.
    QTest::mouseClick(browser->BirListView->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 4, rect.center().y()));
    ASSERT_TRUE(browser->MenuFrame && browser->MenuFrame->IsAttached());
    EXPECT_EQ(browser->MenuFrame->Tag, 3);
    testpics::Save(form.get(), "records-item-menu");
    std::vector<int> offered;
    // The numbers stand in the order the menu must keep. Modules whose Open flag is not set are
    // skipped, so the expectation follows ModuleTable when a module is opened or closed.
    for (const int m : {1, 3, 6, 13, 14, 5, 15, 16, 22, 2, 12, 11, 8, 9, 10, 21, 20, 33, 34, 35, 36, 37, 38})
        if (ModuleTable[size_t(m)].Open)
            offered.push_back(m);
    ASSERT_FALSE(browser->LongTapSoft.empty());
    // LongTapSoft runs parallel to the menu's texts: 1000 in slot 0 belongs to the jump entry, and
    // the module numbers start at slot 1.
    EXPECT_EQ(browser->LongTapSoft.front(), 1000);
    EXPECT_EQ(MenuTexts().front(), "跳到生日所在類別");
    EXPECT_EQ(std::vector<int>(browser->LongTapSoft.begin() + 1, browser->LongTapSoft.end()), offered);
    for (const int closed : {13, 14, 22})
        EXPECT_EQ(std::count(offered.begin(), offered.end(), closed), ModuleTable[size_t(closed)].Open ? 1 : 0);
    EXPECT_TRUE(MenuTexts().value(1).startsWith("VOJ-"));
    // Jumping to the record's group selects the record there.
    browser->MenuFrame->MenuListViewItemClickEx(0, false);
    EXPECT_EQ(soft->SysOp->LastBirGroup, 4);
    EXPECT_EQ(browser->SelectedKey(), key);
    WaitForRelease();

    // In another group the first offered module comes first.
    browser->BirListView->setCurrentIndex(browser->BirListModel->index(0));
    // After the jump the browser stands in the record's own group 4, so the jump entry is left out
    // and slot 0 already holds a module.
    browser->ShowActionMenu(browser->BirListView);
    EXPECT_EQ(browser->LongTapSoft.front(), offered.front());
    browser->MenuFrame->MenuListViewItemClickEx(-1, false);
    WaitForRelease();

    browser->BirSelFuncSB->click();
    browser->BirSelMenuButton->click();
    EXPECT_EQ(MenuTexts(), (QStringList{"配對分析", "-功能", "匯出勾選生日"}));
    testpics::Save(form.get(), "records-tick-menu");
    browser->MenuFrame->MenuListViewItemClickEx(-1, false);
    WaitForRelease();
    browser->BirListModel->TickAll(true);
    testpics::Save(form.get(), "records-tick-mode");
}

// Both bottom bars read from left to right as the chart-record list of one
// person reads them, the tick bar with its group move between delete and
// untick-all.
TEST_F(BirTickTest, TheBottomBarsReadInTheirDesignedOrder)
{
    // Collects button texts in layout order. Spacers have no widget and other widgets fail the
    // cast, so both are passed over; hidden buttons are included.
    const auto texts = [](const QWidget *Bar) {
        QStringList shown;
        for (int i = 0; i < Bar->layout()->count(); ++i)
            if (const auto *button = qobject_cast<const QToolButton *>(Bar->layout()->itemAt(i)->widget()))
                shown << button->text();
        return shown;
    };
    AddPerson("陳", 2);
    ShowBrowser();
    EXPECT_EQ(texts(browser->BirToolBar), (QStringList{"複選", "修改", "刪除", "下一步"}));
    browser->BirSelFuncSB->click();
    ASSERT_FALSE(browser->BirSelFuncToolBar->isHidden());
    EXPECT_EQ(texts(browser->BirSelFuncToolBar), (QStringList{"關選", "全選", "刪除", "轉類", "全消"}));
}

} // namespace

// Ticks belong to the records: a search that hides a ticked record keeps
// its tick, and what acts on the ticked records acts on every one of them.
TEST_F(BirTickTest, TicksOutliveASearchAndEveryActionCoversThem)
{
    // Each action gets its own pass with the same ticks, because deleting or exporting would
    // otherwise disturb what the next one finds.
    enum class Act { Delete, Export, Pair };
    for (const Act act : {Act::Delete, Act::Export, Act::Pair}) {
        SCOPED_TRACE(int(act));
        Exec("DELETE FROM Bir");
        const int chen = AddPerson("陳志明", 2), lin = AddPerson("林美玲", 2), wang = AddPerson("王小明", 2);
        soft->SysOp->LastBirGroup = 2;
        // A new browser for each pass, so that no search text, tick or mode is carried over from
        // the previous one.
        browser = std::make_unique<TBirDBFrame>(form.get());
        ShowBrowser();
        browser->BirSelFuncSB->click();
        // Uses a real click, unlike Tick, so the tap handling is tested while a search is active.
        // The name must be listed at that moment, or there is no row to hit.
        const auto tapName = [this](const QString &Name) {
            const QModelIndex index = browser->BirListModel->index(int(ListedNames().indexOf(Name)));
            const QRect row = browser->BirListView->visualRect(index);
            QTest::mouseClick(browser->BirListView->viewport(), Qt::LeftButton, {},
                              QPoint(row.left() + 12, row.center().y()));
        };
        browser->SearchEdit->setText("陳");
        ASSERT_EQ(ListedNames(), QStringList{"陳志明"});
        tapName("陳志明");
        browser->SearchEdit->setText("林");
        ASSERT_EQ(ListedNames(), QStringList{"林美玲"});
        // The list shows only the second person and nothing there is ticked yet, so this one tick
        // belongs to the hidden record.
        EXPECT_EQ(browser->BirListModel->TickedCount(), 1);
        tapName("林美玲");
        browser->SearchEdit->clear();
        ASSERT_EQ(ListedNames().size(), 3);
        // Looks the row up by key, which works only for listed records; the search is therefore
        // cleared first.
        const auto ticked = [this](int Key) {
            return browser->BirListModel->index(browser->BirListModel->RowOfKey(Key)).data(Qt::CheckStateRole).toInt();
        };
        EXPECT_EQ(ticked(chen), Qt::Checked);
        EXPECT_EQ(ticked(lin), Qt::Checked);
        EXPECT_EQ(ticked(wang), Qt::Unchecked);
        if (act == Act::Delete)
            testpics::Save(form.get(), "records-ticks-kept-across-searches");
        // Hidden again by a search, both still count.
        browser->SearchEdit->setText("王");
        EXPECT_EQ(browser->BirListModel->TickedCount(), 2);
        // The search now lists only the unticked person, so an action limited to visible rows
        // would find nothing to work on.
        EXPECT_EQ(browser->BirListModel->TickedKeys(), (QList<int>{chen, lin}));
        switch (act) {
        case Act::Delete:
            browser->BirSelDelSB->click();
            ASSERT_TRUE(browser->MessageDlgFrame && browser->MessageDlgFrame->IsAttached());
            EXPECT_EQ(browser->MessageDlgFrame->CaptionLabel->text(), "是否刪除複選的 2 筆資料？");
            browser->MessageDlgFrame->OkButtonClick();
            EXPECT_EQ(Count("SELECT count(*) FROM Bir"), 1);
            EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM Bir WHERE iKey=%1").arg(wang)), 1);
            EXPECT_EQ(browser->BirListModel->TickedCount(), 0);
            break;
        case Act::Export: {
            browser->BirSelMenuButton->click();
            ASSERT_TRUE(browser->MenuFrame && browser->MenuFrame->IsAttached());
            // The "-功能" heading takes index 1, which puts the export at 2.
            browser->MenuFrame->MenuListViewItemClickEx(2, false); // "匯出勾選生日"
            WaitForRelease();
            ASSERT_TRUE(QFileInfo::exists(UserFolder() + QLatin1String(BirExportFileName)));
            // Opens the exported file over its own connection, so the names are read from the file
            // and not from the browser's database. The inner query sorts by iKey before the names
            // are joined with commas.
            TSQLiteConnection file;
            SetSQLiteParams(file, UserFolder() + QLatin1String(BirExportFileName));
            TSQLiteQuery names;
            names.Open(file, "SELECT group_concat(tName) FROM (SELECT tName FROM Bir ORDER BY iKey)");
            ASSERT_FALSE(names.Eof());
            EXPECT_EQ(names.AsString(0), "陳志明,林美玲");
            break;
        }
        case Act::Pair:
            browser->BirSelMenuButton->click();
            ASSERT_TRUE(browser->MenuFrame && browser->MenuFrame->IsAttached());
            browser->MenuFrame->MenuListViewItemClickEx(0, false); // "配對分析"
            WaitForRelease();
            // Both ticked persons are loaded although neither is listed, and the unticked one on
            // screen is not.
            ASSERT_EQ(soft->MyDataList.size(), 2u);
            EXPECT_EQ(soft->MyDataList[0]->NameSrc, "陳志明");
            EXPECT_EQ(soft->MyDataList[1]->NameSrc, "林美玲");
            break;
        }
        WaitForRelease();
        // Unticking all leaves nothing ticked, listed or not.
        browser->BirUnSelAllSB->click();
        // After the deletion the count was already 0; in the export and pair passes this clears
        // ticks on records the search still hides.
        EXPECT_EQ(browser->BirListModel->TickedCount(), 0);
    }
}
