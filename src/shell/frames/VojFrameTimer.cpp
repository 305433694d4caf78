#include "shell/frames/VojFrameTimer.h"

namespace {
QPointer<TFrameTimer> mainTimer;
}

TFrameTimer *FrameTimer()
{
    return mainTimer.data();
}
void SetFrameTimer(TFrameTimer *Timer)
{
    mainTimer = Timer;
}

TFrameTimer::TFrameTimer(QObject *AOwner) : QObject(AOwner)
{
    timer_.setInterval(DefaultInterval);
    connect(&timer_, &QTimer::timeout, this, &TFrameTimer::Fire);
}

void TFrameTimer::Defer(QObject *Context, TNotifyEvent FreeStep)
{
    if (!FreeStep)
        return;
    queue_.push_back({Context, Context != nullptr, std::move(FreeStep)});
    if (!timer_.isActive())
        timer_.start();
}

void TFrameTimer::Fire()
{
    timer_.stop();
    // A step may close and queue another frame; that one waits for the next
    // interval, like a close that comes after the timer fired.
    std::vector<TStep> due;
    due.swap(queue_);
    for (TStep &s : due) {
        if (s.Context || !s.Guarded)
            s.Step(s.Context.data());
    }
    if (!queue_.empty())
        timer_.start();
}
