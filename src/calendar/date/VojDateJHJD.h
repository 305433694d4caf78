#pragma once
// Instants of the 24 solar terms for the civil years 1 to 3000, compiled in
// (generated/VojDateJHJDTable.cpp, written by tools/gen_calendar_tables).
// Entry (Y - 1) * 24 + k is term k of year Y in the order of the term list
// JH (0 小寒 .. 23 冬至: the Sun at 285 + 15k degrees), a Julian day in
// Universal Time rounded to the second.
#include <cstdint>

inline constexpr int JHJDCount = 72000;
extern const double JHJD[JHJDCount];
extern const std::uint64_t JHJDChecksum; // FNV-1a of the array's bytes

// Entry `index`, or 0 outside the table.
inline double JHJDAt(int index)
{
    return (index >= 0 && index < JHJDCount) ? JHJD[index] : 0.0;
}
