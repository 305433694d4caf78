// The twelve-palace star chart at every level (natal, periods, flow year,
// month, day and hour): the palaces and periods, then the stars, their
// brightness and the transformations. The four pillars are charted once
// beforehand; the benchmark cycles through 64 persons born an odd number of
// days and hours apart, so that every palace, bureau and stem is met.
#include "engines/fate/VojFate.h"
#include "engines/gv/VojFateGvStars.h"

#include "calendar/date/VojDate.h"
#include "calendar/zone/VojTimeZone.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

struct TCharted
{
    std::unique_ptr<TVojFate> Fate;
    std::unique_ptr<TVojDate> Work;
};

std::vector<TCharted> Persons(int count)
{
    if (!DefaultTimeZone)
        DefaultTimeZone = std::make_unique<TVojTimeZone>();
    std::vector<TCharted> persons;
    for (int i = 0; i < count; ++i) {
        TCharted c{std::make_unique<TVojFate>(nullptr, nullptr), std::make_unique<TVojDate>()};
        c.Fate->MyData->Sex = i % 2;
        TVojDate &birth = c.Fate->MyData->FateDate();
        birth.SetVojDate(1, 1950, 1, 1, 0, 30, 0, 0);
        birth.SetInputDateTime(birth.InputDateTime() + i * 397.083);
        c.Fate->FlowDate().SetVojDate(1, 2024, 6, 1, 12, 0, 0, 0);
        c.Fate->AccFate();
        persons.push_back(std::move(c));
    }
    return persons;
}

void StarChart(TCharted &c)
{
    TVojFate &f = *c.Fate;
    TVojDate &birth = f.MyData->FateDate();
    const TGvBoardResult board =
        AccGvBoard(f, *f.VojFateOp, {f.MyData.get(), &birth, f.Age, f.Ages[4]}, *c.Work, f.FlowDate());
    AccGvStars(f, *f.VojFateOp, {f.MyData.get(), &birth, c.Work.get(), &f.FlowDate(), board});
}

void BM_StarChartEveryLevel(benchmark::State &state)
{
    std::vector<TCharted> persons = Persons(64);
    std::size_t i = 0;
    for (auto _ : state) {
        TCharted &c = persons[i];
        StarChart(c);
        benchmark::DoNotOptimize(c.Fate->Star[0].Gon);
        i = (i + 1) % persons.size();
    }
}

void BM_StarChartSamePerson(benchmark::State &state)
{
    std::vector<TCharted> persons = Persons(1);
    for (auto _ : state) {
        StarChart(persons[0]);
        benchmark::DoNotOptimize(persons[0].Fate->Star[0].Gon);
    }
}

} // namespace

BENCHMARK(BM_StarChartEveryLevel);
BENCHMARK(BM_StarChartSamePerson);
BENCHMARK_MAIN();
