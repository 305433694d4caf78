#pragma once
// Where the place and zone lookups go, and with which credentials. Nothing
// here is built into the program: the values come from the deployment
// settings ("Deploy.ini", group "Geocoding") at module start-up.
#include "foundation/text/VojHttpGet.h"

#include <QString>
#include <QUrl>

struct TGeoServices
{
    // Base URLs (scheme, host, optional port) of the four services.
    QString GoogleUrl;   // maps service of kind Google
    QString BaiduUrl;    // maps service of kind Baidu
    QString AmapUrl;     // maps service of kind Amap
    QString GeoNamesUrl; // geographic-names service (zone fallback)
    QString GoogleKey;
    QString BaiduKey;
    QString AmapKey;
    QString TimeZoneServiceUser; // account of the geographic-names service
    THttpTimeouts Timeouts;

    // The values of the deployment settings.
    static TGeoServices FromDeploySettings();
};

// The services the lookups use; set at start-up (and by tests).
const TGeoServices &GeoServices();
void SetGeoServices(const TGeoServices &services);

// Whether a request to url may carry a key or account: only over HTTPS, or to
// this computer itself (a loopback address), where nothing travels in clear.
bool MaySendCredentials(const QUrl &url);
