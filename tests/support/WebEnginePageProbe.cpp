// Opens one page as the program does, after the program's own engine
// set-up, and ends once it has loaded: what it prints is what a user's
// terminal shows when a page opens. Exit code 0 when the page loaded.
#include "shell/html/VojWebEngineSetup.h"
#include "shell/html/VojWebPage.h"

#include <QApplication>
#include <QTimer>
#include <QWebEngineView>

int main(int argc, char **argv)
{
    PrepareWebEngine();
    QApplication app(argc, argv);
    QWebEngineView view;
    view.setPage(new TVojWebPage(&view));
    view.resize(480, 320);
    bool loaded = false;
    QObject::connect(&view, &QWebEngineView::loadFinished, &app, [&](bool Ok) {
        loaded = Ok;
        // The page draws once more; whatever the engine says then shows too.
        QTimer::singleShot(1500, &app, &QApplication::quit);
    });
    QTimer::singleShot(60000, &app, &QApplication::quit);
    view.setHtml(QStringLiteral("<html><body><p>頁</p></body></html>"));
    view.show();
    app.exec();
    return loaded ? 0 : 1;
}
