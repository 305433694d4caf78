// Language switching: each switch activates a word list, reloads the whole
// term table (converting the built-in text to the script of the language)
// and reloads the registered tables.
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojFuncC2C.h"
#include "foundation/lang/VojLangStr.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SwitchLanguageTraditionalSimplified(benchmark::State &state)
{
    TVojLang lang{QString()};
    int id = LangTW;
    lang.SetLangID(id);
    for (auto _ : state) {
        id = id == LangTW ? LangCN : LangTW;
        lang.SetLangID(id);
        benchmark::DoNotOptimize(Term::JH.constData());
    }
}
BENCHMARK(BM_SwitchLanguageTraditionalSimplified)->Unit(benchmark::kMillisecond);

void BM_SwitchLanguageJapaneseEnglish(benchmark::State &state)
{
    TVojLang lang{QString()};
    int id = LangJP;
    lang.SetLangID(id);
    for (auto _ : state) {
        id = id == LangJP ? LangEN : LangJP;
        lang.SetLangID(id);
        benchmark::DoNotOptimize(Term::JH.constData());
    }
}
BENCHMARK(BM_SwitchLanguageJapaneseEnglish)->Unit(benchmark::kMillisecond);

void BM_ConvertBuiltInTermTextToSimplified(benchmark::State &state)
{
    const QString &text = BuiltInTermText();
    for (auto _ : state)
        benchmark::DoNotOptimize(ConvertToSimplified(text));
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size() * 2);
}
BENCHMARK(BM_ConvertBuiltInTermTextToSimplified)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
