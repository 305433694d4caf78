// The script interpreter: a loop of simple assignments, and the largest
// delivered example program on one chart, page written.
#include "core/soft/VojSoft.h"
#include "script/interpreter/VojProg.h"
#include "support/ChartModules.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <memory>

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
    State.counters["ns_per_statement"] =
        benchmark::Counter(double(Statements), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SetStatementLoop)->Unit(benchmark::kMillisecond);

// The largest program file of the delivered "prog" folder.
QString LargestExample()
{
    QString best;
    qint64 size = -1;
    const QString root = QStringLiteral(VOJ_SOURCE_DIR "/data/prog");
    for (const QString &sub : QDir(root).entryList({QStringLiteral("*")}, QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QString &lang : QDir(root + u'/' + sub).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            for (const QFileInfo &f : QDir(root + u'/' + sub + u'/' + lang).entryInfoList({QStringLiteral("*.prg")}))
                if (f.size() > size) {
                    size = f.size();
                    best = f.absoluteFilePath();
                }
    return best;
}

void BM_ExampleProgram(benchmark::State &State)
{
    TVojProg prog(Env().soft.get());
    const QString file = LargestExample();
    if (file.isEmpty() || !prog.LoadFromFile(file, true)) {
        State.SkipWithError("no example program");
        return;
    }
    const QString page = QDir::tempPath() + QStringLiteral("/voj-prog-bench.htm");
    for (auto _ : State)
        prog.ProgRun(page, true);
    State.SetLabel(QFileInfo(file).fileName().toStdString());
    QFile::remove(page);
}
BENCHMARK(BM_ExampleProgram)->Unit(benchmark::kMicrosecond);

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
