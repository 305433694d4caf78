// The record groups: the group file in both forms and its high-water mark,
// the default groups, the group condition on real rows, and deleting a
// group (its records go to "all" and lose their tag lines).
#include "RecordsFixture.h"

#include "screens/chart/VojBirGroupNames.h"
#include "screens/chart/VojBirGroups.h"
#include "screens/records/VojBirListModel.h"
#include "support/ContrastWalk.h"
#include "support/EnglishForms.h"
#include "support/Pictures.h"
#include "support/TestEnv.h"

#include "controls/style/VojTreeViewHelper.h"
#include "core/db/VojDBText.h"
#include "shell/dialogs/FrmMessageBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QToolButton>
#include <QTreeWidget>

namespace {

class BirGroupsTest : public RecordsTest
{
protected:
    // As the program writes it: UTF-16 little-endian with a byte-order mark.
    void WriteGroupFile(const QString &Text)
    {
        QFile file(BirGroupFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\xFF\xFE", 2);
        file.write(reinterpret_cast<const char *>(Text.utf16()), Text.size() * 2);
    }
    // Tags of the tree in display order, as "id:name" with "/" before a
    // sub-group's entry.
    static QStringList Shape(const QTreeWidget &Tree)
    {
        QStringList shape;
        std::function<void(QTreeWidgetItem *, const QString &)> walk = [&](QTreeWidgetItem *Item, const QString &Pre) {
            shape << Pre + QString::number(ItemTag(Item)) + QLatin1Char(':') + Item->text(0);
            for (int i = 0; i < Item->childCount(); ++i)
                walk(Item->child(i), Pre + QLatin1Char('/'));
        };
        for (int i = 0; i < Tree.topLevelItemCount(); ++i)
            walk(Tree.topLevelItem(i), QString());
        return shape;
    }
    QStringList MatchingNames(int Group, bool UseBirTag)
    {
        TSQLiteQueryPtr query;
        EXPECT_TRUE(RunSQL(soft->VojDB->VojBirDB(), query,
                           QStringLiteral("SELECT tName FROM Bir WHERE ") + BirGroupWhereSQL(Group, UseBirTag) +
                               QStringLiteral(" ORDER BY tName")));
        QStringList names;
        for (query->First(); !query->Eof(); query->Next())
            names << query->AsString(0);
        return names;
    }
};

TEST_F(BirGroupsTest, DefaultGroupsHaveIds1To6TheFirstAddedGetsId8AndTheFileKeepsThem)
{
    QTreeWidget tree;
    EXPECT_FALSE(LoadBirGroupTree(&tree)); // no file yet
    FillDefaultBirGroups(&tree);
    EXPECT_EQ(Shape(tree), (QStringList{"1:全部", "2:生日", "3:親戚", "4:朋友", "5:客戶", "6:命例"}));
    tree.setCurrentItem(tree.topLevelItem(2));
    QTreeWidgetItem *added = AddBirGroup(&tree, "同事");
    EXPECT_EQ(ItemTag(added), 8);
    EXPECT_EQ(tree.currentItem(), added);
    EXPECT_EQ(tree.indexOfTopLevelItem(added), 6); // after the last sibling
    auto *first = static_cast<TVojTreeViewItem *>(tree.topLevelItem(0));
    first->SetData_("Count", 12);
    first->SetData_("Last", 4);
    first->SetData_("Memo", "a \"quoted\" <note>");
    ASSERT_TRUE(SaveBirGroupTree(&tree));

    QTreeWidget again;
    ASSERT_TRUE(LoadBirGroupTree(&again));
    EXPECT_EQ(Shape(again), Shape(tree));
    EXPECT_EQ(BirGroupCounter(&again), 8);
    auto *read = static_cast<TVojTreeViewItem *>(again.topLevelItem(0));
    EXPECT_EQ(read->GetData_("Count").toInt(), 12);
    EXPECT_EQ(read->GetData_("Last").toInt(), 4);
    EXPECT_EQ(read->GetData_("Memo").toString(), "a \"quoted\" <note>");
}

// In English the six delivered groups read in English wherever the browser
// names them (the tree, the list's caption, a record's group line, the
// group chooser), while the file keeps the names they were stored with; a
// group the user named or renamed reads as given, and Chinese stays Chinese.
TEST_F(BirGroupsTest, DeliveredGroupsReadInEnglishAndKeepTheirStoredNames)
{
    WriteGroupFile("<?xml version=\"1.0\"?>\n<BirGroup MaxID=\"8\"><1 Name=\"全部\"/><2 Name=\"生日\"/>"
                   "<3 Name=\"亲戚\"/><4 Name=\"老朋友\"/><8 Name=\"同事\"/></BirGroup>\n");
    AddPerson("Chen Da Wen", 2);
    soft->SysOp->LastBirGroup = 1;
    englishforms::TEnglishScope english;
    GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    soft->SysOp->LangID = LangEN;
    const contrastwalk::TDeliveredStyle light(QStringLiteral("Light"));
    browser = std::make_unique<TBirDBFrame>(form.get());
    ShowBrowser();
    QStringList shown;
    for (int i = 0; i < browser->BirGroupTreeView->topLevelItemCount(); ++i)
        shown << ItemShownText(browser->BirGroupTreeView->topLevelItem(i));
    // 亲戚 in simplified characters is the delivered 親戚; 老朋友 is the user's.
    EXPECT_EQ(shown, (QStringList{"All", "Birthdays", "Relatives", "老朋友", "同事"}));
    EXPECT_EQ(browser->BirLabel->text(), "All (1)");
    ASSERT_EQ(browser->BirListModel->Count(), 1);
    EXPECT_TRUE(browser->BirListModel->Item(0).Detail2.startsWith("(Group: Birthdays)"))
        << browser->BirListModel->Item(0).Detail2.toStdString();
    testpics::Save(form.get(), "records-groups-english");

    // What is drawn is the English name: the row looks as a row whose own
    // text is "Birthdays".
    QTreeWidgetItem *birthdays = browser->BirGroupTreeView->topLevelItem(1);
    const QRect row = browser->BirGroupTreeView->visualItemRect(birthdays);
    const QImage drawn = browser->BirGroupTreeView->viewport()->grab(row).toImage();
    birthdays->setText(0, "Birthdays");
    SetItemShownText(birthdays, QString());
    EXPECT_EQ(browser->BirGroupTreeView->viewport()->grab(row).toImage(), drawn);
    birthdays->setText(0, "生日");
    ShowBirGroupNames(browser->BirGroupTreeView);

    // The search finds a group by the name it is shown with, and by its own.
    browser->SelectBirGroup(1);
    EXPECT_TRUE(browser->FindBirGroup("Relat"));
    EXPECT_EQ(ItemTag(browser->BirGroupTreeView->currentItem()), 3);
    EXPECT_TRUE(browser->FindBirGroup("生日"));
    EXPECT_EQ(ItemTag(browser->BirGroupTreeView->currentItem()), 2);

    // Renaming offers the shown name; given back unchanged the stored name stays.
    browser->SelectBirGroup(2);
    browser->RenameBirGroup("Birthdays");
    browser->SaveBirGroupTree();
    QTreeWidget stored;
    ASSERT_TRUE(LoadBirGroupTree(&stored));
    EXPECT_EQ(Shape(stored), (QStringList{"1:全部", "2:生日", "3:亲戚", "4:老朋友", "8:同事"}));
    // A new name is the user's own and reads as given.
    browser->RenameBirGroup("Birthdays 2026");
    EXPECT_EQ(ItemShownText(browser->BirGroupTreeView->currentItem()), "Birthdays 2026");
    EXPECT_EQ(browser->BirGroupTreeView->currentItem()->text(0), "Birthdays 2026");
    EXPECT_EQ(BirGroupShownName(1, "全部", LangTW), "全部");
    EXPECT_EQ(BirGroupShownName(1, "全部", LangCN), "全部");
    browser.reset();
    soft->SysOp->LangID = LangTW;
}

TEST_F(BirGroupsTest, ReadsNumericElementsWithSubGroupsAndTheOlderIdForm)
{
    WriteGroupFile("<?xml version=\"1.0\"?>\n<BirGroup>\n"
                   " <1 Name=\"全部\" Count=\"3\" Last=\"2\"><9 Name=\"子類\"/></1>\n"
                   " <舊類別 ID=\"4\"/>\n"
                   " <x Name=\"not a group\"/>\n"
                   "</BirGroup>\n");
    QTreeWidget tree;
    ASSERT_TRUE(LoadBirGroupTree(&tree));
    EXPECT_EQ(Shape(tree), (QStringList{"1:全部", "/9:子類", "4:舊類別"}));
    EXPECT_EQ(BirGroupCounter(&tree), 9);
    tree.setCurrentItem(nullptr);
    EXPECT_EQ(ItemTag(AddBirGroup(&tree, "新")), 10);

    // An empty group file gives nothing (the browser then fills the defaults).
    WriteGroupFile("<?xml version=\"1.0\"?>\n<BirGroup/>\n");
    QTreeWidget empty;
    EXPECT_FALSE(LoadBirGroupTree(&empty));
    WriteGroupFile("not xml at all <");
    EXPECT_FALSE(LoadBirGroupTree(&empty));
}

TEST_F(BirGroupsTest, GroupConditionMatchesTheOwnGroupAndWholeTagLinesOnly)
{
    EXPECT_EQ(BirGroupWhereSQL(3, false), "(iGroup=3)");
    EXPECT_EQ(BirGroupWhereSQL(3, true),
              "(iGroup = 3) OR ((char(10) || REPLACE(tTag, char(13), '') || char(10)) LIKE ('%' || char(10) || 'g3' || "
              "char(10) || '%'))");
    AddPerson("甲", 2, 1980, 1, 1, 1, {"g3", "g12"});
    AddPerson("乙", 3);
    AddPerson("丙", 1, 1980, 1, 1, 1, {"g1"});
    Exec("UPDATE Bir SET tTag=:t WHERE tName='甲'", {{"t", QStringLiteral("g3\r\ng12")}});
    EXPECT_EQ(MatchingNames(3, true), (QStringList{"乙", "甲"}));
    EXPECT_EQ(MatchingNames(12, true), (QStringList{"甲"}));
    EXPECT_EQ(MatchingNames(1, true), (QStringList{"丙"})); // g12 is no line g1
    EXPECT_EQ(MatchingNames(2, true), (QStringList{"甲"}));
    EXPECT_EQ(MatchingNames(3, false), (QStringList{"乙"}));
}

TEST_F(BirGroupsTest, TagLinesOfDeletedGroupsGoAndOthersStayWithTheirLineEnds)
{
    struct Case
    {
        QString tag;
        QList<int> ids;
        QString kept;
    };
    const Case cases[] = {
        {"g3\r\ng12", {12}, "g3\r\n"},
        {"g3\r\ng12", {3}, "g12"},
        {"g1\ng12\ng7", {12, 7}, "g1\n"},
        {"g12", {1, 2}, "g12"},
        {"", {3}, ""},
        {"note\ng3", {3}, "note\n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RemoveBirGroupTags(c.tag, c.ids), c.kept) << c.tag.toStdString();
}

TEST_F(BirGroupsTest, DeletingAGroupMovesItsRecordsToAllInOneStepAndItsIdIsNeverReused)
{
    soft->SysOp->UseBirTag = 1;
    const int own = AddPerson("本類", 8);
    const int sub = AddPerson("子類", 9);
    const int tagged = AddPerson("標記", 2, 1980, 1, 1, 1, {"g8", "g5"});
    QTreeWidget tree;
    FillDefaultBirGroups(&tree);
    tree.setCurrentItem(nullptr);
    QTreeWidgetItem *group = AddBirGroup(&tree, "同事"); // 8
    tree.setCurrentItem(group);
    QTreeWidgetItem *child = AddBirGroup(&tree, "子"); // 9, a sibling for now
    tree.takeTopLevelItem(tree.indexOfTopLevelItem(child));
    group->addChild(child);
    ASSERT_TRUE(SaveBirGroupTree(&tree));

    soft->SysOp->LastBirGroup = 8;
    ShowBrowser();
    ASSERT_EQ(ItemTag(browser->BirGroupTreeView->currentItem()), 8);
    EXPECT_EQ(ListedNames(), (QStringList{"本類", "標記"}));
    ASSERT_TRUE(browser->DeleteBirGroup());
    EXPECT_EQ(ItemByTag(browser->BirGroupTreeView, 8), nullptr);
    EXPECT_EQ(ItemByTag(browser->BirGroupTreeView, 9), nullptr);
    EXPECT_EQ(ItemTag(browser->BirGroupTreeView->currentItem()), 6); // the group before it
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Bir WHERE iGroup=1 AND iKey IN (%1,%2)").arg(own).arg(sub)),
              2);
    TSQLiteQueryPtr query;
    ASSERT_TRUE(RunSQL(soft->VojDB->VojBirDB(), query, "SELECT tTag, iGroup FROM Bir WHERE iKey=:k", {{"k", tagged}}));
    EXPECT_EQ(TextToStrings(query->AsString(0)), QStringList{"g5"});
    EXPECT_EQ(query->AsInteger(1), 2);
    EXPECT_TRUE(soft->SysOp->LastBirModify);

    // ID 1 cannot go.
    browser->SelectBirGroup(1);
    EXPECT_FALSE(browser->DeleteBirGroup());

    // Closing saves the tree; the next group added, also in a later run, is 10.
    browser->CancelButtonClick();
    WaitForRelease();
    QTreeWidget reread;
    ASSERT_TRUE(LoadBirGroupTree(&reread));
    EXPECT_EQ(BirGroupCounter(&reread), 9);
    reread.setCurrentItem(nullptr);
    EXPECT_EQ(ItemTag(AddBirGroup(&reread, "再")), 10);
}

TEST_F(BirGroupsTest, AFailedRecordMoveKeepsTheGroup)
{
    AddPerson("本類", 8);
    QTreeWidget tree;
    FillDefaultBirGroups(&tree);
    tree.setCurrentItem(nullptr);
    AddBirGroup(&tree, "同事");
    ASSERT_TRUE(SaveBirGroupTree(&tree));
    soft->SysOp->LastBirGroup = 8;
    ShowBrowser();
    // A trigger that refuses every change of iGroup stands in for a failing disk.
    Exec("CREATE TRIGGER NoMove BEFORE UPDATE OF iGroup ON Bir BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(browser->DeleteBirGroup());
    EXPECT_NE(ItemByTag(browser->BirGroupTreeView, 8), nullptr);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Bir WHERE iGroup=8"), 1);
    Exec("DROP TRIGGER NoMove");
}

} // namespace

namespace {

TEST_F(BirGroupsTest, GroupPaneAddsFindsAndMovesGroupsWithoutReloadingOnMoves)
{
    ShowBrowser();
    QTreeWidget *tree = browser->BirGroupTreeView;
    ASSERT_EQ(FullCount(tree), 6);
    EXPECT_EQ(browser->BirGroupLabel->text(), "類別 (6)");
    // The input dialog answers what a user would type.
    QString typed;
    browser->InputQuery = [&typed](const QString &, const QString &, std::function<void(const QString &)> Done) {
        Done(typed);
    };
    QToolButton *add = browser->BirGroupButtons[0], *find = browser->BirGroupButtons[1];
    browser->SelectBirGroup(3);
    typed = "  同事  ";
    add->click();
    ASSERT_EQ(ItemTag(tree->currentItem()), 8);
    EXPECT_EQ(tree->currentItem()->text(0), "同事");
    EXPECT_EQ(browser->BirGroupLabel->text(), "類別 (7)");
    typed = "   "; // blank names add nothing
    add->click();
    EXPECT_EQ(FullCount(tree), 7);

    // Found in the other Chinese script, searching on from the selection.
    browser->SelectBirGroup(1);
    typed = "亲戚";
    find->click();
    EXPECT_EQ(ItemTag(tree->currentItem()), 3);
    EXPECT_EQ(browser->BirGroupFindStr, "亲戚");

    // Moving: into the group above, out again right after it.
    browser->SelectBirGroup(8);
    browser->MoveBirGroupIn();
    ASSERT_NE(tree->currentItem()->parent(), nullptr);
    EXPECT_EQ(ItemTag(tree->currentItem()->parent()), 6);
    EXPECT_EQ(soft->SysOp->LastBirGroup, 8); // moves leave the list alone
    browser->MoveBirGroupOut();
    EXPECT_EQ(tree->currentItem()->parent(), nullptr);
    EXPECT_EQ(tree->indexOfTopLevelItem(tree->currentItem()), 6);
    browser->MoveBirGroupUp();
    EXPECT_EQ(tree->indexOfTopLevelItem(tree->currentItem()), 5);
    EXPECT_TRUE(browser->BirGroupModify);
}

// A group file whose IDs no int holds, or that gives one ID to two groups,
// is refused whole with a message naming the file: a group read as another
// would show and move the wrong records.
TEST_F(BirGroupsTest, IdsPastTheIntRangeAndDuplicateIdsRefuseTheFile)
{
    const char *const damaged[] = {
        "<BirGroup><1 Name=\"全部\"/><2147483648 Name=\"big\"/></BirGroup>",
        "<BirGroup><1 Name=\"全部\"/><-2147483649 Name=\"small\"/></BirGroup>",
        "<BirGroup><1 Name=\"全部\"/><舊 ID=\"99999999999\"/></BirGroup>",
        "<BirGroup MaxID=\"3000000000\"><1 Name=\"全部\"/></BirGroup>",
        "<BirGroup><1 Name=\"全部\"/><3 Name=\"a\"/><3 Name=\"b\"/></BirGroup>",
        "<BirGroup><1 Name=\"全部\"><4 Name=\"sub\"/></1><舊 ID=\"4\"/></BirGroup>",
        "not xml at all <",
    };
    for (const char *text : damaged) {
        WriteGroupFile(QStringLiteral("<?xml version=\"1.0\"?>\n") + QString::fromUtf8(text));
        QTreeWidget tree;
        FillDefaultBirGroups(&tree);
        const QStringList before = Shape(tree);
        QString error;
        EXPECT_FALSE(LoadBirGroupTree(&tree, &error)) << text;
        EXPECT_TRUE(error.contains(QFileInfo(BirGroupFilePath()).fileName())) << error.toStdString();
        EXPECT_EQ(Shape(tree), before) << "a refused file leaves the tree as it was: " << text;
    }
    // A missing or empty file is no damage: no message, the defaults follow.
    QString error = "x";
    WriteGroupFile("<?xml version=\"1.0\"?>\n<BirGroup/>\n");
    QTreeWidget empty;
    EXPECT_FALSE(LoadBirGroupTree(&empty, &error));
    EXPECT_TRUE(error.isEmpty());
}

// The browser says so and keeps the damaged file: only a change of the
// groups writes the defaults over it.
TEST_F(BirGroupsTest, TheBrowserReportsADamagedGroupFileAndDoesNotWriteOverIt)
{
    const QString text = "<?xml version=\"1.0\"?>\n<BirGroup><1 Name=\"全部\"/><1 Name=\"again\"/></BirGroup>\n";
    WriteGroupFile(text);
    QFile file(BirGroupFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    ShowBrowser();
    EXPECT_EQ(FullCount(browser->BirGroupTreeView), 6); // the defaults meanwhile
    ASSERT_TRUE(browser->MessageBoxFrame && browser->MessageBoxFrame->IsAttached());
    EXPECT_TRUE(browser->MessageBoxFrame->CaptionLabel->text().contains("VojBirGroup.dat"))
        << browser->MessageBoxFrame->CaptionLabel->text().toStdString();
    EXPECT_FALSE(browser->BirGroupModify);
    browser->SaveBirGroupTree();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}

// The highest ID ever handed out is never given again, and none follows
// the largest int: adding then refuses and changes nothing.
// A group file that cannot be written: closing the browser says so instead
// of losing the new group without a word.
TEST_F(BirGroupsTest, AGroupFileThatCannotBeWrittenIsReportedOnClose)
{
    ShowBrowser();
    ASSERT_TRUE(QDir().mkpath(BirGroupFilePath())); // a folder where the file goes
    browser->AddBirGroup(QStringLiteral("同事"));
    browser->CancelButtonClick();
    EXPECT_EQ(closes, 1);
    ASSERT_TRUE(browser->MessageBoxFrame && browser->MessageBoxFrame->IsAttached());
    EXPECT_EQ(browser->MessageBoxFrame->CaptionLabel->text(), "儲存檔案錯誤！");
    QDir(BirGroupFilePath()).removeRecursively();
}

TEST_F(BirGroupsTest, AddingAGroupAfterTheLargestIdAddsNothing)
{
    WriteGroupFile("<?xml version=\"1.0\"?>\n<BirGroup MaxID=\"2147483646\"><1 Name=\"全部\"/></BirGroup>\n");
    QTreeWidget tree;
    ASSERT_TRUE(LoadBirGroupTree(&tree));
    tree.setCurrentItem(nullptr);
    QTreeWidgetItem *last = AddBirGroup(&tree, "last");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(ItemTag(last), 2147483647);
    EXPECT_EQ(AddBirGroup(&tree, "past"), nullptr);
    EXPECT_EQ(BirGroupCounter(&tree), 2147483647);
    EXPECT_EQ(Shape(tree), (QStringList{"1:全部", "2147483647:last"}));
    EXPECT_EQ(tree.currentItem(), last);

    ASSERT_TRUE(SaveBirGroupTree(&tree));
    ShowBrowser();
    const int before = FullCount(browser->BirGroupTreeView);
    browser->InputQuery = [](const QString &, const QString &, std::function<void(const QString &)> Done) {
        Done("another");
    };
    browser->BirGroupButtons[0]->click();
    EXPECT_EQ(FullCount(browser->BirGroupTreeView), before);
    ASSERT_TRUE(browser->MessageBoxFrame && browser->MessageBoxFrame->IsAttached());
    EXPECT_FALSE(browser->MessageBoxFrame->CaptionLabel->text().isEmpty());
    EXPECT_FALSE(browser->BirGroupModify);
}

} // namespace
