#pragma once
// Small helpers of the place and zone tests.
#include <QDate>
#include <QString>
#include <QTime>

#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace zonetest {

// Day number (Julian day - 1721423.5) of a civil date and time, from the
// platform's Julian day count (independent of the calendar functions).
inline double DayNumber(int y, int m, int d, int h = 0, int mi = 0, int s = 0)
{
    return double(QDate(y, m, d).toJulianDay() - 1721424) + (h * 3600 + mi * 60 + s) / 86400.0;
}

} // namespace zonetest
