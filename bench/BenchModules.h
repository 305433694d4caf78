#pragma once
// The entry point of a chart benchmark: the application on the offscreen
// platform, the program's folders below a temporary home, and the modules a
// chart needs (graphics settings, ephemeris, time zones, dates, language),
// started around the benchmark run and stopped in reverse order.
#include "calendar/astro/AstroEngine.h"
#include "calendar/date/VojDate.h"
#include "calendar/zone/VojTimeZoneModule.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/VojConsts.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

inline int RunChartBenchmarks(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home;
    qputenv(VojHomeEnv, home.path().toLocal8Bit());
    InitConsts();
    InitGraphicsSettings();
    InitAstroEngine();
    InitTimeZoneModule();
    InitDateModule();
    InitGlobalLang();
    GlobalLang->SetLangID(0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DoneGlobalLang();
    DoneDateModule();
    DoneTimeZoneModule();
    DoneAstroEngine();
    DoneGraphicsSettings();
    DoneConsts();
    return 0;
}
