// The gold-formula board: the four positions laid the way the method is
// taught (the monthly general over the hour, the noble by the rhyme and its
// twelve generals running from there, the human stem by the five rats), the
// ruling element, the used position, the spirits and the moving year.
#include "engines/base/EngineTestEnv.h"

#include "engines/gold/VojGold.h"
#include "engines/gold/VojGoldRuling.h"

#include "calendar/stems/VojFateFunc.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

const std::u16string Branches = u"亥子丑寅卯辰巳午未申酉戌";
const std::u16string Stems = u"癸甲乙丙丁戊己庚辛壬";

int B(char16_t c)
{
    return int(Branches.find(c));
}
int S(char16_t c)
{
    return int(Stems.find(c));
}

// The noble's branch by day stem (0 癸 .. 9 壬), by day and by night: rule 1
// "甲戊庚牛羊, 乙己鼠猴鄉, 丙丁豬雞位, 壬癸兔蛇藏, 六辛逢馬虎"; every other rule
// reads the rhyme with its ends swapped for 甲, 乙, 丙, 辛 and 癸. The generals
// run forward from a day noble and backward from a night noble, wherever it
// stands.
const std::u16string Rule1Day = u"卯丑子亥亥丑子丑午卯";
const std::u16string Rule1Night = u"巳未申酉酉未申未寅巳";
const std::u16string OtherDay = u"巳未申酉亥丑子丑寅卯";
const std::u16string OtherNight = u"卯丑子亥酉未申未午巳";
// Home branches of the twelve generals: 貴 丑, 蛇 巳, 朱 午, 合 卯, 勾 辰, 青 寅,
// 空 戌, 白 申, 常 未, 玄 子, 陰 酉, 后 亥.
const std::u16string Home = u"丑巳午卯辰寅戌申未子酉亥";
// The stem of the 子 hour by day stem (五子元遁): 甲己 甲, 乙庚 丙, 丙辛 戊, 丁壬 庚, 戊癸 壬.
const std::u16string RatStem = u"壬甲丙戊庚壬甲丙戊庚";

class GoldBoardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureEngineEnv();
        engine = std::make_unique<TVojGold>(nullptr);
    }
    // Entered values: year 甲子, month branch Month.
    void Cast(int DayPillar, int HourBranch, int MonthGen, int DF, int HourType = 0, int Month = 3)
    {
        TMyGold &r = engine->MyGold();
        r.UserGold = true;
        r.UserYearFG = 1;
        r.UserMonthDG = Month;
        r.UserDayFG = DayPillar;
        r.UserHourDG = HourBranch;
        r.UserMonthGen = MonthGen;
        r.DF = DF;
        r.HourType = HourType;
        engine->AccGold();
    }

    std::unique_ptr<TVojGold> engine;
};

TEST_F(GoldBoardTest, FourPositionsAsTheMethodLaysThem)
{
    for (int rule : {0, 1, 2})
        for (int p = 0; p < 60; ++p)
            for (int df = 0; df < 12; ++df)
                for (int night : {0, 1}) {
                    const int hour = (p + df) % 12, gen = (3 * p + 1) % 12;
                    engine->VojGoldOp().GuiMode = rule;
                    Cast(p, hour, gen, df, night);
                    const TVojGold &g = *engine;
                    const int stem = p % 10;
                    const auto stemAt = [&](int b) { return (S(RatStem[stem]) + RenMod(b - 1, 12)) % 10; };
                    const int general = RenMod(gen + df - hour, 12);
                    const std::u16string &nobles = rule == 1 ? (night ? Rule1Night : Rule1Day)
                                                             : (night ? OtherNight : OtherDay);
                    const int noble = B(nobles[stem]);
                    const bool forward = night == 0; // the day noble runs forward, the night one backward
                    const int onDF = forward ? RenMod(df - noble, 12) : RenMod(noble - df, 12);
                    ASSERT_EQ(g.GuiGod, onDF) << p << ' ' << df << ' ' << rule << night;
                    const int home = B(Home[onDF]);
                    ASSERT_EQ(g.GoldP4[0].DG(), df);
                    ASSERT_EQ(g.GoldP4[1].DG(), general);
                    ASSERT_EQ(g.GoldP4[1].TG(), stemAt(general));
                    ASSERT_EQ(g.GoldP4[2].DG(), home);
                    ASSERT_EQ(g.GoldP4[2].TG(), stemAt(home));
                    ASSERT_EQ(g.GoldP4[3].TG(), stemAt(df));
                    ASSERT_EQ(g.Gold, (std::array<int, 4>{df, general, home, stemAt(df)}));
                    ASSERT_EQ(g.GoldFive, (std::array<int, 4>{GetBranchFive(df), GetBranchFive(general),
                                                              GetBranchFive(home), GetStemFive(stemAt(df))}));
                }
}

TEST_F(GoldBoardTest, DivisionOnTheHourCarriesTheMonthlyGeneral)
{
    for (int hour = 0; hour < 12; ++hour) {
        Cast(1, hour, 5, hour);
        EXPECT_EQ(engine->GoldP4[1].DG(), 5);
    }
}

TEST_F(GoldBoardTest, RulingElementFromTheFourPositions)
{
    enum { Wood, Fire, Earth, Metal, Water };
    const struct
    {
        std::array<int, 4> Five;
        int Expected;
        const char *Why;
    } cases[] = {
        {{Water, Water, Water, Water}, Water, "one element"},
        {{Earth, Wood, Earth, Earth}, Earth, "three against one"},
        {{Wood, Earth, Earth, Wood}, Wood, "two and two: wood overcomes earth"},
        {{Metal, Wood, Wood, Metal}, Metal, "two and two: metal overcomes wood"},
        {{Fire, Earth, Fire, Earth}, Earth, "two and two: fire produces earth"},
        {{Water, Wood, Water, Wood}, Wood, "two and two: water produces wood"},
        {{Wood, Fire, Earth, Earth}, Wood, "wood and fire stand unharmed; wood overcomes earth"},
        {{Fire, Metal, Water, Wood}, Water, "water alone stands unharmed"},
        {{Earth, Fire, Metal, Metal}, Fire, "earth and fire unharmed; fire overcomes metal"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GoldRulingFive(c.Five, Fire), c.Expected) << c.Why;
}

TEST_F(GoldBoardTest, StrengthStatesFollowTheRulingElement)
{
    // Month 午: fire rules by the season.
    Cast(1, 1, 1, 1, 0, 7);
    EXPECT_EQ(engine->FiveWon, (std::array<int, 5>{4, 0, 1, 2, 3})); // wood 休, fire 旺, earth 相, metal 死, water 囚
    for (int state = 0; state < 5; ++state)
        EXPECT_EQ(engine->FiveWon[engine->WonFive[state]], state);
    // 戊 day, division 子 with the general 子, noble 天后 (亥) and human stem 壬:
    // all water, which rules from the four positions whatever the month.
    engine->VojGoldOp().GuiMode = 1;
    engine->VojGoldOp().WonMode = 1;
    Cast(5, 4, 4, 1, 0, 7);
    EXPECT_EQ(engine->GoldFive, (std::array<int, 4>{4, 4, 4, 4}));
    EXPECT_EQ(engine->FiveWon[4], 0);
    EXPECT_EQ(engine->WonFive[0], 4);
    // Entered values rule earth in the last month of a season.
    engine->VojGoldOp().WonMode = 0;
    Cast(5, 4, 4, 1, 0, 8);
    EXPECT_EQ(engine->WonFive[0], 2);
}

TEST_F(GoldBoardTest, UsedPositionBySingleYinOrYang)
{
    // Yin (0) and yang (1) of division, general, noble and human stem; the
    // human stem always shares the division's (the five rats keep parity).
    const struct
    {
        std::array<int, 4> YinYang;
        int Expected;
    } cases[] = {
        {{0, 1, 0, 0}, 1}, {{0, 0, 1, 0}, 2}, // one yang
        {{1, 0, 1, 1}, 1}, {{1, 1, 0, 1}, 2}, // one yin
        {{1, 0, 0, 1}, 1}, {{0, 1, 1, 0}, 1}, // two of each
        {{0, 0, 0, 0}, 1}, {{1, 1, 1, 1}, 2},
    };
    for (const auto &c : cases) {
        bool found = false;
        for (int p = 0; p < 60 && !found; ++p)
            for (int df = 0; df < 12 && !found; ++df)
                for (int gen = 0; gen < 12 && !found; ++gen) {
                    Cast(p, 1, gen, df);
                    std::array<int, 4> yinYang{};
                    for (int i = 0; i < 4; ++i)
                        yinYang[i] = engine->Gold[i] % 2;
                    if (yinYang != c.YinYang)
                        continue;
                    found = true;
                    EXPECT_EQ(engine->UseMas, c.Expected) << c.YinYang[0] << c.YinYang[1] << c.YinYang[2];
                }
        EXPECT_TRUE(found);
    }
    for (int p = 0; p < 60; ++p)
        for (int df = 0; df < 12; ++df) {
            Cast(p, 1, 0, df);
            ASSERT_EQ(engine->Gold[0] % 2, engine->Gold[3] % 2);
        }
}

TEST_F(GoldBoardTest, NobleRuleTwoReadsLikeRuleZero)
{
    for (int p = 0; p < 60; ++p) {
        engine->VojGoldOp().GuiMode = 0;
        Cast(p, 3, 8, p % 12, p % 2);
        const int zero = engine->GuiGod;
        engine->VojGoldOp().GuiMode = 2;
        Cast(p, 3, 8, p % 12, p % 2);
        EXPECT_EQ(engine->GuiGod, zero) << p;
    }
}

TEST_F(GoldBoardTest, SpiritsStandOnTheirPositionsOnceByName)
{
    ASSERT_EQ(Term::GoldSS.size(), 34);
    const std::set<int> stemForms = {9, 11, 13, 14};
    for (int p = 0; p < 60; ++p)
        for (int df = 0; df < 12; df += 5) {
            Cast(p, p % 12, (p * 7) % 12, df, 0, (p * 5) % 12);
            const TVojGold &g = *engine;
            for (int q = 0; q < 4; ++q) {
                std::set<QString> names;
                for (int k : g.GoldSS[q]) {
                    ASSERT_TRUE(names.insert(Term::GoldSS.at(k)).second) << "twice on " << q;
                    ASSERT_GT(k, 1); // 祿倒 and 馬倒 are never placed
                    if (stemForms.count(k))
                        ASSERT_EQ(g.GoldP4[q].TG(), g.GoldSS_[k]);
                    else if (k == 6)
                        ASSERT_LE(RenMod(g.GoldP4[q].DG() - g.GoldSS_[k], 12), 2);
                    else if (k == 5)
                        ASSERT_EQ(g.GoldP4[q].FG(), g.GoldSS_[k]);
                    else
                        ASSERT_EQ(g.GoldP4[q].DG(), g.GoldSS_[k]);
                    ASSERT_NE(q, stemForms.count(k) ? 0 : 3) << k;
                }
            }
        }
}

TEST_F(GoldBoardTest, EnteredValuesLeaveTheMovingYear)
{
    TMyData person;
    SetSolar(person.FateDate(), 1990, 10, 3, 12);
    TVojGold gold(&person);
    gold.Age = 4;
    gold.FlowPP.SetFG(9);
    TMyGold &r = gold.MyGold();
    r.UserGold = true;
    r.UserMonthGen = 2;
    gold.AccGold();
    EXPECT_EQ(gold.Age, 4);
    EXPECT_EQ(gold.FlowPP.FG(), 9);
    EXPECT_EQ(gold.GoldMonthGenJH, -1);
    EXPECT_EQ(gold.GoldMonthGen, 2);

    // A dated cast: the man's moving year from 丙寅, the woman's from 壬申.
    r.UserGold = false;
    SetSolar(r.GoldDate(), 2020, 10, 2, 12);
    for (int sex : {1, 0}) {
        person.Sex = sex;
        gold.AccGold();
        EXPECT_EQ(gold.Age, 31);
        EXPECT_EQ(gold.FlowPP.FG(), sex ? 33 : 39);
        EXPECT_EQ(gold.GoldMonthGen, r.GoldDate().MonthGen);
        EXPECT_EQ(gold.GoldMonthGenJH, r.GoldDate().MonthGenJH);
        EXPECT_EQ(gold.UserP4[PillarDay].FG(), r.GoldDate().P4[PillarDay].FG());
    }
}

TEST_F(GoldBoardTest, VoidsOfTheDayAndHour)
{
    Cast(1, 1, 1, 0); // 甲子 day, 甲子 hour: 戌 and 亥
    EXPECT_EQ(engine->DaySpaceDie, 11);
    EXPECT_TRUE(engine->IsDaySpaceDie(0));
    EXPECT_FALSE(engine->IsDaySpaceDie(1));
    Cast(51, 1, 1, 0); // 甲寅 day: 子 and 丑; its 子 hour is 甲子
    EXPECT_EQ(engine->DaySpaceDie, 1);
    EXPECT_EQ(engine->HourSpaceDie, 11);
}

} // namespace
