#pragma once
// The place picker's web lookup, off the GUI thread: the reachability of the
// program's web host, the coordinates of a place name and then the zone of
// the coordinates, all on a copy of the caller's place and zone. The answer
// comes back on the main thread; after the time-out it is given up (the
// lookup thread ends on its own HTTP time-outs and its answer is dropped).
#include "calendar/zone/VojAngle.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QTimer;
class TVojTimeZone;

struct TGeoLookupResult
{
    bool SiteReachable = false; // the program's web host answered
    bool PlaceFound = false;    // the name gave coordinates
    bool ZoneAsked = false;     // the zone was looked up (the network is known to be on)
    bool ZoneFound = false;
    bool TimedOut = false;
    std::shared_ptr<TVojTimeZone> Zone; // the place and zone as the lookup left them
};

class TGeoLookup : public QObject
{
    Q_OBJECT
public:
    explicit TGeoLookup(QObject *Parent = nullptr);
    ~TGeoLookup() override;

    // How long a lookup may take before it is given up.
    static constexpr int DefaultTimeoutMs = 25000;
    int TimeoutMs = DefaultTimeoutMs;

    // Starts a lookup of Toponym on a copy of Source; Done runs on the main
    // thread once, with the answer or the time-out. A lookup still running
    // is given up first.
    void Start(const TVojTimeZone &Source, const QString &Toponym, TMapType MapType,
               std::function<void(const TGeoLookupResult &)> Done);
    bool Running() const { return FRunning; }
    // Gives up the running lookup; its Done is never called.
    void Abandon();

private:
    void Finish(quint64 Run, const TGeoLookupResult &Result);
    QTimer *FTimer = nullptr;
    quint64 FRun = 0;
    bool FRunning = false;
    std::function<void(const TGeoLookupResult &)> FDone;
};
