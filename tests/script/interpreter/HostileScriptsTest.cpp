// Programs written to take the program down, freeze it or reach files
// outside its folders: each ends with its message, the process goes on,
// and the next run works.
#include "ProgTestEnv.h"

#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/xml/VojXMLError.h"
#include "script/interpreter/VojProgFiles.h"
#include "script/interpreter/VojProgLimits.h"
#include "script/interpreter/VojProgValue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace {

class HostileScriptsTest : public ProgTest
{
protected:
    // Runs Text and expects the bound's error 12 with Message as the part
    // in hand and the failing line named.
    void ExpectLimit(const QString &Text, const QString &Message, const QString &Line)
    {
        Run(Text);
        EXPECT_EQ(prog->ProgError.ID, 12) << prog->ProgError.Report().toStdString();
        EXPECT_EQ(prog->ProgError.ProgPart, Message);
        EXPECT_TRUE(prog->ProgError.ProgText.startsWith(Line)) << prog->ProgError.ProgText.left(80).toStdString();
        EXPECT_TRUE(prog->ProgStop);
        // Still alive, and the same object runs the next program.
        Run(QStringLiteral("設定:after=1+1\n"));
        EXPECT_EQ(prog->ProgError.ID, 0);
        EXPECT_EQ(ProgValue::ToInt(Var(QStringLiteral("after"))), 2);
    }
    static QString Repeat(const char *Piece, int Count) { return QString::fromUtf8(Piece).repeated(Count); }
};

TEST_F(HostileScriptsTest, DeepExpressionsAndCallsEndWithTheirMessage)
{
    using namespace ProgLimits;
    const struct
    {
        const char *Name;
        QString Program;
        QString Message;
        QString Line; // how the failing line starts
    } cases[] = {
        {"9000 brackets",
         QStringLiteral("設定:x=") + Repeat("(", 9000) + QStringLiteral("1") + Repeat(")", 9000) + u'\n',
         TooDeepMessage(MaxExprNesting), QStringLiteral("設定:x=(((")},
        {"100000 signs", QStringLiteral("設定:x=") + Repeat("-", 100000) + QStringLiteral("1\n"),
         TooDeepMessage(MaxExprNesting), QStringLiteral("設定:x=---")},
        {"a chain of 5000 sums", QStringLiteral("設定:x=1") + Repeat("+1", 5000) + u'\n', TooDeepMessage(MaxExprDepth),
         QStringLiteral("設定:x=1+1")},
        {"20000 nested calls",
         QStringLiteral("設定:x=") + Repeat("整數(", 20000) + QStringLiteral("1") + Repeat(")", 20000) + u'\n',
         TooDeepMessage(MaxEvalNesting), QStringLiteral("設定:x=整數(")},
        {"a sub-program calling itself", QStringLiteral("程式:f\n 執行:f\n執行:f\n"),
         TooDeepMessage(TVojProg::MaxCallDepth), QStringLiteral("執行:f")},
        {"calls from items nested 200 deep",
         [] {
             QString text = QStringLiteral("程式:g\n 執行:g\n");
             for (int i = 0; i < 200; ++i)
                 text += QString(i, u' ') + QStringLiteral("如果:1\n");
             return text + QString(200, u' ') + QStringLiteral("執行:g\n");
         }(),
         TooDeepMessage(TVojProg::MaxCallDepth), QStringLiteral("執行:g")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        ExpectLimit(c.Program, c.Message, c.Line);
    }
    // Just inside the bounds the language still works.
    Run(QStringLiteral("設定:x=") + Repeat("(", 150) + QStringLiteral("7") + Repeat(")", 150) + QStringLiteral("+1") +
        Repeat("+1", 500) + u'\n');
    EXPECT_EQ(prog->ProgError.ID, 0);
    EXPECT_EQ(ProgValue::ToInt(Var(QStringLiteral("x"))), 508);
}

TEST_F(HostileScriptsTest, RunawayLoopsAndGrowingTextsAreStopped)
{
    prog->StepBudget = 20000;
    ExpectLimit(QStringLiteral("迴圈:i=1到2000000000\n 設定:x=i\n"), ProgLimits::StepBudgetMessage(20000), QString());
    EXPECT_LT(ProgValue::ToInt(Var(QStringLiteral("i"))), 20000);
    prog->StepBudget = 0;

    // Doubling: refused before the text that would pass the bound is built.
    ExpectLimit(QStringLiteral("設定:s='ab'\n迴圈:i=1到40\n 設定:s=s+s\n"), ProgLimits::TextTooLongMessage(),
                QStringLiteral("設定:s=s+s"));
    EXPECT_LE(ProgValue::ToText(Var(QStringLiteral("s"))).size(), ProgLimits::MaxTextLength);
    ExpectLimit(QStringLiteral("設定:s='ab'\n迴圈:i=1到40\n 設定:s=取字(s+s,1,100000000)\n"),
                ProgLimits::TextTooLongMessage(), QStringLiteral("設定:s=取字"));
    EXPECT_LE(ProgValue::ToText(Var(QStringLiteral("s"))).size(), ProgLimits::MaxTextLength);
    // Growing through a replacement or a template.
    ExpectLimit(QStringLiteral("設定:s='aaaaaaaa'\n迴圈:i=1到12\n 設定:s=取代(s,'a','aaaaaaaa')\n"),
                ProgLimits::TextTooLongMessage(), QStringLiteral("設定:s=取代"));
    ExpectLimit(QStringLiteral("設定:s='aaaaaaaa'\n迴圈:i=1到30\n 設定:s='#{s}##{s}#'\n"),
                ProgLimits::TextTooLongMessage(), QStringLiteral("設定:s="));
}

// The item that would pass the step budget is refused before it runs, in a
// row of items, in a loop's pass and in the assignment a loop repeats.
TEST_F(HostileScriptsTest, TheItemPastTheBudgetDoesNotRun)
{
    struct TCase
    {
        const char *Name, *Program;
        qint64 Budget;
        const char *Line, *Var, *Value;
    };
    // A loop takes one step for itself, then two a pass: its pass and the
    // assignment.
    const TCase cases[] = {
        {"items in a row", "設定:a=1\n設定:b=2\n設定:c=3\n設定:d=4\n", 3, "設定:d=4", "c", "3"},
        {"a loop's assignment", "迴圈:i=1到10\n 設定:x=i\n", 6, "設定:x=i", "x", "2"},
        {"a loop's pass", "迴圈:j=1到10\n 設定:y=j\n", 5, "迴圈:j=1到10", "y", "2"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        prog->StepBudget = c.Budget;
        Run(QString::fromUtf8(c.Program));
        EXPECT_EQ(prog->ProgError.ID, 12);
        EXPECT_EQ(prog->ProgError.ProgPart, ProgLimits::StepBudgetMessage(c.Budget));
        EXPECT_EQ(prog->ProgError.ProgText, QString::fromUtf8(c.Line));
        EXPECT_EQ(ProgValue::ToText(Var(QString::fromUtf8(c.Var))), QString::fromUtf8(c.Value));
    }
    EXPECT_FALSE(HasVar(QStringLiteral("d")));
    prog->StepBudget = 0;
}

// The platform's turn comes during a long run, and Stop given there ends
// the run with its page and message.
TEST_F(HostileScriptsTest, StopWorksWhileTheProgramRuns)
{
    struct TStopper : TRecordingPlatform
    {
        TVojProg *Prog = nullptr;
        void ProcessEvents() override
        {
            if (++Pumps == 3)
                Prog->RequestStop();
        }
    } stopper;
    stopper.Prog = prog.get();
    TProgPlatform::Set(&stopper);
    prog->YieldIntervalMs = 0;
    Run(QStringLiteral("迴圈:i=1到2000000000\n 設定:x=i\n"));
    TProgPlatform::Set(&platform);
    EXPECT_EQ(stopper.Pumps, 3);
    EXPECT_EQ(prog->ProgError.ID, 12);
    EXPECT_EQ(prog->ProgError.ProgPart, ProgLimits::StoppedMessage());
    EXPECT_LT(ProgValue::ToInt(Var(QStringLiteral("i"))), 1000);
    EXPECT_EQ(endEvents, 1);
    // The next run starts without the request.
    Run(QStringLiteral("迴圈:i=1到500\n"));
    EXPECT_EQ(prog->ProgError.ID, 0);
}

// A program file started with "執行" runs on its caller's step budget and
// stop: a loop that starts it again and again ends when the budget of the
// whole run is spent, or at the one stop, which the called program takes.
TEST_F(HostileScriptsTest, ProgramFilesStartedByARunShareItsBudgetAndStop)
{
    const QString dir = TempDir();
    {
        QFile f(dir + QStringLiteral("loop.prg"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("迴圈:i=1到50\n 設定:x=i\n").toUtf8()); // about 100 items a run
    }
    struct TStopAtPoll : TRecordingPlatform
    {
        int Polls = 0;
        int StopAt = 0;
        bool TakeStopRequest() override { return ++Polls == StopAt; }
    } stopper;
    TProgPlatform::Set(&stopper);
    prog->YieldIntervalMs = 0;
    const struct
    {
        const char *Name;
        qint64 Budget;
        int StopAt;
        QString Message;
        int MaxPasses; // of the caller's loop
    } cases[] = {
        {"the budget", 2000, 0, ProgLimits::StepBudgetMessage(2000), 21},
        // Looks come every 64 items: the third is inside the second run.
        {"a stop taken by the called program", 20000, 3, ProgLimits::StoppedMessage(), 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        stopper.Polls = 0;
        stopper.StopAt = c.StopAt;
        prog->StepBudget = c.Budget;
        prog->LoadFromText(QStringLiteral("迴圈:k=1到100000\n 執行:loop.prg\n"));
        prog->PathFile = dir + QStringLiteral("main.prg");
        prog->ProgRun(QString(), true);
        EXPECT_EQ(prog->ProgError.ID, 12) << prog->ProgError.Report().toStdString();
        EXPECT_EQ(prog->ProgError.ProgPart, c.Message);
        EXPECT_LE(ProgValue::ToInt(Var(QStringLiteral("k"))), c.MaxPasses);
    }
    TProgPlatform::Set(&platform);
    prog->StepBudget = 0;
    // The next run has its budget and no stop.
    prog->LoadFromText(QStringLiteral("迴圈:k=1到30\n 執行:loop.prg\n"));
    prog->ProgRun(QString(), true);
    EXPECT_EQ(prog->ProgError.ID, 0) << prog->ProgError.Report().toStdString();
    EXPECT_EQ(ProgValue::ToInt(Var(QStringLiteral("k"))), 30);
}

// A program can move the variable that names its picture folder, but not
// the folder the file commands are confined to.
TEST_F(HostileScriptsTest, AMovedPictureFolderWritesAndDeletesNothingOutside)
{
    const QString root = TempDir();
    const QString progFolder = root + QStringLiteral("prog/");
    QDir().mkpath(progFolder + QStringLiteral("demo.img"));
    const QString victim = root + QStringLiteral("victim.txt");
    {
        QFile f(victim);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    prog->LoadFromText(QStringLiteral("設定:z=0\n"));
    prog->PathFile = progFolder + QStringLiteral("demo.prg");
    prog->SetPathVar();
    const QString pictures = Term::ProgDefVar.value(1), folder = Term::ProgDefVar.value(0);
    prog->LoadFromText(QStringLiteral("設定:%1=%2+'../'\n存檔:變數='owned',%1+'victim.txt'\n"
                                      "存檔:變數='new',%1+'new.txt'\n檔案:刪除=%1\n")
                           .arg(pictures, folder));
    prog->ProgRun(QString(), true);
    EXPECT_EQ(prog->ProgError.ID, 0) << prog->ProgError.Report().toStdString();
    QFile f(victim);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("kept"));
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("new.txt")));
    EXPECT_TRUE(prog->ProgError.ProgWarning.contains(Translate(QStringLiteral("DBSaveError"))));
    // Its real picture folder is still open to it.
    Run(QStringLiteral("存檔:變數='mine',程式目錄+'demo.img/mine.txt'\n"));
    EXPECT_TRUE(QFile::exists(progFolder + QStringLiteral("demo.img/mine.txt")));
}

// Another process swaps a checked folder for a link to a folder outside
// between the check and the open (the hook stands where a race would): the
// file opened is still the one checked, or none, and nothing outside is
// read, written, run or deleted.
TEST_F(HostileScriptsTest, AFolderSwappedForALinkAfterTheCheckLeadsNowhere)
{
    const auto write = [](const QString &Path, const QByteArray &Bytes) {
        QFile f(Path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bytes);
    };
    const auto canonicalTemp = [this] { return QFileInfo(TempDir()).canonicalFilePath() + u'/'; };
    const struct
    {
        const char *Name;
        QString Swapped; // below the program's folder
        QString Program;
        QString Outside; // a file outside that must stay as it was, or not come
        QByteArray Kept; // its bytes ("" for a file that must not come)
    } cases[] = {
        {"a text written", QStringLiteral("data"), QStringLiteral("存檔:變數='owned','data/new.txt'\n"),
         QStringLiteral("new.txt"), QByteArray()},
        {"a text written over", QStringLiteral("data"), QStringLiteral("存檔:變數='owned','data/a.txt'\n"),
         QStringLiteral("a.txt"), QByteArray("OUTSIDE")},
        {"a text read", QStringLiteral("data"), QStringLiteral("文檔:data/a.txt\n"), QStringLiteral("a.txt"),
         QByteArray("OUTSIDE")},
        {"a file in Base64", QStringLiteral("data"), QStringLiteral("設定:b=Base64('data/a.txt')\n#{b}#\n"),
         QStringLiteral("a.txt"), QByteArray("OUTSIDE")},
        {"a program file run", QStringLiteral("data"), QStringLiteral("執行:data/a.prg\n"), QStringLiteral("a.prg"),
         QByteArray("標題:O\nOUTSIDE\n")},
        {"a picture saved", QStringLiteral("data"), QStringLiteral("畫板:大小=20,20\n畫板:存檔='data/p.png'\n"),
         QStringLiteral("p.png"), QByteArray()},
        {"pictures deleted", QStringLiteral("demo.img/sub"), QStringLiteral("檔案:刪除='demo.img/sub'\n"),
         QStringLiteral("a.txt"), QByteArray("OUTSIDE")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const QString root = canonicalTemp();
        const QString progFolder = root + QStringLiteral("prog/"), outside = root + QStringLiteral("outside/");
        const QString swapped = progFolder + c.Swapped;
        QDir().mkpath(swapped);
        QDir().mkpath(outside);
        // The same names inside, so that the check passes.
        write(swapped + QStringLiteral("/a.txt"), "inside");
        write(swapped + QStringLiteral("/a.prg"), "標題:I\ninside\n");
        if (!c.Kept.isEmpty())
            write(outside + c.Outside, c.Kept);
        int swaps = 0;
        ProgFiles::BeforeOpen = [&](const QString &Path) {
            if (swaps == 0 && Path.startsWith(swapped)) {
                ++swaps;
                EXPECT_TRUE(QDir().rename(swapped, swapped + QStringLiteral(".old")));
                EXPECT_TRUE(QFile::link(outside, swapped));
            }
        };
        prog->LoadFromText(c.Program);
        prog->PathFile = progFolder + QStringLiteral("demo.prg");
        prog->ProgRun(QString(), true);
        ProgFiles::BeforeOpen = nullptr;
        EXPECT_EQ(swaps, 1);
        EXPECT_FALSE(prog->DocResult.contains(QStringLiteral("OUTSIDE"))) << prog->DocResult.toStdString();
        EXPECT_FALSE(prog->DocResult.contains(QStringLiteral("T1VUU0lER"))) << prog->DocResult.toStdString();
        QFile kept(outside + c.Outside);
        if (c.Kept.isEmpty()) {
            EXPECT_FALSE(kept.exists());
        } else {
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), c.Kept);
        }
        QFile::remove(swapped);
    }
    // Without a swap the same commands work.
    const QString root = canonicalTemp();
    QDir().mkpath(root + QStringLiteral("prog/data"));
    QDir().mkpath(root + QStringLiteral("prog/demo.img/sub"));
    write(root + QStringLiteral("prog/data/a.prg"), "標題:O\nran\n");
    write(root + QStringLiteral("prog/demo.img/sub/old.png"), "x");
    prog->LoadFromText(QStringLiteral("存檔:變數='mine','data/new.txt'\n文檔:data/new.txt\n"
                                      "設定:b=Base64('data/new.txt')\n執行:data/a.prg\n"
                                      "檔案:刪除='demo.img/sub'\n畫板:大小=20,20\n畫板:存檔='data/p.png'\n"));
    prog->PathFile = root + QStringLiteral("prog/demo.prg");
    prog->ProgRun(QString(), true);
    EXPECT_EQ(prog->ProgError.ID, 0) << prog->ProgError.Report().toStdString();
    EXPECT_EQ(prog->DocResult, QStringLiteral("mine\nran"));
    EXPECT_FALSE(ProgValue::ToText(Var(QStringLiteral("b"))).isEmpty());
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("prog/demo.img/sub/old.png")));
    EXPECT_FALSE(QImage(root + QStringLiteral("prog/data/p.png")).isNull());
}

TEST_F(HostileScriptsTest, ProgramFilesInUtf8AreReadAndOthersRefused)
{
    const QString dir = TempDir();
    const QByteArray text = QStringLiteral("設定:名字='甲子'\n標題:x\n#{名字}#\n").toUtf8();
    const struct
    {
        const char *Name;
        QByteArray Bytes;
    } readable[] = {
        {"text form in UTF-8", text},
        {"text form in UTF-8 with its mark", QByteArray("\xEF\xBB\xBF") + text},
        {"XML in UTF-8 naming another encoding",
         [&] {
             prog->LoadFromText(QString::fromUtf8(text));
             const QString saved = dir + QStringLiteral("utf16.prg");
             EXPECT_TRUE(prog->SaveToFile(saved, false));
             QFile in(saved);
             EXPECT_TRUE(in.open(QIODevice::ReadOnly));
             const QByteArray utf16 = in.readAll().mid(2);
             QString xml = QString::fromUtf16(reinterpret_cast<const char16_t *>(utf16.constData()), utf16.size() / 2);
             xml.replace(QStringLiteral("<?xml version=\"1.0\"?>"),
                         QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>"));
             EXPECT_TRUE(xml.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>")));
             return xml.toUtf8();
         }()},
    };
    for (const auto &c : readable) {
        SCOPED_TRACE(c.Name);
        const QString file = dir + QStringLiteral("p.prg");
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.Bytes);
        f.close();
        ASSERT_TRUE(prog->LoadFromFile(file, true));
        prog->ProgRun(QString(), true);
        EXPECT_EQ(prog->ProgError.ID, 0);
        EXPECT_EQ(prog->DocResult, QStringLiteral("甲子"));
    }
    // Bytes that are no UTF-8 (Big5 here) are refused with a message.
    const QString file = dir + QStringLiteral("big5.prg");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\xB3\x5D\xA9\x77:x=1\n");
    f.close();
    try {
        prog->LoadFromFile(file, true);
        ADD_FAILURE() << "loaded";
    } catch (const EVojXMLError &e) {
        EXPECT_TRUE(QString::fromStdString(e.what()).contains(file));
    }
}

} // namespace
