#include "core/cloud/VojCloudRedirect.h"

#include <QNetworkReply>

namespace {

int PortOf(const QUrl &Url)
{
    return Url.port(Url.scheme() == QLatin1String("https") ? 443 : 80);
}

bool IsRedirectStatus(int Status)
{
    return Status == 301 || Status == 302 || Status == 303 || Status == 307 || Status == 308;
}

// A step that is no less safe: https stays https, and nothing leaves HTTP.
bool SafeStep(const QUrl &From, const QUrl &To)
{
    if (To.scheme() == QLatin1String("https"))
        return !To.host().isEmpty();
    return To.scheme() == QLatin1String("http") && From.scheme() == QLatin1String("http") && !To.host().isEmpty();
}

TCloudRedirect Refuse(const QString &Why)
{
    TCloudRedirect redirect;
    redirect.Kind = TCloudRedirect::Refused;
    redirect.Error = Why;
    return redirect;
}

// Request's headers but its "Authorization", sent to Url.
QNetworkRequest WithoutToken(const QNetworkRequest &Request, const QUrl &Url)
{
    QNetworkRequest next(Url);
    for (const QByteArray &name : Request.rawHeaderList())
        if (name.compare("Authorization", Qt::CaseInsensitive) != 0)
            next.setRawHeader(name, Request.rawHeader(name));
    next.setTransferTimeout(Request.transferTimeout());
    next.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return next;
}

} // namespace

bool SameOrigin(const QUrl &A, const QUrl &B)
{
    return A.scheme().compare(B.scheme(), Qt::CaseInsensitive) == 0 &&
           A.host().compare(B.host(), Qt::CaseInsensitive) == 0 && PortOf(A) == PortOf(B);
}

TCloudRedirect NextRedirect(const QNetworkReply &Reply, bool Foreign)
{
    const int status = Reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray location = Reply.rawHeader("Location");
    // A 308 without an address is a resumable upload's "go on", no redirect.
    if (!IsRedirectStatus(status) || location.isEmpty())
        return {};
    const QUrl from = Reply.url();
    const QUrl to = from.resolved(QUrl::fromEncoded(location));
    if (Reply.operation() != QNetworkAccessManager::GetOperation)
        return Refuse(QStringLiteral("a redirect of a request that is not a GET was not followed"));
    if (!to.isValid() || !SafeStep(from, to))
        return Refuse(QStringLiteral("a redirect to an unsafe address was not followed: ") + to.toDisplayString());
    TCloudRedirect redirect;
    redirect.Kind = TCloudRedirect::Follow;
    if (SameOrigin(from, to)) {
        redirect.Next = Reply.request();
        redirect.Next.setUrl(to);
    } else if (Foreign) {
        redirect.Next = WithoutToken(Reply.request(), to);
    } else {
        return Refuse(QStringLiteral("a redirect to another host was not followed: ") + to.host());
    }
    return redirect;
}
