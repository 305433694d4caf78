/*
 * Prepares what a map page needs in each map mode: its addresses, its HTML and the script calls
 * sent to it. MapSiteOf reads the deploy settings into a TMapSite, MapPageHtml builds a page
 * around that site's script, and the MapShowCall, MapMarkerCall and MapTypeCall texts call
 * functions which that page defines, so names and argument order must match on both sides.
 * IsBrowsableUrl is the common test for configured addresses and for navigation.
 */
#include "screens/house/VojMapPages.h"

#include "calendar/zone/VojGeoServices.h"
#include "foundation/platform/VojDeploySettings.h"

#include <QUrlQuery>

#include <cmath>

namespace {

QString MapSettingKey(int Mode, const char *Name)
{
    return QStringLiteral("Map/Mode%1%2").arg(Mode).arg(QLatin1String(Name));
}

QUrl MapWebSetting(int Mode, const char *Name)
{
    const QUrl url(DeploySetting(MapSettingKey(Mode, Name)).trimmed());
    // An unset or unsuitable address becomes an invalid QUrl, which is how the callers recognise a
    // missing setting.
    return IsBrowsableUrl(url) ? url : QUrl();
}

bool IsScriptMapMode(int Mode)
{
    return Mode == MapModeScript1 || Mode == MapModeMarker || Mode == MapModeScript2;
}

// The search line of each script map page: its label and first text
// (the marker map has the program's own address field instead).
struct TMapPageLook
{
    // A null Label leaves out the whole search line; an empty Place still gives a box, only
    // without text.
    const char *Label;
    const char *Place;
    const char *MapStyle;
};

TMapPageLook MapPageLookOf(int Mode)
{
    switch (Mode) {
    case MapModeScript1: return {"搜尋:", "北京", "width:100%;height:95%"};
    case MapModeScript2: return {"搜索:", "", "position:absolute;inset:0"};
    default: return {nullptr, nullptr, "position:absolute;inset:0"};
    }
}

double MapFiniteOr(double Value, double Default)
{
    // Keeps "nan" and "inf" out of the addresses and script calls. Each coordinate is replaced on
    // its own, so a bad latitude is paired with the longitude as given.
    return std::isfinite(Value) ? Value : Default;
}

} // namespace

bool TMapSite::Configured() const
{
    return PageUrl.isValid() || Script.isValid();
}

TMapSite MapSiteOf(int Mode)
{
    TMapSite site;
    if (Mode == MapModeWebPage || Mode == MapModeBrowser) {
        site.PageUrl = MapWebSetting(Mode, "Url");
        return site;
    }
    if (!IsScriptMapMode(Mode))
        return site;
    site.Script = MapWebSetting(Mode, "Script");
    // Without a script address neither the key nor the base is read, and Configured() is false.
    if (!site.Script.isValid())
        return site;
    // The key travels only where nothing goes in the clear.
    const QString key = DeploySetting(MapSettingKey(Mode, "Key")).trimmed();
    if (!key.isEmpty() && MaySendCredentials(site.Script)) {
        QUrlQuery query(site.Script);
        query.addQueryItem(QStringLiteral("key"), key);
        site.Script.setQuery(query);
    }
    site.Base = MapWebSetting(Mode, "Site");
    // Falls back to the script's scheme and host. The script may already carry the key in its
    // query, so removing the query also keeps the key out of the base.
    if (!site.Base.isValid())
        site.Base = site.Script.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    return site;
}

QString MapSiteSetting(int Mode)
{
    const char *name = IsScriptMapMode(Mode) ? "Script" : "Url";
    // Spells out for the reader the setting that MapSettingKey builds with a slash; the two forms
    // have to change together.
    return QStringLiteral("[Map] Mode%1%2=<address>").arg(Mode).arg(QLatin1String(name));
}

bool IsBrowsableUrl(const QUrl &Url)
{
    const QString scheme = Url.scheme().toLower();
    return Url.isValid() && !Url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QString FreeBrowserStart(const QString &Edit, const QString &Site)
{
    const QString text = Edit.trimmed();
    // With an empty Site the pattern would shrink to "/m" and match many ordinary addresses, hence
    // the test before it.
    if (text.isEmpty() || (!Site.isEmpty() && text.contains(Site + QStringLiteral("/m"))))
        return Site;
    return text;
}

bool MapNavigationAllowed(const QUrl &Url, bool IsMainFrame, bool BuiltInPending)
{
    if (IsBrowsableUrl(Url))
        return true;
    const QString scheme = Url.scheme().toLower();
    // The main frame takes a data address only while BuiltInPending is set; inner frames may use
    // about, data and blob at any time. Other schemes, such as file, are refused in both.
    if (IsMainFrame)
        return BuiltInPending && scheme == QLatin1String("data");
    return scheme == QLatin1String("about") || scheme == QLatin1String("data") || scheme == QLatin1String("blob");
}

QUrl MapPointUrl(const QUrl &PageUrl, double Latitude, double Longitude)
{
    QUrl url = PageUrl;
    QUrlQuery query(url);
    // Drops a q the configured address already has, so only one point is sent; other parameters
    // stay. The point reads latitude first, as in "39.900000,116.400000".
    query.removeAllQueryItems(QStringLiteral("q"));
    query.addQueryItem(QStringLiteral("q"), QString::asprintf("%0.6f,%0.6f", MapFiniteOr(Latitude, MapDefaultLatitude),
                                                              MapFiniteOr(Longitude, MapDefaultLongitude)));
    url.setQuery(query);
    return url;
}

int MapStartZoom(int Mode)
{
    return Mode == MapModeScript2 ? 11 : 16;
}

QString MapPageHtml(int Mode, const TMapSite &Site)
{
    const TMapPageLook look = MapPageLookOf(Mode);
    QString search;
    if (look.Label)
        search = QStringLiteral("<div id=\"search\"><label for=\"place\">%1</label><input id=\"place\" value=\"%2\">"
                                "</div><div id=\"result\" hidden></div>")
                     .arg(QString::fromUtf8(look.Label), QString::fromUtf8(look.Place));
    // All three texts go in with a single arg call, which does not scan inserted text again;
    // chained calls could take a percent code in the script address for a placeholder. The script
    // is expected to define VojMap, and each of its functions is tested before use, so a missing
    // one is passed over.
    return QStringLiteral(
               "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
               "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">"
               "<style>html,body{margin:0;height:100%;overflow:hidden;position:relative}"
               "#search{position:absolute;left:8px;top:8px;z-index:9;background:#fff;padding:4px}"
               "#map{%1}</style>"
               "<script src=\"%2\"></script></head><body>%3<div id=\"map\"></div><script>"
               "function VojMapHas(n){return window.VojMap&&typeof VojMap[n]==='function';}"
               "function VojMapShow(lng,lat,zoom){if(VojMapHas('show'))VojMap.show(document.getElementById('map'),lng,lat,zoom);}"
               "function VojMapMarker(lat,lng){if(VojMapHas('mark'))VojMap.mark(lat,lng);}"
               "function VojMapType(t){if(VojMapHas('type'))VojMap.type(t);}"
               "var box=document.getElementById('place');"
               "if(box)box.addEventListener('change',function(){if(VojMapHas('search'))VojMap.search(box.value);});"
               "</script></body></html>")
        .arg(QString::fromLatin1(look.MapStyle), Site.Script.toString(QUrl::FullyEncoded).toHtmlEscaped(), search);
}

QString MapShowCall(int Mode, double Longitude, double Latitude)
{
    // Longitude comes first here, but latitude first in MapMarkerCall, each matching its function
    // in the page.
    return QString::asprintf("VojMapShow(%0.3f,%0.3f,%d)", MapFiniteOr(Longitude, MapDefaultLongitude),
                             MapFiniteOr(Latitude, MapDefaultLatitude), MapStartZoom(Mode));
}

QString MapMarkerCall(double Latitude, double Longitude)
{
    return QString::asprintf("VojMapMarker(%0.6f,%0.6f)", MapFiniteOr(Latitude, MapDefaultLatitude),
                             MapFiniteOr(Longitude, MapDefaultLongitude));
}

QString MapTypeCall(int Type)
{
    // Types outside 0..2 are held to the nearest end: 5 becomes 2 and -1 becomes 0.
    return QString::asprintf("VojMapType(%d)", qBound(0, Type, 2));
}
