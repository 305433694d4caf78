#include "engines/base/VojRenBase.h"

#include "engines/base/VojRenCast.h"

#include "calendar/date/VojDateFunc.h"
#include "calendar/stems/VojFateFunc.h"

void TVojRenBase::AccRenPillars(const TMyRenCast &Cast, int AgeMode1, int &MonthGen, int &MonthGenJH)
{
    TVojDate &date = Cast.CastDate();
    if (!Cast.UserValues()) {
        MonthGenJH = date.MonthGenJH;
        MonthGen = date.MonthGen;
        for (int i = PillarYear; i <= PillarHour; ++i)
            UserP4[i].SetFG(date.P4[i].FG());
        AccMovingYear(date, AgeMode1);
        return;
    }
    MonthGenJH = -1;
    MonthGen = RenMod(Cast.UserMonthGen, 12);
    UserP4[PillarYear].SetFG(RenMod(Cast.UserYearFG, 60));
    const int monthBranch = RenMod(Cast.UserMonthDG, 12);
    UserP4[PillarMonth] = TPillar(GetMonthStem(UserP4[PillarYear].TG(), monthBranch), monthBranch);
    UserP4[PillarDay].SetFG(RenMod(Cast.UserDayFG, 60));
    const int hourBranch = RenMod(Cast.UserHourDG, 12);
    UserP4[PillarHour] = TPillar(GetHourStem(UserP4[PillarDay].TG(), hourBranch), hourBranch);
    for (int i = PillarYear; i <= PillarHour; ++i)
        date.P4[i].SetFG(UserP4[i].FG());
}

// Counted forward from 丙寅 for a man and backward from 壬申 for a woman,
// one pillar a year of age.
void TVojRenBase::AccMovingYear(const TVojDate &CastDate, int AgeMode1)
{
    if (!MyData_)
        return;
    Age = AccAgeBase(CastDate, Ages, AgeMode1);
    int pillar = MyData_->Sex == 1 ? (Age + 2) % 60 : (130 - Age) % 60;
    while (pillar < 0)
        pillar += 60;
    FlowPP.SetFG(pillar);
}

void TVojRenBase::AccVoids()
{
    DaySpaceDie = RenMod(GetSpaceDieBranch(UserP4[PillarDay].FG()), 12);
    HourSpaceDie = RenMod(GetSpaceDieBranch(UserP4[PillarHour].FG()), 12);
}

int TVojRenBase::SeasonFive(const TMyRenCast &Cast) const
{
    const int m = UserP4[PillarMonth].DG();
    const bool earthKing = Cast.UserValues() ? m % 3 == 2 : Cast.CastDate().IsTW;
    if (earthKing)
        return 2;
    const int x = m + 9;
    const int season = x / 3 - 4 * (x / 12); // 0 spring, 1 summer, 2 autumn, 3 winter
    return season < 2 ? season : season + 1;
}

int TVojRenBase::BirthYearPillar() const
{
    if (!MyData_)
        return UserP4[PillarYear].FG();
    return MyData_->UseFG ? MyData_->MyP4[PillarYear].FG() : MyData_->FateDate().P4[PillarYear].FG();
}
