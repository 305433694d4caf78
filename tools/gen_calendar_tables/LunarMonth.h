#pragma once
// One month of the lunar calendar as the table generator builds it.

struct LunarMonth
{
    int start;  // day number of its first day
    int length; // days
    int number; // 1..12
    bool leap;
};
