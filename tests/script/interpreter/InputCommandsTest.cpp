// The input and menu commands and the suspension of a run: questions
// answered by a scripted dialog service, frames answered through InputOk
// and InputCancel the way the frames' buttons answer them.
#include "ProgTestEnv.h"

#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/xml/VojXML.h"
#include "foundation/xml/VojXMLItem.h"
#include "script/interpreter/VojProgInput.h"
#include "script/interpreter/VojProgLimits.h"
#include "script/interpreter/VojProgValue.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <deque>
#include <functional>

namespace {

// Answers what a run asks, in order. Modal questions take the next answer
// at once; frames wait until the test answers them.
class TScriptedDialogs : public TProgDialogService
{
public:
    // Logs the question as caption|prompt|value before looking for an answer, so Boxes also holds
    // questions that got none. An empty queue cancels and leaves Value alone. A queued answer
    // writes its text into Value even when its flag is false; the password test needs that, since
    // it cancels with a text typed.
    bool InputBox(const QString &Caption, const QString &Prompt, QString &Value, bool Hidden) override
    {
        Boxes << Caption + u'|' + Prompt + u'|' + Value + (Hidden ? QStringLiteral("|hidden") : QString());
        if (BoxAnswers.empty())
            return false;
        // Copied out of the queue, not bound by reference, because the next line destroys the
        // front entry.
        const auto [ok, text] = BoxAnswers.front();
        BoxAnswers.pop_front();
        Value = text;
        return ok;
    }
    // The question is copied into Asked before the answer runs, so the copy keeps the defaults the
    // run offered. The answer then edits Input in place, and its return value stands for OK (true)
    // or cancel (false).
    bool Execute(TVojProg &, TProgInput &Input) override
    {
        Asked.push_back(Input);
        if (Answers.empty())
            return false;
        const auto answer = Answers.front();
        Answers.pop_front();
        return answer(Input);
    }
    // Tests that need questions put through Execute turn the program's UseInputFrame off instead
    // of changing this flag.
    bool HasFrames() const override { return Frames; }
    // Records the question and gives no answer: the run stays suspended until the test calls
    // InputOk or InputCancel.
    void ShowFrame(TVojProg &, TProgInput &Input) override
    {
        Asked.push_back(Input);
        ++Shown;
    }
    void HideFrame(TVojProg &) override { ++Hidden; }

    bool Frames = true;
    int Shown = 0, Hidden = 0;
    QStringList Boxes;
    std::deque<std::pair<bool, QString>> BoxAnswers;
    std::deque<std::function<bool(TProgInput &)>> Answers;
    // Copies of the questions, in the order asked. The Menu pointer in a copy is not a copy of the
    // menu: rows changed through it are changed in the menu the run is waiting on.
    std::vector<TProgInput> Asked;
};

class InputCommandsTest : public ProgTest
{
protected:
    void SetUp() override
    {
        ProgTest::SetUp();
        TProgDialogService::Set(&dialogs);
    }
    void TearDown() override
    {
        // Taken back before the base class tears down, and before dialogs, a member of this
        // fixture, is destroyed.
        TProgDialogService::Set(nullptr);
        ProgTest::TearDown();
    }
    QString Text(const QString &Name) { return ProgValue::ToText(Var(Name)); }
    // The live question of a suspended run. An answer has to be written here before InputOk; the
    // plain fields of an entry in dialogs.Asked are only copies.
    TProgInput &Pending() { return ProgInputState(*prog).Pending; }
    // Sends questions to Execute, so that a run goes through to its end inside Run. The flag
    // belongs to the program object, so a test that replaces prog has to call this again.
    void Modal() { prog->UseInputFrame = false; }

    TScriptedDialogs dialogs;
};

// Two boxes are answered at once from the queue; then three frames suspend the run one after
// another, and each InputOk carries it to the next. The page is built across all four stretches
// and must come out whole.
TEST_F(InputCommandsTest, AnswersResumeTheRunThreeTimesAndBuildThePage)
{
    dialogs.BoxAnswers = {{true, QStringLiteral("6*7")}, {true, QStringLiteral("it's")}};
    Run(QStringLiteral("設定:z=0\nbefore|\n"
                       "輸入:數值='數','幾?',n\n n=#{n}#|\n"
                       "輸入:字串='字','名?',s\n"
                       "輸入:選單1='選',c,'甲','乙','丙'\n c=#{c}#|\n"
                       "輸入:HTML='記',m\n"
                       "輸入:選單='選項',opt,'+V第一','  O第二'\n opt=#{opt}#,#{opt[0]}##{opt[1]}#|\n"
                       "設定:z=1\nafter\n"));
    ASSERT_EQ(prog->ProgError.ID, 0) << prog->ProgError.Report().toStdString();
    EXPECT_TRUE(prog->NowInput()) << prog->DocResult.toStdString() << dialogs.Boxes.join(u';').toStdString();
    // A suspended run has not ended, so the end event must not have fired yet.
    EXPECT_EQ(endEvents, 0);
    EXPECT_EQ(Text(QStringLiteral("s")), QStringLiteral("it's")); // raw, not read as an expression
    // The number and string questions went through InputBox and are logged in Boxes; the only
    // entry here is the first frame.
    ASSERT_EQ(dialogs.Asked.size(), 1u);
    EXPECT_EQ(dialogs.Asked[0].Type, TInputType::Menu1);
    EXPECT_EQ(dialogs.Asked[0].Choices,
              (QStringList{QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")}));

    // Choices count from 0, so 2 is the third one, 丙, and the page shows c=2.
    Pending().Index = 2;
    InputOk(*prog);
    ASSERT_TRUE(prog->NowInput());
    ASSERT_EQ(dialogs.Asked.size(), 2u);
    EXPECT_EQ(dialogs.Asked[1].Type, TInputType::Memo);
    Pending().Text = QStringLiteral("it's fine");
    InputOk(*prog);
    ASSERT_TRUE(prog->NowInput());
    ASSERT_EQ(dialogs.Asked.size(), 3u);
    TProgMenu *menu = dialogs.Asked[2].Menu;
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->Items.size(), 2u);
    // The two leading spaces of the second line put it under the first, whose variable is opt[0].
    EXPECT_EQ(menu->Items[1].ParentVarName, QStringLiteral("opt[0]"));
    // Edited through the pointer, so the waiting menu itself changes. The values false and true
    // become opt[0]=0 and opt[1]=1, which the page prints side by side as 01.
    menu->Items[0].Value = false;
    menu->Items[1].Value = true;
    InputOk(*prog);

    EXPECT_FALSE(prog->NowInput());
    EXPECT_EQ(endEvents, 1);
    EXPECT_EQ(dialogs.Hidden, 3);
    // Each answer shows the busy indicator while the run goes on.
    EXPECT_EQ(platform.BusyShown, 3);
    EXPECT_EQ(prog->ProgError.ID, 0);
    // A memo's apostrophe is stored as a double quote, while the string box above kept the
    // apostrophe in s.
    EXPECT_EQ(Text(QStringLiteral("m")), QStringLiteral("it\"s fine"));
    EXPECT_EQ(prog->DocResult, QStringLiteral("before|n=42|c=2|opt=1,01|after"));
    EXPECT_FALSE(prog->ProgCancel);
}

// Waiting for an answer is part of the run: the steps before it count
// against the budget after it, and a stop asked for meanwhile ends the
// resumed run at its first item.
TEST_F(InputCommandsTest, ARunThatWaitsKeepsItsBudgetAndItsStop)
{
    // A loop costs one step and two more a pass, so each of the two takes 201. With a budget of
    // 300, about 98 steps are left after the question and the second loop ends near pass 49. Were
    // the count started afresh on resuming, its 201 steps would fit and no error would come.
    const QString program = QStringLiteral("迴圈:i=1到100\n 設定:x=i\n輸入:選單1='選',c,'甲','乙'\n"
                                           "迴圈:j=1到100\n 設定:y=j\n");
    const struct
    {
        const char *Name;
        bool Stop;
        QString Message;
    } cases[] = {
        {"the budget", false, ProgLimits::StepBudgetMessage(300)},
        {"a stop while waiting", true, ProgLimits::StoppedMessage()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        prog->StepBudget = 300; // the run takes about 400 steps
        // The budget case leaves j behind; without clearing it, the stop case would find j and
        // fail its check that the second loop never began.
        prog->Vars().clear();
        Run(program);
        ASSERT_TRUE(prog->NowInput());
        // Asked for while the run is suspended, so the request has to outlive the wait and still
        // be there when InputOk resumes.
        if (c.Stop)
            prog->RequestStop();
        InputOk(*prog);
        EXPECT_FALSE(prog->NowInput());
        EXPECT_EQ(prog->ProgError.ID, 12) << prog->ProgError.Report().toStdString();
        EXPECT_EQ(prog->ProgError.ProgPart, c.Message);
        if (c.Stop) {
            EXPECT_FALSE(HasVar(QStringLiteral("j")));
        } else {
            EXPECT_LT(ProgValue::ToInt(Var(QStringLiteral("j"))), 100);
        }
    }
}

// Three questions are cancelled in turn. The first two have a leading 否則 block, which runs and
// writes to the page; the item after that block, which sets body, is skipped. The third has no
// block, and the run simply goes on behind it.
TEST_F(InputCommandsTest, CancelLeavesVariablesAndRunsOnlyTheLeadingElse)
{
    Run(QStringLiteral("設定:k=5\n設定:t='old'\n"
                       "輸入:天干='干',k\n 否則:\n  no-k|\n 設定:body=1\n"
                       "輸入:HTML='記',t\n 否則:\n  no-t|\n"
                       "輸入:選單1='選',c,'甲','乙'\n"
                       "設定:z=1\nend\n"));
    ASSERT_TRUE(prog->NowInput());
    EXPECT_EQ(dialogs.Asked.back().Index, 5); // the variable's value is the default
    // Changed and then cancelled: k must still read 5 afterwards, so the edit in the pending
    // question is dropped.
    Pending().Index = 8;
    InputCancel(*prog);
    InputCancel(*prog);
    InputCancel(*prog);
    EXPECT_FALSE(prog->NowInput());
    EXPECT_EQ(prog->ProgError.ID, 0);
    EXPECT_EQ(Text(QStringLiteral("k")), QStringLiteral("5"));
    EXPECT_EQ(Text(QStringLiteral("t")), QStringLiteral("old"));
    // A cancelled 選單1 leaves -1 in its variable, a value no choice has, since choices count from
    // 0.
    EXPECT_EQ(Text(QStringLiteral("c")), QStringLiteral("-1"));
    EXPECT_FALSE(HasVar(QStringLiteral("body")));
    // The mark outlasts the run, even though the last items ran normally after the cancel.
    EXPECT_TRUE(prog->ProgCancel);
    EXPECT_EQ(prog->DocResult, QStringLiteral("no-k|no-t|end"));
}

// Two kinds of refusal: some forms stop the run with an error, others pass with error 0 but show
// no frame and skip the items below them. The variable ran would give away a body that was run
// after all.
TEST_F(InputCommandsTest, RefusedForms)
{
    struct Case
    {
        const char *Program;
        int Error;
        int Shown;
    } cases[] = {
        {"迴圈:i=1到2\n 輸入:天干='干',k\n", 9, 0},          // a loop cannot wait
        {"輸入:天干\n", 8, 0},                               // no parameters
        {"輸入:陰曆日期='日',y,m,d,h\n 設定:ran=1\n", 0, 0}, // lunar needs six: nothing happens
        {"輸入:地點='x'\n 設定:ran=1\n", 0, 0},
        {"選單:顯示='t',320,480,44,100\n", 8, 0},
    };
    for (const Case &c : cases) {
        dialogs.Shown = 0;
        prog->Vars().clear();
        Run(QString::fromUtf8(c.Program));
        SCOPED_TRACE(c.Program);
        EXPECT_EQ(prog->ProgError.ID, c.Error);
        EXPECT_EQ(dialogs.Shown, c.Shown);
        EXPECT_FALSE(prog->NowInput());
        EXPECT_FALSE(HasVar(QStringLiteral("ran")));
    }
    // Reads the error left by the last case of the table, so the 選單:顯示 case has to stay last. It
    // has five parameters where the menus shown in other tests give a sixth, the file part, even
    // if empty.
    EXPECT_EQ(prog->ProgError.ProgSyntax, Translate(QStringLiteral("MenuSyntax_Show")));
    // A question at the top level is otherwise accepted; with IsThread set the same kind of line
    // is refused with error 13.
    prog->IsThread = true;
    Run(QStringLiteral("輸入:天干='干',k\n"));
    EXPECT_EQ(prog->ProgError.ID, 13);
}

// Unlike other cancelled questions, a password keeps what was typed: the cancel block runs and can
// already print it. The value lives only as long as the run.
TEST_F(InputCommandsTest, PasswordIsStoredOnCancelAndForgottenWhenTheRunEnds)
{
    QString seen;
    // Looks at the variable from inside the end event, so the password has to be gone before the
    // event is raised, not just after Run returns.
    prog->OnProgEnd = [&](TVojProg *p) { seen = ProgValue::ToText(p->Vars().value(QStringLiteral("pw"))); };
    dialogs.BoxAnswers = {{false, QStringLiteral("se'cret")}};
    Run(QStringLiteral("輸入:密碼='密','碼?',pw\n 否則:\n  cancelled #{pw}#\n"));
    EXPECT_EQ(prog->ProgError.ID, 0);
    EXPECT_EQ(prog->DocResult, QStringLiteral("cancelled se'cret"));
    EXPECT_TRUE(dialogs.Boxes.value(0).endsWith(QStringLiteral("|hidden")));
    EXPECT_TRUE(dialogs.Boxes.value(0).contains(QChar(0x1F)));
    EXPECT_EQ(seen, QString());
    EXPECT_FALSE(HasVar(QStringLiteral("pw")));
}

// One answer for each question of the program, in the same order. Several answers return a check
// on the question as their OK: if the kind or a default is wrong, the question counts as cancelled
// and the missing value shows in the table below.
TEST_F(InputCommandsTest, ModalKindsStoreTheirAnswers)
{
    Modal();
    // The lunar date question starts at this year because its variable ly is not defined yet.
    const int lunarNow = Soft().NowDate->Year_();
    dialogs.Answers = {
        [](TProgInput &in) {
            in.Index = 1;
            return in.Type == TInputType::FG && in.Kind == 2;
        },
        [](TProgInput &in) {
            in.Angle = 187.5;
            return in.RingFile == QStringLiteral("r.CMP");
        },
        [&](TProgInput &in) {
            EXPECT_EQ(in.Year, lunarNow);
            in.Year = 2023, in.Month = 2, in.Day = 3, in.Hour = 4, in.EMonth = 1;
            return true;
        },
        [](TProgInput &in) {
            // EMonth is set here too, yet sl must keep its 9: the solar date does not write its
            // fifth name, while the lunar one stores the same field in ll.
            in.Year = 2024, in.Month = 5, in.Day = 6, in.Hour = 7, in.EMonth = 1;
            return in.DateType == 1;
        },
        [](TProgInput &in) {
            // The fifteen values go out in order to the flow variables: the second, 2020, is read
            // back as 流年起年 and the last, 11, as 流時終點. The third, 2022, is checked in SysOp as
            // YearEnd.
            in.Flow = {1, 2020, 2022, 2021, 3, 4, 2021, 5, 6, 7, 2021, 8, 9, 10, 11};
            return in.Kind == 1;
        },
        [](TProgInput &in) {
            // Given the wrong way round on purpose: the smaller value must land in r1 and the
            // larger in r2, so r1 is 45200 and r2 is 45300.
            in.Start = 45300, in.End = 45200, in.DateType = 0;
            return true;
        },
        [](TProgInput &in) {
            // Up is -1 when u holds no value yet, which tells an unset figure from one chosen
            // earlier.
            const bool fresh = in.Up == -1;
            in.Up = 3, in.Down = 1, in.Divin = 10;
            return fresh;
        },
        [](TProgInput &in) {
            // ml holds the last index, 2, and ml[0] to ml[2] the lines, joined here with line
            // breaks. The one-line answer turns this into ml=0 and ml[0], with the apostrophe
            // stored as a double quote.
            EXPECT_EQ(in.Text, QStringLiteral("a\nb\nc"));
            in.Text = QStringLiteral("x'y");
            return true;
        },
    };
    Run(QStringLiteral("設定:sl=9\n設定:ml=2\n設定:ml[0]='a'\n設定:ml[1]='b'\n設定:ml[2]='c'\n"
                       "輸入:干支='柱',p\n輸入:羅盤='盤','r.CMP',a\n輸入:陰曆日期='陰',ly,lm,ld,lh,ll\n"
                       "輸入:陽曆日期='陽',sy,sm,sd,sh,sl\n輸入:流年='流'\n輸入:陰曆範圍='範',r1,r2\n"
                       "輸入:卦象='卦',u,d,g\n輸入:多行字串='行',ml\n"));
    ASSERT_EQ(prog->ProgError.ID, 0);
    const std::pair<const char *, const char *> expected[] = {
        {"p", "1"},      {"a", "187.5"},  {"ly", "2023"},       {"lm", "2"},          {"ld", "3"},
        {"lh", "4"},     {"ll", "1"},     {"sy", "2024"},       {"sh", "7"},          {"sl", "9"},
        {"r1", "45200"}, {"r2", "45300"}, {"行運曆法", "陰曆"}, {"u", "3"},           {"d", "1"},
        {"g", "10"},     {"ml", "0"},     {"ml[0]", "x\"y"},    {"流年起年", "2020"}, {"流時終點", "11"},
    };
    for (const auto &[name, value] : expected)
        EXPECT_EQ(Text(QString::fromUtf8(name)), QString::fromUtf8(value)) << name;
    EXPECT_EQ(Soft().SysOp->YearEnd, 2022);
    // The flow answer reached SysOp and not only the script's variables, so its settings are
    // initialised again before the test ends.
    Soft().SysOp->InitFlow();
}

// The same program runs twice. The first run changes the rows and saves them on OK; the second, on
// a new object with no variables, changes nothing, so the values it shows and prints can only come
// from the file.
TEST_F(InputCommandsTest, MenuFileIsWrittenAndReadBack)
{
    const QString dir = TempDir();
    const QString program = QStringLiteral("選單:清除\n"
                                           "選單:標題='頭',1,,head\n"
                                           "選單:勾選='甲',1,,ck,1\n"
                                           "選單:數值='乙',1,,num,2.5,0,10,0.5\n"
                                           "選單:文字='丙',1,,txt,'def'\n"
                                           "選單:選單='丁',1,,pick,'x',1,0\n"
                                           "選單:視窗\n"
                                           "選單:顯示='設定',320,480,44,100,'opts'\n"
                                           " 設定:z=0\n ck=#{ck}# num=#{num}# txt=#{txt}# pick=#{pick}#\n");
    prog->PathFile = dir + QStringLiteral("demo.prg");
    Modal();
    dialogs.Answers = {[](TProgInput &in) {
        // Row 0 is the caption, so the rows that hold answers start at 1. Each new value differs
        // from the default in the program, such as 7.5 against 2.5.
        in.Menu->Items[1].Value = false;
        in.Menu->Items[2].Value = 7.5;
        in.Menu->Items[3].Value = QStringLiteral("it's");
        in.Menu->Items[4].Value = 0;
        return true;
    }};
    Run(program);
    ASSERT_EQ(prog->ProgError.ID, 0) << prog->ProgError.Report().toStdString();
    // The 選單:視窗 line only leaves a warning; the run goes on to the menu behind it.
    EXPECT_TRUE(prog->ProgError.ProgWarning.contains(QStringLiteral("選單:視窗")));
    EXPECT_EQ(prog->DocResult, QStringLiteral("ck=0 num=7.5 txt=it's pick=0"));
    // The name is built from the program's base name, an underscore and the last parameter of
    // 選單:顯示: demo.prg and opts give demo_opts.mnu.
    const QString file = dir + QStringLiteral("demo_opts.mnu");
    ASSERT_TRUE(QFile::exists(file));

    // A fresh program object: the rows start from the file, not the defaults.
    prog = std::make_unique<TVojProg>(&Soft());
    prog->PathFile = dir + QStringLiteral("demo.prg");
    Modal();
    std::vector<QVariant> shown;
    dialogs.Answers = {[&](TProgInput &in) {
        for (const TMenuItemData &item : in.Menu->Items)
            shown.push_back(item.Value);
        return true;
    }};
    Run(program);
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[1].toInt(), 0);
    EXPECT_DOUBLE_EQ(shown[2].toDouble(), 7.5);
    EXPECT_EQ(shown[3].toString(), QStringLiteral("it's"));
    EXPECT_EQ(prog->DocResult, QStringLiteral("ck=0 num=7.5 txt=it's pick=0"));
}

// The menu-variable file: one element per row named by its index, with the
// row's variable, style and value; read back by variable name and style,
// the case of ASCII letters ignored, and rows the file does not name keep
// their values.
TEST_F(InputCommandsTest, MenuVariableFileNamesRowsByIndexAndMatchesThemByName)
{
    TProgMenu menu;
    const auto add = [&menu](int Style, const char *Var, QVariant Value) {
        TMenuItemData item;
        item.StyleID = Style;
        item.VarName = QString::fromLatin1(Var);
        item.Value = Value;
        menu.AddMenuItem(item);
    };
    add(3, "Tick", true);
    add(7, "num", 2.5);
    add(6, "txt", QStringLiteral("it's"));
    const QString file = TempDir() + QStringLiteral("rows.mnu");
    ASSERT_TRUE(menu.SaveToFile(file));
    TVojXMLDocument doc;
    doc.LoadFromFile(file);
    EXPECT_EQ(doc.Root()->Name(), QStringLiteral("MenuVar"));
    ASSERT_EQ(doc.Root()->Count(), 3);
    const char *const rows[3][4] = {
        {"0", "Tick", "menuCheck", "1"}, {"1", "num", "menuSpinBox", "2.5"}, {"2", "txt", "menuEdit", "it's"}};
    for (int i = 0; i < 3; ++i) {
        const TVojXMLItem *row = doc.Root()->Items(i);
        EXPECT_EQ(row->Name(), QString::fromLatin1(rows[i][0]));
        EXPECT_EQ(row->Prop(QStringLiteral("Name")), QString::fromLatin1(rows[i][1]));
        EXPECT_EQ(row->Prop(QStringLiteral("Style")), QString::fromLatin1(rows[i][2]));
        EXPECT_EQ(row->Prop(QStringLiteral("Var")), QString::fromLatin1(rows[i][3]));
    }

    // Another file: names and styles in other letter cases, in another order,
    // one unknown style and one row left out.
    TVojXMLDocument other;
    other.Root()->SetName(QStringLiteral("MenuVar"));
    const char *const given[][3] = {{"TXT", "MENUEDIT", "new"}, {"tick", "MENUCHECK", "0"}, {"Num", "menuNone", "9"}};
    for (const auto &g : given) {
        TVojXMLItem *row = other.Root()->Add();
        // Written files have the row's index here. Reading does not go by it, so a name that is no
        // index must do no harm.
        row->SetName(QStringLiteral("x"));
        row->SetProp(QStringLiteral("Name"), QString::fromLatin1(g[0]));
        row->SetProp(QStringLiteral("Style"), QString::fromLatin1(g[1]));
        row->SetProp(QStringLiteral("Var"), QString::fromLatin1(g[2]));
    }
    ASSERT_TRUE(other.SaveToFile(file));
    // Added after the file was written, so no element names it and its value 1 must survive the
    // load.
    add(5, "kept", 1);
    menu.LoadFromFile(file);
    EXPECT_FALSE(TProgMenu::IsOn(menu.Items[0].Value));
    EXPECT_DOUBLE_EQ(menu.Items[1].Value.toDouble(), 2.5); // an unknown style leaves the row alone
    EXPECT_EQ(menu.Items[2].Value.toString(), QStringLiteral("new"));
    EXPECT_TRUE(TProgMenu::IsOn(menu.Items[3].Value));
}

// An empty last parameter means no file, so each row starts from its variable if there is one and
// from its default if not: a is 0 although its default is 1, and b, never set, is 1. The cancel
// then skips the item below and leaves a as it was.
TEST_F(InputCommandsTest, MenuWithoutFileKeepsDefinedValues)
{
    Modal();
    std::vector<QVariant> shown;
    dialogs.Answers = {[&](TProgInput &in) {
        for (const TMenuItemData &item : in.Menu->Items)
            shown.push_back(item.Value);
        return false;
    }};
    Run(QStringLiteral("設定:a=0\n選單:勾選='甲',1,,a,1\n選單:勾選='乙',1,,b,1\n選單:顯示='t',320,480,44,100,''\n"
                       " 設定:ok=1\n"));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(ProgValue::ToInt(shown[0]), 0); // defined: its value, not the default
    EXPECT_EQ(ProgValue::ToInt(shown[1]), 1);
    EXPECT_FALSE(HasVar(QStringLiteral("ok")));
    EXPECT_EQ(Text(QStringLiteral("a")), QStringLiteral("0"));
}

// A menu that names its file but has none saved yet starts at its defaults,
// whatever the variables hold.
TEST_F(InputCommandsTest, MenuWhoseFileIsNotSavedYetStartsAtItsDefaults)
{
    prog->PathFile = TempDir() + QStringLiteral("fresh.prg");
    Modal();
    std::vector<QVariant> shown;
    dialogs.Answers = {[&](TProgInput &in) {
        // The file name is already set although nothing has been saved under it; that alone makes
        // the rows start at their defaults, 1 and def, instead of the variables' 0 and now.
        EXPECT_FALSE(in.Menu->MenuFile.isEmpty());
        for (const TMenuItemData &item : in.Menu->Items)
            shown.push_back(item.Value);
        return false;
    }};
    Run(QStringLiteral("設定:a=0\n設定:t='now'\n選單:勾選='甲',1,,a,1\n選單:文字='乙',1,,t,'def'\n"
                       "選單:顯示='t',320,480,44,100,'opts'\n"));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(ProgValue::ToInt(shown[0]), 1);
    EXPECT_EQ(ProgValue::ToText(shown[1]), QStringLiteral("def"));
}

// The name part of a menu's file comes from the script: the file stays
// beside the program, or the menu keeps none.
TEST_F(InputCommandsTest, MenuFileNamesStayBesideTheProgram)
{
    const struct
    {
        const char *Part;
        const char *File; // beside the program; empty: no file at all
    } cases[] = {
        {"opts", "demo_opts.mnu"},
        {"a.b c", "demo_a.b c.mnu"},
        {"..", "demo_...mnu"},
        {"../x", ""},
        {"sub/x", ""},
        {"/tmp/x", ""},
        {"..\\x", ""},
        {"C:\\x", ""},
        {"x/../../y", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Part);
        const QString root = TempDir();
        const QString folder = root + QStringLiteral("prog/");
        ASSERT_TRUE(QDir().mkpath(folder));
        prog = std::make_unique<TVojProg>(&Soft());
        prog->PathFile = folder + QStringLiteral("demo.prg");
        Modal();
        // A value no menu has, so a menu that was never shown is not mistaken for one without a
        // file.
        QString menuFile = QStringLiteral("?");
        dialogs.Answers = {[&](TProgInput &in) {
            menuFile = in.Menu->MenuFile;
            return true;
        }};
        Run(QStringLiteral("選單:清除\n選單:勾選='甲',1,,ck,1\n選單:顯示='t',320,480,44,100,'%1'\n")
                .arg(QString::fromUtf8(c.Part)));
        ASSERT_EQ(prog->ProgError.ID, 0) << prog->ProgError.Report().toStdString();
        const QString expected = *c.File ? folder + QString::fromUtf8(c.File) : QString();
        EXPECT_EQ(menuFile, expected);
        // Every menu file written lies in the program's folder.
        QStringList written;
        // Searches from root, one level above the program's folder, so a file that climbed out of
        // prog/ by one step is found as well. The list must hold the expected file and nothing
        // else.
        QDirIterator it(root, {QStringLiteral("*.mnu")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            written << it.next();
        EXPECT_EQ(written, expected.isEmpty() ? QStringList() : QStringList{expected});
        // Lies outside root, where the search above does not look.
        EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/x.mnu")));
    }
}

// A menu's file is one of the script's files: a program lying among the
// user's own files (outside "prog"), or a link beside the program leading
// out of its folder, keeps no menu file, and nothing outside is read or
// written.
TEST_F(InputCommandsTest, MenuFilesStayInsideTheScriptsFolders)
{
    const QString outside = TempDir();
    {
        QFile victim(outside + QStringLiteral("victim.txt"));
        ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
        victim.write("victim");
    }
    const QString programs = UserFolder() + QStringLiteral("prog/menus/");
    ASSERT_TRUE(QDir().mkpath(programs));
    // The user folder may still hold the link from an earlier run, and QFile::link does not
    // replace an existing name.
    QFile::remove(programs + QStringLiteral("linked_opts.mnu"));
    // The link has the very name that linked.prg would give its menu file with the part opts, so
    // saving through it would overwrite victim.txt.
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("victim.txt"), programs + QStringLiteral("linked_opts.mnu")));
    const struct
    {
        QString Program;
        QString MenuFile; // empty: none
    } cases[] = {
        {UserFolder() + QStringLiteral("loose.prg"), QString()},
        {programs + QStringLiteral("linked.prg"), QString()},
        {programs + QStringLiteral("inside.prg"), programs + QStringLiteral("inside_opts.mnu")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Program.toStdString());
        prog = std::make_unique<TVojProg>(&Soft());
        prog->PathFile = c.Program;
        Modal();
        QString menuFile = QStringLiteral("?");
        dialogs.Answers = {[&](TProgInput &in) {
            menuFile = in.Menu->MenuFile;
            return true;
        }};
        Run(QStringLiteral("選單:清除\n選單:勾選='甲',1,,ck,1\n選單:顯示='t',320,480,44,100,'opts'\n"));
        ASSERT_EQ(prog->ProgError.ID, 0) << prog->ProgError.Report().toStdString();
        EXPECT_EQ(menuFile, c.MenuFile);
        // For an empty name both sides are false; for inside.prg the file must really have been
        // written, which shows that the folder itself is allowed.
        EXPECT_EQ(QFile::exists(c.MenuFile), !c.MenuFile.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(UserFolder() + QStringLiteral("loose_opts.mnu")));
    QFile victim(outside + QStringLiteral("victim.txt"));
    ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
    EXPECT_EQ(victim.readAll(), "victim");
}

TEST_F(InputCommandsTest, TreeMenuLinesBuildTheTree)
{
    Modal();
    TProgMenu menu;
    dialogs.Answers = {[&](TProgInput &in) {
        menu = *in.Menu;
        return true;
    }};
    // The indent picks the parent: 丙, four spaces in, hangs under 乙, which is t[2]. A minus sign
    // folds a row, V gives style 1, o or O style 2, and a capital letter switches the row on. The
    // blank line makes no row.
    Run(QStringLiteral("輸入:選單='樹',t,'頭','  +V甲','  -o乙','    V丙',' ','O丁'\n"));
    ASSERT_EQ(prog->ProgError.ID, 0);
    struct Row
    {
        int Style;
        const char *Text, *Parent;
        bool Expanded;
        int Value;
    } rows[] = {
        {0, "頭", "", true, 0},     {1, "甲", "t[0]", true, 1}, {2, "乙", "t[0]", false, 0},
        {1, "丙", "t[2]", true, 1}, {2, "丁", "", true, 1},
    };
    ASSERT_EQ(menu.Items.size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(menu.Items[i].StyleID, rows[i].Style);
        EXPECT_EQ(menu.Items[i].Text, QString::fromUtf8(rows[i].Text));
        EXPECT_EQ(menu.Items[i].ParentVarName, QString::fromUtf8(rows[i].Parent));
        EXPECT_EQ(menu.Items[i].Expanded, rows[i].Expanded);
        EXPECT_EQ(ProgValue::ToInt(menu.Items[i].Value), rows[i].Value);
    }
    EXPECT_EQ(menu.Items[4].VarName, QStringLiteral("t[5]")); // the blank line keeps its number
    // The position of 丁 among the five rows built, counted from 0, and not the 5 in its variable
    // name.
    EXPECT_EQ(Text(QStringLiteral("t")), QStringLiteral("4"));
    EXPECT_EQ(Text(QStringLiteral("t[3]")), QStringLiteral("1"));
}

// The font lines set the family, size and style of captions and items; a
// line without a size keeps the usual 22 for captions and 18 for items.
TEST_F(InputCommandsTest, FontLinesSetTheRowsFonts)
{
    const struct
    {
        const char *Lines;
        const char *Caption, *Item;
    } cases[] = {
        {"", ",22,", ",18,"},
        {"選單:標題字型='Serif',30,'red','bold'\n選單:項目字型='Mono',12,'blue',''\n", "Serif,30,bold", "Mono,12,"},
        {"選單:標題字型='Serif',,'red','bold'\n選單:項目字型='Mono','','blue','italic'\n", "Serif,22,bold",
         "Mono,18,italic"},
        {"選單:標題字型='Serif',0,'red',''\n選單:項目字型='Mono',30\n", "Serif,22,", ",18,"},
    };
    for (const auto &c : cases) {
        prog = std::make_unique<TVojProg>(&Soft());
        Modal();
        TProgMenu menu;
        dialogs.Answers = {[&](TProgInput &in) {
            menu = *in.Menu;
            // Cancelling is enough, because the fonts are already in the menu when it is shown.
            return false;
        }};
        Run(QString::fromUtf8(c.Lines) + QStringLiteral("選單:標題='頭',1,,head\n選單:勾選='甲',1,head,ck,1\n"
                                                        "選單:顯示='t',320,480,44,100,''\n"));
        ASSERT_EQ(menu.Items.size(), 2u) << c.Lines;
        EXPECT_EQ(menu.Items[0].FontText, QString::fromUtf8(c.Caption)) << c.Lines;
        EXPECT_EQ(menu.Items[1].FontText, QString::fromUtf8(c.Item)) << c.Lines;
    }
}

} // namespace
