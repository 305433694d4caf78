/*
 * Creates the shared default zone and dictionary and installs the web service settings; a repeated
 * start replaces both objects with new ones.
 */
#include "calendar/zone/VojTimeZoneModule.h"

#include "calendar/zone/VojGeoServices.h"
#include "calendar/zone/VojTimeZone.h"
#include "calendar/zone/VojTimeZoneDic.h"

void InitTimeZoneModule()
{
    DefaultTimeZone = std::make_unique<TVojTimeZone>();
    ZoneDictionary = std::make_unique<TVojTimeZoneDic>();
    SetGeoServices(TGeoServices::FromDeploySettings());
}

void DoneTimeZoneModule()
{
    ZoneDictionary.reset();
    DefaultTimeZone.reset();
}
