// Speed of the astronomical engine's solvers and of one full Sun-Moon position.
#include "calendar/astro/AstroTime.h"
#include "calendar/astro/Tmsc.h"
#include "calendar/astro/XL.h"

#include <benchmark/benchmark.h>

namespace {

void SolarTermInstant(benchmark::State &state)
{
    int k = 0;
    for (auto _ : state) {
        // Walk through terms and years so that no result repeats.
        benchmark::DoNotOptimize(XL::S_aLon_t(2 * kPi * (k % 400 - 200) + (k % 24) * kPi / 12));
        ++k;
    }
}
BENCHMARK(SolarTermInstant);

void SolarTermInstantFast(benchmark::State &state)
{
    int k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(XL::S_aLon_t2(2 * kPi * (k % 400 - 200) + (k % 24) * kPi / 12));
        ++k;
    }
}
BENCHMARK(SolarTermInstantFast);

void NewMoonInstant(benchmark::State &state)
{
    int k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(XL::MS_aLon_t(2 * kPi * (k % 5000 - 2500)));
        ++k;
    }
}
BENCHMARK(NewMoonInstant);

void NewMoonInstantFast(benchmark::State &state)
{
    int k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(XL::MS_aLon_t2(2 * kPi * (k % 5000 - 2500)));
        ++k;
    }
}
BENCHMARK(NewMoonInstantFast);

void TmscCalc(benchmark::State &state)
{
    Tmsc m;
    double T = 0;
    for (auto _ : state) {
        m.calc(T, 2.1, 0.44, 0.05);
        benchmark::DoNotOptimize(m.sc);
        T += 0.731;
    }
}
BENCHMARK(TmscCalc);

} // namespace

BENCHMARK_MAIN();
