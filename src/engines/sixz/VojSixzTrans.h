#pragma once
// The three transmissions of every six-ren board, delivered as two tables of
// 60 x 12 entries (day pillar p 0..59, heaven branch t 0..11 over the day
// branch): first, middle and last transmission and the class ("SixzClass").
// The first table settles 涉害 by depth, the second by 孟 and 仲.
#include <array>
#include <cstdint>

struct TSixzTrans
{
    std::array<int, 3> Branch{};
    int Class = 0;
};

// Pillar and branch are taken modulo 60 and 12.
TSixzTrans GetSixzTrans(int DayPillar, int HeavenOverDay, bool BySeat);
