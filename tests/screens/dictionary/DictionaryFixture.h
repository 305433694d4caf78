#pragma once
// The dictionary screens' test world: the program's modules below a
// temporary home (started once), and for each test a shown host form with
// its frame host and frame timer, and a core object whose dictionary is a
// fresh copy of the one the build generated.
#include "shell/frames/VojFrameHost.h"
#include "shell/frames/VojFrameTimer.h"

#include "core/soft/VojSoft.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

class DictionaryTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    static void WaitForRelease() { QTest::qWait(TFrameTimer::DefaultInterval * 2 + 50); }
    // Saves a picture of Widget as /work/pictures/h58/<Name>.png.
    static void SavePicture(QWidget *Widget, const QString &Name);
    QStringList Toasts() const;
    // The dictionary connection of the core object.
    TSQLiteConnection &WordDB() const;

    std::unique_ptr<QWidget> form;
    TFrameHost *host = nullptr;
    std::unique_ptr<TFrameTimer> timer;
    std::unique_ptr<TVojSoft> soft;
};
