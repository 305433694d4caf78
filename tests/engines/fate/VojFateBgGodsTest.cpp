// The four-pillar spirits and the infant obstacles: the rule tables against
// the spirits' usual rules, how the options choose rows, and the obstacles.
#include "FateTestEnv.h"

#include "engines/fate/VojFateBgGods.h"

#include <gtest/gtest.h>

using namespace fatetest;

namespace {

enum { Noble = 1, Literary = 2, DayHorse = 12, DayPeach = 13, Canopy = 15, YearHorse = 39, YearPeach = 40 };
enum { Lonely = 31, Widow = 32 };
constexpr int RowYear = 12, RowMonth = 13, RowDay = 14, RowHour = 15;

// The branches a branch rule names for a key, as characters.
QString Named(int god, int key)
{
    const TBgGodRule *rule = FindBgGodRule(god);
    QString out;
    if (!rule)
        return out;
    for (std::string_view table : rule->Tables) {
        const int b = BgRuleEntry(table, key);
        if (b >= 0)
            out += QStringLiteral("亥子丑寅卯辰巳午未申酉戌")[b];
    }
    return out;
}

TVojFateBg Gods(const QString &pillars, TBgGodInput in)
{
    in.P = BgPillars(pillars);
    TVojFateBg F;
    AccBgGods(F, in);
    return F;
}

} // namespace

// 天乙貴人 and 文昌 by the day stem, as the almanacs teach them.
TEST(FateBgGods, StemTablesFollowTheUsualRules)
{
    struct Row
    {
        const char *stem, *noble, *literary;
    } rows[] = {
        {"甲", "丑未", "巳"}, {"乙", "子申", "午"}, {"丙", "亥酉", "申"}, {"丁", "亥酉", "酉"}, {"戊", "丑未", "申"},
        {"己", "子申", "酉"}, {"庚", "丑未", "亥"}, {"辛", "寅午", "子"}, {"壬", "卯巳", "寅"}, {"癸", "卯巳", "卯"},
    };
    for (const Row &r : rows) {
        const int s = Stem(QString::fromUtf8(r.stem)[0]);
        QString noble = Named(Noble, s);
        std::sort(noble.begin(), noble.end(), [](QChar a, QChar b) { return Branch(a) < Branch(b); });
        QString expected = QString::fromUtf8(r.noble);
        std::sort(expected.begin(), expected.end(), [](QChar a, QChar b) { return Branch(a) < Branch(b); });
        EXPECT_EQ(noble, expected) << r.stem;
        EXPECT_EQ(Named(Literary, s), QString::fromUtf8(r.literary)) << r.stem;
    }
}

// 驛馬, 桃花 and 華蓋 by the three-harmony group of the branch, from the day
// branch and from the year branch alike.
TEST(FateBgGods, BranchTablesFollowTheUsualRules)
{
    struct Row
    {
        const char *group, *horse, *peach, *canopy;
    } rows[] = {
        {"申子辰", "寅", "酉", "辰"},
        {"寅午戌", "申", "卯", "戌"},
        {"巳酉丑", "亥", "午", "丑"},
        {"亥卯未", "巳", "子", "未"},
    };
    for (const Row &r : rows)
        for (QChar c : QString::fromUtf8(r.group)) {
            const int b = Branch(c);
            EXPECT_EQ(Named(DayHorse, b), QString::fromUtf8(r.horse)) << r.group;
            EXPECT_EQ(Named(DayPeach, b), QString::fromUtf8(r.peach)) << r.group;
            EXPECT_EQ(Named(Canopy, b), QString::fromUtf8(r.canopy)) << r.group;
            EXPECT_EQ(
                QString(QStringLiteral("亥子丑寅卯辰巳午未申酉戌")[BgRuleEntry(BgYearRuleTable(YearHorse, 0, 0), b)]),
                QString::fromUtf8(r.horse));
            EXPECT_EQ(
                QString(QStringLiteral("亥子丑寅卯辰巳午未申酉戌")[BgRuleEntry(BgYearRuleTable(YearPeach, 0, 0), b)]),
                QString::fromUtf8(r.peach));
        }
}

// Branch rows count every rule naming them; the pillar rows copy them.
TEST(FateBgGods, BranchRowsAndPillarRows)
{
    // Day 甲: nobles 丑 and 未; the year 辛未 and hour 乙丑 stand on them.
    const TVojFateBg F = Gods(QStringLiteral("辛未 庚寅 甲子 乙丑"), {});
    EXPECT_EQ(F.God[Branch(QChar(u'丑'))][Noble], 1);
    EXPECT_EQ(F.God[Branch(QChar(u'未'))][Noble], 1);
    EXPECT_EQ(F.God[Branch(QChar(u'寅'))][Noble], 0);
    EXPECT_EQ(F.God[RowYear][Noble], 1);
    EXPECT_EQ(F.God[RowHour][Noble], 1);
    EXPECT_EQ(F.God[RowMonth][Noble], 0);
    EXPECT_EQ(F.God[RowDay][Noble], 0);
}

// 華蓋 from the day branch: under the day rule it marks the year pillar
// when the year branch holds it, never the day pillar it was found from.
TEST(FateBgGods, DayRuleDoesNotMarkItsOwnPillar)
{
    // Day 辰 (申子辰): canopy on 辰; the year is 戊辰 too.
    const QString text = QStringLiteral("戊辰 甲寅 壬辰 庚子");
    TBgGodInput in;
    in.DgGodMode = 0;
    TVojFateBg F = Gods(text, in);
    EXPECT_EQ(F.God[Branch(QChar(u'辰'))][Canopy], 1);
    EXPECT_EQ(F.God[RowYear][Canopy], 1);
    EXPECT_EQ(F.God[RowDay][Canopy], 0);

    in.DgGodMode = 1; // from the year branch: the day row is marked, not the year's
    F = Gods(text, in);
    EXPECT_EQ(F.God[RowYear][Canopy], 0);
    EXPECT_EQ(F.God[RowDay][Canopy], 1);

    in.DgGodMode = 2; // both branches: the branch row counts twice, both pillars marked
    F = Gods(text, in);
    EXPECT_EQ(F.God[Branch(QChar(u'辰'))][Canopy], 2);
    EXPECT_GT(F.God[RowYear][Canopy], 0);
    EXPECT_GT(F.God[RowDay][Canopy], 0);
}

// Lonely and widow stars by sex unless both are asked for.
TEST(FateBgGods, LonelyAndWidowBySex)
{
    // Year 子: lonely 寅, widow 戌.
    const QString text = QStringLiteral("甲子 丙寅 戊戌 甲寅");
    for (int sex : {0, 1})
        for (int mode : {0, 1}) {
            TBgGodInput in;
            in.Sex = sex, in.ShowGuGuaMode = mode;
            const TVojFateBg F = Gods(text, in);
            const bool lonely = mode == 1 || sex == 1, widow = mode == 1 || sex == 0;
            EXPECT_EQ(F.God[Branch(QChar(u'寅'))][Lonely], lonely ? 1 : 0) << sex << mode;
            EXPECT_EQ(F.God[RowMonth][Lonely], lonely ? 1 : 0);
            EXPECT_EQ(F.God[Branch(QChar(u'戌'))][Widow], widow ? 1 : 0);
            EXPECT_EQ(F.God[RowDay][Widow], widow ? 1 : 0);
        }
}

// Virtues by the month: 天德 of a 寅 month is the stem 丁, of a 子 month the
// branch 巳; the month pillar itself may carry the monthly virtue.
TEST(FateBgGods, MonthVirtues)
{
    TVojFateBg F = Gods(QStringLiteral("甲子 丙寅 丁巳 庚子"), {});
    EXPECT_EQ(F.God[RowDay][20], 1) << "丁 day stem in a 寅 month";
    EXPECT_EQ(F.God[RowMonth][22], 1) << "丙 monthly virtue of 寅 on the month stem";
    F = Gods(QStringLiteral("甲子 丙子 丁巳 庚子"), {});
    EXPECT_EQ(F.God[RowDay][20], 1) << "巳 day branch in a 子 month";
    EXPECT_EQ(F.God[RowMonth][20], 0);
}

// Day-pillar spirits.
TEST(FateBgGods, DayPillarRules)
{
    // 甲 戊 庚 in a row: three wonders; 庚辰 is a kui-gang day.
    TVojFateBg F = Gods(QStringLiteral("甲子 戊辰 庚辰 丙子"), {});
    EXPECT_EQ(F.God[RowDay][42], 1);
    EXPECT_EQ(F.God[RowDay][46], 1);
    F = Gods(QStringLiteral("乙丑 甲申 庚辰 戊寅"), {});
    EXPECT_EQ(F.God[RowDay][42], 0);
    // Heavenly pardon: 戊寅 day in spring only.
    TBgGodInput spring;
    spring.Season = 1;
    EXPECT_EQ(Gods(QStringLiteral("甲子 丙寅 戊寅 甲寅"), spring).God[RowDay][49], 1);
    spring.Season = 2;
    EXPECT_EQ(Gods(QStringLiteral("甲子 丙寅 戊寅 甲寅"), spring).God[RowDay][49], 0);
    // Hanging sword: 巳酉丑 with a fourth metal branch.
    EXPECT_EQ(Gods(QStringLiteral("辛巳 丁酉 乙丑 甲申"), {}).God[RowDay][51], 1);
    EXPECT_EQ(Gods(QStringLiteral("辛巳 丁酉 乙丑 甲子"), {}).God[RowDay][51], 0);
    EXPECT_EQ(Gods(QStringLiteral("庚申 乙酉 丙申 丁酉"), {}).God[RowDay][51], 1);
}

// Obstacles keyed by the day branch (0: a 亥 day fears the 辰 hour) and by
// the day stem, with a second table (29).
TEST(FateBgGods, InfantObstacles)
{
    struct Row
    {
        const char *pillars;
        int k;
        int present;
    } rows[] = {
        {"甲子 丙寅 乙亥 庚辰", 0, 1},
        {"甲子 丙寅 乙亥 辛巳", 0, 0},
        {"甲子 丙寅 丙子 己亥", 3, 0}, // 子 day: 丑 only
        {"甲子 丙寅 甲子 乙丑", 3, 1},
        {"甲子 丙寅 甲子 戊辰", 29, 1}, // 甲 day: 辰
        {"甲子 丙寅 甲子 己巳", 29, 0},
        {"甲子 丙寅 丁卯 丁未", 29, 1}, // 丁 day: 未 from the first table, 申 from the second
        {"甲子 丙寅 丁卯 庚申", 29, 1},
        {"甲子 丙寅 丁卯 辛亥", 29, 0},
    };
    for (const Row &r : rows) {
        TVojFateBg F;
        AccBgBabyBad(F, BgPillars(QString::fromUtf8(r.pillars)));
        EXPECT_EQ(F.BabyBad[r.k], r.present) << r.pillars << " " << r.k;
    }
}
