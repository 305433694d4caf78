#pragma once
// The engine's shared objects for the main thread: rise and set, the
// solar-eclipse table, local circumstances and the lunar eclipse.
// InitAstroEngine creates them in this order at start-up; DoneAstroEngine
// frees them in the same order at shutdown. Work on another thread (date
// searches) makes objects of its own instead (TrsGS, TrsPL(gs), TysPL).
#include "calendar/astro/TSZJ.h"
#include "calendar/astro/TrsGS.h"
#include "calendar/astro/TrsPL.h"
#include "calendar/astro/TysPL.h"

void InitAstroEngine();
void DoneAstroEngine();
bool AstroEngineReady();

// The shared objects; InitAstroEngine must have run.
TSZJ &SharedSZJ();
TrsGS &SharedRsGS();
TrsPL &SharedRsPL();
TysPL &SharedYsPL();
