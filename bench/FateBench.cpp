// The natal engine's whole chart (pillars, weight, luck, counts, strength,
// pattern, roles, spirits, obstacles, and the star chart) for one person: with the
// birth moving an hour between charts, as in an hour-by-hour date search,
// or a day and an hour; for an unchanged birth; under the other strength
// methods; and the bare date recomputation with the same steps.
#include "engines/fate/VojFate.h"

#include "calendar/date/VojDate.h"
#include "calendar/zone/VojTimeZone.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double Hour = 1 / 24.0;

void Charts(benchmark::State &state, int strengthMode, double stepDays)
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
        if (stepDays > 0)
            birth.SetInputDateTime(start + step * stepDays);
        fate.AccFate();
        benchmark::DoNotOptimize(fate.SUS[0]);
        step = (step + 1) % 20000;
    }
}

void BM_AccFateHourly(benchmark::State &state)
{
    Charts(state, 1, Hour);
}
void BM_AccFateDaily(benchmark::State &state)
{
    Charts(state, 1, 1 + Hour);
}
void BM_AccFateSameBirth(benchmark::State &state)
{
    Charts(state, 1, 0);
}
void BM_AccFateOldMethodHourly(benchmark::State &state)
{
    Charts(state, 0, Hour);
}
void BM_AccFateScoredHourly(benchmark::State &state)
{
    Charts(state, 3, Hour);
}

void Recompute(benchmark::State &state, double stepDays)
{
    if (!DefaultTimeZone)
        DefaultTimeZone = std::make_unique<TVojTimeZone>();
    TVojDate date(false);
    date.SetVojDate(1, 1980, 1, 1, 0, 30, 0, 0);
    const double start = date.InputDateTime();
    int step = 0;
    for (auto _ : state) {
        date.SetInputDateTime(start + step * stepDays);
        benchmark::DoNotOptimize(date.P4[PillarHour].FG());
        step = (step + 1) % 20000;
    }
}

void BM_DateRecomputeHourly(benchmark::State &state)
{
    Recompute(state, Hour);
}
void BM_DateRecomputeDaily(benchmark::State &state)
{
    Recompute(state, 1 + Hour);
}

} // namespace

BENCHMARK(BM_AccFateHourly)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_AccFateDaily)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_AccFateSameBirth)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_AccFateOldMethodHourly)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_AccFateScoredHourly)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DateRecomputeHourly)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DateRecomputeDaily)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
