// Drawing the static four-pillar blocks of one person into a picture, as a
// chart control's rebuild does: the date header, the four pillar columns
// and the compact pillar table, at screen scale 1 (900 x 700 pixels) and 2;
// and the whole static natal chart: person header, pillars, pillar table,
// strength, favour and season tables, the luck-start strip and the notes.
#include "calendar/date/VojDate.h"
#include "charts/bazi/VojMpShowBase.h"
#include "charts/bazi/VojMpShowHeader.h"
#include "charts/bazi/VojMpShowNotes.h"
#include "charts/bazi/VojMpShowPerson.h"
#include "charts/bazi/VojMpShowPillars.h"
#include "charts/bazi/VojMpShowTables.h"
#include "engines/base/VojMyData.h"
#include "core/soft/VojSoft.h"
#include "engines/fate/VojFate.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/graphics/VojPainterCanvas.h"
#include "foundation/graphics/VojScreenScale.h"

#include "BenchModules.h"

#include <benchmark/benchmark.h>

namespace {

void DrawChart(benchmark::State &state, float scale)
{
    SetScreenScale(scale);
    TVojSoft soft(0, false);
    TVojFate fate(nullptr, nullptr);
    fate.MyData->FateDate().AccDate(1, 1984, 2, 4, 23, 30, 0, 0);
    fate.AccFate();
    const TVojDate &date = fate.MyData->FateDate();
    QImage image(int(900 * scale), int(700 * scale), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        TPainterCanvas canvas(image);
        DrawBirHeader(soft, false, canvas, QRectF(0, 0, 900 * scale, 120 * scale), date, true, false,
                      fate.MyData->HourGood, 16, false, true);
        DrawPillars4(soft, fate, canvas, QRectF(0, 130 * scale, 560 * scale, 560 * scale));
        DrawFGTable(soft, fate, canvas, QRectF(580 * scale, 130 * scale, 300 * scale, 160 * scale), date.P4,
                    QStringLiteral("節氣四柱"), MpColor::Purple, true, false, true, 0xFFFFFFFF);
        benchmark::DoNotOptimize(image.bits());
    }
    SetScreenScale(1);
}

// The natal chart of the core object's person, every static block once.
void DrawWholeChart(benchmark::State &state, float scale)
{
    SetScreenScale(scale);
    TVojSoft soft(0, false);
    soft.MyData().FateDate().AccDate(1, 1984, 2, 4, 23, 30, 0, 0);
    soft.MyData().NameSrc = QStringLiteral("王小明");
    soft.AccFate();
    const TVojFate &fate = *soft.VojFate;
    const auto R = [scale](double x, double y, double w, double h) {
        return QRectF(x * scale, y * scale, w * scale, h * scale);
    };
    QImage image(int(910 * scale), int(760 * scale), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        TPainterCanvas canvas(image);
        DrawPersonHeader(soft, false, canvas, R(0, 0, 640, 100), false);
        DrawPillars4(soft, canvas, R(0, 110, 360, 440));
        DrawFGTable(soft, fate, canvas, R(0, 560, 360, 120), fate.MyData->FateDate().P4, QStringLiteral("八字"),
                    MpColor::Black, false, false, false, 0xFFFFFFFF);
        DrawDayWon(soft, canvas, R(370, 110, 130, 90));
        DrawSUS(soft, canvas, R(510, 110, 190, 70), 0xFFFFF0F5);
        DrawWon(soft, canvas, R(710, 110, 190, 70));
        DrawBigStartYear(soft, canvas, R(370, 210, 530, 36));
        DrawBgMisc(soft, canvas, R(370, 336, 330, 214));
        benchmark::DoNotOptimize(image.bits());
    }
    SetScreenScale(1);
}

void BM_BaziWholeChartScale1(benchmark::State &state)
{
    DrawWholeChart(state, 1);
}
void BM_BaziWholeChartScale2(benchmark::State &state)
{
    DrawWholeChart(state, 2);
}

void BM_BaziStaticBlocksScale1(benchmark::State &state)
{
    DrawChart(state, 1);
}
void BM_BaziStaticBlocksScale2(benchmark::State &state)
{
    DrawChart(state, 2);
}

BENCHMARK(BM_BaziStaticBlocksScale1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaziStaticBlocksScale2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaziWholeChartScale1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaziWholeChartScale2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunChartBenchmarks(argc, argv);
}
