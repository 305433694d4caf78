#include "shell/html/VojWebPage.h"

#include "foundation/platform/VojFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

namespace {

QString Canonical(const QString &Path)
{
    const QFileInfo Info(Path);
    const QString C = Info.canonicalFilePath();
    return C.isEmpty() ? QDir::cleanPath(Info.absoluteFilePath()) : C;
}

bool IsInside(const QString &Path, const QString &Folder)
{
    if (Folder.isEmpty())
        return false;
    const QString Root = Canonical(Folder);
    return Path == Root || Path.startsWith(Root + QLatin1Char('/'));
}

} // namespace

// Every request of the page passes here: a local file outside the
// program's folders is never read, and a local-only page loads nothing
// but allowed local files.
class TLocalFileInterceptor : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo &Info) override
    {
        const QUrl &url = Info.requestUrl();
        if (!(LocalOnly ? TVojWebPage::IsAllowedLocalUrl(url) : TVojWebPage::IsAllowedUrl(url)))
            Info.block(true);
    }
    bool LocalOnly = false;
};

TVojWebPage::TVojWebPage(QObject *Parent)
    : QWebEnginePage(Parent), FInterceptor(new TLocalFileInterceptor(this))
{
    // The program's pages take their style sheet and pictures from its
    // image folder; the interceptor keeps every other local file out.
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    setUrlRequestInterceptor(FInterceptor);
}

bool TVojWebPage::LocalOnly() const
{
    return FInterceptor->LocalOnly;
}

bool TVojWebPage::IsAllowedUrl(const QUrl &Url)
{
    if (!Url.isLocalFile())
        return Url.scheme() != QLatin1String("file");
    const QString Path = Canonical(Url.toLocalFile());
    for (const QString &Folder : {AppFolder(), UserFolder(), TempFolder()})
        if (IsInside(Path, Folder))
            return true;
    return false;
}

bool TVojWebPage::IsAllowedLocalUrl(const QUrl &Url)
{
    if (Url.scheme() == QLatin1String("data"))
        return true;
    return Url.isLocalFile() && IsAllowedUrl(Url);
}

void TVojWebPage::SetLocalOnly(bool On)
{
    settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, !On);
    FInterceptor->LocalOnly = On;
}

bool TVojWebPage::acceptNavigationRequest(const QUrl &Url, NavigationType, bool)
{
    return LocalOnly() ? IsAllowedLocalUrl(Url) : IsAllowedUrl(Url);
}
