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

class TLocalOnlyInterceptor : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo &Info) override
    {
        if (!TVojWebPage::IsAllowedLocalUrl(Info.requestUrl()))
            Info.block(true);
    }
};

} // namespace

TVojWebPage::TVojWebPage(QObject *Parent)
    : QWebEnginePage(Parent)
{
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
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
    if (On == LocalOnly())
        return;
    if (On) {
        FInterceptor = new TLocalOnlyInterceptor(this);
        setUrlRequestInterceptor(FInterceptor);
    } else {
        setUrlRequestInterceptor(nullptr);
        delete FInterceptor;
        FInterceptor = nullptr;
    }
}

bool TVojWebPage::acceptNavigationRequest(const QUrl &Url, NavigationType, bool)
{
    return LocalOnly() ? IsAllowedLocalUrl(Url) : IsAllowedUrl(Url);
}
