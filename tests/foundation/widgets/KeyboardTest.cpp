// The keyboard handler on real widgets: a form with "DialogPanel" panels,
// driven with injected keyboard rectangles.
#include "foundation/widgets/VojKeyboard.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives each test a fresh 400 by 800 form and its own handler. The form owns the panels and their
// children, so edit_ and button_ are plain pointers, and they refer to the panel that AddPanel
// made last.
class Keyboard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form_ = std::make_unique<QWidget>();
        form_->resize(400, 800);
        handler_ = std::make_unique<TVKStateHandler>();
    }
    void TearDown() override
    {
        // The handler goes first, so it no longer exists while the form destroys its widgets.
        handler_.reset();
        form_.reset();
    }

    // A panel of the given tag and size with an edit at (10, EditY) inside an
    // inner box at (0, 100), and a button.
    QWidget *AddPanel(int Tag, int Height, int EditY = 50)
    {
        auto *panel = new QWidget(form_.get());
        // The handler finds a panel by this object name and reads how to treat it from the dynamic
        // properties: in these tests Tag 101 is a dialog that gets moved, 102 a page that gets
        // shortened, and 0 is left alone.
        panel->setObjectName("DialogPanel");
        panel->setProperty("Tag", Tag);
        panel->setProperty("Align", PanelAlignClient);
        panel->setGeometry(0, 0, 300, Height);
        auto *box = new QWidget(panel);
        box->setGeometry(0, 100, 300, Height - 100);
        edit_ = new QLineEdit(box);
        edit_->setGeometry(10, EditY, 200, 30);
        button_ = new QPushButton(box);
        button_->setGeometry(10, 0, 80, 30);
        return panel;
    }
    void Activate(QWidget *Focus)
    {
        // The form has to be shown and active before the focus request, otherwise the widget would
        // not become the application's focus widget. A failed ASSERT here leaves only this helper;
        // the calling test runs on.
        form_->show();
        QApplication::setActiveWindow(form_.get());
        Focus->setFocus();
        ASSERT_EQ(QApplication::activeWindow(), form_.get());
        ASSERT_EQ(form_->focusWidget(), Focus);
    }
    // Keyboard over the lower 500 pixels: 300 visible.
    void ShowKeyboard() { handler_->KeyboardShown(QRectF(0, 300, 400, 500)); }

    std::unique_ptr<QWidget> form_;
    std::unique_ptr<TVKStateHandler> handler_;
    QLineEdit *edit_ = nullptr;
    QPushButton *button_ = nullptr;
};

} // namespace

TEST_F(Keyboard, ShortDialogIsCentredInTheVisiblePart)
{
    QWidget *panel = AddPanel(101, 200);
    Activate(edit_);
    ShowKeyboard();
    EXPECT_TRUE(handler_->IsKeyboardShow());
    EXPECT_EQ(handler_->NonKeyboardRect(), QRectF(0, 0, 400, 300));
    EXPECT_EQ(handler_->KFocusedParent(), panel);
    EXPECT_EQ(panel->property("Align").toInt(), PanelAlignNone);
    EXPECT_EQ(panel->pos(), QPoint(50, 50)); // ((400-300)/2, (300-200)/2)
}

TEST_F(Keyboard, TallDialogCentresTheFocusedInput)
{
    // At 600 pixels the panel cannot fit into the 300 visible ones, so the input is centred in
    // place of the panel. Horizontally the panel is still centred, at (400 - 300) / 2 = 50.
    QWidget *panel = AddPanel(101, 600, 250);
    Activate(edit_);
    ShowKeyboard();
    // 300/2 - (250 + 100 + 30/2): the input's centre at the visible middle.
    EXPECT_EQ(panel->pos(), QPoint(50, -215));
}

TEST_F(Keyboard, FocusMovingToAnotherInputPlacesTheTallDialogAgain)
{
    QWidget *panel = AddPanel(101, 600, 250);
    // Created before Activate, so showing the form also shows this edit and it can take the focus
    // later.
    auto *lower = new QLineEdit(edit_->parentWidget());
    lower->setGeometry(10, 400, 200, 30);
    Activate(edit_);
    ShowKeyboard();
    ASSERT_EQ(panel->pos(), QPoint(50, -215));
    // No keyboard call follows: the handler has to notice the focus change by itself.
    lower->setFocus();
    // 300/2 - (400 + 100 + 30/2)
    EXPECT_EQ(panel->pos(), QPoint(50, -365));
    edit_->setFocus();
    EXPECT_EQ(panel->pos(), QPoint(50, -215));
}

TEST_F(Keyboard, AlignmentComesBackAfterSeveralMoves)
{
    QWidget *panel = AddPanel(101, 600, 250);
    Activate(edit_);
    ShowKeyboard();
    handler_->KeyboardShown(QRectF(0, 400, 400, 400));
    // TagString holds the original alignment while the panel is moved. The second keyboard
    // rectangle must not overwrite it with PanelAlignNone, or hiding could not bring the alignment
    // back.
    EXPECT_EQ(panel->property("TagString").toString(), QString::number(PanelAlignClient));
    handler_->KeyboardHidden();
    EXPECT_FALSE(handler_->IsKeyboardShow());
    EXPECT_EQ(panel->property("Align").toInt(), PanelAlignClient);
    // A second round shows that the saved value is set up anew after a restore.
    ShowKeyboard();
    handler_->KeyboardHidden();
    EXPECT_EQ(panel->property("Align").toInt(), PanelAlignClient);
    EXPECT_EQ(handler_->KFocusedParent(), panel); // kept after hiding
}

TEST_F(Keyboard, PanelsThatAreLeftAlone)
{
    // Tag 0: nothing moves and nothing is saved.
    QWidget *panel = AddPanel(0, 200);
    Activate(edit_);
    ShowKeyboard();
    EXPECT_EQ(panel->pos(), QPoint(0, 0));
    EXPECT_FALSE(panel->property("TagString").isValid());

    // A button in a 101 dialog: neither re-aligned nor moved.
    panel->setProperty("Tag", 101);
    button_->setFocus();
    ShowKeyboard();
    EXPECT_EQ(panel->pos(), QPoint(0, 0));
    EXPECT_EQ(panel->property("Align").toInt(), PanelAlignClient);

    // A control outside any panel.
    auto *outside = new QLineEdit(form_.get());
    outside->setGeometry(0, 700, 100, 30);
    // A child added to a form that is already visible stays hidden until it is shown, and a hidden
    // widget cannot take the focus.
    outside->show();
    outside->setFocus();
    ShowKeyboard();
    EXPECT_EQ(handler_->KFocusedParent(), nullptr);
    EXPECT_EQ(outside->pos(), QPoint(0, 700));
}

TEST_F(Keyboard, PageWithoutTreeOnlyChangesHeight)
{
    QWidget *panel = AddPanel(102, 800);
    Activate(edit_);
    ShowKeyboard();
    EXPECT_EQ(panel->property("Align").toInt(), PanelAlignTop);
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 300, 300));
    handler_->KeyboardShown(QRectF(0, 400, 400, 400));
    // The new height comes from the keyboard's top edge and not from the already shortened 300, so
    // the page can grow again.
    EXPECT_EQ(panel->height(), 400);
    // The page has its own height again once the keyboard is gone.
    handler_->KeyboardHidden();
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 300, 800));
    EXPECT_EQ(panel->property("Align").toInt(), PanelAlignClient);
}

TEST_F(Keyboard, PageScrollsTheSelectedTreeItemIntoView)
{
    auto *panel = new QWidget(form_.get());
    panel->setObjectName("DialogPanel");
    panel->setProperty("Tag", 102);
    panel->setGeometry(0, 0, 400, 800);
    auto *tree = new QTreeView(panel);
    tree->setGeometry(0, 0, 400, 800);
    tree->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The model is destroyed at the end of the test, before the form destroys the tree. Qt views
    // cope with a model that disappears.
    QStandardItemModel model;
    for (int i = 0; i < 100; ++i)
        model.appendRow(new QStandardItem(QString::number(i)));
    tree->setModel(&model);
    tree->setHeaderHidden(true);
    // Row 15 is selected, then the view is scrolled back to the top, so that only the handler can
    // bring the row into sight.
    tree->setCurrentIndex(model.index(15, 0));
    Activate(tree);
    tree->scrollTo(model.index(0, 0));
    // With the view at the top, row 1 starts where row 0 ends, so its top is the height of one
    // row. Measuring it keeps the test independent of font and style.
    const int rowHeight = tree->visualRect(model.index(1, 0)).top();
    ASSERT_GT(rowHeight, 0);
    // Keyboard leaves 5 rows visible; row 15 is below them.
    handler_->KeyboardShown(QRectF(0, 5 * rowHeight, 400, 800));
    EXPECT_EQ(panel->height(), 5 * rowHeight);
    EXPECT_GT(tree->verticalScrollBar()->value(), 0);
    const QRect item = tree->visualRect(tree->currentIndex());
    EXPECT_GE(item.top(), 0);
    EXPECT_LE(item.bottom(), 5 * rowHeight);
}

TEST_F(Keyboard, ResizeRestoresOtherPanels)
{
    QWidget *first = AddPanel(101, 200);
    QLineEdit *firstEdit = edit_;
    auto *second = new QWidget(form_.get());
    second->setObjectName("DialogPanel");
    second->setProperty("Tag", 101);
    second->setProperty("Align", PanelAlignTop);
    second->setGeometry(0, 400, 300, 100);
    auto *secondEdit = new QLineEdit(second);
    Activate(firstEdit);
    ShowKeyboard();
    EXPECT_EQ(first->property("Align").toInt(), PanelAlignNone);
    // The focus moves on: the second panel is placed at once, and the next
    // resize gives the first its alignment back.
    secondEdit->setFocus();
    EXPECT_EQ(handler_->KFocusedParent(), second);
    EXPECT_EQ(second->property("Align").toInt(), PanelAlignNone);
    // The event is delivered directly and synchronously, without changing the form's real size;
    // its arrival is what makes the handler tidy up the panel that lost the focus.
    QResizeEvent resize(QSize(420, 800), QSize(400, 800));
    QApplication::sendEvent(form_.get(), &resize);
    EXPECT_EQ(first->property("Align").toInt(), PanelAlignClient);
    EXPECT_EQ(second->property("Align").toInt(), PanelAlignNone);
    EXPECT_EQ(handler_->KFocusedParent(), second);
}

TEST_F(Keyboard, ServicesWithoutAnOnScreenKeyboard)
{
    AddPanel(101, 200);
    Activate(edit_);
    EXPECT_FALSE(ShowVKeyboard(edit_)); // the offscreen platform has none
    HideVKeyboard();
    InitKeyboard();
    // This global handler is separate from the fixture's own. DoneKeyboard also resets the
    // pointer, so a null check tells whether the service is running.
    ASSERT_NE(GlobalVKStateHandler, nullptr);
    DoneKeyboard();
    EXPECT_EQ(GlobalVKStateHandler, nullptr);
}
