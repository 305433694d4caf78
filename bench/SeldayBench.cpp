// The date-selection engine as the auspicious-date search drives it: one day
// computed again (the engine's own rules alone), the next day each time (the
// date's recomputation with its ephemeris part included), and a whole year of
// days one after another with an activity filter, as a search walks them.
// The date's recomputation alone is measured beside them, so the shares
// show: NextDay is DateOnlyNextDay's date change plus the engine's day, and
// SameDay the engine's day with no date change.
// A thread keeps the moon's phases and eclipses of about twenty years of
// lunations, so a walk over days it has seen costs less than one over new
// days: the NewDays and NewYears rows walk on through days not seen before
// (a first search of a year), the others walk the same days again (the same
// year searched once more, the calendar paged back and forth).
// Argument 1 runs the date with its ephemeris part on (planets, houses, and
// the moon phase and eclipses computed by the date), the way the engine
// computed a day before it took the moon step itself; argument 0 is the
// engine as it is.
#include "engines/selday/VojSelday.h"
#include "engines/selday/VojSeldayFind.h"

#include "calendar/date/VojDate.h"
#include "calendar/zone/VojTimeZone.h"
#include "foundation/lang/TermTable.h"

#include <benchmark/benchmark.h>

namespace {

TVojSelday &Engine()
{
    if (!DefaultTimeZone)
        DefaultTimeZone = std::make_unique<TVojTimeZone>();
    static const bool ephemeris = (InitDateModule(), true);
    (void)ephemeris;
    static TVojSelday engine;
    return engine;
}

double Start(TVojSelday &e, const benchmark::State &state)
{
    e.SeldayDate->SetAccEphemeris(state.range(0) == 1);
    e.SeldayDate->SetVojDate(1, 2026, 1, 1, 12, 0, 0, 0);
    return e.SeldayDate->InputDateTime();
}

void BM_SameDay(benchmark::State &state)
{
    TVojSelday &e = Engine();
    Start(e, state);
    for (auto _ : state) {
        e.AccSelday();
        benchmark::DoNotOptimize(e.SelUse[2][2]);
    }
}
BENCHMARK(BM_SameDay)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_DateOnlyNextDay(benchmark::State &state)
{
    TVojSelday &e = Engine();
    const double start = Start(e, state);
    int day = 0;
    for (auto _ : state) {
        e.SeldayDate->SetInputDateTime(start + day);
        benchmark::DoNotOptimize(e.SeldayDate->JHn);
        day = (day + 1) % 3650;
    }
}
BENCHMARK(BM_DateOnlyNextDay)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_NextDay(benchmark::State &state)
{
    TVojSelday &e = Engine();
    const double start = Start(e, state);
    int day = 0;
    for (auto _ : state) {
        e.SeldayDate->SetInputDateTime(start + day);
        e.AccSelday();
        benchmark::DoNotOptimize(e.SelUse[2][2]);
        day = (day + 1) % 3650;
    }
}
BENCHMARK(BM_NextDay)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Days from 1700 on, each one not walked before (400 years, then again).
void BM_NextDayNewDays(benchmark::State &state)
{
    TVojSelday &e = Engine();
    Start(e, state);
    e.SeldayDate->SetVojDate(1, 1700, 1, 1, 12, 0, 0, 0);
    const double start = e.SeldayDate->InputDateTime();
    int day = 0;
    for (auto _ : state) {
        e.SeldayDate->SetInputDateTime(start + day);
        e.AccSelday();
        benchmark::DoNotOptimize(e.SelUse[2][2]);
        day = (day + 1) % 146097;
    }
}
BENCHMARK(BM_NextDayNewDays)->Arg(0)->Unit(benchmark::kMicrosecond);

int YearSearchForMarriage(TVojSelday &e, double Start)
{
    int found = 0;
    for (int day = 0; day < 365; ++day) {
        e.SeldayDate->SetInputDateTime(Start + day);
        e.AccSelday();
        found += e.HaveUseOr({52, 55}, -1) && !e.HaveSelGodBadOr({59, 60});
    }
    return found;
}

void BM_YearSearchForMarriage(benchmark::State &state)
{
    TVojSelday &e = Engine();
    const double start = Start(e, state);
    for (auto _ : state)
        benchmark::DoNotOptimize(YearSearchForMarriage(e, start));
}
BENCHMARK(BM_YearSearchForMarriage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Each search another year from 1700 on, none searched before.
void BM_YearSearchForMarriageNewYears(benchmark::State &state)
{
    TVojSelday &e = Engine();
    Start(e, state);
    e.SeldayDate->SetVojDate(1, 1700, 1, 1, 12, 0, 0, 0);
    const double start = e.SeldayDate->InputDateTime();
    int year = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(YearSearchForMarriage(e, start + 365.2425 * year));
        year = (year + 1) % 400;
    }
}
BENCHMARK(BM_YearSearchForMarriageNewYears)->Arg(0)->Unit(benchmark::kMillisecond);

// The auspicious-date search over one year for one activity (祭祀) and two
// people, each listed day costing its double hours too; argument 1 adds the
// verification texts (every day and hour listed).
void BM_FindYearTwoPeople(benchmark::State &state)
{
    static const bool terms = LoadTermTableText(BuiltInTermText());
    (void)terms;
    TVojSelday &e = Engine();
    e.SeldayDate->SetAccEphemeris(false);
    TSeldayFindConditions c;
    e.SeldayDate->SetVojDate(1, 2026, 1, 1, 0, 0, 0, 0);
    c.FirstDay = e.SeldayDate->InputDateTime();
    c.LastDay = c.FirstDay + 364;
    c.SelUseNo = {2};
    c.UserYear = {1980, 1985};
    c.UserFG = {SeldayFind::YearFG(1980), SeldayFind::YearFG(1985)};
    c.Test = state.range(0) == 1;
    size_t rows = 0;
    for (auto _ : state) {
        const TSeldayFindResult r = SeldayFind::Run(e, c);
        rows = r.Rows.size();
        benchmark::DoNotOptimize(r.CopyText.size());
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_FindYearTwoPeople)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
