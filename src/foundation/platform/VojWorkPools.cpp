#include "foundation/platform/VojWorkPools.h"

#include <QThreadPool>

namespace {

template <int Threads>
struct TFixedPool : QThreadPool
{
    TFixedPool() { setMaxThreadCount(Threads); }
};

// Each search is one task; a second screen may search beside the first.
using TNetworkPool = TFixedPool<4>;
using TSearchPool = TFixedPool<2>;
Q_GLOBAL_STATIC(TNetworkPool, NetworkThreadPool)
Q_GLOBAL_STATIC(TSearchPool, SearchThreadPool)

} // namespace

QThreadPool *NetworkPool()
{
    return NetworkThreadPool();
}

QThreadPool *SearchPool()
{
    return SearchThreadPool();
}
