// Speed of the record database: 10,000 birth records written through the
// database object in one transaction, the whole list read back in the
// record browser's order (by name, as its default order), and its opening
// at a start.
#include "core/db/VojDB.h"
#include "core/db/VojDBBir.h"
#include "core/db/VojDBBirSchema.h"
#include "core/db/VojDBSoft.h"

#include "calendar/zone/VojTimeZone.h"
#include "engines/base/VojMyData.h"
#include "foundation/platform/VojFolders.h"

#include "support/TempHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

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
    const QString sql =
        QStringLiteral("SELECT * FROM Bir ORDER BY %1 LIMIT 2147483647").arg(BirOrderByText(TBirOrderBy::Name_ASC));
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

// The same list read straight through SQLite's own interface, every column
// of every row fetched and dropped: the floor under the query layer.
void ListBirthRecordsByNameInSQLiteAlone(benchmark::State &state)
{
    TVojDB &db = Database();
    ExecSQLText(*db.VojBirDB(), QStringLiteral("DELETE FROM Bir"));
    InsertRecords(db);
    const QByteArray sql = QStringLiteral("SELECT * FROM Bir ORDER BY %1 LIMIT 2147483647")
                               .arg(BirOrderByText(TBirOrderBy::Name_ASC))
                               .toUtf8();
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db.VojBirDB()->Handle(), sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
        state.SkipWithError("the list query failed");
    for (auto _ : state) {
        qint64 sum = 0;
        int rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int c = 0, n = sqlite3_column_count(statement); c < n; ++c) {
                const int type = sqlite3_column_type(statement, c);
                if (type == SQLITE_INTEGER)
                    sum += sqlite3_column_int64(statement, c);
                else if (type == SQLITE_FLOAT)
                    sum += qint64(sqlite3_column_double(statement, c));
                else if (type == SQLITE_TEXT)
                    benchmark::DoNotOptimize(sqlite3_column_text(statement, c));
                else if (type == SQLITE_BLOB)
                    benchmark::DoNotOptimize(sqlite3_column_blob(statement, c));
                if (type == SQLITE_TEXT || type == SQLITE_BLOB)
                    sum += sqlite3_column_bytes(statement, c);
            }
            ++rows;
        }
        sqlite3_reset(statement);
        if (rows != RecordCount)
            state.SkipWithError("the list query failed");
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_finalize(statement);
    state.SetItemsProcessed(state.iterations() * RecordCount);
}
BENCHMARK(ListBirthRecordsByNameInSQLiteAlone)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// What every start does with the record database of the current layout
// that the first start made: found current from its schema and opened, the
// dictionaries beside it.
void OpenCurrentRecordDatabase(benchmark::State &state)
{
    for (auto _ : state) {
        TVojDB db;
        db.OpenDB();
        benchmark::DoNotOptimize(db.VojBirDB());
    }
}
BENCHMARK(OpenCurrentRecordDatabase)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The check alone, on an open connection.
void CheckRecordDatabaseLayout(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(IsCurrentBirLayout(*Database().VojBirDB()));
}
BENCHMARK(CheckRecordDatabaseLayout)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The whole upgrade pass, which every start made before the check, over a
// copy of the current file short of one index. Its CPU time is the pass's
// own (with the index made again); its real time also waits for the disk.
void UpgradePassMendingOneIndex(benchmark::State &state)
{
    const QString source = UserFolder() + QLatin1String(BirDBFileName);
    const QString copy = UserFolder() + QStringLiteral("upgrade-pass.sqlite");
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(copy);
        QFile::copy(source, copy);
        TSQLiteConnection connection;
        SetSQLiteParams(connection, copy);
        connection.Exec(QStringLiteral("DROP INDEX Bir_tName"));
        connection.Close();
        state.ResumeTiming();
        CreateOrUpgradeBirDB(copy, false);
    }
    QFile::remove(copy);
}
BENCHMARK(UpgradePassMendingOneIndex)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TempHome home;
    QDir().mkpath(UserFolder());
    DefaultTimeZone = std::make_unique<TVojTimeZone>();
    Database().OpenDB();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Database().CloseDB();
    DefaultTimeZone.reset();
    return 0;
}
