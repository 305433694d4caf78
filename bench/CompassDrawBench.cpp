// Rendering a luopan's ring plate (Lo Shu, trigram, 24-mountain and degree
// rings with their labels) into a 980 x 980 picture, as the compass does once
// per update; and the plate's paint when it is turned, which only draws the
// face, the turned picture and the overlays.
#include "controls/compass/VojCompass.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/graphics/VojPainterCanvas.h"
#include "foundation/lang/VojConsts.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

const TStrokeBrush blackPen{TBrushKind::Solid, 0xFF000000, 1};

std::unique_ptr<TCompassLayer> Ring(double Size)
{
    auto ring = std::make_unique<TCompassLayer>();
    ring->SetSize(Size);
    ring->InStroke() = blackPen;
    ring->LineStroke() = blackPen;
    return ring;
}

template <typename TGrid, typename F>
void AddEight(TVojCompass &C, double Size, F Setup)
{
    auto ring = Ring(Size);
    for (int i = 0; i < 8; ++i) {
        auto grid = std::make_unique<TGrid>();
        grid->SetDegStart(157.5 + 45 * i);
        grid->SetDegEnd(202.5 + 45 * i);
        Setup(*grid, i);
        ring->Add(std::move(grid));
    }
    C.Add(std::move(ring));
}

void AddLabels(TVojCompass &C, double Size, const QStringList &Labels, double FontSize, TShowVH VH, double Adj)
{
    auto ring = Ring(Size);
    ring->SetAngleAdj(Adj);
    const double step = 360.0 / Labels.size();
    for (int i = 0; i < Labels.size(); ++i) {
        auto grid = std::make_unique<TCompassGrid>();
        grid->SetDegStart(180 + step * i);
        grid->SetDegEnd(180 + step * (i + 1));
        auto cell = std::make_unique<TCompassItem>();
        cell->SetText(Labels[i]);
        cell->Font().Size = FontSize;
        cell->SetShowVH(VH);
        cell->SetShowPos(VH == TShowVH::Vert ? TShowPosition::Center : TShowPosition::Bottom);
        grid->Add(std::move(cell));
        ring->Add(std::move(grid));
    }
    C.Add(std::move(ring));
}

void BuildLuopan(TVojCompass &C)
{
    C.SetCenterSize(80);
    C.SetBoardSize(25);
    C.SetCenterMode(TCenterMode::Stitch);
    AddEight<TCompassGridLS>(C, 25, [](TCompassGridLS &g, int i) { g.SetLS(i); g.SetLSDotSize(5); });
    AddEight<TCompassGridDivin>(C, 30, [](TCompassGridDivin &g, int i) { g.SetDivin(i); g.SetDivinSize(5); });
    AddLabels(C, 50, QString::fromUtf8("壬,子,癸,丑,艮,寅,甲,卯,乙,辰,巽,巳,丙,午,丁,未,坤,申,庚,酉,辛,戌,乾,亥").split(u','),
              30, TShowVH::Vert, -22.5);
    auto scale = std::make_unique<TCompassLayerDeg>();
    scale->SetSize(35);
    scale->SetDegLength10(15.75);
    scale->SetDegLength5(11.8);
    scale->SetDegLength1(8.3);
    scale->SetDegLength05(5.9);
    C.Add(std::move(scale));
    QStringList numbers;
    for (int i = 0; i < 36; ++i)
        numbers.append(QString::number(10 * i));
    AddLabels(C, 0, numbers, 19, TShowVH::Horz, -5);
}

void BM_RenderLuopanPlate(benchmark::State &state)
{
    SetScreenScale(2);
    TVojCompass compass;
    BuildLuopan(compass);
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
    BuildLuopan(compass);
    compass.UpdateCompass(true, -1, false);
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
