// The whole view of every chart control, as a screen rebuilds it: the
// control of one computed chart, sized as the screens size it, rebuilt into
// its cached picture (composites with all their blocks) at screen scale 1
// and 2. Two rows per control and scale: the same view rebuilt (a repaint
// with nothing changed), and the view after a step of its date (or of the
// dwelling's angle), what a user does most. The engines are computed
// outside the timing; only the drawing is measured. A calendar's own step
// rebuilds it and is measured whole.
#include "charts/calendar/VojCalendar.h"
#include "charts/calendar/VojCalendarFG.h"
#include "charts/calendar/VojCalendarMonth.h"
#include "charts/calendar/VojDateLayout.h"
#include "charts/calendar/VojYearCalendar.h"
#include "charts/divin/VojMpBgDivin.h"
#include "charts/divin/VojMpDivin.h"
#include "charts/divin/VojMpPlum.h"
#include "charts/house/VojMpHouse.h"
#include "charts/house/VojMpHouseO.h"
#include "charts/name/VojMpName.h"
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
#include "foundation/graphics/VojScreenScale.h"

#include "BenchModules.h"

#include <benchmark/benchmark.h>

#include <cmath>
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

// A step of what a control shows, k counting the steps: Engine recomputes
// an engine (untimed), then the control is rebuilt; or Control steps the
// control itself, rebuilding it (timed whole).
struct TStep
{
    std::function<void(int k)> Engine;
    std::function<void(TVojCustomPaint &, int k)> Control;
};

// Two days one after the other, so that every step shows other pillars.
int DayOf(int k)
{
    return 4 + k % 2;
}

TStep BirthDay()
{
    return {[](int k) {
                Soft().MyData().FateDate().AccDate(1, 1984, 2, DayOf(k), 23, 30, 0, 0);
                Soft().AccFate();
            },
            nullptr};
}

TStep CastDay(TVojDate &(*Date)(), void (*Recompute)())
{
    return {[=](int k) {
                Date().SetVojDate(1, 2026, 3, DayOf(k), 10, 30, 0, 0);
                Recompute();
            },
            nullptr};
}

TStep QiMenDay()
{
    return CastDay([]() -> TVojDate & { return Soft().VojCMDJ->MyCMDJ().CMDJDate(); },
                   [] { Soft().VojCMDJ->AccCMDJ(); });
}

TStep DivinDay()
{
    return CastDay([]() -> TVojDate & { return Soft().VojDivin->MyDivin().DivinDate(); },
                   [] { Soft().VojDivin->AccDivin(); });
}

TStep PlumDay()
{
    return CastDay([]() -> TVojDate & { return Soft().VojPlum->MyPlum().DivinDate(); },
                   [] { Soft().VojPlum->AccPlum(); });
}

TStep GoldDay()
{
    return CastDay([]() -> TVojDate & { return Soft().VojGold->MyGold().GoldDate(); },
                   [] { Soft().VojGold->AccGold(); });
}

TStep SixzDay()
{
    return CastDay([]() -> TVojDate & { return Soft().VojSixz->MySixz().SixzDate(); },
                   [] { Soft().VojSixz->AccSixz(); });
}

// The dwelling turned to the next palace and back.
TStep HouseTurn()
{
    return {[](int k) {
                Soft().VojHouse->SetAngle(k % 2 ? 225 : 180);
                Soft().VojHouse->AccHouse();
            },
            nullptr};
}

template <class T>
TStep ControlStep(void (T::*Step)())
{
    return {nullptr, [=](TVojCustomPaint &C, int) { (static_cast<T &>(C).*Step)(); }};
}

// The hexagram grid shows the same 64 names whatever is selected: its
// step is another selection.
TStep GridSelection()
{
    return {nullptr, [](TVojCustomPaint &C, int k) {
                auto &grid = static_cast<TVojDivinGrid &>(C);
                grid.SetDivin(-1, -1, k % 64);
                grid.ShowUpdate();
            }};
}

std::unique_ptr<TVojCustomPaint> Prepared(const TMake &Make, QSize Size, float Scale)
{
    SetScreenScale(Scale);
    Soft();
    std::unique_ptr<TVojCustomPaint> control = Make();
    control->resize(Size);
    control->ShowUpdate();
    return control;
}

// The same view rebuilt in every iteration.
void WholeView(benchmark::State &state, const TMake &Make, QSize Size, float Scale)
{
    const std::unique_ptr<TVojCustomPaint> control = Prepared(Make, Size, Scale);
    for (auto _ : state) {
        control->ShowUpdate();
        benchmark::DoNotOptimize(control->ShowBitmap.constBits());
    }
    SetScreenScale(1);
}

// A new view in every iteration.
void SteppedView(benchmark::State &state, const TMake &Make, QSize Size, float Scale, const TStep &Step)
{
    const std::unique_ptr<TVojCustomPaint> control = Prepared(Make, Size, Scale);
    int k = 0;
    for (auto _ : state) {
        ++k;
        if (Step.Engine) {
            state.PauseTiming();
            Step.Engine(k);
            state.ResumeTiming();
            control->ShowUpdate();
        } else {
            Step.Control(*control, k);
        }
        benchmark::DoNotOptimize(control->ShowBitmap.constBits());
    }
    if (Step.Engine) {
        Step.Engine(0);
        control->ShowUpdate();
    }
    SetScreenScale(1);
}

// The luopan after each release of a drag: the dwelling and the focus
// cross at a new angle, 7 degrees on from the last, round and round
// through every palace and sector (an angle comes back after 360 steps).
void DraggedLuopan(benchmark::State &state, float Scale)
{
    const std::unique_ptr<TVojCustomPaint> control =
        Prepared([] { return std::make_unique<TVojMpHouseO>(nullptr, &Soft()); }, QSize(700, 700), Scale);
    auto &luopan = static_cast<TVojMpHouseO &>(*control);
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double angle = std::fmod(180 + 7.0 * ++k, 360);
        Soft().VojHouse->SetAngle(angle);
        Soft().VojHouse->AccHouse();
        luopan.FocusAngle = angle;
        state.ResumeTiming();
        luopan.ShowUpdate();
        benchmark::DoNotOptimize(luopan.CompassImage.constBits());
    }
    Soft().VojHouse->SetAngle(180);
    Soft().VojHouse->AccHouse();
    SetScreenScale(1);
}

template <class T>
TMake Chart()
{
    return [] { return std::make_unique<T>(nullptr, &Soft()); };
}

template <class T>
TMake Plain()
{
    return [] { return std::make_unique<T>(nullptr); };
}

// The date panel and its pillar strip show the person's date.
template <class T>
TMake Dated()
{
    return [] {
        auto control = std::make_unique<T>(nullptr, &Soft());
        control->VojDate_ = &Soft().MyData().FateDate();
        return control;
    };
}

void Register(const char *Name, const TMake &Make, QSize Size, const TStep &Step)
{
    for (const float scale : {1.0f, 2.0f}) {
        const std::string name = std::string(Name) + (scale == 1 ? "/Scale1" : "/Scale2");
        benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State &s) {
            WholeView(s, Make, Size, scale);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/DateStep").c_str(), [=](benchmark::State &s) {
            SteppedView(s, Make, Size, scale, Step);
        })->Unit(benchmark::kMillisecond);
    }
}

void RegisterAll()
{
    const QSize portrait(760, 900), square(700, 700), divin(681, 801);
    Register("FourPillarChart", Chart<TVojMpBg>(), QSize(700, 1100), BirthDay());
    Register("FourPillarChartVertical", Chart<TVojMpBgV>(), QSize(1100, 700), BirthDay());
    Register("TimelineChart", Chart<TVojMpBgHi>(), portrait, BirthDay());
    Register("FlowChart", Chart<TVojMpBgFlow>(), portrait, BirthDay());
    Register("SixtyYearsChart", Chart<TVojMpBgYear60>(), portrait, BirthDay());
    Register("TwelveStagesChart", Chart<TVojMpBgSS12>(), portrait, BirthDay());
    Register("StarPalaceChart", Chart<TVojMpGv>(), portrait, BirthDay());
    Register("StarPalaceChartLandscape", Chart<TVojMpGv>(), QSize(1280, 800), BirthDay());
    Register("NameChart", Chart<TVojMpName>(), portrait, BirthDay());
    Register("QiMenBoard", Chart<TVojMpCMDJ>(), portrait, QiMenDay());
    Register(
        "SixLineChart", [] { return std::make_unique<TVojMpDivin>(nullptr, &Soft(), Soft().VojDivin.get()); }, divin,
        DivinDay());
    Register(
        "PlumChart", [] { return std::make_unique<TVojMpDivin>(nullptr, &Soft(), Soft().VojPlum.get()); }, divin,
        PlumDay());
    Register("PlumBlossomChart", Chart<TVojMpPlum>(), divin, PlumDay());
    Register("XuanGuaChart", Chart<TVojMpBgDivin>(), portrait, BirthDay());
    Register("XuanGuaChartPortrait", Chart<TVojMpBgDivinV>(), portrait, BirthDay());
    Register("GoldFormulaBoard", Chart<TVojMpGold>(), square, GoldDay());
    Register("SixRenBoard", Chart<TVojMpSixz>(), square, SixzDay());
    Register("HousePlan", Chart<TVojMpHouse>(), square, HouseTurn());
    Register("LuopanPlate", Chart<TVojMpHouseO>(), square, HouseTurn());
    for (const float scale : {1.0f, 2.0f})
        benchmark::RegisterBenchmark(scale == 1 ? "LuopanPlate/Scale1/Dragged" : "LuopanPlate/Scale2/Dragged",
                                     [=](benchmark::State &s) { DraggedLuopan(s, scale); })
            ->Unit(benchmark::kMillisecond);
    Register("MonthCalendar", Plain<TVojCalendar>(), square, ControlStep<TVojCalendar>(&TVojCalendar::IncMonth));
    Register("YearCalendar", Plain<TVojYearCalendar>(), portrait,
             ControlStep<TVojYearCalendar>(&TVojYearCalendar::IncYear));
    Register("MonthTable", Plain<TVojCalendarMonth>(), square,
             ControlStep<TVojCalendarMonth>(&TVojCalendarMonth::IncMonth));
    // The date panel and its pillar strip as a 900-wide screen places them.
    Register("PillarCalendar", Dated<TVojCalendarFG>(), QSize(200, 210), BirthDay());
    Register("DatePanel", Dated<TVojMpDate>(), QSize(700, 210), BirthDay());
    Register("HexagramGrid", Plain<TVojDivinGrid>(), square, GridSelection());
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
