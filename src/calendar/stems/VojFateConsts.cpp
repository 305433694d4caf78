#include "calendar/stems/VojFateConsts.h"

#include "calendar/stems/VojFateTables.h"

namespace VojFateConsts {

namespace {

std::array<QString, 12> ClassicHiddenStems()
{
    std::array<QString, 12> table;
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = QString::fromLatin1(VojFateTables::HiddenStemText[i].data(),
                                       static_cast<qsizetype>(VojFateTables::HiddenStemText[i].size()));
    return table;
}

} // namespace

std::array<QString, 12> HiddenStemShown = ClassicHiddenStems();

void ResetHiddenStemShown()
{
    HiddenStemShown = ClassicHiddenStems();
}

} // namespace VojFateConsts
