#pragma once
// A natal engine charting one birth on the default zone, read on 2024-06-01.
#include "calendar/date/VojDateTestEnv.h"

#include "engines/fate/VojFate.h"

inline std::unique_ptr<TVojFate> Chart(int y, int m, int d, int h, int mi, int sex = 1)
{
    EnsureDefaultZone();
    auto fate = std::make_unique<TVojFate>(nullptr, nullptr);
    fate->MyData->Sex = sex;
    fate->MyData->FateDate().SetVojDate(1, y, m, d, h, mi, 0, 0);
    fate->FlowDate().SetVojDate(1, 2024, 6, 1, 12, 0, 0, 0);
    fate->AccFate();
    return fate;
}
