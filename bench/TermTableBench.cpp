// Parsing the whole built-in term text, as every start does.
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

BENCHMARK_MAIN();
