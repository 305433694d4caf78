// The engine's own moon step against the date's ephemeris computation, over
// every day of 1901-2099: the whole day's results must be the same. Too slow
// for the sanitizer build of CI (about 73,000 days twice), so it is disabled
// there; run it with --gtest_also_run_disabled_tests. And one engine walking
// day after day, keeping what it computed, against an engine made afresh for
// every day on a thread of its own (so nothing a thread kept is reused).
#include "engines/base/EngineTestEnv.h"
#include "engines/selday/VojSelday.h"

#include <gtest/gtest.h>

#include <cmath>

#include <thread>
#include <vector>

namespace {

template <typename T>
void Put(std::vector<double> &Out, const T &Values)
{
    for (const auto &v : Values)
        Out.push_back(double(v));
}

// Every public result of the engine and the moon fields of its date.
std::vector<double> DayResults(const TVojSelday &E)
{
    const TVojDate &d = *E.SeldayDate;
    std::vector<double> out = {double(E.CeDay),
                               double(E.BoDay),
                               double(E.WTDay),
                               double(E.HowY),
                               double(E.HowJ),
                               double(E.KillPos),
                               double(E.BabyGod),
                               double(E.BabyGodSeat),
                               double(E.XiShenSeat8Pos),
                               double(E.FuShenSeat8Pos),
                               double(E.CaiShenSeat8Pos),
                               double(E.CaiShenSeat8Pos1),
                               double(E.CaiShenSeat8Pos2),
                               double(E.CaiKuSeat8Pos),
                               double(E.YangGuiSeat8Pos),
                               double(E.YinGuiSeat8Pos),
                               double(E.MoneyGodSeat8Pos),
                               double(E.ShiiGodSeat8Pos),
                               double(E.GueyGodSeat8Pos),
                               double(E.ZhenYueJi),
                               double(E.JiaQuZT),
                               double(E.JiaQuZTBH),
                               double(E.YiJiuZT),
                               double(E.ChuLingZT),
                               double(d.MoonPhase.MoonPhaseType),
                               double(d.SolarEclipse.EclipseType),
                               double(d.SolarEclipse.See),
                               double(d.MoonEclipse.EclipseType),
                               double(d.MoonEclipse.See)};
    if (d.MoonPhase.MoonPhaseType != TMoonPhaseType::None)
        out.push_back(d.MoonPhase.DateTime);
    for (const auto &row : E.GBSeat)
        Put(out, row);
    Put(out, E.DTHour);
    Put(out, E.WTHour);
    Put(out, E.WTPos);
    Put(out, E.WTSeat);
    for (const TPillar &p : E.DashP4)
        out.insert(out.end(), {double(p.FG()), double(p.Age())});
    for (const TPillar &p : E.DFPP)
        out.insert(out.end(), {double(p.FG()), double(p.Age())});
    Put(out, E.FU3);
    Put(out, E.SelGodGood);
    Put(out, E.SelGodBad);
    Put(out, E.SelGodMisc);
    for (const auto &hour : E.SelGodHour)
        Put(out, hour);
    for (const auto &list : E.SelUse)
        Put(out, list);
    Put(out, E.BadSelUse);
    return out;
}

TEST(SeldayAllDaysTest, DISABLED_OwnMoonStepGivesTheEphemerisDateResults)
{
    EnsureEngineEnv();
    InitDateModule();
    TVojSelday withEphemeris, own;
    withEphemeris.SeldayDate->SetAccEphemeris(true);
    int days = 0, differ = 0, eclipses = 0;
    for (int hour : {0, 12, 23})
        for (double day = EncodeDayNumber(1901, 1, 1); day < EncodeDayNumber(2100, 1, 1); day += 1) {
            TWord y, m, d;
            DecodeDayNumber(day, y, m, d);
            for (TVojSelday *e : {&withEphemeris, &own}) {
                SetSolar(*e->SeldayDate, y, m, d, hour);
                e->AccSelday();
            }
            ++days;
            eclipses += withEphemeris.SeldayDate->SolarEclipse.EclipseType != TSolarEclipseType::None ||
                        withEphemeris.SeldayDate->MoonEclipse.EclipseType != TMoonEclipseType::None;
            if (DayResults(withEphemeris) != DayResults(own) && ++differ <= 10)
                ADD_FAILURE() << y << "-" << m << "-" << d << " " << hour << "h";
        }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(eclipses, 1000);
    std::printf("%d days compared, %d with an eclipse, %d differ\n", days, eclipses, differ);
}

// A fresh engine on a new thread: nothing computed for another day is kept.
std::vector<double> FreshDayResults(double Day, int Hour)
{
    std::vector<double> out;
    std::thread([&] {
        TVojSelday fresh;
        TWord y, m, d;
        DecodeDayNumber(Day, y, m, d);
        SetSolar(*fresh.SeldayDate, y, m, d, Hour);
        fresh.AccSelday();
        out = DayResults(fresh);
    }).join();
    return out;
}

TEST(SeldayAllDaysTest, WalkKeepingWhatItComputedGivesEveryDayAsAFreshEngine)
{
    EnsureEngineEnv();
    InitDateModule();
    // Days with the four moon phases, two solar and two lunar eclipses
    // (2024-03-25, 04-08, 09-18, 10-02), across month and term changes; then
    // the same stretches 256 lunations (the days a thread keeps) later, and
    // the first again, so that every kept lunation is replaced and asked for
    // once more; each stretch forward and, hour by hour, back.
    const double lunations256 = std::round(256 * 29.530589);
    const double a = EncodeDayNumber(2024, 3, 20), b = EncodeDayNumber(2024, 9, 14);
    const std::vector<double> starts = {a, b, a + lunations256, b + lunations256, a, b};
    TVojSelday walker;
    int days = 0, differ = 0, eclipses = 0;
    for (size_t s = 0; s < starts.size(); ++s)
        for (int i = 0; i < 24; ++i) {
            const double day = starts[s] + (s % 2 ? 23 - i : i);
            const int hour = (i * 7) % 24;
            TWord y, m, d;
            DecodeDayNumber(day, y, m, d);
            SetSolar(*walker.SeldayDate, y, m, d, hour);
            walker.AccSelday();
            ++days;
            eclipses += walker.SeldayDate->SolarEclipse.EclipseType != TSolarEclipseType::None ||
                        walker.SeldayDate->MoonEclipse.EclipseType != TMoonEclipseType::None;
            if (DayResults(walker) != FreshDayResults(day, hour) && ++differ <= 10)
                ADD_FAILURE() << y << "-" << m << "-" << d << " " << hour << "h";
        }
    EXPECT_EQ(days, 144);
    EXPECT_EQ(differ, 0);
    // The four eclipse days of 2024 are walked twice each.
    EXPECT_GE(eclipses, 8);
}

} // namespace
