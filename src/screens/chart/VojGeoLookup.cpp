/*
 * Runs a place lookup on a pool thread and lets the answer and a timer compete to finish it.
 * Finish accepts whichever comes first; the run number and FRunning turn away the other, so state
 * is touched only on the object's own thread.
 */
#include "screens/chart/VojGeoLookup.h"

#include "calendar/zone/VojTimeZone.h"
#include "foundation/platform/VojConnectivity.h"
#include "foundation/text/VojDownload.h"

#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

TGeoLookup::TGeoLookup(QObject *Parent) : QObject(Parent), FTimer(new QTimer(this))
{
    FTimer->setSingleShot(true);
    connect(FTimer, &QTimer::timeout, this, [this] {
        TGeoLookupResult result;
        result.TimedOut = true;
        Finish(FRun, result);
    });
}

TGeoLookup::~TGeoLookup() = default;

void TGeoLookup::Start(const TVojTimeZone &Source, const QString &Toponym, TMapType MapType,
                       std::function<void(const TGeoLookupResult &)> Done)
{
    Abandon();
    FDone = std::move(Done);
    FRunning = true;
    // From 0, the first Start abandons to 1 and runs as 2; a second runs as 4, so a late answer
    // carrying 2 no longer matches.
    const quint64 run = ++FRun;
    auto zone = std::make_shared<TVojTimeZone>();
    zone->Assign(Source);
    FTimer->start(TimeoutMs);
    // The watcher belongs to this object: when the object goes first, the
    // answer of the lookup thread reaches nobody.
    auto *watcher = new QFutureWatcher<TGeoLookupResult>(this);
    connect(watcher, &QFutureWatcher<TGeoLookupResult>::finished, this, [this, watcher, run] {
        Finish(run, watcher->result());
        watcher->deleteLater();
    });
    // The task captures values and a shared zone but not this, so it can outlive the object.
    watcher->setFuture(QtConcurrent::run(NetworkPool(), [zone, Toponym, MapType] {
        TGeoLookupResult result;
        result.Zone = zone;
        result.SiteReachable = InitSiteHost();
        if (result.SiteReachable) {
            result.PlaceFound = zone->WebToponymToLL(Toponym, MapType);
            result.ZoneAsked = InternetAvailable();
            if (result.ZoneAsked)
                result.ZoneFound = zone->LLToTimeZone();
        }
        return result;
    }));
}

void TGeoLookup::Abandon()
{
    ++FRun;
    FRunning = false;
    FTimer->stop();
    FDone = nullptr;
}

void TGeoLookup::Finish(quint64 Run, const TGeoLookupResult &Result)
{
    if (Run != FRun || !FRunning)
        return;
    FRunning = false;
    FTimer->stop();
    // Moved out before the call, so that Done may itself call Start without its new callback being
    // cleared.
    auto done = std::move(FDone);
    FDone = nullptr;
    if (done)
        done(Result);
}
