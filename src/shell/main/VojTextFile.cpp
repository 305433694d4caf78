#include "shell/main/VojTextFile.h"

#include "foundation/platform/VojSaveFile.h"

bool SaveUtf8File(const QString &FileName, const QString &Text)
{
    return SaveWholeFile(FileName, Text.toUtf8());
}
