#include "calendar/astro/AstroEngine.h"

#include <cassert>

namespace {

TSZJ *gSZJ = nullptr;
TrsGS *gRsGS = nullptr;
TrsPL *gRsPL = nullptr;
TysPL *gYsPL = nullptr;

template <typename T>
T &checked(T *p)
{
    assert(p && "InitAstroEngine has not run");
    return *p;
}

} // namespace

void InitAstroEngine()
{
    if (gSZJ)
        return;
    gSZJ = new TSZJ;
    gRsGS = new TrsGS;
    gRsPL = new TrsPL(*gRsGS);
    gYsPL = new TysPL;
}

void DoneAstroEngine()
{
    // Same order as the creation; the local-circumstance object only holds
    // a pointer to the table, which it no longer uses once shutdown begins.
    delete gSZJ;
    gSZJ = nullptr;
    delete gRsGS;
    gRsGS = nullptr;
    delete gRsPL;
    gRsPL = nullptr;
    delete gYsPL;
    gYsPL = nullptr;
}

bool AstroEngineReady()
{
    return gSZJ != nullptr;
}

TSZJ &SharedSZJ()
{
    return checked(gSZJ);
}
TrsGS &SharedRsGS()
{
    return checked(gRsGS);
}
TrsPL &SharedRsPL()
{
    return checked(gRsPL);
}
TysPL &SharedYsPL()
{
    return checked(gYsPL);
}
