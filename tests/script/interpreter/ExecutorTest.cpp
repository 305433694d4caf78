// The command executor and the run lifecycle.
#include "ProgTestEnv.h"

#include "core/modules/VojSoftConsts.h"
#include "core/settings/VojSettingsText.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/xml/VojXMLItem.h"
#include "script/interpreter/VojProgLimits.h"
#include "script/interpreter/VojProgThread.h"
#include "script/interpreter/VojProgValue.h"

#include <QDir>
#include <QFile>

namespace {

// Runs small programs through the executor and checks what they leave behind: variables, page
// text, error record, end events and the calls made to the test platform. Most tests give the
// program in its indented text form; those that depend on item attributes such as Check, Type or
// Doc build the XML form instead. One prog and one platform serve a whole test, so counters such
// as endEvents and Pumps add up over its runs, and flags set on the shared system object are put
// back after use.
class ExecutorTest : public ProgTest
{
protected:
    QString Text(const QString &Name) { return ProgValue::ToText(Var(Name)); }
    // Items is pasted into the document as it stands, so it must be well-formed XML: "<" and
    // quotes inside a command have to be written as entities.
    void RunXml(const QString &Items)
    {
        prog->LoadFromText(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Prog>\n") + Items +
                           QStringLiteral("</Prog>\n"));
        prog->ProgRun(QString(), true);
    }
    // Writes Text (indented form) as the program file Name in Dir.
    void WriteProgram(const QString &Path, const QString &Text)
    {
        // A separate program object does the writing, so the fixture's prog keeps whatever it has
        // loaded.
        TVojProg p(&Soft());
        p.LoadFromText(Text);
        // A failed ASSERT returns from this helper only; the calling test goes on and fails at its
        // own checks.
        ASSERT_TRUE(p.SaveToFile(Path, false));
    }
    // Gives the file unconverted, so the byte order mark and line ends can be compared. A file
    // that cannot be opened reads as empty.
    static QByteArray Bytes(const QString &Path)
    {
        QFile f(Path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(ExecutorTest, ConditionsRunTheirBodyOrTheirLeadingElse)
{
    // An else counts only as the first child of its condition. The first condition is true, so its
    // else is passed over and a is set. The second is false: only the else body runs, giving b and
    // "else2", and c is skipped. The third is false too, but its else comes after another item, so
    // nothing of it runs.
    Run(QStringLiteral("如果:1\n 否則:\n else1\n 設定:a=1\n"
                       "如果:0\n 否則:\n else2\n  設定:b=1\n 設定:c=1\n"
                       "如果:0\n 設定:d=1\n 否則:\n else3\n"));
    EXPECT_EQ(prog->ProgError.ID, 0);
    EXPECT_TRUE(HasVar(QStringLiteral("a")));
    EXPECT_TRUE(HasVar(QStringLiteral("b")));
    EXPECT_FALSE(HasVar(QStringLiteral("c")));
    EXPECT_FALSE(HasVar(QStringLiteral("d")));
    EXPECT_EQ(prog->DocResult, QStringLiteral("else2"));
}

TEST_F(ExecutorTest, AssignmentForms)
{
    // An assignment with nothing after "=" takes the lines below it as its value, with #{...}#
    // worked out. 設定 also expands these marks inside a quoted text, while 定義 stores them
    // untouched. 取行 picks one line counted from 0, and its number may be an expression: 0+1 picks
    // the second line, "beta".
    Run(QStringLiteral("設定:long=\nline1\nline2 #{1+1}#\n"
                       "設定:s='#{1+1}#'\n定義:d='#{x}#'\n"
                       "取行:l0=0\nalpha\nbeta\n取行:l2=2\nalpha\nbeta\n取行:l1=0+1\nalpha\nbeta\n"));
    EXPECT_EQ(prog->ProgError.ID, 0);
    EXPECT_EQ(Text(QStringLiteral("long")), QStringLiteral("line1\nline2 2"));
    EXPECT_EQ(Text(QStringLiteral("s")), QStringLiteral("2"));
    EXPECT_EQ(Text(QStringLiteral("d")), QStringLiteral("#{x}#"));
    EXPECT_EQ(Text(QStringLiteral("l0")), QStringLiteral("alpha"));
    EXPECT_EQ(Var(QStringLiteral("l2")), QVariant(QString()));
    EXPECT_EQ(Text(QStringLiteral("l1")), QStringLiteral("beta"));
    EXPECT_EQ(prog->DocResult, QString()); // "設定:name=" and "取行" write no text
}

TEST_F(ExecutorTest, CountedLoops)
{
    // Both bounds are included: 1到3 adds 1+2+3=6, and 5到5 makes one pass. Afterwards the loop
    // variable holds the value of its last pass, not one more. When the start is above the end
    // there is no pass and the variable is not touched, so k keeps 9.
    Run(QStringLiteral("設定:n=0\n迴圈:i=1到3\n[#{i}#]\n 設定:n=n+i\n"
                       "迴圈:j=5到5\n 設定:m=j\n設定:k=9\n迴圈:k=6到5\n 設定:never=1\n"
                       "迴圈:q=10到1\n 設定:never=1\n"));
    EXPECT_EQ(prog->ProgError.ID, 0);
    EXPECT_EQ(Text(QStringLiteral("n")), QStringLiteral("6"));
    EXPECT_EQ(Text(QStringLiteral("i")), QStringLiteral("3"));
    EXPECT_EQ(Text(QStringLiteral("m")), QStringLiteral("5"));
    EXPECT_EQ(Text(QStringLiteral("k")), QStringLiteral("9"));
    EXPECT_FALSE(HasVar(QStringLiteral("never")));
    EXPECT_EQ(prog->DocResult, QStringLiteral("[1][2][3]"));
}

// From its second pass a loop runs its plain assignments without the
// general item steps and stores sums into numbers in place; every value
// kind must still come out as the general steps give it.
TEST_F(ExecutorTest, LoopPassesGiveWhatTheGeneralStepsGive)
{
    // Var names the variable read after the run, and Expected is its value as text.
    struct TCase
    {
        const char *Name, *Program, *Var, *Expected;
    };
    // Three passes or more in most cases let the quick path work on its own results. The doubling
    // case starts from 5%3=2 and doubles forty times to 2^41. 整數 cuts towards zero: -1/3 and -2/3
    // give 0 and -3/3 gives -1, so the sum is 60000000000-1. In the copy case v takes w before w
    // grows, hence "abb" while w is already "abbb". A cut length of 1.5 rounds to the even 2,
    // leaving "bc".
    const TCase cases[] = {
        {"a sum into a number", "設定:x=0\n迴圈:i=1到4\n 設定:x=x+i*2\n", "x", "20"},
        // 1002%1000 is the integer 2: the integers double past 32 bits.
        {"integers past 32 bits", "設定:x=5%3\n迴圈:i=1到40\n 設定:x=x*(1002%1000)\n", "x", "2199023255552"},
        {"fractions", "設定:x=1\n迴圈:i=1到3\n 設定:x=x/2\n", "x", "0.125"},
        {"comparisons count", "設定:c=0\n迴圈:i=1到3\n 設定:c=c+(i>1)\n", "c", "2"},
        {"a text stays a text", "設定:x='5'\n迴圈:i=1到3\n 設定:x=x+1\n", "x", "5111"},
        {"a number turned text", "設定:x=0\n迴圈:i=1到3\n 設定:x=x+1\n 如果:i=2\n  設定:x='a'\n", "x", "a1"},
        {"a date-time stays a date-time", "設定:d=日期(暫存曆,1,2024,3,5,12,30,0,0)\n迴圈:i=1到3\n 設定:d=d+1\n", "d",
         "2024/3/8 12:30:00"},
        {"a cut text", "設定:w=''\n迴圈:i=1到7\n 設定:w=取右(w+i,3)\n", "w", "567"},
        {"cuts inside cuts", "設定:w='甲乙'\n迴圈:i=1到4\n 設定:w=取左(取右(w+'丙丁',3)+'戊',3)\n", "w", "丁丙丁"},
        {"a cut's numbers from names and sums", "設定:w='abcdef'\n設定:k=2\n迴圈:i=1到3\n 設定:w=取字(w+'xy',k,i+1)\n",
         "w", "xyxy"},
        {"a cut text turned number", "設定:w='ab'\n迴圈:i=1到3\n 設定:w=取右(w+'c',2)\n 如果:i=2\n  設定:w=5\n", "w",
         "5c"},
        {"a cut's fraction rounds to even", "設定:w=''\n迴圈:i=1到3\n 設定:w=取右(w+'abc',1.5)\n", "w", "bc"},
        {"a text grown in a cut that keeps it whole", "設定:w=''\n迴圈:i=1到3\n 設定:w=取右(w+'ab',100)\n", "w",
         "ababab"},
        {"a text joined to itself and cut", "設定:w='ab'\n迴圈:i=1到3\n 設定:w=取左(w+w,5)\n", "w", "ababa"},
        {"a copy keeps its text while the original grows",
         "設定:w='a'\n迴圈:i=1到3\n 設定:v=w\n 設定:w=取右(w+'b',4)\n", "v", "abb"},
        {"a cut into a number", "設定:w=1\n迴圈:i=1到2\n 設定:w=取左('xyz'+'w',2)\n", "w", "xy"},
        {"a word's whole number", "設定:e=整數(2.7)\n設定:h=e+1\n迴圈:i=1到2\n 設定:h=h+隔數('a,b')\n", "h", "7"},
        {"number words among the sums",
         "設定:s=0\n迴圈:i=1到5\n 設定:s=s+絕對值(i-3)+最大值(i,2)-整數(i/2)+最小值(i*0.5,2)\n", "s", "23"},
        {"whole numbers past 32 bits and below zero", "設定:s=0\n迴圈:i=1到3\n 設定:s=s+整數(i*1e10+0.5)+整數(-i/3)\n",
         "s", "59999999999"},
        {"number words inside number words", "設定:s=0\n迴圈:i=1到4\n 設定:s=s+最大值(絕對值(i-3),整數(i/3))+Sqrt(i)\n",
         "s", "11.146264369942"},
        {"numbers joined to a text", "設定:w=''\n迴圈:i=1到4\n 設定:w=取右(w+i%3+'-'+i*1.5,12)\n", "w", "52-30-4.51-6"},
        {"numbers added before they join a text", "設定:w='x'\n迴圈:i=1到3\n 設定:w=取左(1+2+w+(i+1),8)\n", "w",
         "333x234"},
        {"names of numbers added, not joined", "設定:w=''\n設定:a=1\n迴圈:i=1到3\n 設定:w=取左(a+i,5)\n", "w", "4"},
        {"a number cut as a text", "設定:w=''\n迴圈:i=1到3\n 設定:w=取右(i*37,1)+w\n", "w", "147"},
        {"a text grown by several parts", "設定:w=''\n迴圈:i=98到102\n 設定:w=取右(w+i+','+'!',14)\n", "w",
         "00,!101,!102,!"},
        {"a text grown by more parts than in place", "設定:w=''\n迴圈:i=1到3\n 設定:w=取右(w+i+','+i+';',14)\n", "w",
         "1,1;2,2;3,3;"},
        {"a cut text measured",
         "設定:n=0\n設定:t='甲乙丙丁戊'\n迴圈:i=1到4\n 設定:t=取右(t+i,6)\n 設定:n=n+字長(取字(t,2,3))\n", "n", "12"},
        {"numbers measured as texts", "設定:n=0\n迴圈:i=1到3\n 設定:n=n+字長(12345)+字長(i*100)\n", "n", "24"},
        {"a length inside a number word", "設定:n=0\n設定:t='甲乙丙'\n迴圈:i=1到3\n 設定:n=n+最大值(字長(t+i),4)\n",
         "n", "12"},
    };
    // The cases share one prog, so each program sets the starting values it reads and does not
    // lean on the case before it.
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        Run(QString::fromUtf8(c.Program));
        EXPECT_EQ(prog->ProgError.ID, 0) << prog->ProgError.Report().toStdString();
        EXPECT_EQ(Text(QString::fromUtf8(c.Var)), QString::fromUtf8(c.Expected));
    }
    // A fault on a later pass ends the run at that item.
    Run(QStringLiteral("設定:x=1\n迴圈:i=1到3\n 設定:x=x/(i-2)\n"));
    EXPECT_EQ(prog->ProgError.ID, 3);
    EXPECT_EQ(prog->ProgError.ProgText, QStringLiteral("設定:x=x/(i-2)"));
    EXPECT_EQ(Text(QStringLiteral("x")), QStringLiteral("-1"));
    EXPECT_EQ(Text(QStringLiteral("i")), QStringLiteral("2"));
    // So does a fault after a number word, and calls nested past the bound.
    Run(QStringLiteral("設定:x=0\n迴圈:i=1到3\n 設定:x=x+最大值(i,1)/(i-2)\n"));
    EXPECT_EQ(prog->ProgError.ID, 3);
    EXPECT_EQ(Text(QStringLiteral("x")), QStringLiteral("-1"));
    QString deep = QStringLiteral("i");
    // Builds the loop variable wrapped in ten more calls than the evaluator allows. The limit is
    // met on the first pass already, so i is still 1 when error 12 ends the run.
    for (int level = 0; level < ProgLimits::MaxEvalNesting + 10; ++level)
        deep = QStringLiteral("絕對值(%1)").arg(deep);
    Run(QStringLiteral("設定:x=0\n迴圈:i=1到2\n 設定:x=x+") + deep + QStringLiteral("\n"));
    EXPECT_EQ(prog->ProgError.ID, 12);
    EXPECT_EQ(Text(QStringLiteral("i")), QStringLiteral("1"));
    // An assignment's own text, and its trace line, are written on every pass.
    const QString program = QStringLiteral("迴圈:i=1到3\n 設定:n=i*i\n <#{n}#>\n");
    Run(program);
    EXPECT_EQ(prog->DocResult, QStringLiteral("<1><4><9>"));
    TSysOp &op = *Soft().SysOp;
    // op refers to the system object that the executor itself reads, so the flags take effect at
    // once. They are cleared straight after the run, before the checks.
    op.ShowProg = op.ShowProgLabel = true;
    Run(program);
    op.ShowProg = op.ShowProgLabel = false;
    // Built from the translated words, so the check follows the language in use. The label stands
    // before the assignment's own text on each pass.
    const QString label = FormatWord(Translate(QStringLiteral("ShowProgCaption")), QStringLiteral("n=i*i"));
    EXPECT_EQ(prog->DocResult,
              label + QStringLiteral("<1>") + label + QStringLiteral("<4>") + label + QStringLiteral("<9>"));
}

TEST_F(ExecutorTest, BreakAndContinue)
{
    // 中斷 inside a condition ends the condition's body and the loop, but items after the condition
    // still finish the current pass: on i=2 the 'b' is still added, giving "a1ba2b". Placed
    // directly in the loop it skips the rest of the pass. 繼續 does skip the items after the
    // condition, so only the odd values reach u, giving "13". In the nested loops the break at x=2
    // still lets that pass add 1, so each outer pass adds 2, and the outer loop itself is not
    // ended.
    Run(QStringLiteral("設定:s=''\n迴圈:i=1到5\n 設定:s=s+'a'+i\n 如果:i=2\n  中斷:\n  設定:never=1\n"
                       " 設定:s=s+'b'\n"
                       "迴圈:j=1到5\n 設定:t=j\n 中斷:\n 設定:never=1\n"
                       "設定:u=''\n迴圈:v=1到4\n 如果:v%2=0\n  繼續:\n  設定:never=1\n 設定:u=u+v\n"
                       "設定:inner=0\n迴圈:w=1到2\n 迴圈:x=1到3\n  如果:x=2\n   中斷:\n  設定:inner=inner+1\n"));
    EXPECT_EQ(prog->ProgError.ID, 0);
    EXPECT_EQ(Text(QStringLiteral("s")), QStringLiteral("a1ba2b"));
    EXPECT_EQ(Text(QStringLiteral("i")), QStringLiteral("2"));
    EXPECT_EQ(Text(QStringLiteral("t")), QStringLiteral("1"));
    EXPECT_EQ(Text(QStringLiteral("u")), QStringLiteral("13"));
    EXPECT_FALSE(HasVar(QStringLiteral("never")));
    // The inner loop ends after its second pass in each outer pass.
    EXPECT_EQ(Text(QStringLiteral("inner")), QStringLiteral("4"));
    EXPECT_EQ(Text(QStringLiteral("w")), QStringLiteral("2"));
}

TEST_F(ExecutorTest, SubProgramsAreCalledAfterTheirDefinition)
{
    // Defining a sub-program writes nothing. Its body runs at each call with the caller's
    // variables, so the two calls print 1 and 2 and leave k at 3.
    Run(QStringLiteral("程式:寫\n<p>sub #{k}#</p>\n 設定:k=k+1\n設定:k=1\n執行:寫\n執行:寫\n"));
    EXPECT_EQ(prog->ProgError.ID, 0);
    EXPECT_EQ(Text(QStringLiteral("k")), QStringLiteral("3"));
    EXPECT_EQ(prog->DocResult, QStringLiteral("<p>sub 1</p><p>sub 2</p>"));

    // A definition counts from the moment the run reaches it, so a call placed above it fails with
    // 14.
    Run(QStringLiteral("執行:早\n程式:早\n 設定:never=1\n"));
    EXPECT_EQ(prog->ProgError.ID, 14);
    EXPECT_EQ(prog->ProgError.ProgText, QStringLiteral("執行:早"));

    Run(QStringLiteral("程式:r\n 執行:r\n執行:r\n")); // endless recursion is stopped
    EXPECT_EQ(prog->ProgError.ID, 12);
    // One end event for each of the three runs above, the two failed ones included.
    EXPECT_EQ(endEvents, 3);
}

TEST_F(ExecutorTest, ProgramFilesRunOnlyInsideTheirFolders)
{
    // The directory text is joined to the names below without a separator, so it has to end in
    // one.
    const QString dir = TempDir();
    QDir().mkpath(dir + QStringLiteral("p"));
    WriteProgram(dir + QStringLiteral("p/other.prg"), QStringLiteral("標題:O\n<i>other</i>\n"));
    WriteProgram(dir + QStringLiteral("outside.prg"), QStringLiteral("標題:X\nsecret\n"));
    WriteProgram(dir + QStringLiteral("p/main.prg"), QStringLiteral("標題:M\n<b>main</b>\n執行:other.prg\n after\n"));
    // Loaded from its file and not from text, because the call names other.prg relative to the
    // program's folder.
    ASSERT_TRUE(prog->LoadFromFile(dir + QStringLiteral("p/main.prg"), true));
    prog->ProgRun(QString(), true);
    EXPECT_EQ(prog->ProgError.ID, 0);
    // The called file's text lands at the place of the call, and the text written under the call
    // follows it.
    EXPECT_EQ(prog->DocResult, QStringLiteral("<b>main</b><i>other</i>after"));

    // A path that climbs out of the folder, an absolute path and a name that does not exist all
    // give the same error 14. The first two point to an existing file, so its text is also looked
    // for in the page.
    for (const QString &target :
         {QStringLiteral("../outside.prg"), dir + QStringLiteral("outside.prg"), QStringLiteral("missing.prg")}) {
        WriteProgram(dir + QStringLiteral("p/bad.prg"), QStringLiteral("執行:") + target + u'\n');
        ASSERT_TRUE(prog->LoadFromFile(dir + QStringLiteral("p/bad.prg"), true));
        prog->ProgRun(QString(), true);
        EXPECT_EQ(prog->ProgError.ID, 14) << qPrintable(target);
        EXPECT_FALSE(prog->DocResult.contains(QStringLiteral("secret")));
        QFile::remove(dir + QStringLiteral("p/bad.prg"));
    }
}

TEST_F(ExecutorTest, MessagesEndAndClose)
{
    // A message has its #{...}# worked out and its {comment} removed before it is shown. 結束 stops
    // the run but keeps the text written so far.
    Run(QStringLiteral("訊息:hello #{1+1}# {comment}\n標題:A\nbefore\n結束:\n標題:B\nafter\n"));
    EXPECT_EQ(platform.Messages, QStringList{QStringLiteral("hello 2")});
    EXPECT_EQ(prog->DocResult, QStringLiteral("before"));
    // 關閉 ends the run as well. With 清空 the page text is thrown away; with the other argument tried
    // here it stays.
    Run(QStringLiteral("標題:A\nbefore\n關閉:清空\n標題:B\nafter\n"));
    EXPECT_EQ(prog->DocResult, QString());
    Run(QStringLiteral("標題:A\nbefore\n關閉:keep\n標題:B\nafter\n"));
    EXPECT_EQ(prog->DocResult, QStringLiteral("before"));
    // A program marked as a worker's may not open a dialog: the run ends with 13, and the message
    // count stays at the 1 from the first run.
    prog->IsThread = true;
    Run(QStringLiteral("訊息:x\n"));
    EXPECT_EQ(prog->ProgError.ID, 13);
    EXPECT_EQ(platform.Messages.size(), 1);
}

TEST_F(ExecutorTest, OnlyTickedItemsRun)
{
    // Of the Check values tried, 2 and 4 let an item run, while 1, 3 and a missing value do not.
    // An item that does not run takes its children with it, so x stays unset although its own
    // Check is 2. The Type 2 group runs its ticked child.
    RunXml(QStringLiteral(
        "<Item Prog=\"設定:a=1\" Type=\"0\" Check=\"1\"><Item Prog=\"設定:x=1\" Type=\"0\" Check=\"2\"/></Item>\n"
        "<Item Prog=\"設定:b=1\" Type=\"0\" Check=\"3\"/>\n"
        "<Item Prog=\"設定:c=1\" Type=\"0\"/>\n"
        "<Item Prog=\"設定:d=1\" Type=\"0\" Check=\"4\"/>\n"
        "<Item Prog=\"group\" Type=\"2\" Check=\"2\"><Item Prog=\"設定:e=1\" Type=\"0\" Check=\"2\"/></Item>\n"));
    EXPECT_EQ(prog->ProgError.ID, 0);
    for (const char *name : {"a", "x", "b", "c"})
        EXPECT_FALSE(HasVar(QString::fromUtf8(name))) << name;
    EXPECT_TRUE(HasVar(QStringLiteral("d")));
    EXPECT_TRUE(HasVar(QStringLiteral("e")));
}

// Describes a one-item program and the error record it must leave. A null ProgText, like a null
// ProgPart, leaves that field unchecked.
struct ErrorProgram
{
    const char *Items; // XML items
    int ID;
    const char *ProgText;
    const char *ProgPart; // null: not checked
};

TEST_F(ExecutorTest, ErrorsNameTheFailingItem)
{
    // The code depends on what is wrong: 2 for an unknown command or function, 3 for an assignment
    // without "=", 4 for a loop without an end value, and 5, 6, 7 and 10 as the evaluator gives
    // them. For a fault in the page text of an item, ProgText still names the item's command and
    // ProgPart the failing name.
    const ErrorProgram cases[] = {
        {"<Item Prog=\"不明:x\" Type=\"0\" Check=\"2\"/>", 2, "不明:x", nullptr},
        {"<Item Prog=\"設定x\" Type=\"0\" Check=\"2\"/>", 2, "設定x", nullptr},
        {"<Item Prog=\"設定:y=foo(1)\" Type=\"0\" Check=\"2\"/>", 2, nullptr, "foo"},
        {"<Item Prog=\"如果:(1+2\" Type=\"0\" Check=\"2\"/>", 5, "如果:(1+2", nullptr},
        {"<Item Prog=\"如果:nosuch\" Type=\"0\" Check=\"2\"/>", 6, "如果:nosuch", "nosuch"},
        {"<Item Prog=\"如果:1+2)\" Type=\"0\" Check=\"2\"/>", 7, "如果:1+2)", nullptr},
        {"<Item Prog=\"如果:1&lt;&apos;a&apos;\" Type=\"0\" Check=\"2\"/>", 10, "如果:1<'a'", nullptr},
        {"<Item Prog=\"設定:x\" Type=\"0\" Check=\"2\"/>", 3, "設定:x", nullptr},
        {"<Item Prog=\"迴圈:i=1\" Type=\"0\" Check=\"2\"/>", 4, "迴圈:i=1", nullptr},
        {"<Item Prog=\"標題:T\" Type=\"1\" Check=\"2\" Doc=\"#{zz}#\"/>", 6, "標題:T", "zz"},
    };
    for (const ErrorProgram &c : cases) {
        // The item added behind the faulty one shows that an error stops the whole run and not
        // just its own item.
        RunXml(QString::fromUtf8(c.Items) + QStringLiteral("\n<Item Prog=\"設定:after=1\" Type=\"0\" Check=\"2\"/>\n"));
        EXPECT_EQ(prog->ProgError.ID, c.ID) << c.Items;
        if (c.ProgText) {
            EXPECT_EQ(prog->ProgError.ProgText, QString::fromUtf8(c.ProgText)) << c.Items;
        }
        if (c.ProgPart) {
            EXPECT_EQ(prog->ProgError.ProgPart, QString::fromUtf8(c.ProgPart)) << c.Items;
        }
        EXPECT_FALSE(HasVar(QStringLiteral("after"))) << c.Items;
        EXPECT_TRUE(prog->ProgStop);
    }
}

TEST_F(ExecutorTest, TheReportHasOneLabelledLinePerText)
{
    // 印表 only leaves a warning and the run goes on to the condition, which fails on the unknown
    // name. One report thus holds an error and a warning.
    RunXml(QStringLiteral("<Item Prog=\"印表:\" Type=\"0\" Check=\"2\"/>\n"
                          "<Item Prog=\"如果:nosuch\" Type=\"0\" Check=\"2\"/>\n"));
    // Filled in by hand so that the report has a syntax line to print. The warning comes last in
    // the report, although it arose first.
    prog->ProgError.ProgSyntax = QStringLiteral("輸入:數值=x");
    EXPECT_EQ(prog->ProgError.Report(),
              QStringLiteral("語法錯誤\n錯誤程式: 如果:nosuch\n程式片段: nosuch\n程式語法: 輸入:數值=x\n"
                             "程式警告: 不相容：印表\n"));
}

// A fault inside an expression ends the run as an error, never as a run
// that stays "running".
TEST_F(ExecutorTest, EvaluationFaultsEndTheRun)
{
    // The expected code belongs to the command, not to the kind of fault: 1/0 in a condition gives
    // 1, while a fault in an assignment or in 取行 gives 3. Messages and page text give 1.
    const std::pair<const char *, int> cases[] = {
        {"設定:x='a'*2", 3},   {"設定:n='abc'-1", 3},  {"取行:l='x'*1", 3}, {"如果:1/0", 1},
        {"訊息:#{'a'*2}#", 1}, {"標題:T\n#{1/0}#", 1}, {"設定:p=0^-1", 3},  {"標題:T\n#{10^400}#", 1},
    };
    const QString page = TempDir() + QStringLiteral("out.htm");
    // The fixture's counters are not reset between cases, so they are compared with the number of
    // runs so far: each run must add exactly one end event and one hiding of the busy indicator.
    int events = 0;
    for (const auto &[line, id] : cases) {
        prog->LoadFromText(QStringLiteral("標題:A\npart\n") + QString::fromUtf8(line) +
                           QStringLiteral("\n設定:after=1\n"));
        prog->ProgRun(page, true);
        ++events;
        EXPECT_EQ(prog->ProgError.ID, id) << line;
        EXPECT_TRUE(prog->ProgStop) << line;
        EXPECT_FALSE(prog->NowInput());
        EXPECT_EQ(endEvents, events) << line;
        EXPECT_EQ(platform.BusyHidden, events) << line; // a failed run also takes the busy indicator away
        EXPECT_FALSE(HasVar(QStringLiteral("after"))) << line;
        // The text written before the fault still reaches the file, with the byte order mark in
        // front and a line feed at the end.
        EXPECT_EQ(Bytes(page), QByteArray("\xEF\xBB\xBFpart\n")) << line;
    }
}

TEST_F(ExecutorTest, ThePageIsUtf8WithBomAndLineFeeds)
{
    const QString page = TempDir() + QStringLiteral("page.htm");
    RunXml(QStringLiteral("<Item Prog=\"標題:A\" Type=\"1\" Check=\"2\"/>\n"));
    // Set on the loaded item so that the carriage returns reach the page writer without passing
    // through loading. CR LF becomes one line feed, as does a lone CR, and a final line feed is
    // added.
    prog->ProgXML->Root()->Items(0)->SetProp(QStringLiteral("Doc"), QStringLiteral("甲\r\n乙\r丙"));
    prog->ProgRun(page, true);
    EXPECT_EQ(Bytes(page), QByteArray("\xEF\xBB\xBF") + QStringLiteral("甲\n乙\n丙\n").toUtf8());
    // RunXml already ran the program once without a page, so this is the second end event.
    EXPECT_EQ(endEvents, 2);

    // A program without items writes nothing and fires nothing.
    const QString none = TempDir() + QStringLiteral("none.htm");
    prog->LoadFromText(QString());
    prog->ProgRun(none, true);
    EXPECT_FALSE(QFile::exists(none));
    // Still 2: the run of the empty program returned before any end event.
    EXPECT_EQ(endEvents, 2);
}

TEST_F(ExecutorTest, APageThatCannotBeWrittenIsReported)
{
    // The parent folders are not created beforehand, and the run does not create them. The failure
    // shows as a warning that names the path, and the end event still fires.
    const QString page = TempDir() + QStringLiteral("no/such/folder/page.htm");
    prog->LoadFromText(QStringLiteral("標題:A\ntext\n"));
    prog->ProgRun(page, true);
    EXPECT_FALSE(prog->DocResultSaved);
    EXPECT_TRUE(prog->ProgError.ProgWarning.contains(page));
    EXPECT_EQ(endEvents, 1);
    EXPECT_TRUE(prog->ProgStop);
    const QString good = TempDir() + QStringLiteral("page.htm");
    // The same program with a writable path: DocResultSaved must follow the latest run and not
    // stay false.
    prog->ProgRun(good, true);
    EXPECT_TRUE(prog->DocResultSaved);
    // No partial file may remain beside the finished page.
    EXPECT_FALSE(QFile::exists(good + QStringLiteral(".part")));
}

// Events run when the interval has passed, looked at every 64 items; a
// worker's program lets none through.
TEST_F(ExecutorTest, EventsRunWhileTheProgramRuns)
{
    // With an interval of 0 the time has passed at every look. The loop item and its 249 passes
    // count 250 items, so the looks fall at 64, 128 and 192, which makes 3 pumps.
    prog->YieldIntervalMs = 0;
    Run(QStringLiteral("迴圈:i=1到249\n")); // the loop item and 249 passes
    EXPECT_EQ(prog->RunCount, 250);
    EXPECT_EQ(platform.Pumps, 3);
    // A minute is far longer than this run takes, so the looks still happen but no pump is added.
    prog->YieldIntervalMs = 60000;
    Run(QStringLiteral("迴圈:i=1到300\n"));
    EXPECT_EQ(platform.Pumps, 3);
    // Back to an interval of 0, so that only the worker flag can be what keeps the count at 3.
    prog->YieldIntervalMs = 0;
    prog->IsThread = true;
    Run(QStringLiteral("迴圈:i=1到300\n"));
    EXPECT_EQ(platform.Pumps, 3);
}

TEST_F(ExecutorTest, VariablesOutliveARunAndTheOutputDoesNot)
{
    // The condition reads x before anything has set it, which is the unknown-name error 6.
    Run(QStringLiteral("如果:x=0\n 設定:x=5\n標題:A\n#{x}#\n"));
    EXPECT_EQ(prog->ProgError.ID, 6); // x is not yet defined
    // A variable put in from outside is there for the next run. x=0 makes the condition true, so x
    // becomes 5 and is printed.
    prog->Vars().insert(QStringLiteral("x"), 0);
    prog->ProgRun(QString(), true);
    EXPECT_EQ(prog->DocResult, QStringLiteral("5"));
    // x is still 5 now, so the condition is false and the assignment is skipped, yet 5 is printed.
    // The page is "5" and not "55" because the output starts afresh with each run.
    prog->ProgRun(QString(), true);
    EXPECT_EQ(prog->DocResult, QStringLiteral("5"));
    EXPECT_EQ(prog->ProgError.ID, 0);
}

TEST_F(ExecutorTest, TraceLinesShowConditions)
{
    TSysOp &op = *Soft().SysOp;
    // ShowProg alone traces the conditions; the assignments in the program add no line while
    // ShowProgLabel is off.
    op.ShowProg = true;
    Run(QStringLiteral("如果:1=1\n 設定:a=1\n如果:0\n 否則:\n  設定:b=1\n"));
    op.ShowProg = false;
    // A true condition is shown with the "if" wording. A false one whose else runs is shown with
    // the "else" wording around the condition's own text, here "0".
    EXPECT_EQ(prog->DocResult, FormatWord(Translate(QStringLiteral("ShowProgIf")), QStringLiteral("1=1")) +
                                   FormatWord(Translate(QStringLiteral("ShowProgElse")), QStringLiteral("0")));
    // Each line is one paragraph on pale yellow: a red label, then the text in brown.
    EXPECT_TRUE(prog->DocResult.startsWith(QStringLiteral(
        "<p style=\"background-color:#FFFFBB\"><span class=\"RedB\">因為：</span><span class=\"BrownB\">1=1</span></p>")))
        << prog->DocResult.toStdString();
    EXPECT_TRUE(prog->DocResult.contains(QStringLiteral("<span class=\"RedB\">因為不是：</span>")));
}

TEST_F(ExecutorTest, UnavailableCommandsWarnAndGoOn)
{
    // The assignments are children of the unavailable commands and run all the same. Only 發信
    // leaves a warning; 網出 is passed over without one.
    Run(QStringLiteral("發信:x\n 設定:a=1\n網出:x\n 設定:b=1\n"));
    EXPECT_EQ(prog->ProgError.ID, 0);
    EXPECT_TRUE(HasVar(QStringLiteral("a")));
    EXPECT_TRUE(HasVar(QStringLiteral("b")));
    EXPECT_EQ(prog->ProgError.ProgWarning, QStringLiteral("不相容：發信\n"));
}

// "軟件" makes the module of a code current; a code that names no module
// leaves the current one, with which the screens and the system object's
// words index the module table.
TEST_F(ExecutorTest, TheModuleCommandOnlyEverMakesAModuleCurrent)
{
    TVojSoft &soft = Soft();
    // The module number lives in the soft object and not in prog, so it is kept here and put back
    // at the end of the test.
    const int saved = soft.NowVojSoft;
    const QString code = GetModuleCode(5);
    Run(QStringLiteral("軟件:%1\n").arg(code));
    EXPECT_EQ(soft.NowVojSoft, 5);
    // An unknown code, an empty one and a lone letter must each leave module 5 current, without
    // falling back to another number.
    for (const char *unknown : {"zzz", "", "M"}) {
        Run(QStringLiteral("軟件:%1\n").arg(QString::fromUtf8(unknown)));
        ASSERT_EQ(soft.NowVojSoft, 5) << unknown;
    }
    // Reads the current module back through the script, which must give the same code that
    // selected it.
    Run(QStringLiteral("設定:c=系統.軟件號碼\n"));
    EXPECT_EQ(prog->ProgError.ID, 0);
    EXPECT_EQ(Text(QStringLiteral("c")), code);
    soft.NowVojSoft = saved;
}

} // namespace

// The thread variant runs its program once on its own thread: no events run
// between items, a dialog command ends the run with error 13, and the end
// event fires there.
TEST_F(ExecutorTest, TheThreadVariantRunsOnItsOwnThread)
{
    // Sum is the value of s afterwards. The first program adds 1 to 300, 300*301/2=45150, with a
    // tab as its one level of indent. The second sets s to 1 and stops at the message, so s never
    // becomes 2.
    struct
    {
        const char *Program;
        int Error;
        int Sum;
    } cases[] = {
        {"設定:s=0\n迴圈:i=1到300\n\t設定:s=s+i\n", 0, 45150},
        {"設定:s=1\n訊息:x\n設定:s=2\n", 13, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Program);
        auto thread = std::make_unique<TVojProgThread>(&Soft());
        // The program belongs to the thread object, so p is valid only until the thread is reset
        // at the end of the pass.
        TVojProg &p = *thread->VojProg;
        EXPECT_TRUE(p.IsThread);
        p.LoadFromText(QString::fromUtf8(c.Program));
        QThread *endThread = nullptr;
        // Set before the start, because the program runs as soon as the thread does. The callback
        // writes endThread on the worker, and the test reads it only after wait has returned, so
        // the two never touch it at once.
        p.OnProgEnd = [&endThread](TVojProg *) { endThread = QThread::currentThread(); };
        thread->start();
        // The wait is limited to 30 seconds, so a run that hangs fails the test instead of
        // blocking the suite. The results in p are read only once the thread has finished.
        ASSERT_TRUE(thread->wait(30000));
        EXPECT_EQ(endThread, thread.get());
        EXPECT_EQ(p.ProgError.ID, c.Error);
        EXPECT_EQ(ProgValue::ToInt(p.Vars().value(QStringLiteral("s"))), c.Sum);
        thread.reset();
    }
    // Neither run pumped events or showed a message, although the first passes the 64-item mark
    // several times and the second asks for a dialog.
    EXPECT_EQ(platform.Pumps, 0);
    EXPECT_TRUE(platform.Messages.isEmpty());
}
