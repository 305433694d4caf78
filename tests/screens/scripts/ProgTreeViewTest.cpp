// A program in its tree view: the items' marks shown as check boxes and
// radio buttons, a tick written back into the program at once, radio
// buttons of one parent excluding each other, and a run doing only what the
// tree shows ticked.
#include "ScriptScreensFixture.h"

#include "script/interpreter/VojProg.h"
#include "screens/scripts/VojProgTreeView.h"

#include "controls/style/VojContrastStyle.h"
#include "foundation/xml/VojXML.h"
#include "foundation/xml/VojXMLItem.h"
#include "support/Pictures.h"

#include <QDir>
#include <QImage>
#include <QScopeGuard>
#include <QTest>
#include <QTreeWidget>

namespace {

class ProgTreeViewTest : public ScriptScreensTest
{
protected:
    void SetUp() override
    {
        ScriptScreensTest::SetUp();
        prog = std::make_unique<TVojProg>(CoreSoft);
        prog->LoadFromText(QStringLiteral("設定:a=1\n設定:b=1\n設定:c=1\n設定:d=1\n 設定:e=1\n"));
        const int marks[] = {2, 4, 3, 2};
        for (int i = 0; i < 4; ++i)
            Item(i)->SetPropInteger(QStringLiteral("Check"), marks[i]);
        tree = std::make_unique<QTreeWidget>();
        ProgToTreeView(*prog, tree.get());
    }
    TVojXMLItem *Item(int Index) const { return prog->ProgXML->Root()->Items(Index); }
    int Check(int Index) const { return Item(Index)->PropInteger(QStringLiteral("Check")); }
    QTreeWidgetItem *Row(int Index) const { return tree->topLevelItem(Index); }

    std::unique_ptr<TVojProg> prog;
    std::unique_ptr<QTreeWidget> tree;
};

TEST_F(ProgTreeViewTest, ShowsTheProgramsItemsWithTheirMarks)
{
    ASSERT_EQ(tree->topLevelItemCount(), 4);
    EXPECT_EQ(Row(0)->text(0), QStringLiteral("設定:a=1"));
    EXPECT_EQ(Row(3)->childCount(), 1);
    EXPECT_EQ(Row(3)->child(0)->text(0), QStringLiteral("設定:e=1"));
    const Qt::CheckState shown[] = {Qt::Checked, Qt::Checked, Qt::Unchecked, Qt::Checked};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Row(i)->checkState(0), shown[i]) << i;
    EXPECT_TRUE(static_cast<TVojProgTreeViewItem *>(Row(1))->IsRadio());
    EXPECT_FALSE(static_cast<TVojProgTreeViewItem *>(Row(0))->IsRadio());
    // Showing again rebuilds the tree instead of adding to it.
    ProgToTreeView(*prog, tree.get());
    EXPECT_EQ(tree->topLevelItemCount(), 4);
}

TEST_F(ProgTreeViewTest, TicksAreWrittenBackAndRadioButtonsExcludeEachOther)
{
    Row(0)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(Check(0), 1);
    EXPECT_EQ(tree->currentItem(), Row(0));
    Row(2)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(Check(2), 4);
    EXPECT_EQ(Check(1), 3); // the other radio button of the same parent
    EXPECT_EQ(Row(1)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(Check(3), 2); // a check box is no part of the radio group

    prog->ProgRun(QString(), false);
    EXPECT_FALSE(prog->Vars().contains(QStringLiteral("a")));
    EXPECT_FALSE(prog->Vars().contains(QStringLiteral("b")));
    EXPECT_TRUE(prog->Vars().contains(QStringLiteral("c")));
}

// A radio item shows a radio button, not a check box, and a chosen one
// cannot be unticked: only another choice of its group takes its place.
TEST_F(ProgTreeViewTest, RadioItemsShowRadioButtonsThatStayChosen)
{
    TVojContrastStyle style;
    tree->setStyle(&style);
    const auto plain = qScopeGuard([this] { tree->setStyle(nullptr); });
    tree->resize(320, 200);
    tree->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tree.get()));
    tree->clearSelection();
    tree->setCurrentItem(nullptr);
    const QImage shown = tree->viewport()->grab().toImage();
    // The mark at the start of a row (before its picture).
    const auto mark = [&](int Index) {
        const QRect row = tree->visualItemRect(Row(Index));
        return shown.copy(QRect(row.left(), row.top(), 16, row.height()));
    };
    // Rows 0 and 1 are both on: a ticked check box and a chosen radio button.
    EXPECT_NE(mark(0), mark(1)) << "the radio item is drawn as a check box";
    EXPECT_NE(mark(1), mark(2)) << "chosen and not chosen look alike";
    testpics::Save(tree.get(), QStringLiteral("prog-tree-radio"));

    Row(1)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(Row(1)->checkState(0), Qt::Checked);
    EXPECT_EQ(Check(1), 4);
    EXPECT_EQ(Check(2), 3);
    Row(2)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(Check(1), 3);
    EXPECT_EQ(Check(2), 4);
}

// A heading shows the box picture, a command the stem badge; both drawn.
TEST_F(ProgTreeViewTest, HeadingsAndCommandsShowTheirPictures)
{
    prog->LoadFromText(QStringLiteral("標題:流年分析\n 設定:a=1\n 設定:b=2\n標題:大運\n 設定:c=3\n"));
    ProgToTreeView(*prog, tree.get());
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    const QImage heading = Row(0)->icon(0).pixmap(32, 32).toImage();
    const QImage command = Row(0)->child(0)->icon(0).pixmap(32, 32).toImage();
    ASSERT_FALSE(heading.isNull());
    ASSERT_FALSE(command.isNull());
    EXPECT_NE(heading, command);
    EXPECT_EQ(Row(1)->icon(0).pixmap(32, 32).toImage(), heading);
    EXPECT_EQ(Row(0)->child(1)->icon(0).pixmap(32, 32).toImage(), command);
    EXPECT_GT(qAlpha(command.pixel(16, 4)), 200) << "the badge is drawn";
    // A picture for looking at.
    if (!testpics::Folder().isEmpty()) {
        tree->resize(320, 200);
        tree->setIconSize(QSize(24, 24));
        testpics::Save(tree.get(), QStringLiteral("prog-tree-icons"));
    }
}

} // namespace
