// Day-number encode and decode, and the sixty-cycle arithmetic, as the date
// searches call them for every day or hour of a range.
#include "calendar/date/VojDateFunc.h"
#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFateRelations.h"

#include <benchmark/benchmark.h>

namespace {

void BM_EncodeDayNumber(benchmark::State &state)
{
    TWord y = 1900, m = 1, d = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(EncodeDayNumber(y, m, d));
        if (++d > 28) {
            d = 1;
            if (++m > 12) {
                m = 1;
                y = y >= 2100 ? 1900 : y + 1;
            }
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EncodeDayNumber);

void BM_DecodeDayNumber(benchmark::State &state)
{
    double x = 693595.25;
    TWord y, m, d;
    for (auto _ : state) {
        DecodeDayNumber(x, y, m, d);
        benchmark::DoNotOptimize(y);
        benchmark::DoNotOptimize(m);
        benchmark::DoNotOptimize(d);
        x = x > 767000 ? 693595.25 : x + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecodeDayNumber);

// One day's pillar work: day pillar from the day number, its nayin, void
// branches, the hour stem and a ten star against the day stem.
void BM_PillarArithmetic(benchmark::State &state)
{
    int day = 730121;
    for (auto _ : state) {
        const int pillar = (day + 17) % 60;
        const int stem = pillar % 10, branch = pillar % 12;
        int sum = GetPillarNumber(stem, branch) + GetNayinFive(stem, branch) + GetSpaceDieBranch(pillar) +
                  GetHourStem(stem, (day & 7) + 1) + GetTenStar(stem, day % 10);
        benchmark::DoNotOptimize(sum);
        ++day;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PillarArithmetic);

} // namespace

BENCHMARK_MAIN();
