// Lists over records with large bodies: opening the birth-record browser on
// 64 records that each hold a 15 MiB memo, and the dictionary's radical page
// for a stroke count whose 64 characters each hold a 15 MiB note. Each case
// builds its file once and reports, besides its time, the process's peak
// resident memory while it ran ("peak_MB", the high-water mark reset just
// before) and how far that peak rose over the memory held before it
// ("rise_MB").
#include "BenchBrowser.h"
#include "BenchModules.h"

#include "screens/dictionary/VojWordFind.h"
#include "screens/records/VojBirListModel.h"

#include "core/db/VojDB.h"
#include "engines/base/VojMyData.h"
#include "foundation/platform/VojFolders.h"

#include <QDir>
#include <QFile>

#include <utility>

namespace {

constexpr int BodyCount = 64;
constexpr qsizetype BodyChars = 15 * 1024 * 1024;

qint64 StatusKiB(const char *Key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(Key))
            return line.mid(qsizetype(qstrlen(Key))).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// The high-water mark of the resident memory starts again from what is
// resident now (Linux: "5" written to clear_refs).
void ResetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

class TPeak
{
public:
    TPeak()
    {
        ResetPeak();
        FBefore = StatusKiB("VmRSS:");
    }
    void Add()
    {
        const qint64 peak = StatusKiB("VmHWM:");
        FPeak = std::max(FPeak, peak);
        FRise = std::max(FRise, peak - FBefore);
    }
    void Report(benchmark::State &State) const
    {
        State.counters["peak_MB"] = double(FPeak) / 1024;
        State.counters["rise_MB"] = double(FRise) / 1024;
    }

private:
    qint64 FBefore = 0, FPeak = 0, FRise = 0;
};

// Once per run: the file stays in the temporary home between repetitions.
void InsertLargeMemos(TVojSoft &Soft)
{
    static bool done = false;
    if (std::exchange(done, true))
        return;
    ExecSQLText(*Soft.VojDB->VojBirDB(), QStringLiteral("DELETE FROM Bir"));
    TMyData person;
    person.FateDate().SetVojDate(1, 1980, 5, 6, 7, 30, 0, 0);
    for (int i = 0; i < BodyCount; ++i) {
        person.NameSrc = QStringLiteral("備註%1").arg(i);
        person.Memo = QStringList{QString(BodyChars, QLatin1Char('a' + i % 26))};
        Soft.VojDB->MyDataToDB(person, true, 2);
    }
}

void OpenBrowserOnLargeMemos(benchmark::State &state)
{
    TBenchBrowser bench(InsertLargeMemos);
    TBirDBFrame &browser = bench.Browser();
    TPeak peak;
    for (auto _ : state) {
        bench.Show();
        state.PauseTiming();
        peak.Add();
        if (browser.BirListModel->Count() != BodyCount)
            state.SkipWithError("the list is not complete");
        browser.Detach();
        state.ResumeTiming();
    }
    peak.Report(state);
}
BENCHMARK(OpenBrowserOnLargeMemos)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(5);

// The delivered dictionary, copied, with a long note on 64 characters of
// 11 strokes.
TSQLiteConnection &DictionaryWithLargeNotes()
{
    static TSQLiteConnectionPtr connection;
    if (connection)
        return *connection;
    const QString path = QDir(UserFolder()).filePath(QStringLiteral("VojWordLargeNotes.sqlite"));
    QDir().mkpath(UserFolder());
    QFile::remove(path);
    QFile::copy(QStringLiteral(VOJ_WORD_DATA_DIR "/VojWord.sqlite"), path);
    QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    OpenSQLite(connection, path);
    TSQLiteQuery keys;
    keys.Open(
        *connection,
        QStringLiteral("SELECT iUnicode FROM Word WHERE iStrokeKX = 11 ORDER BY iUnicode LIMIT %1").arg(BodyCount));
    const QString note(BodyChars, QLatin1Char('n'));
    for (keys.First(); !keys.Eof(); keys.Next())
        ExecSQLText(*connection, QStringLiteral("UPDATE Word SET tNote = :n WHERE iUnicode = :k"),
                    {{QStringLiteral("n"), note}, {QStringLiteral("k"), keys.AsInteger(0)}});
    return *connection;
}

void RadicalPageOverLargeNotes(benchmark::State &state)
{
    TSQLiteConnection &words = DictionaryWithLargeNotes();
    TWordFindChoice choice;
    choice.UseChar = UseCharAll70000;
    choice.Stroke = 11;
    choice.Radicals.fill(true);
    // The page keeps one query for its rows, as the frame does.
    TSQLiteQueryPtr query;
    TPeak peak;
    for (auto _ : state) {
        const TWordStatement statement = WordFindStatement(choice);
        if (!RunSQL(&words, query, statement.SQL, statement.Params) || !query)
            state.SkipWithError("the search failed");
        else
            benchmark::DoNotOptimize(WordFindSections(WordFindBuffersOf(*query, choice), choice));
        state.PauseTiming();
        peak.Add();
        state.ResumeTiming();
    }
    peak.Report(state);
}
BENCHMARK(RadicalPageOverLargeNotes)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(5);

} // namespace

int main(int argc, char **argv)
{
    return RunChartBenchmarks(argc, argv);
}
