#pragma once
// The principal moon phase and the solar and lunar eclipses of one civil
// day of a date object's working clock. Instants are day numbers of that
// clock (Julian day UT + ZoneOffset, as a day number). The engine objects are
// the caller's: a date object on a worker thread passes its own.
#include "calendar/astro/TrsGS.h"
#include "calendar/astro/TysPL.h"

#include <QString>

enum class TMoonPhaseType { None, NewMoon, FirstQuarter, FullMoon, LastQuarter };
enum class TSolarEclipseType { None, TotalEclipse, PartialEclipse, AnnularEclipse, FullAnnularEclipse };
enum class TMoonEclipseType { None, TotalEclipse, PartialEclipse, PenumbralEclipse };

struct TMoonPhase
{
    TMoonPhaseType MoonPhaseType = TMoonPhaseType::None;
    double DateTime = 0;
};

struct TSolarEclipse
{
    TSolarEclipseType EclipseType = TSolarEclipseType::None;
    double StartDateTime = 0, DateTime = 0, EndDateTime = 0;
    bool See = false;
};

struct TMoonEclipse
{
    TMoonEclipseType EclipseType = TMoonEclipseType::None;
    double StartDateTime = 0, DateTime = 0, EndDateTime = 0;
    bool See = false;
};

// dateTime: the day number of the object's moment in its working clock;
// zoneOffset: that clock minus UT, days. Each sets the type (None when
// nothing falls on the day) and, when something does, the other fields.
void FindMoonPhase(double dateTime, double zoneOffset, TMoonPhase &re);
void FindSolarEclipse(double dateTime, double zoneOffset, TrsGS &gs, TSolarEclipse &re);
void FindMoonEclipse(double dateTime, double zoneOffset, TysPL &ys, TMoonEclipse &re);

struct TDateTimeHelper
{
    // The value's eight bytes, least significant first, as upper-case hex.
    static QString ToHex(double value);
};
