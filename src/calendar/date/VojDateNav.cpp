// Setting the date from fields, stepping it, and lunar spans between dates.
#include "calendar/date/VojDate.h"

#include "calendar/date/VojDateLunar.h"

#include <algorithm>
#include <cmath>

namespace {

// The navigable range starts in March of year 1 and ends on 1 November 3000 at 0:00. FixMonthRange
// compares the whole moment with these bounds, so noon on that last day already counts as past the
// end.
constexpr double FirstNavigableDay = 59;     // 1 March of year 1
constexpr double LastNavigableDay = 1095668; // 1 November 3000

} // namespace

double TVojDate::SetVojDate(int DateType1, int Year1, int Month1, int Day1, int Hour1, int Min1, int Sec1, int EMonth1)
{
    // Each field is clamped on its own, so 31 passes here for a shorter month too.
    const auto y = static_cast<TWord>(std::clamp(Year1, VojDateMinYear, VojDateMaxYear));
    const auto m = static_cast<TWord>(std::clamp(Month1, 1, 12));
    const auto d = static_cast<TWord>(std::clamp(Day1, 1, 31));
    if (DateType1 != 0) {
        FYear = y, FMonth = m, FDay = d;
    } else {
        FYear_ = y, FMonth_ = m, FDay_ = d;
        FEMonth = static_cast<TWord>(std::clamp(EMonth1, 0, 1));
    }
    FHour = static_cast<TWord>(std::clamp(Hour1, 0, 23));
    FMinute = static_cast<TWord>(std::clamp(Min1, 0, 59));
    FSec = static_cast<TWord>(std::clamp(Sec1, 0, 59));
    // The clamped fields must be stored before BuildDateTime runs, and AccDate follows so that the
    // returned FDateTime belongs to the new input.
    FInputDateTime = BuildDateTime(DateType1 != 0, false);
    AccDate();
    return FDateTime;
}

void TVojDate::AccDate(int DateType1, int Year1, int Month1, int Day1, int Hour1, int Min1, int Sec1, int EMonth1)
{
    SetVojDate(DateType1, Year1, Month1, Day1, Hour1, Min1, Sec1, EMonth1);
}

double TVojDate::InputJD() const
{
    return FDateTime + DayNumberEpochJulianDay;
}

void TVojDate::Refresh()
{
    SetInputDateTime(FInputDateTime);
}

void TVojDate::DateOpLoadAndReAcc(const TVojXMLItem *XMLItem1)
{
    // The options are loaded first because AccDate computes with them.
    DateOp.LoadFromXML(XMLItem1);
    AccDate();
}

void TVojDate::Today()
{
    SetInputDateTime(GetNowDayNumber());
}

bool TVojDate::IsToday() const
{
    return std::trunc(FInputDateTime) == std::trunc(GetNowDayNumber());
}

// Under the rat-hour rule 0 the late and early rat hours (23:00 and 0:00)
// are visited separately, one hour apart.
void TVojDate::IncHour(int h)
{
    // The one-hour step replaces h here. With h = 2, 22:30 goes to 23:30, then 0:30, then 2:30, so
    // neither rat hour is skipped.
    const bool rat = DateOp.HourMode() == 0 && (FHour == 22 || FHour == 23);
    SetInputDateTime(FInputDateTime + (rat ? 1.0 : h) / 24);
}

void TVojDate::DecHour(int h)
{
    const bool rat = DateOp.HourMode() == 0 && (FHour == 0 || FHour == 1);
    SetInputDateTime(FInputDateTime - (rat ? 1.0 : h) / 24);
}

void TVojDate::ChangeMonth(int Delta)
{
    TWord y, m, d;
    DecodeDayNumber(FInputDateTime, y, m, d);
    const double fraction = FInputDateTime - std::floor(FInputDateTime);
    // Stepping from the month's edge makes a Delta of 1 land on the first of the next month and -1
    // on the last day of the previous one, whatever the current day is.
    const double edge = Delta <= 0 ? EncodeDayNumber(y, m, 1) : EncodeDayNumber(y, m, 1) + GetMonthLength(y, m) - 1;
    TWord y2, m2, d2;
    DecodeDayNumber(edge + Delta, y2, m2, d2);
    // The day is cut to the length of the new month: 31 January goes to 28 or 29 February. The cut
    // day is not remembered, so stepping back gives 28 or 29 January.
    const TWord day = std::min<TWord>(d, static_cast<TWord>(GetMonthLength(y2, m2)));
    SetInputDateTime(EncodeDayNumber(y2, m2, day) + fraction);
}

void TVojDate::FixMonthRange(bool Cycle1)
{
    if (FInputDateTime < FirstNavigableDay)
        SetInputDateTime(Cycle1 ? LastNavigableDay : FirstNavigableDay);
    else if (FInputDateTime > LastNavigableDay)
        SetInputDateTime(Cycle1 ? FirstNavigableDay : LastNavigableDay);
}

namespace {

// Lunar date and clock of a date object as one comparable tuple below the year.
struct TLunarStamp
{
    int Month, Day, Hour, Min, Sec;
    // Tuples compare from the left, so each key tells whether the smaller units of one date come
    // before those of the other, which decides a borrow.
    auto Key() const { return std::tuple(Month, Day, Hour, Min, Sec); }
    auto DayKey() const { return std::tuple(Day, Hour, Min, Sec); }
    auto ClockKey() const { return std::tuple(Hour, Min, Sec); }
};

TLunarStamp StampOf(const TVojDate &D)
{
    return {D.Month_(), D.Day_(), D.Hour(), D.Minute(), D.Sec()};
}

} // namespace

void GetLunarSpan(const TVojDate &A, const TVojDate &B, int &Years, int &Months, int &Days, int &Hours, int &Mins,
                  int &Secs, int &MSecs)
{
    const double fa = A.DateTime() - std::floor(A.DateTime());
    const double fb = B.DateTime() - std::floor(B.DateTime());
    // Rounding to whole milliseconds before splitting keeps floating-point noise from turning
    // 2:00:00 into 1:59:59.999.
    const long long ms = std::llround((fa - fb) * MSecsPerDay);
    Hours = static_cast<int>(ms / 3600000);
    Mins = static_cast<int>(ms / 60000 % 60);
    Secs = static_cast<int>(ms / 1000 % 60);
    MSecs = static_cast<int>(ms % 1000);
    Years = Months = Days = 0;
    // The clock fields are already set at this point; years, months and days stay zero unless B is
    // later than A.
    if (!(B.DateTime() > A.DateTime()))
        return;
    const TLunarStamp a = StampOf(A), b = StampOf(B);
    // A year counts only once B has reached A's month, day and clock: from month 5 of 2000 to
    // month 3 of 2003 gives 2.
    Years = std::max(0, B.Year_() - A.Year_() - (b.Key() < a.Key() ? 1 : 0));
    Months = b.Month - a.Month;
    if (Months < 0)
        Months += 12;
    else if (Months == 0)
        Months = b.DayKey() < a.DayKey() ? 11 : 0;
    // On equal days an earlier clock in B means the last day is not full: with MonthDayAll_ at 30
    // the result is 29.
    if (a.Day < b.Day)
        Days = b.Day - a.Day;
    else if (a.Day > b.Day)
        Days = A.MonthDayAll_ + b.Day - a.Day;
    else
        Days = b.ClockKey() < a.ClockKey() ? A.MonthDayAll_ - 1 : 0;
}
