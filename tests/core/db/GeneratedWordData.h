#pragma once
// The character dictionary the build generated (VOJ_WORD_DATA_DIR), linked
// into the data folder of a temporary home and opened as the program opens
// it.
#include "core/db/VojDBSoft.h"

#include "foundation/platform/VojFolders.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

inline const QString &GeneratedWordDir()
{
    static const QString dir = QStringLiteral(VOJ_WORD_DATA_DIR "/");
    return dir;
}

// Call with the folders below a temporary home.
inline void OpenGeneratedDictionary(TVojDB &Db)
{
    ASSERT_TRUE(QDir().mkpath(UserFolder()));
    ASSERT_TRUE(QDir().mkpath(DataFolder()));
    for (const char *name : {"VojWord.sqlite", "VojWordDoc.sqlite"})
        ASSERT_TRUE(QFile::link(GeneratedWordDir() + QLatin1String(name), DataFolder() + QLatin1String(name)));
    Db.OpenDB();
    ASSERT_TRUE(Db.VojWordDB()->Connected());
    ASSERT_TRUE(Db.VojWordDocDB()->Connected());
}
