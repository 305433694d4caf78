// The four-pillars date search: every moment of 1900-2100 with the pillars
// of 4 February 1984, 23:30 (zone time, the default zone), as the birth-data
// dialog runs it.
#include "screens/personal/VojFGToDate.h"

#include "calendar/date/VojDate.h"
#include "calendar/zone/VojTimeZone.h"

#include <benchmark/benchmark.h>

namespace {

void BM_FGSearch1900To2100(benchmark::State &state)
{
    if (!DefaultTimeZone)
        DefaultTimeZone = std::make_unique<TVojTimeZone>();
    TVojDate birth(false);
    birth.SetVojDate(1, 1984, 2, 4, 23, 30, 0, 0);
    const std::array<int, 4> target = {birth.P4[PillarYear].FG(), birth.P4[PillarMonth].FG(), birth.P4[PillarDay].FG(),
                                       birth.P4[PillarHour].FG()};
    int found = 0;
    for (auto _ : state) {
        TFGToDateSearch search(birth, target);
        found = search.Run(1900, 2100);
        benchmark::DoNotOptimize(found);
    }
    state.counters["matches"] = found;
}

} // namespace

BENCHMARK(BM_FGSearch1900To2100)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
