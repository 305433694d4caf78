// Strength of the stems, element ranks, the pattern and the useful marks.
#include "FateTestEnv.h"

#include "engines/fate/VojFateBgCounts.h"
#include "engines/fate/VojFateBgRoles.h"
#include "engines/fate/VojFateBgStrength.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using namespace fatetest;

namespace {

TVojFateBg Analysed(const QString &pillars, int mode, bool hourGood = false, bool isTW = false)
{
    TVojFateBg F;
    const TBgPillars P = BgPillars(pillars, hourGood);
    AccBgCounts(F, P, mode);
    AccBgStrength(F, {P, isTW}, mode, true);
    return F;
}

} // namespace

// Ties rank together: (10, 10, 10, 5, 5) gives 0, 0, 1, 3, 3.
TEST(FateBgStrength, RanksOfTiedElements)
{
    struct Row
    {
        std::array<int, 5> won, level;
    } rows[] = {
        {{10, 10, 10, 5, 5}, {0, 0, 1, 3, 3}},
        {{1, 2, 3, 4, 5}, {4, 3, 2, 1, 0}},
        {{7, 7, 7, 7, 7}, {0, 0, 1, 2, 3}},
        {{0, 9, 0, 9, 1}, {3, 0, 3, 0, 2}},
    };
    for (const Row &r : rows) {
        std::array<int, 5> level{};
        RankFiveWon(r.won, level);
        EXPECT_EQ(level, r.level);
    }
}

// A bonus goes whole to the element's only stem with points, else halves.
TEST(FateBgStrength, BonusSpread)
{
    std::array<int, 10> w{};
    w[2] = 30;
    SpreadFiveBonus(w, 0, 400);
    EXPECT_EQ(w[1], 0);
    EXPECT_EQ(w[2], 430);
    w = {};
    w[9] = 10;
    SpreadFiveBonus(w, 4, 200);
    EXPECT_EQ(w[9], 210);
    EXPECT_EQ(w[0], 0);
    w = {};
    SpreadFiveBonus(w, 3, 100);
    EXPECT_EQ(w[7], 50);
    EXPECT_EQ(w[8], 50);
}

// Point scoring: 50 a stem, the hidden stems by their share of the pillar's
// weight (150, 300, 200, 150). A chosen hour adds nothing.
TEST(FateBgStrength, PointScoring)
{
    // 甲子 丙寅 戊午 庚申: 子 癸; 寅 甲丙戊; 午 丁己; 申 庚壬戊.
    TVojFateBg F = Analysed(QStringLiteral("甲子 丙寅 戊午 庚申"), 2);
    EXPECT_EQ(F.TGWon[1], 50 + 180);     // 甲 stem, 寅 main 60% of 300
    EXPECT_EQ(F.TGWon[0], 150);          // 癸 in 子
    EXPECT_EQ(F.TGWon[3], 50 + 75);      // 丙 stem, 寅 25% of 300
    EXPECT_EQ(F.TGWon[5], 50 + 45 + 22); // 戊 stem, 寅 15% of 300, 申 15% of 150
    EXPECT_EQ(F.TGWon[4], 140);          // 丁 in 午, 70% of 200
    EXPECT_EQ(F.TGWon[6], 60);           // 己 in 午
    EXPECT_EQ(F.TGWon[7], 50 + 90);      // 庚 stem, 申 main
    EXPECT_EQ(F.TGWon[9], 37);           // 壬 in 申
    EXPECT_EQ(F.WonAll, std::accumulate(F.TGWon.begin(), F.TGWon.end(), 0));
    EXPECT_EQ(F.DayWon + F.DayWon1, F.WonAll);
    EXPECT_EQ(F.DayWon, F.TGWon[4] + F.TGWon[3] + F.TGWon[5] + F.TGWon[6]) << "fire and earth help 戊";

    TVojFateBg G = Analysed(QStringLiteral("甲子 丙寅 戊午 庚申"), 2, true);
    EXPECT_EQ(G.TGWon[7], 0);
    EXPECT_EQ(G.TGWon[9], 0);
    EXPECT_EQ(G.TGWon[5], 50 + 45);
    EXPECT_EQ(G.WonAll, F.WonAll - 50 - 90 - 37 - 22);
}

// The relations method: every total agrees with the stems' points, and the
// chosen hour's stem and branch drop out.
TEST(FateBgStrength, RelationsMethodTotals)
{
    for (const QString &text : {QStringLiteral("甲子 丙寅 戊午 庚申"), QStringLiteral("辛酉 辛丑 庚戌 丁亥"),
                                QStringLiteral("壬辰 癸丑 丙子 辛卯"), QStringLiteral("己未 丁卯 乙亥 癸未")}) {
        for (int mode : {1, 3, 4}) {
            TVojFateBg F = Analysed(text, mode);
            EXPECT_EQ(F.WonAll, std::accumulate(F.TGWon.begin(), F.TGWon.end(), 0)) << text.toStdString();
            EXPECT_EQ(F.WonAll, std::accumulate(F.FiveWon.begin(), F.FiveWon.end(), 0));
            EXPECT_EQ(F.DayWon + F.DayWon1, F.WonAll);
            EXPECT_GT(F.WonAll, 0);
        }
    }
    // 甲子 丙寅 戊午 庚申 under method 1: 甲 100 (year stem) + 寅 main 5/10 x 30.
    TVojFateBg F = Analysed(QStringLiteral("甲子 丙寅 戊午 庚申"), 1);
    EXPECT_EQ(F.TGWon[1], 100 + 5 * 30);
    // 寅 and 午 half-combine into fire (200), spread over 丙 and 丁.
    EXPECT_EQ(F.TGWon[3], 100 + 3 * 30 + 100);
    EXPECT_EQ(F.TGWon[4], 6 * 15 + 100);
}

// One chart, two methods: 甲 born in a 卯 month with wood everywhere is a
// one-element (曲直) chart when only main stems count, and a goat-blade
// chart when 寅's 戊 counts as wealth.
TEST(FateBgPattern, OneElementAndGoatBlade)
{
    const QString text = QStringLiteral("甲寅 丁卯 甲寅 丙寅");
    const TBgPillars P = BgPillars(text);
    TVojFateBg old = Analysed(text, 0);
    old.Won = 0;
    AccBgLayout(old, {P, 0, 0, 0}, false);
    EXPECT_EQ(old.BgLayout, 15);

    TVojFateBg rel = Analysed(text, 1);
    rel.Won = 0;
    AccBgLayout(rel, {P, 1, 0, 0}, false);
    EXPECT_EQ(rel.BgLayout, 2);
    AccBgLayout(rel, {P, 1, 0, 0}, true);
    EXPECT_EQ(rel.BgLayout, BgLayoutSpecial) << "a pattern the person chose";
}

// A month stem that combines with the day stem into the season's element
// transforms the chart; otherwise the month's hidden stems decide.
TEST(FateBgPattern, TransformationAndMonthStem)
{
    // 丁 and 壬 combine into wood in a 寅 month (season wood).
    const QString text = QStringLiteral("甲子 壬寅 丁卯 庚子");
    TVojFateBg F = Analysed(text, 0);
    F.Won = 0;
    AccBgLayout(F, {BgPillars(text), 0, 0, 0}, false);
    EXPECT_EQ(F.BgLayout, 10);
    // Outside the wood season the month's main stem 甲 (direct resource of 丁) shows.
    F.Won = 3;
    AccBgLayout(F, {BgPillars(text), 0, 0, 0}, false);
    EXPECT_EQ(F.BgLayout, 0);
}

// The three roles of the scored method, and the marks: real means present
// among the stems other than the day's.
TEST(FateBgRoles, UsefulMarks)
{
    const QString text = QStringLiteral("甲子 丙寅 戊午 庚申");
    const TBgPillars P = BgPillars(text);
    TVojFateBg F;
    F.SUS = {1, 2, 3, 4, 0}; // fire useful, earth joyful
    AccBgUseBadGod(F, P, {});
    EXPECT_EQ(F.UseBadGodTG[3], 0) << "丙: present, fire";
    EXPECT_EQ(F.UseBadGodTG[5], 2) << "戊 is the day stem: not counted present";
    EXPECT_EQ(F.UseBadGodTG[1], 1) << "甲: present, wood";
    EXPECT_EQ(F.UseBadGodTG[4], 2) << "丁: absent, fire";
    EXPECT_EQ(F.UseBadGodTG[9], 3) << "壬: absent, water";
    EXPECT_EQ(F.UseBadGodDG[7], 0) << "午 present, fire";
    EXPECT_EQ(F.UseBadGodDG[2], 2) << "丑 absent, earth";
    EXPECT_EQ(F.UseBadGodDG[1], 1) << "子 present, water";

    std::array<bool, 10> tg{};
    std::array<bool, 12> dg{};
    tg[9] = true, dg[1] = true;
    AccBgUseBadGod(F, P, {true, tg.data(), dg.data()});
    EXPECT_EQ(F.UseBadGodTG[9], 2);
    EXPECT_EQ(F.UseBadGodTG[3], 1);
    EXPECT_EQ(F.UseBadGodDG[1], 0);
    EXPECT_EQ(F.UseBadGodDG[7], 1);
}

// The scored method: a 甲 born in a 卯 month with wood around is strong and
// wants wealth, output and officer.
TEST(FateBgRoles, ScoredStrengthClasses)
{
    const QString text = QStringLiteral("甲寅 丁卯 甲寅 丙寅");
    const TBgPillars P = BgPillars(text);
    TVojFateBg F = Analysed(text, 3);
    AccBgSUS(F, {P, 3, 0, 0});
    EXPECT_GE(F.LDRNum, 5);
    EXPECT_EQ(F.LDRLayout, 2);
    EXPECT_EQ(F.SUS, (std::array<int, 5>{2, 1, 3, 4, 0})) << "earth, fire, metal, water, wood";
}

// What the roles mean, for every day master: a chart that follows wealth
// takes wealth as useful and companions as taboo, one that follows power
// takes power and fears output, one that follows output takes wealth and
// fears resource; a strong day master under the old method takes output and
// fears companions.
TEST(FateBgRoles, RolesFollowThePattern)
{
    struct Row
    {
        int mode, layout, dayWon, dayWon1, useful, taboo;
    } rows[] = {
        {1, 21, 0, 0, 2, 0},    // element offsets from the day master: 2 wealth, 0 companion
        {1, 22, 0, 0, 3, 1},    // power, output
        {1, 20, 0, 0, 2, 4},    // wealth, resource
        {0, 6, 500, 100, 1, 0}, // strong: output, companion
    };
    for (const Row &r : rows)
        for (const char *day : {"甲子", "丙子", "戊子", "庚子", "壬子", "乙丑", "癸丑"}) {
            const QString text = QStringLiteral("甲子 甲子 %1 甲子").arg(QString::fromUtf8(day));
            const TBgPillars P = BgPillars(text);
            TVojFateBg F;
            F.BgLayout = r.layout;
            F.DayWon = r.dayWon, F.DayWon1 = r.dayWon1;
            AccBgSUS(F, {P, r.mode, 0, 0});
            const int dF = P.DayFive();
            EXPECT_EQ(F.SUS[0], (dF + r.useful) % 5) << r.layout << " " << day;
            EXPECT_EQ(F.SUS[4], (dF + r.taboo) % 5) << r.layout << " " << day;
            std::array<int, 5> sorted = F.SUS;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(sorted, (std::array<int, 5>{0, 1, 2, 3, 4})) << "each element holds one role";
        }
}
