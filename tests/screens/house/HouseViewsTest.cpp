// The house screen's texts from the engine's numbers: seat and facing lines
// by ring set, period years, life trigrams and their table lookups, and the
// occupant form's year lines.
#include "screens/house/VojHouseViews.h"

#include "screens/personal/PersonalFixture.h"

#include "calendar/stems/VojFatePalaces.h"
#include "foundation/lang/TermTable.h"

namespace {
class HouseViewsTest : public PersonalTest
{};

struct TSeatCase
{
    double Seat;
    std::optional<THouseOViewType> Rings;
    const char *Seat24Line; // the seat line expected
    const char *TowardLine;
};

TEST_F(HouseViewsTest, SeatAndFacingLinesFollowTheRingSet)
{
    const TSeatCase cases[] = {
        {0, std::nullopt, "▼子山：0.00°▼", "▲午向：180.00°▲"},
        {180, THouseOViewType::BJ, "▼午山：180.00°▼", "▲子向：0.00°▲"},
        {359.5, THouseOViewType::Compass24, "▼子山：359.50°▼", "▲午向：179.50°▲"},
    };
    for (const TSeatCase &c : cases) {
        SCOPED_TRACE(c.Seat);
        EXPECT_EQ(HouseSeatText(c.Seat, c.Rings, 3), QString::fromUtf8(c.Seat24Line));
        EXPECT_EQ(HouseTowardText(c.Seat), QString::fromUtf8(c.TowardLine));
    }
}

TEST_F(HouseViewsTest, FlyingStarRingsNameTheSeatLineAndBurialRingsTheDivision)
{
    // 0 degrees lies in the middle of 子: the plain line of the mountain.
    for (THouseOViewType rings : {THouseOViewType::SK, THouseOViewType::SKFull, THouseOViewType::CityGate,
                                  THouseOViewType::PLC, THouseOViewType::InSide9Star, THouseOViewType::OutSide9Star}) {
        SCOPED_TRACE(int(rings));
        EXPECT_EQ(HouseSeatText(0, rings, 3), QStringLiteral("▼0.00° ") + Term::STs.value(4) + QStringLiteral("▼"));
    }
    // Within the tolerance after the start of 子 (352.5) the line leans on 壬.
    EXPECT_EQ(HouseSeatText(353, THouseOViewType::SK, 3),
              QStringLiteral("▼353.00° ") + Term::STs.value(3) + QStringLiteral("▼"));
    const auto division = [](double At) {
        const int d = GetAngleDivision120(At);
        return Term::Inter60.value(d) + QLatin1Char(' ') + Term::Inter60Five.value(d);
    };
    EXPECT_EQ(HouseSeatText(10, THouseOViewType::Inter60D, 3),
              QStringLiteral("▼癸山：10.00° ") + division(10) + QStringLiteral("▼"));
    EXPECT_EQ(HouseSeatText(10, THouseOViewType::Inter60TD, 3),
              QStringLiteral("▼癸山：10.00° ") + division(10) + QStringLiteral("▼"));
    // The heaven plate reads the division 7.5 degrees earlier.
    EXPECT_EQ(HouseSeatText(10, THouseOViewType::Inter60T, 3),
              QStringLiteral("▼癸山：10.00° ") + division(2.5) + QStringLiteral("▼"));
    EXPECT_NE(division(10), division(2.5));
}

TEST_F(HouseViewsTest, PeriodsSetTheYearAfterTheirStart)
{
    const std::pair<int, int> cases[] = {{1, 1865}, {2, 1885}, {5, 1945}, {8, 2005}, {9, 2025}};
    for (const auto &[period, year] : cases)
        EXPECT_EQ(HousePeriodYear(period), year) << period;
}

TEST_F(HouseViewsTest, LifeTrigramsReadAsNumberGroupAndName)
{
    // Divin8 order: 坤 乾 兌 離 震 巽 坎 艮.
    const char *const texts[] = {"2西坤命", "6西乾命", "7西兌命", "9東離命",
                                 "3東震命", "4東巽命", "1東坎命", "8西艮命"};
    for (int t = 0; t < 8; ++t)
        EXPECT_EQ(LifeTrigramText(t), QString::fromUtf8(texts[t])) << t;
    EXPECT_TRUE(LifeTrigramText(-1).isEmpty());
    EXPECT_TRUE(LifeTrigramText(8).isEmpty());
}

TEST_F(HouseViewsTest, TrigramOrdersTurnIntoEachOther)
{
    for (int t = 0; t < 9; ++t) {
        const int palace = Divin8ToSeat8(t);
        EXPECT_EQ(Term::Seat8.value(palace), Term::Divin8.value(t)) << t;
        EXPECT_EQ(Seat8ToDivin8(palace), t);
    }
    EXPECT_EQ(Seat8ToDivin8(8), 8);
    EXPECT_EQ(Seat8ToDivin8(0), 6); // the north palace 坎
}

TEST_F(HouseViewsTest, YearLinesCarryThePillarAndBothLifeTrigrams)
{
    EXPECT_EQ(HouseYearText(1984, false), QStringLiteral("1984 甲子 年"));
    EXPECT_EQ(HouseYearText(1984, true), QStringLiteral("1984 (73) 甲子 年"));
    EXPECT_EQ(HouseYearText(1911, true), QStringLiteral("1911 (-1) 辛亥 年"));
    EXPECT_EQ(HouseYearText(1912, true), QStringLiteral("1912 (1) 壬子 年"));
    EXPECT_EQ(HouseYearText(1800, false), QStringLiteral("1800 庚申 年"));
    EXPECT_EQ(HouseYearDetail(1984), QStringLiteral("女艮 / 男兌"));
}

TEST_F(HouseViewsTest, WordMarksAreFilledInOrder)
{
    EXPECT_EQ(FormatWord(QStringLiteral("▼%s山：%0.2f° %s %s▼"), {"a", "1.00", "b", "c"}),
              QStringLiteral("▼a山：1.00° b c▼"));
    EXPECT_EQ(FormatWord(QStringLiteral("100% %d"), {"7"}), QStringLiteral("100% 7"));
    EXPECT_EQ(FormatWord(QStringLiteral("%s and %s"), {"x"}),
              QStringLiteral("x and %s")); // a mark without its argument stays
}
} // namespace
