#pragma once
// The personal screens' test world: the program's modules below a temporary
// home (started once), and for each test a shown host form with its frame
// host and frame timer published as the main form's, and a core object with
// a fresh record database in the user folder.
#include "shell/frames/VojFrameHost.h"
#include "shell/frames/VojFrameTimer.h"

#include "core/soft/VojSoft.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

class TVojSoft;

class PersonalTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Lets the frame timer run its queued release steps.
    static void WaitForRelease() { QTest::qWait(TFrameTimer::DefaultInterval * 2 + 50); }
    // Saves a picture of Widget as <Name>.png in /work/pictures (or the
    // folder VOJ_PICTURES names) for a person to look at.
    static void SavePicture(QWidget *Widget, const QString &Name);
    // The texts of the toasts showing on the form.
    QStringList Toasts() const;

    std::unique_ptr<QWidget> form;
    TFrameHost *host = nullptr;
    std::unique_ptr<TFrameTimer> timer;
    std::unique_ptr<TVojSoft> soft;
};
