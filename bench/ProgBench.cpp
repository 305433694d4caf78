// The script interpreter: a loop of simple assignments, the delivered
// example programs, a record query's engine steps, and one loop beside
// Python 3 and Lua 5.4, also through the script runner as a whole process.
#include "core/soft/VojSoft.h"
#include "foundation/platform/VojFolders.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgValue.h"
#include "support/ChartModules.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr int Statements = 100000;

struct TBenchEnv
{
    TBenchEnv()
    {
        soft = std::make_unique<TVojSoft>(1, false);
        soft->MyData().FateDate().SetVojDate(1, 1984, 2, 4, 23, 30, 0, 0);
        soft->AccFate();
    }
    TempHome home;
    TChartModules modules;
    std::unique_ptr<TVojSoft> soft;
};

TBenchEnv &Env()
{
    static TBenchEnv env;
    return env;
}

// The time per item is the time of one "設定:x=x+1" with its share of the
// loop that repeats it.
void BM_SetStatementLoop(benchmark::State &State)
{
    TVojProg prog(Env().soft.get());
    prog.LoadFromText(QStringLiteral("設定:x=0\n迴圈:i=1到%1\n 設定:x=x+1\n").arg(Statements));
    for (auto _ : State) {
        prog.ProgRun(QString(), true);
        benchmark::DoNotOptimize(prog.Vars().value(QStringLiteral("x")));
    }
    State.SetItemsProcessed(State.iterations() * Statements);
    State.counters["ns_per_statement"] = benchmark::Counter(
        double(Statements), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SetStatementLoop)->Unit(benchmark::kMillisecond);

// The three delivered example programs on one chart, page written.
void BM_ExampleProgram(benchmark::State &State, const char *Name)
{
    TVojProg prog(Env().soft.get());
    const QString file = QStringLiteral(VOJ_SOURCE_DIR "/data/prog/tw/") + QString::fromUtf8(Name) +
                         QStringLiteral(".prg");
    if (!prog.LoadFromFile(file, true)) {
        State.SkipWithError("no example program");
        return;
    }
    const QString page = QDir::tempPath() + QStringLiteral("/voj-prog-bench.htm");
    for (auto _ : State)
        prog.ProgRun(page, true);
    QFile::remove(page);
}
BENCHMARK_CAPTURE(BM_ExampleProgram, bazi, "a01/八字基礎")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ExampleProgram, ziwei, "a07/紫微入門")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ExampleProgram, name_five, "a17/姓名數字五行")->Unit(benchmark::kMicrosecond);

// A script query whose engine makes a million rows and gives none: the
// time of the engine's steps with the progress handler's looks at the
// bounds and the clock among them.
void BM_RecordQueryScan(benchmark::State &State)
{
    Env(); // the temporary home and the modules first
    static TVojSoft records(1, true);
    TVojProg prog(&records);
    prog.LoadFromText(QStringLiteral("檔案:生日=SQL,'WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM n "
                                     "WHERE x < 1000000) SELECT * FROM Bir WHERE iKey = -(SELECT COUNT(*) FROM n)'\n"));
    for (auto _ : State) {
        prog.ProgRun(QString(), true);
        if (prog.ProgError.ID != 0) {
            State.SkipWithError("the query failed");
            return;
        }
    }
    State.SetItemsProcessed(State.iterations() * 1000000);
}
BENCHMARK(BM_RecordQueryScan)->Unit(benchmark::kMillisecond);

// The same million-pass loop of sums and text work (bench/data/prog_loop.*)
// in this interpreter, in Python 3 and in Lua 5.4, side by side. Each is
// timed in CPU seconds (the interpreter's thread, the child process's user
// and system time), so a busy machine changes the three alike.
const QString LoopData = QStringLiteral(VOJ_SOURCE_DIR "/bench/data/");

double ThreadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void BM_LoopInterpreter(benchmark::State &State)
{
    QFile file(LoopData + QStringLiteral("prog_loop.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        State.SkipWithError("no loop program");
        return;
    }
    TVojProg prog(Env().soft.get());
    prog.LoadFromText(QString::fromUtf8(file.readAll()));
    for (auto _ : State) {
        const double start = ThreadSeconds();
        prog.ProgRun(QString(), true);
        State.SetIterationTime(ThreadSeconds() - start);
    }
    const QString result = ProgValue::ToText(prog.Vars().value(QStringLiteral("sum"))) + u' ' +
                           ProgValue::ToText(prog.Vars().value(QStringLiteral("word")));
    if (prog.ProgError.ID != 0 || result != QStringLiteral("7999994 甲甲甲甲甲"))
        State.SkipWithError(("wrong result: " + result + u' ' + prog.ProgError.Report()).toStdString().c_str());
}
BENCHMARK(BM_LoopInterpreter)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// One run of a child process (Argv[0] found on the search path, its home
// Home when not empty): its CPU time (user and system) and what it printed,
// or -1 when it did not run or failed.
double ChildSeconds(const QList<QByteArray> &Argv, const QByteArray &Home, QByteArray &Printed)
{
    std::vector<char *> argv;
    for (const QByteArray &a : Argv)
        argv.push_back(const_cast<char *>(a.constData()));
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        close(out[0]);
        if (!Home.isEmpty()) {
            setenv("HOME", Home.constData(), 1);
            setenv(VojHomeEnv, Home.constData(), 1);
        }
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    Printed.clear();
    char buf[256];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;)
        Printed.append(buf, n);
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

const QByteArray LoopResult("7999994 甲甲甲甲甲");

// Whether Program is found on the search path.
bool OnPath(const char *Program)
{
    const QByteArray path = qgetenv("PATH");
    for (const QByteArray &folder : path.split(':'))
        if (!folder.isEmpty() && access((folder + '/' + Program).constData(), X_OK) == 0)
            return true;
    return false;
}

// The interpreter itself behind the name on the search path: a version
// manager's "python3" there is a shell script that starts it, whose own
// start-up is no part of Python's time.
QByteArray PythonItself()
{
    QByteArray printed;
    ChildSeconds({"python3", "-c", "import sys; sys.stdout.write(sys.executable)"}, QByteArray(), printed);
    return printed.isEmpty() ? QByteArray("python3") : printed;
}

void BM_LoopChild(benchmark::State &State, const char *Program, const char *Script)
{
    // Lua is installed for this comparison only; without it the row says so.
    if (!OnPath(Program)) {
        State.SkipWithError(
            (std::string(Program) + " is not installed (apt-get install " + Program + "); its row is left out")
                .c_str());
        return;
    }
    const QByteArray program = QByteArray(Program) == "python3" ? PythonItself() : QByteArray(Program);
    const QList<QByteArray> argv{program, (LoopData + QString::fromUtf8(Script)).toLocal8Bit()};
    QByteArray printed;
    for (auto _ : State) {
        const double seconds = ChildSeconds(argv, QByteArray(), printed);
        if (seconds < 0 || printed.trimmed() != LoopResult) {
            State.SkipWithError((std::string(Program) + " did not run the loop").c_str());
            return;
        }
        State.SetIterationTime(seconds);
    }
}
BENCHMARK_CAPTURE(BM_LoopChild, python3, "python3", "prog_loop.py")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_LoopChild, lua54, "lua5.4", "prog_loop.lua")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The script runner as a whole process (start-up, the program, exit) in a
// home of its own: on a program of one item, which is its start-up and
// exit alone, and on the loop above; its result is read on the page.
void BM_Runner(benchmark::State &State, bool Loop)
{
    const QTemporaryDir home;
    QString text = QStringLiteral("設定:sum=1\n設定:word=''\n");
    if (Loop) {
        QFile file(LoopData + QStringLiteral("prog_loop.txt"));
        if (!file.open(QIODevice::ReadOnly)) {
            State.SkipWithError("no loop program");
            return;
        }
        text = QString::fromUtf8(file.readAll()).trimmed() + QStringLiteral("\n");
    }
    const QString program = QDir(home.path()).filePath(QStringLiteral("bench.prg"));
    const QString page = QDir(home.path()).filePath(QStringLiteral("bench.htm"));
    QFile file(program);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write((text + QStringLiteral("標題:result\n#{sum}# #{word}#\n")).toUtf8()) < 0) {
        State.SkipWithError("the program could not be written");
        return;
    }
    file.close();
    const QList<QByteArray> argv{VOJ_PROG_RUNNER, program.toLocal8Bit(), "-o", page.toLocal8Bit()};
    QByteArray printed;
    for (auto _ : State) {
        const double seconds = ChildSeconds(argv, home.path().toLocal8Bit(), printed);
        QFile result(page);
        if (seconds < 0 || !result.open(QIODevice::ReadOnly) || (Loop && !result.readAll().contains(LoopResult))) {
            State.SkipWithError("the runner did not run the program");
            return;
        }
        State.SetIterationTime(seconds);
    }
}
BENCHMARK_CAPTURE(BM_Runner, one_item, false)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_Runner, loop, true)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
