// The Qi Men engine: the four boards of one moment with their patterns,
// use palaces, tallies and outer ring (the same moment again, and a moment
// two hours on, with the date recomputed); and the 4,380 double hours of a
// year charted one after another, as the date search walks them.
#include "engines/cmdj/VojCMDJ.h"

#include "calendar/date/VojDate.h"
#include "calendar/zone/VojTimeZone.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double DoubleHour = 2 / 24.0;

TVojCMDJ &Engine()
{
    if (!DefaultTimeZone)
        DefaultTimeZone = std::make_unique<TVojTimeZone>();
    static TVojCMDJ engine(nullptr);
    return engine;
}

double Start(TVojCMDJ &e)
{
    TVojDate &date = e.MyCMDJ().CMDJDate();
    date.SetVojDate(1, 2026, 3, 1, 0, 30, 0, 0);
    return date.InputDateTime();
}

void BM_HourChartSameMoment(benchmark::State &state)
{
    TVojCMDJ &e = Engine();
    Start(e);
    for (auto _ : state) {
        e.AccCMDJ();
        benchmark::DoNotOptimize(e.GS[3][0]);
    }
}
BENCHMARK(BM_HourChartSameMoment)->Unit(benchmark::kMicrosecond);

void BM_HourChartNextMoment(benchmark::State &state)
{
    TVojCMDJ &e = Engine();
    const double start = Start(e);
    TVojDate &date = e.MyCMDJ().CMDJDate();
    int step = 0;
    for (auto _ : state) {
        date.SetInputDateTime(start + step * DoubleHour);
        e.AccCMDJ();
        benchmark::DoNotOptimize(e.GS[3][0]);
        step = (step + 1) % 4380;
    }
}
BENCHMARK(BM_HourChartNextMoment)->Unit(benchmark::kMicrosecond);

void BM_YearOfHourCharts(benchmark::State &state)
{
    TVojCMDJ &e = Engine();
    const double start = Start(e);
    TVojDate &date = e.MyCMDJ().CMDJDate();
    for (auto _ : state) {
        int good = 0;
        for (int step = 0; step < 4380; ++step) {
            date.SetInputDateTime(start + step * DoubleHour);
            e.AccCMDJ();
            good += e.GS[3][0];
        }
        benchmark::DoNotOptimize(good);
    }
    state.counters["charts"] = 4380;
}
BENCHMARK(BM_YearOfHourCharts)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
