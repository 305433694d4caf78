#include "foundation/widgets/TransliterateAction.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

QString U(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Selects Length characters from Start in a text edit.
template <class TextEdit>
void Select(TextEdit &edit, int start, int length)
{
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
}

} // namespace

TEST(TransliterateAction, LineEditConvertsSelectionAndKeepsIt)
{
    QLineEdit edit(U("我在學習中文"));
    edit.setSelection(2, 2);
    TransliterateChinese(&edit);
    EXPECT_EQ(edit.text(), U("我在学习中文"));
    EXPECT_EQ(edit.selectionStart(), 2);
    EXPECT_EQ(edit.selectedText(), U("学习"));
    edit.undo();
    EXPECT_EQ(edit.text(), U("我在學習中文"));
}

TEST(TransliterateAction, NothingWithoutSelectionOrWhenReadOnly)
{
    QLineEdit edit(U("學習"));
    edit.setCursorPosition(1);
    TransliterateChinese(&edit);
    EXPECT_EQ(edit.text(), U("學習"));

    edit.selectAll();
    edit.setReadOnly(true);
    TransliterateChinese(&edit);
    EXPECT_EQ(edit.text(), U("學習"));

    QPlainTextEdit plain(U("學習"));
    plain.setReadOnly(true);
    Select(plain, 0, 2);
    TransliterateChinese(&plain);
    EXPECT_EQ(plain.toPlainText(), U("學習"));

    QTextEdit rich;
    rich.setPlainText(U("學習"));
    TransliterateChinese(&rich); // caret only, no selection
    EXPECT_EQ(rich.toPlainText(), U("學習"));
}

TEST(TransliterateAction, PlainTextEditAcrossLines)
{
    QPlainTextEdit edit(U("開始學\n習結束"));
    Select(edit, 2, 4); // 學, line break, 習, 結
    TransliterateChinese(&edit);
    EXPECT_EQ(edit.toPlainText(), U("開始学\n习结束"));
    const QTextCursor cursor = edit.textCursor();
    EXPECT_EQ(cursor.selectionStart(), 2);
    EXPECT_EQ(cursor.selectionEnd(), 6);
}

TEST(TransliterateAction, RichTextKeepsFormatsAndCaret)
{
    QTextEdit edit;
    edit.setHtml(U("<p>中<b>华民</b>国</p>"));
    // Caret at the start, anchor at the end: a backwards selection.
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(4);
    cursor.setPosition(0, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
    TransliterateChinese(&edit);
    EXPECT_EQ(edit.toPlainText(), U("中華民國"));
    EXPECT_EQ(edit.textCursor().position(), 0);
    EXPECT_EQ(edit.textCursor().anchor(), 4);
    QTextCursor probe(edit.document());
    probe.setPosition(2); // format of the character before position 2: 華
    EXPECT_EQ(probe.charFormat().fontWeight(), QFont::Bold);
    probe.setPosition(4);
    EXPECT_NE(probe.charFormat().fontWeight(), QFont::Bold);
}

TEST(TransliterateAction, InstalledActionRunsOnItsWidget)
{
    QLineEdit edit(U("國國学"));
    InstallTransliterateAction(&edit);
    QAction *action = edit.findChild<QAction *>("TransliterateChinese");
    ASSERT_NE(action, nullptr);
    edit.selectAll();
    action->trigger();
    EXPECT_EQ(edit.text(), U("国国学"));

    QWidget other;
    InstallTransliterateAction(&other);
    EXPECT_EQ(other.findChild<QAction *>("TransliterateChinese"), nullptr);
}

// Once installed for the application, every line edit, memo and rich-text
// editor gets the action when it is first shown; the edit field of a spin
// box and a widget with a menu of its own keep their menus.
TEST(TransliterateAction, InstalledForTheApplicationReachesEveryEditor)
{
    InstallTransliterateActions();
    InstallTransliterateActions(); // a second call adds nothing
    QWidget window;
    auto *line = new QLineEdit(U("國國学"), &window);
    auto *plain = new QPlainTextEdit(U("學習"), &window);
    auto *rich = new QTextEdit(&window);
    auto *spin = new QSpinBox(&window);
    auto *own = new QLineEdit(&window);
    own->setContextMenuPolicy(Qt::NoContextMenu);
    window.show();
    const auto actions = [](QWidget *w) {
        return w->findChildren<QAction *>(QStringLiteral("TransliterateChinese"), Qt::FindDirectChildrenOnly).size();
    };
    for (QWidget *editor : std::initializer_list<QWidget *>{line, plain, rich, own})
        EXPECT_EQ(actions(editor), 1) << editor->metaObject()->className();
    EXPECT_EQ(line->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_EQ(own->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_EQ(actions(spin->findChild<QLineEdit *>()), 0);
    EXPECT_EQ(spin->contextMenuPolicy(), Qt::DefaultContextMenu);
    line->selectAll();
    line->findChild<QAction *>(QStringLiteral("TransliterateChinese"))->trigger();
    EXPECT_EQ(line->text(), U("国国学"));
    // A widget shown later gets it as well.
    auto *late = new QLineEdit(&window);
    late->show();
    EXPECT_EQ(actions(late), 1);
}
