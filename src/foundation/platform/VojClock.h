#pragma once
// The program's one clock. Every reading of the present moment and of the
// machine's time zone goes through it, so that a test can fix the moment and
// the zone it means, as a planetarium's simulation clock is set, and nothing
// else in the program asks the system for either.
#include <QDateTime>
#include <QTimeZone>

namespace VojClock {

// The present moment, in the local zone (LocalZone).
QDateTime Now();
// The present moment in UTC.
QDateTime NowUtc();
// The machine's time zone, or the zone of the fixed moment.
QTimeZone LocalZone();

// Text read as a wall-clock date and time in Zone: Format is a date format,
// a blank and a time format ("yyyy-MM-dd HH:mm"). Invalid when Text does not
// match. Unlike QDateTime::fromString, which reads the machine's zone (and
// refuses a time its daylight-saving change skips), this reads no zone but
// the one given. A time Zone skips is read with the offset in force before
// the skip (02:30 on the night 02:00 becomes 03:00 is 03:30), a time it
// repeats as QDateTime reads it; either is a valid moment.
QDateTime WallTime(const QString &Text, const QString &Format, const QTimeZone &Zone);

// Fixes the clock at Moment, whose time zone becomes the local zone, until
// it is set again; an invalid moment returns to the system's clock and zone.
void SetNow(const QDateTime &Moment);
bool IsFixed();

// Fixes the clock for the lifetime of the object and restores what was set
// before (tests that mean a particular day).
class TFixedNow
{
public:
    explicit TFixedNow(const QDateTime &Moment);
    ~TFixedNow();
    TFixedNow(const TFixedNow &) = delete;
    TFixedNow &operator=(const TFixedNow &) = delete;

private:
    QDateTime FBefore;
};

} // namespace VojClock
