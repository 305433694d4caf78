#include "engines/base/VojPlaceTransfer.h"

#include "calendar/zone/VojTimeZone.h"

void PlaceFromZone(const TVojTimeZone &Zone, double &Longitude, double &Latitude, QString &Toponym, QString &TimeZone)
{
    const TVojLocation &place = Zone.Location();
    Longitude = place.Longitude().Value();
    Latitude = place.Latitude().Value();
    Toponym = place.Toponym();
    TimeZone = Zone.ID();
    if (TimeZone.isEmpty())
        TimeZone = Zone.UnresolvedID();
}

void PlaceToZone(TVojTimeZone &Zone, double Longitude, double Latitude, const QString &Toponym, const QString &TimeZone,
                 bool KeepZeroCoords)
{
    TVojLocation &place = Zone.Location();
    place.SetToponym(Toponym);
    if (!KeepZeroCoords || Longitude != 0)
        place.Longitude().SetValue(Longitude);
    if (!KeepZeroCoords || Latitude != 0)
        place.Latitude().SetValue(Latitude);
    Zone.SetID(TimeZone);
}
