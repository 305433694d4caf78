// The natal engine as its callers use it: a person record and options in,
// the whole four-pillar chart out; overrides of the person, charts cast from
// pillars, the late rat hour, idempotence, charts on worker threads and charts
// under any rule values a settings file may hold.
#include "FateTestEnv.h"

#include "engines/fate/VojFate.h"
#include "engines/fate/VojFateBgLuck.h"

#include "calendar/date/VojDate.h"
#include "calendar/stems/VojFateFunc.h"

#include <gtest/gtest.h>

#include <random>
#include <thread>
#include <vector>

using namespace fatetest;

namespace {

std::unique_ptr<TVojFate> Engine(int y, int m, int d, int h, int mi, int sex = 1)
{
    EnsureDefaultZone();
    auto fate = std::make_unique<TVojFate>(nullptr, nullptr);
    fate->MyData->Sex = sex;
    fate->MyData->FateDate().SetVojDate(1, y, m, d, h, mi, 0, 0);
    fate->FlowDate().SetVojDate(1, 2024, 6, 1, 12, 0, 0, 0);
    return fate;
}

// The fields a chart hands to its readers, as one comparable record.
struct TChartImage
{
    TVojFateBg Bg;
    int Age;
    std::array<int, 4> Pillars;
    bool operator==(const TChartImage &o) const
    {
        auto sameBig = [&] {
            for (int i = 0; i < BgBigCount; ++i)
                if (Bg.BgBigPP[i].FG() != o.Bg.BgBigPP[i].FG() || Bg.BgBigPP[i].Age() != o.Bg.BgBigPP[i].Age())
                    return false;
            return true;
        };
        return Age == o.Age && Pillars == o.Pillars && Bg.TGWon == o.Bg.TGWon && Bg.SUS == o.Bg.SUS &&
               Bg.God == o.Bg.God && Bg.BabyBad == o.Bg.BabyBad && Bg.BgLayout == o.Bg.BgLayout &&
               Bg.Weight == o.Bg.Weight && Bg.JHNearDay == o.Bg.JHNearDay && Bg.BigAge == o.Bg.BigAge &&
               Bg.BigTG == o.Bg.BigTG && Bg.BigJH == o.Bg.BigJH && Bg.BigJHDay == o.Bg.BigJHDay &&
               Bg.FiveWonLevel == o.Bg.FiveWonLevel && Bg.UseBadGodTG == o.Bg.UseBadGodTG && sameBig();
    }
};

TChartImage Image(const TVojFate &f)
{
    TChartImage c{static_cast<const TVojFateBg &>(f), f.Age, {}};
    for (int i = 0; i < 4; ++i)
        c.Pillars[i] = f.MyData->FateDate().P4[i].FG();
    return c;
}

} // namespace

// A fresh engine charts its own record and starts with no selection.
TEST(VojFate, CreatedOnItsOwnRecord)
{
    auto fate = Engine(1990, 5, 17, 8, 15);
    EXPECT_EQ(fate->TVojFateBase::MyData(), fate->MyData.get());
    EXPECT_EQ(fate->VojFateOp->FateDate_(), &fate->MyData->FateDate());
    EXPECT_EQ(fate->DayMas, -1);
    EXPECT_EQ(fate->BgTG, -1);
    EXPECT_TRUE(fate->AstroDate->AccEphemeris());
    TMyData shared;
    TVojFate second(&shared, nullptr);
    EXPECT_EQ(second.TVojFateBase::MyData(), &shared);
}

// The same record and options give the same chart, however often.
TEST(VojFate, RecomputingChangesNothing)
{
    auto fate = Engine(1990, 5, 17, 8, 15);
    fate->AccFate();
    const TChartImage first = Image(*fate);
    fate->AccFate();
    EXPECT_TRUE(Image(*fate) == first);
    EXPECT_EQ(fate->Age, 35) << "nominal age by the solar terms on 2024-06-01";
    EXPECT_EQ(fate->NowFlowBig, AccBgNowFlowBig(*fate, fate->Age));
}

// The person's roles replace only the roles they set; a chosen pattern is
// the special one.
TEST(VojFate, PersonOverrides)
{
    auto fate = Engine(1990, 5, 17, 8, 15);
    fate->AccFate();
    const std::array<int, 5> computed = fate->SUS;
    EXPECT_FALSE(fate->IsUserSUS);
    const int wanted = (computed[1] + 1) % 5;
    fate->MyData->MyBgSUS = {-1, wanted, -1, -1, -1};
    fate->AccFate();
    EXPECT_TRUE(fate->IsUserSUS);
    EXPECT_EQ(fate->SUS, (std::array<int, 5>{computed[0], wanted, computed[2], computed[3], computed[4]}));
    EXPECT_NE(fate->BgLayout, BgLayoutSpecial);
    fate->MyData->MyBgLayout = QStringLiteral("正官");
    fate->AccFate();
    EXPECT_EQ(fate->BgLayout, BgLayoutSpecial);

    // A user strength per stem, summed again.
    fate->MyData->MyBgWonType = 1;
    fate->MyData->MyBgTGWon = {0, 100, 0, 0, 0, 0, 0, 0, 0, 300};
    fate->AccFate();
    EXPECT_EQ(fate->WonAll, 400);
    EXPECT_EQ(fate->FiveWon[4], 300);
    EXPECT_EQ(fate->FiveWonLevel[4], 0);
    EXPECT_EQ(fate->FiveWonLevel[0], 1);
    // Or the two sides of the day master directly.
    fate->MyData->MyBgWonType = 0;
    fate->MyData->MyBgDayWon = 12, fate->MyData->MyBgDayWon1 = 34;
    fate->AccFate();
    EXPECT_EQ(fate->DayWon, 12);
    EXPECT_EQ(fate->DayWon1, 34);
}

// The person's first luck age labels the luck pillars 0, 10 ... 180.
TEST(VojFate, PersonLuckAges)
{
    for (int sex : {0, 1}) {
        auto fate = Engine(1990, 5, 17, 8, 15, sex);
        fate->MyData->MyBgDU = 0;
        fate->AccFate();
        EXPECT_EQ(fate->GoBack, sex == 1 ? 1 : 0) << "庚午 is yang: men forward";
        for (int i = 1; i < BgBigCount; ++i)
            EXPECT_EQ(fate->BgBigPP[i].Age(), 10 * (i - 1));
        const int month = fate->MyData->FateDate().P4[PillarMonth].FG();
        const int step = fate->GoBack ? 1 : 59;
        EXPECT_EQ(fate->BgBigPP[1].FG(), (month + step) % 60);
        EXPECT_EQ(fate->BgBigPP[0].Age(), 1) << "nominal age mode: the month pillar is 1";
    }
}

// Under the late-rat rule 23:30 weighs the next lunar day, and the day-count
// luck rule moves the birth day too.
TEST(VojFate, LateRatHourUnderTheNextDayRule)
{
    auto fate = Engine(2024, 3, 10, 23, 30);
    fate->VojFateOp->BgHourMode = 1;
    fate->AccFate();
    EXPECT_EQ(fate->Weight, 8 + 7 + 10 + 16);
    EXPECT_EQ(fate->MyData->FateDate().DateOp.HourMode(), 1);
    fate->VojFateOp->BgBigMode = 4;
    fate->AccFate();
    const int plain = fate->BigJHDays;
    fate->VojFateOp->BgHourMode = 0;
    fate->AccFate();
    EXPECT_EQ(fate->Weight, 8 + 7 + 5 + 16);
    EXPECT_EQ(std::abs(plain - fate->BigJHDays), 1) << "the birth day moves on by one";
}

// A chosen hour leaves the hour out of the weight and of the strength.
TEST(VojFate, ChosenHour)
{
    auto fate = Engine(2024, 3, 10, 12, 0);
    fate->VojFateOp->BgLayoutWonSUSMode = 2;
    fate->AccFate();
    const int all = fate->WonAll;
    fate->MyData->HourGood = true;
    fate->AccFate();
    EXPECT_EQ(fate->Weight, 20);
    EXPECT_LT(fate->WonAll, all);
}

// Cast from pillars: the chart shows exactly the record's pillars and the
// age stays as it was.
TEST(VojFate, CastFromPillars)
{
    auto fate = Engine(1990, 5, 17, 8, 15);
    fate->AccFate();
    const int age = fate->Age;
    const TPillar4 mine = Pillars(QStringLiteral("甲子 丙寅 戊午 庚申"));
    for (int i = 0; i < 4; ++i)
        fate->MyData->MyP4[i].Assign(mine[i]);
    fate->MyData->UseFG = true;
    fate->MyData->MonthGv = 1, fate->MyData->DayGv = 1;
    fate->FlowDate().SetVojDate(1, 2050, 1, 1, 12, 0, 0, 0);
    fate->AccFate();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(fate->MyData->FateDate().P4[i].FG(), mine[i].FG()) << i;
    EXPECT_EQ(fate->Age, age);
    EXPECT_EQ(fate->TaiUan, GetConceptionPillar(3, 3)) << "from the record's month pillar 丙寅";
    EXPECT_EQ(fate->BgBigPP[0].FG(), mine[1].FG());
}

// Engines on two worker threads chart as they do alone.
TEST(VojFate, ChartsOnWorkerThreads)
{
    auto a = Engine(1975, 11, 2, 4, 40, 0);
    auto b = Engine(2031, 7, 19, 19, 5, 1);
    a->AccFate();
    b->AccFate();
    const TChartImage alone[2] = {Image(*a), Image(*b)};
    bool same[2] = {true, true};
    auto run = [](TVojFate *f, const TChartImage *want, bool *ok) {
        for (int i = 0; i < 200; ++i) {
            f->AccFate();
            *ok = *ok && Image(*f) == *want;
        }
    };
    std::thread ta(run, a.get(), &alone[0], &same[0]);
    std::thread tb(run, b.get(), &alone[1], &same[1]);
    ta.join();
    tb.join();
    EXPECT_TRUE(same[0]);
    EXPECT_TRUE(same[1]);
}

namespace {

// Every rule option of the natal and star charts, as a settings file can
// store it (files are not range checked).
std::vector<TFateByte *> RuleOptions(TVojFateOp &O)
{
    return {&O.BgHourMode,      &O.BgWeightMode,   &O.BgLive12Mode,  &O.AgeMode,       &O.BgLayoutWonSUSMode,
            &O.TaiSacMode,      &O.YangRenMode,    &O.DgGodMode,     &O.Dg2DgGodMode,  &O.IYMode,
            &O.BgBigMode,       &O.BgBigYearMode,  &O.ShowGuGuaMode, &O.GvHourMode,    &O.EMMode,
            &O.MPJHMode,        &O.MainMasMode,    &O.BodyMasMode,   &O.FiveBoardMode, &O.GvBigMode,
            &O.GvBigTGMode,     &O.BigStep,        &O.SmallMode,     &O.SmallNextMode, &O.BabyMode,
            &O.MainChange4Mode, &O.Change4Mode,    &O.YangTwoMode,   &O.MarsStarMode,  &O.TMStarMode,
            &O.SkyStarMode,     &O.ShienShernMode, &O.SueyPohMode,   &O.BorshyhMode,   &O.SSMode,
            &O.NKStarMode,      &O.JKStarMode,     &O.SKStarMode,    &O.LongLifeMode,  &O.LongLifeFlowMode,
            &O.SCStarMode,      &O.Bg5Mode,        &O.FlowYearMode,  &O.FlowMonthMode, &O.FlowMPJHMode};
}

} // namespace

// Whatever rule values a settings file holds, and whatever the person sets
// by hand, every number the chart screens use as an index stays in range.
TEST(VojFate, AnyStoredRulesKeepTheChartInRange)
{
    EnsureDefaultZone();
    std::mt19937 rng(20261219);
    const auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    auto fate = std::make_unique<TVojFate>(nullptr, nullptr);
    for (int round = 0; round < 250; ++round) {
        for (TFateByte *rule : RuleOptions(*fate->VojFateOp))
            *rule = TFateByte(pick(8) == 0 ? pick(256) : pick(8));
        TMyData &M = *fate->MyData;
        M.Sex = pick(2);
        M.FateDate().SetVojDate(1, 1800 + pick(300), 1 + pick(12), 1 + pick(28), pick(24), pick(60), 0, 0);
        fate->FlowDate().SetVojDate(1, 1800 + pick(400), 1 + pick(12), 1 + pick(28), pick(24), pick(60), 0, 0);
        M.UseFG = pick(4) == 0;
        M.HourGood = pick(4) == 0;
        for (TPillar &p : M.MyP4)
            p.AccFG(pick(10), pick(12));
        M.MonthGv = 1 + pick(12), M.DayGv = 1 + pick(30);
        const auto maybe = [&](int n) { return pick(3) == 0 ? pick(n) : -1; };
        M.MyBgDU = maybe(20), M.MyBgPersonTG = maybe(10), M.MyGvZZ = pick(3);
        M.MyGvMain = maybe(12), M.MyGvBody = maybe(12), M.MyGvMainStar = pick(2), M.MyGvMasStar = maybe(12);
        M.MyGvSmall = maybe(12), M.MyGvSmallFB = pick(3), M.MyGvSmallUse = pick(2);
        M.MyGvBig = maybe(12), M.MyGvBigAge = pick(12), M.MyGvBigAgeUse = pick(2), M.MyChangeFiveBoard = pick(2);
        fate->AccFate();

        const TVojFate &f = *fate;
        const auto in = [&](int v, int lo, int hi, const char *what) {
            EXPECT_TRUE(v >= lo && v <= hi) << what << " = " << v << " in round " << round;
        };
        for (const TGvStar &s : f.Star) {
            in(s.Gon, -1, 11, "star palace");
            in(s.Pro, -1, 13, "star brightness");
        }
        for (int k = 0; k < GvMpTypeCount; ++k) {
            in(f.Main[k], 0, 11, "life palace"), in(f.Body[k], 0, 11, "body palace");
            for (int p = 0; p < 12; ++p)
                in(f.Stem[k][p], -1, 9, "palace stem"), in(f.Gon[k][p], 0, 11, "palace name");
            for (int s : f.FlowStar[k])
                in(s, -1, 11, "flow star");
            for (int s : f.MiscStar[k])
                in(s, -1, 11, "other star");
            for (int c : f.Change4[k])
                in(c, 0, GvStarCount - 1, "transformation");
        }
        for (int r : f.SUS)
            in(r, 0, 4, "element role");
        for (const TPillar &p : f.BgBigPP)
            in(p.FG(), 0, 59, "luck pillar");
        in(f.FiveBoard, 2, 6, "board"), in(f.BgLayout, 0, 25, "pattern"), in(f.PersonTG, 0, 9, "stem in command");
        in(f.BigTG, 0, 9, "luck change stem"), in(f.BigJH, 0, 23, "luck change term");
        in(f.NowFlowBig, 0, BgBigCount - 2, "current luck pillar");
        if (testing::Test::HasFailure())
            return;
    }
}
