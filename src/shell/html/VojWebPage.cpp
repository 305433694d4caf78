#include "shell/html/VojWebPage.h"

#include "foundation/platform/VojFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

#include <algorithm>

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

// What a page may take: pages, style sheets, scripts and pictures, never
// the records, settings or sign-ins that lie beside them.
bool IsPageResource(const QString &Path)
{
    static const QStringList kinds = {"htm", "html", "css", "js", "png", "jpg", "jpeg", "gif", "bmp", "svg", "webp"};
    return kinds.contains(QFileInfo(Path).suffix().toLower());
}

// The folders that hold the program's and the user's pages. A portable run
// keeps the user's, the configuration and the standard folders below the
// program folder, so the program folder as a whole is none of them.
QStringList PageFolders()
{
    return {UserFolder(), TempFolder(), ImageFolder(), ProgFolder(), AppFolder() + QStringLiteral("help/")};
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

TVojWebPage::TVojWebPage(QObject *Parent) : QWebEnginePage(Parent), FInterceptor(new TLocalFileInterceptor(this))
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
    // A folder is never a page, whatever its name; the sign-in secrets are
    // never read, wherever the layout puts their folder.
    if (QFileInfo(Path).isDir() || IsInside(Path, ConfigFolder()) || !IsPageResource(Path))
        return false;
    const QStringList folders = PageFolders();
    return std::any_of(folders.begin(), folders.end(), [&](const QString &F) { return IsInside(Path, F); });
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
