// The date-selection engine as the auspicious-date search drives it: one day
// computed again (the engine's own rules alone), the next day each time (the
// date's recomputation with its ephemeris part included), and a whole year of
// days one after another with an activity filter, as a search walks them.
// The date's recomputation alone is measured beside them, so the engine's
// share shows.
#include "engines/selday/VojSelday.h"

#include "calendar/date/VojDate.h"
#include "calendar/zone/VojTimeZone.h"

#include <benchmark/benchmark.h>

namespace {

TVojSelday &Engine()
{
    if (!DefaultTimeZone)
        DefaultTimeZone = std::make_unique<TVojTimeZone>();
    static const bool ephemeris = (InitDateModule(), true);
    (void)ephemeris;
    static TVojSelday engine;
    return engine;
}

double Start(TVojSelday &e)
{
    e.SeldayDate->SetVojDate(1, 2026, 1, 1, 12, 0, 0, 0);
    return e.SeldayDate->InputDateTime();
}

void BM_SameDay(benchmark::State &state)
{
    TVojSelday &e = Engine();
    Start(e);
    for (auto _ : state) {
        e.AccSelday();
        benchmark::DoNotOptimize(e.SelUse[2][2]);
    }
}
BENCHMARK(BM_SameDay)->Unit(benchmark::kMicrosecond);

void BM_DateOnlyNextDay(benchmark::State &state)
{
    TVojSelday &e = Engine();
    const double start = Start(e);
    int day = 0;
    for (auto _ : state) {
        e.SeldayDate->SetInputDateTime(start + day);
        benchmark::DoNotOptimize(e.SeldayDate->JHn);
        day = (day + 1) % 3650;
    }
}
BENCHMARK(BM_DateOnlyNextDay)->Unit(benchmark::kMicrosecond);

void BM_NextDay(benchmark::State &state)
{
    TVojSelday &e = Engine();
    const double start = Start(e);
    int day = 0;
    for (auto _ : state) {
        e.SeldayDate->SetInputDateTime(start + day);
        e.AccSelday();
        benchmark::DoNotOptimize(e.SelUse[2][2]);
        day = (day + 1) % 3650;
    }
}
BENCHMARK(BM_NextDay)->Unit(benchmark::kMicrosecond);

void BM_YearSearchForMarriage(benchmark::State &state)
{
    TVojSelday &e = Engine();
    const double start = Start(e);
    for (auto _ : state) {
        int found = 0;
        for (int day = 0; day < 365; ++day) {
            e.SeldayDate->SetInputDateTime(start + day);
            e.AccSelday();
            found += e.HaveUseOr({52, 55}, -1) && !e.HaveSelGodBadOr({59, 60});
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_YearSearchForMarriage)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
