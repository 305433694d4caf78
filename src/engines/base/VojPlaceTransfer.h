#pragma once
// The four place fields that person and cast records keep (longitude and
// latitude in signed decimal degrees, place name, zone identifier), moved to
// and from a zone object.
#include <QString>

class TVojTimeZone;

// The zone's place and identifier into the fields. A zone that holds an
// identifier the zone database refused gives that identifier back, so a
// record saved again keeps it.
void PlaceFromZone(const TVojTimeZone &Zone, double &Longitude, double &Latitude, QString &Toponym, QString &TimeZone);

// The fields into the zone: place name, coordinates (with KeepZeroCoords a
// coordinate of 0 leaves the zone's own), then the rules of the identifier.
// An identifier the zone database refuses leaves the zone's rules.
void PlaceToZone(TVojTimeZone &Zone, double Longitude, double Latitude, const QString &Toponym, const QString &TimeZone,
                 bool KeepZeroCoords);
