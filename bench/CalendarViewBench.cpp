// Rebuilding the pictures of the calendars as a month or year step does: the
// month table on a new grid (every cell's date, pillar, lunar day and term,
// with and without the Qi Men readings of the 42 days), the month calendar
// and the year calendar, each 700 x 600 pixels at screen scale 1.
#include "calendar/date/VojDate.h"
#include "charts/calendar/VojCalendar.h"
#include "charts/calendar/VojCalendarMonth.h"
#include "charts/calendar/VojMoonStrip.h"
#include "charts/calendar/VojYearCalendar.h"
#include "engines/cmdj/VojCMDJ.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/lang/TermTable.h"

#include "BenchModules.h"

#include <benchmark/benchmark.h>

namespace {

// Steps a month forward per run, turning back after ten years, so that
// every run lays out and paints a grid it has not painted just before.
template <typename TControl>
void Rebuild(benchmark::State &state, TControl &Control)
{
    Control.resize(700, 600);
    Control.VojDate->SetVojDate(1, 2020, 1, 15, 12, 0, 0, 0);
    int Step = 0;
    for (auto _ : state) {
        if (++Step % 120 == 0)
            Control.VojDate->SetYear(2020);
        Control.IncMonth();
        benchmark::DoNotOptimize(Control.ShowBitmap.constBits());
    }
    if (Control.ShowBitmap.isNull())
        state.SkipWithError("no picture was drawn");
}

void BM_MonthTableRefillAndPaint(benchmark::State &state)
{
    TVojCalendarMonth Month;
    const QImage Moon = MakeMoonStrip(64);
    Month.MoonBitmap_ = &Moon;
    Month.SetShowMoon(true);
    Rebuild(state, Month);
}

void BM_MonthTableWithQiMenReadings(benchmark::State &state)
{
    TVojCMDJ Engine(nullptr);
    TVojCalendarMonth Month;
    Month.VojCMDJ_ = &Engine;
    Month.SetShowCMDJType(TShowCMDJType::Door37);
    Rebuild(state, Month);
}

void BM_MonthCalendarPaint(benchmark::State &state)
{
    TVojCalendar Cal;
    Rebuild(state, Cal);
}

void BM_YearCalendarPaint(benchmark::State &state)
{
    TVojYearCalendar Cal;
    Cal.resize(700, 600);
    Cal.VojDate->SetVojDate(1, 2020, 1, 15, 12, 0, 0, 0);
    for (auto _ : state) {
        Cal.IncYear();
        benchmark::DoNotOptimize(Cal.ShowBitmap.constBits());
    }
}

BENCHMARK(BM_MonthTableRefillAndPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthTableWithQiMenReadings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthCalendarPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearCalendarPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunChartBenchmarks(argc, argv);
}
