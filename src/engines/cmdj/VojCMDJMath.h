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

// Whether school DoorMode stores its doors by palace number (the schools
// that fly the doors through the centre) rather than by ring position.
inline bool DoorStoredByPalace(int DoorMode)
{
    return DoorMode == 1 || DoorMode == 3;
}

// The door that a door value of school DoorMode names (0 休 .. 7 開, 8 the
// centre's; -1 for a value off the table). The schools that fly the doors
// round the centre (modes 2 and 4) count them by palace without it: Kan,
// Kun, Zhen, Xun, Qian, Dui, Gen, Li (values 0..7); those schools never
// store an 8, which scripts have always read as 開.
inline int DoorOfValue(int DoorMode, int Value)
{
    constexpr int Outer[9] = {0, 5, 2, 3, 7, 6, 1, 4, 7};
    switch (DoorMode) {
    case 1:
    case 3: return FlyingDoor(Value);
    case 2:
    case 4: return Value >= 0 && Value < 9 ? Outer[Value] : -1;
    case 0:
    case 5:
    case 6: return Value >= 0 && Value < 9 ? Value : -1;
    default: return -1;
    }
}

} // namespace CMDJMath
