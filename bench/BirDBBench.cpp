// Speed of the record database: 10,000 birth records written through the
// database object in one transaction, and the whole list read back in the
// record browser's order (by name, as its default order).
#include "core/db/VojDBBirSchema.h"
#include "core/db/VojDBSoft.h"

#include "calendar/zone/VojTimeZone.h"
#include "engines/base/VojMyData.h"
#include "foundation/lang/VojConsts.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int RecordCount = 10'000;

TVojDB &Database()
{
    static TVojDB db;
    return db;
}

void InsertRecords(TVojDB &db)
{
    TMyData person;
    person.FateDate().SetVojDate(1, 1980, 5, 6, 7, 30, 0, 0);
    TSQLiteTransaction transaction(*db.VojBirDB());
    for (int i = 0; i < RecordCount; ++i) {
        // Names in no sorted order, so that listing them must sort.
        person.NameSrc = QStringLiteral("Person %1").arg((i * 7919) % RecordCount, 5, 10, QLatin1Char('0'));
        person.Memo = QStringList{QStringLiteral("note %1").arg(i)};
        db.MyDataToDB(person, true, 1);
    }
    transaction.Commit();
}

void InsertBirthRecords(benchmark::State &state)
{
    TVojDB &db = Database();
    for (auto _ : state) {
        state.PauseTiming();
        ExecSQLText(*db.VojBirDB(), QStringLiteral("DELETE FROM Bir"));
        state.ResumeTiming();
        InsertRecords(db);
    }
    state.SetItemsProcessed(state.iterations() * RecordCount);
}
BENCHMARK(InsertBirthRecords)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The part of every record write that builds the person's settings text.
void SettingsTextOfOneRecord(benchmark::State &state)
{
    TMyData person;
    for (auto _ : state)
        benchmark::DoNotOptimize(person.GetDataXML());
}
BENCHMARK(SettingsTextOfOneRecord)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void ListBirthRecordsByName(benchmark::State &state)
{
    TVojDB &db = Database();
    ExecSQLText(*db.VojBirDB(), QStringLiteral("DELETE FROM Bir"));
    InsertRecords(db);
    const QString sql = QStringLiteral("SELECT * FROM Bir ORDER BY %1 LIMIT 2147483647")
                            .arg(BirOrderByText(TBirOrderBy::Name_ASC));
    // The browser keeps one query variable for its list.
    TSQLiteQueryPtr query;
    for (auto _ : state) {
        if (!RunSQL(db.VojBirDB(), query, sql) || query->RecordCount() != RecordCount)
            state.SkipWithError("the list query failed");
        qint64 keys = 0;
        for (query->First(); !query->Eof(); query->Next()) {
            keys += query->AsInteger(QStringLiteral("iKey"));
            benchmark::DoNotOptimize(query->AsString(QStringLiteral("tName")));
            benchmark::DoNotOptimize(query->AsFloat(QStringLiteral("rBirDate")));
        }
        benchmark::DoNotOptimize(keys);
    }
    state.SetItemsProcessed(state.iterations() * RecordCount);
}
BENCHMARK(ListBirthRecordsByName)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    qputenv(VojHomeEnv, home.path().toLocal8Bit());
    InitConsts();
    QDir().mkpath(UserFolder());
    DefaultTimeZone = std::make_unique<TVojTimeZone>();
    Database().OpenDB();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Database().CloseDB();
    DefaultTimeZone.reset();
    DoneConsts();
    return 0;
}
