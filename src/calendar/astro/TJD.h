#pragma once

#include <QString>

// One calendar date-time of the astronomical engine, with the Julian-day
// arithmetic (Julian calendar up to 1582-10-04, Gregorian from 1582-10-15).
// Julian days here are plain Julian days, in whatever time scale the caller
// holds (UT or TT); nothing converts between scales.
class TJD
{
public:
    int Year = 0; // astronomical year: 1 BC = 0
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    double Sec = 0; // whole seconds after DD

    // Julian day of year y, month m, day d (d may carry a day fraction).
    static double JD(double y, double m, double d);
    // Sets all six fields from the Julian day jd.
    void DD(double jd);
    void setFromJD(double jd) { DD(jd); }
    double toJD() const;
    // "%5d年%0.2d月%0.2d日 (hh:mm:ss)" with labels, "%5d-%0.2d-%0.2d (hh:mm:ss)" without.
    QString DD2str(bool ShowLabel) const;
    QString JD2str(double jd, bool ShowLabel);
    // Time of day of the Julian day (or day count) jd as "hh:mm:ss".
    static QString timeStr(double jd);
    // Day of week of the Julian day jd: 0 Sunday ... 6 Saturday.
    static int getWeek(double jd);
    // Julian day (noon) of the n-th weekday w of month m of year y; n = 5 the last one.
    static double nnweek(int y, int m, int n, int w);
};
