// Laying out and drawing a twelve-palace board of about 400 characters into
// a 1000 x 1000 picture, as a chart control repaints it.
#include "foundation/graphics/VojPainterCanvas.h"
#include "../tests/support/SampleBoard.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

static void BM_DrawGonBoard(benchmark::State &state)
{
    QImage image(1000, 1000, QImage::Format_ARGB32_Premultiplied);
    int characters = 0;
    for (auto _ : state) {
        TPainterCanvas canvas(image);
        characters = sampleboard::DrawBoard(canvas, QRectF(0, 0, 1000, 1000), 2);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["characters"] = characters;
}
BENCHMARK(BM_DrawGonBoard)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // fonts need the GUI application
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
