// The star-palace date finder over 30 days (361 two-hour moments) in flow
// mode with a one-star condition, as the finder's worker runs it: the task's
// own core object, then the walk. Once with the life master star as an
// object property, once with a phrase of the condition builder (a flow-hour
// star in the life palace).
#include "screens/personal/VojGvFindTask.h"

#include "calendar/date/VojDate.h"
#include "calendar/zone/VojTimeZone.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "script/bindings/VojProgBindings.h"

#include "BenchModules.h"

#include <benchmark/benchmark.h>

#include <atomic>

namespace {

void BM_GvFind30Days(benchmark::State &state)
{
    RegisterProgBindings();
    TVojSoft soft(3, false);
    soft.MyData().FateDate().SetVojDate(1, 1984, 2, 4, 23, 30, 0, 0);
    soft.VojFate->FlowDate().SetVojDate(1, 2026, 12, 1, 0, 0, 0, 0);
    soft.AccFate();
    const double start = soft.VojFate->FlowDate().DateTime();
    const QString condition = QStringLiteral("紫微.命主=%1").arg(soft.VojFate->MainMas);
    int hits = 0, steps = 0;
    for (auto _ : state) {
        TGvFindTask task(soft, TGvFindTask::FindFlow);
        task.Condition = condition;
        std::atomic<bool> stop{false};
        hits = 0;
        steps = task.Run(start, start + 30, stop, [&](double) { ++hits; });
        benchmark::DoNotOptimize(steps);
    }
    if (hits != steps)
        state.SkipWithError("the natal life master star must hold at every moment");
    state.counters["steps"] = steps;
    state.counters["hits"] = hits;
}

void BM_GvFind30DaysPhrase(benchmark::State &state)
{
    RegisterProgBindings();
    TVojSoft soft(3, false);
    soft.MyData().FateDate().SetVojDate(1, 1984, 2, 4, 23, 30, 0, 0);
    soft.VojFate->FlowDate().SetVojDate(1, 2026, 12, 1, 0, 0, 0, 0);
    soft.AccFate();
    const double start = soft.VojFate->FlowDate().DateTime();
    int hits = 0, steps = 0;
    QString error;
    for (auto _ : state) {
        TGvFindTask task(soft, TGvFindTask::FindFlow);
        task.Condition = QStringLiteral("(命宮有:流時文昌)");
        std::atomic<bool> stop{false};
        hits = 0;
        steps = task.Run(start, start + 30, stop, [&](double) { ++hits; });
        error = task.Error;
        benchmark::DoNotOptimize(steps);
    }
    if (!error.isEmpty() || hits == 0 || hits == steps)
        state.SkipWithError("the phrase must run and hold at some moments only");
    state.counters["steps"] = steps;
    state.counters["hits"] = hits;
}

} // namespace

BENCHMARK(BM_GvFind30DaysPhrase)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_GvFind30Days)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
int main(int argc, char **argv)
{
    return RunChartBenchmarks(argc, argv);
}
