#pragma once
// What the engine tests share: the default zone that dates and records copy
// (Asia/Taipei, 120° E, 25° N) and the built-in term table, which the
// options copy their shown names from.
#include "calendar/date/VojDate.h"
#include "calendar/zone/VojTimeZone.h"
#include "foundation/lang/TermTable.h"

#include <memory>

inline void EnsureEngineEnv()
{
    if (!DefaultTimeZone)
        DefaultTimeZone = std::make_unique<TVojTimeZone>();
    static const bool termsLoaded = LoadTermTableText(BuiltInTermText());
    (void)termsLoaded;
}

// A solar civil moment on the given date object.
inline void SetSolar(TVojDate &Date, int y, int m, int d, int h = 12, int mi = 0)
{
    Date.SetVojDate(1, y, m, d, h, mi, 0, 0);
}
