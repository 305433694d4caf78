#pragma once
// The entry point of a chart benchmark: the application on the offscreen
// platform, the program's folders below a temporary home, and the modules a
// chart needs (graphics settings, ephemeris, time zones, dates, language),
// started around the benchmark run and stopped in reverse order.
#include "support/ChartModules.h"
#include "support/TempHome.h"

#include <QApplication>
#include <benchmark/benchmark.h>

inline int RunChartBenchmarks(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TempHome home;
    TChartModules modules;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
