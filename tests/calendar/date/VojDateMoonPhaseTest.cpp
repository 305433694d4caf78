// The date object's moon phase and eclipses of its day, through its
// recomputation, on the main thread's shared engine and on a worker thread.
#include "calendar/astro/AstroEngine.h"

#include "VojDateTestEnv.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

class VojDateMoonPhase : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitAstroEngine(); }
    static void TearDownTestSuite() { DoneAstroEngine(); }
};

// In Asia/Taipei (UTC+8): the new moon of 2000-01-06 18:14 UT is on the 7th;
// the solar eclipse of 2009-07-22 is seen, the lunar one of 2000-01-21 not.
TEST_F(VojDateMoonPhase, DayFieldsFromTheRecomputation)
{
    auto d = DateAt(2000, 1, 7, 9, 0, 0, true);
    EXPECT_EQ(d->MoonPhase.MoonPhaseType, TMoonPhaseType::NewMoon);
    d = DateAt(2000, 1, 6, 9, 0, 0, true);
    EXPECT_EQ(d->MoonPhase.MoonPhaseType, TMoonPhaseType::None);
    d = DateAt(2008, 8, 31, 9, 0, 0, true);
    EXPECT_EQ(d->MoonPhase.MoonPhaseType, TMoonPhaseType::NewMoon);
    d = DateAt(2009, 7, 22, 9, 0, 0, true);
    EXPECT_EQ(d->SolarEclipse.EclipseType, TSolarEclipseType::TotalEclipse);
    EXPECT_TRUE(d->SolarEclipse.See);
    d = DateAt(2000, 1, 21, 12, 0, 0, true);
    EXPECT_EQ(d->MoonEclipse.EclipseType, TMoonEclipseType::TotalEclipse);
    EXPECT_FALSE(d->MoonEclipse.See);
    // Without the ephemeris step the types stay none.
    d = DateAt(2009, 7, 22, 9, 0, 0, false);
    EXPECT_EQ(d->SolarEclipse.EclipseType, TSolarEclipseType::None);
    EXPECT_EQ(d->MoonPhase.MoonPhaseType, TMoonPhaseType::None);
}

// A worker thread's date object leaves the shared table as it was.
TEST_F(VojDateMoonPhase, WorkerThreadsKeepOffTheSharedTable)
{
    auto main = DateAt(2000, 1, 7, 9, 0, 0, true);
    const double zjd = SharedRsGS().Zjd;
    TSolarEclipseType found = TSolarEclipseType::None;
    std::thread worker([&found] {
        auto d = DateAt(2009, 7, 22, 9, 0, 0, true);
        found = d->SolarEclipse.EclipseType;
    });
    worker.join();
    EXPECT_EQ(found, TSolarEclipseType::TotalEclipse);
    EXPECT_EQ(SharedRsGS().Zjd, zjd);
}

} // namespace
