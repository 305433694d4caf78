// The date-selection engine on real days: day data, spirits and activities
// by their traditional rules, and the list operations.
#include "engines/base/EngineTestEnv.h"
#include "engines/selday/VojSelday.h"
#include "engines/selday/VojSeldayBook.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Checks the date-selection engine by computing real days and comparing its flags with rules
// worked out independently from the pillars. Day sets the engine's date and then has it recompute;
// EveryDay and Find repeat that over a range, and the tests read the results straight from the
// engine. The fixture's one engine is therefore shared state: it always shows the day computed
// last, and after a successful Find it stands on the day found. Changed options are followed by
// another computation before their effect is checked. SetUp prepares the environment after the
// engine member is constructed but before any day is computed.
class SeldayEngineTest : public ::testing::Test
{
protected:
    void SetUp() override { EnsureEngineEnv(); }

    // The date must be set before AccSelday, which computes from the engine's SeldayDate. Taking
    // the engine as an argument lets a test drive a second one beside the fixture's.
    void Day(TVojSelday &E, double DayNumber, int Hour = 12)
    {
        TWord y, m, d;
        DecodeDayNumber(DayNumber, y, m, d);
        SetSolar(*E.SeldayDate, y, m, d, Hour);
        E.AccSelday();
    }
    void Day(double DayNumber, int Hour = 12) { Day(Engine, DayNumber, Hour); }

    // Calls Each after computing every day of the years From..To at noon.
    void EveryDay(int From, int To, const std::function<void()> &Each)
    {
        // The end is exclusive, 1 January of the year after To, so From = To = 2024 covers 366
        // days. A fatal assertion inside Each ends only that call, and the walk goes on to the
        // next day.
        for (double d = EncodeDayNumber(TWord(From), 1, 1); d < EncodeDayNumber(TWord(To + 1), 1, 1); d += 1) {
            Day(d);
            Each();
        }
    }
    // The first day from Start (within Days days) for which Pred holds.
    double Find(double Start, int Days, const std::function<bool()> &Pred)
    {
        // On success the engine is left on the matching day, so callers test its results without
        // computing again. They must rule out -1 first, since then the engine merely stands on the
        // last day tried.
        for (int i = 0; i < Days; ++i) {
            Day(Start + i);
            if (Pred())
                return Start + i;
        }
        return -1;
    }
    // Cyclic numbers wrap to 0: stem 1 is 甲 and 0 is 癸, branch 1 is 子 and 0 is 亥, and pillar 0 is
    // the sixtieth, 癸亥. The reference follows the engine's date, so the next Day changes what it
    // shows.
    const TPillar &Pillar(int i) const { return Engine.SeldayDate->P4[i]; }

    TVojSelday Engine;
};

TEST_F(SeldayEngineTest, OfficerIsCountedFromTheMonthBranch)
{
    // 建 on the day of the month's own branch, then 除 滿 平 ... in branch order.
    EveryDay(2024, 2024, [&] {
        // Adding 12 keeps the remainder non-negative when the day branch is the smaller: a 子 day
        // (1) in a 寅 month (3) gives (1 - 3 + 12) % 12 = 10.
        const int db = Pillar(PillarDay).DG(), mb = Pillar(PillarMonth).DG();
        ASSERT_EQ(Engine.CeDay, (db - mb + 12) % 12);
        ASSERT_EQ(Engine.SelGodBad[0], db == mb);                  // 月建
        ASSERT_EQ(Engine.SelGodBad[59], (db - mb + 12) % 12 == 6); // 月破 opposite the month
    });
    // The 寅 month's 寅 day: 2024-02-20, a 甲寅 day after 立春 on 4 February.
    Day(EncodeDayNumber(2024, 2, 20));
    EXPECT_EQ(Engine.SeldayDate->MonthJH, 1);
    EXPECT_EQ(Pillar(PillarDay).DG(), 3);
    EXPECT_EQ(Engine.CeDay, 0);
    EXPECT_TRUE(Engine.SelGodBad[0]);
}

TEST_F(SeldayEngineTest, YearVirtueFollowsTheYearStem)
{
    struct Case
    {
        int Year, DayStem;
        bool Virtue;
    };
    // 甲 years: 甲 days; 乙 years: 庚 days (乙庚 combine).
    const Case cases[] = {{2024, 1, true}, {2024, 7, false}, {2025, 7, true}, {2025, 1, false}, {2025, 2, false}};
    for (const Case &c : cases) {
        // The search begins in March, after 立春, so the year stem is already that of the named
        // year. Twenty days pass through the ten stems twice, so each wanted stem turns up.
        const double d =
            Find(EncodeDayNumber(TWord(c.Year), 3, 1), 20, [&] { return Pillar(PillarDay).TG() == c.DayStem; });
        ASSERT_GE(d, 0);
        EXPECT_EQ(Engine.SelGodGood[0], c.Virtue) << c.Year << " stem " << c.DayStem;
    }
}

TEST_F(SeldayEngineTest, YuanJiangCountOnlyOnTheFourHeadDays)
{
    // A 甲子 day whose mansion is 虛 is 一元一將.
    const double d = Find(EncodeDayNumber(2020, 1, 1), 60 * 7 * 2,
                          [&] { return Pillar(PillarDay).FG() == 1 && Engine.SeldayDate->Star28[2] == 7; });
    // The 60 pillars and 28 mansions repeat together every 420 days (60*7), so the 840 days
    // searched hold every pairing that can occur twice.
    ASSERT_GE(d, 0);
    EXPECT_EQ(Engine.HowY, 1);
    EXPECT_EQ(Engine.HowJ, 1);
    EveryDay(2024, 2024, [&] {
        const int p = Pillar(PillarDay).FG();
        // The head days are pillars 1, 16, 31 and 46, the ones that leave 1 when divided by 15.
        // Pillar 0 leaves 0 and is correctly not among them.
        if (p % 15 != 1) {
            ASSERT_EQ(Engine.HowY + Engine.HowJ, 0) << p;
        } else {
            // Not each head day has to count, but the two numbers must be set together or not at
            // all.
            ASSERT_EQ(Engine.HowY > 0, Engine.HowJ > 0);
        }
    });
}

TEST_F(SeldayEngineTest, ClashAndCallingPillars)
{
    EveryDay(2024, 2024, [&] {
        for (int i = 0; i < 3; ++i) {
            // A 甲子 pillar (stem 1, branch 1) clashes with stem 5 and branch 7, that is 戊午, pillar
            // 55.
            const TPillar &p = Pillar(i), &clash = Engine.DashP4[i];
            ASSERT_EQ(clash.TG(), (p.TG() + 4) % 10);
            ASSERT_EQ(clash.DG(), (p.DG() + 6) % 12);
            // The age, counted in years from 1 at birth, of a person born in a
            // year of the clashing pillar.
            ASSERT_EQ(clash.Age(), (Pillar(PillarYear).FG() - clash.FG() + 60) % 60 + 1);
        }
    });
    struct Case
    {
        // Expected pillar numbers for a day pillar. Second is -1 where the day has just one
        // calling pillar.
        int Pillar, First, Second;
    };
    for (const Case &c : {Case{1, 38, -1}, Case{4, 31, 11}, Case{0, 3, -1}, Case{59, 58, 38}}) {
        // Sixty consecutive days contain each day pillar exactly once, so the search finds every
        // case.
        const double d = Find(EncodeDayNumber(2024, 1, 1), 60, [&] { return Pillar(PillarDay).FG() == c.Pillar; });
        ASSERT_GE(d, 0);
        EXPECT_EQ(Engine.DFPP[0].FG(), c.First) << c.Pillar;
        EXPECT_EQ(Engine.DFPP[1].FG(), c.Second) << c.Pillar;
    }
}

TEST_F(SeldayEngineTest, NobleHoursNeverFallOnTheDayBreakHour)
{
    int dropped = 0;
    for (int hour : {0, 5, 11, 17, 22})
        for (double d = EncodeDayNumber(2024, 1, 1); d < EncodeDayNumber(2024, 4, 1); d += 1) {
            Day(d, hour);
            for (int h : Engine.DTHour) {
                // A negative entry means no noble hour is given. It has to be skipped before h is
                // used as an index into the hour table.
                if (h < 0) {
                    ++dropped;
                    continue;
                }
                ASSERT_LT(h, 12);
                ASSERT_FALSE(Engine.SelGodHour[h][29]);
                ASSERT_NE(h, (Pillar(PillarDay).DG() + 6) % 12);
            }
        }
    // Shows that entries really were left out in the sampled days; otherwise the checks above
    // might never have met the case.
    EXPECT_GT(dropped, 0);
}

TEST_F(SeldayEngineTest, HourSpiritsByTraditionalRules)
{
    EveryDay(2024, 2024, [&] {
        const int ds = Pillar(PillarDay).TG(), db = Pillar(PillarDay).DG();
        // h is the branch number of the double hour, so 0 is 亥 and 1 is 子, not the clock order.
        for (int h = 0; h < 12; ++h) {
            const auto &H = Engine.SelGodHour[h];
            ASSERT_EQ(H[44], h == db);                    // 日建
            ASSERT_EQ(H[29], h == (db + 6) % 12);         // 日破
            ASSERT_EQ(H[9], (h + db) % 12 == 3);          // 六合: 子丑 寅亥 ...
            // The sum gives the hour's stem, and 5 is 戊. On a 甲 day (1) only h = 5 fits, the 戊辰
            // hour; on a 丙 day (3) both h = 1 and h = 11 fit, 戊子 and 戊戌.
            ASSERT_EQ(H[42], (h + 2 * ds + 8) % 10 == 5); // 六戊: the 戊 hour
        }
        // Six yellow-road and six black-road hours each day.
        int yellow = 0, black = 0;
        for (int h = 0; h < 12; ++h) {
            for (int g = 19; g <= 24; ++g)
                yellow += Engine.SelGodHour[h][g];
            for (int g = 35; g <= 40; ++g)
                black += Engine.SelGodHour[h][g];
        }
        ASSERT_EQ(yellow, 6);
        ASSERT_EQ(black, 6);
    });
}

TEST_F(SeldayEngineTest, ZhouTangRulesTakeTheSetOfTheMonthLength)
{
    struct Case
    {
        int MonthDays, LunarDay;
        bool Door; // 安門周堂
    };
    // Lunar days 2 and 3 swap their answers between a 29-day and a 30-day month, so choosing the
    // wrong set for the month's length fails at once.
    const Case cases[] = {{29, 2, true}, {30, 2, false}, {29, 3, false}, {30, 3, true}, {29, 7, true}, {30, 6, true}};
    for (const Case &c : cases) {
        // Both the length and the day must match. The 400 days span more than a lunar year, which
        // brings months of both lengths.
        const double d = Find(EncodeDayNumber(2024, 1, 1), 400, [&] {
            return Engine.SeldayDate->MonthDayAll_ == c.MonthDays && Engine.SeldayDate->Day_() == c.LunarDay;
        });
        ASSERT_GE(d, 0) << c.MonthDays << "/" << c.LunarDay;
        EXPECT_EQ(Engine.SelGodMisc[9], c.Door) << c.MonthDays << "/" << c.LunarDay;
        EXPECT_EQ(Engine.SelGodMisc[10], c.Door);
    }
}

TEST_F(SeldayEngineTest, OpenMarketZhouTangFollowsItsOption)
{
    EveryDay(2024, 2024, [&] { ASSERT_EQ(Engine.SelGodMisc[11], Engine.SelGodMisc[9]); });
    // The option takes effect when a day is computed, so the second walk recomputes the year
    // instead of reading flags left from the first.
    Engine.VojSeldayOp->UseKaiShiZT = 0;
    EveryDay(2024, 2024, [&] { ASSERT_FALSE(Engine.SelGodMisc[11]); });
}

TEST_F(SeldayEngineTest, EclipseDayHasNoSuitableActivity)
{
    // Eclipses seen from Taipei: the annular eclipse of 21 June 2020 and the
    // total lunar eclipses of 26 May 2021, 8 November 2022 and 7-8 September 2025.
    const double days[][2] = {{EncodeDayNumber(2020, 6, 21), 16},
                              {EncodeDayNumber(2021, 5, 26), 20},
                              {EncodeDayNumber(2022, 11, 8), 19},
                              {EncodeDayNumber(2025, 9, 8), 2}};
    int withRow = 0;
    for (const auto &day : days) {
        // The second number is the local hour at which the day is computed, chosen to fall on the
        // eclipse; for September 2025 that is 2 o'clock on the 8th.
        Day(day[0], int(day[1]));
        SCOPED_TRACE(testing::Message() << day[0]);
        // Precondition for the rest: without a visible eclipse the empty lists below would be
        // tested on an ordinary day.
        ASSERT_TRUE(Engine.SeldayDate->MoonEclipse.See || Engine.SeldayDate->SolarEclipse.See);
        for (int l = 0; l < 3; ++l)
            for (int c = 0; c < SelUseCount; ++c)
                EXPECT_FALSE(Engine.SelUse[l][c]) << l << " " << c;
        const auto row = TSeldayBook::BuiltIn().BadRow(Engine.SeldayDate->MonthJH, Pillar(PillarDay).FG());
        withRow += !row.empty();
        int bad = 0;
        for (bool b : Engine.BadSelUse)
            bad += b;
        // The equal count and the check of each code together prove that the flags are exactly the
        // book's row. With no suitable activity left, nothing takes a code out of it.
        EXPECT_EQ(bad, int(row.size()));
        for (std::uint8_t c : row)
            EXPECT_TRUE(Engine.BadSelUse[c]) << int(c);
    }
    // At least one of the days must have a row, or the comparison of unsuitable codes would only
    // have compared empty sets.
    EXPECT_GT(withRow, 0);
}

TEST_F(SeldayEngineTest, UnsuitableOnlyWhereNoListHoldsIt)
{
    int unsuitable = 0;
    EveryDay(2024, 2024, [&] {
        const auto row = TSeldayBook::BuiltIn().BadRow(Engine.SeldayDate->MonthJH, Pillar(PillarDay).FG());
        for (int c = 0; c < SelUseCount; ++c) {
            const bool inRow = std::find(row.begin(), row.end(), c) != row.end();
            const bool suitable = Engine.SelUse[0][c] || Engine.SelUse[1][c] || Engine.SelUse[2][c];
            // Being suitable in any one list outweighs the book's unsuitable row, so a code is
            // never both.
            ASSERT_EQ(Engine.BadSelUse[c], inRow && !suitable) << c;
            unsuitable += Engine.BadSelUse[c];
        }
    });
    // Roughly three unsuitable codes a day over 366 days, enough to show that the rule is not met
    // by flags that are simply all false.
    EXPECT_GT(unsuitable, 1000);
}

TEST_F(SeldayEngineTest, CarTradeFollowsMarketOpeningInTheBuiltInAlmanac)
{
    int trading = 0;
    EveryDay(2024, 2025, [&] {
        // Any one of these bad spirits is enough to withhold 111 on that day, in all three lists
        // alike, even where 108 stands.
        const bool blocked = Engine.HaveSelGodBadOr({34, 161, 61, 29, 49, 33});
        for (int l = 0; l < 3; ++l) {
            ASSERT_EQ(Engine.SelUse[l][111], Engine.SelUse[l][108] && !blocked);
            trading += Engine.SelUse[l][111];
        }
    });
    EXPECT_GT(trading, 10);
}

TEST_F(SeldayEngineTest, MansionExtinctionDaysKeepOnlyWorship)
{
    const double d = Find(EncodeDayNumber(2023, 1, 1), 3 * 366, [&] { return Engine.SelGodBad[72]; });
    ASSERT_GE(d, 0);
    for (int l = 0; l < 3; ++l)
        for (int c = 0; c < SelUseCount; ++c)
            EXPECT_FALSE(Engine.SelUse[l][c]) << l << " " << c;
    // Setting the mode alone leaves the computed lists as they are; the same day has to be
    // computed again before the other rule shows.
    Engine.VojSeldayOp->SeldayBookMode = 1;
    Day(d);
    const std::vector<int> kept = {2, 15, 35, 135, 152};
    for (int l = 0; l < 3; ++l)
        for (int c = 0; c < SelUseCount; ++c)
            if (Engine.SelUse[l][c]) {
                // The kept codes are an upper limit: a list may hold fewer of them, but nothing
                // else.
                EXPECT_NE(std::find(kept.begin(), kept.end(), c), kept.end()) << l << " " << c;
            }
}

TEST_F(SeldayEngineTest, SpiritsKeepTheirClassicalPlaces)
{
    // Both strings are ordered by number, so the character at DG() or TG() is that branch or stem;
    // 亥 and 癸 come first because they are number 0.
    static const QString branches = QStringLiteral("亥子丑寅卯辰巳午未申酉戌");
    static const QString stems = QStringLiteral("癸甲乙丙丁戊己庚辛壬");
    // The day branch of each month 1 (寅) .. 12 (丑), as the definitions read:
    // 天醫 "正月起戌順行十二辰", 天賊 "正月在丑逆行十二辰".
    const QString tianYi = QStringLiteral("戌亥子丑寅卯辰巳午未申酉");
    const QString tianZei = QStringLiteral("丑子亥戌酉申未午巳辰卯寅");
    // 母倉 by season (winter, spring, summer, autumn): 冬申酉 春亥子 夏寅卯 秋辰戌丑未.
    const QString muCang[4] = {QStringLiteral("申酉"), QStringLiteral("亥子"), QStringLiteral("寅卯"),
                               QStringLiteral("辰戌丑未")};
    // 陰錯 by month, as 卷十 lists them: "正月庚戌二月辛酉三月庚申四月丁未己未
    // 六月丁巳己巳七月甲辰八月乙卯九月甲寅十月癸丑十二月癸亥", with 丙午 and 壬子
    // (陰陽俱錯) for the fifth and eleventh months.
    const QStringList yinCuo =
        QStringLiteral("庚戌 辛酉 庚申 丁未己未 丙午 丁巳己巳 甲辰 乙卯 甲寅 癸丑 壬子 癸亥").split(u' ');
    int secondDays = 0;
    int autumnStores = 0;
    EveryDay(2023, 2024, [&] {
        const TPillar &day = Pillar(PillarDay);
        const int mj = Engine.SeldayDate->MonthJH;
        const QChar branch = branches[day.DG()];
        SCOPED_TRACE(testing::Message() << "month " << mj << " day " << day.FG());
        ASSERT_EQ(Engine.SelGodGood[18], branch == tianYi[mj - 1]);
        // A second way to the same day: in month 1 the branch is 戌 (11) and the month's own is 寅
        // (3), which gives officer 11 - 3 = 8.
        ASSERT_EQ(Engine.SelGodGood[18], Engine.CeDay == 8); // on the 成 day, with 天喜
        ASSERT_EQ(Engine.SelGodBad[28], branch == tianZei[mj - 1]);
        // In the earth-king period 巳 and 午 days count as well, whatever the season.
        const bool earthKing = Engine.SeldayDate->IsTW && (branch == u'巳' || branch == u'午');
        ASSERT_EQ(Engine.SelGodGood[26], muCang[Engine.SeldayDate->Season].contains(branch) || earthKing);
        // Counts the autumn days on 未 and 戌. Neither can come from the earth-king rule, so they
        // prove that the autumn set is read in full.
        autumnStores += Engine.SeldayDate->Season == 3 && Engine.SelGodGood[26] && (branch == u'未' || branch == u'戌');
        const QString pillar = QString(stems[day.TG()]) + branch;
        // Each pillar takes two characters, so a match must start at an even position: in 丁未己未 the
        // first pillar is at 0 and the second at 2.
        const qsizetype at = yinCuo[mj - 1].indexOf(pillar);
        ASSERT_EQ(Engine.SelGodBad[75], at >= 0 && at % 2 == 0);
        secondDays += Engine.SelGodBad[75] && at == 2;
    });
    EXPECT_GT(autumnStores, 20);
    EXPECT_GT(secondDays, 0) << "己未 of the fourth or 己巳 of the sixth month";
}

TEST_F(SeldayEngineTest, ReusedEngineGivesAFreshEnginesDay)
{
    const double first = EncodeDayNumber(2024, 6, 21), second = EncodeDayNumber(2024, 2, 10);
    TVojSelday fresh;
    Day(fresh, second);
    // The fixture's engine computes another day first. Any flag that AccSelday failed to reset
    // would survive from June and differ from the fresh engine.
    Day(first);
    Day(second);
    EXPECT_EQ(Engine.SelGodGood, fresh.SelGodGood);
    EXPECT_EQ(Engine.SelGodBad, fresh.SelGodBad);
    EXPECT_EQ(Engine.SelGodMisc, fresh.SelGodMisc);
    EXPECT_EQ(Engine.SelGodHour, fresh.SelGodHour);
    EXPECT_EQ(Engine.SelUse, fresh.SelUse);
    EXPECT_EQ(Engine.BadSelUse, fresh.BadSelUse);
    EXPECT_EQ(Engine.FU3, fresh.FU3);
    EXPECT_EQ(Engine.DTHour, fresh.DTHour);
    EXPECT_EQ(Engine.WTPos, fresh.WTPos);
    EXPECT_EQ(Engine.GBSeat, fresh.GBSeat);
}

TEST_F(SeldayEngineTest, ListOperationsAndFilters)
{
    TVojSelday &E = Engine;
    // List number -1 addresses all three lists, here to start from empty ones.
    E.DelAllUse(-1);
    E.AddUse(0, {1});
    E.AddUse(1, {2, 200, -3}); // codes outside the list are ignored
    E.AddUse(2, {3});
    EXPECT_TRUE(E.HaveUseOr({2}, 1));
    EXPECT_FALSE(E.HaveUseOr({1, 3}, 1));
    EXPECT_TRUE(E.HaveUseOr({3}, -1));
    EXPECT_FALSE(E.HaveUseOr({}, -1));
    // The codes sit in three different lists, so without a list number the search takes the lists
    // together. An empty request is answered false by both the "or" and the "and" form.
    EXPECT_TRUE(E.HaveUseAnd({1, 2, 3}));
    EXPECT_FALSE(E.HaveUseAnd({1, 4}));
    EXPECT_FALSE(E.HaveUseAnd({}));

    // Adds 9 in each list that already holds 2. Only list 1 does, so the other two stay without
    // it.
    E.CopyUse(-1, 2, 9);
    EXPECT_TRUE(E.SelUse[1][9]);
    EXPECT_FALSE(E.SelUse[0][9] || E.SelUse[2][9]);
    // Keeps just the named codes: 2 goes and 9 stays. With an empty set, as below, the list is
    // cleared.
    E.SetSaveUse(1, {9});
    EXPECT_FALSE(E.SelUse[1][2]);
    EXPECT_TRUE(E.SelUse[1][9]);
    E.SetSaveUse(0, {});
    EXPECT_FALSE(E.HaveUseOr({1}, 0));

    E.AddUse(-1, {5});
    E.BadSelUse[7] = true;
    E.DelUse(2, {5});
    EXPECT_TRUE(E.SelUse[0][5] && E.SelUse[1][5] && !E.SelUse[2][5]);
    // Clearing a single list leaves the unsuitable flags alone, whereas -1 clears them along with
    // the lists.
    E.DelAllUse(1);
    EXPECT_FALSE(E.HaveUseOr({5, 9}, 1));
    EXPECT_TRUE(E.BadSelUse[7]);
    E.DelAllUse(-1);
    EXPECT_FALSE(E.HaveUseOr({3, 5}, -1));
    EXPECT_FALSE(E.BadSelUse[7]);

    E.SelGodGood.fill(false);
    E.SelGodGood[4] = E.SelGodGood[6] = true;
    EXPECT_TRUE(E.HaveSelGodGoodOr({1, 6}));
    EXPECT_FALSE(E.HaveSelGodGoodAnd({4, 5}));
    EXPECT_TRUE(E.HaveSelGodGoodAnd({4, 6}));
    EXPECT_FALSE(E.HaveSelGodGoodAnd({}));
    // Numbers outside the table count as not present instead of being used as an index.
    EXPECT_FALSE(E.HaveSelGodBadOr({-1, 500}));

    Day(EncodeDayNumber(2024, 2, 10)); // 正月初一
    // Both calls contain 15, so it is the 1 that makes the first succeed on this day.
    EXPECT_TRUE(E.SetMonthGod({1, 15}));
    EXPECT_FALSE(E.SetMonthGod({2, 15}));
}

} // namespace
