#pragma once
// The process-wide modules a chart needs, started in the order each depends
// on the ones before and stopped in reverse order: the chart-text settings,
// the astronomical engine's shared objects, the zones (whose true solar time
// uses the engine), the ephemeris, and the language manager in its first
// language. The program's folders are set before (TempHome). Shared by the
// test programs and the benchmarks.
//
//   TempHome home;
//   TChartModules modules;
#include "calendar/astro/AstroEngine.h"
#include "calendar/date/VojDate.h"
#include "calendar/zone/VojTimeZoneModule.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/lang/AppLangStr.h"

#include <array>

class TChartModules
{
public:
    TChartModules()
    {
        for (const TStep &step : Steps)
            step.Init();
    }
    ~TChartModules()
    {
        for (auto step = Steps.rbegin(); step != Steps.rend(); ++step)
            step->Done();
    }
    TChartModules(const TChartModules &) = delete;
    TChartModules &operator=(const TChartModules &) = delete;

private:
    struct TStep
    {
        void (*Init)();
        void (*Done)();
    };
    static constexpr std::array<TStep, 5> Steps{{
        {InitGraphicsSettings, DoneGraphicsSettings},
        {InitAstroEngine, DoneAstroEngine},
        {InitTimeZoneModule, DoneTimeZoneModule},
        {[] { InitDateModule(); }, DoneDateModule},
        {[] {
             InitGlobalLang();
             GlobalLang->SetLangID(0);
         },
         DoneGlobalLang},
    }};
};
