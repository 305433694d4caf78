#pragma once
// The script screens' test world: the program's modules below a temporary
// home (started once); for each test a shown host form with its frame host
// and frame timer, a core object, the platform dialogs answered by the test
// and programs written into the user's program folder.
#include "shell/frames/VojFrameHost.h"
#include "shell/frames/VojFrameTimer.h"

#include "core/soft/VojSoft.h"

#include <QStringList>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

class ScriptScreensTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    static void WaitForRelease() { QTest::qWait(TFrameTimer::DefaultInterval * 2 + 50); }
    // Saves a picture of Widget as /work/pictures/h43/<Name>.png.
    static void SavePicture(QWidget *Widget, const QString &Name);
    // Writes the program Text (the indented text form) as FileName in the
    // user's program folder under Folder (e.g. "a01"); returns its path.
    static QString WriteProgram(const QString &Folder, const QString &FileName, const QString &Text);
    // The language's folder in the user's program folder.
    static QString UserLangFolder();

    std::unique_ptr<QWidget> form;
    TFrameHost *host = nullptr;
    std::unique_ptr<TFrameTimer> timer;
    std::unique_ptr<TVojSoft> soft;
    QStringList messages;     // what the platform's message box showed
    bool confirmAnswer = true; // the answer to confirmations
};
