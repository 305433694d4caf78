// The six-ren board: the plate laid by the monthly general over the hour or
// by hand, the generals running from the noble, the lessons and the
// transmissions read from them, hidden stems by the ten-day group, the
// day's auxiliary spirits and the querent's moving year.
#include "engines/base/EngineTestEnv.h"

#include "engines/sixz/VojSixz.h"
#include "engines/sixz/VojSixzTrans.h"

#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFateSpirits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

const std::u16string Branches = u"亥子丑寅卯辰巳午未申酉戌";

int B(char16_t c)
{
    return int(Branches.find(c));
}

class SixzBoardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureEngineEnv();
        engine = std::make_unique<TVojSixz>(nullptr);
    }
    // A cast by entered values: year 甲子, month branch 寅.
    void Cast(int DayPillar, int HourBranch, int MonthGen, int HourType = 0)
    {
        TMySixz &r = engine->MySixz();
        r.UserSixz = true;
        r.UserYearFG = 1;
        r.UserMonthDG = 3;
        r.UserDayFG = DayPillar;
        r.UserHourDG = HourBranch;
        r.UserMonthGen = MonthGen;
        r.HourType = HourType;
        engine->AccSixz();
    }

    std::unique_ptr<TVojSixz> engine;
};

// The noble's branch by the rhyme "甲羊戊庚牛, 乙猴己鼠鄉, 丙雞丁豬位, 壬兔癸蛇藏,
// 六辛逢虎馬" by day, the opposite ends by night (stems 0 癸 .. 9 壬).
const std::u16string NobleByDay = u"巳未申酉亥丑子丑寅卯";
const std::u16string NobleByNight = u"卯丑子亥酉未申未午巳";

TEST_F(SixzBoardTest, PlateGeneralsAndLessonsAsTheyAreLaid)
{
    for (int p = 0; p < 60; ++p)
        for (int hour : {1, 6, 10})
            for (int gen : {0, 5, 11})
                for (int night : {0, 1}) {
                    Cast(p, hour, gen, night);
                    const TVojSixz &s = *engine;
                    const int k = gen - hour;
                    for (int x = 0; x < 12; ++x) {
                        ASSERT_EQ(s.GonT[x], RenMod(x + k, 12));
                        ASSERT_EQ(s.GonD[s.GonT[x]], x);
                    }
                    const int noble = B((night ? NobleByNight : NobleByDay)[p % 10]);
                    ASSERT_EQ(s.GuiDG, noble) << p;
                    const int seat = RenMod(noble - k, 12);
                    const bool forward = seat <= 5; // 亥 to 辰
                    for (int x = 0; x < 12; ++x)
                        ASSERT_EQ(s.GonG[x], forward ? RenMod(x - seat, 12) : RenMod(seat - x, 12)) << p;
                    // The lessons and the table's transmissions of this plate.
                    const int lodge = B(u"丑寅辰巳未巳未申戌亥"[p % 10]);
                    ASSERT_EQ(s.Class4T[0], RenMod(lodge + k, 12));
                    ASSERT_EQ(s.Class4T[1], RenMod(lodge + 2 * k, 12));
                    ASSERT_EQ(s.Class4T[2], RenMod(p % 12 + k, 12));
                    ASSERT_EQ(s.Class4T[3], RenMod(p % 12 + 2 * k, 12));
                    const TSixzTrans t = GetSixzTrans(p, s.Class4T[2], false);
                    for (int i = 0; i < 3; ++i) {
                        ASSERT_EQ(s.Trans3T[i], t.Branch[i]);
                        ASSERT_EQ(s.Trans3G[i], s.GonG[s.Trans3D[i]]);
                    }
                    ASSERT_EQ(s.Trans3Class, t.Class);
                    ASSERT_EQ(s.LayoutNum, s.GonD[1] == 0 ? 12 : s.GonD[1]);
                }
}

TEST_F(SixzBoardTest, NobleOnTheSnakeRunsTheGeneralsBackward)
{
    // 癸 day by day: the noble 巳 over the hour 巳 itself (monthly general 巳).
    Cast(10, 6, 6);
    EXPECT_EQ(engine->GuiDG, 6);
    EXPECT_EQ(engine->GonG[6], 0);
    EXPECT_EQ(engine->GonG[5], 1);  // 騰蛇 on 辰
    EXPECT_EQ(engine->GonG[7], 11); // 天后 on 午
    // The same noble over 辰 runs forward.
    Cast(10, 6, 7);
    EXPECT_EQ(engine->GonD[6], 5);
    EXPECT_EQ(engine->GonG[5], 0);
    EXPECT_EQ(engine->GonG[6], 1);
}

TEST_F(SixzBoardTest, RulesOfTheNobleFollowTheOptions)
{
    struct Case
    {
        int GuiMode, GuiTGMode, Night, Expected;
    };
    // Day 庚午 (stem 庚) in a year 甲子.
    const Case cases[] = {
        {0, 0, 0, B(u'丑')}, {0, 0, 1, B(u'未')}, {1, 0, 0, B(u'丑')}, {2, 0, 0, B(u'寅')},
        {2, 0, 1, B(u'午')}, {0, 1, 0, B(u'未')}, {1, 1, 0, B(u'丑')}, {7, 0, 0, B(u'丑')},
    };
    for (const Case &c : cases) {
        engine->VojSixzOp().GuiMode = c.GuiMode;
        engine->VojSixzOp().GuiTGMode = c.GuiTGMode;
        Cast(7, 1, 1, c.Night);
        EXPECT_EQ(engine->GuiDG, c.Expected) << c.GuiMode << c.GuiTGMode << c.Night;
    }
}

TEST_F(SixzBoardTest, PlateSetByHand)
{
    TMySixz &r = engine->MySixz();
    // 甲子 day: 寅 over 甲's lodge 寅 is the fixed plate.
    r.UserTGGod = 3;
    r.UserLayoutNum = 5;
    Cast(1, 7, 2);
    EXPECT_EQ(r.UserLayoutNum, -1);
    EXPECT_EQ(r.UserTGGod, 3);
    EXPECT_EQ(engine->GonT[3], 3);
    EXPECT_EQ(engine->Trans3Class, 9); // 伏吟
    // A layout number: heaven 亥 over earth 5 (辰), so 子 over 巳.
    r.UserTGGod = -1;
    r.UserLayoutNum = 5;
    Cast(1, 7, 2);
    EXPECT_EQ(r.UserTGGod, -1);
    EXPECT_EQ(engine->GonT[5], 0);
    EXPECT_EQ(engine->LayoutNum, 6);
    // Neither: the monthly general over the hour; a record fresh from Init
    // has both unset.
    r.Init();
    EXPECT_EQ(r.UserTGGod, -1);
    EXPECT_EQ(r.UserLayoutNum, -1);
    Cast(1, 7, 2);
    EXPECT_EQ(engine->GonT[7], 2);
    // Entered plates are ignored for a dated cast.
    r.UserSixz = false;
    r.UserTGGod = 3;
    engine->AccSixz();
    EXPECT_EQ(engine->GonT[r.SixzDate().P4[PillarHour].DG()], r.SixzDate().MonthGen);
    EXPECT_EQ(r.UserTGGod, 3);
}

// The stems of the day's ten-day group (旬遁): each non-void branch carries
// the stem of the group's pillar with that branch.
TEST_F(SixzBoardTest, HiddenStemsAndVoids)
{
    for (int hideMode : {0, 1})
        for (int p = 0; p < 60; ++p) {
            engine->VojSixzOp().HideTGMode = hideMode;
            Cast(p, (p * 7) % 12, (p * 5 + 3) % 12);
            const TVojSixz &s = *engine;
            const int head = GetXunHeadPillar(hideMode ? s.UserP4[PillarHour].FG() : p);
            const int v = hideMode ? s.HourSpaceDie : s.DaySpaceDie;
            for (int earth = 0; earth < 12; ++earth) {
                const int heaven = s.GonT[earth];
                const int code = s.GonHide[earth];
                const bool voidSelf = heaven == v || heaven == (v + 1) % 12;
                const bool voidSeat = earth == v || earth == (v + 1) % 12;
                if (voidSelf) {
                    ASSERT_GE(code, 100);
                    ASSERT_LT(code, 200);
                    continue;
                }
                ASSERT_EQ(code >= 200, voidSeat) << p << ' ' << earth;
                int group = -1;
                for (int i = 0; i < 10; ++i)
                    if ((head + i) % 12 == heaven)
                        group = (head + i) % 10;
                ASSERT_EQ(code % 100, group) << p << ' ' << earth;
            }
            for (int i = 0; i < 3; ++i) {
                if (s.IsDaySpaceDie(s.Trans3T[i]) && hideMode == 0) {
                    ASSERT_GE(s.Trans3Hide[i], 100);
                }
            }
        }
    int count = 0;
    for (int b = 0; b < 12; ++b)
        count += engine->IsDaySpaceDie(b);
    EXPECT_EQ(count, 2);
}

// Kin of a transmission: what produces the day stem is 父母, its own
// element 兄弟, what it produces 子孫, what it overcomes 妻財, what overcomes
// it 官鬼.
TEST_F(SixzBoardTest, KinOfTheTransmissions)
{
    for (int p = 0; p < 60; ++p) {
        Cast(p, p % 12, (p + 4) % 12);
        const int day = GetStemFive(p % 10);
        for (int i = 0; i < 3; ++i) {
            const int e = GetBranchFive(engine->Trans3T[i]);
            const int kin = e == GetProducingFive(day)  ? 0
                            : e == day                  ? 1
                            : e == GetProducedFive(day) ? 2
                            : e == GetOvercomeFive(day) ? 3
                                                        : 4;
            ASSERT_EQ(engine->Trans3I[i], kin) << p << ' ' << i;
        }
    }
}

TEST_F(SixzBoardTest, AuxiliarySpiritsOfTheDay)
{
    struct Case
    {
        int Day;
        std::u16string Spirits; // 德 祿 馬 奇 儀 長生 刃 桃花 墓
    };
    const Case cases[] = {
        {1, u"寅寅寅丑子亥卯酉未"},  // 甲子
        {34, u"亥午亥子午寅未午戌"}, // 丁酉
        {0, u"巳子巳亥寅申丑子辰"},  // 癸亥
        {17, u"申申寅丑戌巳酉酉丑"}, // 庚辰
    };
    for (const Case &c : cases) {
        Cast(c.Day, 1, 1);
        EXPECT_EQ(engine->SZTGod[0], engine->GuiDG);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(engine->SZTGod[i + 1], B(c.Spirits[i])) << c.Day << ' ' << i;
    }
    // Every ten-day group has its 奇.
    for (int p = 0; p < 60; ++p) {
        Cast(p, 1, 1);
        EXPECT_GE(engine->SZTGod[4], 0) << p;
    }
}

TEST_F(SixzBoardTest, RulingElementOfTheSeason)
{
    const struct
    {
        int Month, Five;
    } cases[] = {{3, 0}, {4, 0}, {5, 2}, {6, 1}, {8, 2}, {9, 3}, {11, 2}, {0, 4}, {1, 4}, {2, 2}};
    for (const auto &c : cases) {
        engine->MySixz().UserMonthDG = c.Month;
        engine->MySixz().UserSixz = true;
        engine->AccSixz();
        EXPECT_EQ(engine->Won, c.Five) << c.Month;
    }
}

TEST_F(SixzBoardTest, TheSecondTableSettlesBySeat)
{
    // 甲午 with 辰 over the day branch 午 (hour 午, general 辰).
    Cast(31, 7, 5);
    EXPECT_EQ(engine->Trans3T, (TVojSixz::TThree{3, 1, 11}));
    engine->VojSixzOp().ClassSHMode = 1;
    Cast(31, 7, 5);
    EXPECT_EQ(engine->Trans3T, (TVojSixz::TThree{11, 9, 7}));
}

TEST_F(SixzBoardTest, DatedCastTakesTheDatesPillarsAndMovingYear)
{
    TMyData person;
    SetSolar(person.FateDate(), 1990, 10, 3, 12);
    for (int sex : {1, 0}) {
        person.Sex = sex;
        TVojSixz dated(&person);
        SetSolar(dated.MySixz().SixzDate(), 2020, 10, 2, 12);
        dated.AccSixz();
        const TVojDate &date = dated.MySixz().SixzDate();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(dated.UserP4[i].FG(), date.P4[i].FG());
        EXPECT_EQ(dated.SixzMonthGen, date.MonthGen);
        EXPECT_EQ(dated.SixzMonthGenJH, date.MonthGenJH);
        EXPECT_EQ(dated.Age, 31); // nominal, by the solar terms
        // A man's first year is 丙寅, counted forward; a woman's 壬申, backward.
        EXPECT_EQ(dated.FlowPP.FG(), sex ? 33 : 39);
        EXPECT_EQ(dated.GonT[date.P4[PillarHour].DG()], date.MonthGen);
    }
    // Entered values leave the age and the moving year alone and become the
    // cast date's pillars.
    TVojSixz entered(&person);
    entered.Age = 7;
    entered.FlowPP.SetFG(5);
    TMySixz &r = entered.MySixz();
    r.UserSixz = true;
    r.UserYearFG = 41; // 甲辰
    r.UserMonthDG = 3;
    r.UserDayFG = 1;
    r.UserHourDG = 7;
    entered.AccSixz();
    EXPECT_EQ(entered.Age, 7);
    EXPECT_EQ(entered.FlowPP.FG(), 5);
    EXPECT_EQ(entered.SixzMonthGenJH, -1);
    EXPECT_EQ(entered.UserP4[PillarMonth].FG(), 3); // 丙寅 by the five tigers
    EXPECT_EQ(entered.UserP4[PillarHour].FG(), 7);  // 庚午 by the five rats
    EXPECT_EQ(r.SixzDate().P4[PillarHour].FG(), 7);
}

} // namespace

// The spirit names the generator gave by the classical placement rules
// stand on the branches those rules give: year spirits in a 子 year, month
// spirits in the 寅 month (the first month).
TEST(SixzSpiritNames, NamedRowsStandWhereTheirRulesPlaceThem)
{
    EnsureEngineEnv();
    ASSERT_EQ(Term::SixzSS.size(), SixzGodCount);
    int pos[SixzGodCount];
    AccSixzGodPos(B(u'子'), B(u'寅'), 1, B(u'子'), pos);
    struct Row
    {
        int Index;
        const char16_t *Name;
        char16_t Branch;
    };
    const Row rows[] = {
        {0, u"太歲", u'子'},   {6, u"喪門", u'寅'},  {9, u"病符", u'亥'},   {12, u"白虎", u'申'},
        {17, u"龍德", u'未'},  {32, u"福德", u'酉'}, {172, u"小耗", u'未'}, {205, u"天賊", u'丑'},
        {238, u"聖心", u'亥'}, {89, u"續世", u'丑'}, {127, u"五富", u'亥'},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(Term::SixzSS.at(r.Index), QString::fromUtf16(r.Name)) << r.Index;
        EXPECT_EQ(pos[r.Index], B(r.Branch)) << r.Index;
    }
    // 歲破 is named as the table states; the row beside it shares its rule
    // with no other name and stays unnamed rather than guessed.
    EXPECT_EQ(Term::SixzSS.at(2), QStringLiteral("歲破"));
    EXPECT_EQ(pos[2], B(u'午'));
    EXPECT_TRUE(Term::SixzSS.at(3).isEmpty());
    EXPECT_EQ(Term::SixzSS.at(244), QStringLiteral("日祿"));
    EXPECT_EQ(pos[244], B(u'寅')) << "the prosperity of 甲";
}
