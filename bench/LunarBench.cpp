// Solar <-> lunar conversion through the lunar-year tables.
#include "calendar/date/VojDateLunar.h"

#include <benchmark/benchmark.h>

namespace {

// Day numbers spread over the years 1 to 3000 (a fixed stride through the
// table, so that every call looks up a different year).
constexpr int kFirstDay = 42;
constexpr int kSpan = 1'095'000;
constexpr int kStride = 7919;

void BM_DayToLunar(benchmark::State &state)
{
    int day = kFirstDay;
    for (auto _ : state) {
        int y, m, d, em;
        LunarPerDays(day, y, m, d, em);
        benchmark::DoNotOptimize(y + m + d + em);
        day = kFirstDay + (day - kFirstDay + kStride) % kSpan;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DayToLunar);

void BM_LunarToDay(benchmark::State &state)
{
    int year = 1, month = 1, day = 1;
    for (auto _ : state) {
        int em = (month & 1);
        benchmark::DoNotOptimize(DaysPerLunar(year, month, day, em));
        year = year % 3000 + 1;
        month = month % 12 + 1;
        day = day % 29 + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LunarToDay);

} // namespace

BENCHMARK_MAIN();
