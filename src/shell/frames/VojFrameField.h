#pragma once
// An owner's field for one kind of child frame: null until the first
// showing, then the same frame for every showing, freed with the owner
// (whether or not the frame is attached at that moment).
//
//   TFrameField<TMessageBoxFrame> MessageBoxFrame;
//   void MessageBoxFrameShow(...) { MessageBoxFrame.Ensure()->ShowFrame(..., close handler); }
//   void MessageBoxFrameClose(QObject *) { ...read the result...; MessageBoxFrame.DeferRelease(this); }
#include "shell/frames/VojFrameTimer.h"

#include <QPointer>
#include <QTimer>

#include <utility>

template <class F>
class TFrameField
{
public:
    TFrameField() = default;
    ~TFrameField() { Free(); }
    TFrameField(const TFrameField &) = delete;
    TFrameField &operator=(const TFrameField &) = delete;

    F *Frame() const { return frame_.data(); }
    F *operator->() const { return frame_.data(); }
    explicit operator bool() const { return !frame_.isNull(); }

    // The frame, created with Args at the first call.
    template <class... A>
    F *Ensure(A &&...Args)
    {
        if (!frame_)
            frame_ = new F(std::forward<A>(Args)...);
        return frame_.data();
    }

    // The release step: detaches the frame, keeps the object.
    void Release()
    {
        if (frame_)
            frame_->Detach();
    }

    // Hands the release step to the main form's frame timer (Context: the
    // owner; the step is skipped when it is gone). Without a frame timer the
    // step still runs one interval later, never inside the caller.
    void DeferRelease(QObject *Context)
    {
        QPointer<F> frame = frame_;
        // A frame shown again before the step runs stays: the step belongs
        // to the showing that was closed.
        const int shown = frame ? frame->ShowCount() : 0;
        auto step = [frame, shown](QObject *) {
            if (frame && frame->ShowCount() == shown)
                frame->Detach();
        };
        if (TFrameTimer *timer = FrameTimer())
            timer->Defer(Context, step);
        else if (Context)
            QTimer::singleShot(TFrameTimer::DefaultInterval, Context, [step] { step(nullptr); });
        else
            QTimer::singleShot(TFrameTimer::DefaultInterval, [step] { step(nullptr); });
    }

    void Free()
    {
        delete frame_.data();
        frame_ = nullptr;
    }

private:
    QPointer<F> frame_;
};
