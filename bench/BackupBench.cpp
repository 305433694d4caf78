// Speed of a full backup and its restore: a record database of 10,000 birth
// records with the group file and settings files, written to a zip archive
// and put back into the user folder from it.
#include "core/backup/VojBackupArchive.h"
#include "core/backup/VojBackupRestore.h"
#include "core/db/VojDBBirSchema.h"
#include "core/db/VojDBSoft.h"
#include "core/settings/VojSysOp.h"

#include "calendar/zone/VojTimeZone.h"
#include "engines/base/VojMyData.h"
#include "foundation/platform/VojFolders.h"

#include "support/TempHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

namespace {

constexpr int RecordCount = 10'000;
const TBackupItems BirAndSettings{true, true, false};

// The user folder's data: the records, their groups and a few settings files.
void MakeUserData()
{
    TVojDB db;
    db.OpenDB();
    TMyData person;
    person.FateDate().SetVojDate(1, 1980, 5, 6, 7, 30, 0, 0);
    {
        TSQLiteTransaction transaction(*db.VojBirDB());
        for (int i = 0; i < RecordCount; ++i) {
            person.NameSrc = QStringLiteral("Person %1").arg(i, 5, 10, QLatin1Char('0'));
            person.Memo = QStringList{QStringLiteral("note %1").arg(i)};
            db.MyDataToDB(person, true, 1);
        }
        transaction.Commit();
    }
    db.CloseDB();
    auto write = [](const QString &Name, const QByteArray &Bytes) {
        QFile file(UserFolder() + Name);
        if (file.open(QIODevice::WriteOnly))
            file.write(Bytes);
    };
    write(QStringLiteral("VojBirGroup.dat"), QByteArray(20000, 'g'));
    // Real settings files: a restore takes only those it can read.
    for (int i = 1; i <= 5; ++i)
        TSysOp().SaveToFile(UserFolder() + QStringLiteral("SysOp%1.set").arg(i));
}

QString ArchivePath()
{
    return BackupFolder() + QStringLiteral("bench.zip");
}

void BackupTenThousandRecords(benchmark::State &state)
{
    for (auto _ : state) {
        const TBackupResult result =
            WriteBackupArchive(ArchivePath(), UserFolder(), TBackupType::Backup, BirAndSettings);
        if (!result.Ok)
            state.SkipWithError("the backup failed");
    }
}
BENCHMARK(BackupTenThousandRecords)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void RestoreTenThousandRecords(benchmark::State &state)
{
    if (!WriteBackupArchive(ArchivePath(), UserFolder(), TBackupType::Backup, BirAndSettings).Ok)
        state.SkipWithError("the backup failed");
    for (auto _ : state) {
        const TBackupResult result =
            RestoreBackupArchive(ArchivePath(), UserFolder(), TBackupType::Restore, BirAndSettings);
        if (!result.Ok)
            state.SkipWithError("the restore failed");
    }
}
BENCHMARK(RestoreTenThousandRecords)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TempHome home;
    QDir().mkpath(UserFolder());
    QDir().mkpath(BackupFolder());
    DefaultTimeZone = std::make_unique<TVojTimeZone>();
    MakeUserData();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DefaultTimeZone.reset();
    return 0;
}
