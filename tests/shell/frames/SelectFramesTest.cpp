// The list and tree selection frames.
#include "FrameHostFixture.h"

#include "shell/dialogs/FrmListView.h"
#include "shell/dialogs/FrmTree.h"
#include "shell/html/VojFrameBars.h"
#include "shell/frames/VojInterfaceStyle.h"

#include "controls/style/VojTreeViewHelper.h"
#include "controls/toast/VojToastParts.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Three rows, so a selection list fits them only if it has three entries.
const QStringList Sections{QStringLiteral("#1:預設"), QStringLiteral("#2:流派"), QStringLiteral("#3:自訂")};

// Each closing of the list frame adds one entry to results and one to buttonDown, so the two stay
// in step and show the number and order of closings as well as their outcome.
class ListFrameTest : public FrameHostTest
{
protected:
    void TearDown() override
    {
        // Both frames go before the base class takes down the form they are shown on.
        list.reset();
        tree.reset();
        // The style override is not part of the frames and would reach later tests, so it is
        // lifted after each test.
        SetInterfaceStyleLight(std::nullopt);
        FrameHostTest::TearDown();
    }
    // W and H of 0 mean that no size is given. SelItemOk makes a tap on a row confirm at once
    // instead of only selecting it.
    void Show(const QString &EditMsg, bool SelItemOk, float W = 0, float H = 0)
    {
        list->ShowFrame(
            QStringLiteral("選擇"),
            [this](QObject *) {
                results.push_back(list->ModalResult);
                buttonDown.push_back(list->MenuButtonDown);
            },
            0xFF008000, W, H, EditMsg, SelItemOk);
        QCoreApplication::processEvents();
    }
    void TapRow(int Row)
    {
        // visualItemRect answers in viewport coordinates, which is why the click goes to the
        // viewport and not to the list widget.
        const QRect r = list->ListView1->visualItemRect(list->ListView1->item(Row));
        QTest::mouseClick(list->ListView1->viewport(), Qt::LeftButton, {}, QPoint(20, r.center().y()));
    }
    // The texts of the toasts on the form.
    QStringList Toasts() const
    {
        QStringList texts;
        for (const TVojToastText *t : form->findChildren<TVojToastText *>())
            texts.append(t->Text());
        return texts;
    }
    QList<bool> Checks() const
    {
        QList<bool> c;
        // A row without any check mark also reads as unchecked here, so tests that need to know
        // whether marks exist look at the validity of the CheckStateRole data instead.
        for (int i = 0; i < list->ListView1->count(); ++i)
            c.append(list->ListView1->item(i)->checkState() == Qt::Checked);
        return c;
    }

    std::unique_ptr<TListViewFrame> list = std::make_unique<TListViewFrame>();
    std::unique_ptr<TTreeFrame> tree = std::make_unique<TTreeFrame>();
    std::vector<int> results;
    std::vector<bool> buttonDown;
};

TEST_F(ListFrameTest, CheckMarksComeOnlyFromAMatchingSelection)
{
    struct Row
    {
        QList<bool> Sel;
        QList<bool> Expected;
    };
    // Only a selection with as many entries as rows is used. One that is too short or too long is
    // dropped whole, not applied to the rows it happens to cover.
    for (const Row &r : {Row{{true, false, true}, {true, false, true}}, Row{{true, true}, {false, false, false}},
                         Row{{true, true, true, true}, {false, false, false}}}) {
        list->InitList(Sections, r.Sel, true, QString());
        EXPECT_EQ(Checks(), r.Expected);
    }
    list->InitList(Sections, {true, true, true}, false, QString()); // no edit mode: no marks
    // Invalid data means that the row has no check box, which is different from an unticked one.
    EXPECT_FALSE(list->ListView1->item(0)->data(Qt::CheckStateRole).isValid());
    EXPECT_FALSE(list->EditSwitch->isChecked());
}

TEST_F(ListFrameTest, SingleSelectionWithoutHintHidesTheBottomBar)
{
    list->InitList(Sections, {}, false, QString());
    Show(QString(), false);
    // isVisibleTo asks whether the widget would show whenever the frame does, so the answer does
    // not depend on the form being on screen.
    EXPECT_FALSE(list->SelToolBar->isVisibleTo(list.get()));
    EXPECT_TRUE(list->OkButton->isVisibleTo(list.get()));
    // The Margin layout of a full screen: the panel fills the frame.
    EXPECT_EQ(list->DialogPanel->geometry(), list->rect());
    // The index is 0 even before anything is chosen, so 0 alone is no proof of a choice; the
    // result of SelList is.
    EXPECT_EQ(list->SelItemIndex(), 0);
    QList<bool> sel;
    // Checked beforehand so that the toast found below can only come from the SelList call.
    EXPECT_TRUE(Toasts().isEmpty());
    EXPECT_FALSE(list->SelList(sel)); // nothing chosen: said so
    EXPECT_EQ(sel, (QList<bool>{false, false, false}));
    EXPECT_EQ(Toasts(), QStringList{QStringLiteral("沒有選取項目！")});
    TapRow(2);
    EXPECT_TRUE(results.empty()); // a tap only selects
    EXPECT_EQ(list->SelItemIndex(), 2);
    EXPECT_TRUE(list->SelList(sel));
    EXPECT_EQ(sel, (QList<bool>{false, false, true}));
    list->OkButton->click();
    EXPECT_EQ(results, std::vector<int>{mrOk});
}

TEST_F(ListFrameTest, ATapConfirmsAtOnceWhenAsked)
{
    list->InitList(Sections, {}, false, QStringLiteral("刪除"));
    Show(QString(), true);
    EXPECT_FALSE(list->OkButton->isVisibleTo(list.get()));
    // The caption stays centred in the bar.
    const QLabel *caption = list->CaptionLabel;
    // The contents rectangle is used because margins in the label shift its text away from the
    // middle of the widget.
    EXPECT_NEAR(caption->x() + caption->contentsRect().center().x(), list->TopToolBar->rect().center().x(), 1);
    TapRow(1);
    EXPECT_EQ(list->SelItemIndex(), 1);
    // The tap on row 1 has closed the frame, so it is shown again for the tap on the button.
    Show(QString(), true);
    auto *button = list->ListView1->itemWidget(list->ListView1->item(0))->findChild<QPushButton *>();
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(results, (std::vector<int>{mrOk, mrOk}));
    // Both taps end in mrOk; only MenuButtonDown tells the owner whether the row or its button was
    // hit.
    EXPECT_EQ(buttonDown, (std::vector<bool>{false, true}));
    // The button also moves the selection to its own row, from 1 to 0.
    EXPECT_EQ(list->SelItemIndex(), 0);
}

TEST_F(ListFrameTest, MultiSelectTicksAndSelectsAll)
{
    list->InitList(Sections, {false, true, false}, true, QString());
    // The hint is passed as a name, and the toast shows the text belonging to it.
    Show(QStringLiteral("NoSelItem"), false);
    EXPECT_TRUE(Toasts().contains(QStringLiteral("沒有選取項目！"))); // the hint of the switch
    EXPECT_TRUE(list->SelToolBar->isVisibleTo(list.get()));
    EXPECT_TRUE(list->SelLayout->isVisibleTo(list.get()));
    QList<bool> sel;
    EXPECT_TRUE(list->SelList(sel));
    EXPECT_EQ(sel, (QList<bool>{false, true, false}));
    list->SelAllButton->click();
    EXPECT_EQ(Checks(), (QList<bool>{true, true, true}));
    list->UnSelAllButton->click();
    // With every mark removed, SelList reports an empty choice just as it does in single
    // selection.
    EXPECT_FALSE(list->SelList(sel));
    list->EditSwitch->setChecked(false); // back to single selection
    EXPECT_FALSE(list->SelLayout->isVisibleTo(list.get()));
    EXPECT_FALSE(list->ListView1->item(0)->data(Qt::CheckStateRole).isValid());
    ClickKey(Qt::Key_Escape);
    // A single entry also proves that none of the clicks above closed the frame.
    EXPECT_EQ(results, std::vector<int>{mrCancel});
}

TEST_F(ListFrameTest, AGivenSizeMakesItADialogBox)
{
    list->InitList(Sections, {}, false, QString());
    Show(QString(), false, 300, 400);
    EXPECT_EQ(list->FrameShowData.ShowType, TFrameShowType::RatioMax1);
    EXPECT_EQ(list->DialogPanel->size(), QSize(300, 400));
    // The smaller factor decides, so the box keeps its 3:4 shape: 300 * 1.48 is 444 and 400 * 1.48
    // is 592.
    form->resize(800, 600); // f 2.67, g 1.48: 444 x 592 wanted, 444 x 592 fits
    EXPECT_EQ(list->DialogPanel->size(), QSize(444, 592));
    // A later showing without a size keeps the box.
    list->CancelButton->click();
    Show(QString(), false);
    EXPECT_EQ(list->FrameShowData.ShowType, TFrameShowType::RatioMax1);
}

TEST_F(ListFrameTest, LightStyleTintsTheList)
{
    // Set before the frame is filled and shown, so that the showing already finds the light style.
    SetInterfaceStyleLight(true);
    list->InitList(Sections, {}, false, QString());
    Show(QString(), false);
    // This is the colour that Show passes to ShowFrame.
    EXPECT_EQ(list->ListView1->palette().color(QPalette::Highlight).rgba(), 0xFF008000u);
}

// A record-group tree: two groups, the second with a sub-group.
void FillTree(QTreeWidget *Tree)
{
    // Clearing deletes the items of an earlier filling, so item pointers kept from before are no
    // longer valid.
    Tree->clear();
    // An item built with a parent is added to it and owned by it, so nothing here needs deleting.
    auto *a = new QTreeWidgetItem(Tree, QStringList{QStringLiteral("親友")});
    new QTreeWidgetItem(a, QStringList{QStringLiteral("同學")});
    auto *b = new QTreeWidgetItem(Tree, QStringList{QStringLiteral("客戶")});
    auto *c = new QTreeWidgetItem(b, QStringList{QStringLiteral("台北")});
    new QTreeWidgetItem(c, QStringList{QStringLiteral("信義")});
}

TEST_F(ListFrameTest, TreeCheckBoxesFollowTheShowing)
{
    FillTree(tree->TreeView1);
    tree->ShowFrame(
        QStringLiteral("群組"), [this](QObject *) { results.push_back(tree->ModalResult); }, false);
    EXPECT_FALSE(tree->SelAllButton->isVisibleTo(tree.get()));
    EXPECT_FALSE(tree->UnSelAllButton->isVisibleTo(tree.get()));
    EXPECT_TRUE(tree->ExpandButton->isVisibleTo(tree.get()));
    EXPECT_TRUE(tree->CollapseButton->isVisibleTo(tree.get()));
    EXPECT_FALSE(tree->TreeView1->topLevelItem(0)->data(0, Qt::CheckStateRole).isValid());
    tree->OkButton->click();

    // The tree is filled afresh so that the second showing starts from items without check data.
    FillTree(tree->TreeView1);
    tree->ShowFrame(
        QString(), [this](QObject *) { results.push_back(tree->ModalResult); }, true);
    // An empty caption keeps the one from the showing before.
    EXPECT_EQ(tree->CaptionLabel->text(), QStringLiteral("群組"));
    EXPECT_TRUE(tree->SelAllButton->isVisibleTo(tree.get()));
    // Collapsed first, so that the ticks below must reach items that are out of sight.
    tree->CollapseButton->click();
    tree->SelAllButton->click(); // every level, collapsed ones too
    QTreeWidgetItem *deepest = LastItem(tree->TreeView1);
    EXPECT_EQ(deepest->text(0), QStringLiteral("信義"));
    EXPECT_EQ(deepest->checkState(0), Qt::Checked);
    // Ticking everything must not open the groups as a side effect.
    EXPECT_FALSE(tree->TreeView1->topLevelItem(1)->isExpanded());
    tree->ExpandButton->click();
    // The parent of the deepest item is itself a sub-group, so this shows that expanding goes
    // beyond the top level.
    EXPECT_TRUE(deepest->parent()->isExpanded());
    tree->UnSelAllButton->click();
    EXPECT_EQ(deepest->checkState(0), Qt::Unchecked);
    ClickKey(Qt::Key_Escape);
    EXPECT_EQ(results, (std::vector<int>{mrOk, mrCancel}));
}

} // namespace
