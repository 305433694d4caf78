// The day page of date selection built and drawn, as a day step does: the
// engine's day computed, the page of the day view (or the double-hour view)
// written, laid out and drawn at 360 x 640 into a picture.
#include "screens/selday/VojSeldayPage.h"

#include "calendar/date/VojDate.h"
#include "engines/selday/VojSelday.h"

#include "BenchModules.h"

#include <QImage>
#include <QPainter>
#include <QTextBrowser>
#include <benchmark/benchmark.h>

namespace {

void BM_DayPageBuildAndDraw(benchmark::State &state)
{
    const auto view = state.range(0) == 0 ? TSeldayBookType::Day : TSeldayBookType::Hour;
    TVojSelday engine;
    engine.SeldayDate->SetVojDate(1, 2024, 2, 10, 12, 0, 0, 0);
    TSeldayPageStyle style;
    style.FontFamily = QStringLiteral("Noto Sans CJK TC");
    QTextBrowser panel;
    panel.resize(360, 640);
    QImage picture(360, 640, QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    for (auto _ : state) {
        // A new day each run, back to the start after a year.
        if (++step % 365 == 0)
            engine.SeldayDate->SetVojDate(1, 2024, 2, 10, 12, 0, 0, 0);
        engine.SeldayDate->IncDay();
        engine.AccSelday();
        panel.setHtml(SeldayPage(engine, view, style));
        QPainter painter(&picture);
        panel.render(&painter);
        benchmark::DoNotOptimize(picture.constBits());
    }
}

BENCHMARK(BM_DayPageBuildAndDraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunChartBenchmarks(argc, argv);
}
