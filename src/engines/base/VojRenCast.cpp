#include "engines/base/VojRenCast.h"

#include "calendar/date/VojDate.h"

#include <QRandomGenerator>

int RenRandomBelow(int n)
{
    return int(QRandomGenerator::global()->bounded(n));
}

void TMyRenCast::Init()
{
    InitCast();
    HourType = 0;
    UserMonthGen = UserYearFG = UserMonthDG = UserDayFG = UserHourDG = 0;
    UserFlowYearDG = -1;
}

void TMyRenCast::Rand()
{
    if (UserValues()) {
        RandUserValues();
        return;
    }
    CastDate().SetInputDateTime(CastDate().InputDateTime() + RenRandomBelow(1000) - 500);
}

void TMyRenCast::RandUserValues()
{
    UserMonthGen = RenRandomBelow(12);
    UserYearFG = RenRandomBelow(60);
    UserMonthDG = RenRandomBelow(12);
    UserDayFG = RenRandomBelow(60);
    UserHourDG = RenRandomBelow(12);
    UserFlowYearDG = RenRandomBelow(12);
}

void TMyRenCast::AssignRen(const TMyRenCast &Source)
{
    if (&Source == this)
        return;
    AssignCast(Source);
    HourType = Source.HourType;
    UserMonthGen = Source.UserMonthGen;
    UserYearFG = Source.UserYearFG;
    UserMonthDG = Source.UserMonthDG;
    UserDayFG = Source.UserDayFG;
    UserHourDG = Source.UserHourDG;
    UserFlowYearDG = Source.UserFlowYearDG;
    DataList = Source.DataList;
}
