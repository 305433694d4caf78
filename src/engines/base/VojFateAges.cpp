#include "engines/base/VojFateAges.h"

#include "calendar/date/VojDateFunc.h"

namespace {

// The full lunar and solar years between the two dates.
struct TSpans
{
    int LunarYears = 0;
    int SolarYears = 0;
};

int LunarYears(const TVojDate &Birth, const TVojDate &Flow)
{
    int years = 0, months = 0, days = 0, hours = 0, mins = 0, secs = 0, msecs = 0;
    GetLunarSpan(Birth, Flow, years, months, days, hours, mins, secs, msecs);
    return years;
}

int SolarYears(const TVojDate &Birth, const TVojDate &Flow)
{
    return GetDayNumberSpan(Birth.DateTime(), Flow.DateTime()).Years;
}

void Fill(const TVojDate &Birth, const TVojDate &Flow, const TSpans &S, TAgeArray &Ages)
{
    Ages[0] = Flow.Year_() - Birth.Year_();
    Ages[1] = Ages[0] + 1;
    Ages[2] = Flow.Year() - Birth.Year();
    Ages[3] = Ages[2] + 1;
    Ages[4] = S.LunarYears;
    Ages[5] = S.LunarYears + 1;
    Ages[6] = S.SolarYears;
    Ages[7] = S.SolarYears + 1;
    Ages[8] = Flow.YearJ - Birth.YearJ;
    Ages[9] = Ages[8] + 1;
    Ages[10] = Ages[8];
    Ages[11] = Ages[10] + 1;
    Ages[12] = Birth.DateTime() > Flow.DateTime() ? S.LunarYears + 1 : S.LunarYears + 2;
}

} // namespace

void FillAges(const TVojDate &Birth, const TVojDate &Flow, TAgeArray &Ages)
{
    Fill(Birth, Flow, {LunarYears(Birth, Flow), SolarYears(Birth, Flow)}, Ages);
}

int AgeOfMode(const TVojDate &Birth, const TVojDate &Flow, int AgeMode)
{
    if (AgeMode < 0 || AgeMode >= AgeModeCount)
        return 0;
    TSpans spans;
    if (AgeMode == 4 || AgeMode == 5 || AgeMode == 12)
        spans.LunarYears = LunarYears(Birth, Flow);
    if (AgeMode == 6 || AgeMode == 7)
        spans.SolarYears = SolarYears(Birth, Flow);
    TAgeArray ages{};
    Fill(Birth, Flow, spans, ages);
    return ages[AgeMode];
}
