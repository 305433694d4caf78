#pragma once
// The engine the Qi Men tests chart with: boards of entered pillars or of
// a solar moment in the default zone.
#include "engines/base/EngineTestEnv.h"

#include "engines/cmdj/VojCMDJ.h"

#include <gtest/gtest.h>

#include <memory>

class CMDJEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureEngineEnv();
        Engine = std::make_unique<TVojCMDJ>(nullptr);
    }
    TMyCMDJ &Record() const { return Engine->MyCMDJ(); }
    TVojCMDJOp &Op() const { return Engine->VojCMDJOp(); }
    // The boards of entered pillars (year, month, day, hour sixty-cycle numbers).
    void ChartPillars(int Year, int Month, int Day, int Hour)
    {
        Record().UseFG = true;
        Record().MyCMDJP4[0].SetFG(Year);
        Record().MyCMDJP4[1].SetFG(Month);
        Record().MyCMDJP4[2].SetFG(Day);
        Record().MyCMDJP4[3].SetFG(Hour);
        Engine->AccCMDJ();
    }
    void ChartDate(int y, int m, int d, int h, int mi = 0)
    {
        Record().UseFG = false;
        SetSolar(Record().CMDJDate(), y, m, d, h, mi);
        Engine->AccCMDJ();
    }
    std::unique_ptr<TVojCMDJ> Engine;
};
