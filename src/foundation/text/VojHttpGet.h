#pragma once
// One blocking HTTP GET: the caller's thread waits in a local event loop (a
// QCoreApplication must exist), so it may run on any thread that has one.
// TLS certificates are always verified and a redirect may not go from https
// to http. Whether a status counts as success is the caller's rule.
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
    bool ok = false; // a whole reply arrived (whatever its status)
    int status = 0;  // the HTTP status of that reply
    QByteArray body;
    QString error; // why there is no reply ("connection time-out", "response
                   // time-out", the network's text); empty when ok
};

THttpGetResult HttpGetSync(const QUrl &url, const THttpTimeouts &timeouts);
