#pragma once
// How a cloud drive's request goes on after a redirect. A request that
// carries the sign-in token never follows one by itself: Qt would pass the
// "Authorization" header on to wherever the answer points. A redirect to
// the same scheme, host and port keeps the token; a download may go on to
// another host without it (the providers hand out signed addresses for a
// file's bytes); any other redirect is refused. Only a GET is sent again:
// the body of any other request is not kept for a second try.
#include <QNetworkRequest>
#include <QString>
#include <QUrl>

class QNetworkReply;

struct TCloudRedirect
{
    enum TKind { None, Follow, Refused };
    TKind Kind = None;
    QNetworkRequest Next; // the request to send (Follow)
    QString Error;        // why it was refused (Refused)
};

// Same scheme, host and port; a missing port counts as the scheme's own.
bool SameOrigin(const QUrl &A, const QUrl &B);

// What the answer of the finished Reply leads to. Foreign: the request may
// go on to another host without the token.
TCloudRedirect NextRedirect(const QNetworkReply &Reply, bool Foreign);
