#pragma once
// The process-wide modules a chart or core test needs, started once for the
// whole test program below a temporary home (as the program's start-up does)
// and stopped in reverse order:
//
//   [[maybe_unused]] ::testing::Environment *const Env =
//       ::testing::AddGlobalTestEnvironment(new TModulesEnvironment);
#include "calendar/astro/AstroEngine.h"
#include "calendar/date/VojDate.h"
#include "calendar/zone/VojTimeZoneModule.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/lang/AppLangStr.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <memory>

class TModulesEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        home_ = std::make_unique<TempHome>();
        InitGraphicsSettings();
        InitAstroEngine();
        InitTimeZoneModule();
        InitDateModule();
        InitGlobalLang();
        GlobalLang->SetLangID(0);
    }
    void TearDown() override
    {
        DoneGlobalLang();
        DoneDateModule();
        DoneTimeZoneModule();
        DoneAstroEngine();
        DoneGraphicsSettings();
        home_.reset();
    }

private:
    std::unique_ptr<TempHome> home_;
};
