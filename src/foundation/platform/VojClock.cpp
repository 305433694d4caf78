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
    return date.isValid() && time.isValid() ? QDateTime(date, time, Zone) : QDateTime();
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
