#pragma once
// The script screens' test world: the program's modules below a temporary
// home (started once); for each test the frame world (a shown host form with
// its frame host and frame timer, a core object), the platform dialogs
// answered by the test and programs written into the user's program folder.
#include "support/FrameWorld.h"

#include <QStringList>

class ScriptScreensTest : public FrameWorldTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the program Text (the indented text form) as FileName in the
    // user's program folder under Folder (e.g. "a01"); returns its path.
    static QString WriteProgram(const QString &Folder, const QString &FileName, const QString &Text);
    // The language's folder in the user's program folder.
    static QString UserLangFolder();

    QStringList messages;      // what the platform's message box showed
    bool confirmAnswer = true; // the answer to confirmations
};
