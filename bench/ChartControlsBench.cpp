// The whole view of every chart control, as a screen rebuilds it: the
// control of one computed chart, sized as the screens size it, rebuilt into
// its cached picture (composites with all their blocks) at screen scale 1
// and 2. The engines are computed once; only the drawing is measured.
#include "charts/calendar/VojCalendar.h"
#include "charts/calendar/VojCalendarFG.h"
#include "charts/calendar/VojCalendarMonth.h"
#include "charts/calendar/VojDateLayout.h"
#include "charts/calendar/VojYearCalendar.h"
#include "charts/divin/VojMpBgDivin.h"
#include "charts/divin/VojMpDivin.h"
#include "charts/house/VojMpHouse.h"
#include "charts/house/VojMpHouseO.h"
#include "charts/qimen/VojMpCMDJ.h"
#include "charts/sixz/VojMpGold.h"
#include "charts/sixz/VojMpSixz.h"
#include "charts/star/VojMpGv.h"
#include "charts/timeline/VojMpBg.h"
#include "charts/timeline/VojMpBgHi.h"
#include "charts/timeline/VojMpBgYear60.h"
#include "controls/objects/VojDivinGrid.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/cmdj/VojCMDJ.h"
#include "engines/divin/VojDivin.h"
#include "engines/fate/VojFate.h"
#include "engines/gold/VojGold.h"
#include "engines/house/VojHouse.h"
#include "engines/sixz/VojSixz.h"
#include "foundation/graphics/VojGraphics.h"

#include "BenchModules.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

// The fixture person of the chart tests with every engine computed once.
TVojSoft &Soft()
{
    static std::unique_ptr<TVojSoft> soft = [] {
        auto s = std::make_unique<TVojSoft>(0, false);
        s->MyData().FateDate().AccDate(1, 1984, 2, 4, 23, 30, 0, 0);
        s->MyData().NameSrc = QStringLiteral("王小明");
        s->AccFate();
        s->VojCMDJ->AccCMDJ();
        s->VojDivin->AccDivin();
        s->VojPlum->AccPlum();
        s->VojGold->AccGold();
        s->VojSixz->AccSixz();
        s->VojHouse->AccHouse();
        return s;
    }();
    return *soft;
}

using TMake = std::function<std::unique_ptr<TVojCustomPaint>()>;

// One row: the control made, sized, drawn once, then rebuilt per iteration.
void WholeView(benchmark::State &state, const TMake &Make, QSize Size, float Scale)
{
    SetScreenScale(Scale);
    Soft();
    const std::unique_ptr<TVojCustomPaint> control = Make();
    control->resize(Size);
    control->ShowUpdate();
    for (auto _ : state) {
        control->ShowUpdate();
        benchmark::DoNotOptimize(control->ShowBitmap.constBits());
    }
    SetScreenScale(1);
}

template <class T>
TMake Chart()
{
    return [] { return std::make_unique<T>(nullptr, &Soft()); };
}

void Register(const char *Name, const TMake &Make, QSize Size)
{
    for (const float scale : {1.0f, 2.0f}) {
        const std::string name = std::string(Name) + (scale == 1 ? "/Scale1" : "/Scale2");
        benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State &s) { WholeView(s, Make, Size, scale); })
            ->Unit(benchmark::kMillisecond);
    }
}

void RegisterAll()
{
    const QSize portrait(760, 900), square(700, 700);
    Register("FourPillarChart", Chart<TVojMpBg>(), QSize(700, 1100));
    Register("FourPillarChartVertical", Chart<TVojMpBgV>(), QSize(1100, 700));
    Register("TimelineChart", Chart<TVojMpBgHi>(), portrait);
    Register("FlowChart", Chart<TVojMpBgFlow>(), portrait);
    Register("SixtyYearsChart", Chart<TVojMpBgYear60>(), portrait);
    Register("TwelveStagesChart", Chart<TVojMpBgSS12>(), portrait);
    Register("StarPalaceChart", Chart<TVojMpGv>(), portrait);
    Register("QiMenBoard", Chart<TVojMpCMDJ>(), portrait);
    Register("SixLineChart", [] { return std::make_unique<TVojMpDivin>(nullptr, &Soft(), Soft().VojDivin.get()); },
             QSize(681, 801));
    Register("PlumChart", [] { return std::make_unique<TVojMpDivin>(nullptr, &Soft(), Soft().VojPlum.get()); },
             QSize(681, 801));
    Register("XuanGuaChart", Chart<TVojMpBgDivin>(), portrait);
    Register("XuanGuaChartPortrait", Chart<TVojMpBgDivinV>(), portrait);
    Register("GoldFormulaBoard", Chart<TVojMpGold>(), square);
    Register("SixRenBoard", Chart<TVojMpSixz>(), square);
    Register("HousePlan", Chart<TVojMpHouse>(), square);
    Register("LuopanPlate", Chart<TVojMpHouseO>(), square);
    Register("MonthCalendar", [] { return std::make_unique<TVojCalendar>(nullptr); }, square);
    Register("YearCalendar", [] { return std::make_unique<TVojYearCalendar>(nullptr); }, portrait);
    Register("MonthTable", [] { return std::make_unique<TVojCalendarMonth>(nullptr); }, square);
    Register("PillarCalendar", [] { return std::make_unique<TVojCalendarFG>(nullptr, &Soft()); }, square);
    Register("DatePanel", [] { return std::make_unique<TVojMpDate>(nullptr, &Soft()); }, QSize(700, 300));
    Register("HexagramGrid", [] { return std::make_unique<TVojDivinGrid>(nullptr); }, square);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TempHome home;
    TChartModules modules;
    RegisterAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
