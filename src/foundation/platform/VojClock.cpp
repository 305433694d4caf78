#include "foundation/platform/VojClock.h"

#include <mutex>

namespace VojClock {
namespace {

// Workers read the clock too (searches, downloads); the fixed moment is set
// from the main thread.
std::mutex &ClockMutex()
{
    static std::mutex m;
    return m;
}

QDateTime &Fixed()
{
    static QDateTime moment;
    return moment;
}

QDateTime FixedMoment()
{
    const std::lock_guard<std::mutex> lock(ClockMutex());
    return Fixed();
}

// A wall time that Zone skips (the hour a change to daylight saving leaves
// out) read with the offset in force before the change, as QDateTime reads
// such a time: 02:30 on the night the clock goes from 02:00 to 03:00 is
// 03:30 of the new offset. Invalid when Zone has no change there.
QDateTime AcrossSkippedTime(QDate Date, QTime Time, const QTimeZone &Zone)
{
    const QDateTime digits(Date, Time, QTimeZone::utc());
    // Every zone's offset lies within a day of UTC, so the change that
    // skips these digits is the first one after this moment.
    const QTimeZone::OffsetData change = Zone.nextTransition(digits.addDays(-2));
    if (!change.atUtc.isValid())
        return QDateTime();
    const int before = Zone.offsetFromUtc(change.atUtc.addSecs(-1));
    const QDateTime moment = digits.addSecs(-before);
    if (moment < change.atUtc || moment.addSecs(change.offsetFromUtc) <= digits)
        return QDateTime();
    return moment.toTimeZone(Zone);
}

} // namespace

QDateTime Now()
{
    const QDateTime fixed = FixedMoment();
    return fixed.isValid() ? fixed : QDateTime::currentDateTime();
}

QDateTime NowUtc()
{
    const QDateTime fixed = FixedMoment();
    return fixed.isValid() ? fixed.toUTC() : QDateTime::currentDateTimeUtc();
}

QTimeZone LocalZone()
{
    const QDateTime fixed = FixedMoment();
    return fixed.isValid() ? fixed.timeZone() : QTimeZone::systemTimeZone();
}

QDateTime WallTime(const QString &Text, const QString &Format, const QTimeZone &Zone)
{
    const qsizetype textBlank = Text.indexOf(QLatin1Char(' '));
    const qsizetype formatBlank = Format.indexOf(QLatin1Char(' '));
    if (textBlank < 0 || formatBlank < 0)
        return QDateTime();
    const QDate date = QDate::fromString(Text.left(textBlank), Format.left(formatBlank));
    const QTime time = QTime::fromString(Text.mid(textBlank + 1), Format.mid(formatBlank + 1));
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    const QDateTime wall(date, time, Zone);
    return wall.isValid() ? wall : AcrossSkippedTime(date, time, Zone);
}

void SetNow(const QDateTime &Moment)
{
    const std::lock_guard<std::mutex> lock(ClockMutex());
    Fixed() = Moment;
}

bool IsFixed()
{
    return FixedMoment().isValid();
}

TFixedNow::TFixedNow(const QDateTime &Moment) : FBefore(FixedMoment())
{
    SetNow(Moment);
}

TFixedNow::~TFixedNow()
{
    SetNow(FBefore);
}

} // namespace VojClock
