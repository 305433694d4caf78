#include "support/TestEnv.h"

#include "foundation/platform/VojFolders.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

// Compiled into this one source only, so that the other test sources stay
// the same in every checkout and the compiler cache serves them all.
QString testenv::SourceDir()
{
    const QString chosen = qEnvironmentVariable("VOJ_SOURCE_DIR");
    return chosen.isEmpty() ? QStringLiteral(VOJ_TEST_SOURCE_DIR) : chosen;
}

void testenv::ResetUserFolder()
{
    const QString folder = UserFolder();
    if (folder.isEmpty() || QFileInfo(folder).isRelative()) {
        ADD_FAILURE() << "the program's folders are not set; the user folder \"" << folder.toStdString()
                      << "\" is left alone";
        return;
    }
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
}
