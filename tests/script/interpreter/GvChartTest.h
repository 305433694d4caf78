#pragma once
// The star-palace tests' fixture: a program object on the chart of a man
// born 1990-06-15 10:30, computed again for every test.
#include "ProgTestEnv.h"

#include "calendar/date/VojDate.h"

class GvChartTest : public ProgTest
{
protected:
    void SetUp() override
    {
        ProgTest::SetUp();
        TMyData &d = Soft().MyData();
        d.Sex = 1;
        d.FateDate().SetVojDate(1, 1990, 6, 15, 10, 30, 0, 0);
        Soft().AccFate();
    }
    TVojFate &F() { return *Soft().VojFate; }
};
