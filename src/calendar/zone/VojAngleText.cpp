// Display texts of longitudes and latitudes in the words of the term table.
#include "calendar/zone/VojAngle.h"

#include "foundation/lang/TermTable.h"

namespace {

// GlobeSeat: north latitude, east longitude, south latitude, west longitude,
// the degree sign, the degree word; GlobeSeatSymbol: N, E, S, W, degree sign.
enum GlobeSeatEntry {
    SeatNorth = 0,
    SeatEast = 1,
    SeatSouth = 2,
    SeatWest = 3,
    SeatDegreeSign = 4,
    SeatDegreeWord = 5
};
constexpr int MinuteWord = 4; // entry of DateLabel

QString TwoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

QString TAngle::FormatAngle(const QString &seatSymbol) const
{
    return FormatAngle2(seatSymbol) + QLatin1Char(' ') + QString::number(FSeconds, 'f', 2) + QLatin1Char('"');
}

QString TAngle::FormatAngle1() const
{
    return QString::number(FDegrees) + Term::GlobeSeat.value(SeatDegreeWord) +
           QStringLiteral("%1").arg(int(FMinutes), 2) + Term::DateLabel.value(MinuteWord);
}

QString TAngle::FormatAngle2(const QString &seatSymbol) const
{
    return TwoDigits(FDegrees) + Term::GlobeSeat.value(SeatDegreeSign) + seatSymbol + TwoDigits(FMinutes) +
           QLatin1Char('\'');
}

QString TLongitude::DisplaySeat() const
{
    return Term::GlobeSeat.value(Dir() == TLongitudeDir::East ? SeatEast : SeatWest);
}

QString TLongitude::DisplaySeatSymbol() const
{
    return Term::GlobeSeatSymbol.value(Dir() == TLongitudeDir::East ? SeatEast : SeatWest);
}

QString TLatitude::DisplaySeat() const
{
    return Term::GlobeSeat.value(Dir() == TLatitudeDir::South ? SeatSouth : SeatNorth);
}

QString TLatitude::DisplaySeatSymbol() const
{
    return Term::GlobeSeatSymbol.value(Dir() == TLatitudeDir::South ? SeatSouth : SeatNorth);
}
