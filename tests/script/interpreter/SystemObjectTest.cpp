// The system object: read-only facts about the program and its folders.
#include "foundation/platform/VojClock.h"
#include "ProgTestEnv.h"

#include "foundation/lang/TermTable.h"
#include "foundation/platform/VojFolders.h"
#include "script/bindings/VojProgSystem.h"
#include "script/interpreter/VojProgValue.h"

#include <QDate>

namespace {

using SystemObjectTest = ProgTest;

TEST_F(SystemObjectTest, FoldersEndWithTheDelimiterAndOtherFormsAreNotItsOwn)
{
    const QString app = ProgValue::ToText(Eval(QStringLiteral("系統.目錄")));
    EXPECT_TRUE(app.endsWith(u'/'));
    // AppFolder() may or may not end with a slash itself, so one is cut from both sides before
    // comparing.
    EXPECT_EQ(app.chopped(1), AppFolder().endsWith(u'/') ? AppFolder().chopped(1) : AppFolder());
    EXPECT_TRUE(ProgValue::ToText(Eval(QStringLiteral("系統.暫存"))).endsWith(u'/'));
    EXPECT_EQ(prog->ProgError.ID, 0);
    // ResolveAtom is called directly because its false result is what shows that the object
    // disowns the reference, be it for a suffix, an index, an unknown word, a lacking dot or an
    // empty word.
    for (const char *atom : {"系統.目錄$", "系統.目錄[0]", "系統.不在", "系統目錄", "系統."}) {
        QVariant v;
        EXPECT_FALSE(prog->ResolveAtom(QString::fromUtf8(atom), v)) << atom;
    }
}

TEST_F(SystemObjectTest, ValuesOfTheTable)
{
    // The core object is changed here and set back to 1 on the last line; the EXPECT checks in
    // between do not leave the test when they fail.
    Soft().NowVojSoft = 3;
    EXPECT_EQ(ProgValue::ToInt(Eval(QStringLiteral("系統.軟件內碼"))), 3);
    EXPECT_EQ(Eval(QStringLiteral("系統.螢幕比例")), Eval(QStringLiteral("系統.列印比例")));
    EXPECT_EQ(ProgValue::ToInt(Eval(QStringLiteral("系統.版權終年"))), VojClock::Now().date().year());
    // The digit in the word is the array index itself, with no shift by one.
    Soft().SysOp->MpAddress[4] = QStringLiteral("line 4");
    EXPECT_EQ(Eval(QStringLiteral("系統.地址4")), QVariant(QStringLiteral("line 4")));
    Soft().SysOp->MpAddress[4].clear();
    // An empty answer alone does not mean an unoffered word: this one adds no warning, as the next
    // check shows.
    EXPECT_EQ(Eval(QStringLiteral("系統.HTML表頭")), QVariant(QString()));
    EXPECT_TRUE(prog->ProgError.ProgWarning.isEmpty());
    Soft().NowVojSoft = 1;
}

// Warnings pile up in one text, a line for each evaluation. The first read gives one line;
// repeating the same word and then reading another brings it to three, so repeats are not merged.
// The error ID stays 0, so a script can go on.
TEST_F(SystemObjectTest, UnofferedWordsAnswerEmptyWithOneWarningEachTime)
{
    EXPECT_EQ(Eval(QStringLiteral("系統.命書封面")), QVariant(QString()));
    EXPECT_EQ(prog->ProgError.ProgWarning.count(u'\n'), 1);
    Eval(QStringLiteral("系統.命書封面"));
    Eval(QStringLiteral("系統.別名組名原則"));
    EXPECT_EQ(prog->ProgError.ProgWarning.count(u'\n'), 3);
    EXPECT_EQ(prog->ProgError.ID, 0);
}

// Every word answers without an error (線上 asks the network and is left out).
TEST_F(SystemObjectTest, EveryTableWordResolves)
{
    // The code is the word's place in the table, where empty places are skipped.
    for (int code = 0; code < Term::SystemProp.size(); ++code) {
        const QString word = Term::SystemProp[code];
        if (word.isEmpty() || code == SystemPropOnline)
            continue;
        SCOPED_TRACE(word.toStdString());
        QVariant v;
        EXPECT_TRUE(prog->ResolveAtom(QStringLiteral("系統.") + word, v));
        // Checked inside the loop so that the trace names the word that raised the error.
        EXPECT_EQ(prog->ProgError.ID, 0);
    }
}

} // namespace
