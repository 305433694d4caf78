// Reading the calendar options' item (some four hundred children, one per
// option and orb) as every chart-options element holds it: the reader finds
// each key through an index of the children; searched child by child, the
// same keys cost the square of the children's number.
#include "calendar/date/VojDateOp.h"
#include "foundation/options/VojOpXML.h"
#include "foundation/xml/VojXMLItem.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DateOpLoad(benchmark::State &state)
{
    TVojXMLItem root(QStringLiteral("MpOp"));
    TDateOp().SaveToXML(&root);
    TDateOp op;
    for (auto _ : state) {
        op.LoadFromXML(&root);
        benchmark::DoNotOptimize(op.HourMode());
    }
}

// The same keys, each found by a search of the children.
void BM_DateOpKeysSearched(benchmark::State &state)
{
    TVojXMLItem root(QStringLiteral("MpOp"));
    TDateOp().SaveToXML(&root);
    const TVojXMLItem &item = *root.Items(0);
    QStringList keys;
    for (int i = 0; i < item.Count(); ++i)
        keys << item.Items(i)->Name();
    for (auto _ : state)
        for (const QString &key : keys)
            benchmark::DoNotOptimize(OpXML::FindChild(item, key));
}

} // namespace

BENCHMARK(BM_DateOpLoad)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_DateOpKeysSearched)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
