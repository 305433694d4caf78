/*
 * Unpacks the bit fields of the packed lunar-year words; the table reads go through At, so an
 * index outside a table gives 0 instead of reading past its end.
 */
#include "calendar/date/VojDateData.h"

namespace {
template <typename T, int N>
T At(const T (&table)[N], int i)
{
    return (i >= 0 && i < N) ? table[i] : T(0);
}
} // namespace

int LunarWord1(int y)
{
    return At(LunarTable1, y);
}
int LunarWord2(int y)
{
    return At(LunarTable2, y);
}
int LunarYearOffset(int index)
{
    return At(LunarTable3, index);
}
// Stored as 16-bit two's complement: the count of the early centuries
// starts before 360 y + 9482.
int QiMenDayOffset(int index)
{
    return static_cast<std::int16_t>(At(LunarTable4, index));
}
int LunarLeapMonth(int y)
{
    return LunarWord1(y) & 0xF;
}
int LunarLeapLength(int y)
{
    return LunarLeapMonth(y) ? 29 + ((LunarWord1(y) >> 4) & 3) : 0;
}
int YearBoundaryCode(int y)
{
    return (LunarWord1(y) >> 6) & 3;
}
int QiMenYearCode(int y)
{
    return (LunarWord1(y) >> 8) & 3;
}
int QiMenYearStart(int y)
{
    return 360 * y + QiMenDayOffset(y - 1) + 9482;
}

int LunarMonthLength(int y, int month)
{
    // Tested here because the 0 that At gives for a year outside the table would come out below as
    // 29 days.
    if (month < 1 || month > 12 || y < 0 || y >= LunarTableCount)
        return 0;
    // Month 1 is bit 4 and month 12 is bit 15, just above the count in bits 0-3.
    return 29 + ((LunarWord2(y) >> (month + 3)) & 1);
}
