#pragma once
// A blocking HTTP GET for the place and zone lookups: the caller's thread
// waits in a local event loop (a QCoreApplication must exist).
#include <QByteArray>
#include <QString>
#include <QUrl>

struct THttpTimeouts
{
    int connectMs = 8000;  // until the request has been sent
    int responseMs = 8000; // then, without any data arriving
};

struct THttpGetResult
{
    bool ok = false;  // a reply arrived (its status is not examined)
    QByteArray body;
    QString error;    // why there is no reply; empty when ok
};

THttpGetResult HttpGetSync(const QUrl &url, const THttpTimeouts &timeouts);

// The URL with the values of credential query keys (key, ak, username)
// replaced by "***": the only form in which a service URL may be logged.
QString RedactedUrl(const QUrl &url);
