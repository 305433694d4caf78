#pragma once
// The deferred release of closed frames. A close handler hands its release
// step to the timer; about Interval ms later, outside every frame handler,
// the timer runs every step handed to it since it last fired, in order, and
// stops. Steps are queued, so two frames closed within one interval are both
// released. A step whose context object is gone is skipped; a step given
// no context always runs.
#include "shell/frames/VojFrameTypes.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <vector>

class TFrameTimer : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultInterval = 100;

    explicit TFrameTimer(QObject *AOwner = nullptr);

    // Queues FreeStep (called with Context as its sender) and starts the
    // timer when it is not running.
    void Defer(QObject *Context, TNotifyEvent FreeStep);
    // Runs the queued steps now (what the timer does when it fires).
    void Fire();

    bool Enabled() const { return timer_.isActive(); }
    int Pending() const { return int(queue_.size()); }
    int Interval() const { return timer_.interval(); }
    void SetInterval(int Value) { timer_.setInterval(Value); }

private:
    struct TStep
    {
        QPointer<QObject> Context;
        bool Guarded = false;
        TNotifyEvent Step;
    };
    QTimer timer_;
    std::vector<TStep> queue_;
};

// The main form's frame timer, or null. Not owned here.
TFrameTimer *FrameTimer();
void SetFrameTimer(TFrameTimer *Timer);
