#pragma once
// Lets the frame timer run the release steps deferred so far: one interval,
// then until none is pending, since a loaded machine can delay the timer
// well past its interval.
#include "shell/frames/VojFrameTimer.h"

#include <QTest>
#include <gtest/gtest.h>

inline void WaitForFrameRelease()
{
    QTest::qWait(TFrameTimer::DefaultInterval + 10);
    const bool ran = QTest::qWaitFor(
        [] {
            const TFrameTimer *timer = FrameTimer();
            return !timer || timer->Pending() == 0;
        },
        10000);
    EXPECT_TRUE(ran) << "the frame timer still holds release steps";
}
