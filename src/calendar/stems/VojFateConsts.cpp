/*
 * Holds the process-wide hidden-stem table behind an atomic shared pointer. A writer builds a
 * complete copy and stores it with release order; a reader's acquire load then sees that copy
 * whole, and its pointer keeps the copy alive after a later replacement.
 */
#include "calendar/stems/VojFateConsts.h"

#include "calendar/stems/VojFateTables.h"

#include <atomic>

namespace VojFateConsts {

namespace {

THiddenStemTable ClassicHiddenStems()
{
    THiddenStemTable table;
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = QString::fromLatin1(VojFateTables::HiddenStemText[i].data(),
                                       static_cast<qsizetype>(VojFateTables::HiddenStemText[i].size()));
    return table;
}

std::atomic<std::shared_ptr<const THiddenStemTable>> &ShownTable()
{
    // Built on first use, which C++ makes thread-safe, so a reader that comes before any Set call
    // gets the classic table.
    static std::atomic<std::shared_ptr<const THiddenStemTable>> table{
        std::make_shared<const THiddenStemTable>(ClassicHiddenStemTable())};
    return table;
}

} // namespace

const THiddenStemTable &ClassicHiddenStemTable()
{
    static const THiddenStemTable table = ClassicHiddenStems();
    return table;
}

std::shared_ptr<const THiddenStemTable> HiddenStemShownTable()
{
    return ShownTable().load(std::memory_order_acquire);
}

void SetHiddenStemShown(const THiddenStemTable &Table)
{
    ShownTable().store(std::make_shared<const THiddenStemTable>(Table), std::memory_order_release);
}

void ResetHiddenStemShown()
{
    SetHiddenStemShown(ClassicHiddenStemTable());
}

} // namespace VojFateConsts
