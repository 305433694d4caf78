#include "DictionaryFixture.h"

#include "core/db/VojDBSoft.h"
#include "foundation/platform/VojFolders.h"

#include <QDir>
#include <QFile>

void DictionaryTest::SetUp()
{
    ASSERT_TRUE(QDir().mkpath(DataFolder()));
    for (const char *name : {"VojWord.sqlite", "VojWordDoc.sqlite"}) {
        const QString target = DataFolder() + QLatin1String(name);
        if (!QFile::exists(target)) {
            ASSERT_TRUE(QFile::link(QStringLiteral(VOJ_WORD_DATA_DIR "/") + QLatin1String(name), target));
        }
    }
    PersonalTest::SetUp();
    ASSERT_TRUE(soft->VojDB->VojWordDB() && soft->VojDB->VojWordDB()->Connected());
}

TSQLiteConnection &DictionaryTest::WordDB() const
{
    return *soft->VojDB->VojWordDB();
}
