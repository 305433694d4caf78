/*
 * Copies one place's name and angles into another existing place.
 */
#include "calendar/zone/VojLocation.h"

void TVojLocation::Assign(const TVojLocation &source)
{
    FToponym = source.FToponym;
    FLongitude.Assign(source.FLongitude);
    FLatitude.Assign(source.FLatitude);
}
