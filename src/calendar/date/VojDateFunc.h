#pragma once
// Calendar arithmetic below the date object.
//
// The day number is the calendar's moment: Julian day - 1721423.5, so 0.0 is
// midnight at the start of 1 January of the year 1. The calendar behind it
// is Julian up to 4 October 1582 and Gregorian from 15 October 1582; the
// fraction is the time of day. The year 4 has no 29 February; every date
// that the calendar has gets its exact Julian-day count (1 March 4 is 1155),
// so the one day number 1154 belongs to no date of its own and decodes to
// 1 March 4. EncodeDayNumber and DecodeDayNumber are exact inverses on every
// date of the years 1 to 9999.
//
// Parameter names say the time scale: `dayNumber` (the day number above),
// `jd` (Julian day, UT), `T` (Julian centuries from J2000.0).
#include <cstdint>
#include <QDateTime>

using TWord = std::uint16_t;

inline constexpr qint64 MSecsPerDay = 86'400'000;
// The day number of 30 December 1899, the epoch of the OLE-style date value.
inline constexpr double DateTimeEpochDayNumber = 693595.0;
// Julian day of day number 0.
inline constexpr double DayNumberEpochJulianDay = 1721423.5;

// Month lengths, row 0 common years and row 1 leap years.
extern const TWord MonthDays[2][12];

bool IsCalendarLeapYear(TWord year);
int GetMonthLength(TWord year, TWord month);

double EncodeDayNumber(TWord Y, TWord M, TWord D);
void DecodeDayNumber(double dayNumber, TWord &Y, TWord &M, TWord &D);

struct TDayNumberSplit
{
    qint64 Days = 0; // whole days, truncated toward zero
    int MSec = 0;    // milliseconds of the day, 0..86,399,999
};
TDayNumberSplit SplitDayNumber(double dayNumber);

TWord GetDayNumberYear(double dayNumber);
TWord GetDayNumberMonth(double dayNumber);
TWord GetDayNumberDay(double dayNumber);
int GetDayNumberWeek(double dayNumber); // 1 Sunday .. 7 Saturday
int GetDayOfYear(double dayNumber);     // counted as in a leap year: 1 March is 61
double DayNumberToDateTime(double dayNumber);
double DateTimeToDayNumber(const QDateTime &localTime);
double GetNowDayNumber();

void IncDateMonths(TWord &Y, TWord &M, TWord &D, int months);
void ReplaceTimeOfDay(double &dayNumber, double source);
double IncDayNumberWholeMonths(int months, double dayNumber);
double IncDayNumberMonths(double dayNumber, double months);

struct TDaySpan
{
    int Years = 0, Months = 0, Days = 0;
    int Hours = 0, Minutes = 0, Seconds = 0, MSecs = 0;
};
TDaySpan GetDayNumberSpan(double startDayNumber, double endDayNumber);

// Julian days (UT). The Julian calendar is used before 15 October 1582.
double EncodeJulianDay(int Y, int M, int D, int hour, int minute, int second);
struct TJulianDayParts
{
    int Y = 0, M = 0, D = 0;
    int Hour = 0, Minute = 0, Second = 0;
};
TJulianDayParts JulianDayToParts(double jd);
double NormalizeJulianDay(double jd);
double DayNumberToJulianDay(double dayNumber);
double JulianDayToDayNumber(double jd);

// Month stems (the month branch 3 寅 is the first month).
int GetFirstMonthStem(int yearStem);
int GetMonthStem(int yearStem, int monthBranch);

// The calendar's own simple Sun: degrees, minutes from 0:00 UT, longitude
// positive east.
double GetJulianCentury(double jd);
double GetMeanObliquity(double T);
double GetObliquity(double T);
double GetSunMeanLongitude(double T);
double GetEarthEccentricity(double T);
double GetSunMeanAnomaly(double T);
double GetSunEquationOfCenter(double T);
double GetSunTrueLongitude(double T);
double GetSunApparentLongitude(double T);
double GetSunDeclination(double T);
double GetEquationOfTime(double T); // minutes
// NaN when the Sun never reaches the zenith distance that day (polar day or
// night): there is then no rising or setting.
double GetSunHourAngle(int setting, double latitude, double declination, double zenith);
double GetSolarNoonUTC(double jd, double longitude);
// NaN when the Sun does not cross the zenith distance that day.
double GetSunRiseSetUTC(int setting, double jd, double latitude, double longitude, double zenith);
// 0 (none) when the Sun does not rise or set that day.
double GetSunriseUTC(double jd, double latitude, double longitude);
double GetSunsetUTC(double jd, double latitude, double longitude);
double GetSolarNoon(double jd, double longitude);
// Whether the Sun's upper limb stands above the horizon (with refraction, as
// for sunrise and sunset) at the universal Julian day jdUT.
bool IsSunUp(double jdUT, double latitude, double longitude);
void WrapRange(double &v, double low, double period);

// Moon age in whole days 0..29 of a civil date and clock hour.
int GetMoonAge(int Y, int M, int D, double hour);
