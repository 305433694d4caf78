// The star chart's palaces, stems, board, masters and periods, cast by the
// natal engine from real birth dates.
#include "GvTestEnv.h"

#include "engines/fate/VojFate.h"

#include "calendar/stems/VojFateFunc.h"
#include "foundation/lang/TermTable.h"

#include <gtest/gtest.h>

namespace {

constexpr int Main = static_cast<int>(TGvMpType::Main), Big = static_cast<int>(TGvMpType::Big);

// The palace reached from 寅 by counting the month forward and then the
// hour (子 first) backward (life) or forward (body).
int Counted(int month, int hourBranch, bool forwardHour)
{
    const int monthPalace = (3 + month - 1) % 12;
    const int steps = (hourBranch + 11) % 12; // 子 0 steps .. 亥 11
    return forwardHour ? (monthPalace + steps) % 12 : (monthPalace - steps + 12) % 12;
}

} // namespace

// Lunar 2024/1/1 (甲辰): the life palace counts the month from 寅 and the
// hour back, the body the hour forward; month 1 at the 子 hour is 寅 for both.
TEST(VojFateGv, LifeAndBodyPalaces)
{
    for (int hour = 0; hour < 23; hour += 2) {
        auto fate = Chart(2024, 2, 10, hour, 30);
        ASSERT_EQ(fate->MyData->FateDate().Month_(), 1);
        const int hb = GetHourBranch(hour);
        EXPECT_EQ(fate->Main[Main], Counted(1, hb, false)) << hour;
        EXPECT_EQ(fate->Body[Main], Counted(1, hb, true)) << hour;
        EXPECT_EQ(fate->Gon[Main][fate->Main[Main]], 1) << "the life palace is named life";
        EXPECT_EQ(fate->Gon[Main][12], fate->Body[Main]);
    }
    auto rat = Chart(2024, 2, 10, 0, 30);
    EXPECT_EQ(rat->Main[Main], 3);
    EXPECT_EQ(rat->Body[Main], 3);
    // 甲 year: 丙寅 in 寅, a fire-nayin pillar, so the board is fire six.
    EXPECT_EQ(rat->Stem[Main][3], 3);
    EXPECT_EQ(rat->FiveBoard, 6);
    EXPECT_EQ(rat->FiveBoardSound, GetPillarNumber(3, 3));
}

// The board follows the nayin of the life palace's pillar: water 2, wood 3,
// metal 4, earth 5, fire 6; the big periods step by ten from it.
TEST(VojFateGv, BoardAndBigPeriods)
{
    constexpr int kBoard[5] = {3, 6, 5, 4, 2};
    bool seenMetal = false;
    for (int hour = 0; hour < 23; hour += 2)
        for (int year : {1984, 1991, 2003}) {
            auto fate = Chart(year, 6, 15, hour, 30);
            const int L = fate->Main[Main];
            EXPECT_EQ(fate->FiveBoard, kBoard[GetNayinFive(fate->Stem[Main][L], L)]);
            if (fate->FiveBoard != 4)
                continue;
            seenMetal = true;
            for (int p = 0; p < 12; ++p)
                EXPECT_EQ(fate->FlowBig_Num[p], 4 + 10 * p);
            EXPECT_EQ(fate->FlowBig[fate->FlowBig_DG[0]], 4);
            EXPECT_EQ(fate->FlowBig_DG[0], L) << "the first period stands in the life palace";
        }
    EXPECT_TRUE(seenMetal);
}

// 2023 has a leap second month; its 20th day lies in the second half, so the
// chart counts month 3 unless the life palace is told to keep month 2.
TEST(VojFateGv, SecondHalfOfALeapMonth)
{
    auto fate = Chart(2023, 4, 10, 0, 30);
    ASSERT_EQ(fate->MyData->FateDate().EMonth(), 1);
    ASSERT_EQ(fate->MyData->FateDate().Month_(), 2);
    ASSERT_GT(fate->MyData->FateDate().Day_(), 15);
    fate->AccFate();
    EXPECT_EQ(fate->Main[Main], Counted(3, 1, false));
    fate->VojFateOp->EMGon = 0;
    fate->AccFate();
    EXPECT_EQ(fate->Main[Main], Counted(2, 1, false));
    fate->VojFateOp->EMGon = 1;
    fate->VojFateOp->EMMode = 0;
    fate->AccFate();
    EXPECT_EQ(fate->Main[Main], Counted(2, 1, false));
}

// A life palace the person sets moves the body as far the other way.
TEST(VojFateGv, PersonSetLifePalace)
{
    auto fate = Chart(1990, 5, 17, 8, 15);
    const int L = fate->Main[Main], Y = fate->Body[Main];
    fate->MyData->MyGvMain = (L + 4) % 12;
    fate->AccFate();
    EXPECT_EQ(fate->Main[Main], (L + 4) % 12);
    EXPECT_EQ(fate->Body[Main], (Y + 8) % 12);
}

// A child below the board's age stands in the palace of the childhood rule.
TEST(VojFateGv, ChildhoodPalace)
{
    bool seen = false;
    for (int hour = 0; hour < 23 && !seen; hour += 2) {
        auto fate = Chart(2022, 6, 15, hour, 30);
        fate->FlowDate().SetVojDate(1, 2024, 6, 1, 12, 0, 0, 0);
        fate->AccFate();
        if (fate->FiveBoard != 5 || fate->Age != 3)
            continue;
        seen = true;
        EXPECT_EQ(fate->Main[Big], (fate->Main[Main] + 7) % 12);
    }
    EXPECT_TRUE(seen);
}

// The masters: 命主 by the life palace, 身主 by the year branch.
TEST(VojFateGv, LifeAndBodyMasters)
{
    ASSERT_TRUE(LoadTermTableText(BuiltInTermText()));
    const char *life[12] = {"巨門", "貪狼", "巨門", "祿存", "文曲", "廉貞",
                            "武曲", "破軍", "武曲", "廉貞", "文曲", "祿存"};
    const char *body[12] = {"天機", "火星", "天相", "天梁", "天同", "文昌",
                            "天機", "火星", "天相", "天梁", "天同", "文昌"};
    for (int year = 2019; year <= 2030; ++year)
        for (int hour = 1; hour < 24; hour += 6) {
            auto fate = Chart(year, 6, 15, hour, 30);
            EXPECT_EQ(Term::Star.value(fate->MainMasSrc), QString::fromUtf8(life[fate->Main[Main]]))
                << year << " " << hour;
            EXPECT_EQ(Term::Star.value(fate->BodyMas), QString::fromUtf8(body[fate->YearPP.DG()])) << year;
        }
}

// Palace hexagrams: a man's 甲午 palace takes hexagram 0, a woman's the table's.
TEST(VojFateGv, PalaceHexagrams)
{
    // 1986 (丙寅): 午 holds 甲午.
    for (int sex : {0, 1}) {
        auto fate = Chart(1986, 6, 15, 10, 0, sex);
        ASSERT_EQ(GetPillarNumber(fate->Stem[Main][7], 7), 31);
        EXPECT_EQ(fate->Divin[7], sex == 1 ? 0 : 1);
    }
}

// The current big period by age, and the luck pillars beside it.
TEST(VojFateGv, NowFlowBigOfTheStarChart)
{
    auto fate = Chart(1990, 5, 17, 8, 15);
    const int age = fate->Age;
    int expected = 1;
    for (int i = 0; i + 1 < 12; ++i)
        if (fate->FlowBig_Num[i] <= age && age < fate->FlowBig_Num[i + 1]) {
            expected = i;
            break;
        }
    EXPECT_EQ(fate->AccNowFlowBig(1), expected);
    EXPECT_EQ(fate->NowFlowBigTG, age < fate->FlowBig_Num[expected] + 5);
    EXPECT_EQ(fate->AccNowFlowBig(0), fate->NowFlowBig);
}
