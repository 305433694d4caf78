// The natal engine's whole four-pillar chart (pillars, weight, luck, counts,
// strength, pattern, roles, spirits, obstacles) for one person, under the
// default options and under the other strength methods, with the birth
// moving by an hour and a day between charts as in a date search; and the
// bare date recomputation for comparison.
#include "engines/fate/VojFate.h"

#include "calendar/date/VojDate.h"
#include "calendar/zone/VojTimeZone.h"

#include <benchmark/benchmark.h>

namespace {

void Charts(benchmark::State &state, int strengthMode, bool moveBirth = true)
{
    if (!DefaultTimeZone)
        DefaultTimeZone = std::make_unique<TVojTimeZone>();
    TVojFate fate(nullptr, nullptr);
    fate.VojFateOp->BgLayoutWonSUSMode = static_cast<TFateByte>(strengthMode);
    fate.MyData->Sex = 1;
    TVojDate &birth = fate.MyData->FateDate();
    birth.SetVojDate(1, 1980, 1, 1, 0, 30, 0, 0);
    const double start = birth.InputDateTime();
    int step = 0;
    for (auto _ : state) {
        if (moveBirth)
            birth.SetInputDateTime(start + step * (1 + 1 / 24.0));
        fate.AccFate();
        benchmark::DoNotOptimize(fate.SUS[0]);
        step = (step + 1) % 20000;
    }
}

void BM_AccFateDefault(benchmark::State &state)
{
    Charts(state, 1);
}
// The chart again for an unchanged record (options changed, chart redrawn).
void BM_AccFateSameBirth(benchmark::State &state)
{
    Charts(state, 1, false);
}
void BM_AccFateOldMethod(benchmark::State &state)
{
    Charts(state, 0);
}
void BM_AccFateScored(benchmark::State &state)
{
    Charts(state, 3);
}

void BM_DateRecompute(benchmark::State &state)
{
    if (!DefaultTimeZone)
        DefaultTimeZone = std::make_unique<TVojTimeZone>();
    TVojDate date(false);
    date.SetVojDate(1, 1980, 1, 1, 0, 30, 0, 0);
    const double start = date.InputDateTime();
    int step = 0;
    for (auto _ : state) {
        date.SetInputDateTime(start + step * (1 + 1 / 24.0));
        benchmark::DoNotOptimize(date.P4[PillarHour].FG());
        step = (step + 1) % 20000;
    }
}

} // namespace

BENCHMARK(BM_AccFateDefault)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_AccFateSameBirth)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_AccFateOldMethod)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_AccFateScored)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DateRecompute)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
