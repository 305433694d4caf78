#pragma once
// The auspicious-date search: which days and double hours of a range suit
// the chosen activities and, optionally, a group of people (by their birth
// years) and the seat of a dwelling. The rules read only the engine's day
// after AccSelday; the run walks the days on the engine it is given and
// leaves that engine's date (use type and input moment) as it found it.
//
// Threads: a run touches only the engine, the conditions and the result it
// is handed; the screen gives a worker its own engine and date copies.
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <functional>
#include <vector>

class TVojSelday;
class TVojDate;

// What one run searches for (a snapshot of the screen's conditions).
struct TSeldayFindConditions
{
    double FirstDay = 0, LastDay = 0;                                       // whole day numbers, both included
    std::vector<int> SelUseNo;                                              // activity numbers
    bool AndAll = true;                                                     // every activity (全含) or any (任一)
    std::array<bool, 7> Weekdays{true, true, true, true, true, true, true}; // Sunday first
    std::vector<int> UserYear;                                              // birth years of the people
    std::vector<int> UserFG;  // their sexagenary numbers ((year + 57) mod 60)
    int HouseSeat4 = -1;      // seat quarter (0 north .. 3 west), -1 unused
    bool Test = false;        // verification texts, bad days kept
    bool NoAfternoon = false; // double hours after 午 not searched
    bool NoSueyPoh = false;   // a day clashing the year branch counts as bad
    QString DateSeparator = QStringLiteral("/");
    // The solar date text of a day row; a plain year/month/day when unset.
    std::function<QString(double DateTime)> DateText;
    // The weekday names after it, Sunday first, in the screen's language;
    // the term table's when empty.
    QStringList WeekNames;
    // The words of a day row's lunar line and of an hour row in the
    // screen's language; the term table's (農, 閏, （節後）, 時) where empty.
    QString LunarWord, LeapWord, AfterTermWord, HourWord;
};

// One row of the result list.
struct TSeldayFindRow
{
    QString Year;      // day rows: solar date and weekday
    QString Year_;     // day rows: lunar date and pillars; hour rows: the hour
    QString Test;      // verification text (test mode)
    int Tag = 0;       // DayRowTag on a day row while people are chosen
    double Moment = 0; // the engine date's clock when the row was made
    bool Hour = false;
    bool StruckOut = false; // an hour row whose checks hold a bad mark
};

struct TSeldayFindResult
{
    std::vector<TSeldayFindRow> Rows;
    QString CopyText;    // one line per row
    int Evaluations = 0; // day passes evaluated (a split day counts twice)
    // Stopped before the last day: the last day it searched whole (the day
    // before the first when none).
    bool Stopped = false;
    double Reached = 0;
};

namespace SeldayFind {

inline constexpr int DayRowTag = -999;
// Last activity number of each of the eight activity groups.
inline constexpr std::array<int, 8> ActivityGroupEnds{1, 22, 41, 58, 107, 124, 138, 153};
inline constexpr int HourSlotCount = 13;

int EmolumentBranch(int stem);
int HorseBranch(int branch);
// Hour of slot i (0..12) in hour mode 0 or 1; -1 for a slot not examined.
int HourSlot(int HourMode, int i);
// Seat angle of a toward angle.
double TowardToSeat(double Toward);
// Sexagenary number of a birth year.
int YearFG(int Year);
QString BadMark();
inline bool HasBadMark(const QString &Text)
{
    return Text.contains(BadMark());
}

// The lines of one person (sexagenary number fg) against the engine's date;
// Bad grows by the lines that count.
QStringList PersonDayLines(const TVojDate &Date, int fg, int &Bad);
QStringList PersonHourLines(const TVojDate &Date, int fg, int &Bad);
// Names of the supports of the first person, each followed by ".".
QString DaySupports(const TVojDate &Date, int fg);
QString HourSupports(const TVojDate &Date, int fg);

// Evaluates the engine's current day (after AccSelday) for one pass: Pass 0
// is the day (or the part before its sectional term), 1 the part after it;
// TermHour is the term's hour or -1, TermMoment its moment or 0.
void EvaluateDay(TVojSelday &Engine, const TSeldayFindConditions &C, int Pass, int TermHour, double TermMoment,
                 TSeldayFindResult &Out);

struct TRunHooks
{
    const std::atomic<bool> *Stop = nullptr;        // read before every day
    std::function<void(double DayNumber)> Progress; // every 100 days
};
inline constexpr int ProgressEvery = 100;

// Walks the range on Engine; its date's use type and input moment are put
// back at the end.
TSeldayFindResult Run(TVojSelday &Engine, const TSeldayFindConditions &C, const TRunHooks &Hooks = {});

} // namespace SeldayFind
