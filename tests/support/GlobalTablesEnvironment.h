#pragma once
// The global tables a script reads (eras, festivals, zone names), set up by
// the program's own routine after the modules and freed before them:
//
//   [[maybe_unused]] ::testing::Environment *const Env =
//       ::testing::AddGlobalTestEnvironment(new TModulesEnvironment);
//   [[maybe_unused]] ::testing::Environment *const Tables =
//       ::testing::AddGlobalTestEnvironment(new TGlobalTablesEnvironment);
#include "calendar/date/VojDateGlobals.h"

#include <gtest/gtest.h>

class TGlobalTablesEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { InitGlobalTables(0); }
    void TearDown() override { DoneGlobalTables(); }
};
