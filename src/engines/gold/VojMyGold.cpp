#include "engines/gold/VojMyGold.h"

TMyGold::TMyGold()
{
    Init();
}

void TMyGold::Init()
{
    TMyRenCast::Init();
    DF = 0;
    UserGold = false;
}

void TMyGold::Assign(const TMyGold &Source)
{
    if (&Source == this)
        return;
    AssignRen(Source);
    DF = Source.DF;
    UserGold = Source.UserGold;
}
