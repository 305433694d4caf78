// The stars of the star chart against the rules practitioners count by
// hand, the brightness table, the transformations and the option switches.
#include "GvTestEnv.h"

#include "engines/fate/VojFate.h"
#include "engines/gv/VojFateGvStars.h"

#include "calendar/stems/VojFateRelations.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int Main = static_cast<int>(TGvMpType::Main);

int Step(int from, int steps)
{
    return ((from + steps) % 12 + 12) % 12;
}

} // namespace

// Zi Wei by the hand rule: the smallest multiple of the board not below the
// day, counted from 寅, then the shortfall back when odd, forward when even.
TEST(VojFateGvStars, ZiWeiByTheHandRule)
{
    for (int board = 2; board <= 6; ++board)
        for (int day = 1; day <= 30; ++day) {
            const int n = (day + board - 1) / board, x = n * board - day;
            const int expected = Step(Step(3, n - 1), x % 2 == 1 ? -x : x);
            EXPECT_EQ(GvZiWeiPalace(day, board), expected) << board << " " << day;
        }
    EXPECT_EQ(GvZiWeiPalace(1, 2), 2);
    EXPECT_EQ(GvZiWeiPalace(30, 6), 7);
}

// Over real charts: Tian Fu mirrors Zi Wei across 寅-申; the hour, month and
// year stars stand where the hand counts put them.
TEST(VojFateGvStars, StarsOfTheHourMonthAndYear)
{
    for (int year : {1975, 1988, 2001})
        for (int month : {2, 7, 11})
            for (int hour = 1; hour < 24; hour += 4) {
                auto f = Chart(year, month, 12, hour, 10);
                const auto &S = f->Star;
                const int hb = f->HourPP.DG(), yb = f->YearPP.DG();
                const int mg = f->MyData->FateDate().Month_(); // no leap month in these dates
                const int hourSteps = (hb + 11) % 12;          // 子 0 .. 亥 11
                SCOPED_TRACE(testing::Message() << year << "-" << month << " " << hour);
                EXPECT_EQ((S[0].Gon + S[6].Gon) % 12, 6);
                if (S[0].Gon == 3) {
                    EXPECT_EQ(S[6].Gon, 3);
                }
                EXPECT_EQ(S[52].Gon, Step(11, -hourSteps)) << "文昌 from 戌 back by the hour";
                EXPECT_EQ(S[53].Gon, Step(5, hourSteps)) << "文曲 from 辰 on by the hour";
                EXPECT_EQ(S[40].Gon, Step(5, mg - 1)) << "左輔 from 辰 on by the month";
                EXPECT_EQ(S[41].Gon, Step(11, -(mg - 1))) << "右弼 from 戌 back by the month";
                EXPECT_EQ(S[29].Gon, Step(4, -((yb + 11) % 12))) << "紅鸞 from 卯 back by the year";
                EXPECT_EQ(S[30].Gon, Step(S[29].Gon, 6)) << "天喜 opposite 紅鸞";
                EXPECT_EQ(S[15].Gon, Step(S[14].Gon, 1)) << "擎羊 after 祿存";
                EXPECT_EQ(S[16].Gon, Step(S[14].Gon, -1)) << "陀羅 before 祿存";
                int mains = 0;
                for (int p = 0; p < 12; ++p)
                    mains += f->MainStarAll[p];
                EXPECT_EQ(mains, 14);
            }
}

// 擎羊 and 陀羅 trade places for a yin year branch under the two-sheep rule.
TEST(VojFateGvStars, TwoSheepRule)
{
    auto f = Chart(1985, 6, 12, 10, 0); // 乙丑: a yin branch
    const int yang = f->Star[15].Gon, tuo = f->Star[16].Gon;
    f->VojFateOp->YangTwoMode = 1;
    f->AccFate();
    EXPECT_EQ(f->Star[15].Gon, tuo);
    EXPECT_EQ(f->Star[16].Gon, yang);
    auto g = Chart(1984, 6, 12, 10, 0); // 甲子: yang, no swap
    const int gy = g->Star[15].Gon;
    g->VojFateOp->YangTwoMode = 1;
    g->AccFate();
    EXPECT_EQ(g->Star[15].Gon, gy);
}

// Brightness comes from the options' table of the star's palace; a star
// the table does not list there has none.
TEST(VojFateGvStars, BrightnessFromTheTable)
{
    auto f = Chart(1990, 5, 17, 8, 15);
    for (auto &palace : f->VojFateOp->ProData)
        for (QString &level : palace)
            level.clear();
    const int zw = f->Star[0].Gon;
    f->VojFateOp->ProData[zw][3] = QString(QChar(u'0'));
    f->AccFate();
    EXPECT_EQ(f->Star[0].Pro, 3);
    for (int i = 1; i < GvStarCount; ++i)
        EXPECT_EQ(f->Star[i].Pro, -1) << i;
}

// The table is read once for a run of charts; every way of changing the
// options' strings between two charts must still reach the next chart.
TEST(VojFateGvStars, BrightnessFollowsEveryChangeOfTheTable)
{
    auto f = Chart(1990, 5, 17, 8, 15);
    const int zw = f->Star[0].Gon;
    const QString zi(QChar(u'0'));
    const struct
    {
        const char *how;
        std::function<void(TProData &)> change;
        int level; // Zi Wei's level after the change
    } cases[] = {
        {"a level's text replaced", [&](TProData &d) { d[zw][5] = zi; }, 5},
        {"a character written in place", [&](TProData &d) { d[zw][5][0] = QChar(u'1'); }, -1},
        {"a character appended", [&](TProData &d) { d[zw][1].append(QChar(u'0')); }, 1},
        {"a character removed", [&](TProData &d) { d[zw][1].chop(1); }, -1},
        {"the whole table copied over",
         [&](TProData &d) {
             TProData other = d;
             other[zw][7] = zi, d = other;
         },
         7},
    };
    for (auto &palace : f->VojFateOp->ProData)
        for (QString &level : palace)
            level.clear();
    f->AccFate();
    EXPECT_EQ(f->Star[0].Pro, -1);
    for (const auto &c : cases) {
        c.change(f->VojFateOp->ProData);
        f->AccFate();
        ASSERT_EQ(f->Star[0].Gon, zw) << c.how;
        EXPECT_EQ(f->Star[0].Pro, c.level) << c.how;
    }
    // The default table laid back over the edited one, against an engine
    // that never had another.
    f->VojFateOp->InitProDataDef();
    f->AccFate();
    auto g = Chart(1990, 5, 17, 8, 15);
    EXPECT_EQ(f->Star[0].Pro, g->Star[0].Pro);
    EXPECT_GE(g->Star[0].Pro, 0);
}

// The transformations of a stem come from the options' tables, and a
// palace keeps only those whose star stands in it (kind 0) or in the
// palace opposite the stem's (kind 1).
TEST(VojFateGvStars, Transformations)
{
    auto f = Chart(1990, 5, 17, 8, 15);
    TChange4Type c4{};
    Change4Acc(c4, *f->VojFateOp, f->YearPP.TG());
    EXPECT_EQ(f->Change4[Main], c4);
    for (int k = 0; k < GvMpTypeCount; ++k)
        for (int u = 0; u < 2; ++u)
            for (int q = 0; q < 12; ++q)
                for (int star : f->Change4Sect[k][u][q])
                    if (star >= 0) {
                        EXPECT_EQ(f->Star[star].Gon, (q + 6 * u) % 12) << k << " " << u << " " << q;
                    }
    f->ShowAddGvC4[1] = true;
    f->AddGvPP[1].AccFG(3, 3);
    AccAddC4(*f, *f->VojFateOp);
    Change4Acc(c4, *f->VojFateOp, 3);
    EXPECT_EQ(f->AddC4[1], c4);
}

// A sky-star rule that sets nothing keeps the palaces of the last chart.
TEST(VojFateGvStars, UnsetStarsKeepTheirPalaces)
{
    auto f = Chart(1990, 5, 17, 8, 15);
    const int sky = f->Star[24].Gon, earth = f->Star[57].Gon;
    f->VojFateOp->SkyStarMode = 2;
    f->VojFateOp->FiveBoardMode = 0;
    f->MyData->FateDate().SetVojDate(1, 1990, 5, 17, 14, 15, 0, 0);
    f->AccFate();
    EXPECT_EQ(f->Star[24].Gon, sky);
    EXPECT_EQ(f->Star[57].Gon, earth);
}

// Flow levels: each level's 祿 stands on its pillar stem's prosperity
// branch, 擎羊 and 陀羅 beside it, the doctor cycle starts there, and the
// year's Dou Jun star is the chart's.
TEST(VojFateGvStars, FlowLevelStars)
{
    auto f = Chart(1990, 5, 17, 8, 15);
    const int year = static_cast<int>(TGvMpType::Year);
    EXPECT_EQ(f->FlowStar[year][0], GetStemProsperityBranch(f->FlowYearPP.TG()));
    for (int k = 0; k < GvMpTypeCount; ++k) {
        EXPECT_EQ(f->FlowStar[k][1], Step(f->FlowStar[k][0], 1)) << k;
        EXPECT_EQ(f->FlowStar[k][2], Step(f->FlowStar[k][0], -1)) << k;
        EXPECT_EQ(f->BorshyhStar[k][0], f->FlowStar[k][0]) << k;
    }
    EXPECT_EQ(f->FlowStar[Main][0], f->Star[14].Gon);
    EXPECT_EQ(f->FlowStar[Main][15], f->Star[GvDouJunStar].Gon);
}

// The month stars read their twelve-place tables by the chart month taken
// round the twelve: month 12 reads the first place, on a fresh engine and
// after another chart alike. 天醫 (27) stands one palace on from the
// month's own (16) in every month.
TEST(VojFateGvStars, MonthTablesReadTheTwelfthMonthAtTheirFirstPlace)
{
    auto fresh = Chart(1990, 1, 20, 8, 15);
    auto again = Chart(1990, 5, 17, 8, 15);
    again->MyData->FateDate().SetVojDate(1, 1990, 1, 20, 8, 15, 0, 0);
    again->AccFate();
    for (TVojFate *f : {fresh.get(), again.get()}) {
        ASSERT_EQ(f->MiscStar[Main][16], 0) << "the chart of the twelfth month";
        EXPECT_EQ(f->MiscStar[Main][19], 3);
        EXPECT_EQ(f->MiscStar[Main][27], 1);
    }
    for (int month = 1; month <= 12; ++month) {
        auto f = Chart(1991, month, 28, 8, 15);
        EXPECT_EQ(f->MiscStar[Main][27], Step(f->MiscStar[Main][16], 1)) << month;
    }
}
