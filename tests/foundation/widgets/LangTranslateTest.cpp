/*
 * Checks that TVojLang::Translate rewrites the Chinese texts of a widget tree in the script of the
 * language last given to SetLangID, and that the wait indicator follows the label registered for
 * it. Two of the translation tests build a Frame, set the language, translate from the root widget
 * and read the widgets back. The language has to be set first, because Translate takes only the
 * widget. The indicator test works on the globals GlobalWaitImage and GlobalFrameTimer and needs
 * the first of them to be empty when it starts.
 */
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/widgets/AppWaitIndicator.h"
#include "foundation/widgets/VojLangWidgetTexts.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

QString U(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// A small frame with one of each kind of text the translation reaches.
struct Frame
{
    // Declared first because members are initialised in declaration order and the others take it,
    // or the group, as parent. It owns them through Qt's parent links, so the raw pointers below
    // are never deleted by hand.
    QWidget root;
    QGroupBox *group = new QGroupBox(U("參數設定"), &root);
    QLabel *label = new QLabel(U("設定"), group);
    QPushButton *button = new QPushButton(U("確定"), group);
    QLineEdit *edit = new QLineEdit(&root);
    QListWidget *list = new QListWidget(&root);
    QComboBox *combo = new QComboBox(&root);
    QTreeWidget *tree = new QTreeWidget(&root);
    QTextEdit *memo = new QTextEdit(&root);
    QAction *action = new QAction(U("資料備份"), &root);
    QTabWidget *tabs = new QTabWidget(&root);
    QTableWidget *table = new QTableWidget(1, 2, &root);

    Frame()
    {
        // Called in the constructor so that it has run before any test translates its Frame.
        InstallLangWidgetTexts();
        tabs->addTab(new QWidget, U("命盤"));
        tabs->addTab(new QWidget, U("說明"));
        table->setHorizontalHeaderLabels({U("陰陽"), U("節氣")});
        table->setVerticalHeaderLabels({U("當日")});
        root.setWindowTitle(U("農民曆"));
        label->setToolTip(U("點選後開啟設定"));
        edit->setPlaceholderText(U("請輸入姓名"));
        edit->setText("Li Wei");
        list->addItems({U("八字命盤"), U("紫微斗數"), "ABC"});
        combo->addItems({U("國曆"), U("陰陽")});
        auto *parent = new QTreeWidgetItem(tree, {U("東四命")});
        new QTreeWidgetItem(parent, {U("離宅")});
        // The bold tag splits the word 學習 into two differently formatted runs, so a conversion
        // that replaced the whole text at once would lose the bold.
        memo->setHtml(U("<p>學<b>習</b>abc</p>"));
    }
};

} // namespace

TEST(LangTranslate, BuiltInModeConvertsEveryTextToTheLanguageScript)
{
    TVojLang lang{QString()};
    lang.SetLangID(LangCN);
    Frame f;
    lang.Translate(&f.root);
    EXPECT_EQ(f.root.windowTitle(), U("农民历"));
    EXPECT_EQ(f.group->title(), U("参数设定"));
    EXPECT_EQ(f.label->text(), U("设定"));
    EXPECT_EQ(f.label->toolTip(), U("点选后开启设定"));
    EXPECT_EQ(f.button->text(), U("确定"));
    EXPECT_EQ(f.edit->placeholderText(), U("请输入姓名"));
    EXPECT_EQ(f.edit->text(), "Li Wei");
    EXPECT_EQ(f.list->item(0)->text(), U("八字命盘"));
    EXPECT_EQ(f.list->item(1)->text(), U("紫微斗数"));
    EXPECT_EQ(f.list->item(2)->text(), "ABC");
    EXPECT_EQ(f.combo->itemText(0), U("国历"));
    EXPECT_EQ(f.combo->itemText(1), U("阴阳"));
    EXPECT_EQ(f.memo->toPlainText(), U("学习abc"));
    EXPECT_EQ(f.action->text(), U("资料备份"));
    EXPECT_EQ(f.tabs->tabText(0), U("命盘"));
    EXPECT_EQ(f.tabs->tabText(1), U("说明"));
    // The rich text keeps its formats.
    QTextCursor probe(f.memo->document());
    // charFormat describes the character before the cursor, so position 2 reads the second
    // character, 习, the bold one.
    probe.setPosition(2);
    EXPECT_EQ(probe.charFormat().fontWeight(), QFont::Bold);

    // Back to traditional Chinese: simplified texts return.
    lang.SetLangID(LangTW);
    lang.Translate(&f.root);
    EXPECT_EQ(f.label->text(), U("設定"));
    EXPECT_EQ(f.combo->itemText(1), U("陰陽"));
    EXPECT_EQ(f.memo->toPlainText(), U("學習abc"));
    EXPECT_EQ(f.tabs->tabText(0), U("命盤"));
}

// Only the items of list views and list boxes are converted: the data of
// other item models (records in a tree or a table) stay as they are, in
// either direction.
TEST(LangTranslate, OtherItemModelsKeepTheirData)
{
    TVojLang lang{QString()};
    Frame f;
    // A simplified text among traditional ones: the LangTW pass would expose its conversion, as
    // the LangCN pass would for the others.
    f.table->setItem(0, 0, new QTableWidgetItem(U("张三")));
    auto *view = new QListView(&f.root);
    auto *names = new QStringListModel({U("紫微斗數")}, view);
    view->setModel(names);
    // This model has no view; it is only a child of the translated root.
    auto *records = new QStandardItemModel(&f.root);
    records->appendRow(new QStandardItem(U("學習")));
    for (int id : {LangCN, LangTW}) {
        lang.SetLangID(id);
        lang.Translate(&f.root);
        EXPECT_EQ(f.tree->topLevelItem(0)->text(0), U("東四命")) << id;
        EXPECT_EQ(f.tree->topLevelItem(0)->child(0)->text(0), U("離宅")) << id;
        EXPECT_EQ(f.table->horizontalHeaderItem(0)->text(), U("陰陽")) << id;
        EXPECT_EQ(f.table->verticalHeaderItem(0)->text(), U("當日")) << id;
        EXPECT_EQ(f.table->item(0, 0)->text(), U("张三")) << id;
        EXPECT_EQ(records->item(0)->text(), U("學習")) << id;
    }
    // The loop ended with LangTW, so simplified script is set again before the list view's model
    // is checked.
    lang.SetLangID(LangCN);
    lang.Translate(&f.root);
    EXPECT_EQ(names->stringList(), QStringList{U("紫微斗数")});
    lang.SetLangID(LangTW);
}

TEST(LangTranslate, EnglishAndJapaneseShowTraditionalScript)
{
    TVojLang lang{QString()};
    for (int id : {LangEN, LangJP}) {
        lang.SetLangID(id);
        // A new label for each language, so that the second pass also starts from simplified text
        // and not from the first one's result.
        QLabel label(U("设定"));
        lang.Translate(&label);
        EXPECT_EQ(label.text(), U("設定")) << id;
    }
    lang.Translate(nullptr); // nothing to do
    lang.SetLangID(LangTW);
}

TEST(AppWaitIndicator, NothingUntilRegisteredThenNoCounting)
{
    // Fatal on failure, since the calls below must run with no indicator registered.
    ASSERT_TRUE(GlobalWaitImage.isNull());
    HideWaitIndicator();
    ShowWaitIndicator(); // no indicator yet: nothing happens

    QWidget form;
    // Created before its sibling, so it can be the last child only after being raised.
    auto *image = new QLabel(&form);
    auto *other = new QLabel(&form);
    image->hide();
    image->setEnabled(false);
    GlobalWaitImage = image;
    QTimer timer;
    GlobalFrameTimer = &timer;

    ShowWaitIndicator();
    ShowWaitIndicator();
    // Two shows and one hide: a counted indicator would stay visible after the hide. isHidden
    // reads the widget's own flag, which works although the form is never shown.
    EXPECT_FALSE(image->isHidden());
    EXPECT_TRUE(image->isEnabled());
    EXPECT_EQ(form.children().last(), image); // raised above its siblings
    HideWaitIndicator();
    EXPECT_TRUE(image->isHidden());
    EXPECT_FALSE(image->isEnabled());
    EXPECT_NE(other, nullptr);

    // A destroyed indicator reads as none.
    delete image;
    EXPECT_TRUE(GlobalWaitImage.isNull());
    ShowWaitIndicator();
    // Cleared while the timer, a local variable, still exists.
    GlobalFrameTimer = nullptr;
}
