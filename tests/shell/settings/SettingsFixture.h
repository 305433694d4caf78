#pragma once
// The settings screen's test world: the program's modules below a temporary
// home (started once), and for each test the frame world (a core object with
// fresh settings in the user folder, and a shown host form with its frame
// host and frame timer published as the main form's).
#include "shell/settings/VojOpMapping.h"
#include "support/FrameWorld.h"

#include <QList>
#include <QSet>
#include <QString>

#include <utility>

class SettingsTest : public FrameWorldTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    TOpScope Scope(int Module) const { return {*soft, Module}; }
    // A new core object that reads the saved files again.
    void RestartCore();
};

// Every page OpStr leads to, with its module, OpStr first: a page once for
// each row key (in Seen) that opens it.
void CollectOpPages(const QString &OpStr, int Module, QList<std::pair<int, QString>> &Pages, QSet<QString> &Seen);
