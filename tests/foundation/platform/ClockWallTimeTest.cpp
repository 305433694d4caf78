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
