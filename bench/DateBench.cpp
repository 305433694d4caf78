// The date object's full recomputation, hour after hour through a year, in
// zone time and in true solar time, without the ephemeris.
#include "calendar/date/VojDate.h"
#include "calendar/zone/VojTimeZone.h"

#include <benchmark/benchmark.h>

namespace {

void RecomputeHourly(benchmark::State &state, TUseDateType type)
{
    if (!DefaultTimeZone)
        DefaultTimeZone = std::make_unique<TVojTimeZone>();
    TVojDate date(false);
    date.SetUseDateType(type);
    const double start = EncodeDayNumber(2024, 1, 1);
    int hour = 0;
    for (auto _ : state) {
        date.SetInputDateTime(start + hour / 24.0);
        benchmark::DoNotOptimize(date.P4[PillarHour].FG());
        hour = (hour + 1) % (366 * 24);
    }
}

void BM_AccDateZoneTime(benchmark::State &state)
{
    RecomputeHourly(state, TUseDateType::Input);
}
void BM_AccDateTrueSolarTime(benchmark::State &state)
{
    RecomputeHourly(state, TUseDateType::TrueSun);
}

} // namespace

BENCHMARK(BM_AccDateZoneTime)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_AccDateTrueSolarTime)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
