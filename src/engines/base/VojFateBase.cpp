#include "engines/base/VojFateBase.h"

#include "engines/base/VojFateAges.h"

#include "calendar/date/VojDateFunc.h"

TVojFateBase::TVojFateBase(TMyData *MyData1) : MyData_(MyData1), FFlowDate(std::make_unique<TVojDate>(false)) {}

TVojFateBase::~TVojFateBase()
{
    MyData_ = nullptr;
}

bool TVojFateBase::IsActualAge(int AgeMode1)
{
    return AgeMode1 >= 0 && AgeMode1 <= 10 && AgeMode1 % 2 == 0;
}

int TVojFateBase::AccAgeBase(const TVojDate &FlowDate1, TAgeArray &Ages1, int AgeMode1) const
{
    FillAges(MyData_->FateDate(), FlowDate1, Ages1);
    return AgeMode1 >= 0 && AgeMode1 < AgeModeCount ? Ages1[AgeMode1] : 0;
}

namespace {

// Flow month and day before the birth month and day: the age is reached only
// in the following year.
bool BeforeBirthday(int FlowMonth, int FlowDay, int BirthMonth, int BirthDay)
{
    return FlowMonth < BirthMonth || (FlowMonth == BirthMonth && FlowDay < BirthDay);
}

} // namespace

void TVojFateBase::SetAge(int Age1, bool AccMonth, int AgeMode1)
{
    if (Age1 < 0)
        return;
    Age = Age1;
    if (MyData_->UseFG || AgeMode1 < 0 || AgeMode1 >= AgeModeCount)
        return;
    const TVojDate &birth = MyData_->FateDate();
    TVojDate &flow = *FFlowDate;
    switch (AgeMode1) {
    case 0: flow.SetYear_(birth.Year_() + Age1); break;
    case 1: flow.SetYear_(birth.Year_() + Age1 - 1); break;
    case 2: flow.SetYear(birth.Year() + Age1); break;
    case 3: flow.SetYear(birth.Year() + Age1 - 1); break;
    case 4:
    case 5:
    case 12:
        flow.SetYear_(birth.Year_() + Age1);
        if (AccMonth && flow.Year_() > birth.Year_() &&
            BeforeBirthday(flow.Month_(), flow.Day_(), birth.Month_(), birth.Day_()))
            flow.SetYear_(flow.Year_() + 1);
        break;
    case 6:
    case 7:
        flow.SetYear(birth.Year() + Age1);
        if (AccMonth && flow.Year() > birth.Year() &&
            BeforeBirthday(flow.Month(), flow.Day(), birth.Month(), birth.Day()))
            flow.SetYear(flow.Year() + 1);
        break;
    case 8: flow.SetYear_(birth.YearJ + Age1); break;
    case 9: flow.SetYear_(birth.YearJ + Age1 - 1); break;
    case 10: flow.SetYear(birth.YearJ + Age1); break;
    case 11: flow.SetYear(birth.YearJ + Age1 - 1); break;
    default: break;
    }
}

void TVojFateBase::AccAgeYearPP(int Age1, int &FG1, int &Year1, int AgeMode1)
{
    if (MyData_ && MyData_->UseFG) {
        FG1 = Age1 + MyData_->MyP4[PillarYear].FG() - 1;
        Year1 = -1;
        return;
    }
    const double keptInput = FFlowDate->InputDateTime();
    const int keptAge = Age;
    FFlowDate->SetMonth_(6);
    SetAge(Age1, false, AgeMode1);
    FG1 = FFlowDate->P4[PillarYear].FG();
    Year1 = FFlowDate->Year_();
    FFlowDate->SetInputDateTime(keptInput);
    Age = keptAge;
}
