// Whole-tree operations and the item values of the tree-view extensions.
#include "controls/style/VojTreeViewHelper.h"

#include "controls/style/VojContrastStyle.h"
#include "foundation/lang/AppLangStr.h"
#include "support/Pictures.h"
#include "support/TempHome.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// One top-level item with two children; the second child has a grandchild.
struct SmallTree
{
    QTreeWidget Tree;
    QTreeWidgetItem *Top, *First, *Second, *Grand;
    SmallTree()
    {
        Top = new QTreeWidgetItem(&Tree, QStringList{QStringLiteral("家人")});
        First = new QTreeWidgetItem(Top, QStringList{QStringLiteral("張三")});
        Second = new QTreeWidgetItem(Top, QStringList{QStringLiteral("李四")});
        Grand = new QTreeWidgetItem(Second, QStringList{QStringLiteral("張小四")});
        for (QTreeWidgetItem *i : {Top, First, Second, Grand})
            i->setCheckState(0, Qt::Checked);
    }
};

class TreeViewHelperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitGlobalLang();
        GlobalLang->SetLangID(LangTW);
        SetTreeMessageHandler([this](const QString &Text) { messages.append(Text); });
    }
    void TearDown() override
    {
        SetTreeMessageHandler({});
        DoneGlobalLang();
    }
    TempHome home;
    QStringList messages;
};

TEST_F(TreeViewHelperTest, CountsAndLastItem)
{
    SmallTree t;
    EXPECT_EQ(FullCount(&t.Tree), 4);
    EXPECT_EQ(LastItem(&t.Tree), t.Grand);
    QTreeWidget empty;
    EXPECT_EQ(FullCount(&empty), 0);
    EXPECT_EQ(LastItem(&empty), nullptr);
}

TEST_F(TreeViewHelperTest, ItemByTagFindsTheParentFirst)
{
    SmallTree t;
    SetItemTag(t.Second, 7);
    SetItemTag(t.Grand, 7);
    SetItemTag(t.First, 3);
    EXPECT_EQ(ItemByTag(&t.Tree, 7), t.Second);
    EXPECT_EQ(ItemByTag(&t.Tree, 3), t.First);
    EXPECT_EQ(ItemByTag(&t.Tree, 99), nullptr);
}

TEST_F(TreeViewHelperTest, CheckAllReachesCollapsedLevels)
{
    SmallTree t;
    t.Tree.collapseAll();
    CheckAll(&t.Tree, false);
    for (QTreeWidgetItem *i : {t.Top, t.First, t.Second, t.Grand})
        EXPECT_EQ(i->checkState(0), Qt::Unchecked);
    CheckItems(t.Second, true);
    EXPECT_EQ(t.Grand->checkState(0), Qt::Checked);
    EXPECT_EQ(t.First->checkState(0), Qt::Unchecked);
}

TEST_F(TreeViewHelperTest, FindNextWrapsOnceAndReportsAMiss)
{
    SmallTree t;
    t.Tree.setCurrentItem(t.Grand);
    EXPECT_EQ(FineNextText(&t.Tree, {QStringLiteral("家")}), t.Top); // only before: wraps round
    t.Tree.setCurrentItem(t.First);
    EXPECT_EQ(FineNextText(&t.Tree, {QStringLiteral("王"), QStringLiteral("張")}), t.Grand);
    EXPECT_EQ(FineNextText(&t.Tree, {QStringLiteral("張三")}), t.First); // itself, on the way round
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(FineNextText(&t.Tree, {QStringLiteral("王五"), QStringLiteral("趙")}), t.First);
    EXPECT_EQ(messages, QStringList{QStringLiteral("找不到 (王五)！")});
    t.Tree.setCurrentItem(nullptr);
    EXPECT_EQ(FineNextText(&t.Tree, {QStringLiteral("李")}), t.Second);
}

TEST_F(TreeViewHelperTest, ItemValuesAndLook)
{
    QTreeWidget tree;
    TVojTreeViewItem *item = CreateVojItem(&tree);
    tree.addTopLevelItem(item);
    EXPECT_FALSE(item->GetData_(QStringLiteral("Key")).isValid());
    item->SetData_(QStringLiteral("Key"), 42);
    item->SetData_(QStringLiteral("Name"), QStringLiteral("甲"));
    item->SetData_(QStringLiteral("Key"), 43);
    EXPECT_EQ(item->GetData_(QStringLiteral("Key")).toInt(), 43);
    EXPECT_EQ(item->GetData_(QStringLiteral("Name")).toString(), QStringLiteral("甲"));
    EXPECT_EQ(item->data(0, TreeRowFrameColorRole).toUInt(), TreeFrameGreen);
    // No colour of its own: the row reads in the tree's text colour.
    EXPECT_EQ(item->data(0, Qt::ForegroundRole), QVariant());
    DoDrawRectPaint_Gray(item);
    EXPECT_EQ(item->data(0, TreeRowFrameColorRole).toUInt(), TreeFrameGray);
    DoApplyStyleLookup(&tree);
    EXPECT_EQ(tree.palette().color(QPalette::Base).rgba(), TreeLightBackground);
    EXPECT_EQ(tree.palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(tree.palette().color(QPalette::Highlight).rgba(), TreeLightSelection);
}

// Width of the expand button of the first row: the span of pixels in the
// indentation that differ from the tree's background.
int ExpanderWidth(QTreeWidget &Tree)
{
    const QRect row = Tree.visualItemRect(Tree.topLevelItem(0));
    const QImage picture = Tree.viewport()->grab().toImage();
    const QRgb ground = picture.pixel(1, row.bottom() + 8);
    int left = -1, right = -1;
    for (int x = 0; x < row.left(); ++x)
        for (int y = row.top(); y <= row.bottom(); ++y)
            if (picture.pixel(x, y) != ground) {
                if (left < 0)
                    left = x;
                right = x;
            }
    return left < 0 ? 0 : right - left + 1;
}

// Trees of the program's items draw their expand buttons twice the usual
// size, whichever way an item gets the look; the check box stays clear of
// them.
TEST_F(TreeViewHelperTest, ProgramItemsHaveLargeExpandButtons)
{
    TVojContrastStyle style;
    const auto tree = [&style](QTreeWidget &Tree, QTreeWidgetItem *Top) {
        Tree.setStyle(&style);
        Tree.setHeaderHidden(true);
        Tree.resize(200, 80);
        Tree.addTopLevelItem(Top);
        Top->setText(0, QStringLiteral("家人"));
        Top->setCheckState(0, Qt::Checked);
        new QTreeWidgetItem(Top, QStringList{QStringLiteral("張三")});
        Tree.show();
    };
    QTreeWidget plain, created, looked;
    tree(plain, new QTreeWidgetItem());
    tree(created, CreateVojItem(&created));
    QTreeWidgetItem *item = new QTreeWidgetItem();
    tree(looked, item);
    DoItemApplyStyleLookup(item);
    const int usual = ExpanderWidth(plain);
    ASSERT_GT(usual, 2);
    for (QTreeWidget *large : {&created, &looked}) {
        EXPECT_GE(ExpanderWidth(*large), 2 * usual - 1);
        EXPECT_EQ(large->indentation(), 2 * plain.indentation());
    }
    // Applying the look again does not widen the indentation once more.
    DoItemApplyStyleLookup(item);
    EXPECT_EQ(looked.indentation(), 2 * plain.indentation());
    QTreeWidgetItem *check = looked.topLevelItem(0);
    EXPECT_GE(looked.visualItemRect(check).left(), looked.indentation());
    testpics::Save(&created, QStringLiteral("controls-tree-large-expanders"));
}

} // namespace
