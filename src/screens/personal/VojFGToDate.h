#pragma once
// The four-pillars date search: every moment of a range of years whose year,
// month, day and hour pillars all equal four given pillars. No widgets: the
// birth-data dialog runs it on a worker thread, the benchmark directly.
//
// Only years whose mid-June year pillar matches (one in sixty) are searched,
// day by day in a window of 15 June of the year before to 15 June of the year
// after. A day is tested when its month and day pillars at midnight (or, on a
// solar-term day, at 23:59) match; then the hour pillar's candidate hours
// (0:00 and 23:00 for 子, else the branch's middle hour) are tried. The day
// pillar advances by one a day, so days that cannot reach the wanted day
// pillar are stepped over without computing them.
#include <QString>

#include <array>
#include <atomic>
#include <functional>
#include <memory>

class TVojDate;

class TFGToDateSearch
{
public:
    // Source: the date whose zone, place and calendar rules the search uses
    // (copied, without ephemeris; the zone too, so that the search reads
    // nothing the main thread may change); Target: the sixty-cycle numbers of the
    // year, month, day and hour pillars.
    TFGToDateSearch(const TVojDate &Source, const std::array<int, 4> &Target);
    ~TFGToDateSearch();
    TFGToDateSearch(const TFGToDateSearch &) = delete;
    TFGToDateSearch &operator=(const TFGToDateSearch &) = delete;

    // Called for each match with its input moment (what a record stores; the
    // date's working clock differs from it in local or true solar time), on
    // the thread that runs the search.
    std::function<void(double DateTime)> OnFound;
    // Called after each searched year.
    std::function<void(int Year)> OnYear;
    // Polled once per year; the search ends after the current year when set.
    const std::atomic_bool *Stop = nullptr;
    // Every day computed, with no stepping over (for checking the fast path).
    bool TestEveryDay = false;

    // Searches StartYear..EndYear (nothing when StartYear > EndYear) and
    // answers the number of matches.
    int Run(int StartYear, int EndYear);
    // The last year the run searched whole (StartYear - 1 when none).
    int LastYear() const { return FLastYear; }

private:
    void SearchWindow(double First, double Last);
    bool DayTest();
    bool MayMatchDay(double Day, double FirstDay, int FirstDayFG) const;

    std::unique_ptr<TVojDate> FDate;
    std::array<int, 4> FTarget;
    int FFound = 0;
    int FLastYear = 0;
};
