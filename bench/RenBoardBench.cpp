// The gold-formula and six-ren boards: one cast of each computed again on
// the same moment, and the 720 six-ren boards of every day pillar and plate
// turn from entered values, as a screen stepping through casts computes them.
#include "engines/gold/VojGold.h"
#include "engines/sixz/VojSixz.h"

#include "calendar/date/VojDate.h"
#include "calendar/zone/VojTimeZone.h"

#include <benchmark/benchmark.h>

namespace {

void EnsureZone()
{
    if (!DefaultTimeZone)
        DefaultTimeZone = std::make_unique<TVojTimeZone>();
}

void BM_GoldSameMoment(benchmark::State &state)
{
    EnsureZone();
    TVojGold engine(nullptr);
    engine.MyGold().GoldDate().SetVojDate(1, 2026, 3, 1, 10, 30, 0, 0);
    engine.MyGold().DF = 5;
    for (auto _ : state) {
        engine.AccGold();
        benchmark::DoNotOptimize(engine.GoldSS[1].size());
    }
}
BENCHMARK(BM_GoldSameMoment)->Unit(benchmark::kMicrosecond);

void BM_SixzSameMoment(benchmark::State &state)
{
    EnsureZone();
    TVojSixz engine(nullptr);
    engine.MySixz().SixzDate().SetVojDate(1, 2026, 3, 1, 10, 30, 0, 0);
    for (auto _ : state) {
        engine.AccSixz();
        benchmark::DoNotOptimize(engine.Trans3T[0]);
    }
}
BENCHMARK(BM_SixzSameMoment)->Unit(benchmark::kMicrosecond);

void BM_SixzAllBoards(benchmark::State &state)
{
    EnsureZone();
    TVojSixz engine(nullptr);
    TMySixz &cast = engine.MySixz();
    cast.UserSixz = true;
    cast.UserYearFG = 43;
    cast.UserMonthDG = 3;
    cast.UserHourDG = 1;
    for (auto _ : state) {
        for (int p = 0; p < 60; ++p)
            for (int gen = 0; gen < 12; ++gen) {
                cast.UserDayFG = p;
                cast.UserMonthGen = gen;
                engine.AccSixz();
                benchmark::DoNotOptimize(engine.Trans3T[0]);
            }
    }
    state.SetItemsProcessed(state.iterations() * 720);
}
BENCHMARK(BM_SixzAllBoards)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
