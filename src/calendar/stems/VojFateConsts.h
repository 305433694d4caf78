#pragma once
// Small constant tables of the stem-branch library and their bounds-checked
// readers. Tables are indexed by codes; a code outside a table answers the
// caller's neutral value instead of reading past the end.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include <QString>

namespace VojFateConsts {

template <typename T, std::size_t N>
constexpr T TableAt(const T (&table)[N], int index, T none)
{
    return index >= 0 && index < static_cast<int>(N) ? table[index] : none;
}

template <typename T, std::size_t N>
constexpr T TableAt(const std::array<T, N> &table, int index, T none)
{
    return index >= 0 && index < static_cast<int>(N) ? table[index] : none;
}

// A digit string: entry i is the character's code minus '0' (":" 10, ";" 11,
// "/" -1, letters upward). Compile-time twin of GetDigitAt for constant
// tables, so that hot paths build no QString.
constexpr int DigitAt(std::string_view digits, int index, int none = -1)
{
    return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] - '0' : none;
}

// The hidden stems that charts show, by branch: three characters each (main,
// middle, residual), a stem digit or "-" for none. Starts as the classic
// table; the natal options copy the user's choice in on the main thread.
//
// The table is shared by the whole process and read by searches on worker
// threads, so it is replaced whole, never changed in place: a reader takes a
// snapshot and sees one consistent table for as long as it holds it.
using THiddenStemTable = std::array<QString, 12>;
std::shared_ptr<const THiddenStemTable> HiddenStemShownTable();
void SetHiddenStemShown(const THiddenStemTable &Table);
void ResetHiddenStemShown();
// The classic table.
const THiddenStemTable &ClassicHiddenStemTable();

} // namespace VojFateConsts
