#pragma once
// The page of the program's web view: a link to a local file opens only
// when the file is a page's kind and lies inside the program's own folders
// (its pages and pictures, the user's and the temporary folder), so a script's output cannot lead the
// view to other files of the machine. Pages on the web navigate freely.
// No request of a page reads a local file outside those folders; a
// local-only page (script output) also runs no JavaScript and loads
// nothing but allowed local files. A request interceptor blocks the rest.
#include <QWebEnginePage>

class TLocalFileInterceptor;

class TVojWebPage : public QWebEnginePage
{
    Q_OBJECT
public:
    explicit TVojWebPage(QObject *Parent = nullptr);

    // True when Url is not a local file, or a page, style sheet, script or
    // picture (a file, never a folder) inside the user's or the temporary
    // folder or the program's image, script or help folder (after resolving
    // "..", links and the like): never the records, settings or secrets,
    // whatever the folders' layout.
    static bool IsAllowedUrl(const QUrl &Url);
    // True for an allowed local file (IsAllowedUrl) and for "data:" URLs.
    static bool IsAllowedLocalUrl(const QUrl &Url);

    // JavaScript off and only local loads (On), or the ordinary page.
    void SetLocalOnly(bool On);
    bool LocalOnly() const;

protected:
    bool acceptNavigationRequest(const QUrl &Url, NavigationType Type, bool IsMainFrame) override;

private:
    TLocalFileInterceptor *FInterceptor;
};
