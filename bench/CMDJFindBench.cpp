// The Qi Men date search over one year with the default conditions (the
// hour board, the hours 辰 to 申): twelve or thirteen full board
// computations a day on the search's own engine, on one thread.
#include "screens/divination/VojCMDJFindSearch.h"

#include "calendar/date/VojDate.h"
#include "engines/cmdj/VojCMDJ.h"

#include "BenchModules.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>

namespace {

void BM_QimenSearchOneYearDefaults(benchmark::State &state)
{
    TVojCMDJ source(nullptr);
    source.MyCMDJ().CMDJDate().SetVojDate(1, 2026, 1, 1, 0, 0, 0, 0);
    const double first = std::trunc(source.MyCMDJ().CMDJDate().InputDateTime());
    const TCMDJFindConditions conditions = TCMDJFindConditions::Defaults();
    const std::atomic<bool> stop = false;
    std::size_t hits = 0;
    for (auto _ : state) {
        TCMDJFindSearch search(source);
        hits = 0;
        search.Run(first, first + 364, conditions, stop, [&hits](const TCMDJFindHit &) { ++hits; });
        benchmark::DoNotOptimize(hits);
    }
    if (hits != 365 * 5)
        state.SkipWithError("the defaults did not list five hours a day");
    state.counters["hits"] = double(hits);
}

BENCHMARK(BM_QimenSearchOneYearDefaults)->Unit(benchmark::kMillisecond)->MinTime(5);

} // namespace

int main(int argc, char **argv)
{
    return RunChartBenchmarks(argc, argv);
}
