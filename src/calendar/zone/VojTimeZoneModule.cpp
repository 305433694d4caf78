#include "calendar/zone/VojTimeZoneModule.h"

#include "calendar/zone/VojTimeZone.h"
#include "calendar/zone/VojTimeZoneDic.h"

void InitTimeZoneModule()
{
    DefaultTimeZone = std::make_unique<TVojTimeZone>();
    ZoneDictionary = std::make_unique<TVojTimeZoneDic>();
}

void DoneTimeZoneModule()
{
    ZoneDictionary.reset();
    DefaultTimeZone.reset();
}
