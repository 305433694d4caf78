#include "foundation/platform/VojConnectivity.h"

#include <QMutex>

#include <atomic>

namespace {

std::atomic<bool> internetAvailable{false};
QString siteHost;
QMutex siteHostLock; // guards siteHost

} // namespace

bool InternetAvailable()
{
    return internetAvailable.load(std::memory_order_acquire);
}
void SetInternetAvailable(bool Value)
{
    internetAvailable.store(Value, std::memory_order_release);
}

// The host is chosen on a worker while screens read it: a copy under the lock.
QString SiteHost()
{
    QMutexLocker lock(&siteHostLock);
    return siteHost;
}

void SetSiteHost(const QString &Value)
{
    QMutexLocker lock(&siteHostLock);
    siteHost = Value;
}
