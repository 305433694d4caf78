#pragma once
// The options objects of the core object, one getter each: the settings
// screen's keys, the scripts' option words and their tests all reach an
// options class's rows through these.
#include "core/soft/VojSoft.h"

namespace SoftOptions {

inline TSysOp &Sys(TVojSoft &S)
{
    return *S.SysOp;
}
inline TVojFateOp &Fate(TVojSoft &S)
{
    return *S.VojFate->VojFateOp;
}
inline TVojDivinOp &Divin(TVojSoft &S)
{
    return S.VojDivin->VojDivinOp();
}
inline TVojPlumOp &Plum(TVojSoft &S)
{
    return S.VojPlum->VojPlumOp();
}
inline TVojBgDivinOp &BgDivin(TVojSoft &S)
{
    return S.VojBgDivin->VojBgDivinOp();
}
inline TVojGvDivinOp &GvDivin(TVojSoft &S)
{
    return S.VojGvDivin->VojGvDivinOp();
}
inline TVojCMDJOp &CMDJ(TVojSoft &S)
{
    return S.VojCMDJ->VojCMDJOp();
}
inline TVojGoldOp &Gold(TVojSoft &S)
{
    return S.VojGold->VojGoldOp();
}
inline TVojSixzOp &Sixz(TVojSoft &S)
{
    return S.VojSixz->VojSixzOp();
}
inline TVojSeldayOp &Selday(TVojSoft &S)
{
    return *S.VojSelday->VojSeldayOp;
}
inline TVojHouseOp &House(TVojSoft &S)
{
    return S.VojHouse->VojHouseOp();
}

} // namespace SoftOptions
