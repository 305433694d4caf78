// The delivered example programs, run through the command-line runner on
// three fixed births; each page must equal its committed expected page.
#include "RunnerProcess.h"
#include "script/interpreter/VojProg.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Birth
{
    const char *Moment;
    const char *Sex;
};

const Birth Births[] = {{"1984-02-04 23:30", "1"}, {"1990-06-15 10:30", "0"}, {"2001-12-31 00:05", "1"}};

const char *Programs[] = {"a01/八字基礎", "a07/紫微入門", "a17/姓名數字五行"};

TEST(ExampleProgramsTest, PagesMatchTheExpectedPages)
{
    QTemporaryDir home, out;
    ASSERT_TRUE(home.isValid() && out.isValid());
    for (const char *name : Programs) {
        const QString program = testenv::SourceDir() + QStringLiteral("/data/prog/tw/") + QString::fromUtf8(name) +
                                QStringLiteral(".prg");
        const QString expectedPath = testenv::SourceDir() + QStringLiteral("/tests/script/interpreter/expected/") +
                                     QFileInfo(program).completeBaseName() + QStringLiteral(".htm");
        const QByteArray expected = ReadAll(expectedPath);
        ASSERT_FALSE(expected.isEmpty()) << qPrintable(expectedPath);
        for (const Birth &b : Births) {
            const QString page = out.path() + QStringLiteral("/page.htm");
            QFile::remove(page);
            const RunResult r =
                RunRunner({program, QStringLiteral("-o"), page, QStringLiteral("--birth"), QString::fromUtf8(b.Moment),
                           QStringLiteral("--sex"), QString::fromUtf8(b.Sex)},
                          home.path());
            EXPECT_EQ(r.ExitCode, 0) << name << ' ' << b.Moment << '\n' << qPrintable(r.Out + r.Err);
            EXPECT_TRUE(r.Out.startsWith(page)) << qPrintable(r.Out);
            const QByteArray got = ReadAll(page);
            EXPECT_TRUE(got.startsWith("\xEF\xBB\xBF"));
            EXPECT_FALSE(got.contains('\r'));
            EXPECT_EQ(got, expected) << name << ' ' << b.Moment;
        }
    }
}

// Every delivered program of every language folder runs through the runner
// to its page with no error line: the runner reads each in the language of
// its folder, as the program does.
TEST(ExampleProgramsTest, EveryDeliveredProgramRunsInItsLanguage)
{
    QTemporaryDir home, out;
    ASSERT_TRUE(home.isValid() && out.isValid());
    const QString root = testenv::SourceDir() + QStringLiteral("/data/prog/");
    QStringList programs;
    for (QDirIterator it(root, {QStringLiteral("*.prg")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        programs << it.next();
    programs.sort();
    ASSERT_GE(programs.size(), 14);
    for (const QString &program : programs) {
        SCOPED_TRACE(program.mid(root.size()).toStdString());
        const QString page = out.path() + QStringLiteral("/page.htm");
        const RunResult r =
            RunRunner({program, QStringLiteral("-o"), page, QStringLiteral("--birth"),
                       QStringLiteral("1924-03-10 08:08"), QStringLiteral("--sex"), QStringLiteral("1")},
                      home.path());
        EXPECT_EQ(r.ExitCode, 0) << qPrintable(r.Out + r.Err);
        // The page path alone: no error record, no message of the program.
        EXPECT_EQ(r.Out, page + u'\n');
        EXPECT_FALSE(r.Err.contains(QStringLiteral("錯誤"))) << qPrintable(r.Err);
        EXPECT_GT(ReadAll(page).size(), 200);
    }
}

// A program outside a language folder is read as traditional Chinese unless
// --lang names its language; an unknown language is refused.
TEST(ExampleProgramsTest, TheRunnerTakesTheLanguageFromTheFolderOrTheOption)
{
    QTemporaryDir home, dir;
    const QString simplified = testenv::SourceDir() + QStringLiteral("/data/prog/cn/a00/BgTgVal.prg");
    const QString loose = dir.path() + QStringLiteral("/BgTgVal.prg");
    ASSERT_TRUE(QFile::copy(simplified, loose));
    const QString page = dir.path() + QStringLiteral("/page.htm");
    const struct
    {
        QStringList Args;
        int ExitCode;
    } runs[] = {
        {{loose}, 1},
        {{loose, QStringLiteral("--lang"), QStringLiteral("cn")}, 0},
        {{simplified}, 0},
        {{simplified, QStringLiteral("--lang"), QStringLiteral("tw")}, 1},
        {{loose, QStringLiteral("--lang"), QStringLiteral("fr")}, 2},
        {{loose, QStringLiteral("--lang")}, 2},
    };
    for (const auto &run : runs) {
        SCOPED_TRACE(run.Args.join(u' ').toStdString());
        const RunResult r = RunRunner(run.Args + QStringList{QStringLiteral("-o"), page}, home.path());
        EXPECT_EQ(r.ExitCode, run.ExitCode) << qPrintable(r.Out + r.Err);
        EXPECT_EQ(r.Out.contains(QStringLiteral("指令錯誤")), run.ExitCode == 1) << qPrintable(r.Out);
    }
}

TEST(ExampleProgramsTest, TheRunnerReportsErrorsAndBadArguments)
{
    QTemporaryDir home, dir;
    const QString program = dir.path() + QStringLiteral("/bad.prg");
    TVojProg writer(nullptr);
    writer.LoadFromText(QStringLiteral("標題:A\nstart\n如果:(1+2\n"));
    ASSERT_TRUE(writer.SaveToFile(program, false));
    const QString page = dir.path() + QStringLiteral("/bad.htm");
    const RunResult r = RunRunner({program, QStringLiteral("-o"), page}, home.path());
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_TRUE(r.Out.contains(QStringLiteral("括號沒有對稱"))) << qPrintable(r.Out);
    EXPECT_TRUE(r.Out.contains(QStringLiteral("錯誤程式: 如果:(1+2"))) << qPrintable(r.Out);
    EXPECT_EQ(ReadAll(page), QByteArray("\xEF\xBB\xBFstart\n"));

    // A page that cannot be written is told as such, not as a program
    // without items.
    const QString nowhere = dir.path() + QStringLiteral("/missing-folder/bad.htm");
    const RunResult unwritten = RunRunner({program, QStringLiteral("-o"), nowhere}, home.path());
    EXPECT_EQ(unwritten.ExitCode, 1);
    EXPECT_TRUE(unwritten.Err.contains(QStringLiteral("The page %1 could not be written.").arg(nowhere)))
        << qPrintable(unwritten.Err);
    EXPECT_FALSE(unwritten.Err.contains(QStringLiteral("no items"))) << qPrintable(unwritten.Err);

    EXPECT_EQ(RunRunner({dir.path() + QStringLiteral("/missing.prg")}, home.path()).ExitCode, 2);
    EXPECT_EQ(RunRunner({program, QStringLiteral("--birth"), QStringLiteral("yesterday")}, home.path()).ExitCode, 2);
    EXPECT_EQ(RunRunner({QStringLiteral("--sex")}, home.path()).ExitCode, 2);

    // A program file by hand in UTF-8 runs; one without items writes no
    // page and says so; bytes in another encoding are refused.
    const struct
    {
        const char *Name;
        QByteArray Bytes;
        int ExitCode;
    } files[] = {
        {"utf8.prg", QStringLiteral("標題:x\n甲子\n").toUtf8(), 0},
        {"empty.prg", QByteArray("<?xml version=\"1.0\"?>\n<Prog/>\n"), 1},
        {"big5.prg", QByteArray("\xBC\xD0\xC3\x44:x\n"), 2},
    };
    for (const auto &f : files) {
        SCOPED_TRACE(f.Name);
        const QString path = dir.path() + u'/' + QString::fromUtf8(f.Name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(f.Bytes);
        file.close();
        const QString out = dir.path() + QStringLiteral("/out.htm");
        const RunResult run = RunRunner({path, QStringLiteral("-o"), out}, home.path());
        EXPECT_EQ(run.ExitCode, f.ExitCode) << qPrintable(run.Out + run.Err);
        EXPECT_EQ(QFile::exists(out), f.ExitCode == 0);
        if (f.ExitCode == 0) {
            EXPECT_EQ(ReadAll(out), QStringLiteral("\xFEFF甲子\n").toUtf8());
        }
        QFile::remove(out);
    }
}

// What a script reads does not depend on the program that runs it: the
// runner prints a date-time as a date and finds a reign in the era table, as
// the main program does, also in its messages.
TEST(ExampleProgramsTest, TheRunnerPrintsDatesAndFindsEras)
{
    QTemporaryDir home, dir;
    const QString program = dir.path() + QStringLiteral("/dates.prg");
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        QStringLiteral("設定:d=日期(暫存曆,1,2024,3,5,12,30,0,0)\n#{d}#|#{年代(1,1700,0)}#\n訊息:#{d+1}#\n").toUtf8());
    file.close();
    const QString page = dir.path() + QStringLiteral("/dates.htm");
    const RunResult r = RunRunner({program, QStringLiteral("-o"), page}, home.path());
    EXPECT_EQ(r.ExitCode, 0) << qPrintable(r.Out + r.Err);
    EXPECT_EQ(ReadAll(page), QStringLiteral("\uFEFF2024/3/5 12:30:00|清\n").toUtf8());
    EXPECT_TRUE(r.Err.contains(QStringLiteral("2024/3/6 12:30:00"))) << qPrintable(r.Err);
}

} // namespace
