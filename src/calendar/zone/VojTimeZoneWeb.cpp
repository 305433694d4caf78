// Web lookups of a place: name to coordinates and coordinates to zone.
// A lookup changes the place or zone only when the reply holds a complete,
// valid answer.
#include "calendar/zone/VojTimeZone.h"

#include "calendar/zone/VojGeoRequest.h"
#include "calendar/zone/VojGeoServices.h"
#include "calendar/zone/VojPlaceIndex.h"
#include "foundation/platform/VojConnectivity.h"

#include <cmath>
#include <optional>

namespace {

// The service a name lookup really asks; TMapType::Sys has no counterpart because NameService
// settles it first.
enum class TService { Google, Baidu, Amap };

struct TLatLng
{
    double lat;
    double lng;
};

// Gives a pair only when both numbers are present and within 90 and 180 degrees of zero, limits
// included, so callers never handle half an answer.
std::optional<TLatLng> ValidLatLng(std::optional<double> lat, std::optional<double> lng)
{
    if (!lat || !lng || std::fabs(*lat) > 90 || std::fabs(*lng) > 180)
        return std::nullopt;
    return TLatLng{*lat, *lng};
}

// Google and Baidu: elements lat and lng.
std::optional<TLatLng> LatLngOf(const QString &body)
{
    return ValidLatLng(Number(ElementText(body, QStringLiteral("lat"))),
                       Number(ElementText(body, QStringLiteral("lng"))));
}

// Amap: element location, the longitude, a comma and the latitude.
std::optional<TLatLng> AmapLatLngOf(const QString &body)
{
    const std::optional<QString> location = ElementText(body, QStringLiteral("location"));
    // -1 stands for a missing element as well as a missing comma, so location is read below only
    // when it holds a value.
    const qsizetype comma = location ? location->indexOf(QLatin1Char(',')) : -1;
    if (comma < 0)
        return std::nullopt;
    // For "121.5,25.0" the comma is at 5: the right part gives latitude 25.0, the left part
    // longitude 121.5. Taken the other way round, 121.5 would be refused as a latitude.
    return ValidLatLng(Number(location->mid(comma + 1)), Number(location->left(comma)));
}

// Baidu and Amap are taken as chosen, without a connectivity test; Sys and Google become Amap when
// InternetAvailable() is false.
TService NameService(TMapType mapType)
{
    switch (mapType) {
    case TMapType::Baidu: return TService::Baidu;
    case TMapType::Amap: return TService::Amap;
    case TMapType::Sys:
    case TMapType::Google: break;
    }
    return InternetAvailable() ? TService::Google : TService::Amap;
}

} // namespace

bool TVojTimeZone::ToponymToLL(const QString &addressStr, TMapType mapType)
{
    const QString name = addressStr.isEmpty() ? FLocation.Toponym() : addressStr;
    // The web is asked only when the index returns false; the name is already resolved here, so
    // both search for the same text.
    return ApplyIndexedPlace(*this, name) || WebToponymToLL(name, mapType);
}

// Sets coordinates and name but leaves the zone's rules alone; LLToTimeZone can then derive the
// zone from the new coordinates.
bool TVojTimeZone::WebToponymToLL(const QString &addressStr, TMapType mapType)
{
    const QString name = addressStr.isEmpty() ? FLocation.Toponym() : addressStr;
    if (name.trimmed().isEmpty())
        return false;
    const TGeoServices &s = GeoServices();
    const QString place = Encoded(name);
    // Stays empty after a failed fetch or an unusable reply, so one test after the switch covers
    // every service.
    std::optional<TLatLng> found;
    switch (NameService(mapType)) {
    case TService::Google:
        if (const auto body =
                Fetch(ServiceUrl(s.GoogleUrl, "/maps/api/geocode/xml",
                                 {{"address", place}, {"sensor", "false"}, {"key", Encoded(s.GoogleKey)}}),
                      true))
            found = LatLngOf(*body);
        break;
    case TService::Baidu:
        if (const auto body = Fetch(ServiceUrl(s.BaiduUrl, "/geocoder/v2/",
                                               {{"address", place}, {"output", "xml"}, {"ak", Encoded(s.BaiduKey)}}),
                                    true))
            found = LatLngOf(*body);
        break;
    case TService::Amap:
        if (const auto body = Fetch(ServiceUrl(s.AmapUrl, "/v3/geocode/geo",
                                               {{"address", place}, {"output", "XML"}, {"key", Encoded(s.AmapKey)}}),
                                    true))
            found = AmapLatLngOf(*body);
        break;
    }
    if (!found)
        return false;
    // Both numbers are checked by now, so a new latitude is never paired with an old longitude.
    // The name stored is the one searched for, not one from the reply.
    FLocation.Latitude().SetValue(found->lat);
    FLocation.Longitude().SetValue(found->lng);
    FLocation.SetToponym(name);
    return true;
}

// Tries Google, then GeoNames, and stops at the first identifier SetID accepts. Only the
// identifier is used from a reply; offsets come from the zone's own rules. When both fail, the
// previous rules stay.
bool TVojTimeZone::LLToTimeZone()
{
    const TGeoServices &s = GeoServices();
    const double lat = FLocation.Latitude().Value();
    const double lng = FLocation.Longitude().Value();
    const auto google = Fetch(ServiceUrl(s.GoogleUrl, "/maps/api/timezone/xml",
                                         {{"location", Num(lat) + QLatin1Char(',') + Num(lng)},
                                          {"timestamp", "0"},
                                          {"sensor", "false"},
                                          {"key", Encoded(s.GoogleKey)}}),
                              true);
    if (google) {
        // SetID takes only names of the zone database.
        if (const auto id = ElementText(*google, QStringLiteral("time_zone_id")); id && SetID(id->trimmed()))
            return true;
    }
    // Reached not only when the first request fails but also when its identifier is missing or
    // refused by SetID, so a call may wait for two requests in turn.
    const auto names =
        Fetch(ServiceUrl(
                  s.GeoNamesUrl, "/timezone",
                  {{"lat", Num(lat)}, {"lng", Num(lng)}, {"lang", "en"}, {"username", Encoded(s.TimeZoneServiceUser)}}),
              true);
    if (names) {
        if (const auto id = ElementText(*names, QStringLiteral("timezoneId")); id && SetID(id->trimmed()))
            return true;
    }
    return false;
}
