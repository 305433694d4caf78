#pragma once
// The process-wide modules a chart or core test needs, started once for the
// whole test program below a temporary home (as the program's start-up does)
// and stopped in reverse order:
//
//   [[maybe_unused]] ::testing::Environment *const Env =
//       ::testing::AddGlobalTestEnvironment(new TModulesEnvironment);
#include "support/ChartModules.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <memory>

class TModulesEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        home_ = std::make_unique<TempHome>();
        modules_ = std::make_unique<TChartModules>();
    }
    void TearDown() override
    {
        modules_.reset();
        home_.reset();
    }

private:
    std::unique_ptr<TempHome> home_;
    std::unique_ptr<TChartModules> modules_;
};
