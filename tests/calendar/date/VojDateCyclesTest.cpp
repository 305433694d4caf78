// Nine stars, month general, Qi Men numbers and mansions of the date object.
#include "VojDateTestEnv.h"

#include <gtest/gtest.h>

// Day star of the default mode: flying backwards the day before the winter
// solstice 2023 (22 December, 11:27 Taipei), forwards on its day.
TEST(VojDateCycles, DayStarTurnsAtTheWinterSolstice)
{
    auto before = DateAt(2023, 12, 21, 12, 0);
    auto on = DateAt(2023, 12, 22, 8, 0);
    EXPECT_TRUE(before->P4[PillarDay].GBGoBack());
    EXPECT_FALSE(on->P4[PillarDay].GBGoBack());
    EXPECT_EQ(on->JHnToday, 2023 * 24 - 1);
    for (int mode : {1, 2, 3, 4}) {
        on->DateOp.SetGBDayMode(mode);
        on->Refresh();
        EXPECT_GE(on->P4[PillarDay].GB(), 1) << mode;
        EXPECT_LE(on->P4[PillarDay].GB(), 9) << mode;
    }
}

// The year and month always fly forwards for GoBackType -1; the grid has
// the pillar's star in the centre and the next one in palace 6.
TEST(VojDateCycles, NineStarGrid)
{
    auto date = DateAt(2023, 8, 1, 12, 0);
    ASSERT_TRUE(date->P4[PillarDay].GBGoBack());
    for (int p : {PillarYear, PillarDay}) {
        const TGon2x2 gon = date->GBGon(p, -1);
        const int star = date->P4[p].GB();
        EXPECT_EQ(gon[1][1], star) << p;
        const int next = p == PillarYear ? star % 9 + 1 : (star + 7) % 9 + 1;
        EXPECT_EQ(gon[2][2], next) << p;
    }
    // 2024 is the year of star 3.
    EXPECT_EQ(DateAt(2024, 6, 1, 12, 0)->P4[PillarYear].GB(), 3);
}

// Between the Start of Spring and Rain Water the general differs by rule;
// after Rain Water both rules give branch 0.
TEST(VojDateCycles, MonthGeneral)
{
    struct Row
    {
        int d, mode, general;
    } rows[] = {{10, 0, 1}, {10, 1, 0}, {25, 0, 0}, {25, 1, 0}};
    for (const Row &r : rows) {
        auto date = DateAt(2024, 2, r.d, 12, 0);
        date->DateOp.SetMonthGenMode(r.mode);
        date->Refresh();
        EXPECT_EQ(date->MonthGen, r.general) << r.d << " " << r.mode;
    }
}

// The yin numbers (10 and above) begin within a fortnight of the summer
// solstice.
TEST(VojDateCycles, QimenHalvesOfTheYear)
{
    auto date = DateAt(2024, 1, 1, 12, 0);
    bool yin = date->DInning >= 10;
    int yinStarts = 0;
    for (int i = 0; i < 366; ++i) {
        date->IncDay();
        const bool nowYin = date->DInning >= 10;
        EXPECT_LT(date->HInning % 10, 9);
        if (nowYin == yin)
            continue;
        if (nowYin && ++yinStarts == 1) {
            const double solstice = date->AccJHDate(2023 * 24 + 11);
            EXPECT_NEAR(date->DateTime(), solstice, 15.5);
        }
        yin = nowYin;
    }
    EXPECT_GE(yinStarts, 1);
}

TEST(VojDateCycles, Mansions)
{
    auto date = DateAt(2024, 6, 2, 12, 0); // a Sunday
    EXPECT_EQ(date->Week, 1);
    EXPECT_EQ(date->Star28[0], 12);
    EXPECT_EQ(date->Star28[2] % 7, 0);
    for (int i = 0; i < 7; ++i) {
        date->IncDay();
        EXPECT_EQ(date->Star28[2] % 7, date->Week - 1);
        EXPECT_GE(date->Star28[3], 0);
        EXPECT_LT(date->Star28[3], 28);
    }
}

// Earth-king period: 2024 entry 8093 begins 17 April; it lasts until the
// Start of Summer.
TEST(VojDateCycles, EarthKingPeriod)
{
    EXPECT_TRUE(DateAt(2024, 4, 25, 12, 0)->IsTW);
    EXPECT_FALSE(DateAt(2024, 5, 10, 12, 0)->IsTW);
    EXPECT_FALSE(DateAt(2024, 3, 10, 12, 0)->IsTW);
    EXPECT_EQ(DateAt(2024, 4, 25, 12, 0)->TWn, 8093);
}
