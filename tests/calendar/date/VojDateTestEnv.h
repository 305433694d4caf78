#pragma once
// The default zone (Asia/Taipei, 120° E, 25° N) that date objects share,
// created once for the test program.
#include "calendar/date/VojDate.h"
#include "calendar/zone/VojTimeZone.h"

inline void EnsureDefaultZone()
{
    if (!DefaultTimeZone)
        DefaultTimeZone = std::make_unique<TVojTimeZone>();
}

// A date object on the default zone at a civil moment of its clock.
inline std::unique_ptr<TVojDate> DateAt(int y, int m, int d, int h, int mi, int s = 0, bool ephemeris = false)
{
    EnsureDefaultZone();
    auto date = std::make_unique<TVojDate>(ephemeris);
    date->SetVojDate(1, y, m, d, h, mi, s, 0);
    return date;
}
