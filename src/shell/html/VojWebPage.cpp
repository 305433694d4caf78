#include "shell/html/VojWebPage.h"

#include "foundation/lang/VojConsts.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QWebEngineSettings>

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

bool TVojWebPage::acceptNavigationRequest(const QUrl &Url, NavigationType, bool)
{
    return IsAllowedUrl(Url);
}
