// Loading and saving a document of 10,000 items (about 1 MB on disk), as the
// larger settings, record-group and script files of the system are; and
// refusing a crafted scrambled file of eight million items.
#include "foundation/xml/VojXML.h"
#include "support/ScrambledItems.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kItems = 10000;

// Ten thousand option-like items in groups of 100, each with a few attributes.
void FillDocument(TVojXMLDocument &Doc)
{
    TVojXMLItem *root = Doc.Root();
    root->SetName("TBenchOp");
    TVojXMLItem *group = nullptr;
    for (int i = 0; i < kItems - kItems / 100; ++i) {
        if (i % 99 == 0) {
            group = root->Add();
            group->SetName("Group");
            group->SetPropInteger("No", i / 99);
        }
        TVojXMLItem *item = group->Add();
        item->SetName("Option");
        item->SetProp("Name", QStringLiteral("O%1").arg(i));
        item->SetProp("Data", QString::fromUtf16(u"四柱&八字"));
        item->SetPropFloat("Value", i * 0.125);
    }
}

struct TBenchFiles
{
    QTemporaryDir Dir;
    QString Path() const { return Dir.filePath("Bench.set"); }
};

TBenchFiles &Files()
{
    static TBenchFiles files;
    return files;
}

void BM_SaveToFile(benchmark::State &State)
{
    TVojXMLDocument doc;
    FillDocument(doc);
    for (auto _ : State) {
        if (!doc.SaveToFile(Files().Path()))
            State.SkipWithError("save failed");
    }
    State.counters["items"] = doc.Count();
    State.counters["bytes"] = double(QFile(Files().Path()).size());
}

void BM_LoadFromFile(benchmark::State &State)
{
    {
        TVojXMLDocument doc;
        FillDocument(doc);
        if (!doc.SaveToFile(Files().Path()))
            State.SkipWithError("save failed");
    }
    int count = 0;
    for (auto _ : State) {
        TVojXMLDocument doc;
        doc.LoadFromFile(Files().Path());
        count = doc.Count();
        benchmark::DoNotOptimize(count);
    }
    State.counters["items"] = count;
}

// A few hundred kilobytes that would inflate to 64 MB of eight million
// elements: refused as soon as the element limit is passed.
void BM_RefuseMillionsOfItems(benchmark::State &State)
{
    const QString bomb = xmltest::ScrambledItems(8 * 1000 * 1000);
    for (auto _ : State) {
        TVojXMLDocument doc;
        try {
            doc.LoadFromString(bomb);
            State.SkipWithError("the crafted file loaded");
        } catch (const EVojXMLError &) {
        }
    }
    State.counters["bytes"] = double(bomb.size());
}

} // namespace

BENCHMARK(BM_RefuseMillionsOfItems)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
