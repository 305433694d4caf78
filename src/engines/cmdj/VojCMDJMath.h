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

// The door (0 休 .. 7 開, 8 the centre's) that a flying school's door value
// names: those schools count the doors by palace, Kan, Kun, Zhen, Xun, the
// centre, Qian, Dui, Gen, Li (values 0..8); -1 for any other value.
inline int FlyingDoor(int Value)
{
    constexpr int Doors[9] = {0, 5, 2, 3, 8, 7, 6, 1, 4};
    return Value >= 0 && Value < 9 ? Doors[Value] : -1;
}

} // namespace CMDJMath
