/*
 * Turns Qt's asynchronous GET into a blocking call: a local event loop runs until the reply
 * finishes, while one timer limits first the sending, then each silent stretch. On expiry the
 * timer aborts the reply, which ends the loop through the same finished signal. A separate
 * function masks credentials in URLs.
 */
#include "calendar/zone/VojHttpGet.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

THttpGetResult HttpGetSync(const QUrl &url, const THttpTimeouts &timeouts)
{
    THttpGetResult result;
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    QNetworkReply *reply = manager.get(request);

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    // The connection time-out runs until the request is out; from then on the
    // response time-out restarts whenever data arrives.
    QObject::connect(reply, &QNetworkReply::requestSent, &timer, [&] { timer.start(timeouts.responseMs); });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &timer, [&] { timer.start(timeouts.responseMs); });
    QObject::connect(reply, &QNetworkReply::readyRead, &timer, [&] { timer.start(timeouts.responseMs); });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(timeouts.connectMs);
    // A reply that has already finished would not signal again, so the loop is skipped for it.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();

    // Tested first because abort() leaves an error on the reply too, which would otherwise hide
    // the time-out.
    if (timedOut)
        result.error = QStringLiteral("time-out");
    else if (reply->error() != QNetworkReply::NoError && reply->error() < QNetworkReply::ContentAccessDenied)
        result.error = reply->errorString(); // no connection, refused, TLS: no reply at all
    else {
        // A 404 gives ContentNotFoundError, which lies above ContentAccessDenied, so it ends here
        // with the server's body.
        result.ok = true;
        result.body = reply->readAll();
    }
    delete reply;
    return result;
}

QString RedactedUrl(const QUrl &url)
{
    QStringList parts = url.query(QUrl::FullyEncoded).split(QLatin1Char('&'), Qt::SkipEmptyParts);
    for (QString &part : parts) {
        // For example, key=abc&q=x becomes key=***&q=x, with the order kept.
        const QString name = part.section(QLatin1Char('='), 0, 0);
        if (name == QLatin1String("key") || name == QLatin1String("ak") || name == QLatin1String("username"))
            part = name + QStringLiteral("=***");
    }
    QUrl copy(url);
    copy.setUserInfo(QString());
    if (!parts.isEmpty())
        copy.setQuery(parts.join(QLatin1Char('&')), QUrl::StrictMode);
    return copy.toString(QUrl::FullyEncoded);
}
