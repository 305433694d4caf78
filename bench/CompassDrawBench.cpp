// Rendering the built-in luopan's ring plate (Lo Shu, trigram, 24-mountain
// and degree rings with their labels) into a 980 x 980 picture, as the
// compass does once per update; and the plate's paint when it is turned,
// which only draws the face, the turned picture and the overlays; and the
// reading of a file whose counts are crafted.
#include "controls/compass/VojCompass.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/graphics/VojPainterCanvas.h"
#include "foundation/graphics/VojScreenScale.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_RenderLuopanPlate(benchmark::State &state)
{
    SetScreenScale(2);
    TVojCompass compass;
    compass.InitCompass_Seat24(false);
    compass.UpdateCompass(false, -1, false);
    for (auto _ : state) {
        compass.RenderCompass(QRectF(0, 0, 490, 490), false);
        benchmark::DoNotOptimize(compass.CompassImage.constBits());
    }
    state.counters["pixels"] = compass.CompassImage.width();
}
BENCHMARK(BM_RenderLuopanPlate)->Unit(benchmark::kMillisecond);

// The paint of a turned compass: face, plate, turned picture, cross hair.
void BM_PaintTurnedCompass(benchmark::State &state)
{
    SetScreenScale(2);
    TVojCompass compass;
    compass.InitCompass_Seat24(true);
    QImage screen(980, 980, QImage::Format_ARGB32_Premultiplied);
    screen.setDevicePixelRatio(2);
    double angle = 0;
    for (auto _ : state) {
        compass.SetAngle(angle += 7);
        compass.render(&screen);
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(BM_PaintTurnedCompass)->Unit(benchmark::kMillisecond);

// A file whose ring, sector and cell counts claim thousands of millions: the
// reader's work follows the one ring it holds, not the counts.
void BM_LoadFileOfCraftedCounts(benchmark::State &state)
{
    const QString text =
        QStringLiteral("<?xml version=\"1.0\"?>\n<Compass LayerCount=\"2000000000\"><Layer0 Type=\"0\" Size=\"20\" "
                       "GridCount=\"2147483647\"><Grid0 Type=\"0\" ItemCount=\"2000000000\"><Item0 Text=\"a\"/></Grid0>"
                       "</Layer0></Compass>");
    for (auto _ : state) {
        TVojCompass compass;
        compass.LoadFromString(text, true);
        benchmark::DoNotOptimize(compass.LayerCount());
    }
}
BENCHMARK(BM_LoadFileOfCraftedCounts)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv); // widgets and fonts
    InitGraphicsSettings();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
