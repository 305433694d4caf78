// The moon phase and the eclipses of the object's civil day. The main
// thread uses the engine's shared eclipse objects; a date object computing
// on another thread (a date search) uses objects of that thread, so no
// shared table is written from a worker.
#include "calendar/date/VojDate.h"

#include "calendar/astro/AstroEngine.h"

#include <QCoreApplication>
#include <QThread>

namespace {

bool onMainThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

TrsGS &eclipseTable()
{
    if (AstroEngineReady() && onMainThread())
        return SharedRsGS();
    thread_local TrsGS own;
    return own;
}

TysPL &lunarEclipse()
{
    if (AstroEngineReady() && onMainThread())
        return SharedYsPL();
    thread_local TysPL own;
    return own;
}

} // namespace

void TVojDate::AccMoonPhase()
{
    FindMoonPhase(FDateTime, ZoneOffset(), MoonPhase);
}

void TVojDate::AccSolarEclipse()
{
    FindSolarEclipse(FDateTime, ZoneOffset(), eclipseTable(), SolarEclipse);
}

void TVojDate::AccMoonEclipse()
{
    FindMoonEclipse(FDateTime, ZoneOffset(), lunarEclipse(), MoonEclipse);
}
