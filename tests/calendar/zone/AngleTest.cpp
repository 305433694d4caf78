/*
 * Checks how an angle in decimal degrees is split into a sign, degrees, minutes and seconds,
 * joined again and written as text. The value, setter and direction cases work on plain numbers
 * and need no preparation. The text cases run in a fixture that first loads the words and symbols
 * into the term table, which the display methods draw on. A last case passes a name and two angles
 * from one location to another.
 */
#include "calendar/zone/VojAngle.h"
#include "calendar/zone/VojLocation.h"
#include "foundation/lang/TermTable.h"
#include "ZoneTestUtil.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// The words of the traditional-Chinese term table that the texts use.
class AngleText : public ::testing::Test
{
protected:
    // This runs once before the first text case, since the term table is shared and not part of an
    // angle. The words are listed by position, so their order within an entry matters.
    static void SetUpTestSuite()
    {
        ParseTermTable({QStringLiteral("GlobeSeat=北緯,東經,南緯,西經,°,度"),
                        QStringLiteral("GlobeSeatSymbol=N,E,S,W,°"), QStringLiteral("DateLabel=年,月,日,時,分,秒")});
    }
};

// The sign is checked apart from the degrees, because -0.5 has 0 degrees and could not show its
// sign there.
void ExpectParts(const TAngle &a, bool negative, int d, int m, double s)
{
    EXPECT_EQ(a.Negative(), negative);
    EXPECT_EQ(a.Degrees(), d);
    EXPECT_EQ(a.Minutes(), m);
    EXPECT_NEAR(a.Seconds(), s, 1e-9);
}

} // namespace

TEST(Angle, ValueSplitsIntoParts)
{
    // In the third row the fraction is 119.99988 seconds, kept as 1 minute 59.9999. In the fifth
    // the angle is only 0.000036 seconds short of 24 degrees, so rounding yields 60 seconds and
    // the carry runs through the minutes into the degrees.
    struct Row
    {
        double value;
        bool negative;
        int d, m;
        double s; // exact to 1e-9: the split keeps 1/10000 second
    } rows[] = {
        {-74.0059, true, 74, 0, 21.24},
        {121.5625, false, 121, 33, 45},
        {25.0333333, false, 25, 1, 59.9999},
        {25 + 2.0 / 60, false, 25, 2, 0},
        {23.99999999, false, 24, 0, 0}, // seconds round to 60 and carry
        {0, false, 0, 0, 0},
        {-0.5, true, 0, 30, 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.value);
        TLongitude a;
        a.SetValue(r.value);
        ExpectParts(a, r.negative, r.d, r.m, r.s);
    }
    TLongitude west(-74.0059);
    EXPECT_EQ(west.Dir(), TLongitudeDir::West);
    EXPECT_NEAR(west.Value(), -74.0059, 1e-12);
    EXPECT_NEAR(west.Radians(), -74.0059 * std::numbers::pi / 180, 1e-15);
    // The angle was western before, so this also shows that setting radians replaces the sign
    // along with the size.
    west.SetRadians(std::numbers::pi / 4);
    ExpectParts(west, false, 45, 0, 0);
}

TEST(Angle, SettersCarry)
{
    TAngle a;
    a.SetValue(10 + 5.0 / 60);
    // An excess is carried upwards: 90 seconds turn 5 minutes into 6 and leave 30. Minutes given
    // as 75 replace the old 5, add one degree and leave 15.
    a.SetSeconds(90);
    ExpectParts(a, false, 10, 6, 30);
    a.SetValue(10 + 5.0 / 60);
    a.SetMinutes(75);
    ExpectParts(a, false, 11, 15, 0);
    a.SetDegrees(400);
    EXPECT_EQ(a.Degrees(), 40);

    TLongitude lon;
    // Degrees past the limit of the type lose that limit: 200 - 180 = 20 for a longitude, 100 - 90
    // = 10 for a latitude. The limit itself is kept, not turned into 0.
    lon.SetDegrees(200);
    EXPECT_EQ(lon.Degrees(), 20);
    lon.SetDegrees(180);
    EXPECT_EQ(lon.Degrees(), 180);
    TLatitude lat;
    lat.SetDegrees(100);
    EXPECT_EQ(lat.Degrees(), 10);
    lat.SetDegrees(90);
    EXPECT_EQ(lat.Degrees(), 90);
}

TEST(Angle, DirectionSetsTheSign)
{
    TLongitude lon(121.5);
    // Changing the direction flips only the sign, so going west and back east restores the same
    // value.
    lon.SetDir(TLongitudeDir::West);
    EXPECT_DOUBLE_EQ(lon.Value(), -121.5);
    lon.SetDir(TLongitudeDir::East);
    EXPECT_DOUBLE_EQ(lon.Value(), 121.5);
    // A zero angle has no sign.
    TLongitude zero(0);
    zero.SetDir(TLongitudeDir::West);
    EXPECT_EQ(zero.Dir(), TLongitudeDir::East);

    TLatitude lat(33.86);
    lat.SetDir(TLatitudeDir::South);
    EXPECT_EQ(lat.Dir(), TLatitudeDir::South);
    EXPECT_DOUBLE_EQ(lat.Value(), -33.86);
}

TEST(Angle, AssignCopiesPartsAsTheyAre)
{
    TAngle a;
    a.SetValue(-12.5);
    TLatitude b;
    b.Assign(a);
    ExpectParts(b, true, 12, 30, 0);
}

TEST_F(AngleText, LongitudeTexts)
{
    const TLongitude east(121.5625);
    EXPECT_EQ(east.DisplayAngle(), QStringLiteral("121°E33' 45.00\""));
    EXPECT_EQ(east.DisplayAngle3(), east.DisplayAngle());
    EXPECT_EQ(east.DisplayAngle1(), QStringLiteral("121度33分"));
    EXPECT_EQ(east.DisplayAngle2(), QStringLiteral("121°E33'"));
    EXPECT_EQ(east.DisplaySeat(), QStringLiteral("東經"));

    const TLongitude west(-74.0059);
    EXPECT_EQ(west.DisplayAngle(), QStringLiteral("74°W00' 21.24\""));
    // Here the minutes are padded with a space, whereas the forms with a direction letter pad them
    // with a zero.
    EXPECT_EQ(west.DisplayAngle1(), QStringLiteral("74度 0分"));
    EXPECT_EQ(TLongitude::DisplaySeatAngle(-74.0059), QStringLiteral("西經 74°W00' 21.24\""));
    // Degrees below ten get a leading zero: 8.25 is 08 degrees and 0.25 * 60 = 15 minutes.
    EXPECT_EQ(TLongitude::DisplaySeatAngle2(8.25), QStringLiteral("08°E15'"));
    EXPECT_EQ(TLongitude::DisplaySeatAngle3(8.25), QStringLiteral("08°E15' 0.00\""));
    // Seconds kept as 59.9999 show with two decimals.
    EXPECT_EQ(TLongitude(25.0333333).DisplayAngle(), QStringLiteral("25°E01' 60.00\""));
}

TEST_F(AngleText, LatitudeTexts)
{
    EXPECT_EQ(TLatitude::DisplaySeatAngle(25.0375), QStringLiteral("北緯 25°N02' 15.00\""));
    // The sign appears only as the word and the letter, and the numbers come from the size: 0.8568
    // * 60 = 51.408 minutes, and 0.408 * 60 = 24.48 seconds.
    EXPECT_EQ(TLatitude::DisplaySeatAngle(-33.8568), QStringLiteral("南緯 33°S51' 24.48\""));
    EXPECT_EQ(TLatitude(-33.8568).DisplaySeatSymbol(), QStringLiteral("S"));
    EXPECT_EQ(TLatitude::DisplaySeatAngle2(-33.8568), QStringLiteral("33°S51'"));
}

TEST(Location, AssignAndSetters)
{
    TVojLocation a, b;
    a.SetToponym(QStringLiteral("臺北"));
    a.SetLongitude(TLongitude(121.5625));
    a.SetLatitude(TLatitude(25.0375));
    b.Assign(a);
    EXPECT_EQ(b.Toponym(), QStringLiteral("臺北"));
    EXPECT_DOUBLE_EQ(b.Longitude().Value(), 121.5625);
    EXPECT_DOUBLE_EQ(b.Latitude().Value(), 25.0375);
}
