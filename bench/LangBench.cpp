// Language switching: each switch activates a word list, reloads the whole
// term table (converting the built-in text to the script of the language)
// and reloads the registered tables.
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojFuncC2C.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/lang/VojTermKeepC2C.h"

#include <benchmark/benchmark.h>

namespace {

// Switches back and forth between the languages First and Second.
void BM_SwitchLanguage(benchmark::State &state, int first, int second)
{
    TVojLang lang{QString()};
    int id = first;
    lang.SetLangID(id);
    for (auto _ : state) {
        id = id == first ? second : first;
        lang.SetLangID(id);
        benchmark::DoNotOptimize(Term::JH.constData());
    }
}
BENCHMARK_CAPTURE(BM_SwitchLanguage, TraditionalSimplified, LangTW, LangCN)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchLanguage, JapaneseEnglish, LangJP, LangEN)->Unit(benchmark::kMillisecond);

void BM_ConvertBuiltInTermTextToSimplified(benchmark::State &state)
{
    const QString &text = BuiltInTermText();
    for (auto _ : state)
        benchmark::DoNotOptimize(ConvertToSimplified(text));
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size() * 2);
}
BENCHMARK(BM_ConvertBuiltInTermTextToSimplified)->Unit(benchmark::kMicrosecond);

// The interface's conversion to traditional Chinese, which keeps the terms
// of the term table, beside the plain one, on a text made of nothing but
// terms (the worst case: a match is tried at almost every character).
void BM_ConvertBuiltInTermTextToTraditional(benchmark::State &state, bool KeepTerms)
{
    const QString text = ConvertToSimplified(BuiltInTermText());
    for (auto _ : state)
        benchmark::DoNotOptimize(KeepTerms ? InterfaceToTraditional(text) : ConvertToTraditional(text));
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size() * 2);
}
BENCHMARK_CAPTURE(BM_ConvertBuiltInTermTextToTraditional, Plain, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ConvertBuiltInTermTextToTraditional, KeepingTerms, true)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
