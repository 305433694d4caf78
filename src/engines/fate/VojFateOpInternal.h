#pragma once
// Helpers shared by the section files of the natal options.
#include <array>
#include <cstddef>
#include <QString>
#include <QStringList>

namespace FateOpInternal {

// The items of a term list in order; a list shorter than the array leaves
// the rest empty (a language file may carry fewer words than built in).
template <std::size_t N>
void FillFromList(std::array<QString, N> &Texts, const QStringList &List, int From = 0)
{
    for (std::size_t i = 0; i < N; ++i) {
        const qsizetype index = From + qsizetype(i);
        Texts[i] = index < List.size() ? List.at(index) : QString();
    }
}

template <class T, std::size_t N, std::size_t M>
void FillRows(std::array<std::array<T, M>, N> &Rows, const T &Value)
{
    for (auto &row : Rows)
        row.fill(Value);
}

} // namespace FateOpInternal
