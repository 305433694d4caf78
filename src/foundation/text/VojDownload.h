#pragma once
// Synchronous HTTP downloads into memory, files and string lists, with a
// short time-out and a retry on the mirror host for the system's own service
// pages, the connectivity probe and the choice of the reachable web host.
//
// Hosts, mirrored pages, the mirror host and the probe page are deployment
// settings ("Deploy.ini", see DeploySetting in VojDeploySettings.h):
//   [Site]  Hosts=a.example,b.example,c.example   tried in order; first is the fallback
//           MirroredPages=a.example/svc/,a.example/ver.txt   host and path, no scheme
//           MirrorHost=m.example
//   [Probe] Url=https://www.example.com/
//           Title=<title>Example Domain</title>
//
// Each call makes its own HTTP client on the calling thread, so downloads
// may run on any thread. TLS certificates are always verified, and a
// redirect may not go from https to http. A status outside 200..299 is a
// failure: an error page is never content.
#include "foundation/platform/VojWorkPools.h"

#include <QByteArray>
#include <QString>
#include <QStringConverter>
#include <QStringList>
#include <QUrl>

class TVojXMLDocument;

// Time-outs in milliseconds, for connecting and for each wait for data.
struct TDownloadTimeouts
{
    int MirroredMs = 6000; // pages that have a mirror
    int OtherMs = 120000;  // every other download and the host probe
};
TDownloadTimeouts DownloadTimeouts();
void SetDownloadTimeouts(const TDownloadTimeouts &Timeouts);

// The deployment settings named above.
QStringList SiteHostList();
QStringList MirroredPages();
QString MirrorHost();
QString OnlineProbeUrl();
QString OnlineProbeTitle();

// When Url contains one of MirroredPages, Url with every occurrence of that
// page's host replaced by MirrorHost; otherwise empty.
QString GetMirrorUrl(const QString &Url);

// GET Url into Stream (emptied first). A page with a mirror waits the short
// time-out and on failure is fetched once from the mirror; any other waits
// the long one and is not repeated. False when no good answer came; Stream
// then holds nothing.
bool DownloadToStream(const QString &Url, QByteArray &Stream);

// Downloads Url and writes it to FileName whole (created or replaced). On a
// failed download or write the file is left as it was.
bool DownloadFile(const QString &Url, const QString &FileName);

// FileName inside Folder when Name is a plain file name (no path separator,
// not "." or ".."); empty otherwise. Names from outside input (a downloaded
// list, a script) go through this before they reach the file system.
QString ConfinedFilePath(const QString &Folder, const QString &Name);

// Whether Url may carry a downloaded list or package: https, or http to
// this machine.
bool IsAllowedPackageUrl(const QString &Url);
// The same rule for the address of a service that gets the user's tokens
// or archives (a configured drive or cloud): https, or http to this
// machine; never "file:" or plain http elsewhere.
bool IsSecureServiceUrl(const QUrl &Url);

// DownloadFile to ConfinedFilePath(Folder, Name); false for a name that
// would leave the folder.
bool DownloadFileTo(const QString &Url, const QString &Folder, const QString &Name);

// Downloads Url; a non-empty body is loaded into Doc (an empty one leaves
// Doc as it was). The XML reader's error on a malformed document passes to
// the caller.
bool DownloadXML(const QString &Url, TVojXMLDocument &Doc);

// Downloads Url; an empty body clears List, otherwise List becomes its lines
// decoded with Encoding (a byte-order mark is skipped).
bool DownloadStrings(const QString &Url, QStringList &List,
                     QStringConverter::Encoding Encoding = QStringConverter::Utf8);

// Whether the probe page downloads and holds its expected title after its
// first character.
bool IsInternetOnline();

// Whether a GET of "https://" + Host completes, whatever its status.
bool IsHostReachable(const QString &Host);

// The first of SiteHostList that is reachable; empty when none answers.
QString FindReachableHost();

// Whether a site host is chosen or configured ("Hosts" of "[Site]"); a
// fresh install has none.
bool SiteConfigured();
// The message for a feature whose site is not set up, in the user's words:
// what is missing and whom to ask. Setting, the line that would set it up
// (e.g. "[Site] Hosts=..."), goes to the log, never to the user.
QString NoSiteMessage(const QString &Setting);
// The line that configures the site hosts, for NoSiteMessage.
QString SiteHostsSetting();

// Sets SiteHost once: to the reachable host, or to the first of SiteHostList
// with the result false. Later calls return true at once. Safe against a
// concurrent call on another thread.
bool InitSiteHost();
