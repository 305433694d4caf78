/*
 * Converts between civil dates, fractional day numbers and Julian days, and derives a simple Sun
 * and a mean Moon from them. EncodeDayNumber and DecodeDayNumber carry the calendar rules; month
 * steps and spans decode a moment, change its fields, encode it again and put the time of day
 * back. The solar functions feed one another, from mean elements in T through longitude and
 * declination to the iterated rising and setting times. No mutable state is kept here, so the
 * calls need no particular order.
 */
#include "calendar/date/VojDateFunc.h"
#include "foundation/platform/VojClock.h"

#include <algorithm>
#include <cmath>
#include <limits>

const TWord MonthDays[2][12] = {
    {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
};

namespace {

// Days before each month, common and leap year.
constexpr int kDaysBefore[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

constexpr int kReformDay = 577737;     // 15 October 1582, the first Gregorian day
constexpr int kLastDay = 3652060;      // 31 December 9999
constexpr int kYear4MissingDay = 1154; // the Julian 29 February 4, which this calendar skips
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

double SinDeg(double deg)
{
    return std::sin(deg * kDegToRad);
}
double CosDeg(double deg)
{
    return std::cos(deg * kDegToRad);
}
double TanDeg(double deg)
{
    return std::tan(deg * kDegToRad);
}
double Degrees(double rad)
{
    return rad / kDegToRad;
}

// Month and day of a 0-based day of the year.
void SplitDayOfYear(int dayOfYear, bool leap, TWord &M, TWord &D)
{
    const int *before = kDaysBefore[leap ? 1 : 0];
    int m = 1;
    // Stops at the first month that ends after the day. Day 59 of a common year passes 31 and 59,
    // stops before 90 and gives 1 March.
    while (m < 12 && dayOfYear >= before[m])
        ++m;
    M = static_cast<TWord>(m);
    D = static_cast<TWord>(dayOfYear - before[m - 1] + 1);
}

// Works in cycles of 1461 days whose leap year comes last, which fits because day 0 opens year 1.
void DecodeJulianDays(int day, TWord &Y, TWord &M, TWord &D)
{
    if (day == kYear4MissingDay) {
        Y = 4, M = 3, D = 1;
        return;
    }
    const int cycles = day / 1461;
    int rest = day % 1461;
    // The last day of a cycle would divide to a fifth year. Day 1460 gives 1460 / 365 = 4; capped
    // at 3 it leaves day 365 of year 4, 31 December.
    const int years = std::min(rest / 365, 3);
    rest -= years * 365;
    const int year = cycles * 4 + years + 1;
    Y = static_cast<TWord>(year);
    SplitDayOfYear(rest, year % 4 == 0, M, D);
}

void DecodeGregorianDays(int day, TWord &Y, TWord &M, TWord &D)
{
    int rest = day - 2; // days since the proleptic Gregorian 1 January 1
    const int cycles400 = rest / 146097;
    rest %= 146097;
    // The 400-year cycle has one day more than four centuries of 36524 days, so its last day needs
    // the cap. The 4-year count needs none: at most 36524 / 1461 = 24.
    const int cycles100 = std::min(rest / 36524, 3);
    rest -= cycles100 * 36524;
    const int cycles4 = rest / 1461;
    rest %= 1461;
    const int years = std::min(rest / 365, 3);
    rest -= years * 365;
    const int year = cycles400 * 400 + cycles100 * 100 + cycles4 * 4 + years + 1;
    Y = static_cast<TWord>(year);
    SplitDayOfYear(rest, IsCalendarLeapYear(Y), M, D);
}

int TimeOfDaySeconds(int hour, int minute, int second)
{
    return hour * 3600 + minute * 60 + second;
}

} // namespace

// Century years before 1600 follow the Julian rule, so 1500 is a leap year, 1700 is not and 2000
// is.
bool IsCalendarLeapYear(TWord year)
{
    if (year == 4 || year % 4 != 0)
        return false;
    return year < 1600 || year % 100 != 0 || year % 400 == 0;
}

// A month outside 1..12 has length 0. October 1582 counts its full 31 days here, since its last
// day number is still 31.
int GetMonthLength(TWord year, TWord month)
{
    if (month < 1 || month > 12)
        return 0;
    return MonthDays[IsCalendarLeapYear(year) ? 1 : 0][month - 1];
}

double EncodeDayNumber(TWord Y, TWord M, TWord D)
{
    const int year = std::clamp<int>(Y, 1, 9999);
    const int month = std::clamp<int>(M, 1, 12);
    // Limits the day at the upper end alone: 31 February becomes the 28th or 29th, while D = 0
    // gives the number just below the first of the month.
    const int day = std::min<int>(D, GetMonthLength(static_cast<TWord>(year), static_cast<TWord>(month)));
    const int y1 = year - 1;
    if (year <= 1581) {
        // Julian count; the year 4 keeps the Julian month starts, so its dates
        // from 1 March on carry their true Julian-day numbers.
        const int leap = year % 4 == 0 ? 1 : 0;
        return kDaysBefore[leap][month - 1] + day + 365 * y1 + y1 / 4 - 1;
    }
    // From 1582 on the count is Gregorian. The two offsets join the calendars without a gap: 4
    // October 1582 gives 577725 + 11 = 577736, and 15 October gives 577736 + 1 = 577737.
    const int leap = IsCalendarLeapYear(static_cast<TWord>(year)) ? 1 : 0;
    const int n = kDaysBefore[leap][month - 1] + day + 365 * y1 + y1 / 4 - y1 / 100 + y1 / 400;
    if (year == 1582 && (month < 10 || (month == 10 && day <= 14)))
        return n + 11; // Julian dates of 1582; 5 to 14 October fall on 15 to 24 October
    return n + 1;
}

// Leaves all three fields 0 when there is no date (not finite, or before day 0); callers test for
// that zero. Numbers past the last day decode to 31 December 9999.
void DecodeDayNumber(double dayNumber, TWord &Y, TWord &M, TWord &D)
{
    Y = M = D = 0;
    if (!std::isfinite(dayNumber))
        return;
    // Rounds to the millisecond before cutting off the day, so a midnight that arithmetic left a
    // hair too low still decodes to the right date. The clamp keeps the product well inside 64
    // bits.
    const qint64 ms = static_cast<qint64>(std::nearbyint(std::clamp(dayNumber, -1e7, 1e7) * MSecsPerDay));
    if (ms < 0)
        return;
    const int day = static_cast<int>(std::min<qint64>(ms / MSecsPerDay, kLastDay));
    if (day < kReformDay)
        DecodeJulianDays(day, Y, M, D);
    else
        DecodeGregorianDays(day, Y, M, D);
}

// For negative numbers the fraction counts away from zero: -1.25 gives Days = -1 and MSec =
// 21,600,000. ReplaceTimeOfDay uses the same convention.
TDayNumberSplit SplitDayNumber(double dayNumber)
{
    TDayNumberSplit split;
    if (!std::isfinite(dayNumber))
        return split;
    // 1e11 days keep the millisecond count inside 64 bits.
    const qint64 ms = static_cast<qint64>(std::nearbyint(std::clamp(dayNumber, -1e11, 1e11) * MSecsPerDay));
    split.Days = ms / MSecsPerDay;
    split.MSec = static_cast<int>((ms < 0 ? -ms : ms) % MSecsPerDay);
    return split;
}

namespace {

struct TCalendarDate
{
    TWord Y = 0, M = 0, D = 0;
};

TCalendarDate DecodedDate(double dayNumber)
{
    TCalendarDate date;
    DecodeDayNumber(dayNumber, date.Y, date.M, date.D);
    return date;
}

} // namespace

TWord GetDayNumberYear(double dayNumber)
{
    return DecodedDate(dayNumber).Y;
}

TWord GetDayNumberMonth(double dayNumber)
{
    return DecodedDate(dayNumber).M;
}

TWord GetDayNumberDay(double dayNumber)
{
    return DecodedDate(dayNumber).D;
}

// Day 0 is a Saturday: (0 + 6) % 7 + 1 = 7. Day 577737 gives 5 + 1 = 6, a Friday.
int GetDayNumberWeek(double dayNumber)
{
    // Floor modulo, so that days before the first day still give 1..7.
    const qint64 r = (SplitDayNumber(dayNumber).Days + 6) % 7;
    return static_cast<int>(r < 0 ? r + 7 : r) + 1;
}

// Uses the leap-year row in common years too, so a given month and day has the same number in all
// years, and 60 is left for 29 February. Gives 0 when there is no date.
int GetDayOfYear(double dayNumber)
{
    const TCalendarDate date = DecodedDate(dayNumber);
    return date.M == 0 ? 0 : kDaysBefore[1][date.M - 1] + date.D;
}

double DayNumberToDateTime(double dayNumber)
{
    return dayNumber - DateTimeEpochDayNumber;
}

double DateTimeToDayNumber(const QDateTime &localTime)
{
    const QDate date = localTime.date();
    // The year is clamped before it is narrowed to 16 bits, where a negative one would wrap to a
    // large year.
    const double day = EncodeDayNumber(static_cast<TWord>(std::clamp(date.year(), 0, 9999)),
                                       static_cast<TWord>(date.month()), static_cast<TWord>(date.day()));
    return day + localTime.time().msecsSinceStartOfDay() / static_cast<double>(MSecsPerDay);
}

double GetNowDayNumber()
{
    return DateTimeToDayNumber(VojClock::Now());
}

// Division and remainder both truncate toward zero, so one carry of a year is enough. January 2024
// and -14 months: year 2023, month -1, then the borrow gives November 2022.
void IncDateMonths(TWord &Y, TWord &M, TWord &D, int months)
{
    int year = Y + months / 12;
    int month = M + months % 12;
    if (month > 12) {
        ++year;
        month -= 12;
    } else if (month < 1) {
        --year;
        month += 12;
    }
    // Stay inside the calendar's years rather than wrapping the 16-bit year.
    Y = static_cast<TWord>(std::clamp(year, 1, 9999));
    M = static_cast<TWord>(month);
    // Needs the new Y and M stored first. A shortened day is lost for good: 31 January plus one
    // month and minus one month comes back as the 28th or 29th.
    D = static_cast<TWord>(std::min<int>(D, GetMonthLength(Y, M)));
}

// The fraction is added away from zero, so -3 with the time of 10.25 becomes -3.25, which
// SplitDayNumber reads back as day -3 at 6:00.
void ReplaceTimeOfDay(double &dayNumber, double source)
{
    const double whole = std::trunc(dayNumber);
    const double fraction = std::fabs(source - std::trunc(source));
    dayNumber = whole >= 0 ? whole + fraction : whole - fraction;
}

double IncDayNumberWholeMonths(int months, double dayNumber)
{
    TWord y, m, d;
    DecodeDayNumber(dayNumber, y, m, d);
    IncDateMonths(y, m, d, months);
    double result = EncodeDayNumber(y, m, d);
    ReplaceTimeOfDay(result, dayNumber);
    return result;
}

// The fractional part is scaled by the length of the month that follows the whole step, for
// negative values too. 1 January 2023 plus 1.5 months: 1 February, then 0.5 * 28 days, gives 15
// February.
double IncDayNumberMonths(double dayNumber, double months)
{
    if (!std::isfinite(months))
        return dayNumber;
    // 20000 years either way is more than the calendar holds, and the value then fits an int.
    months = std::clamp(months, -240000.0, 240000.0);
    const double whole = std::trunc(months);
    const double fraction = months - whole;
    const double r = IncDayNumberWholeMonths(static_cast<int>(whole), dayNumber);
    if (fraction == 0)
        return r;
    return r + fraction * (IncDayNumberWholeMonths(1, r) - r);
}

namespace {

// The largest n >= 0 with IncDayNumberWholeMonths(n * step, a) <= b; stops
// where the calendar's last year holds the result still.
int CountWholeSteps(double a, double b, int step, int firstGuess)
{
    int n = std::max(0, firstGuess);
    double reached = IncDayNumberWholeMonths(n * step, a);
    // Takes back a guess that went too far; the loop below then only has to climb.
    while (n > 0 && reached > b)
        reached = IncDayNumberWholeMonths(--n * step, a);
    for (;;) {
        // Counts from a again instead of stepping on from the last result, which keeps the day of
        // the month: 31 January plus 2 is 31 March, not 28 March.
        const double next = IncDayNumberWholeMonths((n + 1) * step, a);
        // The second test ends the loop at year 9999, where the held year makes the next step
        // equal or earlier.
        if (next > b || next <= reached)
            return n;
        reached = next;
        ++n;
    }
}

} // namespace

// The clock fields come from the fraction of the plain difference, the date fields from calendar
// steps of years, then months, then days. 31 January 2023 to 1 March 2024 gives 1 year (31 January
// 2024), 1 month (29 February) and 1 day.
TDaySpan GetDayNumberSpan(double startDayNumber, double endDayNumber)
{
    TDaySpan span;
    const double diff = startDayNumber - endDayNumber;
    if (!std::isfinite(diff))
        return span;
    // A fraction that rounds up to a full day is held at 23:59:59.999, so Hours stays below 24.
    const qint64 ms = std::min<qint64>(
        static_cast<qint64>(std::nearbyint(std::fabs(diff - std::trunc(diff)) * MSecsPerDay)), MSecsPerDay - 1);
    span.Hours = static_cast<int>(ms / 3'600'000);
    span.Minutes = static_cast<int>(ms / 60'000 % 60);
    span.Seconds = static_cast<int>(ms / 1000 % 60);
    span.MSecs = static_cast<int>(ms % 1000);

    double a = startDayNumber;
    const double b = endDayNumber;
    // With the start after the end, the date fields stay 0 and the clock fields still hold the
    // fraction of the gap.
    if (a > b)
        return span;
    // The guesses start at most a step short of the answer: a whole year
    // (month) less than the calendar years (months) between the two dates,
    // or the years of 366 days where that is more (beyond the last year).
    // Moments before the first day decode to no date.
    const TCalendarDate end = DecodedDate(b);
    const TCalendarDate start = DecodedDate(a);
    const int coarseYears = static_cast<int>((b - a) / 366) - 1;
    span.Years = CountWholeSteps(a, b, 12, start.Y == 0 ? coarseYears : std::max(coarseYears, end.Y - start.Y - 1));
    a = IncDayNumberWholeMonths(12 * span.Years, a);
    const TCalendarDate from = DecodedDate(a);
    span.Months = CountWholeSteps(a, b, 1, from.Y == 0 ? 0 : (end.Y - from.Y) * 12 + end.M - from.M - 1);
    a = IncDayNumberWholeMonths(span.Months, a);
    int days = static_cast<int>(std::floor(b - a));
    // The subtraction above may round across a whole day; the two loops settle the count by the
    // same sums that define it, a + days <= b < a + days + 1.
    while (days > 0 && a + days > b)
        --days;
    while (a + days + 1 <= b)
        ++days;
    span.Days = days;
    return span;
}

double EncodeJulianDay(int Y, int M, int D, int hour, int minute, int second)
{
    const double f = minute / 1440.0 + hour / 24.0 + second / 86400.0;
    int year = Y;
    int month = M;
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // at the end of the counted year.
    if (M <= 2) {
        month += 12;
        year -= 1;
    }
    double gregorian = 0;
    // Compares the date as one number, year, month and day in decimal places, so 15 October 1582
    // is 15821015. For 2000 the correction is 2 - 20 + 5 = -13 days.
    if ((Y * 100.0 + M) * 100.0 + D + f >= 15821015.0) {
        const int c = year / 100;
        gregorian = 2 - c + c / 4;
    }
    // Truncation goes toward zero, so negative years need the extra -0.75 to land on the right
    // whole day.
    const double yearDays = year < 0 ? std::trunc(365.25 * year - 0.75) : std::trunc(365.25 * year);
    return yearDays + std::trunc(30.6001 * (month + 1)) + D + f + 1720994.5 + gregorian;
}

TJulianDayParts JulianDayToParts(double jd)
{
    TJulianDayParts parts;
    if (!std::isfinite(jd))
        return parts;
    // Julian days begin at noon; the added half day makes z change at civil midnight.
    double z = std::floor(jd + 0.5);
    qint64 tenThousandths = static_cast<qint64>(std::nearbyint((jd + 0.5 - z) * 10000));
    if (tenThousandths >= 10000) {
        // The time rounds up to the next midnight.
        z += 1;
        tenThousandths = 0;
    }
    double a = z;
    // Undoes the Gregorian correction from 15 October 1582 on, so that the steps below can use
    // plain Julian year lengths.
    if (z > 2299160) {
        const double alpha = std::trunc((z - 1867216.25) / 36524.25);
        a = z + 1 + alpha - std::trunc(alpha / 4);
    }
    const double b = a + 1524;
    const double c = std::trunc((b - 122.1) / 365.25);
    const double dd = std::trunc(365.25 * c);
    // e numbers the months from March = 4 to February = 15, hence the two cases for M and Y. For
    // 2451545.0, e is 14 and c is 6715: 1 January 2000.
    const double e = std::trunc((b - dd) / 30.6001);
    parts.D = static_cast<int>(b - dd - std::trunc(30.6001 * e));
    parts.M = static_cast<int>(e < 14 ? e - 1 : e - 13);
    parts.Y = static_cast<int>(parts.M >= 3 ? c - 4716 : c - 4715);
    // 1/10000 day is 8.64 s; 864 * n / 100 never ends in exactly one half.
    const int seconds = static_cast<int>((tenThousandths * 864 + 50) / 100);
    // The largest count, 9999, gives 86391 seconds or 23:59:51, so Hour stays at most 23.
    parts.Hour = seconds / 3600;
    parts.Minute = seconds / 60 % 60;
    parts.Second = seconds % 60;
    return parts;
}

double NormalizeJulianDay(double jd)
{
    const TJulianDayParts p = JulianDayToParts(jd);
    return EncodeJulianDay(p.Y, p.M, p.D, p.Hour, p.Minute, p.Second);
}

// Goes through the calendar fields and drops the milliseconds, so the result falls on a whole
// second.
double DayNumberToJulianDay(double dayNumber)
{
    TWord y, m, d;
    DecodeDayNumber(dayNumber, y, m, d);
    const int seconds = SplitDayNumber(dayNumber).MSec / 1000;
    return EncodeJulianDay(y, m, d, seconds / 3600, seconds / 60 % 60, seconds % 60);
}

double JulianDayToDayNumber(double jd)
{
    const TJulianDayParts p = JulianDayToParts(jd);
    const double day =
        EncodeDayNumber(static_cast<TWord>(std::clamp(p.Y, 0, 9999)), static_cast<TWord>(p.M), static_cast<TWord>(p.D));
    return day + TimeOfDaySeconds(p.Hour, p.Minute, p.Second) / 86400.0;
}

// Not reduced to one cycle of ten: year stem 10 gives 10 + 5 - 4 = 11. GetMonthStem takes the
// remainder.
int GetFirstMonthStem(int yearStem)
{
    return yearStem + (yearStem + 5) % 10 - 4;
}

// Branch 3 becomes offset 0 and branches 1 and 2 become 10 and 11, the end of the year. Year stem
// 4, branch 4: (1 + 9) % 10 = 0, so the tenth stem appears as 0.
int GetMonthStem(int yearStem, int monthBranch)
{
    return ((monthBranch + 9) % 12 + GetFirstMonthStem(yearStem)) % 10;
}

double GetJulianCentury(double jd)
{
    return (jd - 2451545.0) / 36525.0;
}

double GetMeanObliquity(double T)
{
    return 23.0 + (26.0 + (21.448 - T * (46.815 + T * (0.00059 - 0.001813 * T))) / 60.0) / 60.0;
}

double GetObliquity(double T)
{
    return GetMeanObliquity(T) + 0.00256 * CosDeg(125.04 - 1934.136 * T);
}

double GetSunMeanLongitude(double T)
{
    double l0 = 280.46646 + T * (36000.76983 + 0.0003032 * T);
    WrapRange(l0, 0, 360);
    return l0;
}

double GetEarthEccentricity(double T)
{
    return 0.016708634 - T * (0.000042037 + 0.0000001267 * T);
}

// Left unwrapped, as the callers here take only sines of it.
double GetSunMeanAnomaly(double T)
{
    return 357.52911 + T * (35999.05029 - 0.0001537 * T);
}

double GetSunEquationOfCenter(double T)
{
    const double m = GetSunMeanAnomaly(T);
    return SinDeg(m) * (1.914602 - T * (0.004817 + 0.000014 * T)) + SinDeg(2 * m) * (0.019993 - 0.000101 * T) +
           0.000289 * SinDeg(3 * m);
}

// The sum is not wrapped again, so it can lie slightly outside 0..360.
double GetSunTrueLongitude(double T)
{
    return GetSunMeanLongitude(T) + GetSunEquationOfCenter(T);
}

double GetSunApparentLongitude(double T)
{
    return GetSunTrueLongitude(T) - 0.00569 - 0.00478 * SinDeg(125.04 - 1934.136 * T);
}

double GetSunDeclination(double T)
{
    return Degrees(std::asin(SinDeg(GetObliquity(T)) * SinDeg(GetSunApparentLongitude(T))));
}

double GetEquationOfTime(double T)
{
    const double epsilon = GetObliquity(T);
    const double l0 = GetSunMeanLongitude(T);
    const double e = GetEarthEccentricity(T);
    const double m = GetSunMeanAnomaly(T);
    const double y = TanDeg(epsilon / 2) * TanDeg(epsilon / 2);
    const double eq = y * SinDeg(2 * l0) - 2 * e * SinDeg(m) + 4 * e * y * SinDeg(m) * CosDeg(2 * l0) -
                      0.5 * y * y * SinDeg(4 * l0) - 1.25 * e * e * SinDeg(2 * m);
    // The Earth turns one degree in 4 minutes of time, which converts the angle to minutes.
    return 4 * Degrees(eq);
}

double GetSunHourAngle(int setting, double latitude, double declination, double zenith)
{
    double cosH = CosDeg(zenith) / (CosDeg(latitude) * CosDeg(declination)) - TanDeg(latitude) * TanDeg(declination);
    // Outside [-1, 1] the Sun stays above or below the zenith distance all
    // day; only rounding noise at the boundary is clamped.
    if (!std::isfinite(cosH) || std::fabs(cosH) > 1 + 1e-12)
        return kNaN;
    cosH = std::clamp(cosH, -1.0, 1.0);
    const double h = Degrees(std::acos(cosH));
    // Positive before noon and negative after it, because GetSunRiseSetUTC subtracts the angle.
    return setting == 1 ? -h : h;
}

// Takes jd at 0h UT and evaluates the equation of time near local noon. At longitude 120 the clock
// part is 720 - 480 = 240, 4:00 UT. The result is not wrapped into 0..1440.
double GetSolarNoonUTC(double jd, double longitude)
{
    return 720 - 4 * longitude - GetEquationOfTime(GetJulianCentury(jd + 0.5 - longitude / 360));
}

double GetSunRiseSetUTC(int setting, double jd, double latitude, double longitude, double zenith)
{
    const double noon = GetSolarNoonUTC(jd, longitude);
    double T = GetJulianCentury(jd + noon / 1440);
    double minutes = noon;
    // The first pass uses the Sun's position at noon, the second its position at the time just
    // found.
    for (int pass = 0; pass < 2; ++pass) {
        const double h = GetSunHourAngle(setting, latitude, GetSunDeclination(T), zenith);
        if (std::isnan(h))
            return kNaN;
        // A sunrise with h = 90 at longitude 120 gives 720 - 840 = -120 before the equation of
        // time: 22:00 UT on the previous day.
        minutes = 720 + 4 * (-longitude - h) - GetEquationOfTime(T);
        T = GetJulianCentury(jd + minutes / 1440);
    }
    return minutes;
}

namespace {

constexpr double kSunriseZenith = 90.8333333333333;

double NoneWhenNaN(double minutes)
{
    return std::isfinite(minutes) ? minutes : 0;
}

} // namespace

double GetSunriseUTC(double jd, double latitude, double longitude)
{
    return NoneWhenNaN(GetSunRiseSetUTC(0, jd, latitude, longitude, kSunriseZenith));
}

double GetSunsetUTC(double jd, double latitude, double longitude)
{
    return NoneWhenNaN(GetSunRiseSetUTC(1, jd, latitude, longitude, kSunriseZenith));
}

bool IsSunUp(double jdUT, double latitude, double longitude)
{
    const double T = GetJulianCentury(jdUT);
    const double minutes = (jdUT - 0.5 - std::floor(jdUT - 0.5)) * 1440;
    // Hour angle from the true solar time of the place.
    const double hourAngle = (minutes + 4 * longitude + GetEquationOfTime(T)) / 4 - 180;
    const double dec = GetSunDeclination(T);
    const double cosZenith = SinDeg(latitude) * SinDeg(dec) + CosDeg(latitude) * CosDeg(dec) * CosDeg(hourAngle);
    // The cosine falls as zenith distance grows, so a larger cosine means a higher Sun. Polar day
    // and night need no special case here.
    return cosZenith > CosDeg(kSunriseZenith);
}

double GetSolarNoon(double jd, double longitude)
{
    return NoneWhenNaN(GetSolarNoonUTC(jd, longitude));
}

void WrapRange(double &v, double low, double period)
{
    if (!std::isfinite(v) || !(period > 0))
        return;
    // Jump close first, so that far values need no long loop.
    if (std::fabs(v) > 1e12)
        v = std::fmod(v, period);
    if (v < low)
        v += std::ceil((low - v) / period) * period;
    // Must follow the lower check: a tiny negative v plus the period can round to the period
    // itself, which this turns into 0.
    if (v >= period)
        v -= std::floor((v - period) / period + 1) * period;
    // Rounding in the jumps above may leave v just outside; these loops finish the job.
    while (v < low)
        v += period;
    while (v >= period)
        v -= period;
}

int GetMoonAge(int Y, int M, int D, double hour)
{
    constexpr double kSynodicMonth = 29.530588853;
    // f is 1 for January and February and 0 otherwise, so years run from March (m = 0) to February
    // (m = 11).
    const double f = std::floor((12 - M) / 10.0);
    const double y = Y - f;
    int m = M + 9;
    if (m >= 12)
        m -= 12;
    double w = std::floor(365.25 * (y + 4712)) + std::floor(30.6 * m + 0.5) + D + 59 + (hour - 1) / 24;
    if (w > 2299160)
        w -= std::floor(0.75 * std::floor(y / 100 + 49)) - 38;
    // Counts mean lunar months from a new moon in January 2000; the floor below keeps the phase
    // positive for earlier dates as well.
    const double k = (w - 2451550.1) / kSynodicMonth;
    const double age = std::floor((k - std::floor(k)) * kSynodicMonth);
    return static_cast<int>(age) % 30;
}
