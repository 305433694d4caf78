// Setting and stepping the date, lunar spans, and date objects on threads.
#include "VojDateTestEnv.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

TEST(VojDateNav, ChangeMonthKeepsDayWithinTheNewMonth)
{
    struct Row
    {
        int y, m, d, ey, em, ed;
    } rows[] = {{2023, 1, 31, 2023, 2, 28},
                {2024, 1, 31, 2024, 2, 29},
                {2024, 3, 31, 2024, 2, 29},
                {2024, 12, 15, 2025, 1, 15}};
    for (const Row &r : rows) {
        auto date = DateAt(r.y, r.m, r.d, 10, 30);
        date->ChangeMonth(r.em == r.m - 1 ? -1 : 1);
        EXPECT_EQ(std::tuple(date->Year(), date->Month(), date->Day(), date->Hour(), date->Minute()),
                  std::tuple(r.ey, r.em, r.ed, 10, 30))
            << r.y << "-" << r.m;
    }
}

// Double-hour steps visit the late and early rat hours separately under rule 0.
TEST(VojDateNav, IncHourRatRule)
{
    struct Row
    {
        int mode;
        std::vector<int> hours;
    } rows[] = {{0, {23, 0, 2}}, {1, {23, 1, 3}}};
    for (const Row &r : rows) {
        auto date = DateAt(2024, 5, 1, 21, 0);
        date->DateOp.SetHourMode(r.mode);
        std::vector<int> seen;
        for (int i = 0; i < 3; ++i) {
            date->IncHour(2);
            seen.push_back(date->Hour());
        }
        EXPECT_EQ(seen, r.hours) << r.mode;
        date->DecHour(2);
        EXPECT_EQ(date->Hour(), r.hours[1]) << r.mode;
    }
}

TEST(VojDateNav, SetVojDateClampsLunarFields)
{
    auto date = DateAt(2024, 5, 1, 12, 0);
    date->SetVojDate(0, 2024, 13, 0, 30, 70, 70, 0);
    EXPECT_EQ(std::tuple(date->Year_(), date->Month_(), date->Day_()), std::tuple(2024, 12, 1));
    EXPECT_EQ(std::tuple(date->Hour(), date->Minute(), date->Sec()), std::tuple(23, 59, 59));
    // Lunar 2025 has a leap sixth month: it comes one regular month later.
    const double regular = date->SetVojDate(0, 2025, 6, 1, 0, 0, 0, 0);
    const double leap = date->SetVojDate(0, 2025, 6, 1, 0, 0, 0, 1);
    EXPECT_EQ(date->EMonth(), 1);
    EXPECT_NEAR(leap - regular, 29.5, 0.6);
    date->SetVojDate(0, 2024, 6, 1, 0, 0, 0, 1);
    EXPECT_EQ(date->EMonth(), 0);
}

TEST(VojDateNav, FixMonthRange)
{
    struct Row
    {
        double in;
        bool cycle;
        double out;
    } rows[] = {
        {58, true, 1095668}, {58, false, 59}, {1095669, true, 59}, {1095669, false, 1095668}, {700000, true, 700000}};
    EnsureDefaultZone();
    TVojDate date(false);
    for (const Row &r : rows) {
        date.SetInputDateTime(r.in);
        date.FixMonthRange(r.cycle);
        EXPECT_DOUBLE_EQ(date.InputDateTime(), r.out) << r.in;
    }
}

TEST(VojDateNav, LunarSpan)
{
    auto a = DateAt(2023, 1, 22, 10, 0); // lunar 2023-01-01
    auto b = DateAt(2024, 2, 10, 9, 0);  // lunar 2024-01-01, an hour earlier in the day
    int y, m, d, h, mi, s, ms;
    GetLunarSpan(*a, *b, y, m, d, h, mi, s, ms);
    EXPECT_EQ(std::tuple(y, m, d, h), std::tuple(0, 11, a->MonthDayAll_ - 1, 1));
    GetLunarSpan(*b, *a, y, m, d, h, mi, s, ms);
    EXPECT_EQ(std::tuple(y, m, d), std::tuple(0, 0, 0));
}

// Runs Run from two starting moments, first one after the other on this
// thread, then on two worker threads at once, and expects the same results
// step by step; answers the first run of this thread.
template <typename TResult, typename TRun>
std::vector<TResult> ExpectThreadsMatchOneThread(TRun Run, double StartA, double StartB)
{
    std::vector<TResult> singleA, singleB, threadA, threadB;
    Run(TUseDateType::TrueSun, StartA, singleA);
    Run(TUseDateType::Input, StartB, singleB);
    std::thread ta([&] { Run(TUseDateType::TrueSun, StartA, threadA); });
    std::thread tb([&] { Run(TUseDateType::Input, StartB, threadB); });
    ta.join();
    tb.join();
    EXPECT_TRUE(threadA == singleA);
    EXPECT_TRUE(threadB == singleB);
    return singleA;
}

// Date objects on worker threads compute exactly what one thread computes:
// no object writes into the shared zone or other shared state.
TEST(VojDateNav, ThreadsComputeIndependently)
{
    EnsureDefaultZone();
    constexpr int Steps = 3000;
    struct Result
    {
        int jhn, fg0, fg1, fg2, fg3, din, hin;
        double dt;
        bool operator==(const Result &) const = default;
    };
    auto run = [](TUseDateType type, double start, std::vector<Result> &out) {
        TVojDate date(false);
        date.SetUseDateType(type);
        date.SetInputDateTime(start);
        for (int i = 0; i < Steps; ++i) {
            date.IncHour(1);
            out.push_back({date.JHn, date.P4[0].FG(), date.P4[1].FG(), date.P4[2].FG(), date.P4[3].FG(), date.DInning,
                           date.HInning, date.DateTime()});
        }
    };
    const auto singleA =
        ExpectThreadsMatchOneThread<Result>(run, EncodeDayNumber(1990, 3, 1), EncodeDayNumber(2031, 7, 9));
    EXPECT_NE(DefaultTimeZone->DateTime(), singleA.back().dt);
}

// The same with the ephemeris on: moon phase, eclipses, planets and houses of
// two worker threads match one thread's, step by step.
TEST(VojDateNav, ThreadsComputeIndependentlyWithTheEphemeris)
{
    EnsureDefaultZone();
    InitDateModule();
    constexpr int Steps = 150;
    struct Result
    {
        int jhn, phase, solar;
        double sun, moon, asc;
        bool operator==(const Result &) const = default;
    };
    auto run = [](TUseDateType type, double start, std::vector<Result> &out) {
        TVojDate date(true);
        date.SetUseDateType(type);
        date.SetInputDateTime(start);
        for (int i = 0; i < Steps; ++i) {
            date.IncHour(7);
            out.push_back({date.JHn, int(date.MoonPhase.MoonPhaseType), int(date.SolarEclipse.EclipseType),
                           date.Planet[0].Angle, date.Planet[1].Angle, date.House[1].Angle});
        }
    };
    ExpectThreadsMatchOneThread<Result>(run, EncodeDayNumber(2009, 7, 1), EncodeDayNumber(2024, 3, 20));
}

// A date object that took its own zone copy on this thread computes on a
// worker exactly what it computes with the shared zone left alone, while
// this thread moves the shared zone's place and rules about: the worker
// reads nothing of the shared zone (the ThreadSanitizer build checks the
// reads, this build the results).
TEST(VojDateNav, DetachedZoneKeepsAWorkerOffTheSharedZone)
{
    EnsureDefaultZone();
    InitDateModule();
    constexpr int Steps = 120;
    struct Result
    {
        int jhn, fg2, fg3, din, hin;
        double dt, sun, asc;
        bool operator==(const Result &) const = default;
    };
    auto run = [](TVojDate &date, std::vector<Result> &out) {
        date.SetUseDateType(TUseDateType::TrueSun);
        date.SetInputDateTime(EncodeDayNumber(2011, 2, 3));
        for (int i = 0; i < Steps; ++i) {
            date.IncHour(7);
            out.push_back({date.JHn, date.P4[2].FG(), date.P4[3].FG(), date.DInning, date.HInning, date.DateTime(),
                           date.Planet[0].Angle, date.House[1].Angle});
        }
    };
    std::vector<Result> alone, moved;
    TVojDate first(true);
    first.DetachZone();
    run(first, alone);

    TVojDate date(true);
    date.DetachZone();
    ASSERT_TRUE(date.ZoneDetached());
    std::atomic_bool done = false;
    std::thread worker([&] {
        run(date, moved);
        done = true;
    });
    int changes = 0;
    for (; !done || changes < 2; ++changes) {
        const bool madrid = changes % 2 == 0;
        DefaultTimeZone->Location().Longitude().SetValue(madrid ? -3.7 : 120);
        DefaultTimeZone->Location().Latitude().SetValue(madrid ? 40.4 : 25);
        DefaultTimeZone->SetID(madrid ? QStringLiteral("Europe/Madrid") : QStringLiteral("Asia/Taipei"));
    }
    worker.join();
    EXPECT_TRUE(moved == alone);

    // An object that shares the zone follows it; a detached one and its
    // copies keep theirs.
    DefaultTimeZone->Location().Longitude().SetValue(-3.7);
    TVojDate shared(true), copy(date, true);
    shared.SetUseDateType(TUseDateType::TrueSun);
    for (TVojDate *d : {&shared, &date, &copy})
        d->SetInputDateTime(EncodeDayNumber(2011, 2, 3));
    EXPECT_TRUE(copy.ZoneDetached());
    EXPECT_NE(copy.VojTimeZone(), date.VojTimeZone());
    EXPECT_EQ(copy.DateTime(), date.DateTime());
    EXPECT_NE(shared.DateTime(), date.DateTime());
    copy.SetVojTimeZone(DefaultTimeZone.get());
    EXPECT_FALSE(copy.ZoneDetached());
    DefaultTimeZone->Init();
}
