// Web lookup of the address of a place's coordinates.
#include "calendar/zone/VojTimeZone.h"

#include "calendar/zone/VojGeoRequest.h"
#include "calendar/zone/VojGeoServices.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/platform/VojConnectivity.h"

#include <algorithm>

// Asks one service for the address of the stored coordinates and keeps the answer as the place's
// name; the coordinates and the zone stay as they are. Baidu is asked when useType is 1 or
// InternetAvailable() is false, and that request carries no language, so useLang matters only for
// Google.
bool TVojTimeZone::LLToAddress(int useType, int useLang)
{
    const TGeoServices &s = GeoServices();
    const int lang = useLang >= 0 ? useLang : TVojLang::SystemLangID();
    const QString latLng = Num(FLocation.Latitude().Value()) + QLatin1Char(',') + Num(FLocation.Longitude().Value());
    std::optional<QString> body;
    if (InternetAvailable() && useType != 1) {
        // The clamp keeps any language number a valid index: one past the end takes the last
        // locale.
        const QString language = LangIDLocales.at(std::clamp(lang, 0, LangCount - 1));
        body = Fetch(ServiceUrl(s.GoogleUrl, "/maps/api/geocode/xml",
                                {{"latlng", latLng}, {"sensor", "false"}, {"language", Encoded(language)}}),
                     false);
    } else {
        body = Fetch(ServiceUrl(s.BaiduUrl, "/geocoder/v2/",
                                {{"callback", "renderReverse"},
                                 {"location", latLng},
                                 {"output", "xml"},
                                 {"pois", "1"},
                                 {"ak", Encoded(s.BaiduKey)}}),
                     true);
    }
    const std::optional<QString> address = body ? ElementText(*body, QStringLiteral("formatted_address"))
                                                : std::nullopt;
    // A failed fetch, a missing element and a blank address all end here, before the old name is
    // overwritten.
    if (!address || address->trimmed().isEmpty())
        return false;
    FLocation.SetToponym(*address);
    return true;
}
