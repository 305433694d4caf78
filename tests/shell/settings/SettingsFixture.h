#pragma once
// The settings screen's test world: the program's modules below a temporary
// home (started once), and for each test a core object with fresh settings
// in the user folder, and a shown host form with its frame host and frame
// timer published as the main form's.
#include "shell/frames/VojFrameHost.h"
#include "shell/frames/VojFrameTimer.h"
#include "shell/settings/VojOpMapping.h"

#include "core/soft/VojSoft.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <utility>

class SettingsTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    TOpScope Scope(int Module) const { return {*soft, Module}; }
    // Lets the frame timer run its queued release steps.
    static void WaitForRelease() { QTest::qWait(TFrameTimer::DefaultInterval * 2 + 50); }
    // Saves a picture of Widget as /work/pictures/h59b/<Name>.png.
    static void SavePicture(QWidget *Widget, const QString &Name);
    // A new core object that reads the saved files again.
    void RestartCore();

    std::unique_ptr<QWidget> form;
    TFrameHost *host = nullptr;
    std::unique_ptr<TFrameTimer> timer;
    std::unique_ptr<TVojSoft> soft;
};

// Every page OpStr leads to, with its module, OpStr first: a page once for
// each row key (in Seen) that opens it.
void CollectOpPages(const QString &OpStr, int Module, QList<std::pair<int, QString>> &Pages, QSet<QString> &Seen);
