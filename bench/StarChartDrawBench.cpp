// Drawing the star chart control of one person as its rebuild does: the
// whole chart (twelve palaces, centre panels, lines) into its cached
// picture, against the centre alone (what an enlarged palace or the
// panels cost once the palaces are drawn), in portrait at screen scale 1
// and 2 and in landscape.
#include "charts/star/VojMpGv.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/graphics/VojScreenScale.h"

#include "BenchModules.h"

#include <benchmark/benchmark.h>

namespace {

struct TChart
{
    TVojSoft Soft{0, false};
    std::unique_ptr<TVojMpGv> Chart;

    TChart(QSize Size, float Scale)
    {
        SetScreenScale(Scale);
        Soft.MyData().FateDate().AccDate(1, 1984, 2, 4, 23, 30, 0, 0);
        Soft.MyData().NameSrc = QStringLiteral("王小明");
        Soft.AccFate();
        Chart = std::make_unique<TVojMpGv>(nullptr, &Soft);
        Chart->resize(Size);
        Chart->ShowUpdate();
    }
    ~TChart() { SetScreenScale(1); }
};

void WholeChart(benchmark::State &state, QSize Size, float Scale)
{
    TChart c(Size, Scale);
    for (auto _ : state) {
        c.Chart->ShowUpdate();
        benchmark::DoNotOptimize(c.Chart->ShowBitmap.constBits());
    }
}

void CentreOnly(benchmark::State &state, QSize Size, float Scale)
{
    TChart c(Size, Scale);
    int palace = 0;
    for (auto _ : state) {
        c.Chart->CenterGon = palace;
        palace = (palace + 1) % 12;
        c.Chart->ShowCenterUpdate();
        benchmark::DoNotOptimize(c.Chart->ShowBitmap.constBits());
    }
}

void BM_StarChartWholePortraitScale1(benchmark::State &state)
{
    WholeChart(state, QSize(760, 900), 1);
}
void BM_StarChartWholePortraitScale2(benchmark::State &state)
{
    WholeChart(state, QSize(760, 900), 2);
}
void BM_StarChartWholeLandscapeScale1(benchmark::State &state)
{
    WholeChart(state, QSize(1280, 800), 1);
}
void BM_StarChartCentrePortraitScale1(benchmark::State &state)
{
    CentreOnly(state, QSize(760, 900), 1);
}
void BM_StarChartCentrePortraitScale2(benchmark::State &state)
{
    CentreOnly(state, QSize(760, 900), 2);
}

BENCHMARK(BM_StarChartWholePortraitScale1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StarChartWholePortraitScale2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StarChartWholeLandscapeScale1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StarChartCentrePortraitScale1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StarChartCentrePortraitScale2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunChartBenchmarks(argc, argv);
}
