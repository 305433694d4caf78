#pragma once
// Starts of the four earth-king periods (土王用事) for the civil years 1 to
// 3000, compiled in (generated/VojDateTWJDTable.cpp, written by
// tools/gen_calendar_tables). Entry (Y - 1) * 4 + q: the Sun at 297 (q = 0,
// January), 27, 117 and 207 degrees; Julian days in Universal Time rounded
// to the second.
#include <cstdint>

inline constexpr int TWJDCount = 12000;
extern const double TWJD[TWJDCount];
extern const std::uint64_t TWJDChecksum; // FNV-1a of the array's bytes

// Entry `index`, or 0 outside the table.
inline double TWJDAt(int index)
{
    return (index >= 0 && index < TWJDCount) ? TWJD[index] : 0.0;
}
