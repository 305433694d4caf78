#pragma once
// The four lunar-year tables for the years 0 to 3000 (entry 0 all zero),
// compiled in (generated/VojDateDataTable.cpp, written by
// tools/gen_calendar_tables, whose comments give the rules).
//   Table 1: bits 0-3 leap month of lunar year y (0 none), bits 4-5 its
//            length - 29, bits 6-7 year-boundary code (0 冬至, 1 小寒, 2 大寒,
//            3 立春), bits 8-9 Qi Men year-start code (1 the first half has
//            195 days, 2 the second, 0 neither).
//   Table 2: bits 0-3 count of 30-day regular months; bit m + 3 set when
//            regular month m (1..12) has 30 days.
//   Table 3: entry i = sum over k = 1..i of (days of lunar year k - 348); the
//            lunar new year of y is day number 348 y + entry(y - 1) - 306.
//   Table 4: Qi Men day-count offsets, signed 16-bit values in the words:
//            the count of year y starts at day number 360 y + entry(y - 1)
//            + 9482, on the upper-yuan head of its winter-solstice period.
// The accessors answer 0 (no leap month, no offset) for an index outside
// 0..3000.
#include <cstdint>

inline constexpr int LunarTableCount = 3001;
extern const std::uint16_t LunarTable1[LunarTableCount];
extern const std::uint16_t LunarTable2[LunarTableCount];
extern const std::uint16_t LunarTable3[LunarTableCount];
extern const std::uint16_t LunarTable4[LunarTableCount];
// FNV-1a of each array's bytes.
extern const std::uint64_t LunarTable1Checksum, LunarTable2Checksum, LunarTable3Checksum, LunarTable4Checksum;

int LunarWord1(int y);
int LunarWord2(int y);
int LunarYearOffset(int index);         // table 3
int QiMenDayOffset(int index);          // table 4
int LunarLeapMonth(int y);              // 0 when none
int LunarLeapLength(int y);             // 29 or 30; 0 when no leap month
int YearBoundaryCode(int y);            // 0..3
int QiMenYearCode(int y);               // 0..2
int QiMenYearStart(int y);              // day number of day 1 of the Qi Men count of year y
int LunarMonthLength(int y, int month); // regular month 1..12: 29 or 30; 0 outside
