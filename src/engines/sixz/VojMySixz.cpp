#include "engines/sixz/VojMySixz.h"

TMySixz::TMySixz()
{
    Init();
}

void TMySixz::Init()
{
    TMyRenCast::Init();
    UserSixz = false;
    UserTGGod = -1;
    UserLayoutNum = -1;
}

void TMySixz::Assign(const TMySixz &Source)
{
    if (&Source == this)
        return;
    AssignRen(Source);
    UserSixz = Source.UserSixz;
    UserTGGod = Source.UserTGGod;
    UserLayoutNum = Source.UserLayoutNum;
}

void TMySixz::RandUserValues()
{
    TMyRenCast::RandUserValues();
    UserTGGod = RenRandomBelow(12);
    UserLayoutNum = RenRandomBelow(12);
}
