/*
 * Converts between calendar dates and Julian days, and derives weekdays and texts from them. Civil
 * days begin at midnight but Julian days at noon, hence the half-day shifts. Splitting a Julian
 * day stores the parts in the object, from which the date text is then built.
 */
#include "calendar/astro/TJD.h"

#include "calendar/astro/AstroTime.h"

#include <cmath>

double TJD::JD(double y, double m, double d)
{
    // Packs the date into an ordered number: 1582 * 372 + 10 * 31 + 15 = 588829, so the Gregorian
    // rule starts on 15 October 1582.
    const bool gregorian = y * 372 + m * 31 + floorInt(d) >= 588829;
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // last.
    if (m <= 2) {
        m += 12;
        y -= 1;
    }
    double b = 0;
    if (gregorian) {
        const int k = floorInt(y / 100);
        b = 2 - k + floorInt(k / 4.0);
    }
    return floorInt(365.25 * (y + 4716)) + floorInt(30.6001 * (m + 1)) + d + b - 1524.5;
}

void TJD::DD(double jd)
{
    double D = floorInt(jd + 0.5);
    const double F = jd + 0.5 - D;
    if (D > 2299160) {
        const int c = floorInt((D - 1867216.25) / 36524.25);
        D += 1 + c - floorInt(c / 4.0);
    }
    D += 1524;
    Year = floorInt((D - 122.1) / 365.25);
    D -= floorInt(365.25 * Year);
    Month = floorInt(D / 30.601);
    Day = static_cast<int>(D - floorInt(30.601 * Month));
    if (Month > 13) {
        Month -= 13;
        Year -= 4715;
    } else {
        Month -= 1;
        Year -= 4716;
    }
    const long long ms = std::llround(F * 86400000.0);
    Hour = static_cast<int>(ms / 3600000);
    Minute = static_cast<int>(ms / 60000 % 60);
    Sec = static_cast<double>(ms / 1000 % 60);
}

double TJD::toJD() const
{
    return JD(Year, Month, Day + (Hour + (Minute + Sec / 60) / 60) / 24);
}

QString TJD::DD2str(bool ShowLabel) const
{
    int s = floorInt(Sec + 0.5);
    int minute = Minute;
    int hour = Hour;
    if (s >= 60) {
        s -= 60;
        ++minute;
    }
    if (minute >= 60) {
        minute -= 60;
        ++hour;
    }
    const char *format = ShowLabel ? "%5d年%.2d月%.2d日 (%.2d:%.2d:%.2d)" : "%5d-%.2d-%.2d (%.2d:%.2d:%.2d)";
    return QString::asprintf(format, Year, Month, Day, hour, minute, s);
}

QString TJD::JD2str(double jd, bool ShowLabel)
{
    DD(jd);
    return DD2str(ShowLabel);
}

QString TJD::timeStr(double jd)
{
    const double x = jd + 0.5;
    int s = floorInt((x - std::floor(x)) * 86400 + 0.5);
    const int h = s / 3600;
    s -= 3600 * h;
    const int m = s / 60;
    s -= 60 * m;
    return QString::asprintf("%.2d:%.2d:%.2d", h, m, s);
}

int TJD::getWeek(double jd)
{
    // 7000000 is a multiple of 7, so it guards against negative remainders without shifting the
    // weekday; 2451545 gives 6.
    return floorInt(jd + 1.5 + 7000000) % 7;
}

double TJD::nnweek(int y, int m, int n, int w)
{
    const double j = JD(y, m, 1.5);
    const double w1 = truncMod(j + 1 + 7000000, 7);
    // With the 1st on a Wednesday (w1 = 3), the first Sunday is j - 3 + 7 + 0, the 5th. When w >=
    // w1 the first match already lies in the starting week, so 7 comes off.
    double r = j - w1 + 7 * n + w;
    if (w >= w1)
        r -= 7;
    // A fifth weekday that would fall in the next month steps back a week, which makes it the last
    // one.
    if (n == 5) {
        const int m2 = m == 12 ? 1 : m + 1;
        const int y2 = m == 12 ? y + 1 : y;
        if (r >= JD(y2, m2, 1.5))
            r -= 7;
    }
    return r;
}
