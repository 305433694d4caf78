// The house charts: seat and facing, the eight mansions, the flying stars
// against the classical table in data/FlyingStars.tsv (its header names the
// rule), grades, the replacement-star switch, pattern and flags, Qian Kun,
// purple-white and the grave-siting texts.
#include "engines/base/EngineTestEnv.h"

#include "engines/house/VojHouse.h"
#include "engines/house/VojHouseTables.h"

#include "support/TestEnv.h"

#include "calendar/date/VojDate.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFuncMath.h"

#include <QFile>
#include <QTextStream>

#include <cmath>

#include <gtest/gtest.h>

namespace {

const QString kMountains = QStringLiteral("壬子癸丑艮寅甲卯乙辰巽巳丙午丁未坤申庚酉辛戌乾亥");

// The middle of mountain m.
double MountainMiddle(int m)
{
    return std::fmod(345.0 + 15.0 * m, 360.0);
}

class HouseChartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureEngineEnv();
        House = std::make_unique<TVojHouse>(nullptr);
    }
    const TSKData &At(int Direction) const
    {
        const auto cell = HouseTable::DirectionCell[Direction];
        return House->SKGon[cell.x][cell.y];
    }
    void Chart(double Angle, int Period)
    {
        House->SetAngle(Angle);
        House->UserSK = Period;
        House->AccHouse();
    }
    std::unique_ptr<TVojHouse> House;
};

TEST_F(HouseChartTest, NorthSeatAndTheEightMansionsOfAKanHouse)
{
    Chart(0, 8);
    EXPECT_EQ(House->Seat8, 0);
    EXPECT_EQ(House->Seat, 1);
    EXPECT_EQ(House->Toward, 13);
    EXPECT_EQ(House->BJData[0].Star, 3) << "伏位 at the north";
    EXPECT_EQ(House->BJData[3].Star, 0) << "生氣 at the south-east";
    EXPECT_EQ(House->BJToString(), QStringLiteral("36102745"));
    EXPECT_EQ(House->BJData[3].Five, 0);
    EXPECT_EQ(House->BJData[7].Five, 4) << "六煞 is water";

    // A chosen trigram changes the board, not how it turns.
    House->UserBJ = 7;
    House->AccBJ();
    EXPECT_EQ(House->BJDivin, 7);
    EXPECT_EQ(House->BJToString(), QStringLiteral("51647203"));
    EXPECT_EQ(House->BJFollowSeat[1][2].Star, House->BJData[0].Star);

    // A west seat turns the board: the seat's star lies at the bottom.
    House->UserBJ = -1;
    Chart(270, 8);
    EXPECT_EQ(House->Seat8, 6);
    EXPECT_EQ(House->BJFollowSeat[1][2].Star, House->BJData[6].Star);
    EXPECT_EQ(House->BJFollowSeat[1][2].Star, 3);
}

TEST_F(HouseChartTest, PeriodEightRatMountainHasBothStarsAtTheFacing)
{
    Chart(0, 8);
    EXPECT_EQ(House->SKGon[1][1].Yun, 8);
    EXPECT_EQ(At(0).Yun, 4);
    EXPECT_EQ(At(4).Yun, 3);
    EXPECT_EQ(House->SKGon[1][1].DownSeat, 4);
    EXPECT_EQ(House->SKGon[1][1].DownToward, 3);
    EXPECT_EQ(At(4).Seat, 8);
    EXPECT_EQ(At(4).Toward, 8);
    EXPECT_EQ(House->SKLayout, 10);
    EXPECT_FALSE(House->f1 || House->f2 || House->f3 || House->f4);
    EXPECT_FALSE(House->StartStar);
    EXPECT_EQ(House->SKDUYear, 80);
    // South: 8 over 8 is 艮為山.
    EXPECT_EQ(Term::Divin64.value(At(4).Divin64), QStringLiteral("艮為山"));
    EXPECT_EQ(At(4).SeatLoHi, GetStarLoHi(0, House->MyHouse().FlowDate().Yun, 8, 0));
}

TEST_F(HouseChartTest, EveryMountainAndPeriodMatchesTheClassicalCharts)
{
    QFile file(testenv::SourceDir() + QStringLiteral("/tests/engines/house/data/FlyingStars.tsv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&file);
    // 巽 離 坤 震 中 兌 艮 坎 乾
    const int shown[9] = {3, 4, 5, 2, 8, 6, 1, 0, 7};
    int charts = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QLatin1Char('\t'));
        ASSERT_EQ(f.size(), 11);
        const int m = kMountains.indexOf(f[0]), period = f[1].toInt();
        Chart(MountainMiddle(m), period);
        ASSERT_EQ(House->Seat, m);
        for (int k = 0; k < 9; ++k) {
            const TSKData &cell = At(shown[k]);
            const QString got = QString::number(cell.DownSeat) + QString::number(cell.DownToward);
            EXPECT_EQ(got, f[2 + k]) << f[0].toStdString() << " period " << period << " palace " << k;
        }
        ++charts;
    }
    EXPECT_EQ(charts, 216);
}

TEST_F(HouseChartTest, GatesSandWaterAndTaiSui)
{
    struct Case
    {
        int Mountain, Period, Main, Sub;
    };
    // Period 9 stands in the first row of the gate table.
    const Case gates[] = {{1, 8, 10, -1}, {1, 9, -1, -1}, {13, 9, 22, 4}, {0, 1, -1, -1}, {3, 2, 18, 12}};
    for (const Case &c : gates) {
        Chart(MountainMiddle(c.Mountain), c.Period);
        EXPECT_EQ(House->CityGateMas, c.Main) << c.Mountain << " " << c.Period;
        EXPECT_EQ(House->CityGateSub, c.Sub) << c.Mountain << " " << c.Period;
    }
    // A 子 seat (na jia 坎) faces 午 (離): each meets its own trigram as 8.
    Chart(0, 8);
    EXPECT_EQ(House->InSide9Star[1], 8);
    EXPECT_EQ(House->OutSide9Star[13], 8);
    EXPECT_EQ(House->InSide9Star[13], 3) << "離 seen from 坎 by the sand method";
    // A 甲子 flow year in period 8.
    SetSolar(House->MyHouse().FlowDate(), 1984, 6, 1);
    ASSERT_EQ(House->MyHouse().FlowDate().P4[PillarYear].FG(), 1);
    Chart(0, 8);
    EXPECT_EQ(House->FlyTS, 7);
    Chart(0, 2);
    EXPECT_EQ(House->FlyTS, 8);
}

TEST_F(HouseChartTest, MountainTablesAreTheStandardOnes)
{
    // Replacement stars by the verse: 子癸甲申 1, 壬卯乙未坤 2, 乾亥辰巽巳戌 6,
    // 酉辛丑艮丙 7, 寅午庚丁 9.
    const struct
    {
        const char16_t *Mountains;
        int Star;
    } verse[] = {{u"子癸甲申", 1}, {u"壬卯乙未坤", 2}, {u"乾亥辰巽巳戌", 6}, {u"酉辛丑艮丙", 7}, {u"寅午庚丁", 9}};
    int covered = 0;
    for (const auto &group : verse)
        for (QChar ch : QString::fromUtf16(group.Mountains)) {
            EXPECT_EQ(HouseTable::ReplaceStar[kMountains.indexOf(ch)], group.Star) << QString(ch).toStdString();
            ++covered;
        }
    EXPECT_EQ(covered, 24);
    // Yang mountains of the three dragons.
    const QString yang = QStringLiteral("乾坤艮巽寅申巳亥甲庚丙壬");
    for (int m = 0; m < 24; ++m)
        EXPECT_EQ(HouseTable::Polarity[m], yang.contains(kMountains[m]) ? 1 : 0) << m;
}

TEST_F(HouseChartTest, ReplacementChartNearTheMountainBoundary)
{
    struct Case
    {
        double Angle;
        bool StartStar;
    };
    // 子 spans 352.5..7.5; 癸 7.5..22.5.
    const Case cases[] = {{9.5, true}, {5.5, true}, {15.0, false}, {0.0, false}, {20.0, true}, {10.6, false}};
    for (const Case &c : cases) {
        Chart(c.Angle, 8);
        EXPECT_EQ(House->StartStar, c.StartStar) << c.Angle;
        const TSKData &centre = House->SKGon[1][1];
        EXPECT_EQ(centre.Seat, c.StartStar ? centre.StarSeat : centre.DownSeat) << c.Angle;
    }
    // Period 8 癸山 by the replacement stars: seat star 4 stands at 巳 (6),
    // facing star 3 at 乙 (2), in their own flight directions.
    Chart(9.5, 8);
    EXPECT_EQ(House->SKGon[1][1].StarSeat, 6);
    EXPECT_EQ(House->SKGon[1][1].StarToward, 2);
    House->VojHouseOp().SKStartStarDeg = 0;
    House->AccHouse();
    EXPECT_FALSE(House->StartStar);
    House->VojHouseOp().SKStartStarDeg = 3;
    House->MyHouse().MySKSeat = 5;
    House->AccHouse();
    EXPECT_FALSE(House->StartStar) << "a user star turns the replacement chart off";
}

TEST_F(HouseChartTest, UserStarFiveFliesByTheSeatMountain)
{
    House->MyHouse().MySKSeat = 5;
    Chart(MountainMiddle(1), 8); // 子, yin: backward
    EXPECT_EQ(At(7).DownSeat, 4) << "5 backward puts 4 at 乾";
    Chart(MountainMiddle(0), 8); // 壬, yang: forward
    EXPECT_EQ(At(7).DownSeat, 6);
}

TEST_F(HouseChartTest, ProsperityGrades)
{
    const int expected[10] = {0, 2, 5, 6, 6, 6, 4, 3, 1, 2};
    for (int star = 1; star <= 9; ++star)
        EXPECT_EQ(GetStarLoHi(0, 8, star, 0), expected[star]) << star;
    EXPECT_EQ(GetStarLoHi(0, 0, 8, 0), 0);
    EXPECT_EQ(GetStarLoHi(0, 8, 0, 0), 0);
    EXPECT_EQ(GetStarLoHi(0, 1, 8, 0), 0) << "8 is no star of period 1's list";
    EXPECT_EQ(GetStarLoHi(1, 1, 4, 0), 6);
    EXPECT_EQ(GetStarLoHi(1, 8, 7, 0), 3);
    EXPECT_EQ(GetStarLoHi(1, 8, 2, 1), 5);
    EXPECT_EQ(GetStarLoHi(0, 8, 7, 1), 4);
    EXPECT_EQ(GetStarLoHi(0, 12, 7, 0), 0);
}

TEST_F(HouseChartTest, FlagsAndTheNegatedPattern)
{
    // Find a yin seat whose palace holds the period star 5.
    bool seen = false;
    for (int period = 1; period <= 9 && !seen; ++period) {
        for (int m = 0; m < 24 && !seen; ++m) {
            Chart(MountainMiddle(m), period);
            const TSKData &seat = At(m / 3);
            if (seat.Yun != 5 || HouseTable::Polarity[m] != 0)
                continue;
            seen = true;
            EXPECT_TRUE(House->f1);
            EXPECT_TRUE(House->f3);
            const TSKData &facing = At((m / 3 + 4) % 8);
            if (seat.Seat != seat.Toward && facing.Seat == facing.Toward)
                EXPECT_EQ(House->SKLayout, -10);
            else
                EXPECT_GE(House->SKLayout, 0);
        }
    }
    EXPECT_TRUE(seen);
}

TEST_F(HouseChartTest, QianKunLayoutAndItsChange)
{
    House->SetAngle(20);
    House->AccHouse();
    EXPECT_EQ(House->Seat, 2);
    EXPECT_EQ(House->CKLayout, 0);
    EXPECT_EQ(House->CKChange, 1);
    EXPECT_EQ(House->CK(), 1);
    EXPECT_EQ(House->CK8c[0], 7) << "艮's 先天 is 乾";
    House->VojHouseOp().CKChangeMode = 0;
    House->AccHouse();
    EXPECT_EQ(House->CKChange, -1);
    EXPECT_EQ(House->CK(), 0);
    EXPECT_EQ(House->CK24[7], 8) << "坎's fourth water mouth is 乙";
    EXPECT_EQ(House->CK24[0], 16);

    // The helper trigram of 坤 and 兌 by the rule; others stay.
    const struct
    {
        double Angle;
        int Mode, Helper;
    } cases[] = {{225, 0, 4}, {225, 1, 6}, {270, 0, 7}, {270, 1, 5}, {0, 1, 1}, {0, 0, 1}, {225, 0, 4}};
    for (const auto &c : cases) {
        House->VojHouseOp().CKFKMode = c.Mode;
        House->SetAngle(c.Angle);
        House->AccHouse();
        EXPECT_EQ(House->CK8[7], c.Helper) << c.Angle << " " << c.Mode;
    }
}

// The last half-mountain of a direction changes to the next direction's
// layout; every changed layout reads its whole row of mountains.
TEST_F(HouseChartTest, EveryChangedLayoutReadsItsNineMountains)
{
    // By changed layout 坎 艮 震 巽 離 坤 兌 乾: 庫池, 正曜, 天曜, 地曜, four
    // water mouths and 正竅, "-" for none.
    const char16_t *const rows[] = {u"坤辰巳卯甲乙巽-巽", u"乾寅午申巽丙丁-坤", u"壬申寅亥庚辛--乾",
                                    u"坤酉卯巳乾壬癸-艮", u"辛亥申午壬癸艮-辛", u"巽卯辰酉艮---甲",
                                    u"癸巳酉辰艮甲乙-甲", u"艮午亥寅甲乙--巽"};
    for (int changed = 0; changed < 8; ++changed) {
        const int direction = (changed + 7) % 8;
        House->SetAngle(std::fmod(45.0 * direction + 19.0, 360.0));
        House->AccHouse();
        ASSERT_EQ(House->CKLayout, direction);
        ASSERT_EQ(House->CKChange, changed);
        const QString row = QString::fromUtf16(rows[changed]);
        ASSERT_EQ(row.size(), 9);
        for (int role = 0; role < 9; ++role)
            EXPECT_EQ(House->CK24c[role], int(kMountains.indexOf(row.at(role)))) << changed << " " << role;
    }
}

TEST_F(HouseChartTest, PurpleWhiteBoardStartsFromTheSeat)
{
    Chart(0, 8);
    EXPECT_EQ(House->GBGon[1][1].GBStar, 1);
    EXPECT_EQ(House->GBGon[2][2].GBStar, 2) << "then 乾";
    EXPECT_EQ(House->GBGon[1][1].GuanSha, 1);
    for (const auto &column : House->GBGon)
        for (const TGBData &cell : column)
            EXPECT_EQ(cell.GuanSha == 5, cell.GBStar == 5);
    EXPECT_EQ(House->SKToString().size(), 28);
}

TEST_F(HouseChartTest, GraveSitingTexts)
{
    const QString earth = Term::CMDJATG.value(0), heaven = Term::CMDJATG.value(1);
    const QString good = Term::GoodBad.value(0), pierce = Term::SelInterCheck.value(9);
    SetSolar(House->MyHouse().Inter60MyData().FateDate(), 1950, 6, 1);
    auto &op = House->VojHouseOp();
    for (int *check : {&op.DieSeat, &op.DieDashSeat, &op.DieKillSeat, &op.Die2HSeat, &op.DieKKSeat, &op.DieCHSeat,
                       &op.DieCrimeSeat, &op.DieGFSeat})
        *check = 0;
    int pierced = 0;
    for (int a = 0; a < 360; a += 3) {
        const QString heavenText = House->BuildInter60Text(false, a);
        EXPECT_TRUE(heavenText == heaven + ":" + good || heavenText == heaven + ":" + pierce) << a;
        const QString earthText = House->BuildInter60Text(true, a);
        EXPECT_TRUE(earthText == earth + ":" + good || earthText == earth + ":" + pierce) << a;
        pierced += earthText.endsWith(pierce) ? 1 : 0;
    }
    EXPECT_GT(pierced, 0);
    op.DieSeat = 1;
    // A 1950 (庚寅) birth: its own mountain 寅 (60°) is the seat warning.
    EXPECT_TRUE(House->BuildInter60Text(true, 60).contains(Term::SelInterCheck.value(3)));
    EXPECT_FALSE(House->BuildInter60Text(true, 60).endsWith(QLatin1Char(',')));
}

// Facing angles from a record, a script or the screen, however odd: the
// setter takes any real angle into one turn and refuses NaN and the
// infinities; an angle put straight into the record (an old database) still
// charts as the same angle within one turn.
TEST_F(HouseChartTest, HostileFacingAnglesChartAsTheirAngleWithinOneTurn)
{
    const double angles[] = {-38, -1e-300, 7.5e21, -7.5e21, 1e308, 720 + 180, -182.5};
    for (double a : angles) {
        const double within = *CompassDegrees(a);
        Chart(within, 8);
        const QString bj = House->BJToString(), sk = House->SKToString();
        const int seat = House->Seat, ck = House->CK();
        ASSERT_TRUE(House->SetAngle(a)) << a;
        EXPECT_EQ(House->MyHouse().Angle, within) << a;
        House->MyHouse().Angle = a; // as stored, bypassing the setter
        EXPECT_EQ(House->Angle(), within) << a;
        House->AccHouse();
        EXPECT_EQ(House->Seat, seat) << a;
        EXPECT_EQ(House->CK(), ck) << a;
        EXPECT_EQ(House->BJToString(), bj) << a;
        EXPECT_EQ(House->SKToString(), sk) << a;
    }
    Chart(135, 8);
    for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        EXPECT_FALSE(House->SetAngle(bad));
        EXPECT_EQ(House->MyHouse().Angle, 135) << "a refused angle keeps the one before";
    }
    House->MyHouse().Angle = std::nan("");
    House->AccHouse();
    EXPECT_EQ(House->Seat8, 0) << "no direction counts as north";
}

} // namespace
