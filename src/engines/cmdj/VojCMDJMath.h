#pragma once
// Small integer helpers of the board computation.
#include "calendar/date/VojDateTypes.h"

namespace CMDJMath {

// The remainder in 0..n-1, also for a negative a.
inline int Mod(int a, int n)
{
    return ((a % n) + n) % n;
}

// Zero-based place of a pillar in the sixty cycle (0 = 甲子).
inline int CycleIndex(const TPillar &p)
{
    return (p.FG() + 59) % 60;
}

} // namespace CMDJMath
