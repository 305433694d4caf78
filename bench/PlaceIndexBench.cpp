// Lookups in the delivered place index as the place dialog makes them: a
// whole name, and the beginnings of names, one and several letters long.
// A beginning that starts more than a thousand names reads the places the
// index keeps ready for it; the worst cases read the longest key ranges
// without such a list (南, fr: just under a thousand names each).
#include "calendar/zone/VojPlaceIndex.h"

#include <QFileInfo>

#include <benchmark/benchmark.h>

namespace {

const TPlaceIndex &Index()
{
    static const TPlaceIndex index(QStringLiteral(VOJ_SOURCE_DIR "/data/data/Place.db"));
    return index;
}

void Lookup(benchmark::State &state, const char *text)
{
    const QString typed = QString::fromUtf8(text);
    if (!Index().Valid()) {
        state.SkipWithError("no place index");
        return;
    }
    size_t found = 0;
    for (auto _ : state) {
        found = Index().Find(typed).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["places"] = static_cast<double>(found);
    state.counters["index_bytes"] = static_cast<double>(QFileInfo(Index().Path()).size());
}

} // namespace

BENCHMARK_CAPTURE(Lookup, exact_taipei, "台北市")->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Lookup, exact_new_york, "new york")->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Lookup, prefix_s, "s")->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Lookup, prefix_kual, "kual")->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Lookup, prefix_han, "台")->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Lookup, prefix_han_two, "新竹")->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Lookup, prefix_sain, "sain")->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Lookup, prefix_nan, "南")->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Lookup, prefix_fr, "fr")->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Lookup, exact_district, "三灣")->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Lookup, unknown, "xyzzyville")->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
