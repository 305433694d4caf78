// The dictionary searches a user waits for: the list's Pinyin search "ch"
// (200 rows with their headers) and a radical-template search over the whole
// dictionary (all 70,000 characters, 11 strokes, the radicals not taboo for
// the rat), each from the statement to the rows or the element sections.
#include "BenchModules.h"

#include "screens/dictionary/VojRadicalTemplates.h"
#include "screens/dictionary/VojWordFind.h"
#include "screens/dictionary/VojWordSearch.h"

#include "core/db/VojDB.h"

namespace {

TSQLiteConnection &Dictionary()
{
    static TSQLiteConnectionPtr connection;
    if (!connection)
        OpenSQLite(connection, QStringLiteral(VOJ_WORD_DATA_DIR "/VojWord.sqlite"));
    return *connection;
}

void BM_PinyinSearch(benchmark::State &State)
{
    const QString text = QStringLiteral("ch");
    TSQLiteQuery query;
    for (auto _ : State) {
        const TWordStatement statement = WordListStatement(text, WordSearchKind(text));
        query.Open(Dictionary(), statement.SQL, statement.Params);
        benchmark::DoNotOptimize(WordListRows(query, TWordSearchKind::Pinyin));
    }
}
BENCHMARK(BM_PinyinSearch)->Unit(benchmark::kMillisecond);

void BM_RadicalTemplateSearch(benchmark::State &State)
{
    const TRadicalTemplates templates = LoadRadicalTemplates();
    TWordFindChoice choice;
    choice.UseChar = UseCharAll70000;
    ApplyRadicalTemplate(templates, 4, choice.Radicals);
    TSQLiteQuery query;
    for (auto _ : State) {
        const TWordStatement statement = WordFindStatement(choice);
        query.Open(Dictionary(), statement.SQL, statement.Params);
        benchmark::DoNotOptimize(WordFindSections(WordFindBuffersOf(query, choice), choice));
    }
}
BENCHMARK(BM_RadicalTemplateSearch)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunChartBenchmarks(argc, argv);
}
