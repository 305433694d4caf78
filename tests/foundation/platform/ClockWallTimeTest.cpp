// Date-times read from text as wall-clock times in a zone the caller names,
// whatever zone the machine or the program's clock is in.
#include "foundation/platform/VojClock.h"

#include <gtest/gtest.h>

namespace {

struct WallTimeCase
{
    const char *Text;
    const char *Format;
    bool Valid;
    QDate Date;
    QTime Time;
};

} // namespace

TEST(ClockWallTime, ReadsTheTextsDigitsInTheZoneGiven)
{
    // The program's clock in a zone whose daylight saving skips 02:00-03:00
    // on 2024-03-10: QDateTime::fromString would read that hour in the
    // machine's zone; the wall time keeps it.
    const QTimeZone newYork("America/New_York");
    const VojClock::TFixedNow fixed(QDateTime(QDate(2024, 3, 10), QTime(1, 0), newYork));
    const WallTimeCase cases[] = {
        {"2024-03-10 02:30", "yyyy-MM-dd HH:mm", true, QDate(2024, 3, 10), QTime(2, 30)},
        {"1924-03-10 12:00:05", "yyyy-MM-dd HH:mm:ss", true, QDate(1924, 3, 10), QTime(12, 0, 5)},
        {"2024-02-30 10:00", "yyyy-MM-dd HH:mm", false, {}, {}},
        {"2024-03-10 25:00", "yyyy-MM-dd HH:mm", false, {}, {}},
        {"2024-03-10T02:30", "yyyy-MM-dd HH:mm", false, {}, {}},
        {"2024-03-10 02:30", "yyyy-MM-ddTHH:mm", false, {}, {}},
        {"", "yyyy-MM-dd HH:mm", false, {}, {}},
    };
    for (const QTimeZone &zone : {QTimeZone::utc(), VojClock::LocalZone()}) {
        for (const WallTimeCase &k : cases) {
            // The skipped hour has no wall time in New York itself.
            if (zone != QTimeZone::utc() && k.Time.hour() == 2)
                continue;
            const QDateTime t = VojClock::WallTime(QString::fromLatin1(k.Text), QString::fromLatin1(k.Format), zone);
            ASSERT_EQ(t.isValid(), k.Valid) << k.Text;
            if (!t.isValid())
                continue;
            EXPECT_EQ(t.date(), k.Date) << k.Text;
            EXPECT_EQ(t.time(), k.Time) << k.Text;
            EXPECT_EQ(t.timeZone(), zone) << k.Text;
        }
    }
}

// A listed time that the zone's daylight-saving change skips or repeats is
// still a moment: a skipped one is read with the offset of before the
// change, so it lands as far past the change as it was written past it.
TEST(ClockWallTime, ReadsTimesTheZoneSkipsOrRepeats)
{
    const QTimeZone newYork("America/New_York");
    const VojClock::TFixedNow fixed(QDateTime(QDate(2026, 1, 5), QTime(9, 0), newYork));
    const struct
    {
        const char *Text;
        QDateTime Utc;
    } cases[] = {
        // 2026-03-08 02:00 EST becomes 03:00 EDT.
        {"2026-03-08 02:00:00", QDateTime(QDate(2026, 3, 8), QTime(7, 0), QTimeZone::utc())},
        {"2026-03-08 02:30:00", QDateTime(QDate(2026, 3, 8), QTime(7, 30), QTimeZone::utc())},
        {"2026-03-08 02:59:59", QDateTime(QDate(2026, 3, 8), QTime(7, 59, 59), QTimeZone::utc())},
        {"2026-03-08 01:59:59", QDateTime(QDate(2026, 3, 8), QTime(6, 59, 59), QTimeZone::utc())},
        {"2026-03-08 03:00:00", QDateTime(QDate(2026, 3, 8), QTime(7, 0), QTimeZone::utc())},
        // 2026-11-01 02:00 EDT becomes 01:00 EST: 01:30 comes twice.
        {"2026-11-01 01:30:00", QDateTime()},
    };
    for (const auto &k : cases) {
        const QDateTime t = VojClock::WallTime(QString::fromLatin1(k.Text), QStringLiteral("yyyy-MM-dd HH:mm:ss"),
                                               VojClock::LocalZone());
        ASSERT_TRUE(t.isValid()) << k.Text;
        EXPECT_EQ(t.timeZone(), newYork) << k.Text;
        if (k.Utc.isValid())
            EXPECT_EQ(t.toUTC(), k.Utc) << k.Text;
        else
            EXPECT_TRUE(t.toUTC() == QDateTime(QDate(2026, 11, 1), QTime(5, 30), QTimeZone::utc()) ||
                        t.toUTC() == QDateTime(QDate(2026, 11, 1), QTime(6, 30), QTimeZone::utc()))
                << k.Text;
    }
    // In a zone without daylight saving the same digits are its own time.
    EXPECT_EQ(VojClock::WallTime(QStringLiteral("2026-03-08 02:30"), QStringLiteral("yyyy-MM-dd HH:mm"),
                                 QTimeZone("Asia/Taipei"))
                  .toUTC(),
              QDateTime(QDate(2026, 3, 7), QTime(18, 30), QTimeZone::utc()));
}
