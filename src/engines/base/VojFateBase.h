#pragma once
// The base of the chart engines: the person record the engine charts (not
// owned; the natal engine's record is shared by every engine), the flow date
// the chart is read for, and the person's age at a flow date in thirteen
// variants.
//
// Age modes (the natal options' AgeMode): 0/1 lunar new year, 2/3 solar
// 1 January, 4/5 full lunar years, 6/7 full solar years, 8/9 solar terms,
// 10/11 solar terms again, 12 full lunar years counted nominally; even
// modes up to 10 are actual ages, the others nominal.
//
// Threads: SetAge and AccAgeYearPP move FlowDate, so one engine serves one
// thread at a time.
#include "engines/base/VojMyData.h"
#include "engines/base/VojNetData.h"

#include "calendar/date/VojDate.h"

#include <array>
#include <memory>

inline constexpr int AgeModeCount = 13;
using TAgeArray = std::array<int, AgeModeCount>;

class TVojFateBase
{
public:
    // Stores the record and creates the flow date (now, no ephemeris).
    explicit TVojFateBase(TMyData *MyData1);
    TVojFateBase(const TVojFateBase &) = delete;
    TVojFateBase &operator=(const TVojFateBase &) = delete;
    virtual ~TVojFateBase();

    TMyData *MyData() const { return MyData_; }
    TVojDate &FlowDate() const { return *FFlowDate; }

    // The thirteen age variants of the person at FlowDate1 into Ages1;
    // answers Ages1[AgeMode1] (0 for a mode above 12).
    int AccAgeBase(const TVojDate &FlowDate1, TAgeArray &Ages1, int AgeMode1) const;
    // Sets Age and moves FlowDate to the year in which the person has that
    // age. A negative age changes nothing; for a record cast from pillars or
    // a mode above 12 only Age is set.
    void SetAge(int Age1, bool AccMonth, int AgeMode1);
    // The year pillar (sixty-cycle number, not reduced for a record cast from
    // pillars) and lunar year at which the person has age Age1 (year -1 for a
    // record cast from pillars). FlowDate and Age are left as they were.
    void AccAgeYearPP(int Age1, int &FG1, int &Year1, int AgeMode1);
    static bool IsActualAge(int AgeMode1);

    int Age = 0;
    TAgeArray Ages{};

protected:
    TMyData *MyData_ = nullptr;

private:
    std::unique_ptr<TVojDate> FFlowDate;
};
