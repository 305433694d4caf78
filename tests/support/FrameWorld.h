#pragma once
// The world of the frame tests (the settings, script and chart screens):
// a fresh user folder below the temporary home, the default zone, graphics
// and keyboard settings, and for each test a shown host form whose frame
// host and frame timer are published as the main form's, with a core object.
#include "shell/frames/VojFrameHost.h"
#include "shell/frames/VojFrameTimer.h"

#include "core/soft/VojSoft.h"

#include <QSize>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

class FrameWorldTest : public ::testing::Test
{
protected:
    // The user folder emptied, the zone, graphics and keyboard set up, the
    // texts in traditional Chinese.
    static void PrepareWorld();
    // The host form of FormSize shown (and activated when Activate), its
    // frame host and timer published, and a core object of SoftMode made
    // the current one.
    void ShowWorld(QSize FormSize, int SoftMode, bool Activate = false);
    // Frees what ShowWorld made, then the keyboard.
    void EndWorld();

    // Lets the frame timer run its queued release steps.
    static void WaitForRelease() { QTest::qWait(TFrameTimer::DefaultInterval * 2 + 50); }

    std::unique_ptr<QWidget> form;
    TFrameHost *host = nullptr;
    std::unique_ptr<TFrameTimer> timer;
    std::unique_ptr<TVojSoft> soft;
};
