/*
 * Turns Qt's asynchronous request into a blocking call: the request starts, a local event loop
 * spins, and one single-shot timer serves first as the connection limit and then as the idle limit
 * of the response. The reply's finished signal ends the loop, whether the transfer ended or the
 * timer aborted it. The outcome is sorted only after that.
 */
#include "foundation/text/VojHttpGet.h"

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
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = manager.get(request);

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false, sent = false;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        // abort() makes the reply emit finished, which quits the loop; timedOut tells this case
        // apart from a network error afterwards.
        reply->abort();
    });
    // The connection time-out runs until the request is out; from then on the
    // response time-out restarts whenever data arrives.
    const auto waitResponse = [&] {
        sent = true;
        timer.start(timeouts.responseMs);
    };
    QObject::connect(reply, &QNetworkReply::requestSent, &timer, waitResponse);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &timer, waitResponse);
    QObject::connect(reply, &QNetworkReply::readyRead, &timer, waitResponse);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(timeouts.connectMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();

    if (timedOut)
        result.error = sent ? QStringLiteral("response time-out") : QStringLiteral("connection time-out");
    else if (reply->error() != QNetworkReply::NoError && reply->error() < QNetworkReply::ContentAccessDenied)
        result.error = reply->errorString(); // no connection, refused, TLS: no reply at all
    else {
        // HTTP errors land here too: a 404 gives ok with status 404 and its body.
        result.ok = true;
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.body = reply->readAll();
    }
    delete reply;
    return result;
}
