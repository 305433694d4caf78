// Speed of one eclipse search over a lunation (table, global circumstances,
// lunar eclipse) and of one local-circumstance computation.
#include "calendar/astro/AstroTime.h"
#include "calendar/astro/QuickEclipse.h"
#include "calendar/astro/TrsGS.h"
#include "calendar/astro/TrsPL.h"
#include "calendar/astro/TysPL.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double kDeg = kPi / 180;

// A different lunation each time, so the table is rebuilt as in a scan.
void EclipseSearchOverLunation(benchmark::State &state)
{
    TrsGS gs;
    TysPL ys;
    int k = 0;
    for (auto _ : state) {
        const double d = (k++ % 2400 - 1200) * 29.5306 + 7;
        gs.init(d, 7);
        benchmark::DoNotOptimize(gs.feature(d).jd);
        ys.lecMax(d + 14.77);
        benchmark::DoNotOptimize(ys.lT[1]);
    }
}
BENCHMARK(EclipseSearchOverLunation)->Unit(benchmark::kMicrosecond);

void QuickEclipseTest(benchmark::State &state)
{
    int k = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(quickEclipse((k++ % 2400 - 1200) * 29.5306 + 7).lx);
}
BENCHMARK(QuickEclipseTest);

// 2024-04-08 at Dallas; the table stays (same lunation), as for a place list.
void LocalCircumstances(benchmark::State &state)
{
    TrsGS gs;
    TrsPL pl(gs);
    for (auto _ : state) {
        pl.secMax(2460409.26 - kJ2000, -96.8 * kDeg, 32.78 * kDeg, 0);
        benchmark::DoNotOptimize(pl.sT[1]);
    }
}
BENCHMARK(LocalCircumstances)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
