// Building and painting the natal four-pillar chart from the natal engine's
// result, as the personal chart screen does when it opens a person: create
// the composite with its eight blocks, size it, and rebuild every picture;
// and a rebuild alone of a chart that exists (after a recomputation).
#include "BenchModules.h"
#include "charts/timeline/VojMpBg.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"

#include <memory>

namespace {

std::unique_ptr<TVojSoft> FixturePerson()
{
    auto soft = std::make_unique<TVojSoft>(0, false);
    soft->MyData().FateDate().AccDate(1, 1984, 2, 4, 23, 30, 0, 0);
    soft->AccFate();
    return soft;
}

void BM_NatalCompositeBuildAndPaint(benchmark::State &state)
{
    const auto soft = FixturePerson();
    for (auto _ : state) {
        TVojMpBg chart(nullptr, soft.get());
        chart.resize(700, 1100);
        chart.ShowUpdate();
        benchmark::DoNotOptimize(chart.VojMpBgBigJoin1->ShowBitmap.bits());
    }
}

void BM_NatalCompositeRebuild(benchmark::State &state)
{
    const auto soft = FixturePerson();
    TVojMpBg chart(nullptr, soft.get());
    chart.resize(700, 1100);
    chart.ShowUpdate();
    for (auto _ : state) {
        chart.ShowUpdate();
        benchmark::DoNotOptimize(chart.VojMpBgBigJoin1->ShowBitmap.bits());
    }
}

BENCHMARK(BM_NatalCompositeBuildAndPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NatalCompositeRebuild)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunChartBenchmarks(argc, argv);
}
