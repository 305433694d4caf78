#pragma once
// What the map place picker shows for each map kind, and where from. No
// map address or key is built into the program: they are deployment
// settings ("Deploy.ini", group "Map"):
//   [Map] Mode10Url=https://maps.example/place      map page; "?q=<lat>,<lng>" is added
//         Mode11Script=https://a.example/map.js     script map of kind 11 (also 12, 13)
//         Mode11Key=<key>                           sent with the script address over https only
//         Mode11Site=https://a.example/             base address of the page (the script's
//                                                   origin when not given)
//         Mode14Url=https://free.example            start page of the free browser
//
// The script maps (kinds 11, 12 and 13) are a page of the program's own that
// loads the deployment's map script. That script provides the map through
// one object, window.VojMap, with show(element, lng, lat, zoom),
// mark(lat, lng), type(kind: 0 normal, 1 satellite, 2 hybrid) and
// search(text); any of them may be missing. The program talks to the page
// only through the calls below, which carry numbers it formatted itself:
// no typed text ever becomes part of a script.
#include <QString>
#include <QUrl>

// Map kinds of the picker.
inline constexpr int MapModeWebPage = 10;
inline constexpr int MapModeScript1 = 11;
inline constexpr int MapModeMarker = 12;
inline constexpr int MapModeScript2 = 13;
inline constexpr int MapModeBrowser = 14;

// Where the script maps centre without a point of their own.
inline constexpr double MapDefaultLongitude = 116.404;
inline constexpr double MapDefaultLatitude = 39.915;

struct TMapSite
{
    QUrl PageUrl; // kinds 10 and 14: the page to open
    QUrl Script;  // kinds 11 to 13: the map script, with its key
    QUrl Base;    // kinds 11 to 13: the page's base address
    // Whether the kind has what it needs to show a map.
    bool Configured() const;
};

// The settings of kind Mode; an address that is not http or https counts
// as not set.
TMapSite MapSiteOf(int Mode);
// The line to add to "Deploy.ini" for kind Mode (for the no-site message).
QString MapSiteSetting(int Mode);

// Whether the free browser may open Url: http and https addresses only.
bool IsBrowsableUrl(const QUrl &Url);
// The address the free browser opens first: Edit, unless it is empty or
// lies under the free map site's "/m" path, which go back to Site.
QString FreeBrowserStart(const QString &Edit, const QString &Site);
// Whether the picker's pages may navigate to Url: http and https in the
// main frame (and the program's own page while it loads it); frames inside
// a page may also hold about:, data: and blob: documents.
bool MapNavigationAllowed(const QUrl &Url, bool IsMainFrame, bool BuiltInPending);

// Kind 10's map page centred on the point: "?q=%0.6f,%0.6f".
QUrl MapPointUrl(const QUrl &PageUrl, double Latitude, double Longitude);

// The program's page of a script map kind.
QString MapPageHtml(int Mode, const TMapSite &Site);
// The zoom a script map kind starts at.
int MapStartZoom(int Mode);
// The page calls: the map centred on a point, the marker, the map type.
// A coordinate that is not a finite number gives the default point.
QString MapShowCall(int Mode, double Longitude, double Latitude);
QString MapMarkerCall(double Latitude, double Longitude);
QString MapTypeCall(int Type);
