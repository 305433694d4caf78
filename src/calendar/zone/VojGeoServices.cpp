/*
 * Keeps one process-wide set of service addresses and credentials, replaced as a whole, and
 * decides which URLs may carry a credential.
 */
#include "calendar/zone/VojGeoServices.h"

#include "foundation/platform/VojDeploySettings.h"

#include <QHostAddress>

namespace {

TGeoServices &Current()
{
    static TGeoServices services;
    return services;
}

QString Setting(const char *name)
{
    return DeploySetting(QStringLiteral("Geocoding/") + QLatin1String(name)).trimmed();
}

} // namespace

TGeoServices TGeoServices::FromDeploySettings()
{
    TGeoServices s;
    s.GoogleUrl = Setting("GoogleUrl");
    s.BaiduUrl = Setting("BaiduUrl");
    s.AmapUrl = Setting("AmapUrl");
    s.GeoNamesUrl = Setting("GeoNamesUrl");
    s.GoogleKey = Setting("GoogleKey");
    s.BaiduKey = Setting("BaiduKey");
    s.AmapKey = Setting("AmapKey");
    s.TimeZoneServiceUser = Setting("TimeZoneServiceUser");
    return s;
}

const TGeoServices &GeoServices()
{
    return Current();
}

void SetGeoServices(const TGeoServices &services)
{
    // Overwrites the shared object in place, so references already handed out by GeoServices() see
    // the new values.
    Current() = services;
}

bool MaySendCredentials(const QUrl &url)
{
    if (url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() != QLatin1String("http"))
        return false;
    const QString host = url.host();
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}
