/*
 * Fetches web content synchronously and hands it on as bytes, a file, XML or text lines. These
 * forms share one download step, which tries the address and then, for mirrored pages, the same
 * path on the mirror host. Reachability checks skip that step and ask a host directly, since any
 * HTTP answer is enough for them. The site host is chosen from the configured list under a lock
 * and kept process-wide. Address and file name rules stand apart, and only the download into a
 * folder applies the name rule itself.
 */
#include "foundation/text/VojDownload.h"

#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojFuncScript.h"
#include "foundation/text/VojHttpGet.h"
#include "foundation/xml/VojXML.h"
#include "foundation/platform/VojSaveFile.h"
#include "foundation/platform/VojConnectivity.h"
#include "foundation/platform/VojDeploySettings.h"
#include "foundation/platform/VojFolders.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QMutex>
#include <QStringDecoder>
#include <QUrl>

#include <atomic>
#include <memory>

namespace {

// Atomic because downloads on other threads read these while they may be set. The two are stored
// one after the other, so a reader can briefly see one new and one old value.
std::atomic<int> MirroredTimeout{TDownloadTimeouts().MirroredMs};
std::atomic<int> OtherTimeout{TDownloadTimeouts().OtherMs};
// Held for the whole choice of the site host, network waits included.
QMutex SiteHostLock;

struct TReply
{
    bool Answered = false; // an HTTP response arrived
    int Status = 0;
    QByteArray Body;
    bool Good() const { return Answered && Status >= 200 && Status <= 299; }
};

// One GET with its own client, waiting at most TimeoutMs for each step.
// Only http and https are fetched: other schemes (file:, qrc:) never are.
TReply HttpGet(const QString &Url, int TimeoutMs)
{
    TReply result;
    const QUrl url(Url, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        return result;
    const THttpGetResult reply = HttpGetSync(url, {TimeoutMs, TimeoutMs});
    // Answered and Good differ on purpose: a 404 is an answer, which proves the host reachable,
    // but its body is dropped and the download fails.
    result.Answered = reply.ok && reply.status != 0;
    result.Status = reply.status;
    if (result.Good())
        result.Body = reply.body;
    return result;
}

} // namespace

TDownloadTimeouts DownloadTimeouts()
{
    return {MirroredTimeout.load(), OtherTimeout.load()};
}

void SetDownloadTimeouts(const TDownloadTimeouts &Timeouts)
{
    MirroredTimeout = Timeouts.MirroredMs;
    OtherTimeout = Timeouts.OtherMs;
}

QStringList SiteHostList()
{
    return DeploySettingList(QStringLiteral("Site/Hosts"));
}

QStringList MirroredPages()
{
    return DeploySettingList(QStringLiteral("Site/MirroredPages"));
}

QString MirrorHost()
{
    return DeploySetting(QStringLiteral("Site/MirrorHost")).trimmed();
}

QString OnlineProbeUrl()
{
    return DeploySetting(QStringLiteral("Probe/Url")).trimmed();
}

QString OnlineProbeTitle()
{
    return DeploySetting(QStringLiteral("Probe/Title"));
}

QString GetMirrorUrl(const QString &Url)
{
    const QString mirror = MirrorHost();
    if (mirror.isEmpty())
        return {};
    for (const QString &page : MirroredPages()) {
        // The page may stand anywhere in Url, and the first match in list order decides.
        if (!Url.contains(page))
            continue;
        const QString host = page.section(u'/', 0, 0);
        if (host.isEmpty())
            return {};
        QString url = Url;
        return url.replace(host, mirror);
    }
    return {};
}

bool DownloadToStream(const QString &Url, QByteArray &Stream)
{
    Stream.clear();
    const QString mirror = GetMirrorUrl(Url);
    // The mirror attempt uses the same time-out again, so a mirrored page can take two rounds of
    // waiting before it fails.
    const int timeout = mirror.isEmpty() ? OtherTimeout.load() : MirroredTimeout.load();
    TReply reply = HttpGet(Url, timeout);
    if (!reply.Good() && !mirror.isEmpty())
        reply = HttpGet(mirror, timeout);
    if (!reply.Good())
        return false;
    Stream = std::move(reply.Body);
    return true;
}

bool DownloadFile(const QString &Url, const QString &FileName)
{
    QByteArray body;
    if (!DownloadToStream(Url, body))
        return false;
    return SaveWholeFile(FileName, body);
}

QString ConfinedFilePath(const QString &Folder, const QString &Name)
{
    // The backslash is refused on every platform, although only Windows treats it as a separator.
    // An embedded null is refused because system calls would end the name there.
    if (Folder.isEmpty() || Name.isEmpty() || Name == u"." || Name == u".." || Name.contains(u'/') ||
        Name.contains(u'\\') || Name.contains(QChar(0)))
        return {};
    return QDir(Folder).filePath(Name);
}

bool DownloadFileTo(const QString &Url, const QString &Folder, const QString &Name)
{
    const QString path = ConfinedFilePath(Folder, Name);
    return !path.isEmpty() && DownloadFile(Url, path);
}

bool DownloadXML(const QString &Url, TVojXMLDocument &Doc)
{
    QByteArray body;
    if (!DownloadToStream(Url, body))
        return false;
    // An empty body still counts as success, so a true result does not prove that Doc was loaded.
    if (!body.isEmpty()) {
        QBuffer stream(&body);
        stream.open(QIODevice::ReadOnly);
        Doc.LoadFromStream(stream);
    }
    return true;
}

bool DownloadStrings(const QString &Url, QStringList &List, QStringConverter::Encoding Encoding)
{
    QByteArray body;
    if (!DownloadToStream(Url, body))
        return false;
    QStringDecoder decoder(Encoding); // skips a leading byte-order mark
    List = SplitTextLines(decoder.decode(body));
    return true;
}

bool IsInternetOnline()
{
    const QString url = OnlineProbeUrl();
    const QString title = OnlineProbeTitle();
    QStringList page;
    if (url.isEmpty() || title.isEmpty() || !DownloadStrings(url, page))
        return false;
    // indexOf gives -1 for a missing title and 0 for one at the very start; both count as offline.
    return page.join(u'\n').indexOf(title) > 0;
}

bool IsHostReachable(const QString &Host)
{
    if (Host.isEmpty())
        return false;
    // A bound on the wait: a host that accepts and never answers must not
    // hold the caller for ever.
    return HttpGet(QStringLiteral("https://") + Host, OtherTimeout.load()).Answered;
}

QString FindReachableHost()
{
    // Hosts are tried one after another, so each silent one ahead of the first that answers adds
    // its full time-out.
    for (const QString &host : SiteHostList()) {
        if (IsHostReachable(host))
            return host;
    }
    return {};
}

bool SiteConfigured()
{
    return !SiteHost().isEmpty() || !SiteHostList().isEmpty();
}

QString SiteHostsSetting()
{
    return QStringLiteral("[Site] Hosts=") + Translate(QStringLiteral("SiteHostsHint"));
}

QString NoSiteMessage(const QString &Setting)
{
    // The user is told what is missing and what to do; the line that sets
    // it up is for whoever installed the program, on its log.
    qInfo().noquote() << "Not set up in" << UserFolder() + QLatin1String(DeployFileName)
                      << "nor the data folder:" << Setting;
    return Translate(QStringLiteral("NoSite"));
}

bool InitSiteHost()
{
    // A second thread waits here while the first one probes, then finds the host set and returns
    // without probing again.
    QMutexLocker lock(&SiteHostLock);
    if (!SiteHost().isEmpty())
        return true;
    const QString reachable = FindReachableHost();
    if (!reachable.isEmpty()) {
        SetSiteHost(reachable);
        return true;
    }
    // With an empty list this stores an empty host, so the next call searches again. With a
    // configured list the first host is kept, and later calls return true without a new probe.
    SetSiteHost(SiteHostList().value(0));
    return false;
}

bool IsAllowedPackageUrl(const QString &Url)
{
    return IsSecureServiceUrl(QUrl(Url));
}

bool IsSecureServiceUrl(const QUrl &Url)
{
    // QUrl lower-cases the scheme while parsing, so "HTTPS" passes too.
    if (Url.scheme() == QLatin1String("https"))
        return !Url.host().isEmpty();
    const QString host = Url.host();
    // The host must match in full, so "localhost.example" is refused. QUrl gives an IPv6 host
    // without its brackets, hence the bare "::1".
    return Url.scheme() == QLatin1String("http") &&
           (host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost") || host == QLatin1String("::1"));
}
