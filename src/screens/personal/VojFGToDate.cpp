#include "screens/personal/VojFGToDate.h"

#include "calendar/date/VojDate.h"
#include "calendar/stems/VojFateFunc.h"

#include <cmath>

namespace {
constexpr int SolarDate = 1;

int Mod60(int Value)
{
    return ((Value % 60) + 60) % 60;
}
} // namespace

TFGToDateSearch::TFGToDateSearch(const TVojDate &Source, const std::array<int, 4> &Target)
    : FDate(std::make_unique<TVojDate>(Source, false)), FTarget(Target)
{
    // The search runs on a worker while the source's zone stays the dialog's.
    FDate->DetachZone();
    for (int &fg : FTarget)
        fg = Mod60(fg);
}

TFGToDateSearch::~TFGToDateSearch() = default;

int TFGToDateSearch::Run(int StartYear, int EndYear)
{
    FFound = 0;
    FLastYear = StartYear - 1;
    TVojDate &d = *FDate;
    for (int year = StartYear; year <= EndYear; ++year) {
        d.SetVojDate(SolarDate, year, 6, 15, 0, 0, 0, 0);
        if (d.P4[PillarYear].FG() == FTarget[PillarYear]) {
            const double first = d.SetVojDate(SolarDate, year - 1, 6, 15, 0, 0, 0, 0);
            const double last = d.SetVojDate(SolarDate, year + 1, 6, 15, 0, 0, 0, 0);
            SearchWindow(std::trunc(first), std::trunc(last));
        }
        FLastYear = year;
        if (Stop && Stop->load(std::memory_order_relaxed))
            break;
        if (OnYear)
            OnYear(year);
    }
    return FFound;
}

// True when the day pillar of Day, predicted from the first day's, lies
// within one of the wanted one: a clock shifted by the place or the late 子
// hour moves the pillar of a moment by at most one day.
bool TFGToDateSearch::MayMatchDay(double Day, double FirstDay, int FirstDayFG) const
{
    if (TestEveryDay)
        return true;
    const int predicted = Mod60(FirstDayFG + static_cast<int>(Day - FirstDay));
    const int gap = Mod60(FTarget[PillarDay] - predicted);
    return gap <= 1 || gap == 59;
}

void TFGToDateSearch::SearchWindow(double First, double Last)
{
    TVojDate &d = *FDate;
    d.SetInputDateTime(First);
    const int firstFG = d.P4[PillarDay].FG();
    for (double day = First; day <= Last; day += 1) {
        if (!MayMatchDay(day, First, firstFG))
            continue;
        d.SetInputDateTime(day);
        if (!DayTest() && d.JHnToday >= 0) {
            // The month pillar may change during a solar-term day.
            d.SetHour(23);
            d.SetMinute(59);
            DayTest();
        }
    }
}

bool TFGToDateSearch::DayTest()
{
    TVojDate &d = *FDate;
    if (d.P4[PillarMonth].FG() != FTarget[PillarMonth] || d.P4[PillarDay].FG() != FTarget[PillarDay])
        return false;
    const int branch = FTarget[PillarHour] % 12;
    int hours[2] = {GetBranchMidHour(branch), -1};
    if (branch == 1) {
        hours[0] = 0;
        hours[1] = 23;
    }
    // The hour is that of the clock the pillars are read from (local mean or
    // true solar time when the date works in one), on the day just tested,
    // with its minutes kept (23:59 on a solar-term day).
    const double shift = d.DateTime() - d.InputDateTime();
    const double workDay = std::floor(d.DateTime());
    const int minute = d.Minute();
    bool found = false;
    for (int hour : hours) {
        if (hour < 0)
            continue;
        d.SetInputDateTime(workDay + (hour * 60 + minute) / 1440.0 - shift);
        bool all = true;
        for (int p = PillarYear; p <= PillarHour; ++p)
            all = all && d.P4[p].FG() == FTarget[p];
        if (all) {
            found = true;
            ++FFound;
            if (OnFound)
                OnFound(d.InputDateTime());
        }
    }
    return found;
}
