// Opening the birth-record browser on 10,000 records with the load limit
// "all": the count, the list query, the rows read, sorted by strokes and
// turned into item texts, and the list filled (the frame shown over a host
// form, as the main form shows it).
#include "BenchBrowser.h"
#include "BenchModules.h"

#include "screens/records/VojBirListModel.h"

#include "engines/base/VojMyData.h"

namespace {

constexpr int RecordCount = 10'000;

void InsertRecords(TVojSoft &Soft)
{
    TMyData person;
    TSQLiteTransaction transaction(*Soft.VojDB->VojBirDB());
    ExecSQLText(*Soft.VojDB->VojBirDB(), QStringLiteral("DELETE FROM Bir"));
    const QString surnames = QStringLiteral("陳林黃張李王吳劉蔡楊許鄭謝郭洪曾邱廖賴周");
    for (int i = 0; i < RecordCount; ++i) {
        const int n = (i * 7919) % RecordCount;
        person.NameSrc = surnames.at(n % surnames.size()) + QStringLiteral("測試%1").arg(n);
        person.Sex = n % 2;
        person.Memo = QStringList{QStringLiteral("備註 %1：一段較長的說明文字").arg(i)};
        person.FateDate().SetVojDate(1, 1930 + n % 90, 1 + n % 12, 1 + n % 28, n % 24, 0, 0, 0);
        Soft.VojDB->MyDataToDB(person, true, 2 + n % 5);
    }
    transaction.Commit();
}

void OpenBrowserOnAllRecords(benchmark::State &state)
{
    TBenchBrowser bench(InsertRecords);
    TBirDBFrame &browser = bench.Browser();
    for (auto _ : state) {
        bench.Show();
        if (browser.BirListModel->Count() != RecordCount)
            state.SkipWithError("the list is not complete");
        state.PauseTiming();
        browser.Detach();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * RecordCount);
}
BENCHMARK(OpenBrowserOnAllRecords)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    return RunChartBenchmarks(argc, argv);
}
