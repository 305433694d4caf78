// The whole built-in term table: parsed from its text, and loaded from its
// constant lines as every start in the built-in script does.
#include "foundation/lang/TermTable.h"

#include <benchmark/benchmark.h>

static void BM_ParseBuiltInTermText(benchmark::State &state)
{
    const QString &text = BuiltInTermText();
    for (auto _ : state) {
        LoadTermTableText(text);
        LoadTermTableText(BuiltInRadicalText());
        benchmark::DoNotOptimize(Term::Stem.constData());
    }
    state.SetBytesProcessed(state.iterations() * text.size() * qsizetype(sizeof(QChar)));
}
BENCHMARK(BM_ParseBuiltInTermText)->Unit(benchmark::kMicrosecond);

// The same table as a start in the built-in script loads it: from its
// constant lines, the words not copied.
static void BM_LoadBuiltInTermTable(benchmark::State &state)
{
    for (auto _ : state) {
        LoadBuiltInTermTable();
        LoadTermTableText(BuiltInRadicalText());
        benchmark::DoNotOptimize(Term::Stem.constData());
    }
}
BENCHMARK(BM_LoadBuiltInTermTable)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
